#pragma once

#include <array>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/GeneralUI/BaseUIScene.h"

class ButtonRectDragComponent;
class ButtonRectTapComponent;
class ColoredRectComponent;
class EmptyComponent;
class ImageComponent;
class TextRectComponent;

// The modal dialog of the game: a plate with a title, a message of up to six lines and two or
// three buttons over a darkening backdrop that also takes every tap aimed at what lies beneath.
// The plate grows with the lines the message wraps to; the title plate and each button widen with
// the characters they show. Concrete prompts decide what the buttons do, acting on "end".
//
// The owner creates it once, adds it to the tree (it builds itself hidden), gives it its texts
// and fades it in and out as often as needed. Layout parameters are read each time the layout
// runs, so an owner sets them before giving the texts, or calls UpdatePrompt again.
//
// The dialog is laid out in window pixels relative to PromptGraphicParent, which stands at the
// window's origin until SetPromptToLocation moves the whole dialog.
class PromptUI : public BaseUIScene {
 public:
  // Of the plate width and the virtual height, as on a touch layout (which every device uses).
  static constexpr double TouchPromptWidth = 0.435;
  static constexpr double TouchPromptMinHeight = 0.435;
  static constexpr double TouchPromptMaxHeight = 0.685;
  static constexpr int PromptGraphicParentZIndex = 155;

  // NumberOfButtons is 2 or 3; anything else gives 2 with a warning line.
  explicit PromptUI(const std::string& UIPromptID, int NumberOfButtons = 2);

  // Sets the title, the message and the button labels in order, then lays the dialog out. A
  // three-button prompt given other than three labels keeps its third label (warning line).
  void SetPromptText(const std::string& TitleText, const std::string& MessageText,
                     const std::vector<std::string>& ButtonText);
  // Lays the dialog out for the current texts, parameters, font and window.
  void UpdatePrompt();
  // The plate's centre and size in pixels: (centre x, centre y, width, height). Measures the
  // message in a provisional column, so it moves the message text until the next layout.
  Vector4QVL CalculateBoundsOfBaseImage();
  // Fades the whole prompt; fading in shows it and unlocks the backdrop's tap area and the
  // buttons at once, fading out locks them at once, and the end of a fade out hides it.
  void FadePrompt(bool bFadeIn, double PromptFadeTimeMult = 1.0);
  // Fades only the dialog within a shown prompt, with the same unlocking or locking; the backdrop
  // keeps its alpha and bIsPromptFading is untouched.
  void FadePromptLabel(bool bFadeIn, double PromptFadeTimeMult = 1.0);
  void SetBlackRectAlpha(double NewBlackRectAlpha);
  // Puts PromptGraphicParent, and with it the laid-out dialog, at this pixel position.
  void SetPromptToLocation(platform::Vec2 NewLocationXY);
  // The plate's pixel size as last laid out.
  platform::Vec2 GetWidthHeightOfPrompt() const { return PlateSize; }

  void HandleResize() override;
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;
  // Ignored while the prompt fades; otherwise the press feedback of the interface base.
  bool DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) override;
  // The backdrop area only takes taps.
  void TapOnBackground(const std::string& ComponentID);

  std::string UIPromptID;
  int NumButtons = 2;
  double PromptFadeAnimTime = 0.3;
  platform::Vec2 PromptCenterXY{0.5, 0.5};
  double PromptWidth = 0.32;
  double PromptMinHeight = 0.325;
  double PromptMaxHeight = 0.55;
  double PromptTitleMinWidth = 0.505;
  double PromptTitleMaxWidth = 0.925;
  double PromptTitleMinChars = 7.0;
  double PromptTitleMaxChars = 18.0;
  double PromptTitleHeight = 0.145;
  int PromptMessageMinLines = 2;
  int PromptMessageMaxLines = 6;
  double PromptMessageStartYMin = 0.245;
  double PromptMessageStartYMax = 0.155;
  // Reciprocals of the message plate's bottom, as a fraction of the plate height.
  double PromptMessageEndYMin = 1.505;
  double PromptMessageEndYMax = 1.305;
  // Only the left and right edges count: the message plate's extent across the plate.
  Vector4QVL PromptMessageConstraints{0.05, 1.0 / 0.95, 0.275, 1.35};
  // The message text within the message plate.
  Vector4QVL PromptMessageTextConstraints{0.075, 1.0 / 0.925, 0.0, 1.0};
  // Only the height counts, as a fraction of the plate width.
  platform::Vec2 PromptButtonsWidthHeight{0.295, 0.145};
  double PromptButtonWidthMin = 0.255;
  double PromptButtonWidthMax = 0.455;
  int PromptButtonMinChars = 2;
  int PromptButtonMaxChars = 10;
  double PromptButtonsPosX = 0.3;
  double PromptButtonsPosYMin = 0.785;
  double PromptButtonsPosYMax = 0.82;
  double PromptTitleTextSize = 0.585;
  double PromptMessageTextSize = 0.075;
  double PromptButtonTextSize = 0.485;
  double BlackRectAlpha = 0.4;
  platform::Color PromptTitleImageTint{230.0 / 255.0, 230.0 / 255.0, 230.0 / 255.0, 1.0};

  bool bIsPromptFading = false;

  platform::Ref<ButtonRectTapComponent> BackgroundButton;
  platform::Ref<ColoredRectComponent> BlackRect;
  platform::Ref<EmptyComponent> PromptGraphicParent;
  platform::Ref<ImageComponent> PromptBackgroundImage;
  platform::Ref<ImageComponent> PromptTitleImage;
  platform::Ref<ImageComponent> PromptMessageImage;
  platform::Ref<ImageComponent> PromptButton1Image;
  platform::Ref<ImageComponent> PromptButton2Image;
  platform::Ref<ImageComponent> PromptButton3Image;
  platform::Ref<ButtonRectDragComponent> PromptButton1;
  platform::Ref<ButtonRectDragComponent> PromptButton2;
  platform::Ref<ButtonRectDragComponent> PromptButton3;
  platform::Ref<TextRectComponent> PromptTitleText;
  platform::Ref<TextRectComponent> PromptMessageText;
  platform::Ref<TextRectComponent> PromptButton1Text;
  platform::Ref<TextRectComponent> PromptButton2Text;
  platform::Ref<TextRectComponent> PromptButton3Text;

 protected:
  // The interface base's set-up, then the components (hidden and locked).
  void Ready() override;

 private:
  struct ButtonParts {
    platform::Ref<ButtonRectDragComponent> Button;
    platform::Ref<ImageComponent> Face;
    platform::Ref<TextRectComponent> Label;
  };

  void BuildComponents();
  std::vector<ButtonParts> GetButtonParts() const;
  void SetTapAreaAndButtonsLocked(bool bLocked);
  // The message's wrapped line count held to the layout's range.
  int GetClampedMessageLines() const;
  void LayOutTitle(platform::Vec2 Centre, double Width, double Height);
  void LayOutButtons(const Vector4QVL& Plate, int Lines);
  void LayOutMessage(const Vector4QVL& Plate, int Lines);

  platform::Vec2 PlateSize;
};
