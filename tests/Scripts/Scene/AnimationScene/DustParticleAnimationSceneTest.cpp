/*
 * Runs dust scenes inside a real in-game level and checks their particles through their pictures.
 * A test loads an idle dust scene, sets its fields, calls SetupAnimationScene to create the first
 * particles, then steps frames and compares positions, alphas, sizes and IDs. The fields have to
 * be set before that call, because the first particles are made from them. Spawning is random, so
 * the tests either check bounds or remove the random parts first. The remaining tests cover
 * spawning, removal, window resizing and the end of the dust together with its location.
 */
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace scene_tests {
namespace {

using platform::Ref;
using platform::Vec2;

// Runs after every other node of the frame: the level comes before it in tree order.
class FrameProbe : public platform::Node {
 public:
  explicit FrameProbe(std::function<void()> PassedEach) : Node("FrameProbe"), Each(std::move(PassedEach)) {
    SetProcess(true);
  }

 protected:
  // The frame's length does not matter to the probe, which only marks that a frame has reached its
  // end.
  void Process(double /*Delta*/) override { Each(); }

 private:
  std::function<void()> Each;
};

class DustTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    AddPicture(std::string(BaseAnimationScene::AnimationAssetFolder) + "dustpiece_01.png", 8, 8);
    // Location 3 is where the level starts. Location 4 is needed as the target of the transition
    // in the last test, and both are registered before the level is started.
    RegisterLocation(3);
    RegisterLocation(4);
    PrepareContinuedGame(3);
    StartInGameLevel();
  }

  DustParticleAnimationScene* LoadDust(const std::string& Name = "DustParticles1", const std::string& Layer = "main") {
    // The manager hangs the scene into the location's layer node, so the returned pointer is
    // borrowed and is valid only as long as that location exists.
    return Level().AnimationManagerNode->LoadDustParticleAnimationScene(Name, Ref<Base2D>(Current()), Layer).Get();
  }

  // No motion of its own: no starting speed, no wobbles, no pull.
  static void HoldStill(DustParticleAnimationScene& Dust) {
    // This removes only the random part of the starting speed. StartingVelocity is left alone, so
    // a test can set it afterwards to give all particles one known speed.
    Dust.StartingVelocityMax = 0.0;
    Dust.VelocityVariationAmplitude = 0.0;
    Dust.DirectionVariationAmplitude = 0.0;
    Dust.bShouldUseAttractionPoints = false;
  }

  // The outdoor stream of the per-act location bases.
  static void MakeWindStream(DustParticleAnimationScene& Dust) {
    Dust.NumParticles = 50;
    Dust.ExtendRadius = 0.3;
    Dust.ParticleSize = 0.00245;
    Dust.DespawnIfDistanceFromCenterGreaterThan = 0.75;
    Dust.SizeVariation = 0.75;
    Dust.AlphaVariation = 0.175;
    Dust.VelocityVariationAmplitude = 0.01;
    Dust.DirectionVariationAmplitude = 0.0003;
    Dust.SpawnNewParticleTime = 1.0;
    Dust.ParticleLifespan = 65.0;
    // The four numbers are left, top, right and bottom as fractions of the virtual screen.
    // Particles that appear later start in this strip around the left edge, while
    // RectSpawnBoundingBox below places the first ones across the screen.
    Dust.NewParticleSpawnRegion = {-0.02, -0.4, 0.08, 0.5};
    Dust.bShouldUseAttractionPoints = false;
    // Speeds count in the unit that Unit() returns. At a virtual width of 1920 that is 1920 ×
    // 0.0001 × 0.25 = 0.048 pixels, so a speed of 10 moves a particle 0.48 pixels per frame and
    // the bound of 12 allows 0.576.
    Dust.StartingVelocity = 10.0;
    Dust.MaxVelocity = 12.0;
    Dust.RectSpawnBoundingBox = {0.0, 0.0, 0.88, 1.0};
    Dust.WhichShapeForSpawnedParticles = 1;
    Dust.StartingDirectionVector = {1.0, 0.3};
  }

  static std::map<int, Vec2> Positions(const DustParticleAnimationScene& Dust) {
    // Keyed by ID because the order of GetParticleIDs changes when a freed ID is used again.
    // Comparing two of these maps therefore always pairs a particle with itself.
    std::map<int, Vec2> Found;
    for (int ID : Dust.GetParticleIDs()) Found[ID] = Dust.GetParticleImage(ID)->GetComponentPosition();
    return Found;
  }

  static double VirtualWidth(const DustParticleAnimationScene& Dust) { return Dust.GetAbsWidthForRelWidth(1.0); }
  // The speed unit u in pixels per frame at the default distance scale.
  static double Unit(const DustParticleAnimationScene& Dust) { return VirtualWidth(Dust) * 0.0001 * 0.25; }

  // Each particle of a still cloud shows its alpha times the fade by its distance from the centre.
  static void ExpectAlphaFadesWithDistance(const DustParticleAnimationScene& Dust, double Alpha) {
    const Vec2 Centre = Dust.GetXYForLeadingTop(Dust.CenterXY);
    const double Radius = Dust.ExtendRadius * VirtualWidth(Dust);
    int Invisible = 0;
    int Full = 0;
    for (int ID : Dust.GetParticleIDs()) {
      const ImageComponent& Image = *Dust.GetParticleImage(ID);
      const double Distance = Image.GetComponentPosition().DistanceTo(Centre);
      // The fade is full up to 1.25 R and gone from 1.75 R on. At 1.5 R it is (1.75 - 1.5) / 0.5 =
      // 0.5, so a particle with alpha 0.8 shows 0.4. The caller must set AlphaVariation to 0, or
      // the particles would not share one alpha.
      const double Fade = std::clamp((1.75 * Radius - Distance) / (0.5 * Radius), 0.0, 1.0);
      EXPECT_NEAR(Image.GetComponentAlpha(), Alpha * Fade, 1e-9) << "particle " << ID << " at " << Distance;
      // Clamping returns its bounds exactly, so comparing with 0.0 and 1.0 is reliable here. The
      // two counts make sure that the cloud really had particles at both ends of the fade.
      Invisible += Fade == 0.0;
      Full += Fade == 1.0;
    }
    EXPECT_GT(Invisible, 0) << "particles beyond 1.75 R stay alive, unseen";
    EXPECT_GT(Full, 0);
  }
};

