/*
 * Lets the player lay up to four inventory items in quadrants and tests them against a fixed
 * recipe table when the hammer is pressed. LoadedCombineItems is the state the steps share: drops
 * and taps fill it, the remove buttons empty single entries, and layout, matching and closing read
 * it. A press runs from CombineBuildButton through QueryCombineItemsOnCombine, which either shows
 * the X or consumes the ingredients and passes the result on to TakeItemOnCombineComplete. From
 * there CombineTimer leads to BeginMovingCombinedItem, where the inventory takes over the flight.
 * Pictures and buttons of a quadrant are found again by names ending in its number, so names and
 * array entries have to change together.
 */
#include "Scripts/Scene/InGameUI/CombineUI.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"

using platform::Log;
using platform::Ref;

namespace {

constexpr int BackCount = 5;
constexpr Vector4QVL FrameConstraints{0.19, Vector4QVL::FreeEdge, 0.155, 1.12};
constexpr double FrameAR = 1.677;
constexpr Vector4QVL PanelButtonConstraints{0.195, Vector4QVL::FreeEdge, 0.175, 1.136};
constexpr double PanelButtonAR = 1.7;
constexpr Vector4QVL BackConstraints[BackCount] = {
    {0.08748, 3.48995, 0.14047, 2.1271},  {0.32478, 1.92052, 0.14399, 2.13109}, {0.088, 3.50919, 0.52766, 1.16958},
    {0.32425, 1.92052, 0.52853, 1.17078}, {0.67941, 1.10411, 0.30817, 1.44968},
};
// Four numbers for each rectangle, in the order 0 to 3 and then the result slot. Quadrants 0 and 1
// form the upper row, 2 and 3 the lower one.
constexpr std::array<double, 20> QuadrantConstraints = {
    0.09586, 3.58161, 0.15277, 2.18008, 0.33263, 1.94597, 0.15716, 2.18426, 0.09743, 3.58161,
    0.53907, 1.18172, 0.33263, 1.94399, 0.53907, 1.18542, 0.68832, 1.10988, 0.32046, 1.46839,
};
// Valid as an index into the constraint rectangles only. LoadedCombineItems ends at 3, and
// IsQuadrantInRange turns 4 away.
constexpr int ResultSlot = 4;
constexpr Vector4QVL BuildButtonConstraints{0.53455, 1.4856, 0.37313, 1.55464};
constexpr Vector4QVL XConstraints{0.67784, 1.10029, 0.30729, 1.44051};
// The remove button sits on the quadrant's top-right corner and reaches beyond it.
constexpr Vector4QVL RemoveButtonConstraints{0.78, 0.895, -0.095, 4.75};

// The hammer and the remove buttons take the higher index so that they lie above the frame. The
// backs, the X and the item pictures are given no index here.
constexpr int FrameZ = 1;
constexpr int ButtonZ = 2;
constexpr double PlaceSoundVolume = 0.5;
constexpr double MessageTime = 3.5;

// One row of the build table. ProgressKey and ProgressValue are written to the store when the row
// is built. SoundName may be empty but not null, because its first character is read to decide
// whether to play.
struct Recipe {
  std::vector<std::string> Ingredients;
  // Only while the pipe's flashlight is still off may the battery go into a flashlight.
  bool bNeedsPipeFlashlightOff;
  const char* ProgressKey;
  const char* ProgressValue;
  const char* Result;
  // Empty: the build plays no sound.
  const char* SoundName;
  double SoundPitch;
};

// Built on the first call and kept, so the returned reference stays valid. A row may name at most
// four items, all different: a window never holds a name twice, so a row that repeats one could
// not be matched. The dart rows share one progress key and differ in its value, while both
// flashlight rows write the same key and value and give back the flashlight under the name it came
// in with.
const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> Table = {
      {{"item_dart_blue", "item_string"}, false, "2_Dart", "combined_blue", "item_dart_string_blue",
       "sfx_item_takeequipment_02", 0.85},
      {{"item_dart_red", "item_string"}, false, "2_Dart", "combined_red", "item_dart_string_red",
       "sfx_item_takeequipment_02", 0.85},
      {{"item_dart_green", "item_string"}, false, "2_Dart", "combined_green", "item_dart_string_green",
       "sfx_item_takeequipment_02", 0.85},
      {{"item_screwdriver", "item_screwdriverbit"}, false, "1_Screwdriver", "combined", "item_screwdrivercomplete",
       "sfx_item_takeequipment_02", 1.2},
      {{"item_flashlight_off", "item_battery"}, true, "3_Battery", "combined", "item_flashlight_off",
       "sfx_item_takeequipment_01", 1.2},
      {{"item_flashlight_on", "item_battery"}, true, "3_Battery", "combined", "item_flashlight_on", "", 1.0},
  };
  return Table;
}

