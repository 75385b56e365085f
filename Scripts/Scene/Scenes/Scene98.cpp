/*
 * Takes the bin through the values of "3_GarbageCan": "locked", "unscrewed" once the hex key is
 * used, "closed" once the hatch is lifted, and "open" after the lock puzzle. Ready builds the
 * pictures for the current value, and Scene98Hatch chooses the next step from it. The key is
 * written at the start of a step and the animation follows, so a later Ready shows the finished
 * step. OnTweenComplete removes the faded pictures and releases bManuallyLockScene.
 */
#include "Scripts/Scene/Scenes/Scene98.h"

#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

constexpr int ScrewCount = 4;
// The hatch, the panel under it and the press area share this box, so the panel comes to light
// exactly where the hatch was.
const Vector4QVL HatchBox = room::Box(0.55, 0.2, 0.75, 0.4);

std::string ScrewID(int Screw) { return "screw" + std::to_string(Screw); }

}  // namespace

Scene98::Scene98() {
  SceneNum = 98;
  BackSceneNum = 97;
  bShouldAutoLoadImage = false;
}

void Scene98::Ready() {
  BaseAct3ExteriorScenes::Ready();
  const std::string Bin = room::ReadKey(*this, "3_GarbageCan");
  // The creak belongs to the moment the lid opens, so it plays only on the way back from the lock
  // puzzle and not on later visits to the open bin.
  if (CameFromWhichScene == LockPuzzle && Bin == "open") PlaySound("sfx_hatch_metalcreak_01", 0.075, false, 0.0, 1.1);
  // Made first, so the hatch and the key take the presses in their own areas.
  room::LoadHotspot(*this, room::Box(0.1, 0.1, 0.9, 0.95), room::Bind(this, &Scene98::Scene98Background),
                    "Scene98Background");
  if (Bin == "open") {
    room::LoadBasePicture(*this, "scene98_open.png");
    if (room::IsKey(*this, "3_WashroomKey", "no")) {
      const Vector4QVL KeyBox = room::Box(0.3, 0.55, 0.45, 0.7);
      room::LoadPicture(*this, "scene98_washroomkey.png", KeyBox, "scene98_washroomkey");
      room::LoadHotspot(*this, KeyBox, room::Bind(this, &Scene98::Scene98WashroomKey), "Scene98WashroomKey");
    }
    return;
  }
  room::LoadBasePicture(*this, "scene98_closed.png");
  room::LoadItemTarget(*this, HatchBox, room::Bind(this, &Scene98::Scene98Hatch), "Scene98Hatch");
  // Loaded invisible at first; it is shown below if the hatch is already off, or by LiftHatch when
  // it comes off.
  PuzzleImage = room::LoadPicture(*this, "scene98_puzzle.png", HatchBox, "puzzle", 0.0);
  if (Bin == "closed") {
    room::SetAlpha(*this, "puzzle", 1.0);
    return;
  }
  room::LoadPicture(*this, "scene98_hatch.png", HatchBox, "hatch");
  // An "unscrewed" bin stops here with the hatch but no screws; only "locked" still has all four.
  if (Bin != "locked") return;
  const Vector4QVL ScrewBoxes[ScrewCount] = {room::Box(0.56, 0.21, 0.58, 0.24), room::Box(0.72, 0.21, 0.74, 0.24),
                                             room::Box(0.56, 0.36, 0.58, 0.39), room::Box(0.72, 0.36, 0.74, 0.39)};
  for (int Screw = 1; Screw <= ScrewCount; ++Screw) {
    // Screws count from 1 to match their IDs and file names, hence the - 1 for the array.
    room::LoadPicture(*this, "scene98_" + ScrewID(Screw) + ".png", ScrewBoxes[Screw - 1], ScrewID(Screw));
  }
}

void Scene98::Scene98Background(const std::string& /*ComponentID*/) {
  if (!CanTransitionScene()) return;
  if (room::IsKey(*this, "3_GarbageCan", "open")) {
    // While the key still lies in the open bin the background stays silent; the remark about
    // rubbish would be untrue then.
    if (room::IsKey(*this, "3_WashroomKey", "yes")) {
      room::ShowRemark(*this, "INGAMETEXT_106", 3.9, "Nothing else in there but rubbish.");
    }
    return;
  }
  Scene98AnimateClosedGarbageLid();
}

