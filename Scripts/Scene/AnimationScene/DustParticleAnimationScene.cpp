/*
 * Runs a cloud or stream of small pictures, with one image component and one ParticleRecord per
 * particle, tied together by the particle's ID. SetupAnimationScene turns the relative parameters
 * into pixels and spawns the first particles; Process then moves them every frame and afterwards
 * may spawn one more. Positions are stored as fractions of the virtual screen and converted to
 * pixels for each step, so a resize only has to refresh the derived values and place the pictures
 * again.
 */
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;
// The setup starts circle particles in a disc this much wider than the cloud.
constexpr double FirstSpawnDiscGrowth = 1.25;
constexpr double TouchParticleSizeMult = 1.65;

double Uniform(double Low, double High) { return platform::Random::Global().Real(Low, High); }

double Now() { return static_cast<double>(platform::Clock::Msec()) / 1000.0; }

// Spawning and removal build the same name, so DeleteParticle finds the component from the ID
// alone: ID 7 gives "Particle7".
std::string ParticleComponentID(int ParticleID) {
  return std::string(DustParticleAnimationScene::ParticlePrefix) + std::to_string(ParticleID);
}

}  // namespace

DustParticleAnimationScene::DustParticleAnimationScene(const std::string& AnimationName)
    : BaseAnimationScene(AnimationName) {
  SetProcess(true);
}

bool DustParticleAnimationScene::IsClass(std::string_view Name) const {
  return Name == "DustParticleAnimationScene" || BaseAnimationScene::IsClass(Name);
}

std::string DustParticleAnimationScene::GetClass() const { return "DustParticleAnimationScene"; }

void DustParticleAnimationScene::Ready() {
  // The base call fills DeviceManagerRef through SetupAllManagers, so it has to come first. On a
  // mobile device the assignment below replaces a multiplier that the owner set before the screen
  // entered the tree.
  BaseAnimationScene::Ready();
  if (const DeviceManager* Device = DeviceManagerRef.Get(); Device != nullptr && Device->bIsMobile) {
    ParticleSizeMult = TouchParticleSizeMult;
  }
}

bool DustParticleAnimationScene::SetupAnimationScene() {
  if (!CanSetupAnimationScene()) {
    Log::Line("ERROR: Dust animation had to exit due to bad parent class CanSetupAnimationScene call");
    return false;
  }
  // Spawning reads the derived pixel values. Before this call the disc's radius and the starting
  // speed are still 0.
  ComputeDerivedValues();
  for (int ParticleID = 0; ParticleID < NumParticles; ++ParticleID) SpawnParticle(ParticleID, true);
  bAnimationStarted = true;
  return true;
}

void DustParticleAnimationScene::ComputeDerivedValues() {
  CenterPixels = GetXYForLeadingTop(CenterXY);
  RadiusPixels = GetAbsWidthForRelWidth(ExtendRadius);
  // With the default GloballyScaleDistance of 0.25 the unit is 0.000025 of the virtual width,
  // which is 0.048 pixels on a width of 1920.
  SpeedUnit = GetAbsWidthForRelWidth(0.0001 * GloballyScaleDistance);
  StartingSpeedMax = SpeedUnit * StartingVelocityMax;
  DespawnDistance = GetAbsWidthForRelWidth(DespawnIfDistanceFromCenterGreaterThan);
  ScreenCenterPixels = GetXYForLeadingTop({0.5, 0.5});
}

void DustParticleAnimationScene::HandleResize() {
  BaseAnimationScene::HandleResize();
  ComputeDerivedValues();
  for (const ParticleRecord& Particle : Particles) {
    if (ImageComponent* Image = Particle.Image.Get()) PlaceParticle(*Image, Particle);
  }
}

void DustParticleAnimationScene::PlaceParticle(ImageComponent& Image, const ParticleRecord& Particle) const {
  const double Side = GetAbsWidthForRelWidth(Particle.Size);
  Image.SetSizeOfRect({Side, Side});
  Image.SetComponentToPosition(GetXYForLeadingTop(Particle.Position), false);
}