constexpr double RecipeSoundVolume = 0.5;

// Builds the component names of a quadrant; "CombineImage_" with 2 gives "CombineImage_2".
// GetIntForCombineQuadrantID reads the number back from the same ending, so prefixes must not
// contain "_0", "_1" or "_2" themselves.
std::string QuadrantID(const char* Prefix, int Quadrant) { return Prefix + std::to_string(Quadrant); }

}  // namespace

CombineUI::CombineUI() : BaseInGameUIPopupScene("CombineUI") {
  AssetPath = "InGame/";
  BlackRectTargetAlpha = 0.45;
  QuadrantPositions = QuadrantConstraints;
  // A default string is empty and not "none", so without this fill each quadrant would count as
  // occupied and no item would find a free place.
  LoadedCombineItems.fill(EmptyQuadrant);
}

// Builds the timers first, then the pictures and buttons, then places everything once and switches
// interaction off.
void CombineUI::Ready() {
  BaseInGameUIPopupScene::Ready();
  CombineTimer = MakeChild<platform::Timer>("CombineTimer", CombineWaitTime);
  CombineTimer->SetOnTimeout([this] { BeginMovingCombinedItem(); });
  XTimer = MakeChild<platform::Timer>("XTimer", XShowTime);
  XTimer->SetOnTimeout([this] { XTimerOnEnd(); });

  // Without the factory the timers exist but the picture and button Refs stay empty, which is why
  // later code tests each of them before use.
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, CombineUI has no panel");
    return;
  }
  const Ref<Base2D> Self(this);
  const std::string Folder = GetAssetPath() + "Combine/";
  // Pointers to the members, so that the loop stores each loaded picture in its own field. File
  // and component numbers start at 1, so index 0 loads "combine_base_back1.png".
  Ref<ImageComponent>* Backs[BackCount] = {&CombineImageBack1, &CombineImageBack2, &CombineImageBack3,
                                           &CombineImageBack4, &CombineImageBack5};
  for (int Index = 0; Index < BackCount; ++Index) {
    const std::string Number = std::to_string(Index + 1);
    *Backs[Index] = Factory->LoadImageWithCustomPosition(Folder + "combine_base_back" + Number + ".png", Self,
                                                         "CombineBaseBack" + Number);
  }
  CombineImage = Factory->LoadUIImageFromConstraintsAndAR(Folder + "combine_base_main.png", FrameConstraints, FrameAR,
                                                          Self, "CombineBase");
  if (ImageComponent* Frame = CombineImage.Get()) {
    Frame->SetComponentTint(platform::Color(250.0 / 255.0, 254.0 / 255.0, 254.0 / 255.0, 1.0));
    Frame->SetZIndex(FrameZ);
  }
  XImage = Factory->LoadImageWithCustomPosition(Folder + "combine_large_x.png", Self, "XImage");
  // The X is loaded once and kept; showing and hiding it is only a change of alpha.
  if (ImageComponent* X = XImage.Get()) X->SetComponentAlpha(0.0);
  LoadForegroundButton();

  // The button handlers hold this Ref and test it at each press instead of using a bare pointer to
  // the window.
  const Ref<CombineUI> Window(this);
  HammerImage = Factory->LoadTextureButtonWithCustomPosition(
      Self,
      [Window](const std::string& ButtonID) {
        if (CombineUI* Screen = Window.Get()) Screen->CombineBuildButton(ButtonID);
      },
      "HammerImage");
  if (ButtonRectTextureComponent* Hammer = HammerImage.Get()) {
    Hammer->SetNormalTexture(Folder + "combine_hammer_normal.png");
    Hammer->SetPressedTexture(Folder + "combine_hammer_pressed.png");
    Hammer->SetHoverTexture(Folder + "combine_hammer_hover.png");
    Hammer->SetComponentTint(platform::Color(0.9, 0.9, 0.9, 1.0));
    Hammer->SetZIndex(ButtonZ);
  }
  // These tap targets stay for all four quadrants, filled or not. The item picture and the remove
  // button are created only when an item is put in.
  for (int Quadrant = 0; Quadrant < NumberOfCombineItems; ++Quadrant) {
    Factory->LoadItemRectButtonWithCustomPosition(
        Self,
        [Window](const std::string& ButtonID) {
          if (CombineUI* Screen = Window.Get()) Screen->CombineQuadrant(ButtonID);
        },
        QuadrantID("CombineQuadrant_", Quadrant));
  }
  // The parts loaded with a custom position get their boxes here, so this has to follow the
  // loading. Disabling comes last so that it covers the components built above.
  SetPositionAndSizeOfCombineElements();
  DisableInteractionOfComponents();
}

