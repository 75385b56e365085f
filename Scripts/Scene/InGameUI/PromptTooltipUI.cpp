/*
 * Runs a tutorial from a table of named steps, with two buttons that move between them. A press
 * stores the next name in CurrentTutorial and fades the dialog out; when that fade ends,
 * OnTweenComplete fades it in again and sets up the step stored there. The set-up lifts one
 * element's draw order, places pointer and dialog and sets the texts. The camera and album tips
 * need no fade-out and set their step up at once. Finishing stores "none", which names no step, so
 * the same handler then leaves the dialog hidden.
 */
#include "Scripts/Scene/InGameUI/PromptTooltipUI.h"

#include <array>
#include <utility>

#include "Platform/Core/Log.h"
#include "Scripts/Components/General/EmptyComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

// The tween key OnTweenComplete waits for; other tweens on the dialog are ignored there.
constexpr const char* ModulateKey = ":modulate";
constexpr platform::Color PointerArrowTint{0.75, 0.75, 0.75, 1.0};
constexpr platform::Color ShownPointerArrowTint{0.9, 0.9, 0.9, 1.0};
// The pointer's size in prompt widths.
constexpr Vec2 PointerArrowSize{0.2, 0.375};
// A direction not listed in PointerPlaces hides the pointer. Negative and odd ones do so silently,
// while an unlisted even one such as 8 also logs a warning.
constexpr int HiddenPointer = -1;

struct PointerPlace {
  int Direction;
  double Rotation;
  // The pointer's centre from the dialog's centre, in prompt widths.
  Vec2 Offset;
};
constexpr std::array<PointerPlace, 4> PointerPlaces{{
    {0, -90.0, {0.0, -0.525}},
    {2, 0.0, {0.5, 0.0}},
    {4, 90.0, {0.0, 0.525}},
    {6, 180.0, {-0.5, 0.0}},
}};

}  // namespace

// One row of the step table. The views point at string literals, so a row can be kept by pointer
// or reference for as long as the program runs.
struct PromptTooltipUI::TooltipStep {
  std::string_view Name;
  std::string_view Title;
  std::string_view Message;
  std::string_view Button1;
  std::string_view Button2;
  bool bShowsButton2;
  Element Raised;
  int PointerDirection;
  // The dialog's centre: the anchor's centre plus shares of the dialog's width and height and of
  // the anchor's own height; no anchor leaves the dialog centred.
  Element Anchor;
  Vec2 PromptShare;
  double AnchorHeightShare;
};

// Answers null for a name outside the table, "none" included; callers use that to tell that no
// step is active.
const PromptTooltipUI::TooltipStep* PromptTooltipUI::FindStep(std::string_view Name) {
  static constexpr std::array<TooltipStep, 8> Steps{{
      {"main", "TOOLTIP_PROMPTITLE", "TOOLTIP_PROMPTMESSAGE", "YES_TEXT", "NO_TEXT", true, Element::None,
       HiddenPointer, Element::None, {0.0, 0.0}, 0.0},
      {"inventory", "TOOLTIP_INV_TITLE", "TOOLTIP_INV_MESSAGE", "TOOLTIP_NEXT", "TOOLTIP_BACK", false,
       Element::InventoryPanel, 6, Element::InventoryStrip, {0.65, 0.0}, 0.065},
      {"combine", "TOOLTIP_COMBINE_TITLE", "TOOLTIP_COMBINE_MESSAGE", "TOOLTIP_NEXT", "TOOLTIP_BACK", true,
       Element::CombineButton, 7, Element::CombineButton, {0.575, 0.575}, 0.0},
      {"objective", "TOOLTIP_OBJECTIVE_TITLE", "TOOLTIP_OBJECTIVE_MESSAGE", "TOOLTIP_NEXT", "TOOLTIP_BACK", true,
       Element::ObjectiveIcon, 7, Element::ObjectiveIcon, {0.575, 0.575}, 0.0},
      {"hint", "TOOLTIP_HINT_TITLE", "TOOLTIP_HINT_MESSAGE", "TOOLTIP_NEXT", "TOOLTIP_BACK", true, Element::HintIcon, 7,
       Element::HintIcon, {0.575, 0.575}, 0.0},
      {"back", "TOOLTIP_BACK_TITLE", "TOOLTIP_BACK_MESSAGE", "TOOLTIP_FINISH", "TOOLTIP_BACK", true, Element::BackArrow,
       5, Element::BackArrow, {0.575, -0.575}, 0.0},
      {"polaroid", "TOOLTIP_CAMERA_TITLE", "TOOLTIP_CAMERA_MESSAGE", "TOOLTIP_FINISH", "TOOLTIP_BACK", false,
       Element::CameraIcon, 3, Element::CameraIcon, {-0.575, -0.575}, 0.0},
      {"album", "TOOLTIP_ALBUM_TITLE", "TOOLTIP_ALBUM_MESSAGE", "TOOLTIP_FINISH", "TOOLTIP_BACK", false,
       Element::AlbumPhotoSheet, 3, Element::AlbumButton, {-0.575, -0.575}, 0.0},
  }};
  for (const TooltipStep& Step : Steps) {
    if (Step.Name == Name) return &Step;
  }
  return nullptr;
}

