#pragma once

#include <array>

#include "Platform/Core/Math.h"
#include "Scripts/Math/Vector4QVL.h"

// The proportions of the home menu's three pages. Fractions are of the virtual screen unless a
// page's background box is named; constraint rectangles are (left, 1 / right, top, 1 / bottom).
// The defaults are the layout without touch; ForTouchLayout gives the touch values.
struct HomeMenuLayoutParameters {
  // The touch values; the display rows end higher and are taller without the bloom row, and the
  // settings check marks are narrower on windows wider than 1.8.
  static HomeMenuLayoutParameters ForTouchLayout(bool bHasBloomRow, double ScreenAR);

  int MainButtonsTextSize = 60;
  platform::Vec2 MainButtonsButtonSize{0.3, 0.1};
  double MainButtonsButtonPositionX = 0.125;
  double MainButtonsTopButtonPositionY = 0.16;
  double MainButtonsBottomButtonPositionY = 0.68;
  // The three stages of a main button's width search: the base width is divided by these...
  std::array<double, 3> MainButtonTrailingRelToImage{2.25, 1.75, 0.9};
  // ...and its text keeps these margins, as fractions of the button's width on each side.
  std::array<double, 3> MainButtonsTextLeadingAlignmentRelToButton{0.195, 0.15, 0.05};
  int MainButtonsNumIncStepsBetweenJSwitch = 4;

  Vector4QVL SettingsBackgroundConstraints{0.04, 2.0, 0.025, 1.1};
  double SettingsTitleTop = 0.025;
  double SettingsTitleBottom = 6.85;
  double SettingsTitleLeastChars = 7.0;
  double SettingsTitleMostChars = 15.0;
  double SettingsTitleLeastLeading = 0.3;
  double SettingsTitleMostLeading = 0.165;
  double SettingsDisplayRowsStartY = 0.18;
  double SettingsDisplayRowsEndY = 0.6;
  double SettingsRowLabelWidth = 0.8;
  double SettingsRowLabelHeight = 0.08;
  double SettingsAudioRowsStartY = 0.62;
  double SettingsAudioRowsEndY = 0.83;
  Vector4QVL SettingsBrightnessBarConstraints{0.5, 1.05, 0.4, 1.0 / 0.6};
  Vector4QVL SettingsSoundBarConstraints{0.5, 1.05, 0.4, 1.0 / 0.6};
  platform::Vec2 SettingsCheckMarkLeadingTop{0.8, 0.5};
  double SettingsCheckMarkWidthRel = 0.075;
  double SettingsLanguageArrowLeftPos = 0.5;
  double SettingsLanguageArrowRightPos = 0.89;
  double SettingsLanguageArrowYPos = 0.5;
  platform::Vec2 SettingsLanguageArrowWidthHeightRel{0.1, 0.65};
  double SettingsLanguageTextSize = 0.065;
  platform::Vec2 SettingsBackArrowButtonPosition{0.2, 0.8525};
  platform::Vec2 SettingBackArrowButtonSize{0.145, 0.115};

  Vector4QVL StartBackgroundConstraints{0.035, 2.1, 0.165, 1.575};
  double StartTitleTop = 0.0025;
  double StartTitleBottom = 5.25;
  double StartTitleLeastChars = 7.0;
  double StartTitleMostChars = 15.0;
  double StartTitleLeastLeading = 0.265;
  double StartTitleMostLeading = 0.125;
  double StartTitleWidthMult = 1.0;
  double StartRowsX = 0.5;
  double StartRowY = 0.24;
  double StartRowsWidth = 0.875;
  double StartRowHeight = 0.155;
  double StartMessageRowY = 0.53;
  double StartMessageRowsWidth = 0.875;
  double StartMessageRowHeight = 0.445;
  platform::Vec2 StartBackArrowButtonPosition{0.2, 0.825};
  platform::Vec2 StartBackArrowButtonSize{0.175, 0.16};
  platform::Vec2 StartStartArrowButtonPosition{0.675, 0.82};
  double StartStartArrowButtonMinChars = 5.0;
  double StartStartArrowButtonMaxChars = 10.0;
  double StartStartArrowButtonMinWidth = 0.3;
  double StartStartArrowButtonMaxWidth = 0.585;
  double StartStartArrowButtonHeight = 0.175;
  double StartStartTextSize = 0.55;
};

// One step J of a main button's width search.
struct MainButtonStep {
  // The button is the base width divided by this.
  double WidthDivisor = 1.0;
  // The text box leaves this fraction of the button's width free on each side.
  double TextMargin = 0.0;
  // 0, 1 or 2: the label picture "General/button_label_0" + (LabelIndex + 1) + ".png".
  int LabelIndex = 0;
};

namespace HomeMenuLayout {

// The number of steps of the width search (three stages of MainButtonsNumIncStepsBetweenJSwitch).
int GetNumberOfMainButtonSteps(const HomeMenuLayoutParameters& Parameters);
// Step J interpolates, unclamped, between stage J / steps and the next one (the last stage
// repeating itself).
MainButtonStep GetMainButtonStep(const HomeMenuLayoutParameters& Parameters, int J);
// The leading of a title plate: a plate of Least characters leaves LeastLeading of the box free
// on each side, one of Most characters MostLeading; other counts extrapolate.
double GetTitleLeading(int Characters, double LeastChars, double MostChars, double LeastLeading,
                       double MostLeading);
// The start button's width as a fraction of its page: held between its character limits first.
double GetStartButtonWidthFraction(const HomeMenuLayoutParameters& Parameters, int Characters);

}  // namespace HomeMenuLayout
