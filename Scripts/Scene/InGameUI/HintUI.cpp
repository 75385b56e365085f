/*
 * Runs a popup window that pages through a numbered set of pictures with one or two buttons below
 * them. LoadHint stores a set and opens the window, and ShowCurrentHint redraws picture and
 * buttons from CurrentHintNumber after a step. Presses enter through DragHintButton, which
 * remembers the held button in PressedButtonID and hands a finished press to TapOnHintButton to
 * step, close or solve. Boxes are computed afresh from the panel box on a resize, a press, a
 * release or a new picture. Component pointers are tested before use, so a missing part is
 * skipped.
 */
#include "Scripts/Scene/InGameUI/HintUI.h"

#include <string_view>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"

using platform::Log;
using platform::Ref;

namespace {

constexpr const char* LeftID = "LeftButton";
constexpr const char* MiddleID = "MiddleButton";
constexpr const char* RightID = "RightButton";

// The panel: left edge and top and bottom of the interface screen; its width follows its aspect.
constexpr double PanelAR = 1.3;
constexpr Vector4QVL PanelConstraints{0.185, Vector4QVL::FreeEdge, 0.05, 1.0 / 0.926};
// Boxes within the panel, as fractions of its width and height (left, top, right, bottom).
constexpr double TitleTop = 0.035;
constexpr double TitleHeight = 0.1;
constexpr double TitleWidth = 0.25;
// Languages whose title reads longer.
constexpr double WideTitleWidth = 0.45;
constexpr Vector4QVL RowBox{0.06, 0.16, 0.94, 0.8};
// Lies 0.02 inside RowBox on all four sides, so the row shows as a border around the picture.
// Change the two together.
constexpr Vector4QVL PictureBox{0.08, 0.18, 0.92, 0.78};
constexpr double ButtonTop = 0.83;
constexpr double ButtonBottom = 0.93;
// With the three centres below, the buttons span 0.07 to 0.33, 0.37 to 0.63 and 0.67 to 0.93,
// which leaves gaps of 0.04. A width above 0.3 would make neighbours overlap.
constexpr double ButtonWidth = 0.26;
constexpr double LeftButtonCentre = 0.2;
constexpr double MiddleButtonCentre = 0.5;
constexpr double RightButtonCentre = 0.8;

constexpr int TitleTextSize = 42;
constexpr int ButtonTextSize = 54;
constexpr platform::Color TextColour{0.0, 0.0, 0.0, 0.75};

// Turns fractions of the panel into a box in screen units. For a panel 400 wide and 300 high whose
// first corner is at 100, 50, RowBox gives 124, 98, 476, 290.
Vector4QVL PartOf(const Vector4QVL& Panel, const Vector4QVL& Fractions) {
  const platform::Vec2 Size = Panel.GetSize();
  return {Panel.X + Fractions.X * Size.x, Panel.Y + Fractions.Y * Size.y, Panel.X + Fractions.Z * Size.x,
          Panel.Y + Fractions.W * Size.y};
}

Vector4QVL CentredPart(const Vector4QVL& Panel, double CentreX, double Width, double Top, double Bottom) {
  return PartOf(Panel, {CentreX - Width / 2.0, Top, CentreX + Width / 2.0, Bottom});
}

// Shrinks or grows a box without moving its centre: at scale 0.95 a box 100 wide loses 2.5 on
// either side.
Vector4QVL ScaledAboutCentre(const Vector4QVL& Box, double Scale) {
  const platform::Vec2 Centre = Box.GetCenter();
  const platform::Vec2 Half{Box.GetSize().x * Scale / 2.0, Box.GetSize().y * Scale / 2.0};
  return {Centre.x - Half.x, Centre.y - Half.y, Centre.x + Half.x, Centre.y + Half.y};
}

// An unknown ID also gets the middle centre. That does no harm in LayOutButton, because
// GetButtonParts returns no parts for such an ID.
double ButtonCentreOf(std::string_view ButtonID) {
  if (ButtonID == LeftID) return LeftButtonCentre;
  if (ButtonID == RightID) return RightButtonCentre;
  return MiddleButtonCentre;
}

// Darkens the three colour channels and keeps alpha at 1.0, so a pressed plate does not turn
// transparent. Green, for example, goes from 238/255 to 0.84.
constexpr platform::Color PressedTint() {
  return {HintUI::HintButtonTint.r * HintUI::HintButtonPressTint, HintUI::HintButtonTint.g * HintUI::HintButtonPressTint,
          HintUI::HintButtonTint.b * HintUI::HintButtonPressTint, 1.0};
}

}  // namespace