PromptTooltipUI::PromptTooltipUI(const std::string& PassedUIPromptID) : PromptUI(PassedUIPromptID, 2) {}

void PromptTooltipUI::Ready() {
  PromptUI::Ready();
  SetZIndex(DrawOrder);
  SetBlackRectAlpha(BackdropAlpha);
  if (ComponentManager* Factory = ComponentManagerRef.Get()) {
    PointerArrowImage = Factory->LoadImageWithCustomPosition(
        GetAssetPath() + "InGame/Album/AlbumArrow_Right_Hover.png", Ref<Base2D>(this), "PointerArrow");
  } else {
    Log::Line("ERROR: ComponentManagerRef == null, " + UIPromptID + " has no pointer arrow");
  }
  if (ImageComponent* Arrow = PointerArrowImage.Get()) {
    // Set directly: a picture that failed to load would report a pivot change once more.
    Arrow->PositionOffset = {0.5, 0.5};
    Arrow->SetComponentTint(PointerArrowTint);
    // It moves and fades with the dialog.
    if (EmptyComponent* Parent = PromptGraphicParent.Get()) Parent->AddChildComponent(PointerArrowImage);
  }
  // Dereferenced unchecked, so the table must keep its "main" row. Only the texts are taken from
  // it here: nothing is lifted or moved until a step is really set up.
  const TooltipStep& Main = *FindStep("main");
  SetPromptText(std::string(Main.Title), std::string(Main.Message),
                {std::string(Main.Button1), std::string(Main.Button2)});
  PlacePointerArrowToPosition(HiddenPointer);
}

void PromptTooltipUI::SetReferenceToScene1(Ref<BaseGameScene> Scene) { ReferenceToScene1 = std::move(Scene); }
void PromptTooltipUI::SetReferenceToScene2(Ref<BaseGameScene> Scene) { ReferenceToScene2 = std::move(Scene); }
void PromptTooltipUI::SetReferenceToScene11(Ref<BaseGameScene> Scene) { ReferenceToScene11 = std::move(Scene); }

// The step must be named before the last call, which looks it up. The label is faded in as well as
// the prompt because FinishTutorial faded both out.
void PromptTooltipUI::FadePromptForCamera() {
  CurrentTutorial = "polaroid";
  FadePromptLabel(true);
  FadePrompt(true);
  LoadTutorialForCurrentTutorial();
}

void PromptTooltipUI::FadePromptForAlbum() {
  CurrentTutorial = "album";
  FadePromptLabel(true);
  FadePrompt(true);
  LoadTutorialForCurrentTutorial();
}

// Steps