// Writes its own log line only when the manager exists but has no inventory; a missing manager is
// left to RequireInGameUIManager.
InventoryUI* CombineUI::RequireInventory(std::string_view Operation) {
  InGameUIManager* Manager = RequireInGameUIManager(Operation);
  InventoryUI* Inventory = Manager ? Manager->InventoryUINode.Get() : nullptr;
  if (Manager != nullptr && Inventory == nullptr) {
    Log::Line("ERROR: InventoryUINode == null in " + std::string(Operation) + " of CombineUI");
  }
  return Inventory;
}

bool CombineUI::IsQuadrantInRange(int Quadrant, std::string_view Operation) const {
  if (Quadrant >= 0 && Quadrant < NumberOfCombineItems) return true;
  Log::Line("ERROR: quadrant " + std::to_string(Quadrant) + " out of range in " + std::string(Operation));
  return false;
}

// Asked for "none" this answers true while any quadrant is empty, so callers that may receive that
// name have to reject it themselves, as SetItemInCombinePosition does.
bool CombineUI::IsItemInWindow(const std::string& ItemName) const {
  return std::find(LoadedCombineItems.begin(), LoadedCombineItems.end(), ItemName) != LoadedCombineItems.end();
}

// Layout

Vector4QVL CombineUI::GetBoxInFrame(const Vector4QVL& Constraints) const {
  // The frame's dimension is read anew at each call and nothing is cached, so a box is only as
  // current as the frame at that moment.
  const ImageComponent* Frame = CombineImage.Get();
  if (Frame == nullptr) {
    Log::Line("ERROR: CombineImage == null, CombineUI has no layout");
    return {};
  }
  return ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(Constraints, Frame->GetComponentDimension());
}

// Index runs from 0 to 4 and is not checked here. Index 2 starts at element 8 and reads 8 to 11;
// the result slot, index 4, starts at 16 and reads the last four.
Vector4QVL CombineUI::GetQuadrantConstraints(int Index) const {
  const size_t First = static_cast<size_t>(Index) * 4;
  return {QuadrantPositions[First], QuadrantPositions[First + 1], QuadrantPositions[First + 2],
          QuadrantPositions[First + 3]};
}

// The panel button is fitted to the screen with its own aspect ratio, not to the frame like the
// other parts, so changing the frame's constraints does not move it.
void CombineUI::PlaceForegroundButton() {
  ButtonRectTapComponent* Panel = ForegroundButton.Get();
  const ScreenManager* Screens = RequireScreenManager("PlaceForegroundButton");
  if (Panel == nullptr || Screens == nullptr) return;
  Panel->SetDimensionOfRect(Screens->GetUIBoundingBoxForConstraintsAndAR(PanelButtonConstraints, PanelButtonAR));
}

void CombineUI::SetPositionAndSizeOfCombineElements() {
  if (!CombineImage) {
    Log::Line("ERROR: CombineImage == null, CombineUI has no layout");
    return;
  }
  const Ref<ImageComponent>* Backs[BackCount] = {&CombineImageBack1, &CombineImageBack2, &CombineImageBack3,
                                                 &CombineImageBack4, &CombineImageBack5};
  for (int Index = 0; Index < BackCount; ++Index) {
    ImageComponent* Back = Backs[Index]->Get();
    if (Back == nullptr) {
      Log::Line("ERROR: CombineBackImage == null for " + std::to_string(Index + 1));
      // A missing back is logged and skipped, so the other parts still get their places.
      continue;
    }
    Back->SetDimensionOfRect(GetBoxInFrame(BackConstraints[Index]));
  }
  if (ButtonRectTextureComponent* Hammer = HammerImage.Get()) {
    Hammer->SetDimensionOfRect(GetBoxInFrame(BuildButtonConstraints));
  }
  if (ImageComponent* X = XImage.Get()) X->SetDimensionOfRect(GetBoxInFrame(XConstraints));
  PlaceForegroundButton();
  for (int Quadrant = 0; Quadrant < NumberOfCombineItems; ++Quadrant) SetPositionAndSizeOfItemQuadrant(Quadrant);
}

