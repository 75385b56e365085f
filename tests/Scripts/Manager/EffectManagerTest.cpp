/*
 * Runs the effect manager in a headless tree and checks its fades, flickers, angle weights, glow
 * environment and flares. Each fixture test gets a BaseLevel, which supplies the effect manager
 * and its device profile, and a screen that records the tween completions sent to it. A test
 * starts an effect, moves time on with StepSeconds or StepFrames, then reads node colours, manager
 * fields or the recorded completions. Glow tests call SupportBloom first, because the device
 * profile otherwise keeps the glow from loading.
 */
#include "Scripts/Manager/EffectManager.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Random.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Scene/Base2D.h"
#include "tests/Support/HeadlessTest.h"

namespace {

using platform::CanvasItem;
using platform::Color;
using platform::Node2D;

constexpr double Tolerance = 1e-6;

// A screen that keeps the completions it receives, in order, as "<node name><key>".
class RecordingScreen : public Base2D {
 public:
  explicit RecordingScreen(std::string Name = "RecordingScreen") : Base2D(std::move(Name)) {}

  // The key arrives with its leading colon, so a finished fade of "Image" is stored as
  // "Image:modulate". An object that is null or not a node is stored with "?" in place of its
  // name.
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override {
    Base2D::OnTweenComplete(Obj, Key);
    const auto* Animated = dynamic_cast<const platform::Node*>(Obj);
    Completions.push_back((Animated ? Animated->GetName() : std::string("?")) + Key);
  }

  std::vector<std::string> Completions;
};

// The one kind of screen that may flicker its lights: it can be marked as leaving.
class TestLocation : public RecordingScreen {
 public:
  TestLocation() : RecordingScreen("TestLocation") {}

  // A running flicker looks at this flag between steps; setting it ends the chain without a stop
  // call.
  bool bPrepSceneForDeletion = false;
};

// The three pointers are borrowed, as the tree owns the nodes. A test that removes Level must not
// use Effects or Screen afterwards.
class EffectManagerTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    Level = Root().AddChild(std::make_unique<BaseLevel>());
    Effects = Level->EffectManagerNode.Get();
    Screen = Level->RootSceneNode->MakeChild<RecordingScreen>();
  }

  // Components made here are siblings under Screen. Following comes only from
  // AddTetheredComponent, so it can be tested apart from the node hierarchy.
  BaseComponent* MakeComponent(const std::string& Name) {
    auto* Made = Screen->MakeChild<BaseComponent>(Name);
    Made->SetParentReference(Screen);
    return Made;
  }

  // Lets the device support the glow, as no device of this build does.
  void SupportBloom() {
    // Both flags have to be set before LoadBloom, which creates nothing on a device without
    // support. Flaring is switched off so that random flares can't alter the intensities that the
    // tests compare.
    Level->DeviceManagerNode->bSupportsBloom = true;
    Effects->bEnableFlaring = false;
    Effects->bLoadBloom = true;
    Effects->LoadBloom();
  }

  BaseLevel* Level = nullptr;
  EffectManager* Effects = nullptr;
  RecordingScreen* Screen = nullptr;
};

TEST_F(EffectManagerTest, TheLevelBuildsTheManagerWithTheDeviceProfile) {
  EXPECT_EQ(Effects->GetName(), "EffectManager");
  EXPECT_EQ(Effects->DeviceManagerRef.Get(), Level->DeviceManagerNode.Get());
  EXPECT_GT(Effects->GetIndex(), Level->AnimationManagerNode->GetIndex());
  EXPECT_FALSE(Effects->bUseCustomBloomShader);
  // The absence is checked first, so that the same message found below can come only from the
  // second manager.
  EXPECT_FALSE(LogContains("DeviceManagerRef == null"));

  Root().RemoveChild(Level);
  // Placed directly under the root, this manager has no level to give it a device profile, which
  // must be logged as an error.
  Root().MakeChild<EffectManager>();
  EXPECT_TRUE(LogContains("ERROR: DeviceManagerRef == null on EffectManager"));
}