Vec2 DustParticleAnimationScene::RandomPointInBox(const Vector4QVL& Box) const {
  const Vec2 LeftTop = GetXYForLeadingTop({Box.X, Box.Y});
  const Vec2 RightBottom = GetXYForLeadingTop({Box.Z, Box.W});
  const double X = Uniform(LeftTop.x, RightBottom.x);
  return {X, Uniform(LeftTop.y, RightBottom.y)};
}

// A draw of 0.25 gives half the radius as the distance, and the disc of half the radius holds just
// a quarter of the area.
Vec2 DustParticleAnimationScene::RandomPointInDisc(double Radius) const {
  // The square root spreads the points evenly over the disc instead of crowding the centre.
  const double Distance = Radius * std::sqrt(Uniform(0.0, 1.0));
  const double Angle = Uniform(0.0, TwoPi);
  return CenterPixels + Vec2{std::cos(Angle), std::sin(Angle)} * Distance;
}

void DustParticleAnimationScene::SpawnParticle(int ParticleID, bool bIsFirstSpawn) {
  // The cap counts live records, so it also stops the setup: once it is reached, each further
  // spawn only logs a line.
  if (GetNumberOfParticles() >= AbsMaxNumberOfParticles) {
    Log::Line("ERROR: Can't spawn any more particles!");
    return;
  }
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " cannot spawn particles");
    return;
  }
  const Ref<ImageComponent> Made =
      Factory->LoadImageWithCustomPosition(GetAssetPath() + ParticleTexture, Ref<Base2D>(this),
                                           ParticleComponentID(ParticleID));
  ImageComponent* Image = Made.Get();
  // The record is added at the very end, so a failed load leaves none behind and the ID stays
  // free.
  if (Image == nullptr) return;
  Image->SetComponentTint(ParticleTint);
  if (CustomMaskValue > 0) Image->SetMaskValue(CustomMaskValue);

  ParticleRecord Particle;
  Particle.ID = ParticleID;
  Particle.Image = Made;
  Particle.SpawnTime = Now();
  Vec2 Start;
  // Spawns while running take NewParticleSpawnRegion whatever the shape setting is. The setting
  // matters for the first batch only, where every value other than 1 means the disc.
  if (!bIsFirstSpawn) {
    Start = RandomPointInBox(NewParticleSpawnRegion);
  } else if (WhichShapeForSpawnedParticles == 1) {
    Start = RandomPointInBox(RectSpawnBoundingBox);
  } else {
    Start = RandomPointInDisc(RadiusPixels * FirstSpawnDiscGrowth);
  }
  Particle.Position = GetLeadingTopForXY(Start);
  // With the default values the size lies between 1.2 × 0.0015 = 0.0018 and 1.2 × 0.0035 = 0.0042
  // of the virtual width.
  Particle.Size = ParticleSizeMult * Uniform(ParticleSize * (1.0 - SizeVariation), ParticleSize * (1.0 + SizeVariation));
  const bool bRandomDirection = StartingDirectionVector.x == 0.0 && StartingDirectionVector.y == 0.0;
  // atan2 gets x first because headings are measured from the downward axis, matching the sine and
  // cosine in ProcessParticle: (0, 1) gives 0, straight down, and (1, 0) gives π / 2, to the
  // right.
  Particle.Direction = bRandomDirection ? Uniform(0.0, TwoPi)
                                        : std::atan2(StartingDirectionVector.x, StartingDirectionVector.y);
  Particle.Speed = StartingVelocity + Uniform(0.4 * StartingSpeedMax, StartingSpeedMax);
  // With the default 1.0 ± 0.1 about half of the draws lie above 1 and are cut to full opacity.
  Particle.Alpha = std::clamp(Uniform(BaseAlpha - AlphaVariation, BaseAlpha + AlphaVariation), 0.0, 1.0);
  Particle.SpeedWobbleAmplitude = Uniform(0.4, 1.0) * VelocityVariationAmplitude;
  Particle.SpeedWobbleFrequency = Uniform(0.4, 1.0) * VelocityVariationFrequency;
  Particle.DirectionWobbleAmplitude = Uniform(0.3, 1.0) * DirectionVariationAmplitude;
  Particle.DirectionWobbleFrequency = Uniform(0.4, 1.0) * DirectionVariationFrequency;
  Particle.Phase = Uniform(0.0, TwoPi);

  Image->SetPositionOffset({0.5, 0.5});
  PlaceParticle(*Image, Particle);
  // The distance fade is applied here too, so a particle spawned far out does not show at its full
  // alpha before its first Process.
  Image->SetComponentAlpha(Particle.Alpha * GetDistanceFade(Start.DistanceTo(CenterPixels)), false);
  Particles.push_back(Particle);
}