HintUI::HintUI() : BaseInGameUIPopupScene("HintUI") {
  BlackRectTargetAlpha = 0.5;
  FadeTime = 0.35;
}

void HintUI::Ready() {
  BaseInGameUIPopupScene::Ready();
  SetZIndex(DrawOrder);
  // HideButton and HandleResize act on existing parts only, so the parts have to be built before
  // them.
  BuildComponents();
  // Built closed and locked, the middle button also hidden.
  DisableInteractionOfComponents();
  HideButton(MiddleID);
  HandleResize();
}

void HintUI::BuildComponents() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, HintUI has no panel");
    return;
  }
  // Later components hear presses first: the panel area after the background area, so taps on
  // the panel do not close the window, and the buttons after the panel area.
  LoadForegroundButton();
  const Ref<Base2D> Self(this);
  const InventoryManager* Store = InventoryManagerRef.Get();
  // A missing inventory manager costs only the language's own font; the window is still built with
  // "default".
  const std::string Font = Store != nullptr ? Store->GetFontForCurrentLanguage() : std::string("default");
  const std::string General = GetAssetPath() + "General/";

  HintBackgroundImage = Factory->LoadImageWithCustomPosition(General + "background_label_02.png", Self, "HintBackground");
  HintTitleImage = Factory->LoadImageWithCustomPosition(General + "button_label_02.png", Self, "HintTitle");
  HintTitleText = Factory->LoadTextWithCustomPosition(Self, "HintTitleText", TitleTextSize, Font);
  if (TextRectComponent* Title = HintTitleText.Get()) {
    Title->SetTextColor(TextColour);
    Title->SetText("HINT_TITLE");
  }
  HintRowImage = Factory->LoadImageWithCustomPosition(General + "row_label_02.png", Self, "HintRow");
  // Starts without a texture; ShowCurrentHint sets one for the current hint.
  HintImage = Factory->LoadEmptyImageWithCustomPosition(Self, "HintImage");

  // Holds a Ref instead of a bare this and tests it on each event, so an event that no longer
  // finds the window is dropped.
  const DragHandler OnButton = [Window = Ref<HintUI>(this)](const std::string& ButtonID, const std::string& EventID,
                                                           const DragPayload& Movement) {
    if (HintUI* Hints = Window.Get()) Hints->DragHintButton(ButtonID, EventID, Movement);
  };
  // Builds one button from three components and stores them in the Refs passed in. The ID names
  // all three: "LeftButton" gives "LeftButtonImage", "LeftButtonText" and the touch area
  // "LeftButton". It captures locals by reference, so it must not outlive this function.
  const auto LoadButton = [&](const std::string& ButtonID, Ref<ImageComponent>& Plate,
                              Ref<TextRectComponent>& Label, Ref<ButtonRectDragComponent>& Button) {
    Plate = Factory->LoadImageWithCustomPosition(General + "button_label_01.png", Self, ButtonID + "Image");
    if (ImageComponent* Face = Plate.Get()) Face->SetComponentTint(HintButtonTint);
    Label = Factory->LoadTextWithCustomPosition(Self, ButtonID + "Text", ButtonTextSize, Font);
    if (TextRectComponent* Text = Label.Get()) Text->SetTextColor(TextColour);
    Button = Factory->LoadDragRectButtonWithCustomPosition(Self, OnButton, ButtonID);
  };
  LoadButton(LeftID, LeftButtonImage, LeftButtonText, LeftButton);
  LoadButton(MiddleID, MiddleButtonImage, MiddleButtonText, MiddleButton);
  LoadButton(RightID, RightButtonImage, RightButtonText, RightButton);
}