TEST_F(EffectManagerTest, AFadeKeepsTheColourAndReportsItsEndOnce) {
  auto* Image = Screen->MakeChild<Node2D>("Image");
  Image->SetModulate(Color(0.5, 0.2, 0.1, 1.0));
  Effects->AlphaFadeImage(Screen, Image, 0.0, 1.0);

  StepSeconds(0.5);
  EXPECT_NEAR(Image->GetModulate().a, 0.5, Tolerance);
  EXPECT_NEAR(Image->GetModulate().r, 0.5, Tolerance);
  EXPECT_NEAR(Image->GetModulate().g, 0.2, Tolerance);
  EXPECT_TRUE(Screen->Completions.empty());

  StepSeconds(0.5);
  EXPECT_EQ(Image->GetModulate(), Color(0.5, 0.2, 0.1, 0.0));
  EXPECT_EQ(Screen->Completions, (std::vector<std::string>{"Image:modulate"}));
  // Runs well past the end to show that the completion isn't sent again.
  StepSeconds(1.0);
  EXPECT_EQ(Screen->Completions.size(), 1u);
}

// Quadratic ease-out at half time has covered 1 - (1 - 0.5)² = 0.75 of the way, so alpha going
// from 1 to 0 stands at 0.25. A linear fade would give 0.5.
TEST_F(EffectManagerTest, FadesTakeTheCurveAndEasingGiven) {
  auto* Image = Screen->MakeChild<Node2D>("Image");
  Effects->AlphaFadeImage(Screen, Image, 0.0, 1.0, platform::TweenCurve::Quad, platform::TweenEase::Out);
  StepSeconds(0.5);
  EXPECT_NEAR(Image->GetModulate().a, 0.25, Tolerance);
}

TEST_F(EffectManagerTest, ANewerFadeOfAnObjectReplacesTheRunningOne) {
  auto* Image = Screen->MakeChild<Node2D>("Image");
  Effects->AlphaFadeImage(Screen, Image, 0.0, 1.0);
  StepSeconds(0.5);
  // The first fade has brought alpha to 0.5 and would run for another 0.5 seconds. Both fades
  // drive the same property, so the newer one must cancel it. The steps below go on to 1.7
  // seconds, past the older fade's end at 1.0.
  Effects->AlphaFadeImage(Screen, Image, 1.0, 0.2);
  StepSeconds(0.2);
  EXPECT_NEAR(Image->GetModulate().a, 1.0, Tolerance);
  StepSeconds(1.0);
  // The older fade neither pulls the alpha back down nor reports an end.
  EXPECT_NEAR(Image->GetModulate().a, 1.0, Tolerance);
  EXPECT_EQ(Screen->Completions, (std::vector<std::string>{"Image:modulate"}));
}

TEST_F(EffectManagerTest, MissingObjectsOrScreensStartNothing) {
  auto* Image = Screen->MakeChild<Node2D>("Image");
  // The Ref outlives its node: after RemoveChild it no longer refers to a valid object, and the
  // fade must notice that instead of using it.
  const platform::Ref<CanvasItem> Freed(Screen->MakeChild<Node2D>("Freed"));
  Screen->RemoveChild(Freed.Get());

  Effects->AlphaFadeImage(Screen, Freed, 0.0, 0.1);
  EXPECT_TRUE(LogContains("ERROR: ImageNode is nulll or not is_instance_valid(ImageNode)!"));
  Effects->AlphaFadeImage(nullptr, Image, 0.0, 0.1);
  EXPECT_TRUE(LogContains("ERROR: Base2DSceneRef is null in AlphaFadeImage for Image"));

  // A refused fade still returns a handle, one that isn't running, so callers can query it without
  // a null check.
  EXPECT_FALSE(Effects->AlphaFadeComponent(Screen, nullptr, 0.0, 0.1).IsRunning());
  EXPECT_TRUE(LogContains("ERROR: ComponentNode is nulll!"));

  // Without a screen not even the followers start to fade.
  BaseComponent* Component = MakeComponent("Component");
  BaseComponent* Follower = MakeComponent("Follower");
  Component->AddTetheredComponent(Follower);
  EXPECT_FALSE(Effects->AlphaFadeComponent(nullptr, Component, 0.0, 0.1).IsRunning());
  // Counts every tween in the tree, so it also covers Follower: the screen has to be checked
  // before the fade is passed on to tethered components.
  EXPECT_EQ(Tree().Tweens().RunningCount(), 0u);
  StepSeconds(0.2);
  EXPECT_EQ(Follower->GetModulate().a, 1.0);
  EXPECT_EQ(Image->GetModulate().a, 1.0);
}

