#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/SceneTree.h"

namespace testing_support {

// The headless harness every game test runs on: a fresh scene tree on the fake clock, a private
// user data folder, captured log lines, and helpers that step frames and send input.
class HeadlessTest : public ::testing::Test {
 protected:
  static constexpr double FrameDelta = 1.0 / 60.0;

  void SetUp() override;
  void TearDown() override;

  platform::SceneTree& Tree() { return *SceneTreeNode; }
  const platform::SceneTree& Tree() const { return *SceneTreeNode; }
  platform::Node& Root() { return *SceneTreeNode->GetRoot(); }
  platform::FrameLoop& Loop() { return *Frames; }
  // Throws the whole tree away and builds an empty one, as a restart of the game does; the user
  // data folder stays.
  void ReplaceTree();
  const std::string& DataFolder() const { return DataRoot; }

  void StepFrames(int frames) { Frames->StepFrames(frames, FrameDelta); }
  void StepSeconds(double seconds) { Frames->StepSeconds(seconds, FrameDelta); }

  // Mouse and touch input in window pixels.
  void Send(const platform::InputEvent& event) { SceneTreeNode->PushInput(event); }
  void Tap(platform::Vec2 position, int finger = 0);
  void Click(platform::Vec2 position);
  void Drag(platform::Vec2 from, platform::Vec2 to, int moves = 4, int finger = 0);
  void Pinch(platform::Vec2 center, double startGap, double endGap, int moves = 4);
  // One finger's press, motion and release, for input that interleaves with another finger's.
  void Press(platform::Vec2 position, int finger = 0);
  void Move(platform::Vec2 position, int finger = 0);
  void Release(platform::Vec2 position, int finger = 0);

  bool LogContains(const std::string& fragment) const;
  std::string LogText() const;

 private:
  std::string DataRoot;
  std::unique_ptr<platform::SceneTree> SceneTreeNode;
  std::unique_ptr<platform::FrameLoop> Frames;
};

}  // namespace testing_support
