/*
 * Routes two taps by saved progress: the door needs the washroom key once and then leads to room
 * 121, while the hatch leads to its close-up, to the pipes or to a remark. Unlocking and entering
 * are separate taps.
 */
#include "Scripts/Scene/Scenes/Scene117.h"

#include "Scripts/Scene/Scenes/Act3GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene117::Scene117() {
  SceneNum = 117;
  BackSceneNum = 116;
}

void Scene117::Ready() {
  BaseAct3ExteriorScenes::Ready();
  SetWorldEnvironmentForAct3Exterior(0.075);
  room::MarkSeen(*this, "3_WashroomSeen");
  room::LoadItemTarget(*this, room::Box(0.05, 0.1, 0.45, 0.95), room::Bind(this, &Scene117::Scene117Door),
                       "Scene117Door");
  room::LoadItemTarget(*this, room::Box(0.6, 0.3, 0.9, 0.7), room::Bind(this, &Scene117::Scene117To118),
                       "Scene117To118");
  // At this distance the nails can be seen, so a nailed hatch has its own picture, unlike in rooms
  // 115 and 116.
  act3grounds::LoadWashroomFromAfar(*this, room::Box(0.36, 0.48, 0.41, 0.56), room::Box(0.64, 0.34, 0.86, 0.66),
                                    {.Nailed = "hatchnails",
                                     .Closed = "hatch_closed",
                                     .OpenUnsolved = "hatchopen",
                                     .OpenSolved = "puzzelsolved"});
}

void Scene117::Scene117Door(const std::string& /*ComponentID*/) {
  if (!CanTransitionScene()) return;
  // Any value other than "locked" lets the player in, so the door does not depend on the exact
  // word "unlocked".
  if (!room::IsKey(*this, "3_Washroom", "locked")) {
    CancelAllAmbientSounds();
    TransitionToScene(121);
    PlaySound("sfx_door_squeak_08", 0.65);
    return;
  }
  switch (room::OfferedItem(*this, "item_washroomkey")) {
    case room::ItemOffer::None:
      room::ShowRemark(*this, "INGAMETEXT_22", 3.8);
      break;
    case room::ItemOffer::Right:
      OpenPadlock();
      break;
    case room::ItemOffer::Wrong:
      break;
  }
}

void Scene117::OpenPadlock() {
  RemoveSelectedItem();
  // The key changes at once, so the next tap can already open the door while the padlock is still
  // fading.
  room::WriteKey(*this, "3_Washroom", "unlocked");
  // The padlock stays, invisible, until the room is left.
  room::FadeComponent(*this, "padlock", 0.0, PadlockFadeTime);
  PlaySound("sfx_misc_padlock_01", 0.65);
}

void Scene117::Scene117To118(const std::string& /*ComponentID*/) {
  // The solved pipes are tested first, since the hatch may still read "open" then and would lead
  // back into the puzzle in room 120.
  if (room::IsKey(*this, "3_PipePuzzle", "solved")) {
    room::ShowRemark(*this, "INGAMETEXT_666", 3.8, "The water is running through the pipes now.");
  } else if (room::IsKey(*this, "3_WashroomHatch", "open")) {
    TransitionToScene(120);
  } else {
    TransitionToScene(118);
  }
}