// Only one level of tethering is followed: Follower fades with Component, while Grandchild,
// tethered to Follower, stays at 1.0. The returned handle controls Component's own fade and not
// those of its followers.
TEST_F(EffectManagerTest, AComponentFadeCarriesItsDirectFollowersAndHandsBackItsOwnFade) {
  BaseComponent* Component = MakeComponent("Component");
  BaseComponent* Follower = MakeComponent("Follower");
  BaseComponent* Grandchild = MakeComponent("Grandchild");
  Component->AddTetheredComponent(Follower);
  Follower->AddTetheredComponent(Grandchild);

  platform::TweenHandle Own = Effects->AlphaFadeComponent(Screen, Component, 0.2, 0.4);
  EXPECT_TRUE(Own.IsRunning());
  StepSeconds(0.4);
  EXPECT_NEAR(Component->GetModulate().a, 0.2, Tolerance);
  EXPECT_NEAR(Follower->GetModulate().a, 0.2, Tolerance);
  EXPECT_EQ(Grandchild->GetModulate().a, 1.0);
  // The followers' fades start first.
  EXPECT_EQ(Screen->Completions, (std::vector<std::string>{"Follower:modulate", "Component:modulate"}));

  Screen->Completions.clear();
  // The final false leaves the followers out, so Follower keeps its 0.2. Component goes from 0.2
  // to 1.0 and is stopped half-way, at 0.6; a stopped fade reports no completion.
  Own = Effects->AlphaFadeComponent(Screen, Component, 1.0, 0.4, false);
  StepSeconds(0.2);
  Own.Stop();
  StepSeconds(0.4);
  EXPECT_NEAR(Component->GetModulate().a, 0.6, Tolerance);
  EXPECT_NEAR(Follower->GetModulate().a, 0.2, Tolerance);
  EXPECT_TRUE(Screen->Completions.empty());
}

TEST_F(EffectManagerTest, AFadeOutlivesItsScreenWithoutCallingIt) {
  auto* Other = Level->RootSceneNode->MakeChild<RecordingScreen>("Other");
  // Image is a sibling of Other and not its child, so removing the screen leaves the image in
  // place and its fade has something to finish on.
  auto* Image = Level->RootSceneNode->MakeChild<Node2D>("Image");
  Effects->AlphaFadeImage(Other, Image, 0.0, 0.4);
  StepSeconds(0.2);
  Level->RootSceneNode->RemoveChild(Other);
  StepSeconds(0.4);
  EXPECT_NEAR(Image->GetModulate().a, 0.0, Tolerance);
}

TEST_F(EffectManagerTest, AFlickerWithoutFadeTimeSetsWhiteWithTheDrawnAlphaEachStep) {
  // A fixed seed makes the drawn alphas the same on every run, which the comparison of
  // neighbouring values below relies on.
  platform::Random::SeedGlobal(7);
  auto* Location = Level->RootSceneNode->MakeChild<TestLocation>();
  auto* Light = Location->MakeChild<Node2D>("Light");
  Light->SetModulate(Color(1.0, 0.0, 0.0, 1.0));

  // The first step happens inside the call, before any time passes. With a fade time of 0 the
  // colour is assigned directly, which turns the red light white and starts no tween, so no
  // completion is recorded.
  Effects->StartFlickeringImage(Location, Light, 0.25, 0.75, 0.1, 0.1, 0.0);
  const Color First = Light->GetModulate();
  EXPECT_EQ(First, Color(1.0, 1.0, 1.0, First.a));
  EXPECT_GE(First.a, 0.25);
  EXPECT_LT(First.a, 0.75);

  std::vector<double> Alphas{First.a};
  // Minimum and maximum delay are both 0.1, so each pass of the loop covers one flicker step.
  for (int Step = 0; Step < 5; ++Step) {
    StepSeconds(0.1);
    Alphas.push_back(Light->GetModulate().a);
  }
  for (size_t Index = 1; Index < Alphas.size(); ++Index) EXPECT_NE(Alphas[Index], Alphas[Index - 1]);
  EXPECT_TRUE(Location->Completions.empty());
}