void PromptTooltipUI::LoadTutorialForCurrentTutorial() {
  const TooltipStep* Step = FindStep(CurrentTutorial);
  if (Step == nullptr) {
    Log::Line("WARNING: " + CurrentTutorial + " is no tutorial step (LoadTutorialForCurrentTutorial)");
    return;
  }
  // Both states are written on each set-up because the button keeps its state between steps:
  // "inventory" hides and locks it, and the following "combine" has to show and unlock it again.
  if (ButtonRectDragComponent* Button2 = PromptButton2.Get()) {
    Button2->SetComponentAlpha(Step->bShowsButton2 ? 1.0 : 0.0);
    if (Step->bShowsButton2) {
      Button2->UnlockInteraction();
    } else {
      Button2->LockInteraction();
    }
  }
  RaiseElement(Step->Raised);
  PlacePointerArrowToPosition(Step->PointerDirection);
  if (Step->Raised == Element::BackArrow) {
    if (IconUI* Icons = FindIconBar()) Icons->ShowHideBackArrow(false);
  }
  SetPromptText(std::string(Step->Title), std::string(Step->Message),
                {std::string(Step->Button1), std::string(Step->Button2)});
  // Without a screen manager the new texts and the lifted element stay in effect, but the dialog
  // keeps its old place.
  const ScreenManager* Screens = RequireScreenManager("LoadTutorialForCurrentTutorial");
  if (Screens == nullptr) return;
  // SetPromptToLocation is given an offset from the screen centre, not a pixel position. With the
  // centre at (960, 540) and a placement of (1200, 540) it gets (240, 0); a step without an anchor
  // gives (0, 0).
  SetPromptToLocation(GetPlacementForStep(*Step) - Screens->GetCenterOfScreen());
}

void PromptTooltipUI::PlacePointerArrowToPosition(int Direction) {
  ImageComponent* Arrow = PointerArrowImage.Get();
  if (Arrow == nullptr) {
    Log::Line("ERROR: PointerArrowImage == null in PlacePointerArrowToPosition");
    return;
  }
  const PointerPlace* Place = nullptr;
  for (const PointerPlace& Each : PointerPlaces) {
    if (Each.Direction == Direction) Place = &Each;
  }
  if (Place == nullptr) {
    if (Direction >= 0 && Direction % 2 == 0) Log::Line("WARNING: no pointer direction " + std::to_string(Direction));
    Arrow->SetComponentAlpha(0.0);
    return;
  }
  const ScreenManager* Screens = RequireScreenManager("PlacePointerArrowToPosition");
  if (Screens == nullptr) return;
  // Both axes are measured in dialog widths, so the pointer keeps its proportions whatever the
  // dialog's height. At a width of 400, direction 0 puts the centre 210 pixels above the dialog's
  // and makes the picture 80 by 150.
  const double Width = GetWidthHeightOfPrompt().x;
  // In the dialog's own coordinates, where the plate is laid out about this point.
  const Vec2 Centre = Screens->GetXYForLeadingTop(PromptCenterXY) + Place->Offset * Width;
  const Vec2 Size = PointerArrowSize * Width;
  Arrow->SetComponentTint(ShownPointerArrowTint);
  // The rectangle starts at Centre rather than half a size before it, because Ready set
  // PositionOffset to 0.5 on both axes.
  Arrow->SetDimensionOfRect({Centre.x, Centre.y, Centre.x + Size.x, Centre.y + Size.y});
  Arrow->SetComponentRotation(Place->Rotation);
}

// OnTweenComplete reads the name only when the fade ends, so the old texts, pointer and lifted
// element stay in place while the dialog disappears.
void PromptTooltipUI::ChangeTutorial(const std::string& NextTutorial) {
  CurrentTutorial = NextTutorial;
  // The new step is set up once the dialog has faded out; the backdrop stays.
  FadePromptLabel(false);
}

void PromptTooltipUI::FinishTutorial() {
  // Has to be "none" before the label's fade ends, or OnTweenComplete would bring the dialog back.
  CurrentTutorial = "none";
  FadePromptLabel(false);
  FadePrompt(false);
}

// Any stored value other than 0 counts as hard. The hint step is then left out in both directions:
// "objective" leads to "back", and "back" returns to "objective".
bool PromptTooltipUI::IsHardDifficulty() const {
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null in " + UIPromptID + "; normal difficulty assumed");
    return false;
  }
  return Store->GetValueFromMain("Difficulty").AsInt(0) != 0;
}

void PromptTooltipUI::CallBack(const Ref<BaseGameScene>& Scene, std::string_view Which, const std::string& Answer) {
  BaseGameScene* Listener = Scene.Get();
  if (Listener == nullptr || Listener->bSceneIsDeleted) {
    Log::Line("No " + std::string(Which) + " to tell " + Answer + " (PromptTooltipUI)");
    return;
  }
  Listener->OnPromptEnd(Answer);
}

