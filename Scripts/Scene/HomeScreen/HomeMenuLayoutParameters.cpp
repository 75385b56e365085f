/*
 * Supplies the figures the home menu is laid out with: a parameter set for touch screens, and
 * functions that turn such a set, with a step or a character count, into widths, margins and label
 * indexes. The main buttons are described by stages, and two tables hold one value per stage; a
 * step number J is split into a stage and a share of the way to the next one. Nothing here keeps
 * state, so the calls may come in any order.
 */
#include <algorithm>
#include <cmath>

#include "Scripts/Math/Math.h"
#include "Scripts/Scene/HomeScreen/HomeMenuLayout.h"

namespace {

// Windows wider than this get the narrower check marks of the touch layout.
constexpr double WideScreenAR = 1.8;

}  // namespace

HomeMenuLayoutParameters HomeMenuLayoutParameters::ForTouchLayout(bool bHasBloomRow, double ScreenAR) {
  HomeMenuLayoutParameters Touch;
  Touch.MainButtonsTextSize = 50;
  Touch.MainButtonsButtonSize = {0.365, 0.125};
  Touch.SettingsBackgroundConstraints = {0.02, 1.885, 0.015, 1.045};
  // The bloom row takes room among the display rows, so three values change together: the rows end
  // lower (0.5625 against 0.5325), the labels are flatter (0.0875 against 0.095) and the audio
  // rows start lower. The gap between the two groups stays near 0.026.
  Touch.SettingsDisplayRowsEndY = bHasBloomRow ? 0.5625 : 0.5325;
  Touch.SettingsRowLabelHeight = bHasBloomRow ? 0.0875 : 0.095;
  Touch.SettingsAudioRowsStartY = bHasBloomRow ? 0.5885 : 0.56;
  Touch.SettingsCheckMarkWidthRel = ScreenAR > WideScreenAR ? 0.0675 : 0.075;
  Touch.SettingsBackArrowButtonPosition = {0.2, 0.845};
  Touch.StartBackgroundConstraints = {0.0325, 1.95, 0.135, 1.3};
  return Touch;
}

namespace HomeMenuLayout {

// The last stage counts its increments too, though it has no next stage to move towards: 4 stages
// of 10 increments give 40 steps.
int GetNumberOfMainButtonSteps(const HomeMenuLayoutParameters& Parameters) {
  return static_cast<int>(Parameters.MainButtonTrailingRelToImage.size()) *
         Parameters.MainButtonsNumIncStepsBetweenJSwitch;
}

MainButtonStep GetMainButtonStep(const HomeMenuLayoutParameters& Parameters, int J) {
  // At least 1, because J is divided by it below.
  const int StepsPerStage = std::max(Parameters.MainButtonsNumIncStepsBetweenJSwitch, 1);
  // The last stage comes from the divisors alone, so that table must not be empty and the margins
  // need at least as many entries.
  const int LastStage = static_cast<int>(Parameters.MainButtonTrailingRelToImage.size()) - 1;
  const int Stage = std::clamp(J / StepsPerStage, 0, LastStage);
  const int NextStage = std::min(Stage + 1, LastStage);
  // With 10 steps per stage, J = 13 is stage 1 with 0.3 of the way to stage 2 done. In the last
  // stage both stages are the same, so its values hold still.
  const double Within = static_cast<double>(J % StepsPerStage) / StepsPerStage;
  const auto& Divisors = Parameters.MainButtonTrailingRelToImage;
  const auto& Margins = Parameters.MainButtonsTextLeadingAlignmentRelToButton;

  MainButtonStep Step;
  Step.WidthDivisor = Divisors[Stage] + (Divisors[NextStage] - Divisors[Stage]) * Within;
  Step.TextMargin = Margins[Stage] + (Margins[NextStage] - Margins[Stage]) * Within;
  // Halves go up: the second step of a stage already shows the next label.
  const double Label = std::floor(static_cast<double>(J) / StepsPerStage + 0.5);
  // Late in the last stage the rounding passes the last label: 3 stages of 2 steps and J = 5 give
  // floor(2.5 + 0.5) = 3, which is brought back to 2.
  Step.LabelIndex = std::clamp(static_cast<int>(Label), 0, LastStage);
  return Step;
}

double GetTitleLeading(int Characters, double LeastChars, double MostChars, double LeastLeading,
                       double MostLeading) {
  // Equal bounds leave no range to interpolate over. Otherwise the count goes on as it is, not
  // limited to the bounds first as in GetStartButtonWidthFraction.
  if (MostChars == LeastChars) return LeastLeading;
  return Math::LinearInterp(Characters, LeastChars, MostChars, LeastLeading, MostLeading);
}

double GetStartButtonWidthFraction(const HomeMenuLayoutParameters& Parameters, int Characters) {
  const double Least = Parameters.StartStartArrowButtonMinChars;
  const double Most = Parameters.StartStartArrowButtonMaxChars;
  if (Most <= Least) return Parameters.StartStartArrowButtonMinWidth;
  // The check above also keeps the bounds in the order std::clamp requires. With bounds of 4 and
  // 12, a caption of 20 characters is treated as one of 12.
  return Math::LinearInterp(std::clamp(static_cast<double>(Characters), Least, Most), Least, Most,
                            Parameters.StartStartArrowButtonMinWidth, Parameters.StartStartArrowButtonMaxWidth);
}

}  // namespace HomeMenuLayout