TEST_F(EffectManagerTest, AFlickerWithNegativeFadeTimeFadesOverHalfTheDelay) {
  auto* Location = Level->RootSceneNode->MakeChild<TestLocation>();
  auto* Light = Location->MakeChild<Node2D>("Light");
  // Equal limits take the chance out of the draws: alpha is 0.4 and the delay 0.2, so the fade
  // lasts 0.1. At 0.05 seconds alpha has gone half-way from 1.0 to 0.4, which is 0.7.
  Effects->StartFlickeringImage(Location, Light, 0.4, 0.4, 0.2, 0.2, -1.0);
  StepSeconds(0.05);
  EXPECT_NEAR(Light->GetModulate().a, 0.7, Tolerance);
  StepSeconds(0.05);
  EXPECT_EQ(Location->Completions, (std::vector<std::string>{"Light:modulate"}));
  // Time is now 0.2, when the second step starts. Its fade ends at 0.3 and reports a completion
  // even though alpha is already at 0.4.
  StepSeconds(0.1);
  EXPECT_EQ(Location->Completions.size(), 1u);
  StepSeconds(0.1);
  EXPECT_EQ(Location->Completions.size(), 2u);
}

TEST_F(EffectManagerTest, AFlickerStopsWhenItsLocationLeavesOrItsImageGoes) {
  platform::Random::SeedGlobal(11);
  auto* Location = Level->RootSceneNode->MakeChild<TestLocation>();
  auto* Light = Location->MakeChild<Node2D>("Light");
  auto* Lamp = Location->MakeChild<Node2D>("Lamp");
  Effects->StartFlickerImageWithDefaultParams(Location, Light);
  Effects->StartFlickeringImage(Location, Lamp, 0.0, 1.0, 0.08, 0.15, 0.08);
  StepSeconds(1.0);
  // The light alone steps at least every 0.1 seconds.
  EXPECT_GE(Location->Completions.size(), 9u);

  Location->RemoveChild(Lamp);
  Location->bPrepSceneForDeletion = true;
  // Gives fades already under way time to finish and report, and pending steps time to find the
  // flag set. Only then is the count a fair baseline for the next second.
  StepSeconds(0.2);
  const size_t AfterLeaving = Location->Completions.size();
  StepSeconds(1.0);
  EXPECT_EQ(Location->Completions.size(), AfterLeaving);
  EXPECT_EQ(Tree().Tweens().RunningCount(), 0u);
}

TEST_F(EffectManagerTest, NoFlickerStepRunsAfterTheLevelHasGone) {
  // The location lives outside the level, so that only the level's end can stop the chain.
  auto* Location = Root().MakeChild<TestLocation>();
  auto* Light = Location->MakeChild<Node2D>("Light");
  Effects->StartFlickeringImage(Location, Light, 0.0, 0.0, 0.1, 0.1, 0.0);
  EXPECT_EQ(Light->GetModulate(), Color(1.0, 1.0, 1.0, 0.0));

  Root().RemoveChild(Level);
  // Blue with full alpha differs from the white with alpha 0 that a flicker step writes here, so
  // one late step would show.
  Light->SetModulate(Color(0.0, 0.0, 1.0, 1.0));
  StepSeconds(0.5);
  EXPECT_EQ(Light->GetModulate(), Color(0.0, 0.0, 1.0, 1.0));
}