bool PromptTooltipUI::DragButton(const std::string& ComponentID, const std::string& EventID,
                                 const DragPayload& DelPos) {
  if (!PromptUI::DragButton(ComponentID, EventID, DelPos)) return false;
  // Only the end of a press moves the tutorial on; acting on the earlier events too would skip
  // steps.
  if (EventID != DragEvent::End) return true;
  if (ComponentID == "PromptButton1") {
    PressButton1();
  } else if (ComponentID == "PromptButton2") {
    PressButton2();
  }
  return true;
}

// The forward path: main, inventory, combine, objective, hint, back. The two tips are one step
// long and finish at once, each answering its own registered location.
void PromptTooltipUI::PressButton1() {
  const std::string Step = CurrentTutorial;
  if (Step == "main") {
    CallBack(ReferenceToScene1, "ReferenceToScene1", "yes");
    ChangeTutorial("inventory");
  } else if (Step == "inventory") {
    ChangeTutorial("combine");
  } else if (Step == "combine") {
    ChangeTutorial("objective");
  } else if (Step == "objective") {
    ChangeTutorial(IsHardDifficulty() ? "back" : "hint");
  } else if (Step == "hint") {
    ChangeTutorial("back");
  } else if (Step == "back") {
    // The step is already "none" when the location hears "done", so whatever it does in response
    // finds the tutorial finished.
    FinishTutorial();
    CallBack(ReferenceToScene1, "ReferenceToScene1", "done");
    if (IconUI* Icons = FindIconBar()) Icons->ShowHideBackArrow(true);
    // No further step follows whose RaiseElement call would lower the arrow, so it is lowered
    // here; the two tips do the same for their elements.
    SetDrawOrderOf(Element::BackArrow, 0);
  } else if (Step == "polaroid") {
    SetDrawOrderOf(Element::CameraIcon, 0);
    FinishTutorial();
    CallBack(ReferenceToScene2, "ReferenceToScene2", "done");
  } else if (Step == "album") {
    SetDrawOrderOf(Element::AlbumPhotoSheet, 0);
    FinishTutorial();
    CallBack(ReferenceToScene11, "ReferenceToScene11", "done");
  }
}

// The way back. "inventory", "polaroid" and "album" have no branch because their rows hide and
// lock this button.
void PromptTooltipUI::PressButton2() {
  const std::string Step = CurrentTutorial;
  if (Step == "main") {
    CallBack(ReferenceToScene1, "ReferenceToScene1", "no");
    FadePrompt(false);
  } else if (Step == "combine") {
    ChangeTutorial("inventory");
  } else if (Step == "objective") {
    ChangeTutorial("combine");
  } else if (Step == "hint") {
    ChangeTutorial("objective");
  } else if (Step == "back") {
    ChangeTutorial(IsHardDifficulty() ? "objective" : "hint");
  }
}

// Elements

IconUI* PromptTooltipUI::FindIconBar() const {
  const BaseLevel* Level = BaseLevel::Of(*this);
  const InGameUIManager* Interface = Level != nullptr ? Level->InGameUIManagerNode.Get() : nullptr;
  IconUI* Icons = Interface != nullptr ? Interface->IconUINode.Get() : nullptr;
  // One line covers a missing level, interface manager or icon bar, since each failed link makes
  // the next pointer null.
  if (Icons == nullptr) Log::Line("ERROR: the icon bar is missing for " + UIPromptID);
  return Icons;
}

InventoryUI* PromptTooltipUI::FindInventory() const {
  const BaseLevel* Level = BaseLevel::Of(*this);
  const InGameUIManager* Interface = Level != nullptr ? Level->InGameUIManagerNode.Get() : nullptr;
  InventoryUI* Inventory = Interface != nullptr ? Interface->InventoryUINode.Get() : nullptr;
  if (Inventory == nullptr) Log::Line("ERROR: the inventory is missing for " + UIPromptID);
  return Inventory;
}

