/*
 * Builds a modal dialog once, then shows, hides and locks it through alpha fades. Ready creates
 * the components, links the dialog's parts under PromptGraphicParent and fades the prompt out;
 * after that the owner sets texts, which triggers a new layout, and fades the prompt in and out.
 * FadePrompt raises bIsPromptFading, OnTweenComplete lowers it, and DragButton refuses input in
 * between. Locks change when a fade starts, but a fade out hides the prompt only when it ends.
 */
#include "Scripts/Scene/GeneralUI/PromptUI.h"

#include <string>

#include "Platform/Core/Log.h"
#include "Scripts/Components/General/EmptyComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

constexpr int TextBaseSize = 50;
// The prompt starts hidden through a fade this much shorter than a normal one.
constexpr double BuildFadeTimeMult = 0.05;
// At or below this alpha a faded-out prompt counts as gone and is hidden.
constexpr double HiddenAlpha = 0.01;

}  // namespace

PromptUI::PromptUI(const std::string& PassedUIPromptID, int NumberOfButtons)
    : BaseUIScene(PassedUIPromptID), UIPromptID(PassedUIPromptID) {
  AssetPath = "UI/";
  // The count must be settled before Ready: BuildComponents runs once and creates that many
  // buttons, so raising NumButtons later adds none.
  if (NumberOfButtons == 2 || NumberOfButtons == 3) {
    NumButtons = NumberOfButtons;
  } else {
    Log::Line("WARNING: " + std::to_string(NumberOfButtons) + " buttons asked for " + UIPromptID + ", 2 are built");
  }
}

void PromptUI::Ready() {
  BaseUIScene::Ready();
  const DeviceManager* Device = DeviceManagerRef.Get();
  if (Device == nullptr) Log::Line("ERROR: DeviceManagerRef == null in " + UIPromptID + ", desktop layout used");
  const bool bIsMobile = Device != nullptr && Device->bIsMobile;
  // These three fields are overwritten here, so an owner's own sizes for a mobile device have to
  // be set after Ready.
  if (bIsMobile) {
    PromptWidth = TouchPromptWidth;
    PromptMinHeight = TouchPromptMinHeight;
    PromptMaxHeight = TouchPromptMaxHeight;
  }
  SetZIndex(1);
  BuildComponents();
  if (Language == "Chinese" || Language == "Japanese") {
    if (TextRectComponent* Message = PromptMessageText.Get()) Message->SetLineSpacing(bIsMobile ? -6 : -4);
  }
  // With the default fade time this lasts 0.3 x 0.05 = 0.015 seconds. Going through the normal
  // fade out also locks the buttons and lets OnTweenComplete hide the prompt, so it starts in the
  // state that later fade outs leave.
  FadePrompt(false, BuildFadeTimeMult);
}

