#pragma once

#include <cstdint>
#include <string>

// What a run that dies names before it ends: its seed and the event under way, so the fault
// replays with the same command. In sanitizer builds the sanitizers' death callback prints it
// after their report (a fault, undefined behaviour, or the leak check at exit); in other builds a
// handler of the fatal signals does.
namespace Monkey {

// ReplayArguments are the run's own (" --seed S --events N ..."); a failure at an event also
// names its round (the event over RoundEvents), which replays alone.
void InstallCrashReport(uint64_t Seed, int64_t Events, int64_t RoundEvents, const std::string& ReplayArguments);
// -1 while the game starts, Events after the last event (the leak check at exit).
void SetCurrentEvent(int64_t Index);

}  // namespace Monkey
