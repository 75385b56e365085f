#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// The program clock. In tests it is a fake clock that only moves when frames are stepped, so
// every timed behaviour is checked by stepping frames, never by sleeping.
class Clock {
 public:
  static double Seconds();     // monotonic, since program start
  static uint64_t Msec();      // the same, in milliseconds
  static int64_t UnixTime();   // system time, seconds since 1970

  static void UseFakeClock(bool fake);
  static bool IsFake();
  static void AdvanceFake(double seconds);
  // Fixes the system time for a test; nullopt goes back to the real one.
  static void SetUnixTimeForTests(std::optional<int64_t> seconds);
};

}  // namespace platform