// Moves the tap target, and for a filled quadrant also the picture and its remove button. With
// bOnlyUpdateImage the target is left alone, which is enough after an item was put in, as the
// target already has its box. Components that are not found are passed over.
void CombineUI::SetPositionAndSizeOfItemQuadrant(int Quadrant, bool bOnlyUpdateImage) {
  if (!IsQuadrantInRange(Quadrant, "SetPositionAndSizeOfItemQuadrant")) return;
  const Vector4QVL Box = GetBoxInFrame(GetQuadrantConstraints(Quadrant));
  if (!bOnlyUpdateImage) {
    if (auto* Target = dynamic_cast<ButtonRectTapComponent*>(GetComponentByName(QuadrantID("CombineQuadrant_", Quadrant)))) {
      Target->SetDimensionOfRect(Box);
    }
  }
  // Picture and remove button exist only for a filled quadrant, so the array entry has to be set
  // before this method is called for a new item.
  if (LoadedCombineItems[Quadrant] == EmptyQuadrant) return;
  if (auto* Picture = dynamic_cast<ImageComponent*>(GetComponentByName(QuadrantID("CombineImage_", Quadrant)))) {
    Picture->SetDimensionOfRect(Box);
  }
  if (auto* Remove =
          dynamic_cast<ButtonRectTextureComponent*>(GetComponentByName(QuadrantID("CombineImageXButton_", Quadrant)))) {
    // Measured from the quadrant's box rather than the frame, so the button keeps its corner when
    // the quadrant moves.
    Remove->SetDimensionOfRect(ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(RemoveButtonConstraints, Box));
  }
}

Vector4QVL CombineUI::GetPositionForLastCombineQuad() const { return GetBoxInFrame(GetQuadrantConstraints(ResultSlot)); }

void CombineUI::HandleResize() {
  // The layout below depends on the frame's current dimension, so it runs after the base has
  // handled the resize.
  BaseInGameUIPopupScene::HandleResize();
  SetPositionAndSizeOfCombineElements();
}

// Quadrants

int CombineUI::GetIntForCombineQuadrantID(std::string_view ID) {
  // "CombineImageXButton_2" holds neither "_0" nor "_1" and gives 2; "CombineQuadrant_3" falls
  // through to 3, as does an ID with no number. The search accepts a part of a longer number, so
  // "_10" would give 1: the scheme works for single digits only.
  if (ID.find("_0") != std::string_view::npos) return 0;
  if (ID.find("_1") != std::string_view::npos) return 1;
  if (ID.find("_2") != std::string_view::npos) return 2;
  return 3;
}

int CombineUI::GetNextFreeCombinePosition() const {
  for (int Quadrant = 0; Quadrant < NumberOfCombineItems; ++Quadrant) {
    if (LoadedCombineItems[Quadrant] == EmptyQuadrant) return Quadrant;
  }
  return -1;
}