void PromptUI::BuildComponents() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + UIPromptID + " has no dialog");
    return;
  }
  const Ref<Base2D> Self(this);
  const std::string Folder = GetAssetPath() + "General/";

  // The tap area and the backdrop stay outside PromptGraphicParent, so FadePromptLabel and
  // SetPromptToLocation change the dialog without touching them.
  BackgroundButton = Factory->LoadTapRectButtonFromConstraints(
      {0.0, 1.0, 0.0, 1.0}, Self,
      [Prompt = Ref<PromptUI>(this)](const std::string& ID) {
        if (PromptUI* Screen = Prompt.Get()) Screen->TapOnBackground(ID);
      },
      "TapOnBackground");
  BlackRect = Factory->LoadUIColoredRectFromConstraints({0.0, 1.0, 0.0, 1.0}, Self, "BlackRect");
  if (ColoredRectComponent* Backdrop = BlackRect.Get()) {
    Backdrop->SetColorOfRect({0.0, 0.0, 0.0, 1.0});
    Backdrop->SetComponentAlpha(BlackRectAlpha);
  }
  PromptGraphicParent = Factory->LoadEmptyComponent(Self, "PromptGraphicParent");
  if (EmptyComponent* Parent = PromptGraphicParent.Get()) Parent->SetZIndex(PromptGraphicParentZIndex);

  PromptBackgroundImage =
      Factory->LoadImageWithCustomPosition(Folder + "background_label_02.png", Self, "PromptBackgroundImage");
  PromptTitleImage = Factory->LoadImageWithCustomPosition(Folder + "button_label_03.png", Self, "PromptTitleImage");
  PromptMessageImage = Factory->LoadImageWithCustomPosition(Folder + "row_label_02.png", Self, "PromptMessageImage");
  // Both plates are placed by their centres; set directly, since a picture that failed to load
  // would report each pivot change once more.
  if (ImageComponent* Plate = PromptBackgroundImage.Get()) Plate->PositionOffset = {0.5, 0.5};
  if (ImageComponent* TitlePlate = PromptTitleImage.Get()) {
    // LayOutTitle relies on this pivot: it passes the centre, then the centre plus the size. A
    // plate of 400 x 100 centred on (960, 300) is given as (960, 300, 1360, 400).
    TitlePlate->PositionOffset = {0.5, 0.5};
    TitlePlate->SetComponentTint(PromptTitleImageTint);
  }
  // This plate gets no centre pivot, since LayOutMessage places it by its plain left, top, right
  // and bottom edges.
  if (ImageComponent* MessagePlate = PromptMessageImage.Get()) MessagePlate->SetComponentTint(GlobalRowImageTint);

  // Pointers to the member refs let one loop fill the numbered members. With NumButtons at 2 the
  // third slot is not written and its ref stays empty.
  const std::array<Ref<ImageComponent>*, 3> Faces{&PromptButton1Image, &PromptButton2Image, &PromptButton3Image};
  const std::array<Ref<ButtonRectDragComponent>*, 3> Buttons{&PromptButton1, &PromptButton2, &PromptButton3};
  const std::array<Ref<TextRectComponent>*, 3> Labels{&PromptButton1Text, &PromptButton2Text, &PromptButton3Text};
  for (int Index = 0; Index < NumButtons; ++Index) {
    const std::string ID = "PromptButton" + std::to_string(Index + 1) + "Image";
    *Faces[Index] = Factory->LoadImageWithCustomPosition(Folder + "button_label_01.png", Self, ID);
  }
  for (int Index = 0; Index < NumButtons; ++Index) {
    const std::string ID = "PromptButton" + std::to_string(Index + 1);
    *Buttons[Index] = Factory->LoadDragRectButtonWithCustomPosition(Self, MakeDragButtonHandler(), ID);
    if (ButtonRectDragComponent* Button = Buttons[Index]->Get()) {
      // Menu buttons stay put and keep the dialog's drawing order.
      Button->bShouldMoveOnDrag = false;
      Button->bShouldBringToFront = false;
      // Pressed buttons shrink towards their centres.
      Button->SetPositionOffset({0.5, 0.5});
      Button->SetComponentTint(GlobalButtonTint);
    }
  }
  PromptTitleText = Factory->LoadTextWithCustomPosition(Self, "PromptTitleText", TextBaseSize, CurrentFont);
  if (TextRectComponent* Title = PromptTitleText.Get()) Title->SetTextColor(GlobalTitleTextTint);
  PromptMessageText = Factory->LoadTextWithCustomPosition(Self, "PromptMessageText", TextBaseSize, CurrentFont, true);
  if (TextRectComponent* Message = PromptMessageText.Get()) {
    Message->SetMaxLines(PromptMessageMaxLines);
    Message->SetTextColor(GlobalRowTextTint);
  }
  for (int Index = 0; Index < NumButtons; ++Index) {
    const std::string ID = "PromptButton" + std::to_string(Index + 1) + "Text";
    *Labels[Index] = Factory->LoadTextWithCustomPosition(Self, ID, TextBaseSize, CurrentFont);
    if (TextRectComponent* Label = Labels[Index]->Get()) Label->SetTextColor(GlobalButtonTextColor);
  }

  EmptyComponent* Parent = PromptGraphicParent.Get();
  if (Parent == nullptr) return;
  // A later child draws over an earlier one; faces lie below their labels, and both follow
  // their button's tint and press feedback.
  Parent->AddChildComponent(PromptBackgroundImage);
  Parent->AddChildComponent(PromptTitleImage);
  Parent->AddChildComponent(PromptMessageImage);
  for (int Index = 0; Index < NumButtons; ++Index) Parent->AddChildComponent(*Buttons[Index]);
  Parent->AddChildComponent(PromptTitleText);
  Parent->AddChildComponent(PromptMessageText);
  // As children of the button, face and label use its own coordinates, which is why LayOutButtons
  // gives both a box starting at (0, 0).
  for (const ButtonParts& Parts : GetButtonParts()) {
    Parts.Button->AddChildComponent(Parts.Face);
    Parts.Button->AddChildComponent(Parts.Label);
  }
}

