/*
 * Runs scenes built on the location bases of each act in a level, one kind of base at a time, and
 * reads back what entering them left in the effect and sound managers. Sounds are checked in two
 * ways: through the sound controller's slots, which hold the settings and timers of repeated
 * sequences, and through the recorded plays, which show what was really started and when. Most
 * tests follow the same path: register scenes by number, start idle at one, then move on with GoTo
 * and compare. Mark has to come before the action whose sounds CollectPlays is to answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Platform/Audio/Decibels.h"
#include "Platform/Core/Random.h"
#include "Scripts/Components/Audio/AudioComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0ExteriorScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0InteriorScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1ExteriorScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1TunnelScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2ExteriorScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2GiftShopScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3InteriorScenes.h"
#include "Scripts/Scene/InGameUI/FlashlightUI.h"
#include "tests/Scripts/Scene/Bases/BasesTestFixture.h"

namespace scene_tests {
namespace {

// One frame of slack on each side of a timed expectation.
constexpr double Slack = 1.0 / 60.0 + 1e-9;
// The order counts: the volume table of the outdoor calls takes its two crow volumes by index from
// this list.
const std::vector<std::string> Crows{"sfx_misc_crow_01", "sfx_misc_crow_02"};
const std::vector<std::string> Birds{"sfx_misc_birds1_01", "sfx_misc_birds1_02", "sfx_misc_birds1_03",
                                     "sfx_misc_birds1_04", "sfx_misc_birds1_05"};
const std::vector<std::string> Steps{"sfx_action_stepoutside2_01", "sfx_action_stepoutside2_02",
                                     "sfx_action_stepoutside2_03"};
// The entering test looks for playing ambiences among these names only, so an ambience that a base
// starts must be listed here for the test to notice it.
const std::vector<std::string> Ambiences{"ambience_birds_01", "ambience_birds_02", "ambience_birds_03",
                                         "ambience_forest_01", "ambience_vent_01"};

// Adds the sounds of the outdoor beds to the fixture, and gives the tests a view of the sound
// controller's sequence slots.
class PerActBasesTest : public BasesTest {
 protected:
  void SetUp() override {
    BasesTest::SetUp();
    // Ambiences get 3 seconds, while the calls and steps below keep the default of 0.25.
    AddSounds("Audio/Sound/Ambience/", Ambiences, 3.0);
    AddSounds("Audio/Sound/SFX/", Crows);
    AddSounds("Audio/Sound/SFX/", Birds);
    AddSounds("Audio/Sound/SFX/", Steps);
  }

  // The linear volume of a sound-controller multiplier at the test's sound volume.
  double DbOf(double Multiplier) const { return Sounds().GetVolumeDb(Multiplier); }

  // A slot with an empty name holds no sequence and is skipped. The set drops the slot order, so
  // tests compare which sequences run and not where they sit.
  std::set<std::string> RunningSequences() const {
    std::set<std::string> Names;
    for (const std::string& Name : Sounds().RandomRepeatedDelayedSoundNames) {
      if (!Name.empty()) Names.insert(Name);
    }
    return Names;
  }

  // Answers a pointer into the controller's own slot, not a copy, so read it before anything
  // cancels or replaces the sequence. A slot counts only if it has both the name and its data;
  // otherwise the answer is null, which callers assert against first.
  const SoundController::RandomRepeatedDelayedSoundData* SequenceData(const std::string& Name) const {
    for (size_t Slot = 0; Slot < Sounds().RandomRepeatedDelayedSoundNames.size(); ++Slot) {
      if (Sounds().RandomRepeatedDelayedSoundNames[Slot] == Name && Sounds().RandomRepeatedDelayedSoundsData[Slot]) {
        return &*Sounds().RandomRepeatedDelayedSoundsData[Slot];
      }
    }
    return nullptr;
  }
};

// Hides the type of the base behind a common factory type, so that scenes on different bases can
// stand in one table of cases. The scene gets 0 as its back number and an empty set-up, which
// FixtureOn skips.
template <class Base>
SceneScripts::Factory On(int Number) {
  return [Number] { return std::make_unique<FixtureOn<Base>>(Number, 0, SceneBuild<FixtureOn<Base>>{}); };
}

// Lighting and sound bed of each base on entering

struct EnteringCase {
  // Shown by SCOPED_TRACE, so that a failure inside the loop tells which base it belongs to.
  const char* Base;
  SceneScripts::Factory Make;
  double Glow;
  double Flare;
  double Threshold;
  double Bloom;
  // Ambience name to its sound-controller multiplier. DbOf turns the multiplier into the decibels
  // expected of the player.
  std::map<std::string, double> Ambience;
  // Names of the repeated sequences that must run, with no others beside them; empty for a base
  // without any.
  std::set<std::string> Sequences;
};

// Enters every base under the same scene number, from a plain location and in a fresh level for
// each case.
TEST_F(PerActBasesTest, EachBaseSetsItsLightingAndSoundBedOnEntering) {
  constexpr int Number = 3;
  const std::set<std::string> Outdoor{"crows", "birds"};
  // The two outdoor ambiences of Act 3 are 1.1 times those of Act 2: 0.035 becomes 0.0385 and 0.3
  // becomes 0.33.
  const std::vector<EnteringCase> Cases{
      {"Act0Exterior", On<BaseAct0ExteriorScenes>(Number), 0.065, 0.03, 0.5, 0.0, {{"ambience_birds_02", 0.2}}, {}},
      {"Act0Interior", On<BaseAct0InteriorScenes>(Number), 0.035, 0.015, 0.5, 0.0, {}, {}},
      {"Act1Exterior", On<BaseAct1ExteriorScenes>(Number), 0.05, 0.02, 0.5, 0.0, {{"ambience_birds_01", 2.5}}, Outdoor},
      {"Act1Interior", On<BaseAct1InteriorScenes>(Number), 0.04, 0.025, 0.5, 0.0, {}, {}},
      {"Act1Tunnel", On<BaseAct1TunnelScenes>(Number), 0.045, 0.015, 0.5, 0.0, {{"ambience_vent_01", 0.3}}, {}},
      {"Act2Exterior",
       On<BaseAct2ExteriorScenes>(Number),
       0.065,
       0.04,
       0.6,
       0.0,
       {{"ambience_birds_03", 0.035}, {"ambience_forest_01", 0.3}},
       Outdoor},
      {"Act2GiftShop", On<BaseAct2GiftShopScenes>(Number), 0.085, 0.015, 0.5, 0.0, {}, {}},
      {"Act2Interior", On<BaseAct2InteriorScenes>(Number), 0.09, 0.035, 0.5, 0.0, {}, {}},
      {"Act3Exterior",
       On<BaseAct3ExteriorScenes>(Number),
       0.075,
       0.025,
       0.65,
       0.2,
       {{"ambience_birds_03", 0.0385}, {"ambience_forest_01", 0.33}},
       {"birds2", "owl1", "chipmunk1", "crows", "treecreak"}},
      {"Act3Interior", On<BaseAct3InteriorScenes>(Number), 0.04, 0.025, 0.7, 0.2, {}, {}},
  };
  // The neutral start: each base is then entered by a transition, after bloom has been loaded, and
  // not as the first scene of the level.
  RegisterLocation(2);
  for (const EnteringCase& Case : Cases) {
    SCOPED_TRACE(Case.Base);
    RegisterScene(Number, Case.Make);
    StartIdleAt(2);
    // The lighting acts only while bloom is loaded, which the device profile never allows.
    Level().DeviceManagerNode->bSupportsBloom = true;
    // Bloom has to be loaded before GoTo, because the base sets its lighting while it is being
    // entered.
    EffectManager& Effects = *Level().EffectManagerNode;
    Effects.bLoadBloom = true;
    Effects.LoadBloom();
    GoTo(Number);

    // These are the targets the effects move towards, so the checks do not depend on how far the
    // animation has come.
    EXPECT_DOUBLE_EQ(Effects.TargetGlowIntensity, Case.Glow);
    EXPECT_DOUBLE_EQ(Effects.TargetFlareSceneSpecificAmount, Case.Flare);
    EXPECT_DOUBLE_EQ(Effects.TargetHDRThreshold, Case.Threshold);
    EXPECT_DOUBLE_EQ(Effects.TargetBloom, Case.Bloom);
    EXPECT_DOUBLE_EQ(Effects.TargetHDRScale, 0.25);
    EXPECT_DOUBLE_EQ(Effects.TargetHDRLuminanceCap, 12.0);
    EXPECT_NEAR(Effects.EnvironmentAnimationDuration, 0.95 * SceneManager::StandardTransitionTime, 1e-12);

    // Comparing whole sets catches an ambience too many as well as one that is missing.
    std::set<std::string> Playing;
    for (const std::string& Name : Ambiences) {
      if (Sounds().CheckIfAmbientLoopSoundIsPlaying(Name)) Playing.insert(Name);
    }
    std::set<std::string> Wanted;
    for (const auto& [Name, Multiplier] : Case.Ambience) {
      Wanted.insert(Name);
      const AudioComponent* Player = Sounds().GetPlayingAmbientSound(Name);
      ASSERT_NE(Player, nullptr) << Name;
      // Any fade-in is over by now.
      EXPECT_NEAR(Player->AudioPlayer->GetVolumeDb(), DbOf(Multiplier), 1e-9) << Name;
    }
    EXPECT_EQ(Playing, Wanted);
    EXPECT_EQ(RunningSequences(), Case.Sequences);
    // Ends the level and lets a frame pass, so that no sound or lighting of this base is carried
    // into the next case.
    StopLevel();
    StepFrames(1);
  }
}

// Uses TransitionScenes directly, because GoTo waits for the scene's fade-in and the lock to end,
// and the hum's own fade would be missed.
TEST_F(PerActBasesTest, TheTunnelHumFadesInOverHalfASecond) {
  RegisterLocation(2);
  RegisterOn<BaseAct1TunnelScenes>(40);
  StartIdleAt(2);
  ASSERT_TRUE(Scenes().TransitionScenes(40));
  const AudioComponent* Hum = Sounds().GetPlayingAmbientSound("ambience_vent_01");
  ASSERT_NE(Hum, nullptr);
  StepSeconds(0.25);
  // Halfway through the fade the hum must still be clearly quieter, by more than 1 dB, than its
  // final 0.3.
  EXPECT_LT(Hum->AudioPlayer->GetVolumeDb(), DbOf(0.3) - 1.0);
  // Completes the half second, with a frame to spare for the last step of the fade.
  StepSeconds(0.25 + Slack);
  EXPECT_NEAR(Hum->AudioPlayer->GetVolumeDb(), DbOf(0.3), 1e-9);
}

// The Act 3 outdoor sound bed

TEST_F(PerActBasesTest, TheAct3OutdoorBedCarriesItsFactorsAlsoOnAPuzzle) {
  // What one slot must hold. Volumes has one entry for each sound of the sequence, so its size is
  // also the expected number of sounds.
  struct Sequence {
    const char* Name;
    double DelayMin;
    double DelayMax;
    std::vector<double> Volumes;
    double XMax;
    double Pitch;
  };
  // The crows' volumes are 1.375 times those of Act 1: 1.15 becomes 1.58125 and 0.0575 becomes
  // 0.0790625. Their shortest and longest waits are 45 and 90 seconds here, against 35 and 80
  // there.
  const std::vector<Sequence> Sequences{
      {"birds2", 12.0, 30.0, std::vector<double>(5, 0.48125), 0.8, 1.0},
      {"owl1", 45.0, 100.0, {0.6875, 1.375, 1.5125}, 0.65, 1.0},
      {"chipmunk1", 30.0, 75.0, std::vector<double>(3, 0.34375), 0.65, 1.0},
      {"crows", 45.0, 90.0, {1.58125, 0.0790625}, 0.8, 1.0},
      {"treecreak", 20.0, 35.0, std::vector<double>(4, 0.089375), 0.8, 0.75},
  };
  // The set-up runs after the puzzle base's Ready and asks for the bed itself, which shows that
  // the bed does not need the Act 3 exterior base.
  RegisterOn<BasePuzzleGameScene>(136, 0, [](FixtureOn<BasePuzzleGameScene>& Puzzle) {
    Puzzle.PlayAct3ExteriorAmienceSounds();
  });
  StartIdleAt(136);
  for (const Sequence& Expected : Sequences) {
    SCOPED_TRACE(Expected.Name);
    const SoundController::RandomRepeatedDelayedSoundData* Data = SequenceData(Expected.Name);
    ASSERT_NE(Data, nullptr);
    EXPECT_DOUBLE_EQ(Data->DelayTimeMin, Expected.DelayMin);
    EXPECT_DOUBLE_EQ(Data->DelayTimeMax, Expected.DelayMax);
    // Both sizes are asserted before the loop, which indexes the arrays by the expected length.
    ASSERT_EQ(Data->VolumeAdjustArr.size(), Expected.Volumes.size());
    ASSERT_EQ(Data->RandomSounds.size(), Expected.Volumes.size());
    for (size_t Index = 0; Index < Expected.Volumes.size(); ++Index) {
      EXPECT_NEAR(Data->VolumeAdjustArr[Index], Expected.Volumes[Index], 1e-12) << Index;
      EXPECT_DOUBLE_EQ(Data->RelPosXMin[Index], 0.2);
      EXPECT_DOUBLE_EQ(Data->RelPosXMax[Index], Expected.XMax);
    }
    EXPECT_DOUBLE_EQ(Data->PitchScale, Expected.Pitch);
    EXPECT_DOUBLE_EQ(Data->VolumeVariance, 0.5);
    EXPECT_DOUBLE_EQ(Data->FadeInTime, 0.0);
  }
  ASSERT_NE(Sounds().GetPlayingAmbientSound("ambience_forest_01"), nullptr);
  EXPECT_NEAR(Sounds().GetPlayingAmbientSound("ambience_forest_01")->AudioPlayer->GetVolumeDb(), DbOf(0.33), 1e-9);
}

// Random repeated sounds

TEST_F(PerActBasesTest, OutdoorCallsRepeatWithinTheirWaitsPlacesAndVolumes) {
  // Starts the level by hand instead of with StartIdleAt, which would run past the first lock
  // before any collecting. With Mark set before the start, the times below count from the
  // beginning of the level, as the check of the first wait needs.
  RegisterOn<BaseAct1ExteriorScenes>(15);
  PrepareContinuedGame(15);
  Mark();
  StartInGameLevel();
  const std::vector<Play> Plays = CollectPlays(420.0);

  struct Sequence {
    const char* Name;
    const std::vector<std::string>& Sounds;
    double DelayMin;
    double DelayMax;
    std::map<std::string, double> Volumes;
    size_t AtLeast;
  };
  // The minimum counts follow from the longest waits. Crows call at 40, 120, 200, 280 and 360
  // seconds at the latest, which makes 5 in 420 seconds. Birds call at 17.5 and then every 35
  // seconds at the latest, which makes 12, so 11 leaves one to spare.
  std::map<std::string, double> BirdVolumes;
  for (const std::string& Bird : Birds) BirdVolumes[Bird] = 0.9;
  const std::vector<Sequence> Sequences{
      {"crows", Crows, 35.0, 80.0, {{Crows[0], 1.15}, {Crows[1], 0.0575}}, 5},
      {"birds", Birds, 15.0, 35.0, BirdVolumes, 11},
  };
  for (const Sequence& Expected : Sequences) {
    SCOPED_TRACE(Expected.Name);
    const std::vector<Play> Calls = Only(Plays, Expected.Sounds);
    // Must stop the test when it fails, since the next lines read the first call.
    ASSERT_GE(Calls.size(), Expected.AtLeast);
    // The first call comes after half a wait, so a fresh place is not silent for long.
    EXPECT_GE(Calls[0].Time, Expected.DelayMin / 2.0 - Slack);
    // For the crows the first call falls between 17.5 and 40 seconds, for the birds between 7.5
    // and 17.5, with a frame of slack at either end.
    EXPECT_LE(Calls[0].Time, Expected.DelayMax / 2.0 + Slack);
    std::set<std::string> Heard;
    for (size_t Index = 0; Index < Calls.size(); ++Index) {
      const Play& Call = Calls[Index];
      Heard.insert(Call.Sound);
      if (Index > 0) {
        // Measured from start to start of neighbouring calls, and only from the second on, as the
        // first wait is halved.
        const double Gap = Call.Time - Calls[Index - 1].Time;
        EXPECT_GE(Gap, Expected.DelayMin - Slack) << Index;
        EXPECT_LE(Gap, Expected.DelayMax + Slack) << Index;
      }
      EXPECT_GE(Call.Place.x, 0.2) << "a positional player, placed across the screen";
      EXPECT_LE(Call.Place.x, 0.8);
      EXPECT_DOUBLE_EQ(Call.Place.y, 0.5);
      const double Volume = Expected.Volumes.at(Call.Sound);
      // Each call may vary between half and the whole of its sound's volume: the first crow
      // between the multipliers 0.575 and 1.15. The comparison is in decibels, hence the
      // conversion of both bounds.
      EXPECT_GE(Call.VolumeDb, DbOf(Volume * 0.5) - 1e-9);
      EXPECT_LE(Call.VolumeDb, DbOf(Volume) + 1e-9);
    }
    EXPECT_GT(Heard.size(), 1u) << "each call picks one of the sequence's sounds";
  }
}

// Follows one ambience player and one timer through a change of place. Finding the same objects
// afterwards, with the timer simply further on, proves that the second scene did not restart them.
TEST_F(PerActBasesTest, TheBedRunsOnAcrossOutdoorPlacesAndEndsWithTheLevel) {
  RegisterOn<BaseAct1ExteriorScenes>(15);
  RegisterOn<BaseAct1ExteriorScenes>(16);
  StartIdleAt(15);
  const AudioComponent* Ambience = Sounds().GetPlayingAmbientSound("ambience_birds_01");
  ASSERT_NE(Ambience, nullptr);
  const platform::Timer* CrowWait = nullptr;
  for (size_t Slot = 0; Slot < Sounds().RandomRepeatedDelayedSoundNames.size(); ++Slot) {
    // Names and timers share the slot index, so the slot named "crows" leads to the timer of the
    // crows' wait.
    if (Sounds().RandomRepeatedDelayedSoundNames[Slot] == "crows") CrowWait = Sounds().RandomDelayTimers[Slot].Get();
  }
  ASSERT_NE(CrowWait, nullptr);
  const double WaitBefore = CrowWait->GetTimeLeft();
  // The wait has to outlast the move. If it ran out on the way, a new one would begin and the
  // subtraction below would compare two different waits.
  ASSERT_GT(WaitBefore, 1.0);
  // A reference that can be asked whether its scene still exists, where a plain pointer would
  // dangle after the move.
  const platform::Ref<BaseGameScene> Fifteen(Current());

  Mark();
  GoTo(16);
  ASSERT_FALSE(Fifteen.IsValid()) << "the first place is gone";
  EXPECT_EQ(Sounds().GetPlayingAmbientSound("ambience_birds_01"), Ambience) << "the ambience was not started again";
  // The move takes the transition time and one frame, and the wait must be shorter by just that.
  // The tolerance of 0.02 is a little over one frame.
  EXPECT_NEAR(CrowWait->GetTimeLeft(), WaitBefore - SceneManager::StandardTransitionTime - FrameDelta, 0.02)
      << "the crows' wait was not started again";
  EXPECT_EQ(RunningSequences(), (std::set<std::string>{"crows", "birds"}));
  // 90 seconds is more than the crows' longest wait of 80, so a running sequence must call at
  // least once.
  EXPECT_FALSE(Only(CollectPlays(90.0), Crows).empty()) << "the crows call on in the next place";

  StopLevel();
  // The recorder keeps earlier calls too, so only those added after the level stopped are looked
  // at.
  const size_t Before = Recorder().Calls().size();
  StepSeconds(120.0);
  const std::vector<platform::AudioCall>& Calls = Recorder().Calls();
  for (size_t Index = Before; Index < Calls.size(); ++Index) {
    EXPECT_NE(Calls[Index].What, platform::AudioCall::Kind::Play) << "nothing calls once the level is gone";
  }
}

// Both acts name a sequence "crows" but with different settings, and the one already running wins.
TEST_F(PerActBasesTest, ARunningSequenceKeepsItsSettingsWhenAct3AsksForItAgain) {
  RegisterOn<BaseAct1ExteriorScenes>(80);
  RegisterOn<BaseAct3ExteriorScenes>(95);
  StartIdleAt(80);
  // Leaves only the crows running. The set expected in Act 3 has no "birds", so without this line
  // the Act 1 birds would still be in it.
  Current()->CancelRandomRepeatedDelayedSound("birds");
  GoTo(95);
  EXPECT_EQ(RunningSequences(), (std::set<std::string>{"birds2", "owl1", "chipmunk1", "crows", "treecreak"}));
  const SoundController::RandomRepeatedDelayedSoundData* CrowData = SequenceData("crows");
  ASSERT_NE(CrowData, nullptr);
  EXPECT_DOUBLE_EQ(CrowData->DelayTimeMin, 35.0) << "the Act 1 crows, not those of Act 3";
  EXPECT_DOUBLE_EQ(CrowData->VolumeAdjustArr[0], 1.15);
}

// Cancels the bed of each act in turn, and checks that sequences end at once while ambiences fade
// out.
TEST_F(PerActBasesTest, CancellingTheOutdoorBedStopsOnlyThatActsSounds) {
  RegisterOn<BaseAct1ExteriorScenes>(79);
  RegisterOn<BaseAct3ExteriorScenes>(95);
  StartIdleAt(79);
  auto& Act1 = dynamic_cast<BaseAct1ExteriorScenes&>(*Current());
  const AudioComponent* Birds01 = Sounds().GetPlayingAmbientSound("ambience_birds_01");
  ASSERT_NE(Birds01, nullptr);
  Act1.CancelAllAmbientSounds();
  EXPECT_TRUE(RunningSequences().empty());
  StepSeconds(0.4);
  EXPECT_TRUE(Birds01->IsAudioPlaying()) << "the ambience fades out over 0.5 seconds";
  // Brings the total to 0.55 seconds, just past the end of the fade.
  StepSeconds(0.15);
  EXPECT_FALSE(Birds01->IsAudioPlaying());
  Mark();
  // 200 seconds is more than twice the crows' longest wait, so a timer that had survived the
  // cancelling would show up here.
  EXPECT_TRUE(Only(CollectPlays(200.0), Crows).empty());

  // Act 3 leaves a bird ambience of Act 1 alone.
  Act1.PlayAmbientSound("ambience_birds_01", 2.5);
  // Act1 refers to the scene being left here and must not be used after this move.
  GoTo(95);
  auto& Act3 = dynamic_cast<BaseAct3ExteriorScenes&>(*Current());
  const AudioComponent* Forest = Sounds().GetPlayingAmbientSound("ambience_forest_01");
  const AudioComponent* Birds03 = Sounds().GetPlayingAmbientSound("ambience_birds_03");
  // Both Act 3 ambiences must have been playing first, or their silence at the end would prove
  // nothing.
  ASSERT_NE(Forest, nullptr);
  ASSERT_NE(Birds03, nullptr);
  Act3.CancelAllAmbientSounds();
  EXPECT_TRUE(RunningSequences().empty());
  StepSeconds(0.55);
  EXPECT_FALSE(Forest->IsAudioPlaying());
  EXPECT_FALSE(Birds03->IsAudioPlaying());
  EXPECT_TRUE(Sounds().CheckIfAmbientLoopSoundIsPlaying("ambience_birds_01"));
}

// Footsteps

TEST_F(PerActBasesTest, FootstepsComeNowAndThenAsAShuffledRun) {
  RegisterOn<BaseAct3ExteriorScenes>(100);
  StartIdleAt(100);
  auto& Scene = dynamic_cast<BaseAct3ExteriorScenes&>(*Current());
  Scene.CancelAllAmbientSounds();
  int Runs = 0;
  std::vector<Play> FirstRun;
  for (int Call = 0; Call < 200; ++Call) {
    Mark();
    Scene.PlayRandomFootStepSounds();
    // The steps of a run start at 0, 0.6 and 1.2 seconds. Two seconds take in the whole run and
    // keep it apart from the next call.
    const std::vector<Play> Plays = Only(CollectPlays(2.0), Steps);
    if (Plays.empty()) continue;
    ++Runs;
    if (FirstRun.empty()) FirstRun = Plays;
  }
  // 15 in 100 means about 30 runs in 200 calls. The bounds of 15 and 50 are wide because the
  // outcome is random.
  EXPECT_GE(Runs, 15) << "about 15 calls in 100 play";
  EXPECT_LE(Runs, 50);
  // One run plays each of the three steps; the set below then shows that none came twice.
  ASSERT_EQ(FirstRun.size(), 3u);
  std::set<std::string> Heard;
  for (size_t Index = 0; Index < FirstRun.size(); ++Index) {
    Heard.insert(FirstRun[Index].Sound);
    EXPECT_NEAR(FirstRun[Index].Time, 0.6 * static_cast<double>(Index), 1e-9);
    EXPECT_NEAR(FirstRun[Index].VolumeDb, DbOf(0.055), 1e-9);
    EXPECT_NEAR(FirstRun[Index].Pitch, 0.95, 1e-12);
  }
  EXPECT_EQ(Heard.size(), 3u);
}

// Going home from a tunnel

TEST_F(PerActBasesTest, GoingHomeFromATunnelEndsTheFlickerOnlyWithThePowerOff) {
  struct Case {
    // Three states of the stored value: "no", "yes" and an empty variant. Only "no" ends the
    // flicker, so an empty value counts like power that is on.
    platform::Variant Power;
    bool bStillFlickering;
  };
  RegisterOn<BaseAct1TunnelScenes>(41);
  for (const Case& Each : {Case{"no", false}, Case{"yes", true}, Case{platform::Variant(), true}}) {
    SCOPED_TRACE(Each.Power.ToDisplayString());
    PrepareContinuedGame(41);
    StoreInMain({{"1_PowerOn", Each.Power}});
    StartIdleAt(41);
    FlashlightUI& Flashlight = *Level().InGameUIManagerNode->FlashlightUINode;
    // Switched on by the test, so that a false afterwards can only come from going home.
    Flashlight.bIsFlickeringFlashlight = true;
    Scenes().ExecuteGoingHome();
    EXPECT_EQ(Flashlight.bIsFlickeringFlashlight, Each.bStillFlickering);
    StopLevel();
    StepFrames(1);
  }
}

// Dust

TEST_F(PerActBasesTest, OutdoorBasesOfActs1And2PrepareWindBlownDustWithoutStartingIt) {
  RegisterLocation(2);
  RegisterOn<BaseAct1ExteriorScenes>(16);
  RegisterOn<BaseAct2ExteriorScenes>(82);
  RegisterOn<BaseAct3ExteriorScenes>(96);
  StartIdleAt(2);
  for (const int Number : {16, 82}) {
    SCOPED_TRACE(Number);
    GoTo(Number);
    BaseGameScene& Scene = *Current();
    // The two acts' bases are cast separately to reach their DustParticleScene. The reference is
    // kept so that its end can be checked after leaving.
    const platform::Ref<DustParticleAnimationScene> Dust =
        Number == 16 ? dynamic_cast<BaseAct1ExteriorScenes&>(Scene).DustParticleScene
                     : dynamic_cast<BaseAct2ExteriorScenes&>(Scene).DustParticleScene;
    ASSERT_TRUE(Dust.IsValid());
    // The named entry, the member and the child of the front node must all be one and the same
    // object.
    EXPECT_EQ(Scene.Animations.at("DustParticles1").Get(), Dust.Get());
    EXPECT_EQ(Dust->GetParent(), Scene.FrontNode.Get());
    EXPECT_EQ(Dust->NumParticles, 50);
    EXPECT_DOUBLE_EQ(Dust->ExtendRadius, 0.3);
    EXPECT_DOUBLE_EQ(Dust->ParticleSize, 0.00245);
    EXPECT_DOUBLE_EQ(Dust->SizeVariation, 0.75);
    EXPECT_DOUBLE_EQ(Dust->AlphaVariation, 0.175);
    EXPECT_DOUBLE_EQ(Dust->DespawnIfDistanceFromCenterGreaterThan, 0.75);
    EXPECT_EQ(Dust->CustomMaskValue, 32);
    EXPECT_DOUBLE_EQ(Dust->SpawnNewParticleTime, 1.0);
    EXPECT_DOUBLE_EQ(Dust->ParticleLifespan, 65.0);
    EXPECT_EQ(Dust->NewParticleSpawnRegion, Vector4QVL(-0.02, -0.4, 0.08, 0.5));
    EXPECT_EQ(Dust->RectSpawnBoundingBox, Vector4QVL(0.0, 0.0, 0.88, 1.0));
    EXPECT_EQ(Dust->WhichShapeForSpawnedParticles, 1);
    EXPECT_FALSE(Dust->bShouldUseAttractionPoints);
    EXPECT_DOUBLE_EQ(Dust->StartingVelocity, 10.0);
    EXPECT_DOUBLE_EQ(Dust->MaxVelocity, 12.0);
    EXPECT_DOUBLE_EQ(Dust->StartingDirectionVector.x, 1.0);
    EXPECT_DOUBLE_EQ(Dust->StartingDirectionVector.y, 0.3);
    EXPECT_DOUBLE_EQ(Dust->GetModulate().a, 0.8);
    // Three seconds, against a SpawnNewParticleTime of 1.0, give dust that had started by mistake
    // time to show itself.
    StepSeconds(3.0);
    EXPECT_FALSE(Dust->IsAnimationStarted());
    EXPECT_EQ(Dust->GetNumberOfParticles(), 0) << "a location starts it when it wants dust";
    EXPECT_TRUE(Dust->SetupAnimationScene());
    // Setting up fills in all 50 particles at once, with no frame stepped in between.
    EXPECT_EQ(Dust->GetNumberOfParticles(), 50);
    GoTo(2);
    EXPECT_FALSE(Dust.IsValid()) << "the dust goes with its location";
  }
  // The Act 3 base has the same member but leaves it empty, and no other animation is registered
  // either.
  GoTo(96);
  EXPECT_FALSE(dynamic_cast<BaseAct3ExteriorScenes&>(*Current()).DustParticleScene.IsValid());
  EXPECT_TRUE(Current()->Animations.empty());
}

}  // namespace
}  // namespace scene_tests
