/*
 * Builds the archive room from saved progress: 1_MapSolved picks the map picture, 1_StringBox the
 * box picture, and the key is drawn only while the box is not closed and 1_CarKeys still reads
 * "no". These keys are only read here; the changes come from other scenes.
 */
#include "Scripts/Scene/Scenes/Scene46.h"

#include "Scripts/Scene/Scenes/Act1Tunnel.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

namespace {

const Vector4QVL MapBox = Box(0.1, 0.2, 0.45, 0.6);
// Encloses StringBoxBox (0.7 to 0.78 lies within 0.65 to 0.85), so a tap on the distant box or
// key, which have no hotspot here, takes the exit to scene 47.
const Vector4QVL ShelfBox = Box(0.65, 0.35, 0.85, 0.7);
const Vector4QVL StringBoxBox = Box(0.7, 0.5, 0.78, 0.58);

}  // namespace

Scene46::Scene46() {
  SceneNum = 46;
  BackSceneNum = 44;
}

void Scene46::Ready() {
  BaseAct1TunnelScenes::Ready();
  act1tunnel::LoadLamp(*this, "scene46_light1.png", Box(0.3, 0.0, 0.45, 0.1), "light1", 0.92);
  act1tunnel::LoadLamp(*this, "scene46_light2.png", Box(0.7, 0.0, 0.85, 0.1), "light2", 0.92);
  act1tunnel::PlayArchiveAmbience(*this);
  if (ReadKey(*this, "1_MapSolved", "no") == "no") {
    LoadPicture(*this, "scene46_mapincomplete.png", MapBox, "mapincomplete");
  } else {
    LoadPicture(*this, "scene46_mapcomplete.png", MapBox, "mapcomplete");
  }
  if (ReadKey(*this, "1_StringBox", "closed") == "closed") {
    LoadPicture(*this, "scene46_boxclosed.png", StringBoxBox, "boxclosed");
  } else {
    LoadPicture(*this, "scene46_boxopen.png", StringBoxBox, "boxopen");
    if (ReadKey(*this, "1_CarKeys", "no") == "no") {
      LoadPicture(*this, "scene46_rangerkey.png", StringBoxBox, "rangerkey");
    }
  }
  act1tunnel::SpawnDust(*this, {"DustParticles1", 0.88, 18, {0.7875, 0.2758}, 0.025, 0.0021});
  act1tunnel::SpawnDust(*this, {"DustParticles2", 0.65, 18, {0.37422, 0.28459}, 0.02, 0.00175});
  LoadExit(*this, MapBox, 55, "Scene46To55");
  LoadExit(*this, ShelfBox, 47, "Scene46To47");
}

void Scene46::GoBackScene() {
  // Must run first: the flag tested below tells whether this call really took the way back.
  BaseAct1TunnelScenes::GoBackScene();
  // Only a way back that was taken leaves the room's sounds behind.
  if (bPrepSceneForDeletion) act1tunnel::StopArchiveAmbience(*this);
}