std::vector<PromptUI::ButtonParts> PromptUI::GetButtonParts() const {
  const std::array<ButtonParts, 3> All{ButtonParts{PromptButton1, PromptButton1Image, PromptButton1Text},
                                       ButtonParts{PromptButton2, PromptButton2Image, PromptButton2Text},
                                       ButtonParts{PromptButton3, PromptButton3Image, PromptButton3Text}};
  std::vector<ButtonParts> Live;
  for (int Index = 0; Index < NumButtons; ++Index) {
    // All three parts must exist, because BuildComponents and LayOutButtons use them without a
    // null check. An incomplete button is left out as a whole.
    if (All[Index].Button && All[Index].Face && All[Index].Label) Live.push_back(All[Index]);
  }
  return Live;
}

void PromptUI::SetPromptText(const std::string& TitleText, const std::string& MessageText,
                             const std::vector<std::string>& ButtonText) {
  if (TextRectComponent* Title = PromptTitleText.Get()) Title->SetText(TitleText);
  if (TextRectComponent* Message = PromptMessageText.Get()) Message->SetText(MessageText);
  const std::array<TextRectComponent*, 3> Labels{PromptButton1Text.Get(), PromptButton2Text.Get(),
                                                 PromptButton3Text.Get()};
  if (ButtonText.size() < 2) Log::Line("WARNING: fewer than 2 button texts given to " + UIPromptID);
  // Both limits count: a single text sets the first label and leaves the second as it was, and an
  // empty list changes neither. A two-button prompt ignores a third text without a warning.
  for (size_t Index = 0; Index < 2 && Index < ButtonText.size(); ++Index) {
    if (Labels[Index] != nullptr) Labels[Index]->SetText(ButtonText[Index]);
  }
  if (NumButtons == 3) {
    if (ButtonText.size() != 3) {
      Log::Line("WARNING: NumButtons == 3 but len(ButtonText) != 3 for " + UIPromptID);
    } else if (Labels[2] != nullptr) {
      Labels[2]->SetText(ButtonText[2]);
    }
  }
  // Last, because the plate's height follows the wrapped message, and the widths of the title
  // plate and the buttons follow their visible characters.
  UpdatePrompt();
}

void PromptUI::SetTapAreaAndButtonsLocked(bool bLocked) {
  const std::array<ButtonRectDragComponent*, 3> Buttons{PromptButton1.Get(), PromptButton2.Get(),
                                                        PromptButton3.Get()};
  std::vector<BaseComponent*> Targets{BackgroundButton.Get()};
  for (int Index = 0; Index < NumButtons; ++Index) Targets.push_back(Buttons[Index]);
  // A press under way comes back up at once; its release, heard under the lock, does nothing.
  if (bLocked) ReleasePressedButton();
  for (BaseComponent* Target : Targets) {
    if (Target == nullptr) continue;
    if (bLocked) {
      Target->LockInteraction();
    } else {
      Target->UnlockInteraction();
    }
  }
}