TEST_F(DustTest, TheLoaderAttachesAnIdleDustScreenToTheLocationWithItsLayout) {
  BaseGameScene& Location = *Current();
  // Set before loading, so that the values found on the dust scene can only have come from the
  // location.
  Location.ScreenOffsetYBias = 0.8;
  Location.ScreenGlobalShiftX = 0.03;
  DustParticleAnimationScene* Front = LoadDust("DustParticles1", "front");
  DustParticleAnimationScene* Main = LoadDust("DustParticles2");
  ASSERT_NE(Front, nullptr);
  ASSERT_NE(Main, nullptr);
  EXPECT_EQ(Front->GetParent(), Location.FrontNode.Get());
  EXPECT_EQ(Main->GetParent(), Location.MainNode.Get());
  // Animations are registered in a map of their own, apart from the location's components.
  EXPECT_EQ(Location.Animations.at("DustParticles1").Get(), Front);
  EXPECT_EQ(Location.Animations.at("DustParticles2").Get(), Main);
  EXPECT_FALSE(Location.Components.contains("DustParticles1"));
  EXPECT_EQ(Front->ParentNodeRef.Get(), &Location);
  EXPECT_EQ(Front->ScreenOffsetXBias, Location.ScreenOffsetXBias);
  EXPECT_EQ(Front->ScreenOffsetYBias, 0.8);
  EXPECT_EQ(Front->ScreenGlobalShiftX, 0.03);
  EXPECT_EQ(Front->ScreenGlobalShiftY, Location.ScreenGlobalShiftY);
  // Touch layouts are used everywhere, so motes are drawn larger.
  EXPECT_EQ(Front->ParticleSizeMult, 1.65);

  // Loading alone starts nothing: without SetupAnimationScene a full second passes with no
  // particle and no component.
  StepSeconds(1.0);
  EXPECT_FALSE(Front->IsAnimationStarted());
  EXPECT_EQ(Front->GetNumberOfParticles(), 0);
  EXPECT_TRUE(Front->Components.empty());
}

