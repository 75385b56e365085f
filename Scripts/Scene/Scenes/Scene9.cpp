/*
 * Runs the couch through three saved states: cushion in place, cushion moved with the keys in
 * view, keys taken. 0_Cushion and 0_CarKeys hold the state, and Ready rebuilds pictures and tap
 * areas from them. Scene9Cushion locks the way out and starts a fade, OnTweenComplete unlocks it
 * again, and Scene9CarKeys takes the keys once the cushion is gone. The newspaper's close-up runs
 * through the base class.
 */
#include "Scripts/Scene/Scenes/Scene9.h"

#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using room::Box;

namespace {

const Vector4QVL CouchBox = Box(0.05, 0.3, 0.95, 0.95);
const Vector4QVL KeysBox = Box(0.4, 0.55, 0.55, 0.7);
const Vector4QVL CushionBox = Box(0.3, 0.4, 0.65, 0.8);
constexpr double CushionFadeTime = 0.5;

}  // namespace

Scene9::Scene9() {
  SceneNum = 9;
  BackSceneNum = 6;
  HighARMaxOffsetBiasY = 0.4;
  HighARMaxGlobalShiftY = 0.01;
  HighARMaxGlobalShiftX = 0.04;
  CloseUpSound = "sfx_paper_pickup_02";
  CloseUpSoundVolume = 0.5;
  ForegroundRemark =
      Remark{"Another hiker missing in the park. That makes three this year, and still not a single trace.", 4.4,
             "", true};
  // The moved cushion lies in front of the newspaper.
  SetCloseUpOverlay({"storyelement_cushion", "scene9_storyelement_cushion.png", Box(0.0, 0.55, 0.45, 1.0),
                     [this] { return IsCushionMoved(); }, 0.15, 0.75, 0.25});
}

bool Scene9::IsCushionMoved() const { return room::ReadKey(*this, "0_Cushion", "no") == "yes"; }

// True as long as the keys have not been taken, even after the cushion has been moved off them.
bool Scene9::AreKeysUnderCushion() const { return room::ReadKey(*this, "0_CarKeys", "no") == "no"; }

void Scene9::Ready() {
  Act0CloseUpScene::Ready();
  BaseComponent* Moved = room::LoadPicture(*this, "scene9_couchmoved.png", CouchBox, "couchmoved").Get();
  BaseComponent* Keys = room::LoadPicture(*this, "scene9_carkeys.png", KeysBox, "carkeys").Get();
  // Both pictures are loaded even while the cushion hides them, at alpha 0, since Scene9Cushion
  // fades them in by ID. With the cushion moved and the keys taken, only the keys go to 0.
  if (!IsCushionMoved()) {
    if (Moved != nullptr) Moved->SetComponentAlpha(0.0);
    if (Keys != nullptr) Keys->SetComponentAlpha(0.0);
    room::LoadPicture(*this, "scene9_couchnormal.png", CouchBox, "couchnormal");
  } else if (!AreKeysUnderCushion() && Keys != nullptr) {
    Keys->SetComponentAlpha(0.0);
  }
  const Vector4QVL NewspaperBox = Box(0.62, 0.3, 0.9, 0.6);
  room::LoadPicture(*this, LanguagePicture("newspaper"), NewspaperBox, "newspaper");

  if (AreKeysUnderCushion()) {
    // Made even while the cushion is in place, because Scene9Cushion adds no area for the keys;
    // Scene9CarKeys turns down taps that come too early.
    room::LoadHotspot(*this, KeysBox, [this](const std::string& ID) { Scene9CarKeys(ID); }, "Scene9CarKeys");
  }
  // Made after the keys' area, so that the cushion takes the tap while it covers them.
  if (!IsCushionMoved()) {
    room::LoadHotspot(*this, CushionBox, [this](const std::string& ID) { Scene9Cushion(ID); }, "Scene9Cushion");
  }
  room::LoadHotspot(
      *this, NewspaperBox, [this](const std::string& ID) { TapOnSceneStoryElement(ID); }, "TapOnSceneStoryElement");
  LoadCloseUpAreas(Box(0.2, 0.0, 0.8, 1.0));
}

void Scene9::Scene9Cushion(const std::string& /*ComponentID*/) {
  if (IsCushionMoved()) return;
  LockSceneTransition();
  bIsMovingCushion = true;
  // The close-up stays above the couch.
  for (const char* ID : {"couchmoved", "carkeys"}) {
    // couchnormal was loaded after these two and would cover them. The couch is raised first, so
    // the keys end up above it; both are still at alpha 0, so nothing jumps.
    if (BaseComponent* Picture = GetComponentByName(ID)) Picture->RaiseComponent();
  }
  if (BaseComponent* CloseUp = GetComponentByName(StoryElementImageID)) CloseUp->RaiseComponent();
  RemoveComponentByName("Scene9Cushion");
  room::FadeComponent(*this, "carkeys", 1.0, CushionFadeTime);
  PlaySound("sfx_action_movepillow_01", 1.5, false, 0.0, 1.3);
  room::FadeComponent(*this, "couchmoved", 1.0, CushionFadeTime);
  room::WriteKey(*this, "0_Cushion", "yes");
}

void Scene9::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  Act0CloseUpScene::OnTweenComplete(Obj, Key);
  if (!bIsMovingCushion || Key != ":modulate") return;
  // The keys' picture fades at the same time, so the component's name decides. Waiting for the
  // couch also means that the unlock comes even if the keys' picture has been removed by then.
  const auto* Faded = dynamic_cast<const BaseComponent*>(Obj);
  if (Faded == nullptr || Faded->GetComponentName() != "couchmoved") return;
  bIsMovingCushion = false;
  if (DoesComponentExistByName("couchnormal")) RemoveComponentByName("couchnormal");
  UnlockSceneTransition();
}

void Scene9::Scene9CarKeys(const std::string& /*ComponentID*/) {
  if (!AreKeysUnderCushion() || !IsCushionMoved()) return;
  // A busy inventory refuses the keys; they stay for a later tap.
  if (!TakeItem("item_carkeys")) return;
  RemoveComponentByName("Scene9CarKeys");
  RemoveComponentByName("carkeys");
  room::WriteKey(*this, "0_CarKeys", "yes");
  AnimateMainLabel("There they are, my car keys! Now I can drive to the station.", 4.1, "INGAMETEXT_562");
  PlaySound("sfx_item_takekeys_03", 1.0);
  UpdateObjectiveText();
}
