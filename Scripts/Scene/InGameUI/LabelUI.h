#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Platform/Core/Timer.h"
#include "Platform/Core/Tween.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIScene.h"

class BaseComponent;
class ImageComponent;
class TextRectComponent;

// The one message line of the game: a paper strip at the top of the screen, between the hint
// and home icons. There is no queue: the newest message replaces the shown one at once, stays
// at full opacity for the time its caller gives, then fades out. The text is fitted to at most
// two lines by trying a short ladder of sizes.
class LabelUI : public BaseInGameUIScene {
 public:
  static constexpr int DrawOrder = 2;
  static constexpr int MaxVisibleLines = 3;
  static constexpr int LabelLineSpacing = -2;

  LabelUI();

  // Shows a translation key or a literal text for AnimationTime seconds, then fades it out. A
  // time that is not a number above 0 fades the message out at once.
  void AnimateLabel(const std::string& NewLabelText, double AnimationTime);
  // Lays the strip and its text out between the icon bar's hint and home icons.
  void SetPositionAndSizeOfLabels(const BaseComponent& HintIcon, const BaseComponent& HomeIcon);
  // The end of the hold: the strip and the text fade to nothing.
  void FadeOutMainLabel();

  platform::Ref<ImageComponent> MainLabelImage;
  platform::Ref<TextRectComponent> MainLabelText;
  double MainLabelAnimTime = 0.5;
  double MainLabelTargetAlpha = 1.0;
  double LabelTextSize = 56.5;
  double LabelTextAlpha = 0.84;
  platform::Ref<platform::Timer> LabelTimer;

 protected:
  void Ready() override;

 private:
  void StopLabelFades();
  void FitTextSize();

  platform::TweenHandle MainLabelImageFade;
  platform::TweenHandle MainLabelTextFade;
};