TEST_F(DustTest, SetupRefusesWithoutAnOwnerAndNothingMoves) {
  // Added to the tree directly instead of through the manager, so no owner is set on the way in.
  auto* Loose = Current()->AddChild(std::make_unique<DustParticleAnimationScene>("Loose"));
  Loose->SetParentReference(nullptr);
  EXPECT_EQ(CountLog("ERROR: PassedParentRefNode == null!"), 1u);
  EXPECT_FALSE(Loose->SetupAnimationScene());
  EXPECT_EQ(CountLog("ERROR: ParentNodeRef == null!"), 1u);
  EXPECT_EQ(CountLog("ERROR: Dust animation had to exit due to bad parent class CanSetupAnimationScene call"), 1u);
  // At this period about ten particles would be due within the second stepped below, so a count of
  // zero shows that the refused scene stayed idle.
  Loose->SpawnNewParticleTime = 0.1;
  StepSeconds(1.0);
  EXPECT_FALSE(Loose->IsAnimationStarted());
  EXPECT_EQ(Loose->GetNumberOfParticles(), 0);
}

TEST_F(DustTest, ACloudStartsInItsDiscWithItsTintMaskAlphaAndSizes) {
  DustParticleAnimationScene& Dust = *LoadDust();
  Dust.NumParticles = 300;
  Dust.CenterXY = {0.3, 0.6};
  Dust.CustomMaskValue = 32;
  Dust.ParticleTint = {1.0, 0.5, 0.25, 1.0};
  ASSERT_TRUE(Dust.SetupAnimationScene());
  ASSERT_EQ(Dust.GetNumberOfParticles(), 300);

  const Vec2 Centre = Dust.GetXYForLeadingTop({0.3, 0.6});
  const double Radius = 0.1 * VirtualWidth(Dust);
  // Sizes are fractions of the virtual width: the touch factor 1.65 times 0.0025, varied by 40
  // percent either way. That gives 0.002475 to 0.005775 of the width.
  const double Smallest = 1.65 * 0.0025 * 0.6 * VirtualWidth(Dust);
  const double Largest = 1.65 * 0.0025 * 1.4 * VirtualWidth(Dust);
  std::vector<int> Expected(300);
  // The first particles are numbered from 0 without gaps, and each ID also forms the name of the
  // particle's picture component.
  for (int ID = 0; ID < 300; ++ID) Expected[static_cast<size_t>(ID)] = ID;
  EXPECT_EQ(Dust.GetParticleIDs(), Expected);
  int BeyondRadius = 0;
  for (int ID : Dust.GetParticleIDs()) {
    SCOPED_TRACE(ID);
    const ImageComponent* Image = Dust.GetParticleImage(ID);
    ASSERT_NE(Image, nullptr);
    EXPECT_EQ(Dust.GetComponentByName("Particle" + std::to_string(ID)), Image);
    const double Distance = Image->GetComponentPosition().DistanceTo(Centre);
    EXPECT_LE(Distance, 1.25 * Radius + 1e-9);
    BeyondRadius += Distance > Radius;
    // Within 1.25 R every particle shows its own alpha, drawn from 1.0 +- 0.1 and clamped.
    EXPECT_GE(Image->GetComponentAlpha(), 0.9);
    EXPECT_LE(Image->GetComponentAlpha(), 1.0);
    // Only the green channel is compared. At 0.5 it differs from the untinted 1.0, so a tint that
    // was not applied would be noticed.
    EXPECT_EQ(Image->GetModulate().g, 0.5);
    EXPECT_EQ(Image->LightMaskBits, 32);
    const Vec2 Drawn = Image->GetComponentSize();
    EXPECT_NEAR(Drawn.x, Drawn.y, 1e-9) << "particles are square";
    EXPECT_GE(Drawn.x, Smallest - 1e-9);
    EXPECT_LE(Drawn.x, Largest + 1e-9);
  }
  EXPECT_GT(BeyondRadius, 0) << "the first particles start in a disc a quarter wider than the cloud";
}

TEST_F(DustTest, NoMoreThanFiveHundredParticlesLive) {
  DustParticleAnimationScene& Dust = *LoadDust();
  Dust.NumParticles = 600;
  ASSERT_TRUE(Dust.SetupAnimationScene());
  EXPECT_EQ(Dust.GetNumberOfParticles(), 500);
  // Of the 600 requested, 500 fit and each of the other 100 is refused with its own line. Setup
  // still succeeds, and the last ID is 499 because counting starts at 0.
  EXPECT_EQ(CountLog("ERROR: Can't spawn any more particles!"), 100u);
  EXPECT_EQ(Dust.GetParticleIDs().back(), 499);
}

