#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "Platform/Core/Variant.h"
#include "Scripts/Scene/Scenes/Scene57.h"
#include "Scripts/Scene/Scenes/Scene58.h"
#include "Scripts/Scene/Scenes/Scene59.h"
#include "Scripts/Scene/Scenes/Scene60.h"
#include "Scripts/Scene/Scenes/Scene61.h"
#include "Scripts/Scene/Scenes/Scene62.h"
#include "Scripts/Scene/Scenes/Scene63.h"
#include "Scripts/Scene/Scenes/Scene92.h"
#include "tests/Scripts/Scene/Scenes/RoomSceneTest.h"

namespace act2visitor_tests {

// The in-game level with the real rooms of the visitor centre and plain locations for the
// scenes they lead to (the grounds 83, the gift-shop hall 64, the puzzles 20 and 21, the desk
// close-up 93).
class Act2VisitorTest : public room_tests::RoomSceneTest {
 protected:
  void SetUp() override {
    RoomSceneTest::SetUp();
    Register<Scene57>(57);
    Register<Scene58>(58);
    Register<Scene59>(59);
    Register<Scene60>(60);
    Register<Scene61>(61);
    Register<Scene62>(62);
    Register<Scene63>(63);
    Register<Scene92>(92);
    for (const int Plain : {20, 21, 64, 83, 93}) RegisterLocation(Plain);
  }

  // Entered at From, then moved on to the room, so that the room knows where the player came from.
  void EnterFrom(int From, int SceneNum, std::map<std::string, platform::Variant> Values = {}) {
    EnterAt(From, std::move(Values));
    MoveTo(SceneNum);
  }
  void MoveTo(int SceneNum) {
    Scenes().TransitionScenes(SceneNum);
    SettleTransition();
  }

  // Whether the room asked for the picture file of its folder (the test tree has none, so each
  // request is logged with its path).
  bool AskedFor(int SceneNum, const std::string& File) const {
    return LogContains("Scene" + std::to_string(SceneNum) + "/" + File);
  }
};

}  // namespace act2visitor_tests
