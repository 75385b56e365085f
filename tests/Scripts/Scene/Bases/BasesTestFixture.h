#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Platform/Audio/RecordingBackend.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace scene_tests {

// A scene of the tests on one of the location bases: no picture of its own, and an optional
// set-up of the test's after the base's.
template <class Base>
class FixtureOn : public Base {
 public:
  FixtureOn(int Number, int BackNumber, SceneBuild<FixtureOn> Build) : OnBuild(std::move(Build)) {
    this->SceneNum = Number;
    this->BackSceneNum = BackNumber;
    this->bShouldAutoLoadImage = false;
  }

 protected:
  void Ready() override {
    Base::Ready();
    if (OnBuild) OnBuild(*this);
  }

 private:
  SceneBuild<FixtureOn> OnBuild;
};

class BasesTest : public SceneTest {
 protected:
  // One sound that started, with the place and volume its player had then.
  struct Play {
    double Time = 0.0;
    // The file stem ("sfx_misc_crow_01").
    std::string Sound;
    const platform::Object* Player = nullptr;
    double VolumeDb = 0.0;
    double Pitch = 1.0;
    // Relative place of a positional player; (-1, -1) for a plain one.
    platform::Vec2 Place{-1.0, -1.0};
  };

  template <class Base>
  void RegisterOn(int Number, int BackNumber = 0, SceneBuild<FixtureOn<Base>> Build = {}) {
    RegisterScene(Number, [Number, BackNumber, Build] {
      return std::make_unique<FixtureOn<Base>>(Number, BackNumber, Build);
    });
  }

  // A continued game at the scene, past the first load's lock.
  void StartIdleAt(int SceneNum);
  // Loads the scene and waits until its fade-in and the transition lock are over.
  void GoTo(int SceneNum);
  platform::RecordingBackend& Recorder() const;
  // Steps frame by frame and answers every sound started meanwhile, its time counted from the
  // call; sounds started since Mark() before the first frame count at time 0.
  std::vector<Play> CollectPlays(double Seconds);
  void Mark();
  // The plays of the given sounds only.
  static std::vector<Play> Only(const std::vector<Play>& Plays, const std::vector<std::string>& Sounds);
  void AddSounds(const std::string& Folder, const std::vector<std::string>& Names, double Seconds = 0.25);

 private:
  size_t NextCall = 0;
};

}  // namespace scene_tests