TEST_F(DustTest, AlphaFadesBetweenOneAndAHalfAndOneAndThreeQuarterRadii) {
  DustParticleAnimationScene& Dust = *LoadDust();
  HoldStill(Dust);
  Dust.NumParticles = 200;
  Dust.BaseAlpha = 0.8;
  Dust.AlphaVariation = 0.0;
  // The box shape is needed to reach past 1.75 R. The default disc ends at 1.25 R, where the fade
  // has not begun, so no particle would be dimmed.
  Dust.WhichShapeForSpawnedParticles = 1;
  ASSERT_TRUE(Dust.SetupAnimationScene());
  const std::map<int, Vec2> Before = Positions(Dust);
  StepFrames(1);
  EXPECT_EQ(Positions(Dust), Before);
  ExpectAlphaFadesWithDistance(Dust, 0.8);
}

TEST_F(DustTest, ACloudIsPulledTowardItsCentreEveryFrame) {
  DustParticleAnimationScene& Dust = *LoadDust();
  HoldStill(Dust);
  // Switched back on after HoldStill, which leaves the pull as the only thing that moves the
  // particles.
  Dust.bShouldUseAttractionPoints = true;
  Dust.NumParticles = 20;
  ASSERT_TRUE(Dust.SetupAnimationScene());
  const Vec2 Centre = Dust.GetXYForLeadingTop(Dust.CenterXY);
  const double K = Dust.ParticleAttractionForceToNewPoint;
  // The pull in speed units at a pixel point: -k d^2 (P - C), d measured in fractions.
  auto Pull = [&](Vec2 Pixels) {
    const double Relative = Dust.GetLeadingTopForXY(Pixels).DistanceTo(Dust.CenterXY);
    // The squared fraction multiplies an offset that grows with distance too, so the pull follows
    // the cube of the distance. A particle half as far out in the same direction is pulled with an
    // eighth of the force.
    return (Pixels - Centre) * (-K * Relative * Relative);
  };
  const std::map<int, Vec2> Start = Positions(Dust);
  StepFrames(1);
  const std::map<int, Vec2> First = Positions(Dust);
  StepFrames(1);
  const std::map<int, Vec2> Second = Positions(Dust);
  for (const auto& [ID, From] : Start) {
    SCOPED_TRACE(ID);
    // The particles start at rest, so the first frame's movement is this pull alone, turned into
    // pixels by the speed unit.
    const Vec2 FirstPull = Pull(From);
    const Vec2 Moved = First.at(ID);
    EXPECT_NEAR(Moved.x, From.x + FirstPull.x * Unit(Dust), 1e-6);
    EXPECT_NEAR(Moved.y, From.y + FirstPull.y * Unit(Dust), 1e-6);
    EXPECT_LT(Moved.DistanceTo(Centre), From.DistanceTo(Centre));
    // The pull acts as an acceleration: the second frame carries the first frame's velocity on.
    const Vec2 Velocity = FirstPull + Pull(Moved);
    EXPECT_NEAR(Second.at(ID).x, Moved.x + Velocity.x * Unit(Dust), 1e-6);
    EXPECT_NEAR(Second.at(ID).y, Moved.y + Velocity.y * Unit(Dust), 1e-6);
  }
}

