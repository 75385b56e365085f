/*
 * Turns plain values into what the message label needs: the text to show, the sizes to try and the
 * pixel boxes of the strip. The functions share no changing state, so a result depends on the
 * arguments alone. ComputeStripBoxes gets its height through StripAspectRatio; ChooseMessage and
 * TextSizeLadder stand alone.
 */
#include "Scripts/Scene/InGameUI/LabelLayout.h"

#include <algorithm>
#include <cmath>

namespace LabelLayout {

namespace {

constexpr double SixteenByNine = 1.777777;
constexpr double WidestAR = 2.0;
constexpr double MobileStripAR = 6.5;
constexpr double WidestMobileStripAR = 7.25;
constexpr double DesktopStripAR = 8.0;
// On the touch layout the strip keeps clear of the icons' rounded corners.
constexpr double MobileHintInset = 0.2;
constexpr double MobileHomeInset = 0.3;
constexpr double StripStart = 0.075;
constexpr double StripEnd = 0.925;
constexpr double TextStart = 0.11;
constexpr double TextEnd = 0.89;
constexpr double OneLineShare = 0.875;
constexpr int SmallerSteps = 4;
constexpr double SizeStep = 4.0;

}  // namespace

std::optional<std::string> ChooseMessage(const std::string& NewText, const std::string& TextForNotEnglish,
                                         std::string_view Language, bool bAnimateForEnglishOnly) {
  // English is settled first, so neither the flag nor the key "none" can hide a message there.
  if (Language == "English") return NewText;
  if (bAnimateForEnglishOnly || TextForNotEnglish == "none") return std::nullopt;
  return TextForNotEnglish.empty() ? NewText : TextForNotEnglish;
}

std::vector<int> TextSizeLadder(double LabelTextSize) {
  // 56.5 gives 49, 56, 60, 64, 68, 72. Each value is cut after its sum, so the lost fractions do
  // not add up.
  std::vector<int> Ladder{static_cast<int>(OneLineShare * LabelTextSize), static_cast<int>(LabelTextSize)};
  for (int Step = 1; Step <= SmallerSteps; ++Step) {
    Ladder.push_back(static_cast<int>(LabelTextSize + SizeStep * Step));
  }
  return Ladder;
}

double StripAspectRatio(bool bIsMobile, double WindowAR) {
  if (!bIsMobile) return DesktopStripAR;
  if (WindowAR <= SixteenByNine) return MobileStripAR;
  // The clamp holds the ratio at 7.25 for windows beyond 2.0. Below that it rises linearly: 1.9
  // gives about 6.91.
  const double Wide = std::clamp(WindowAR, SixteenByNine, WidestAR);
  return MobileStripAR + (Wide - SixteenByNine) * (WidestMobileStripAR - MobileStripAR) / (WidestAR - SixteenByNine);
}

StripBoxes ComputeStripBoxes(double HintLeft, double HintWidth, double HomeRight, double Top, bool bIsMobile,
                             double WindowAR) {
  double Left = HintLeft;
  double Right = HomeRight;
  if (bIsMobile) {
    Left += MobileHintInset * HintWidth;
    Right -= MobileHomeInset * HintWidth;
  }
  const double Span = Right - Left;
  StripBoxes Boxes;
  Boxes.AspectRatio = StripAspectRatio(bIsMobile, WindowAR);
  // With Left 0 and Right 1000 on the desktop, the strip runs from 75 to 925 and is 850 / 8 =
  // 106.25 high; the text keeps to 110 to 890.
  const double StripLeft = Left + StripStart * Span;
  const double StripRight = Left + StripEnd * Span;
  const double Height = (StripRight - StripLeft) / Boxes.AspectRatio;
  Boxes.Strip = {StripLeft, Top, StripRight, Top + Height};
  Boxes.Text = {Left + TextStart * Span, Top, Left + TextEnd * Span, Top + Height};
  return Boxes;
}

}  // namespace LabelLayout
