/*
 * Keeps the run's seed, arguments and current event in globals, so that a dying process can print
 * them without being passed anything. InstallCrashReport fills them and registers WriteReport,
 * SetCurrentEvent moves the event on during the run, and WriteReport builds one line in a stack
 * buffer.
 */
#include "tests/Monkey/MonkeyCrashReport.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

#if defined(__SANITIZE_ADDRESS__)
#define MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature, GCC through the macro tested above. The test is nested
// because a compiler without __has_feature could not parse it.
#define MONKEY_SANITIZED 1
#endif
#endif

#ifdef MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace Monkey {

namespace {

std::atomic<int64_t> CurrentEvent{-1};
uint64_t RunSeed = 0;
int64_t RunEvents = 0;
int64_t RunRoundEvents = 1;
// Made before anything can crash; the handler only reads it.
std::string RunArguments;

// Only write(2) and hand-made number text: this runs inside a signal handler or a dying runtime.
void Append(char*& Out, const char* End, const char* Text) {
  while (*Text != '\0' && Out < End) *Out++ = *Text++;
}

// Digits come out lowest first and are copied back in reverse. The do-while makes 0 print as "0";
// 24 places hold the 20 digits of the largest 64-bit value.
void AppendNumber(char*& Out, const char* End, uint64_t Value) {
  char Digits[24];
  int Count = 0;
  do {
    Digits[Count++] = static_cast<char>('0' + Value % 10);
    Value /= 10;
  } while (Value != 0);
  while (Count > 0 && Out < End) *Out++ = Digits[--Count];
}

void WriteReport() {
  // Text beyond 512 bytes is cut off, since both append functions stop at End.
  char Text[512];
  char* Out = Text;
  const char* End = Text + sizeof(Text);
  Append(Out, End, "\nmonkey: FAILED (seed ");
  AppendNumber(Out, End, RunSeed);
  const int64_t Event = CurrentEvent.load();
  if (Event < 0) {
    Append(Out, End, ") while the game started");
  } else if (Event >= RunEvents) {
    Append(Out, End, ") after the last event (at exit)");
  } else {
    Append(Out, End, ") at event ");
    AppendNumber(Out, End, static_cast<uint64_t>(Event));
  }
  Append(Out, End, "; replay: monkey_run");
  Append(Out, End, RunArguments.c_str());
  if (Event >= 0 && Event < RunEvents) {
    Append(Out, End, " (its round alone: add --round ");
    // With 200 events a round, event 450 belongs to round 2, counted from 0.
    AppendNumber(Out, End, static_cast<uint64_t>(Event / RunRoundEvents));
    Append(Out, End, ")");
  }
  Append(Out, End, "\n");
  const ssize_t Ignored = ::write(STDERR_FILENO, Text, static_cast<size_t>(Out - Text));
  (void)Ignored;
}

#ifndef MONKEY_SANITIZED
void OnFatalSignal(int Signal) {
  WriteReport();
  // Restoring the default action before raising again lets the process still end by the same
  // signal, and keeps this handler from running in a loop.
  std::signal(Signal, SIG_DFL);
  std::raise(Signal);
}
#endif

}  // namespace

void InstallCrashReport(uint64_t Seed, int64_t Events, int64_t RoundEvents, const std::string& ReplayArguments) {
  RunSeed = Seed;
  RunEvents = Events;
  // Never below 1, because the report divides by it.
  RunRoundEvents = RoundEvents > 0 ? RoundEvents : 1;
  RunArguments = ReplayArguments;
#ifdef MONKEY_SANITIZED
  __sanitizer_set_death_callback(WriteReport);
#else
  for (const int Signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(Signal, OnFatalSignal);
#endif
}

void SetCurrentEvent(int64_t Index) { CurrentEvent.store(Index); }

}  // namespace Monkey