// All refusals come before the first change, so a refused item leaves the quadrant as it was. An
// item already lying in another quadrant is refused, while one put onto its own quadrant passes
// and is built again. A different item that lay there is replaced and merely leaves the window.
void CombineUI::SetItemInCombinePosition(const std::string& ItemName, int Quadrant) {
  if (!IsQuadrantInRange(Quadrant, "SetItemInCombinePosition")) return;
  if (ItemName.empty() || ItemName == EmptyQuadrant) {
    Log::Line("ERROR: no item name for SetItemInCombinePosition");
    return;
  }
  // The recipes count each name once, so a name lies in one quadrant at most.
  if (IsItemInWindow(ItemName) && LoadedCombineItems[Quadrant] != ItemName) {
    Log::Line("WARNING: " + ItemName + " is already in the combine window");
    return;
  }
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null in SetItemInCombinePosition");
    return;
  }
  // Clears the old picture and remove button first, because the new ones take the same names.
  RemoveCombineItemAtPosition(Quadrant);
  // Set before the layout call at the end, which does nothing for a quadrant still marked empty.
  LoadedCombineItems[Quadrant] = ItemName;
  PlaySound("sfx_item_placemedium_01", PlaceSoundVolume);
  const Ref<Base2D> Self(this);
  Factory->LoadImageWithCustomPosition(GetAssetPath() + "Items/" + ItemName + ".png", Self,
                                       QuadrantID("CombineImage_", Quadrant));
  const Ref<CombineUI> Window(this);
  const Ref<ButtonRectTextureComponent> Remove = Factory->LoadTextureButtonWithCustomPosition(
      Self,
      [Window](const std::string& ButtonID) {
        if (CombineUI* Screen = Window.Get()) Screen->CombineXButton(ButtonID);
      },
      QuadrantID("CombineImageXButton_", Quadrant));
  if (ButtonRectTextureComponent* Button = Remove.Get()) {
    const std::string Folder = GetAssetPath() + "Combine/";
    Button->SetNormalTexture(Folder + "Button_CloseUp_X_Normal.png");
    Button->SetDisabledTexture(Folder + "Button_CloseUp_X_Normal.png");
    Button->SetPressedTexture(Folder + "Button_CloseUp_X_Pressed.png");
    Button->SetHoverTexture(Folder + "Button_CloseUp_X_Hover.png");
    Button->SetComponentTint(platform::Color(1.0, 230.0 / 255.0, 219.0 / 255.0, 1.0));
    Button->SetZIndex(ButtonZ);
  }
  SetPositionAndSizeOfItemQuadrant(Quadrant, true);
}

bool CombineUI::AddItemToCombinePositions(const std::string& ItemName) {
  if (IsItemInWindow(ItemName)) {
    Log::Line("WARNING: " + ItemName + " is already in the combine window");
    return false;
  }
  const int Quadrant = GetNextFreeCombinePosition();
  if (Quadrant < 0) return false;
  SetItemInCombinePosition(ItemName, Quadrant);
  // SetItemInCombinePosition returns nothing, so success is read back from the array: an empty
  // name or a missing factory shows up here as false.
  return LoadedCombineItems[Quadrant] == ItemName;
}

// Only remembers the quadrant. HandleItemDragEvent does the placing, so this has to run before it
// for each drop.
void CombineUI::CombineQuadrant(const std::string& ButtonID) { LatestQuadPosition = GetIntForCombineQuadrantID(ButtonID); }

void CombineUI::HandleItemDragEvent(const std::string& ItemName) {
  if (LatestQuadPosition < 0) {
    Log::Line("ERROR: LatestQuadPosition < 0");
    return;
  }
  SetItemInCombinePosition(ItemName, LatestQuadPosition);
  // One remembered quadrant serves one drop, even a refused one. Without the reset a later drop
  // that hit no target would land in the old quadrant.
  LatestQuadPosition = -1;
}

// Touches only the window: the inventory still owns the item, and its faded pictures are refreshed
// by the caller where that is needed.
bool CombineUI::RemoveCombineItemAtPosition(int Quadrant) {
  if (!IsQuadrantInRange(Quadrant, "RemoveCombineItemAtPosition")) return false;
  if (LoadedCombineItems[Quadrant] == EmptyQuadrant) return false;
  RemoveComponentByName(QuadrantID("CombineImage_", Quadrant));
  RemoveComponentByName(QuadrantID("CombineImageXButton_", Quadrant));
  LoadedCombineItems[Quadrant] = EmptyQuadrant;
  return true;
}

void CombineUI::RemoveAllCombineItems() {
  for (int Quadrant = 0; Quadrant < NumberOfCombineItems; ++Quadrant) RemoveCombineItemAtPosition(Quadrant);
}

void CombineUI::CombineXButton(const std::string& ButtonID) {
  const int Quadrant = GetIntForCombineQuadrantID(ButtonID);
  if (!RemoveCombineItemAtPosition(Quadrant)) {
    Log::Line("ERROR: no items loaded at quad position " + std::to_string(Quadrant));
    return;
  }
  // Runs after the quadrant is emptied, so the inventory can bring its picture alphas in line with
  // what is still in the window.
  if (InventoryUI* Inventory = RequireInventory("CombineXButton")) {
    Inventory->SetInventoryImageAlphasForCombineItems(-1, true);
  }
}

// Opening and closing