void PromptUI::FadePrompt(bool bFadeIn, double PromptFadeTimeMult) {
  // Raised first because the branch without effects calls OnTweenComplete at once, which lowers
  // it; raised after that, it would stay up and DragButton would go on refusing presses.
  bIsPromptFading = true;
  if (bFadeIn) SetVisible(true);
  SetTapAreaAndButtonsLocked(!bFadeIn);
  const double NewAlpha = bFadeIn ? 1.0 : 0.0;
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr) {
    // Without fades the prompt still has to appear and go, or it would stay busy for good.
    Log::Line("ERROR: EffectManagerRef == null in FadePrompt of " + UIPromptID + ", no fade");
    platform::Color Tint = GetModulate();
    Tint.a = NewAlpha;
    SetModulate(Tint);
    // Reports the end of the fade with the object and key OnTweenComplete tests for, so hiding and
    // clearing the flag happen as after a real fade.
    OnTweenComplete(this, ":modulate");
    return;
  }
  Effects->AlphaFadeImage(Ref<Base2D>(this), Ref<platform::CanvasItem>(this), NewAlpha,
                          PromptFadeAnimTime * PromptFadeTimeMult);
}

void PromptUI::FadePromptLabel(bool bFadeIn, double PromptFadeTimeMult) {
  SetTapAreaAndButtonsLocked(!bFadeIn);
  EmptyComponent* Parent = PromptGraphicParent.Get();
  EffectManager* Effects = EffectManagerRef.Get();
  if (Parent == nullptr || Effects == nullptr) {
    Log::Line(std::string("ERROR: ") + (Parent == nullptr ? "PromptGraphicParent" : "EffectManagerRef") +
              " == null in FadePromptLabel of " + UIPromptID);
    return;
  }
  // This alpha is the parent's and multiplies with the prompt's own. FadePrompt does not reset it,
  // so a dialog faded out here stays transparent until this method fades it in again.
  Effects->AlphaFadeImage(Ref<Base2D>(this), Ref<platform::CanvasItem>(Parent), bFadeIn ? 1.0 : 0.0,
                          PromptFadeAnimTime * PromptFadeTimeMult);
}

void PromptUI::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseUIScene::OnTweenComplete(Obj, Key);
  // The end of a tween on another object, such as the parent faded by FadePromptLabel, must not
  // hide the prompt or lower the flag.
  if (Key != ":modulate" || Obj != this) return;
  // Judged by the alpha reached, not by the direction asked for: a fade out ends at 0.0 and hides
  // the prompt, a fade in ends at 1.0 and leaves it shown.
  if (GetModulate().a <= HiddenAlpha) SetVisible(false);
  bIsPromptFading = false;
}

void PromptUI::SetBlackRectAlpha(double NewBlackRectAlpha) {
  // Stored before the check, so a value set ahead of Ready is applied when BuildComponents creates
  // the backdrop.
  BlackRectAlpha = NewBlackRectAlpha;
  ColoredRectComponent* Backdrop = BlackRect.Get();
  if (Backdrop == nullptr) {
    Log::Line("ERROR: BlackRect == null in SetBlackRectAlpha of " + UIPromptID);
    return;
  }
  Backdrop->SetComponentAlpha(NewBlackRectAlpha);
}

void PromptUI::SetPromptToLocation(Vec2 NewLocationXY) {
  EmptyComponent* Parent = PromptGraphicParent.Get();
  if (Parent == nullptr) {
    Log::Line("ERROR: PromptGraphicParent == null in SetPromptToLocation of " + UIPromptID);
    return;
  }
  // Acts as an offset, not as the plate's centre: with the plate laid out around (960, 540),
  // moving the parent to (100, 0) shows it around (1060, 540). UpdatePrompt does not move the
  // parent, so the shift outlasts later layouts.
  Parent->SetComponentToPosition(NewLocationXY);
}

void PromptUI::HandleResize() {
  BaseUIScene::HandleResize();
  // The layout is held in pixels, so it is redone for the new window, even while the prompt is
  // hidden.
  UpdatePrompt();
}

bool PromptUI::DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) {
  // The locks alone would not do: a fade in unlocks the buttons at its start, and this test holds
  // presses off until it has ended.
  if (bIsPromptFading) return false;
  return BaseUIScene::DragButton(ComponentID, EventID, DelPos);
}

void PromptUI::TapOnBackground(const std::string& /*ComponentID*/) {}
