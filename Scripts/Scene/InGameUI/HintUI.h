#pragma once

#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIPopupScene.h"

class ButtonRectDragComponent;
class ImageComponent;
class TextRectComponent;

// The hint window: steps through a prepared sequence of hint pictures, and for most puzzles the
// last one offers to solve the puzzle. Three buttons run along the bottom of its panel: left and
// right step back and forth (left closes on the first picture, right closes or solves on the
// last); a set of one picture has only the middle button.
class HintUI : public BaseInGameUIPopupScene {
 public:
  static constexpr int DrawOrder = 5;
  static constexpr platform::Color HintButtonTint{255.0 / 255.0, 238.0 / 255.0, 222.0 / 255.0, 1.0};
  static constexpr double HintButtonPressTint = 0.9;
  static constexpr double HintButtonPressScale = 0.95;
  static constexpr double ButtonSoundVolume = 0.65;

  HintUI();

  // Opens the window on picture 1 of the set "<prefix><n>.png" (n from 1 to PassedNumberOfHints).
  // While a fade of the window runs the window is only reset to picture 1 of the new set. A count
  // below 1 is refused with a log line.
  void LoadHint(const std::string& PassedHintImagePrefix, int PassedNumberOfHints, bool bPassedSolveOnEnd,
                bool bPassedIsCBHint = false);
  // The picture of a hint of the loaded set; the colour-blind variant when the set has one and
  // "ColorBlindMode" is on.
  std::string GetHintImagePath(int HintNumber) const;
  // The solve button: closes the window and solves the scene manager's current scene when it is
  // a puzzle, else one warning line. A set that does not solve on its end only warns.
  void CallSolvedPuzzleOnSceneReference();
  // The handler of the three buttons: "start" presses one, "end" releases it and runs its
  // action wherever the pointer was let go. Ignored while the window fades, while it is closed
  // and before a set was loaded.
  void DragHintButton(const std::string& ButtonID, const std::string& EventID, const DragPayload& Movement);
  // The action of "LeftButton", "MiddleButton" or "RightButton".
  void TapOnHintButton(const std::string& ButtonID);
  void HandleResize() override;

  std::string HintImagePrefix;
  int NumberOfHints = -1;
  bool bSolveOnEnd = false;
  int CurrentHintNumber = 1;
  bool bHintsAreLoaded = false;
  bool bHintIsCB = false;

  platform::Ref<ImageComponent> HintBackgroundImage;
  platform::Ref<ImageComponent> HintTitleImage;
  platform::Ref<TextRectComponent> HintTitleText;
  platform::Ref<ImageComponent> HintRowImage;
  platform::Ref<ImageComponent> HintImage;
  platform::Ref<ImageComponent> LeftButtonImage;
  platform::Ref<ImageComponent> MiddleButtonImage;
  platform::Ref<ImageComponent> RightButtonImage;
  platform::Ref<TextRectComponent> LeftButtonText;
  platform::Ref<TextRectComponent> MiddleButtonText;
  platform::Ref<TextRectComponent> RightButtonText;
  platform::Ref<ButtonRectDragComponent> LeftButton;
  platform::Ref<ButtonRectDragComponent> MiddleButton;
  platform::Ref<ButtonRectDragComponent> RightButton;

 protected:
  void Ready() override;

 private:
  struct HintButtonParts {
    ButtonRectDragComponent* Button;
    ImageComponent* Plate;
    TextRectComponent* Label;
  };

  void BuildComponents();
  HintButtonParts GetButtonParts(const std::string& ButtonID) const;
  // Texts, picture and which buttons are shown for CurrentHintNumber. The shown buttons are
  // unlocked only while the window is open.
  void ShowCurrentHint();
  void ShowButton(const std::string& ButtonID, const std::string& Text);
  void HideButton(const std::string& ButtonID);
  // The last picture's action: solve and close when the set solves on its end, else only close.
  void FinishHints();
  Vector4QVL GetPanelBox() const;
  void LayOutPicture(const Vector4QVL& Panel);
  void LayOutButton(const std::string& ButtonID, const Vector4QVL& Panel);
  void ReleasePressedHintButton();

  std::string PressedButtonID;
};
