/*
 * Registers the rooms 1 to 14 under their scene numbers, so a test can start in one of them and
 * walk to the others through their own exits. Fixtures built on this one call its SetUp first and
 * then add the sounds their rooms play.
 */
#pragma once

#include <gtest/gtest.h>

#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Scene/Scenes/Scene1.h"
#include "Scripts/Scene/Scenes/Scene10.h"
#include "Scripts/Scene/Scenes/Scene11.h"
#include "Scripts/Scene/Scenes/Scene12.h"
#include "Scripts/Scene/Scenes/Scene13.h"
#include "Scripts/Scene/Scenes/Scene14.h"
#include "Scripts/Scene/Scenes/Scene2.h"
#include "Scripts/Scene/Scenes/Scene3.h"
#include "Scripts/Scene/Scenes/Scene4.h"
#include "Scripts/Scene/Scenes/Scene5.h"
#include "Scripts/Scene/Scenes/Scene6.h"
#include "Scripts/Scene/Scenes/Scene7.h"
#include "Scripts/Scene/Scenes/Scene8.h"
#include "Scripts/Scene/Scenes/Scene9.h"
#include "tests/Scripts/Scene/Scenes/RoomSceneTest.h"

namespace act0_tests {

// The in-game level with the real rooms and close-ups of the ranger's house, and a plain
// location for scene 15, where Act 1 begins.
class Act0SceneTest : public room_tests::RoomSceneTest {
 protected:
  void SetUp() override {
    RoomSceneTest::SetUp();
    // Stored progress and exits refer to a room by this number, so class and number must agree:
    // with Scene9 under 8, EnterAt(8) would open the couch instead of the table.
    Register<Scene1>(1);
    Register<Scene2>(2);
    Register<Scene3>(3);
    Register<Scene4>(4);
    Register<Scene5>(5);
    Register<Scene6>(6);
    Register<Scene7>(7);
    Register<Scene8>(8);
    Register<Scene9>(9);
    Register<Scene10>(10);
    Register<Scene11>(11);
    Register<Scene12>(12);
    Register<Scene13>(13);
    Register<Scene14>(14);
    // The film after the car ends here, so the number has to exist even though no test plays the
    // scene.
    RegisterLocation(15);
  }
};

}  // namespace act0_tests
