#include "Scripts/Scene/Scenes/Scene134.h"

#include "Scripts/Scene/Scenes/Act3GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

constexpr double MarkerFadeTime = 0.5;

}  // namespace

Scene134::Scene134() {
  SceneNum = 134;
  BackSceneNum = 133;
}

void Scene134::Ready() {
  BaseAct3ExteriorScenes::Ready();
  if (act3grounds::IsNormalDifficulty(*this)) {
    room::LoadPicture(*this, "scene134_diamond.png", room::Box(0.2, 0.35, 0.3, 0.5), "diamond", 0.0);
    room::FadeComponent(*this, "diamond", 1.0, MarkerFadeTime);
  }
  // The two digits of this clue are drawn on the glass; the English line has to name them.
  room::LoadLook(*this, room::Box(0.1, 0.25, 0.45, 0.75), "Scene134Numbers", "INGAMETEXT_338", 3.5,
                 "Someone scratched a 9 and a 4 into the glass.");
  room::LoadExit(*this, room::Box(0.5, 0.15, 0.9, 0.85), 135, "Scene134To135");
  room::MarkSeen(*this, "3_Clue4Seen");
}
