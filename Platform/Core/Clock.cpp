/*
 * Gives elapsed time from the steady clock or from a hand-moved counter, and system time from the
 * system clock or a fixed value. The two substitutes are switched separately, so a fake clock
 * leaves UnixTime real.
 */
#include "Platform/Core/Clock.h"

#include <chrono>

namespace platform {

namespace {

const auto ProgramStart = std::chrono::steady_clock::now();
bool bFake = false;
double FakeSeconds = 0.0;
std::optional<int64_t> FixedUnixTime;

}  // namespace

double Clock::Seconds() {
  if (bFake) return FakeSeconds;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - ProgramStart).count();
}

uint64_t Clock::Msec() { return static_cast<uint64_t>(Seconds() * 1000.0); }

int64_t Clock::UnixTime() {
  if (FixedUnixTime) return *FixedUnixTime;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void Clock::UseFakeClock(bool fake) {
  bFake = fake;
  // Reset on either switch, so each fake run starts at 0.
  FakeSeconds = 0.0;
}

bool Clock::IsFake() { return bFake; }

void Clock::AdvanceFake(double seconds) {
  // Ignoring negative steps keeps the fake time monotonic.
  if (bFake && seconds > 0.0) FakeSeconds += seconds;
}

void Clock::SetUnixTimeForTests(std::optional<int64_t> seconds) { FixedUnixTime = seconds; }

}  // namespace platform