// Maps an ID to its three components. An unknown ID gives three nulls, and DragHintButton relies
// on the null plate to refuse it. The pointers are meant for immediate use, not for keeping.
HintUI::HintButtonParts HintUI::GetButtonParts(const std::string& ButtonID) const {
  if (ButtonID == LeftID) return {LeftButton.Get(), LeftButtonImage.Get(), LeftButtonText.Get()};
  if (ButtonID == RightID) return {RightButton.Get(), RightButtonImage.Get(), RightButtonText.Get()};
  if (ButtonID == MiddleID) return {MiddleButton.Get(), MiddleButtonImage.Get(), MiddleButtonText.Get()};
  return {nullptr, nullptr, nullptr};
}

// A refused count returns before any field changes, so a set loaded earlier stays usable.
void HintUI::LoadHint(const std::string& PassedHintImagePrefix, int PassedNumberOfHints, bool bPassedSolveOnEnd,
                      bool bPassedIsCBHint) {
  if (PassedNumberOfHints < 1) {
    Log::Line("ERROR: LoadHint of HintUI needs at least one picture, got " + std::to_string(PassedNumberOfHints) +
              " for " + PassedHintImagePrefix);
    return;
  }
  // The whole set is stored before anything is drawn, because the texture path, the button texts
  // and the stepping read these fields. bHintsAreLoaded must be true by the time ShowCurrentHint
  // runs, or LayOutPicture would not place the picture.
  HintImagePrefix = PassedHintImagePrefix;
  NumberOfHints = PassedNumberOfHints;
  bSolveOnEnd = bPassedSolveOnEnd;
  bHintIsCB = bPassedIsCBHint;
  CurrentHintNumber = 1;
  bHintsAreLoaded = true;
  // A press under way belongs to the previous set.
  ReleasePressedHintButton();
  // While a fade runs the window keeps fading; it shows the new set from its first picture.
  FadeInWindow();
  // Comes after the call that opens the window, since ShowButton locks or unlocks the buttons by
  // bIsWindowOpen.
  ShowCurrentHint();
}

// With prefix "abc_" and number 2 the name is "abc_2.png", or "abc_2_cb.png" when the set has that
// variant and the player's setting is on. Without an inventory manager the plain picture is used.
// The number is not range-checked here.
std::string HintUI::GetHintImagePath(int HintNumber) const {
  const InventoryManager* Store = InventoryManagerRef.Get();
  const bool bUseCB = bHintIsCB && Store != nullptr && Store->IsColorBlindEnable();
  return GetAssetPath() + "InGame/Hints/" + HintImagePrefix + std::to_string(HintNumber) + (bUseCB ? "_cb" : "") +
         ".png";
}

// In a set of three, picture 1 offers close and next, picture 2 previous and next, picture 3
// previous and the last text. The texts must match what TapOnHintButton does for the same number.
void HintUI::ShowCurrentHint() {
  if (ImageComponent* Picture = HintImage.Get()) Picture->SetImageTexture(GetHintImagePath(CurrentHintNumber));
  const std::string LastText = bSolveOnEnd ? "HINT_SOLVE" : "HINT_CLOSE";
  if (NumberOfHints == 1) {
    HideButton(LeftID);
    HideButton(RightID);
    ShowButton(MiddleID, LastText);
  } else {
    HideButton(MiddleID);
    ShowButton(LeftID, CurrentHintNumber == 1 ? "HINT_CLOSE" : "HINT_PREV");
    ShowButton(RightID, CurrentHintNumber == NumberOfHints ? LastText : "HINT_NEXT");
  }
  // A new texture keeps the old scale until it is placed again.
  if (ScreenManagerRef.Get() != nullptr) LayOutPicture(GetPanelBox());
}

void HintUI::ShowButton(const std::string& ButtonID, const std::string& Text) {
  const HintButtonParts Parts = GetButtonParts(ButtonID);
  if (Parts.Label != nullptr) {
    Parts.Label->SetText(Text);
    Parts.Label->SetComponentAlpha(1.0);
  }
  if (Parts.Plate != nullptr) Parts.Plate->SetComponentAlpha(1.0);
  if (Parts.Button != nullptr) {
    Parts.Button->SetComponentAlpha(1.0);
    // A closed or closing window keeps its buttons locked until it opens again.
    if (bIsWindowOpen) {
      Parts.Button->UnlockInteraction();
    } else {
      Parts.Button->LockInteraction();
    }
  }
}

