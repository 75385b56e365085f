#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/AnimationScene/BaseAnimationScene.h"

class ImageComponent;

// Motes of dust floating in a location's air: indoors a cloud that orbits a light, outdoors a
// stream blown across the screen from a strip beside or above it. The owner sets the public
// parameters, then calls SetupAnimationScene; from then on every frame moves each particle,
// spawns new ones when asked to and removes those that lived out their time or drifted too far,
// until the owning location goes.
//
// Motion is per frame, not per second: a particle moves u x |V| pixels each frame whatever the
// frame's length. The program clock drives only the wobbles, the spawns while running and the
// lifespans. Particles are always pulled toward the cloud's centre, never toward points of
// their own, appear at once and are drawn square.
//
// Distances and sizes are fractions of the virtual width unless named otherwise; points and
// boxes are fractions of the virtual screen (boxes: left, top, right, bottom).
class DustParticleAnimationScene : public BaseAnimationScene {
 public:
  static constexpr const char* ParticlePrefix = "Particle";

  explicit DustParticleAnimationScene(const std::string& AnimationName);

  bool IsClass(std::string_view Name) const override;
  std::string GetClass() const override;

  // Spawns the first particles and starts the motion. False, with an error line, without an
  // owning screen.
  bool SetupAnimationScene();
  // The base's re-layout, then every particle keeps its relative place and size on the new
  // virtual screen.
  void HandleResize() override;

  bool IsAnimationStarted() const { return bAnimationStarted; }
  int GetNumberOfParticles() const { return static_cast<int>(Particles.size()); }
  // Particle IDs in spawn order.
  std::vector<int> GetParticleIDs() const;
  // Null when no particle has the ID or its picture is gone.
  ImageComponent* GetParticleImage(int ParticleID) const;

  // Particles spawned by the setup.
  int NumParticles = 10;
  platform::Vec2 CenterXY{0.5, 0.5};
  // Radius R of the cloud.
  double ExtendRadius = 0.1;
  double ParticleSize = 0.0025;
  // On touch layouts this becomes 1.65 when the screen enters the tree.
  double ParticleSizeMult = 1.2;
  // Sizes spread this fraction either side of ParticleSize.
  double SizeVariation = 0.4;
  // Picture file in the animation asset folder.
  std::string ParticleTexture = "dustpiece_01.png";
  platform::Color ParticleTint;
  // Each particle's alpha is drawn from BaseAlpha +- AlphaVariation, within [0, 1].
  double BaseAlpha = 1.0;
  double AlphaVariation = 0.1;
  // Multiples of R from the centre where the fade by distance begins and ends.
  double ParticleStartFadeDistance = 1.25;
  double ParticleEndFadeDistance = 1.75;
  // Speeds are in units u = virtual width x 0.0001 x GloballyScaleDistance pixels per frame.
  double StartingVelocity = 0.0;
  double StartingVelocityMax = 1.0;
  double GloballyScaleDistance = 0.25;
  // The longest velocity a particle moves by in one frame.
  double MaxVelocity = 2.0;
  // Upper bounds of each particle's speed wobble (speed, radians per second).
  double VelocityVariationAmplitude = 0.0025;
  double VelocityVariationFrequency = 0.25;
  // Common starting direction; (0, 0) gives every particle a random one.
  platform::Vec2 StartingDirectionVector{0.0, 0.0};
  // Upper bounds of each particle's direction wobble (radians, radians per second).
  double DirectionVariationAmplitude = 0.025;
  double DirectionVariationFrequency = 0.01;
  bool bShouldUseAttractionPoints = true;
  // Strength k of the pull toward the centre.
  double ParticleAttractionForceToNewPoint = 0.015;
  // Where the setup spawns: 0 the disc of R about the centre (started up to 1.25 R out),
  // 1 RectSpawnBoundingBox.
  int WhichShapeForSpawnedParticles = 0;
  Vector4QVL RectSpawnBoundingBox{0.0, 0.0, 1.0, 1.0};
  // Seconds between spawns while running; 0 or less: none.
  double SpawnNewParticleTime = -1.0;
  Vector4QVL NewParticleSpawnRegion{0.0, 0.0, 1.0, 1.0};
  // Seconds a particle lives; 0 or less: for ever.
  double ParticleLifespan = -1.0;
  // Share of the lifespan after which a particle fades out.
  double TimeUntilParticleStartsToFadeOut = 0.9;
  // A particle this far from the virtual screen's centre is removed.
  double DespawnIfDistanceFromCenterGreaterThan = 0.8;
  // Light-mask bits of every particle when above 0.
  int CustomMaskValue = -1;
  // The most particles alive at once; spawns while running take the IDs below it.
  int AbsMaxNumberOfParticles = 500;

 protected:
  void Ready() override;
  void Process(double Delta) override;

 private:
  struct ParticleRecord {
    int ID = 0;
    platform::Ref<ImageComponent> Image;
    // Speed v in units u, direction a in radians from the downward axis toward the right.
    double Speed = 0.0;
    double Direction = 0.0;
    // Relative point of the virtual screen.
    platform::Vec2 Position;
    double Alpha = 1.0;
    double SpeedWobbleAmplitude = 0.0;
    double SpeedWobbleFrequency = 0.0;
    double DirectionWobbleAmplitude = 0.0;
    double DirectionWobbleFrequency = 0.0;
    double Size = 0.0;
    double Phase = 0.0;
    double SpawnTime = 0.0;
  };

  void ComputeDerivedValues();
  void SpawnParticle(int ParticleID, bool bIsFirstSpawn);
  // Pixel point uniform in a box of fractions of the virtual screen.
  platform::Vec2 RandomPointInBox(const Vector4QVL& Box) const;
  // Pixel point uniform over the disc of the radius about the centre.
  platform::Vec2 RandomPointInDisc(double Radius) const;
  // False when the particle was removed.
  bool ProcessParticle(ParticleRecord& Particle, double Time);
  void DeleteParticle(int ParticleID);
  // The lowest ID below AbsMaxNumberOfParticles that no live particle has, or -1.
  int GetFreeParticleID() const;
  double GetDistanceFade(double PixelDistance) const;
  // The owning location is going: the dust stops with it.
  bool IsOwnerGone() const;
  void PlaceParticle(ImageComponent& Image, const ParticleRecord& Particle) const;

  std::vector<ParticleRecord> Particles;
  bool bAnimationStarted = false;
  double LastSpawnTime = 0.0;

  // Derived from the parameters and the virtual screen.
  platform::Vec2 CenterPixels;
  double RadiusPixels = 0.0;
  double SpeedUnit = 0.0;
  double StartingSpeedMax = 0.0;
  double DespawnDistance = 0.0;
  platform::Vec2 ScreenCenterPixels;
};