void Scene98::Scene98AnimateClosedGarbageLid() {
  room::ShowRemark(*this, "INGAMETEXT_161", 3.9, "The lid is locked. A small hatch is screwed on over the lock.");
}

void Scene98::Scene98Hatch(const std::string& /*ComponentID*/) {
  if (!CanTransitionScene()) return;
  const std::string Bin = room::ReadKey(*this, "3_GarbageCan");
  if (Bin == "locked") {
    // An unfit item gets no response here, while a press with no item gives the same remark as the
    // locked lid.
    switch (room::OfferedItem(*this, "item_hexkey")) {
      case room::ItemOffer::Right: UnscrewHatch(); break;
      case room::ItemOffer::None: Scene98AnimateClosedGarbageLid(); break;
      case room::ItemOffer::Wrong: break;
    }
  } else if (Bin == "unscrewed") {
    LiftHatch();
  } else if (Bin == "closed") {
    TransitionToScene(LockPuzzle);
  }
}

void Scene98::UnscrewHatch() {
  room::WriteKey(*this, "3_GarbageCan", "unscrewed");
  RemoveSelectedItem();
  // Held until step 5 of Scene98UnscrewScrew, which comes 4 x 0.35 = 1.4 seconds after the first
  // screw starts to fade.
  LockSceneTransition();
  bManuallyLockScene = true;
  if (SoundController* Sounds = SoundControllerRef.Get()) {
    Sounds->PlaySoundSequence({"sfx_action_screw_01", "sfx_action_screw_02", "sfx_action_screw_03", "sfx_action_screw_04"},
                              0.4, 0.4, true, 0.5, false, 0.0, 1.25);
  }
  Scene98UnscrewScrew(1);
}

void Scene98::Scene98UnscrewScrew(int Screw) {
  if (Screw > ScrewCount) {
    UnlockSceneTransition();
    bManuallyLockScene = false;
    return;
  }
  room::FadeComponent(*this, ScrewID(Screw), 0.0, ScrewFadeTime);
  // The interval of 0.35 is longer than the fade of 0.15, so one screw is gone 0.2 seconds before
  // the next starts. Screw is captured by value because the call runs after this one has returned.
  room::AfterDelay(*this, ScrewInterval, [this, Screw] { Scene98UnscrewScrew(Screw + 1); });
}

void Scene98::LiftHatch() {
  room::WriteKey(*this, "3_GarbageCan", "closed");
  // The panel has to be visible before the hatch starts to fade, or the fade would uncover an
  // empty spot. bManuallyLockScene is released when that fade ends.
  room::SetAlpha(*this, "puzzle", 1.0);
  bManuallyLockScene = true;
  room::FadeComponent(*this, "hatch", 0.0, HatchFadeTime);
  PlaySound("sfx_latch_metal_03", 0.75);
}

void Scene98::Scene98WashroomKey(const std::string& /*ComponentID*/) {
  // The key is checked again at the press, so the item cannot be taken once it is no longer "no".
  if (!CanTransitionScene() || !room::IsKey(*this, "3_WashroomKey", "no")) return;
  const bool bTaken = room::TakeItem(*this, {.ItemName = "item_washroomkey",
                                             .RemoveIDs = {"Scene98WashroomKey", "scene98_washroomkey"},
                                             .Key = "3_WashroomKey",
                                             .SoundName = "sfx_item_takekeys_04",
                                             .Volume = 0.5,
                                             .RemarkKey = "INGAMETEXT_575",
                                             .RemarkSeconds = 4.1,
                                             .RemarkEnglish = "A key with a tag: \"Washroom\". Why would it be in here?"});
  if (bTaken) UpdateObjectiveText();
}

void Scene98::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct3ExteriorScenes::OnTweenComplete(Obj, Key);
  for (int Screw = 1; Screw <= ScrewCount; ++Screw) {
    if (room::IsFadeEndOf(Obj, Key, ScrewID(Screw))) {
      // A faded picture is only transparent, so it is removed as well. The loop returns at the
      // first match, since one tween belongs to one component.
      room::RemoveComponents(*this, {ScrewID(Screw)});
      bManuallyLockScene = false;
      return;
    }
  }
  if (room::IsFadeEndOf(Obj, Key, "hatch")) {
    room::RemoveComponents(*this, {"hatch"});
    bManuallyLockScene = false;
  }
}
