/*
 * Shows the gemstones placed so far in a closer view than scene 64, through the same act2grounds
 * helper but with its own settings. One exit leads to scene 19 and another to scene 67, and
 * floating dust is started last.
 */
#include "Scripts/Scene/Scenes/Scene66.h"

#include "Scripts/Scene/Scenes/Act2GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

// The layout is that of the table in Scene64.cpp: six groups of four, the second and fourth as
// reciprocals.
const act2grounds::GemstoneSettings Gemstones = {
    0.300, 1.0 / 0.360, 0.400, 1.0 / 0.500, 0.400, 1.0 / 0.460, 0.400, 1.0 / 0.500,
    0.500, 1.0 / 0.560, 0.400, 1.0 / 0.500, 0.300, 1.0 / 0.360, 0.560, 1.0 / 0.660,
    0.400, 1.0 / 0.460, 0.560, 1.0 / 0.660, 0.500, 1.0 / 0.560, 0.560, 1.0 / 0.660};

}  // namespace

Scene66::Scene66() {
  SceneNum = 66;
  BackSceneNum = 64;
}

void Scene66::Ready() {
  BaseAct2InteriorScenes::Ready();
  act2grounds::LoadPlacedGemstones(*this, Gemstones);
  room::LoadExit(*this, room::Box(0.28, 0.38, 0.58, 0.68), 19, "Scene66To19");
  room::LoadExit(*this, room::Box(0.72, 0.2, 0.98, 0.9), 67, "Scene66To67");
  room::StartDust(*this, {.NumParticles = 30,
                          .CenterXY = {0.4174, 0.25646},
                          .ExtendRadius = 0.03,
                          .ParticleSize = 0.00165,
                          .BaseAlpha = 0.986,
                          .CustomMaskValue = 32});
}
