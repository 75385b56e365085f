#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Scene/BaseContainerScene.h"

class BaseComponent;

// The base of the menu-like screens drawn in the interface layer outside the locations: the
// prompt window and its subclasses, and the home-screen menus. It gives them the configured
// language and its font, the tables of the nine languages, one set of tints and proportions so
// that every menu looks alike, and the press feedback of their buttons, which are drag buttons
// that do not move: a pressed button shrinks and darkens until it is released.
class BaseUIScene : public BaseContainerScene {
 public:
  // In the order in which the home screen's language choice steps through them.
  static constexpr std::array<std::string_view, 9> GlobalAllLanguages{
      "English", "French", "German", "Russian", "Spanish", "Italian", "Portuguese", "Chinese", "Japanese"};
  // Each language's own name, shown to the player.
  static constexpr std::array<std::string_view, 9> GlobalAllLanguagesText{
      "English", "Français", "Deutsch", "Русский", "Español", "Italiano", "Português", "中文", "日本語"};
  // Locale codes.
  static constexpr std::array<std::string_view, 9> GlobalAllLanguagesAssociation{"en", "fr", "de", "ru", "es",
                                                                                 "it", "pt", "zh", "ja"};

  static constexpr platform::Color GlobalButtonTint{255.0 / 255.0, 227.0 / 255.0, 209.0 / 255.0, 1.0};
  static constexpr double GlobalButtonPressScale = 0.95;
  // Factor on the red, green and blue of GlobalButtonTint while a button is pressed.
  static constexpr double GlobalButtonsPressTint = 0.9;
  static constexpr platform::Color GlobalButtonTextColor{0.0, 0.0, 0.0, 0.85};
  // Text size of a menu title per pixel of its box height.
  static constexpr double GlobalTitleTextSize = 0.585;
  static constexpr platform::Color GlobalTitleTextTint{0.0, 0.0, 0.0, 0.85};
  static constexpr platform::Color GlobalTitleImageTint{255.0 / 255.0, 236.0 / 255.0, 209.0 / 255.0, 1.0};
  static constexpr platform::Color GlobalRowTextTint{0.0, 0.0, 0.0, 0.685};
  // A row's text begins this fraction of the row width left of the row's centre.
  static constexpr double GlobalRowTextOffsetX = 0.455;
  static constexpr platform::Color GlobalRowImageTint{0.92, 0.92, 0.92, 1.0};
  // Text size of a row per pixel of row height.
  static constexpr double GlobalRowTextSize = 0.55;
  // A slider setting v from 0 to 1 sits at 0.15 + 0.7 x v of its bar; a dragged knob stops at
  // both ends of that travel.
  static constexpr double GlobalLeastSliderVal = 0.15;
  static constexpr double GlobalMostSliderVal = 0.85;
  static constexpr platform::Color GlobalSlidingBarTint{38.0 / 255.0, 38.0 / 255.0, 38.0 / 255.0, 130.0 / 255.0};
  static constexpr platform::Color GlobalSlidingBarCircleTint{77.0 / 255.0, 77.0 / 255.0, 77.0 / 255.0,
                                                              180.0 / 255.0};
  // Knob width, fraction of the row width.
  static constexpr double GlobalSlidingBarCircleWidth = 0.1;
  static constexpr platform::Color GlobalArrowTint{0.2, 0.2, 0.2, 0.5};
  static constexpr platform::Color GlobalCheckmarkTintEnabled{1.0, 1.0, 1.0, 0.45};
  static constexpr platform::Color GlobalCheckmarkTintDisabled{1.0, 1.0, 1.0, 0.25};
  static constexpr platform::Color GlobalBackArrowTint{0.0, 0.0, 0.0, 0.55};

  // GlobalButtonTint darkened for a pressed button, still opaque.
  static constexpr platform::Color GetPressedButtonTint() {
    return {GlobalButtonTint.r * GlobalButtonsPressTint, GlobalButtonTint.g * GlobalButtonsPressTint,
            GlobalButtonTint.b * GlobalButtonsPressTint, 1.0};
  }

  explicit BaseUIScene(std::string NodeName = "BaseUIScene");

  // The press feedback, given to the menu buttons as their drag handler. "start" shrinks and
  // darkens the button registered under the ID and remembers it, except while bIsTransitioning;
  // "end" restores the remembered button, whatever the ID, and the ID's own (another finger may
  // have pressed the remembered one), also when a transition began while it was held; "moved" changes nothing. Answers whether the owner acts on the event: only for
  // events of a press this feedback accepted and never while bIsTransitioning, so the release of
  // a press made during a transition, or an "end" without a press, does nothing. Overrides call
  // this first and act only on true.
  virtual bool DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos);

  std::string Language = "English";
  std::string CurrentFont;
  bool bUseDynamicFont = true;
  // Set by a derived screen while its menus fade.
  bool bIsTransitioning = false;
  // The button whose press began last.
  platform::Ref<BaseComponent> CurrentlyInteractingWithComponent;

 protected:
  // The screen base's set-up, then the configured language and its scalable font.
  void Ready() override;

  // Restores the remembered button at once and forgets the presses under way, for a screen that
  // locks its buttons mid-press; their "end", heard later under the lock, then does nothing.
  void ReleasePressedButton();

  // A drag handler that calls DragButton (the most derived one) while this screen lives.
  DragHandler MakeDragButtonHandler();

 private:
  static void RestoreButton(BaseComponent& Button);
  void RestoreRememberedButton();

  // Presses accepted and not yet ended; two fingers may hold two buttons.
  int NumPressesUnderWay = 0;
};