void DustParticleAnimationScene::Process(double /*Delta*/) {
  if (!bAnimationStarted) return;
  if (IsOwnerGone()) {
    bAnimationStarted = false;
    SetProcess(false);
    return;
  }
  const double Time = Now();
  // Only the particle being processed can leave the table during the walk, and spawns come
  // after it, so the walk sees the particles the frame began with.
  size_t Index = 0;
  while (Index < Particles.size()) {
    // False means the record was erased and the following one slid into Index, so Index must stay
    // where it is or that particle would miss a frame.
    if (ProcessParticle(Particles[Index], Time)) ++Index;
  }
  // LastSpawnTime starts at 0 while Time is the program clock, so the first extra spawn is due as
  // soon as the clock itself has passed the interval. At most one particle comes per frame, and
  // intervals missed in a long frame are not made up.
  if (SpawnNewParticleTime > 0.0 && Time >= LastSpawnTime + SpawnNewParticleTime) {
    LastSpawnTime = Time;
    const int FreeID = GetFreeParticleID();
    if (FreeID < 0) {
      Log::Line("ERROR: Failed to spawn new Particle!");
    } else {
      SpawnParticle(FreeID, false);
    }
  }
}

bool DustParticleAnimationScene::ProcessParticle(ParticleRecord& Particle, double Time) {
  ImageComponent* Image = Particle.Image.Get();
  if (Image == nullptr) {
    // Said once: a particle without its picture only holds a place that a new one could take.
    Log::Line("WARNING: particle image is missing, removing particle " + std::to_string(Particle.ID));
    // Deleting erases the record that Particle refers to, so nothing may read Particle after this
    // call; the same holds for the two removals further down.
    DeleteParticle(Particle.ID);
    return false;
  }
  const Vec2 Pixels = GetXYForLeadingTop(Particle.Position);
  Vec2 Pull;
  if (bShouldUseAttractionPoints) {
    const double RelativeDistance = Particle.Position.DistanceTo(CenterXY);
    // The pull grows with the cube of the distance, since the pixel offset is multiplied by the
    // squared relative distance. At 100 pixels and a relative distance of 0.1, with the default
    // strength, it is 100 × 0.015 × 0.01 = 0.015 toward the centre.
    Pull = (Pixels - CenterPixels) * (-ParticleAttractionForceToNewPoint * RelativeDistance * RelativeDistance);
  }
  const double SpeedWobble =
      Particle.SpeedWobbleAmplitude * std::sin(Time * Particle.SpeedWobbleFrequency + Particle.Phase);
  const double DirectionWobble =
      Particle.DirectionWobbleAmplitude * std::sin(Time * Particle.DirectionWobbleFrequency + Particle.Phase);
  const double Heading = Particle.Direction + DirectionWobble;
  Vec2 Velocity = Vec2{std::sin(Heading), std::cos(Heading)} * (Particle.Speed + SpeedWobble) + Pull;
  const double Speed = Velocity.Length();
  // Only the length is cut and the heading stays: a speed of 5 with a bound of 2 is scaled by 0.4.
  // The test for a speed above 0 avoids 0 / 0 when MaxVelocity is 0.
  if (Speed >= MaxVelocity && Speed > 0.0) Velocity = Velocity * (MaxVelocity / Speed);
  const Vec2 Moved = Pixels + Velocity * SpeedUnit;
  Image->SetComponentToPosition(Moved, false);

  // The stored speed is the one before the bound, so pull and wobbles add up frame to frame.
  Particle.Speed = Speed;
  Particle.Direction = std::atan2(Velocity.x, Velocity.y);
  Particle.Position = GetLeadingTopForXY(Moved);

  double Alpha = Particle.Alpha * GetDistanceFade(Moved.DistanceTo(CenterPixels));
  if (ParticleLifespan > 0.0) {
    const double End = Particle.SpawnTime + ParticleLifespan;
    if (Time >= End) {
      DeleteParticle(Particle.ID);
      return false;
    }
    const double FadeStart = Particle.SpawnTime + TimeUntilParticleStartsToFadeOut * ParticleLifespan;
    if (Time >= FadeStart) {
      // Remaining falls from 1 to 0 over the last share of the life. With a lifespan of 10 and a
      // share of 0.9 the fade starts at 9 seconds, and at 9.5 it is 0.5 / (0.1 × 10) = 0.5. With a
      // share of 1 the fade would start at End, where the return above has already been taken, so
      // the divisor is not 0 here.
      const double Remaining = (End - Time) / ((1.0 - TimeUntilParticleStartsToFadeOut) * ParticleLifespan);
      Alpha = std::min(Alpha, Alpha * Remaining);
    }
  }
  Image->SetComponentAlpha(Alpha, false);
  // Removal is measured from the centre of the screen, whereas the fade is measured from the
  // centre of the cloud.
  if (Moved.DistanceTo(ScreenCenterPixels) >= DespawnDistance) {
    DeleteParticle(Particle.ID);
    return false;
  }
  return true;
}

