/*
 * Takes the player through the phone booth's panel by the "1_TelephoneHatch" key: the screwdriver
 * turns "locked" into "closed", the next tap makes it "open", and one more takes the fuse. Each
 * step stores its result and holds the scene while its animation runs. HoldScene and ReleaseScene
 * come in pairs, but the release sits elsewhere each time: at the end of the screw chain, in
 * OnTweenComplete for the opening, and in the last delayed call of TakeFuse.
 */
#include "Scripts/Scene/Scenes/Scene78.h"

#include <optional>
#include <vector>

#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

namespace {

constexpr const char* HatchKey = "1_TelephoneHatch";
constexpr const char* FuseKey = "1_Fuse";
constexpr const char* OpenID = "open";
constexpr const char* HatchID = "hatch";
constexpr const char* FuseSpriteID = "fuseanimspritesheet";
constexpr const char* Screwdriver = "item_screwdrivercomplete";

const Vector4QVL PanelRect = Box(0.42, 0.3, 0.62, 0.7);
// Ordered top left, top right, bottom left, bottom right; screw number n uses entry n - 1 and the
// picture numbered n.
const Vector4QVL ScrewRects[Scene78::NumScrews] = {
    Box(0.43, 0.31, 0.45, 0.345), Box(0.59, 0.31, 0.61, 0.345),
    Box(0.43, 0.655, 0.45, 0.69), Box(0.59, 0.655, 0.61, 0.69)};

std::string ScrewID(int ScrewNum) { return "screw" + std::to_string(ScrewNum); }

}  // namespace

Scene78::Scene78() {
  SceneNum = 78;
  BackSceneNum = 77;
}

void Scene78::Ready() {
  BaseAct1ExteriorScenes::Ready();
  const std::string Hatch = ReadKey(*this, HatchKey, "locked");
  const bool bIsOpen = Hatch == "open";
  // The open picture is loaded in every state, at alpha 0 while the panel is shut, because
  // OpenPanel fades it in and OnTweenComplete waits for that fade.
  LoadPicture(*this, "scene78_open.png", PanelRect, OpenID, bIsOpen ? 1.0 : 0.0);
  const bool bShowFuse = bIsOpen && IsKey(*this, FuseKey, "no");
  if (SpriteComponent* Fuse =
          LoadSprite(*this, "scene78_fuseanim_sheet.png", Box(0.48, 0.4, 0.56, 0.6), 3, 7, 21, 0.42, FuseSpriteID)
              .Get()) {
    Fuse->SetComponentAlpha(bShowFuse ? 1.0 : 0.0);
  }
  if (!bIsOpen) LoadPicture(*this, "scene78_hatch.png", PanelRect, HatchID);
  // Any other stored value counts as the untouched panel.
  if (Hatch != "open" && Hatch != "closed") {
    for (int Screw = 1; Screw <= NumScrews; ++Screw) {
      LoadPicture(*this, "scene78_screw" + std::to_string(Screw) + ".png", ScrewRects[Screw - 1], ScrewID(Screw));
    }
  }
  LoadHotspot(*this, Box(0.1, 0.2, 0.38, 0.8), Bind(this, &Scene78::Scene78PhoneBooth), "Scene78PhoneBooth");
  LoadItemTarget(*this, PanelRect, Bind(this, &Scene78::Scene78Hatch), "Scene78Hatch");
}

void Scene78::Scene78PhoneBooth(const std::string& /*ComponentID*/) {
  ShowRemark(*this, "INGAMETEXT_294", 3.5, "The old phone is out of order.");
}

void Scene78::Scene78Hatch(const std::string& /*ComponentID*/) {
  // Ignores taps during an animation. The key already reads "closed" while the screws are still
  // coming out, so without this a second tap would open the panel too early.
  if (bManuallyLockScene) return;
  const std::string Hatch = ReadKey(*this, HatchKey, "locked");
  if (Hatch == "open") {
    TakeFuse();
  } else if (Hatch == "closed") {
    OpenPanel();
  } else {
    UseOnLockedPanel();
  }
}

// The flag blocks the panel's own taps, the transition lock blocks leaving; ReleaseScene clears
// both.
void Scene78::HoldScene() {
  LockSceneTransition();
  bManuallyLockScene = true;
}

void Scene78::ReleaseScene() {
  bManuallyLockScene = false;
  UnlockSceneTransition();
}