bool CombineUI::FadeOutWindow() {
  InventoryUI* Inventory = RequireInventory("FadeOutWindow");
  // The inventory's pictures are rebuilt when a slide ends; their alphas cannot be set before.
  if (Inventory != nullptr && Inventory->bIsAnimatingItems) return false;
  // The inventory is changed only once the base has accepted the close; a refused close leaves its
  // pictures as they are.
  if (!BaseInGameUIPopupScene::FadeOutWindow()) return false;
  if (Inventory != nullptr) {
    Inventory->SetInventoryImageAlphasForCombineItems(-1, false);
    Inventory->SetAllImageAlphas(1.0);
    Inventory->SetInteractionStateOfButtons();
  }
  return true;
}

void CombineUI::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseInGameUIPopupScene::OnTweenComplete(Obj, Key);
  // Only the fade of the window itself counts here. The end of another tween, such as one on a
  // child picture, gets no further than the base.
  if (Key != ":modulate" || Obj != this) return;
  // A build pressed while the window was still opening starts a hand-over, which must keep the
  // window from closing until the result has arrived, whenever the opening fade ends.
  const InGameUIManager* Manager = InGameUIManagerRef.Get();
  const InventoryUI* Inventory = Manager != nullptr ? Manager->InventoryUINode.Get() : nullptr;
  if (Inventory != nullptr && Inventory->bIsAnimatingCombineItem) bIsAnimatingWindow = true;
  // The quadrants live only while the window is open.
  if (!bIsWindowOpen) RemoveAllCombineItems();
}

// Building

void CombineUI::StopXFade() { XFadeHandle.Stop(); }

// Only a build that shows the X or hides it for a result stops the X's fade: stopped anywhere
// else, the X would stay half faded over the result slot.
void CombineUI::ShowX() {
  // Puts the X at alpha 0.8 and restarts its wait. A press at 0 s starts the fade at 1.0 s and it
  // ends at 1.85 s. A second failed press at 1.5 s stops that fade, which would otherwise go on
  // pulling the alpha down, and the X is gone at 3.35 s instead.
  ImageComponent* X = XImage.Get();
  if (X == nullptr) {
    Log::Line("ERROR: XImage == null in CombineBuildButton");
    return;
  }
  StopXFade();
  X->SetComponentAlpha(XShownAlpha);
  if (platform::Timer* Timer = XTimer.Get()) Timer->Start(XShowTime);
}

// The handle is kept so that the next build can stop the fade. A successful build does not stop
// XTimer; when it then runs out, the fade aims at 0, the alpha the hidden X already has.
void CombineUI::XTimerOnEnd() {
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr || !XImage) {
    Log::Line("ERROR: no effect manager or XImage in XTimerOnEnd");
    return;
  }
  XFadeHandle = Effects->AlphaFadeComponent(Ref<Base2D>(this), XImage, 0.0, XFadeTime);
}

void CombineUI::CombineBuildButton(const std::string& /*ButtonID*/) {
  // A locked inventory would refuse both the removal of the ingredients and the take of the
  // result, and the window would wait for ever for a result to arrive. A refused build changes
  // nothing, so an X that is fading goes on fading.
  InventoryUI* Inventory = RequireInventory("CombineBuildButton");
  if (Inventory == nullptr) return;
  if (Inventory->IsInventoryLocked()) {
    Log::Line("WARNING: the inventory is busy, CombineBuildButton is refused");
    return;
  }
  QueryCombineItemsOnCombine();
}

