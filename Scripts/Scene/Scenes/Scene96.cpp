/*
 * Sets up the stretch of trail between scenes 95 and 97: one area leading on, the bin drawn
 * according to its progress key, and a layer of drifting dust. Ready does all the setup, and the
 * only later action is the walk on to scene 97.
 */
#include "Scripts/Scene/Scenes/Scene96.h"

#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene96::Scene96() {
  SceneNum = 96;
  BackSceneNum = 95;
}

void Scene96::Ready() {
  BaseAct3ExteriorScenes::Ready();
  room::LoadHotspot(*this, room::Box(0.3, 0.5, 0.7, 1.0), room::Bind(this, &Scene96::Scene96To97), "Scene96To97");
  // Both pictures use this box, so the bin stays in place when its state changes. Any value other
  // than "open" shows it closed, including the steps in which Scene98 has its hatch loosened or
  // removed.
  const Vector4QVL BinBox = room::Box(0.7, 0.45, 0.85, 0.7);
  if (room::IsKey(*this, "3_GarbageCan", "open")) {
    room::LoadPicture(*this, "scene96_garbagagecan_open.png", BinBox, "garbagagecan_open");
  } else {
    room::LoadPicture(*this, "scene96_garbagecan_closed.png", BinBox, "garbagecan_closed");
  }
  InitDustParticleAnimation();
}

// New motes enter just beyond the right edge and drift left and a little down across the path.
void Scene96::InitDustParticleAnimation() {
  DustParticleScene = room::StartDust(*this, {.NumParticles = 80,
                                              .CenterXY = {0.5, 0.5},
                                              .ExtendRadius = 0.3,
                                              .ParticleSize = 0.0031,
                                              .BaseAlpha = 1.0,
                                              .LayerColor = {1.0, 1.0, 1.0, 0.9},
                                              .CustomMaskValue = 32,
                                              .Layer = "front",
                                              .MoreFields = [](DustParticleAnimationScene& Dust) {
                                                Dust.SizeVariation = 0.45;
                                                Dust.AlphaVariation = 0.1;
                                                Dust.WhichShapeForSpawnedParticles = 1;
                                                Dust.RectSpawnBoundingBox = Vector4QVL(0.2, 0.0, 1.0, 1.0);
                                                Dust.SpawnNewParticleTime = 0.5;
                                                // Spans 1.0 to 1.1 across, wholly outside the
                                                // picture, so a new mote drifts into view instead of
                                                // appearing in it. The direction below must keep
                                                // pointing left, or the motes would never enter.
                                                Dust.NewParticleSpawnRegion = Vector4QVL(1.0, -0.2, 1.1, 1.75);
                                                Dust.ParticleLifespan = 65.0;
                                                Dust.DespawnIfDistanceFromCenterGreaterThan = 0.75;
                                                Dust.bShouldUseAttractionPoints = false;
                                                Dust.StartingVelocity = 10.0;
                                                Dust.MaxVelocity = 12.0;
                                                // For each 1.0 to the left a mote sinks 0.3, a slope
                                                // of about 17 degrees. The starting speed of 10
                                                // stays below the maximum of 12.
                                                Dust.StartingDirectionVector = {-1.0, 0.3};
                                                Dust.VelocityVariationAmplitude = 0.01;
                                                Dust.DirectionVariationAmplitude = 0.0003;
                                              }});
}

void Scene96::Scene96To97(const std::string& /*ComponentID*/) {
  PlayRandomFootStepSounds();
  TransitionToScene(97);
}
