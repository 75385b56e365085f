/*
 * Builds a room from two saved keys, each of which picks one of two pictures, for the closet and
 * for the couch. Three hotspots then lead to scenes 7, 9 and 10, whatever the keys say.
 */
#include "Scripts/Scene/Scenes/Scene6.h"

#include <string>

#include "Scripts/Scene/Scenes/RoomScript.h"

using room::Box;

Scene6::Scene6() {
  SceneNum = 6;
  BackSceneNum = 5;
}

void Scene6::Ready() {
  BaseAct0InteriorScenes::Ready();
  const Vector4QVL ClosetBox = Box(0.82, 0.2, 0.98, 0.75);
  const Vector4QVL CouchBox = Box(0.25, 0.5, 0.65, 0.85);
  if (room::ReadKey(*this, "0_Closet", "closed") == "open") {
    room::LoadPicture(*this, "scene6_closetopen.png", ClosetBox, "closetopen");
  } else {
    room::LoadPicture(*this, "scene6_closetclosed.png", ClosetBox, "closetclosed");
  }
  // The two tests fall back differently: a value other than "no" shows the moved couch, while a
  // value other than "open" shows the closed closet.
  if (room::ReadKey(*this, "0_Cushion", "no") == "no") {
    room::LoadPicture(*this, "scene6_couchnormal.png", CouchBox, "couchnormal");
  } else {
    room::LoadPicture(*this, "scene6_couchmoved.png", CouchBox, "couchmoved");
  }
  room::LoadHotspot(
      *this, Box(0.0, 0.15, 0.2, 0.9), [this](const std::string&) { TransitionToScene(7); }, "Scene6To7");
  room::LoadHotspot(*this, CouchBox, [this](const std::string&) { TransitionToScene(9); }, "Scene6To9");
  room::LoadHotspot(
      *this, Box(0.7, 0.15, 1.0, 0.9), [this](const std::string&) { TransitionToScene(10); }, "Scene6To10");
}
