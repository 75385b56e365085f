#pragma once

#include <cstdint>

// What a run that dies names before it ends: its seed and the event under way, so the fault
// replays with the same command. In sanitizer builds the sanitizers' death callback prints it
// after their report (a fault, undefined behaviour, or the leak check at exit); in other builds a
// handler of the fatal signals does.
namespace Monkey {

void InstallCrashReport(uint64_t Seed, int64_t Events);
// -1 while the game starts, Events after the last event (the leak check at exit).
void SetCurrentEvent(int64_t Index);

}  // namespace Monkey