TEST_F(DustTest, AWindStreamFlowsAlongItsDirectionWithinItsSpeedBound) {
  DustParticleAnimationScene& Dust = *LoadDust("DustParticles1", "front");
  MakeWindStream(Dust);
  ASSERT_TRUE(Dust.SetupAnimationScene());
  ASSERT_EQ(Dust.GetNumberOfParticles(), 50);
  const double Width = VirtualWidth(Dust);
  const double Height = Dust.GetAbsHeightForRelHeight(1.0);
  std::map<int, Vec2> Last = Positions(Dust);
  for (const auto& [ID, Where] : Last) {
    EXPECT_GE(Where.x, 0.0);
    EXPECT_LE(Where.x, 0.88 * Width);
    EXPECT_GE(Where.y, 0.0);
    EXPECT_LE(Where.y, Height);
  }
  // Scaled to length 1. The stream's direction vector is longer than that, and only its angle
  // matters for the comparison below.
  const Vec2 Heading = Vec2{1.0, 0.3} * (1.0 / Vec2{1.0, 0.3}.Length());
  StepFrames(1);
  for (const auto& [ID, Where] : Positions(Dust)) {
    SCOPED_TRACE(ID);
    const Vec2 Moved = Where - Last.at(ID);
    // StartingVelocity plus a random part of a few hundredths, wobbling by at most 0.01.
    EXPECT_GE(Moved.Length(), (10.0 - 0.01) * Unit(Dust));
    EXPECT_LE(Moved.Length(), (10.0 + 0.06) * Unit(Dust));
    // Both calls pass x before y, so the angles are measured from the y axis. The comparison holds
    // because both sides do it the same way.
    EXPECT_NEAR(std::atan2(Moved.x, Moved.y), std::atan2(Heading.x, Heading.y), 1e-3);
  }

  // Spawns while running appear in the strip left of the screen; no frame moves a particle by
  // more than u x MaxVelocity.
  Last = Positions(Dust);
  int Spawned = 0;
  for (int Frame = 0; Frame < 150; ++Frame) {
    StepFrames(1);
    for (const auto& [ID, Where] : Positions(Dust)) {
      // An ID that was not there a frame ago belongs to a new particle. It has no earlier position
      // to measure from, so its starting place is checked instead.
      if (!Last.contains(ID)) {
        ++Spawned;
        EXPECT_GE(Where.x, -0.02 * Width - 1e-9);
        EXPECT_LE(Where.x, 0.08 * Width + 1e-9);
        EXPECT_GE(Where.y, -0.4 * Height - 1e-9);
        EXPECT_LE(Where.y, 0.5 * Height + 1e-9);
        continue;
      }
      EXPECT_LE(Where.DistanceTo(Last.at(ID)), 12.0 * Unit(Dust) + 1e-9) << "particle " << ID;
    }
    Last = Positions(Dust);
  }
  // The 150 frames last about 2.5 seconds at sixty per second. With one spawn per second that
  // allows two or three, depending on where the period stood when counting began.
  EXPECT_GE(Spawned, 2);
  EXPECT_LE(Spawned, 3);
}

TEST_F(DustTest, AFastParticleNeverMovesMoreThanTheBoundInAFrame) {
  DustParticleAnimationScene& Dust = *LoadDust();
  HoldStill(Dust);
  Dust.NumParticles = 10;
  // Fifteen times the bound set on the next line. HoldStill removed the random part, so every
  // particle has exactly this speed.
  Dust.StartingVelocity = 30.0;
  Dust.MaxVelocity = 2.0;
  Dust.StartingDirectionVector = {0.0, -1.0};
  ASSERT_TRUE(Dust.SetupAnimationScene());
  // The stored speed stays at 30, far above the bound, so every frame is cut to the bound.
  for (int Frame = 0; Frame < 3; ++Frame) {
    const std::map<int, Vec2> Before = Positions(Dust);
    StepFrames(1);
    for (const auto& [ID, Where] : Positions(Dust)) {
      SCOPED_TRACE(testing::Message() << "frame " << Frame << " particle " << ID);
      EXPECT_NEAR(Where.x, Before.at(ID).x, 1e-9);
      EXPECT_NEAR(Where.y, Before.at(ID).y - 2.0 * Unit(Dust), 1e-9) << "straight up by u x MaxVelocity";
    }
  }
}

TEST_F(DustTest, SpawnsWhileRunningComeOncePerPeriodAndTakeTheLowestFreeID) {
  DustParticleAnimationScene& Dust = *LoadDust();
  HoldStill(Dust);
  Dust.NumParticles = 3;
  Dust.SpawnNewParticleTime = 0.5;
  // A small box around the middle of the screen, so that new particles appear well inside the
  // cloud and are not removed for being too far out.
  Dust.NewParticleSpawnRegion = {0.45, 0.45, 0.55, 0.55};
  ASSERT_TRUE(Dust.SetupAnimationScene());
  // Count the frames between spawns.
  std::vector<double> SpawnTimes;
  auto StepUntilSpawn = [&] {
    const int Before = Dust.GetNumberOfParticles();
    // The limit of 60 frames is about twice the spawn period. If no particle comes, the loop still
    // ends and the checks on IDs and times fail instead of the test hanging.
    for (int Frame = 0; Frame < 60 && Dust.GetNumberOfParticles() == Before; ++Frame) StepFrames(1);
    SpawnTimes.push_back(platform::Clock::Seconds());
  };
  StepUntilSpawn();
  StepUntilSpawn();
  ASSERT_EQ(Dust.GetParticleIDs(), (std::vector<int>{0, 1, 2, 3, 4}));
  // Only the gap between two spawns is compared, because the first wait depends on when the period
  // started. A spawn can only happen on a frame, hence the tolerance of one and a half frames.
  EXPECT_NEAR(SpawnTimes[1] - SpawnTimes[0], 0.5, 1.5 / 60.0);

  // A particle whose picture was taken away is dropped once, with one warning.
  Dust.RemoveComponentByName("Particle1");
  StepFrames(3);
  EXPECT_EQ(CountLog("WARNING: particle image is missing, removing particle 1"), 1u);
  EXPECT_EQ(Dust.GetParticleIDs(), (std::vector<int>{0, 2, 3, 4}));
  StepUntilSpawn();
  // The freed 1 is used before the unused 5, but it stands last because the list keeps the order
  // of spawning, not of numbers. The next spawn finds 0 to 4 taken and gets 5.
  EXPECT_EQ(Dust.GetParticleIDs(), (std::vector<int>{0, 2, 3, 4, 1}));
  StepUntilSpawn();
  EXPECT_EQ(Dust.GetParticleIDs(), (std::vector<int>{0, 2, 3, 4, 1, 5}));
  EXPECT_NEAR(SpawnTimes[3] - SpawnTimes[2], 0.5, 1.5 / 60.0);
}