void Scene78::UseOnLockedPanel() {
  const std::optional<std::string> Item = GetSelectedItemString();
  if (!Item) {
    ShowRemark(*this, "INGAMETEXT_60", 3.5, "The phone's wiring must be behind this panel.");
    return;
  }
  // Either part of the tool on its own gets a special remark; only the complete one goes further.
  if (*Item == "item_screwdriver" || *Item == "item_screwdriverbit") {
    ShowRemark(*this, "INGAMETEXT_776", 3.5);
    return;
  }
  if (*Item != Screwdriver) {
    AnimateMainLabelForBadItemUsage();
    return;
  }
  WriteKey(*this, HatchKey, "closed");
  // The same tool opens the station's electronic door panel: it is used up by the second panel.
  if (IsKey(*this, "1_ElectronicDoorPuzzle", "locked")) {
    DeselectItem();
  } else {
    RemoveSelectedItem();
  }
  if (SoundController* Sounds = RequireSoundController("Scene78Hatch")) {
    Sounds->PlaySoundSequence({"sfx_action_screw_10", "sfx_action_screw_11", "sfx_action_screw_12",
                               "sfx_action_screw_13"},
                              0.4, 0.4, true, 0.6, false, 0.0, 1.25);
  }
  HoldScene();
  Scene78UnscrewScrew(1);
}

// Calls itself once per screw with a delay in between. The call after the last screw finds the
// number above NumScrews and only releases the scene.
void Scene78::Scene78UnscrewScrew(int ScrewNum) {
  if (ScrewNum > NumScrews) {
    ReleaseScene();
    return;
  }
  FadeComponent(*this, ScrewID(ScrewNum), 0.0, ScrewFadeTime);
  AfterDelay(*this, ScrewInterval, [this, ScrewNum] { Scene78UnscrewScrew(ScrewNum + 1); });
}

void Scene78::OpenPanel() {
  WriteKey(*this, HatchKey, "open");
  HoldScene();
  PlaySound("sfx_latch_metal_03", 0.65);
  FadeComponent(*this, HatchID, 0.0, OpenFadeTime);
  // If the fuse is already gone, its sprite fades to 0 and stays invisible behind the opening
  // panel.
  FadeComponent(*this, FuseSpriteID, IsKey(*this, FuseKey, "no") ? 1.0 : 0.0, OpenFadeTime);
  // This fade must run to its end: its completion removes the hatch and releases the scene in
  // OnTweenComplete.
  FadeComponent(*this, OpenID, 1.0, OpenFadeTime);
}

void Scene78::TakeFuse() {
  // The fuse key is written only in the last step below, so until then the held scene is what
  // stops a second tap.
  if (!IsKey(*this, FuseKey, "no") || !CanTakeItem()) return;
  auto* Fuse = dynamic_cast<SpriteComponent*>(GetComponentByName(FuseSpriteID));
  SetInventoryLockState(true);
  if (Fuse != nullptr) Fuse->PlayAnim();
  HoldScene();
  // The three delays all count from the tap: sound at 0.15 seconds, fade from 0.225, and at 0.4
  // the item, the key and the release.
  AfterDelay(*this, 0.15, [this] { PlaySound("sfx_item_takesmall_03", 0.5); });
  AfterDelay(*this, 0.225, [this] { FadeComponent(*this, FuseSpriteID, 0.0, 0.3); });
  AfterDelay(*this, 0.4, [this] {
    SetInventoryLockState(false);
    TakeItem("item_fuse");
    if (DoesComponentExistByName(FuseSpriteID)) RemoveComponentByName(FuseSpriteID);
    ShowRemark(*this, "INGAMETEXT_596", 3.3, "A fuse of four amperes.");
    WriteKey(*this, FuseKey, "yes");
    ReleaseScene();
  });
}

void Scene78::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct1ExteriorScenes::OnTweenComplete(Obj, Key);
  // Other tweens are of no interest here; the fades are recognised by this key and then matched by
  // comparing the object with the named components.
  if (Key != ":modulate" || Obj == nullptr) return;
  // Each screw leaves with its fade; the open panel's fade ends the opening.
  for (int Screw = 1; Screw <= NumScrews; ++Screw) {
    if (Obj == GetComponentByName(ScrewID(Screw))) {
      RemoveComponentByName(ScrewID(Screw));
      return;
    }
  }
  // The check for the hatch ties this to the opening step: once the hatch is removed, a further
  // fade of the open picture does not release the scene again.
  if (Obj == GetComponentByName(OpenID) && DoesComponentExistByName(HatchID)) {
    RemoveComponentByName(HatchID);
    ReleaseScene();
  }
}
