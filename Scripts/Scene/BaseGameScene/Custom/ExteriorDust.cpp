/*
 * Builds the dust for an outdoor location: it takes the animation manager from the scene, has it
 * load a dust scene, fills in that scene's settings and hands back the reference. Either failure
 * gives a null reference, so a location must check it before starting the dust.
 */
#include "Scripts/Scene/BaseGameScene/Custom/ExteriorDust.h"

#include "Platform/Core/Log.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

platform::Ref<DustParticleAnimationScene> CreateExteriorDust(BaseGameScene& Scene) {
  // The manager is read from the scene passed in; the Act 1 and Act 2 grounds call this after
  // their base Ready.
  AnimationManager* Animations = Scene.AnimationManagerRef.Get();
  if (Animations == nullptr) {
    platform::Log::Line("ERROR: AnimationManagerRef == null, " + Scene.GetName() + " gets no dust");
    return {};
  }
  const platform::Ref<DustParticleAnimationScene> DustRef =
      Animations->LoadDustParticleAnimationScene("DustParticles1", platform::Ref<Base2D>(&Scene), "front");
  DustParticleAnimationScene* Dust = DustRef.Get();
  // Nothing is logged here, because the manager reports its own failure to load.
  if (Dust == nullptr) return {};
  Dust->NumParticles = 50;
  Dust->ExtendRadius = 0.3;
  Dust->CenterXY = {0.5, 0.5};
  Dust->ParticleSize = 0.00245;
  Dust->DespawnIfDistanceFromCenterGreaterThan = 0.75;
  Dust->SetModulate(platform::Color(1.0, 1.0, 1.0, 0.8));
  Dust->CustomMaskValue = 32;
  Dust->SizeVariation = 0.75;
  Dust->BaseAlpha = 1.0;
  Dust->AlphaVariation = 0.175;
  Dust->VelocityVariationAmplitude = 0.01;
  Dust->DirectionVariationAmplitude = 0.0003;
  Dust->SpawnNewParticleTime = 1.0;
  Dust->ParticleLifespan = 65.0;
  // A strip along the left edge, from above the screen down to its middle: blown right and a
  // little down, the motes cross the whole picture.
  Dust->NewParticleSpawnRegion = Vector4QVL(-0.02, -0.4, 0.08, 0.5);
  Dust->bShouldUseAttractionPoints = false;
  Dust->StartingVelocity = 10.0;
  Dust->MaxVelocity = 12.0;
  Dust->RectSpawnBoundingBox = Vector4QVL(0.0, 0.0, 0.88, 1.0);
  Dust->WhichShapeForSpawnedParticles = 1;
  // For every 10 units to the right a mote starts out moving 3 down.
  Dust->StartingDirectionVector = {1.0, 0.3};
  return DustRef;
}