TEST_F(DustTest, AParticleSpawnedBeyondTheRemovalDistanceGoesInItsFirstFrame) {
  DustParticleAnimationScene& Dust = *LoadDust();
  // With no starting particles, the first one seen must come from the spawn region, which begins
  // at 1.6 screen widths and so lies beyond the removal distance.
  Dust.NumParticles = 0;
  Dust.SpawnNewParticleTime = 0.5;
  Dust.NewParticleSpawnRegion = {1.6, 0.4, 1.7, 0.6};
  ASSERT_TRUE(Dust.SetupAnimationScene());
  for (int Frame = 0; Frame < 60 && Dust.GetNumberOfParticles() == 0; ++Frame) StepFrames(1);
  // The particle exists at the end of the frame that spawned it. The distance is checked when it
  // is first moved, one frame later, and its picture component goes with it.
  ASSERT_EQ(Dust.GetParticleIDs(), std::vector<int>{0});
  ASSERT_NE(Dust.GetComponentByName("Particle0"), nullptr);
  StepFrames(1);
  EXPECT_EQ(Dust.GetNumberOfParticles(), 0);
  EXPECT_EQ(Dust.GetComponentByName("Particle0"), nullptr);
  // The next one takes the freed ID again.
  for (int Frame = 0; Frame < 60 && Dust.GetNumberOfParticles() == 0; ++Frame) StepFrames(1);
  EXPECT_EQ(Dust.GetParticleIDs(), std::vector<int>{0});
}

TEST_F(DustTest, AParticleFadesInTheLastTenthOfItsLifeAndIsThenRemoved) {
  DustParticleAnimationScene& Dust = *LoadDust();
  HoldStill(Dust);
  Dust.NumParticles = 1;
  Dust.AlphaVariation = 0.0;
  Dust.ParticleLifespan = 65.0;
  ASSERT_TRUE(Dust.SetupAnimationScene());
  // Read right after setup with no frame between, so it matches the moment when particle 0 was
  // created.
  const double Born = static_cast<double>(platform::Clock::Msec()) / 1000.0;
  // Takes an age instead of a duration, so rounding to whole frames does not add up from one call
  // to the next.
  auto StepTo = [&](double Age) { Loop().StepSeconds(Born + Age - platform::Clock::Seconds(), 1.0 / 30.0); };
  auto Alpha = [&] { return Dust.GetParticleImage(0)->GetComponentAlpha(); };

  // The last tenth of 65 seconds starts at 58.5, so at 58.4 the alpha is still untouched. From
  // there it falls as (65 - age) / 6.5: at 61.75 that is 0.5, and at 64.9 about 0.015. One step of
  // 1/30 second changes it by only 0.005, well within the tolerance of 0.02.
  StepTo(58.4);
  EXPECT_EQ(Alpha(), 1.0);
  StepTo(61.75);
  EXPECT_NEAR(Alpha(), 0.5, 0.02);
  StepTo(64.9);
  EXPECT_GT(Alpha(), 0.0);
  EXPECT_LT(Alpha(), 0.03);
  StepTo(65.05);
  EXPECT_EQ(Dust.GetNumberOfParticles(), 0);
  EXPECT_EQ(Dust.GetComponentByName("Particle0"), nullptr);
}

