#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Core/Variant.h"

// What a tap on the hint icon gives the player: a message on the label, a sequence of hint
// pictures in the hint window, the puzzle-skip prompt, one solving step of the current puzzle,
// or nothing.
struct HintResult {
  enum class Kind { Nothing, Message, Hints, SkipPrompt, SolvingStep };

  static HintResult Nothing() { return {}; }
  // With an English line, English players read that line and the others the key's text;
  // without one, the key is shown in every language.
  static HintResult Message(std::string Key, double Seconds, std::string English = {}) {
    HintResult Result;
    Result.HintKind = Kind::Message;
    Result.MessageKey = std::move(Key);
    Result.MessageTime = Seconds;
    Result.EnglishLine = std::move(English);
    return Result;
  }
  static HintResult Hints(std::string Prefix, int Count, bool bSolve = false, bool bColorBlind = false) {
    HintResult Result;
    Result.HintKind = Kind::Hints;
    Result.HintImagePrefix = std::move(Prefix);
    Result.NumberOfHints = Count;
    Result.bSolveOnEnd = bSolve;
    Result.bIsColorBlindHint = bColorBlind;
    return Result;
  }
  static HintResult SkipPrompt() {
    HintResult Result;
    Result.HintKind = Kind::SkipPrompt;
    return Result;
  }
  static HintResult SolvingStep() {
    HintResult Result;
    Result.HintKind = Kind::SolvingStep;
    return Result;
  }

  bool operator==(const HintResult&) const = default;

  Kind HintKind = Kind::Nothing;
  std::string MessageKey;
  double MessageTime = 0.0;
  std::string EnglishLine;
  std::string HintImagePrefix;
  int NumberOfHints = 0;
  bool bSolveOnEnd = false;
  bool bIsColorBlindHint = false;
};

// One test of a row: the scene on screen, or a main-store key compared with words. An absent
// key reads as null, which equals no word (so "is not" holds for it).
struct HintClause {
  enum class Test { Scene, Is, IsNot, Always };

  Test Kind = Test::Always;
  int SceneNum = 0;
  std::string Key;
  // Is: the key holds one of these; IsNot: it holds anything but the first.
  std::vector<platform::Variant> Values;
};

// The clauses of a row, joined by "or" (any) or by "and" (all).
struct HintTest {
  // Not explicit: a lone clause reads as a test in the lists.
  HintTest(HintClause Single) : Clauses{std::move(Single)} {}
  HintTest(bool bNeedsAll, std::vector<HintClause> Joined) : bAll(bNeedsAll), Clauses(std::move(Joined)) {}

  bool bAll = false;
  std::vector<HintClause> Clauses;
};

// A row gives its result when its test holds; a row with sub-rows decides among them instead,
// and when none of them holds the list gives nothing (the rows after it are not tried).
struct HintRow {
  HintTest Test;
  HintResult Result;
  std::vector<HintRow> SubRows;
};

// What a decision reads at the moment of the tap, besides the act.
struct HintInputs {
  int CurrentScene = 0;
  std::function<platform::Variant(std::string_view Key)> ReadMain;
};

// The hint icon's decision: one fixed, ordered list of rows per act, tested from the top; the
// first row whose test holds decides. It reads the main store and writes nothing.
class HintDecisionLists {
 public:
  // The list of the act (0 to 3); any other act gives nothing.
  static HintResult Decide(int64_t Act, const HintInputs& Inputs);
  static HintResult GetHintForAct0(const HintInputs& Inputs);
  static HintResult GetHintForAct1(const HintInputs& Inputs);
  static HintResult GetHintForAct2(const HintInputs& Inputs);
  static HintResult GetHintForAct3(const HintInputs& Inputs);

  // The rows of the act's list; empty for any other act.
  static const std::vector<HintRow>& GetRowsForAct(int64_t Act);
  static HintResult Evaluate(const std::vector<HintRow>& Rows, const HintInputs& Inputs);
  static bool Holds(const HintTest& Test, const HintInputs& Inputs);

 private:
  static const std::vector<HintRow>& Act0Rows();
  static const std::vector<HintRow>& Act1Rows();
  static const std::vector<HintRow>& Act2Rows();
  static const std::vector<HintRow>& Act3Rows();
};

// The words the lists are written in.
namespace HintRows {

inline HintClause Scene(int SceneNum) { return {HintClause::Test::Scene, SceneNum, {}, {}}; }
inline HintClause Is(std::string Key, std::vector<platform::Variant> Words) {
  return {HintClause::Test::Is, 0, std::move(Key), std::move(Words)};
}
inline HintClause No(std::string Key) { return Is(std::move(Key), {"no"}); }
inline HintClause Not(std::string Key, platform::Variant Word) {
  return {HintClause::Test::IsNot, 0, std::move(Key), {std::move(Word)}};
}
inline HintClause Always() { return {}; }
inline HintTest AnyOf(std::vector<HintClause> Clauses) { return {false, std::move(Clauses)}; }
inline HintTest AllOf(std::vector<HintClause> Clauses) { return {true, std::move(Clauses)}; }
// The same key of a numbered run ("2_Gemstone1" to "2_Gemstone6") holding the word.
inline std::vector<HintClause> EachOf(const std::string& Prefix, int First, int Last, const std::string& Suffix,
                                      const platform::Variant& Word) {
  std::vector<HintClause> Clauses;
  for (int Number = First; Number <= Last; ++Number) Clauses.push_back(Is(Prefix + std::to_string(Number) + Suffix, {Word}));
  return Clauses;
}

inline HintRow Row(HintTest Test, HintResult Result) { return {std::move(Test), std::move(Result), {}}; }
inline HintRow Branch(HintTest Test, std::vector<HintRow> SubRows) {
  return {std::move(Test), HintResult::Nothing(), std::move(SubRows)};
}

inline HintResult Message(std::string Key, double Seconds, std::string English = {}) {
  return HintResult::Message(std::move(Key), Seconds, std::move(English));
}
inline HintResult Hints(std::string Prefix, int Count, bool bSolve = false, bool bColorBlind = false) {
  return HintResult::Hints(std::move(Prefix), Count, bSolve, bColorBlind);
}
inline HintResult SkipPrompt() { return HintResult::SkipPrompt(); }
inline HintResult SolvingStep() { return HintResult::SolvingStep(); }
inline HintResult Nothing() { return HintResult::Nothing(); }

}  // namespace HintRows
