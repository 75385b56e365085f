/*
 * Turns an act number and the current game state into one hint by walking a table of rows. Decide
 * picks the act's table, Evaluate finds the first row whose test holds and goes down into its
 * sub-rows, and Holds joins the clauses that ClauseHolds checks one by one. The tables are built
 * once and then only read, so the same inputs give the same result.
 */
#include "Scripts/Scene/InGameUI/HintDecisionLists.h"

#include <algorithm>

using namespace HintRows;

namespace {

bool ClauseHolds(const HintClause& Clause, const HintInputs& Inputs) {
  switch (Clause.Kind) {
    case HintClause::Test::Always:
      return true;
    case HintClause::Test::Scene:
      return Inputs.CurrentScene == Clause.SceneNum;
    case HintClause::Test::Is:
    case HintClause::Test::IsNot:
      break;
  }
  // Without a store every key reads as absent.
  const platform::Variant Held = Inputs.ReadMain ? Inputs.ReadMain(Clause.Key) : platform::Variant();
  // Both kinds search the whole word list, so IsNot is the exact opposite of Is; Not passes a
  // single word.
  const bool bHoldsOne = std::find(Clause.Values.begin(), Clause.Values.end(), Held) != Clause.Values.end();
  return Clause.Kind == HintClause::Test::Is ? bHoldsOne : !bHoldsOne;
}

}  // namespace

bool HintDecisionLists::Holds(const HintTest& Test, const HintInputs& Inputs) {
  const auto Check = [&Inputs](const HintClause& Clause) { return ClauseHolds(Clause, Inputs); };
  // With no clauses, an "and" test holds and an "or" test does not.
  return Test.bAll ? std::all_of(Test.Clauses.begin(), Test.Clauses.end(), Check)
                   : std::any_of(Test.Clauses.begin(), Test.Clauses.end(), Check);
}

HintResult HintDecisionLists::Evaluate(const std::vector<HintRow>& Rows, const HintInputs& Inputs) {
  for (const HintRow& Each : Rows) {
    if (!Holds(Each.Test, Inputs)) continue;
    // The return commits to this branch even when its sub-rows give nothing.
    return Each.SubRows.empty() ? Each.Result : Evaluate(Each.SubRows, Inputs);
  }
  return HintResult::Nothing();
}

const std::vector<HintRow>& HintDecisionLists::GetRowsForAct(int64_t Act) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<HintRow> NoRows;
  switch (Act) {
    case 0: return Act0Rows();
    case 1: return Act1Rows();
    case 2: return Act2Rows();
    case 3: return Act3Rows();
    default: return NoRows;
  }
}

HintResult HintDecisionLists::Decide(int64_t Act, const HintInputs& Inputs) {
  return Evaluate(GetRowsForAct(Act), Inputs);
}

HintResult HintDecisionLists::GetHintForAct0(const HintInputs& Inputs) { return Evaluate(Act0Rows(), Inputs); }
HintResult HintDecisionLists::GetHintForAct1(const HintInputs& Inputs) { return Evaluate(Act1Rows(), Inputs); }
HintResult HintDecisionLists::GetHintForAct2(const HintInputs& Inputs) { return Evaluate(Act2Rows(), Inputs); }
HintResult HintDecisionLists::GetHintForAct3(const HintInputs& Inputs) { return Evaluate(Act3Rows(), Inputs); }

const std::vector<HintRow>& HintDecisionLists::Act0Rows() {
  // The camera and album are compared with the boolean false, the other two with the word "no". An
  // absent key matches neither, so with an empty store the last row answers.
  static const std::vector<HintRow> Rows = {
      Row(AnyOf({Is("HasCamera", {false}), Is("HasAlbum", {false}), No("0_Uniform"), No("0_CarKeys")}),
          Message("INGAMETEXT_680", 4.0)),
      Row(Always(), Message("INGAMETEXT_657", 4.0, "I have my gear and my keys. Time to get going.")),
  };
  return Rows;
}
