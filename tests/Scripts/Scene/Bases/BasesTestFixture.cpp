/*
 * Supports scene tests by bringing a game to a given scene and turning the recorded audio calls
 * into a list of started sounds. A cursor into the recording is shared between calls: Mark skips
 * what has already happened, and CollectPlays reads on from there while it steps frames.
 */
#include "tests/Scripts/Scene/Bases/BasesTestFixture.h"

#include <algorithm>
#include <cmath>

#include "Platform/Audio/AudioSystem.h"
#include "Scripts/Components/Audio/PositionalSFXComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Manager/InGame/SceneManager.h"

namespace scene_tests {

void BasesTest::StartIdleAt(int SceneNum) {
  PrepareContinuedGame(SceneNum);
  StartInGameLevel();
  StepSeconds(SceneManager::FirstLoadLockTime);
}

// The extra frame makes sure that the transition's end has been processed.
void BasesTest::GoTo(int SceneNum) {
  ASSERT_TRUE(Scenes().TransitionScenes(SceneNum));
  StepSeconds(SceneManager::StandardTransitionTime + FrameDelta);
}

// The cast throws std::bad_cast if the active backend is not the recording one.
platform::RecordingBackend& BasesTest::Recorder() const {
  return dynamic_cast<platform::RecordingBackend&>(platform::AudioSystem::Backend());
}

void BasesTest::Mark() { NextCall = Recorder().Calls().size(); }

// Times count from the start of this call; plays recorded since the cursor but before the first
// step get time 0.
std::vector<BasesTest::Play> BasesTest::CollectPlays(double Seconds) {
  std::vector<Play> Plays;
  const auto Collect = [&](double Time) {
    const std::vector<platform::AudioCall>& Calls = Recorder().Calls();
    for (; NextCall < Calls.size(); ++NextCall) {
      const platform::AudioCall& Call = Calls[NextCall];
      if (Call.What != platform::AudioCall::Kind::Play) continue;
      Play Started{Time, Call.Sound, Call.Player};
      const size_t Slash = Started.Sound.find_last_of('/');
      if (Slash != std::string::npos) Started.Sound.erase(0, Slash + 1);
      // Without a dot, find returns npos, and the clamp to the size makes the erase a no-op
      // instead of an exception.
      Started.Sound.erase(std::min(Started.Sound.find('.'), Started.Sound.size()));
      // Searches backwards, even past the mark, for the volume last set on this player before it
      // started.
      for (size_t Back = NextCall; Back-- > 0;) {
        if (Calls[Back].Player != Call.Player) continue;
        if (Calls[Back].What == platform::AudioCall::Kind::VolumeDb) {
          Started.VolumeDb = Calls[Back].Value;
          break;
        }
      }
      for (size_t Back = NextCall; Back-- > 0;) {
        if (Calls[Back].Player == Call.Player && Calls[Back].What == platform::AudioCall::Kind::Pitch) {
          Started.Pitch = Calls[Back].Value;
          break;
        }
      }
      for (const auto& [Name, Positional] : Sounds().SoundPositionPlayers) {
        if (Positional && Positional->AudioPlayer.get() == Call.Player) Started.Place = Positional->ComponentPosition;
      }
      Plays.push_back(Started);
    }
  };
  Collect(0.0);
  // Rounded, since a quotient just below a whole number would otherwise lose a frame.
  const int Frames = static_cast<int>(std::lround(Seconds / FrameDelta));
  for (int Frame = 1; Frame <= Frames; ++Frame) {
    StepFrames(1);
    Collect(Frame * FrameDelta);
  }
  return Plays;
}

std::vector<BasesTest::Play> BasesTest::Only(const std::vector<Play>& Plays, const std::vector<std::string>& Names) {
  std::vector<Play> Kept;
  std::copy_if(Plays.begin(), Plays.end(), std::back_inserter(Kept), [&Names](const Play& Each) {
    return std::find(Names.begin(), Names.end(), Each.Sound) != Names.end();
  });
  return Kept;
}

void BasesTest::AddSounds(const std::string& Folder, const std::vector<std::string>& Names, double Seconds) {
  // Folder is joined as it stands, so it must end in a slash.
  for (const std::string& Name : Names) AddSound(Folder + Name + ".wav", Seconds);
}

}  // namespace scene_tests