double DustParticleAnimationScene::GetDistanceFade(double PixelDistance) const {
  const double Start = ParticleStartFadeDistance * RadiusPixels;
  const double End = ParticleEndFadeDistance * RadiusPixels;
  // When the end does not lie beyond the start, the fade becomes a hard cut, which also avoids a
  // division by zero below. With the defaults the fade runs from 1.25 to 1.75 radii, so a particle
  // at 1.5 radii gets 0.5.
  if (End <= Start) return PixelDistance <= Start ? 1.0 : 0.0;
  return std::clamp((End - PixelDistance) / (End - Start), 0.0, 1.0);
}

bool DustParticleAnimationScene::IsOwnerGone() const {
  const Base2D* Owner = ParentNodeRef.Get();
  return Owner == nullptr || Owner->IsQueuedForDeletion() || IsQueuedForDeletion();
}

void DustParticleAnimationScene::DeleteParticle(int ParticleID) {
  std::erase_if(Particles, [ParticleID](const ParticleRecord& Each) { return Each.ID == ParticleID; });
  const std::string ComponentID = ParticleComponentID(ParticleID);
  if (DoesComponentExistByName(ComponentID)) RemoveComponentByName(ComponentID);
}

std::vector<int> DustParticleAnimationScene::GetParticleIDs() const {
  std::vector<int> IDs;
  IDs.reserve(Particles.size());
  for (const ParticleRecord& Particle : Particles) IDs.push_back(Particle.ID);
  return IDs;
}

ImageComponent* DustParticleAnimationScene::GetParticleImage(int ParticleID) const {
  for (const ParticleRecord& Particle : Particles) {
    if (Particle.ID == ParticleID) return Particle.Image.Get();
  }
  return nullptr;
}

int DustParticleAnimationScene::GetFreeParticleID() const {
  // One flag per permitted ID, so the first false flag is the lowest free ID: with 0, 1 and 3
  // taken the result is 2. A negative cap is treated as 0, which gives an empty table and -1.
  std::vector<bool> Taken(static_cast<size_t>(std::max(AbsMaxNumberOfParticles, 0)), false);
  for (const ParticleRecord& Particle : Particles) {
    if (Particle.ID >= 0 && Particle.ID < AbsMaxNumberOfParticles) Taken[static_cast<size_t>(Particle.ID)] = true;
  }
  const auto Free = std::find(Taken.begin(), Taken.end(), false);
  return Free == Taken.end() ? -1 : static_cast<int>(Free - Taken.begin());
}
