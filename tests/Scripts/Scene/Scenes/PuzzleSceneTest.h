#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/RecordingBackend.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace puzzle_tests {

// The in-game level entered at one real puzzle scene, with plain rooms for the scenes it leads
// to, the sounds it is listened for, and its saved state on disk.
class PuzzleSceneTest : public scene_tests::SceneTest {
 protected:
  // Sound files under these names, so that their plays are recorded; before the level starts.
  // They are short, so quick repeats always find a free player.
  void AddSounds(std::initializer_list<const char*> Names) {
    for (const char* Name : Names) AddSound(std::string("Audio/Sound/SFX/") + Name + ".wav", 0.05);
  }

  // Puzzle store values on disk before the level reads the save files.
  void StoreInPuzzle(const std::map<std::string, platform::Variant>& Values) {
    InventoryManager Saved;
    for (const auto& [Key, Value] : Values) Saved.SetValueInPuzzle(Key, Value);
    platform::Log::ClearCaptured();
  }

  // A continued game in the puzzle, past the first load's 1.5 seconds, so that its taps and
  // drags answer. The rooms are plain locations for every scene the puzzle may lead to.
  template <class Puzzle>
  Puzzle* EnterPuzzle(int Number, std::initializer_list<int> Rooms) {
    for (const int Room : Rooms) RegisterLocation(Room);
    RegisterScene(Number, [] { return std::make_unique<Puzzle>(); });
    PrepareContinuedGame(Number);
    StartInGameLevel();
    StepSeconds(SceneManager::FirstLoadLockTime);
    return dynamic_cast<Puzzle*>(Current());
  }

  // How often the sound has started playing so far.
  size_t CountPlays(const std::string& SoundName) const {
    auto& Recorder = dynamic_cast<platform::RecordingBackend&>(platform::AudioSystem::Backend());
    size_t Count = 0;
    for (const platform::AudioCall& Call : Recorder.Calls()) {
      Count += Call.What == platform::AudioCall::Kind::Play && Call.Sound.find("/" + SoundName + ".") != std::string::npos;
    }
    return Count;
  }

  platform::Variant PuzzleValueOnDisk(const std::string& Key) const {
    const InventoryManager Saved;
    return Saved.GetValueFromPuzzle(Key);
  }

  // The laid-out box of a component of the current scene, in window pixels.
  Vector4QVL BoxOf(const std::string& ComponentID) const {
    const BaseComponent* Component = Current() != nullptr ? Current()->GetComponentByName(ComponentID) : nullptr;
    EXPECT_NE(Component, nullptr) << ComponentID;
    return Component != nullptr ? Component->GetComponentDimension() : Vector4QVL{};
  }
  platform::Vec2 CentreOfComponent(const std::string& ComponentID) const { return BoxOf(ComponentID).GetCenter(); }

  IconUI& Icons() const { return *Level().InGameUIManagerNode->IconUINode; }
  // The icon bar lays its icons out along the inventory strip, which takes its size from its
  // picture; before the level starts.
  void AddIconBarPictures() { AddPicture("Assets/UI/InGame/Inventory/inventory_main.png", 20, 100); }
  // The centre of an icon of the icon bar ("HintButton", "ResetIcon", ...), in window pixels.
  platform::Vec2 IconCentre(const std::string& ComponentID) const {
    const BaseComponent* Icon = Icons().GetComponentByName(ComponentID);
    EXPECT_NE(Icon, nullptr) << ComponentID;
    return Icon != nullptr ? Icon->GetComponentDimension().GetCenter() : platform::Vec2{};
  }

  // Two fingers: the first takes the piece at Piece and carries it to HeldAt, then a second one
  // presses a control (an icon, a prompt's button) and lets it go, which is when it acts. The
  // piece is still held; the test lets it go with Release(HeldAt). A control pressed first would
  // not do: a pressed button of a prompt takes every other finger's press.
  void HoldPieceWhilePressing(platform::Vec2 Piece, platform::Vec2 HeldAt, platform::Vec2 Control) {
    Press(Piece);
    StepFrames(1);
    Move(HeldAt);
    StepFrames(1);
    Press(Control, 1);
    Release(Control, 1);
  }
  // The puzzle-skip prompt's yes, tapped by a second finger once the hint icon's prompt is in.
  void TapSkipPromptYes() {
    StepSeconds(0.4);
    const BaseComponent* Yes = Level().InGameUIManagerNode->PromptPuzzleSkipUINode->GetComponentByName("PromptButton1");
    ASSERT_NE(Yes, nullptr);
    Tap(Yes->GetComponentDimension().GetCenter(), 1);
  }

  int CurrentSceneNum() const { return Current() != nullptr ? Current()->SceneNum : -1; }
};

}  // namespace puzzle_tests
