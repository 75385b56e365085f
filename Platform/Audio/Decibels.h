#pragma once

namespace platform {

// Volumes are kept in decibels. -80 dB is the floor: at or below it a player is silent. Every
// conversion answers a finite value, whatever it is given (0, negative, NaN or infinite input),
// so no volume ever turns into -inf or NaN on its way to the mixer.
inline constexpr double SilenceDb = -80.0;
// The mixer amplifies at most 16 times (+24 dB); louder requests are held there.
inline constexpr double LoudestDb = 24.0;

// Clamps to [SilenceDb, LoudestDb]; NaN is silence.
double ClampDb(double db);
// 20 x log10(linear), clamped; 0, negative and NaN give SilenceDb.
double LinearToDb(double linear);
// 10^(db / 20); at or below SilenceDb (and NaN) exactly 0.
double DbToLinear(double db);

}  // namespace platform
