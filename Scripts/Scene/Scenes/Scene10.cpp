/*
 * Sets up the entrance with its front door and sliding closet, each behind a hotspot. The closet's
 * state lives in the key 0_Closet: the first tap locks transitions, starts a fade and writes
 * "open", then OnTweenComplete removes the closed picture and unlocks them; later taps lead to
 * scene 11. The front door leads to scene 13 once HasEverythingForWork is true.
 */
#include "Scripts/Scene/Scenes/Scene10.h"

#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using room::Box;

Scene10::Scene10() {
  SceneNum = 10;
  BackSceneNum = 6;
}

// A key that was never written counts as closed.
bool Scene10::IsClosetClosed() const { return room::ReadKey(*this, "0_Closet", "closed") == "closed"; }

void Scene10::Ready() {
  BaseAct0InteriorScenes::Ready();
  // The birds of the garden stay outside.
  StopAmbientSoundNamed("ambience_birds_02", 2.0);
  const Vector4QVL ClosetBox = Box(0.6, 0.1, 0.95, 0.95);
  BaseComponent* Open = room::LoadPicture(*this, "scene10_closetopen.png", ClosetBox, "closetopen").Get();
  if (IsClosetClosed()) {
    // Loaded even while the closet is closed, but invisible, so the first tap has a picture to
    // fade in.
    if (Open != nullptr) Open->SetComponentAlpha(0.0);
    room::LoadPicture(*this, "scene10_closetclosed.png", ClosetBox, "closetclosed");
  }
  room::LoadHotspot(
      *this, Box(0.2, 0.1, 0.45, 0.9), [this](const std::string& ID) { Scene10Door(ID); }, "Scene10Door");
  room::LoadHotspot(*this, ClosetBox, [this](const std::string& ID) { Scene10To11(ID); }, "Scene10To11");
}

// Any value but "no" passes for the uniform and the protein bar; a key never written reads as
// "no".
bool Scene10::HasEverythingForWork() const {
  // The car keys are not needed to leave the house.
  return room::ReadFlag(*this, "HasAlbum", false) && room::ReadFlag(*this, "HasCamera", false) &&
         room::ReadKey(*this, "0_Uniform", "no") != "no" && room::ReadKey(*this, "0_ProteinBar", "no") != "no";
}

void Scene10::Scene10Door(const std::string& /*ComponentID*/) {
  if (!HasEverythingForWork()) {
    AnimateMainLabel("I can't leave yet. I'm still missing something I need for work.", 3.9, "INGAMETEXT_662");
    return;
  }
  TransitionToScene(13);
  PlaySound("sfx_door_woodendoor_01", 2.5);
}

void Scene10::Scene10To11(const std::string& /*ComponentID*/) {
  if (!IsClosetClosed()) {
    TransitionToScene(11);
    return;
  }
  // The first tap only slides the door open; nobody leaves while it moves.
  LockSceneTransition();
  bIsOpeningCloset = true;
  PlayPositionSound("sfx_door_slidingdoor_01", {0.9, 0.5}, 4.0);
  if (BaseComponent* Open = GetComponentByName("closetopen")) Open->RaiseComponent();
  room::FadeComponent(*this, "closetopen", 1.0, ClosetFadeTime);
  // Written before the fade ends, so a second tap already takes the branch above; the transition
  // lock holds it back until then.
  room::WriteKey(*this, "0_Closet", "open");
}

void Scene10::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct0InteriorScenes::OnTweenComplete(Obj, Key);
  // Other tweens can report here too; only the open picture's own fade may release the lock.
  if (!bIsOpeningCloset || Key != ":modulate") return;
  const auto* Faded = dynamic_cast<const BaseComponent*>(Obj);
  if (Faded == nullptr || Faded->GetComponentName() != "closetopen") return;
  bIsOpeningCloset = false;
  // Kept until the fade is over, so no gap shows behind the half-transparent open picture.
  if (DoesComponentExistByName("closetclosed")) RemoveComponentByName("closetclosed");
  UnlockSceneTransition();
}