// Compares without regard to position by counting empties. For two ingredients two empties are
// allowed: "item_string", "none", "item_dart_blue", "none" matches. With the dart alone the third
// "none" exceeds the allowance, is looked up among the ingredients and fails. A third item of
// another name fails the same lookup. The count suffices only because a name never lies in two
// quadrants; a dart laid twice beside a string would otherwise pass.
bool CombineUI::CheckIfItemsAreLoadedInCombine(const std::vector<std::string>& ItemsToCheck,
                                               bool bOnlyCheckIfItemsAreLoaded) {
  const int AllowedEmpty = NumberOfCombineItems - static_cast<int>(ItemsToCheck.size());
  int CountedEmpty = 0;
  for (const std::string& Loaded : LoadedCombineItems) {
    if (Loaded == EmptyQuadrant && CountedEmpty < AllowedEmpty) {
      ++CountedEmpty;
      continue;
    }
    if (std::find(ItemsToCheck.begin(), ItemsToCheck.end(), Loaded) == ItemsToCheck.end()) return false;
  }
  if (bOnlyCheckIfItemsAreLoaded) return true;

  InventoryUI* Inventory = RequireInventory("CheckIfItemsAreLoadedInCombine");
  InventoryManager* Store = InventoryManagerRef.Get();
  // Both are tested before anything is removed, so a missing one costs no items. The caller sees
  // the same false as for a mismatch.
  if (Inventory == nullptr || Store == nullptr) {
    Log::Line("ERROR: no inventory or save store, the combine items are not consumed");
    return false;
  }
  // Autosave is held off while the ingredients go one by one, so that it cannot store a state with
  // only some of them removed.
  Store->DisableAutosave();
  for (const std::string& Item : ItemsToCheck) Inventory->RemoveItemNamed(Item, false, true, false);
  Store->EnableAutosave();
  StopXFade();
  if (ImageComponent* X = XImage.Get()) X->SetComponentAlpha(0.0);
  // Keeps a second build from starting during the hand-over. The quadrants still hold their
  // entries at this point; TakeItemOnCombineComplete clears them.
  if (ButtonRectTextureComponent* Hammer = HammerImage.Get()) Hammer->LockInteraction();
  return true;
}

// The first row that matches ends the search. Consuming, storing the progress and taking the
// result follow in that order, and the X appears only when no row got that far.
bool CombineUI::QueryCombineItemsOnCombine() {
  for (const Recipe& Row : Recipes()) {
    if (Row.bNeedsPipeFlashlightOff) {
      // Checks without consuming, because the row may still be turned down by the pipe's state;
      // the later call without the flag does the removal.
      if (!CheckIfItemsAreLoadedInCombine(Row.Ingredients, true)) continue;
      const InventoryManager* Store = InventoryManagerRef.Get();
      const bool bIsPipeFlashlightOff =
          Store != nullptr && Store->GetValueFromMain("3_PipeFlashlight").AsString() == "off";
      if (!bIsPipeFlashlightOff) {
        // The items were right but may not be used now, so the player gets a message instead of
        // the X and the ingredients stay in the window and the inventory. A missing store ends
        // here too.
        AnimateMainLabel("INGAMETEXT_679", MessageTime);
        return true;
      }
    }
    if (!CheckIfItemsAreLoadedInCombine(Row.Ingredients)) continue;
    if (InventoryManager* Store = InventoryManagerRef.Get()) Store->SetValueInMain(Row.ProgressKey, Row.ProgressValue);
    TakeItemOnCombineComplete(Row.Result);
    if (Row.SoundName[0] != '\0') PlaySound(Row.SoundName, RecipeSoundVolume, false, 0.0, Row.SoundPitch);
    return true;
  }
  ShowX();
  return false;
}

// Expects the ingredients to be consumed and the hammer locked already. On success it returns with
// the hammer still locked and the window marked as animating, and the rest of the hand-over runs
// from CombineTimer.
void CombineUI::TakeItemOnCombineComplete(const std::string& ItemName) {
  InventoryUI* Inventory = RequireInventory("TakeItemOnCombineComplete");
  if (Inventory == nullptr) return;
  Inventory->DeleteExistingItems();
  if (!Inventory->TakeItem(ItemName, true)) {
    // Nothing will fly in, so nothing may wait for it.
    Log::Line("ERROR: the inventory refused the combined item " + ItemName);
    if (ButtonRectTextureComponent* Hammer = HammerImage.Get()) Hammer->UnlockInteraction();
    return;
  }
  // OnTweenComplete reads this flag to keep the window marked as animating if the opening fade
  // ends during the hand-over.
  Inventory->bIsAnimatingCombineItem = true;
  bIsAnimatingWindow = true;
  RemoveAllCombineItems();
  // Has to follow TakeItem, since a locked inventory refuses to take an item.
  Inventory->LockInventory();
  // The result rests on its slot for 1.5 seconds before BeginMovingCombinedItem runs.
  if (platform::Timer* Timer = CombineTimer.Get()) Timer->Start(CombineWaitTime);
}

// The window's last step in a build. It clears neither of the animation flags and leaves the
// inventory locked, as the flight has only just begun.
void CombineUI::BeginMovingCombinedItem() {
  if (InventoryUI* Inventory = RequireInventory("BeginMovingCombinedItem")) {
    Inventory->StartMovingCombineItem();
  }
}