// Alpha 0 only makes the button unseen; the lock is what keeps it from taking presses.
void HintUI::HideButton(const std::string& ButtonID) {
  const HintButtonParts Parts = GetButtonParts(ButtonID);
  if (Parts.Label != nullptr) Parts.Label->SetComponentAlpha(0.0);
  if (Parts.Plate != nullptr) Parts.Plate->SetComponentAlpha(0.0);
  if (Parts.Button != nullptr) {
    Parts.Button->SetComponentAlpha(0.0);
    Parts.Button->LockInteraction();
  }
}

void HintUI::DragHintButton(const std::string& ButtonID, const std::string& EventID,
                            const DragPayload& /*Movement*/) {
  // Also drops the end of a press that falls into a fade. PressedButtonID then stays set until the
  // next start or LoadHint releases it.
  if (bIsAnimatingWindow || !bIsWindowOpen || !bHintsAreLoaded) return;
  const HintButtonParts Parts = GetButtonParts(ButtonID);
  if (Parts.Plate == nullptr) {
    Log::Line("ERROR: " + ButtonID + " is not a button of HintUI (DragHintButton)");
    return;
  }
  if (EventID == DragEvent::Start) {
    // Puts back a button whose end event was not handled, so that two plates are not shown pressed
    // at once.
    ReleasePressedHintButton();
    // Set before LayOutButton, which compares this ID to decide whether to draw the plate shrunk.
    PressedButtonID = ButtonID;
    Parts.Plate->SetComponentTint(PressedTint());
    if (ScreenManagerRef.Get() != nullptr) LayOutButton(ButtonID, GetPanelBox());
    return;
  }
  // Only the end of a press this window saw runs an action.
  if (EventID != DragEvent::End || PressedButtonID != ButtonID) return;
  // The look is restored before the action, which may close the window or hide this very button.
  ReleasePressedHintButton();
  TapOnHintButton(ButtonID);
}

void HintUI::ReleasePressedHintButton() {
  if (PressedButtonID.empty()) return;
  // The ID is copied and the member cleared first, because LayOutButton draws the plate at full
  // size only when it is no longer the pressed one.
  const std::string ButtonID = PressedButtonID;
  PressedButtonID.clear();
  if (ImageComponent* Plate = GetButtonParts(ButtonID).Plate) Plate->SetComponentTint(HintButtonTint);
  if (ScreenManagerRef.Get() != nullptr) LayOutButton(ButtonID, GetPanelBox());
}

// Can be called directly, so it repeats the checks for a loaded set and a known button. It does
// not check whether the window is open or fading; DragHintButton does that.
void HintUI::TapOnHintButton(const std::string& ButtonID) {
  if (!bHintsAreLoaded) {
    Log::Line("WARNING: TapOnHintButton of HintUI before any hints were loaded");
    return;
  }
  if (ButtonID != LeftID && ButtonID != MiddleID && ButtonID != RightID) {
    Log::Line("ERROR: " + ButtonID + " is not a button of HintUI (TapOnHintButton)");
    return;
  }
  PlaySound("sfx_puzzle_button_02", ButtonSoundVolume);
  if (ButtonID == LeftID) {
    if (CurrentHintNumber > 1) {
      --CurrentHintNumber;
      ShowCurrentHint();
    } else {
      FadeOutWindow();
    }
    return;
  }
  if (ButtonID == RightID && CurrentHintNumber < NumberOfHints) {
    ++CurrentHintNumber;
    ShowCurrentHint();
    return;
  }
  // Reached by the middle button and by the right button on the last picture.
  FinishHints();
}

void HintUI::FinishHints() {
  if (bSolveOnEnd) {
    // This call closes the window itself, so no second fade is started here.
    CallSolvedPuzzleOnSceneReference();
  } else {
    FadeOutWindow();
  }
}