// Inventory elements are settled in the first switch, so the icon bar is looked up, and reported
// when missing, only for elements that belong to it. Null means either no element or one that
// could not be found.
platform::CanvasItem* PromptTooltipUI::FindElement(Element Which) const {
  switch (Which) {
    case Element::None:
      return nullptr;
    case Element::InventoryPanel:
      return FindInventory();
    case Element::InventoryStrip:
    case Element::CombineButton: {
      InventoryUI* Inventory = FindInventory();
      if (Inventory == nullptr) return nullptr;
      return Inventory->GetComponentByName(Which == Element::InventoryStrip ? "InventoryMain" : "CombineButton");
    }
    case Element::ObjectiveIcon:
    case Element::HintIcon:
    case Element::BackArrow:
    case Element::CameraIcon:
    case Element::AlbumPhotoSheet:
    case Element::AlbumButton:
      break;
  }
  IconUI* Icons = FindIconBar();
  if (Icons == nullptr) return nullptr;
  switch (Which) {
    case Element::ObjectiveIcon: return Icons->ObjectiveButton.Get();
    case Element::HintIcon: return Icons->HintButton.Get();
    case Element::BackArrow: return Icons->BackArrowButton.Get();
    case Element::CameraIcon: return Icons->CameraButton.Get();
    case Element::AlbumPhotoSheet: return Icons->AlbumImage.Get();
    case Element::AlbumButton: return Icons->AlbumButton.Get();
    default: return nullptr;
  }
}

void PromptTooltipUI::SetDrawOrderOf(Element Which, int NewDrawOrder) {
  if (platform::CanvasItem* Item = FindElement(Which)) Item->SetZIndex(NewDrawOrder);
}

// Every liftable element is written on each call, so the one lifted by the previous step drops
// back to 0 whichever way the player moved. Element::None lowers them all. An element newly used
// in a row's Raised column must be added to this list.
void PromptTooltipUI::RaiseElement(Element Which) {
  static constexpr std::array<Element, 7> Raisable{Element::InventoryPanel, Element::CombineButton,
                                                   Element::ObjectiveIcon,  Element::HintIcon,
                                                   Element::BackArrow,      Element::CameraIcon,
                                                   Element::AlbumPhotoSheet};
  for (Element Each : Raisable) SetDrawOrderOf(Each, Each == Which ? RaisedDrawOrder : 0);
}

Vec2 PromptTooltipUI::GetPlacementForStep(const TooltipStep& Step) const {
  const ScreenManager* Screens = ScreenManagerRef.Get();
  const Vec2 ScreenCentre = Screens != nullptr ? Screens->GetCenterOfScreen() : Vec2{};
  if (Step.Anchor == Element::None) return ScreenCentre;
  // The cast gives null both for a missing element and for one that is not a component with a box;
  // either way the dialog is centred.
  const auto* Anchor = dynamic_cast<const BaseComponent*>(FindElement(Step.Anchor));
  if (Anchor == nullptr) {
    Log::Line("ERROR: the element of the tutorial step " + std::string(Step.Name) + " is missing; centred");
    return ScreenCentre;
  }
  const Vector4QVL Box = Anchor->GetComponentDimension();
  const Vec2 Prompt = GetWidthHeightOfPrompt();
  // For "inventory", a 400 wide dialog and a strip 800 high put the dialog's centre 260 pixels
  // right of the strip's centre and 52 below it.
  return Box.GetCenter() + Vec2{Step.PromptShare.x * Prompt.x,
                                Step.PromptShare.y * Prompt.y + Step.AnchorHeightShare * Box.GetSize().y};
}

// Frames

void PromptTooltipUI::HandleResize() {
  // The base layout comes first because the step's placement is worked out from the dialog's size.
  PromptUI::HandleResize();
  // A hidden prompt lifts nothing: the album and objective windows set their icons' draw
  // orders themselves while they are open.
  if (IsVisible() && FindStep(CurrentTutorial) != nullptr) LoadTutorialForCurrentTutorial();
}

void PromptTooltipUI::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  PromptUI::OnTweenComplete(Obj, Key);
  EmptyComponent* Parent = PromptGraphicParent.Get();
  // Only the dialog's own fade counts. The base class has already handled the event, whatever it
  // belongs to.
  if (Key != ModulateKey || Parent == nullptr || Obj != static_cast<platform::Object*>(Parent)) return;
  // Fade-ins end here too, and the alpha tells them apart: one ending at 1.0 is above 0.05 and
  // stops here. Without this test each fade-in would set the step up again.
  if (Parent->GetModulate().a > FadedOutAlpha || CurrentTutorial == "none") return;
  FadePromptLabel(true);
  LoadTutorialForCurrentTutorial();
}