TEST_F(DustTest, AResizeKeepsEachParticlesRelativePlaceAndSize) {
  DustParticleAnimationScene& Dust = *LoadDust();
  HoldStill(Dust);
  Dust.NumParticles = 200;
  Dust.BaseAlpha = 0.8;
  Dust.AlphaVariation = 0.0;
  Dust.WhichShapeForSpawnedParticles = 1;
  Dust.CenterXY = {0.4, 0.45};
  ASSERT_TRUE(Dust.SetupAnimationScene());
  std::map<int, Vec2> Relative;
  std::map<int, double> Sizes;
  for (const auto& [ID, Where] : Positions(Dust)) {
    // Places and sizes are stored as fractions of the virtual screen, since pixel values are
    // expected to change with the window.
    Relative[ID] = Dust.GetLeadingTopForXY(Where);
    Sizes[ID] = Dust.GetParticleImage(ID)->GetComponentSize().x / VirtualWidth(Dust);
  }
  const double WidthBefore = VirtualWidth(Dust);
  platform::Window::SetSize({1280, 1000});
  // If the virtual width stayed the same, the comparisons below would pass without proving
  // anything. No frame is stepped before them, so the particles must follow the resize at once.
  ASSERT_NE(VirtualWidth(Dust), WidthBefore);
  for (const auto& [ID, Where] : Positions(Dust)) {
    SCOPED_TRACE(ID);
    const Vec2 Now = Dust.GetLeadingTopForXY(Where);
    EXPECT_NEAR(Now.x, Relative.at(ID).x, 1e-9);
    EXPECT_NEAR(Now.y, Relative.at(ID).y, 1e-9);
    EXPECT_NEAR(Dust.GetParticleImage(ID)->GetComponentSize().x / VirtualWidth(Dust), Sizes.at(ID), 1e-9);
  }
  // The centre and the radius of the fade follow the new virtual screen.
  StepFrames(1);
  ExpectAlphaFadesWithDistance(Dust, 0.8);
}

TEST_F(DustTest, TheDustStopsWhenItsLocationIsDeleted) {
  // Lets the lock time of the first load run out before a transition is requested.
  StepSeconds(SceneManager::FirstLoadLockTime);
  BaseGameScene* Three = Current();
  DustParticleAnimationScene* Dust = LoadDust("DustParticles1", "front");
  MakeWindStream(*Dust);
  ASSERT_TRUE(Dust->SetupAnimationScene());
  // This reference does not keep the dust alive. It turns invalid when the scene is deleted, so
  // both the probe and the checks can tell that the dust is gone.
  const Ref<DustParticleAnimationScene> Watched(Dust);
  // Holds copies, because the records are read after the dust and its pictures no longer exist.
  struct Seen {
    bool bStarted = false;
    Vec2 Position;
  };
  std::vector<Seen> Frames;
  // Attached to the root after the level, so it sees what the dust has done in the same frame.
  // Once the dust is deleted it adds no more records, which makes the last record the final frame
  // in which the dust still existed.
  Root().AddChild(std::make_unique<FrameProbe>([&] {
    if (const DustParticleAnimationScene* Alive = Watched.Get()) {
      Frames.push_back({Alive->IsAnimationStarted(), Alive->GetParticleImage(0)->GetComponentPosition()});
    }
  }));
  StepFrames(2);
  ASSERT_EQ(Frames.size(), 2u);
  // Shows that the particle moves while the dust is running. Otherwise the equal positions at the
  // end would mean nothing.
  EXPECT_NE(Frames[0].Position, Frames[1].Position);

  Three->TransitionToScene(4);
  StepSeconds(2.0);
  ASSERT_EQ(Current()->SceneNum, 4);
  EXPECT_FALSE(Watched.IsValid()) << "the dust went with its location";
  // Two records come from the frames stepped before the transition, so at least one more must have
  // been added while it ran.
  ASSERT_GE(Frames.size(), 3u);
  // In the frame the location was deleted its dust no longer moved.
  const Seen& Last = Frames.back();
  const Seen& BeforeLast = Frames[Frames.size() - 2];
  EXPECT_FALSE(Last.bStarted);
  EXPECT_EQ(Last.Position, BeforeLast.Position);
  // The record before the last still shows running dust, so the stop falls exactly in the frame of
  // the deletion and not earlier in the transition.
  EXPECT_TRUE(BeforeLast.bStarted);
}

}  // namespace
}  // namespace scene_tests