void HintUI::CallSolvedPuzzleOnSceneReference() {
  if (!bSolveOnEnd) {
    Log::Line("WARNING: not bSolveOnEnd for CallSolvedPuzzleOnSceneReference");
    return;
  }
  // Closed first, whether or not there is a puzzle to solve, so whatever the solved puzzle does
  // next meets a closing window.
  FadeOutWindow();
  SceneManager* Scenes = RequireSceneManager("CallSolvedPuzzleOnSceneReference");
  if (Scenes == nullptr) return;
  BaseGameScene* Current = Scenes->GetCurrentLoadedScene();
  if (Current == nullptr) {
    Log::Line("WARNING: CurrentLoadedScene == null");
    return;
  }
  auto* Puzzle = dynamic_cast<BasePuzzleGameScene*>(Current);
  // Both tests must hold: the C++ type, which makes the call below possible, and the class name
  // the scene reports.
  if (Puzzle == nullptr || !Current->IsClass("BasePuzzleGameScene")) {
    Log::Line("WARNING: CurrentLoadedScene is not of class BasePuzzleGameScene!");
    return;
  }
  Puzzle->SolvePuzzle();
}

// Gives a default box without a screen manager. The callers test ScreenManagerRef first, so that
// no component is laid out into that box.
Vector4QVL HintUI::GetPanelBox() const {
  const ScreenManager* Screens = ScreenManagerRef.Get();
  if (Screens == nullptr) return {};
  return Screens->GetUIBoundingBoxForConstraintsAndAR(PanelConstraints, PanelAR);
}

void HintUI::HandleResize() {
  BaseInGameUIPopupScene::HandleResize();
  if (ScreenManagerRef.Get() == nullptr) return;
  const Vector4QVL Panel = GetPanelBox();
  if (ImageComponent* Background = HintBackgroundImage.Get()) Background->SetDimensionOfRect(Panel);
  if (ButtonRectTapComponent* Foreground = ForegroundButton.Get()) Foreground->SetDimensionOfRect(Panel);

  const InventoryManager* Store = InventoryManagerRef.Get();
  const std::string Language = Store != nullptr ? Store->GetLanguage() : std::string("English");
  const bool bWideTitle = Language == "Russian" || Language == "Spanish" || Language == "Italian";
  // The box runs from 0.375 to 0.625 of the panel's width, or from 0.275 to 0.725 for the wide
  // titles. Plate and text share it.
  const Vector4QVL Title =
      CentredPart(Panel, 0.5, bWideTitle ? WideTitleWidth : TitleWidth, TitleTop, TitleTop + TitleHeight);
  if (ImageComponent* Plate = HintTitleImage.Get()) Plate->SetDimensionOfRect(Title);
  if (TextRectComponent* Text = HintTitleText.Get()) Text->SetDimensionOfRect(Title);
  if (ImageComponent* Row = HintRowImage.Get()) Row->SetDimensionOfRect(PartOf(Panel, RowBox));
  LayOutPicture(Panel);
  // A button held down during a resize keeps its shrunk look, because LayOutButton checks
  // PressedButtonID again.
  for (const char* ButtonID : {LeftID, MiddleID, RightID}) LayOutButton(ButtonID, Panel);
}

void HintUI::LayOutPicture(const Vector4QVL& Panel) {
  // Before the first set the picture has no texture to place.
  if (ImageComponent* Picture = HintImage.Get(); Picture != nullptr && bHintsAreLoaded) {
    Picture->SetDimensionOfRect(PartOf(Panel, PictureBox));
  }
}

void HintUI::LayOutButton(const std::string& ButtonID, const Vector4QVL& Panel) {
  const HintButtonParts Parts = GetButtonParts(ButtonID);
  const Vector4QVL Box = CentredPart(Panel, ButtonCentreOf(ButtonID), ButtonWidth, ButtonTop, ButtonBottom);
  // A pressed plate shrinks about its centre; the touch area keeps its size.
  const Vector4QVL Drawn = ButtonID == PressedButtonID ? ScaledAboutCentre(Box, HintButtonPressScale) : Box;
  if (Parts.Plate != nullptr) Parts.Plate->SetDimensionOfRect(Drawn);
  if (Parts.Label != nullptr) Parts.Label->SetDimensionOfRect(Drawn);
  if (Parts.Button != nullptr) Parts.Button->SetDimensionOfRect(Box);
}