// Image i, facing 90° × i, weighs cos(angle - 90° × i), or 0 where that is negative. At 135°
// images 1 and 2 are each 45° away and get √0.5, and the others get 0. Angles outside one turn
// wrap: 765° counts as 45° and -405° as 315°.
TEST_F(EffectManagerTest, FourImageWeightsFollowTheAngle) {
  struct Case {
    double Degrees;
    std::array<double, 4> Weights;
  };
  const double Half = std::sqrt(0.5);
  const Case Cases[] = {
      {0, {1, 0, 0, 0}},        {45, {Half, Half, 0, 0}},   {90, {0, 1, 0, 0}},         {135, {0, Half, Half, 0}},
      {180, {0, 0, 1, 0}},      {270, {0, 0, 0, 1}},        {-90, {0, 0, 0, 1}},        {315, {Half, 0, 0, Half}},
      {360, {1, 0, 0, 0}},      {765, {Half, Half, 0, 0}},  {-405, {Half, 0, 0, Half}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Degrees);
    const std::array<double, 4> Weights = EffectManager::GetAlphasForRotatedAngle(platform::DegToRad(Each.Degrees));
    // Allows for rounding, since the cosine of 90° in floating point isn't exactly 0.
    for (size_t Index = 0; Index < 4; ++Index) EXPECT_NEAR(Weights[Index], Each.Weights[Index], 1e-9);
  }
}

// Without device support the glow calls do nothing, and DeleteBloom even leaves bLoadBloom set,
// whereas after a real load it clears it.
TEST_F(EffectManagerTest, AsSetUpTheGlowChangesNothing) {
  Effects->bLoadBloom = true;
  Effects->LoadBloom();
  Effects->SetGlowEnabled(true);
  Effects->DeleteBloom();
  EXPECT_FALSE(Effects->RootEnvironmentNode.IsValid());
  EXPECT_EQ(Effects->FindChild("RootEnvironmentNode"), nullptr);
  EXPECT_TRUE(Effects->bLoadBloom);

  Effects->bLoadBloom = false;
  Effects->AnimateWorldEnvironment(0.1, 0.4);
  // As long as the longest wait before a flare, so the unchanged -1 shows that none was ever
  // scheduled.
  StepSeconds(20.0);
  EXPECT_FALSE(Effects->bIsAnimatingEnvironmentNode);
  EXPECT_EQ(Effects->TargetGlowIntensity, 0.0);
  EXPECT_EQ(Effects->FlareTimeToNextFlare, -1.0);
}

TEST_F(EffectManagerTest, LoadingBloomPreparesTheGlowEnvironment) {
  SupportBloom();
  ASSERT_TRUE(Effects->RootEnvironmentNode.IsValid());
  const GlowEnvironment& Environment = *Effects->RootEnvironmentNode;
  EXPECT_EQ(Effects->FindChild("RootEnvironmentNode"), &Environment);
  EXPECT_TRUE(Environment.bGlowEnabled);
  EXPECT_EQ(Environment.HDRThreshold, 0.5);
  EXPECT_EQ(Environment.GlowIntensity, 0.0);
  EXPECT_EQ(Environment.GlowLevelWeights, (std::array<double, 7>{0.0, 0.0, 1.0, 2.0, 1.0, 0.125, 0.0}));

  Effects->SetGlowEnabled(false);
  EXPECT_FALSE(Environment.bGlowEnabled);
  // Loading again must keep the existing node. A second one would leave the reference held here
  // pointing at the wrong environment.
  Effects->LoadBloom();
  EXPECT_EQ(Effects->RootEnvironmentNode.Get(), &Environment);

  Effects->DeleteBloom();
  EXPECT_FALSE(Effects->bLoadBloom);
  // The reference is dropped at once, but the node leaves the children only after the next frame.
  // Environment must not be read from here on.
  EXPECT_FALSE(Effects->RootEnvironmentNode.IsValid());
  StepFrames(1);
  EXPECT_EQ(Effects->FindChild("RootEnvironmentNode"), nullptr);
  Effects->DeleteBloom();
  EXPECT_TRUE(LogContains("WARNING: RootEnvironmentNode == null in DeleteBloom"));
}

TEST_F(EffectManagerTest, ALightingTransitionStartsOnceAndLandsOnItsTargets) {
  SupportBloom();
  Effects->AnimateWorldEnvironment(0.1, 0.4, 0.0, 0.7, 0.2, 0.3, 10.0);
  const double Start = Effects->EnvironmentAnimationStartTime;
  StepFrames(2);
  // Repeating the call for targets already being approached must not restart the transition. A
  // restart would move the start time and take the intensity reached so far as the new starting
  // value instead of 0.
  Effects->AnimateWorldEnvironment(0.1, 0.4, 0.0, 0.7, 0.2, 0.3, 10.0);
  EXPECT_EQ(Effects->EnvironmentAnimationStartTime, Start);
  EXPECT_EQ(Effects->OldGlowIntensity, 0.0);

  const GlowEnvironment& Environment = *Effects->RootEnvironmentNode;
  StepFrames(3);
  EXPECT_TRUE(Effects->bIsAnimatingEnvironmentNode);
  // A frame lasts 1/60 second, so the 0.1-second transition takes six frames. Five have run, two
  // before the repeated call and three after it, hence 5/6 of 0.4.
  EXPECT_NEAR(Environment.GlowIntensity, 0.4 * 5.0 / 6.0, Tolerance);
  // Seven frames in all, one more than needed: the values must stop at their targets and not
  // overshoot.
  StepFrames(2);
  EXPECT_FALSE(Effects->bIsAnimatingEnvironmentNode);
  EXPECT_NEAR(Environment.GlowIntensity, 0.4, Tolerance);
  EXPECT_NEAR(Environment.HDRThreshold, 0.7, Tolerance);
  EXPECT_NEAR(Environment.Bloom, 0.2, Tolerance);
  EXPECT_NEAR(Environment.HDRScale, 0.3, Tolerance);
  EXPECT_NEAR(Environment.HDRLuminanceCap, 10.0, Tolerance);
}

TEST_F(EffectManagerTest, AFlareSwellsTheGlowToItsPeakAndBack) {
  SupportBloom();
  Effects->bEnableFlaring = true;
  Effects->TargetGlowIntensity = 0.5;
  Effects->FlareMult = 2.0;
  Effects->FlareAdd = 0.5;
  Effects->FlareSceneSpecificAmount = 0.5;
  // The first frame with flaring enabled draws the waiting time and the duration, replacing the
  // initial -1. Both are random, so only their ranges are checked.
  StepFrames(1);
  EXPECT_GE(Effects->FlareTimeToNextFlare, 12.0);
  EXPECT_LT(Effects->FlareTimeToNextFlare, 20.0);
  EXPECT_GE(Effects->FlareDuration, 5.0);
  EXPECT_LT(Effects->FlareDuration, 10.0);

  // Half-way through a two-second flare the addition peaks at 0.5 × 2 + 0.5.
  Effects->FlareDuration = 2.0;
  // Elapsed time and duration are overwritten to put the flare at a known point without waiting
  // for the random values.
  Effects->FlareLengthFromLastInitiation = 1.0;
  StepFrames(1);
  EXPECT_NEAR(Effects->FlareAdditionalGlowIntensity, 1.5, Tolerance);
  // The scene amount scales only the addition, not the base glow: 0.5 + 1.5 × 0.5 = 1.25.
  EXPECT_NEAR(Effects->RootEnvironmentNode->GlowIntensity, 0.5 + 1.5 * 0.5, Tolerance);

  // The elapsed time now equals the duration, which is enough to end the flare on the next frame.
  Effects->FlareLengthFromLastInitiation = 2.0;
  StepFrames(1);
  EXPECT_FALSE(Effects->bIsFlaring);
}

}  // namespace
