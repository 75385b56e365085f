#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/SystemInfo.h"
#include "Platform/Core/Translation.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Platform/Display/Window/System.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Level/HomeScreenLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/HomeScreen/HomeScreenManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/HomeScreen/FrontEndLinks.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace home_menu_tests {

// The device profile as a test wants it, applied after the level has built its managers and
// before the home screen is laid out.
struct DeviceSetup {
  bool bIsMobile = true;
  bool bSupportsBloom = false;
  bool bIsOldDevice = false;
  std::string StoreName = {};
};

// The home-screen level of the game with a device profile of the test's choosing.
class ConfiguredHomeLevel : public HomeScreenLevel {
 public:
  explicit ConfiguredHomeLevel(DeviceSetup PassedSetup) : Setup(std::move(PassedSetup)) {}

  void SetupAllManagers() override {
    HomeScreenLevel::SetupAllManagers();
    DeviceManager& Device = *DeviceManagerNode;
    Device.bIsMobile = Setup.bIsMobile;
    Device.bSupportsBloom = Setup.bSupportsBloom;
    Device.bIsOldDevice = Setup.bIsOldDevice;
    if (!Setup.StoreName.empty()) Device.StoreName = Setup.StoreName;
  }

 private:
  DeviceSetup Setup;
};

// The real home menu on the headless harness: its pictures in a private asset tree, the links
// it opens recorded, and the in-game level replaced by an empty one so that the start of play
// can be followed to the change of level.
class HomeMenuTest : public scene_tests::SceneTest {
 protected:
  // The step of the timing tests: fine enough that a frame's rounding stays below a millisecond
  // per delay.
  static constexpr double FineDelta = 0.00025;
  // The next chapter counts as out at this time.
  static constexpr int64_t AfterRelease = HomeScreenUI::NextChapterReleaseTime + 1;

  void SetUp() override {
    SceneTest::SetUp();
    RegisterAllLevels();
    platform::SceneTree::RegisterLevel(LevelNames::InGame, [] { return std::make_unique<platform::Node>(); });
    platform::Clock::SetUnixTimeForTests(AfterRelease);
    for (const char* Picture : {"background_label_01.png", "background_label_02.png", "button_label_01.png",
                                "button_label_02.png", "button_label_03.png", "row_label_01.png", "row_label_02.png",
                                "row_label_03.png", "arrow_01.png", "arrow_02.png", "sliding_bar_line.png",
                                "sliding_bar_circle.png", "checkmark_01.png", "checkmark_02.png"}) {
      AddPicture(std::string("Assets/UI/General/") + Picture, 8, 4);
    }
    AddPicture(HomeScreenUI::NextChapterIconPath, 8, 8);
    for (const char* Language : {"English", "French", "Japanese"}) {
      AddPicture(std::string(HomeScreenUI::SignImagePrefix) + Language + ".png", 8, 8);
    }
    FrontEndLinks::SetLinkOpenerForTests([this](std::string_view Url) {
      Opened.emplace_back(Url);
      return platform::System::IsOpenableUrl(Url);
    });
  }

  void TearDown() override {
    FrontEndLinks::SetLinkOpenerForTests({});
    platform::Clock::SetUnixTimeForTests(std::nullopt);
    platform::SystemInfo::ResetForTests();
    platform::Window::SetFullscreen(false);
    SceneTest::TearDown();
    RegisterAllLevels();
  }

  // Values put into the configuration before the level reads the save files.
  static void StoreInConfig(const std::string& Key, const platform::Variant& Value) {
    InventoryManager Saved;
    Saved.SetValueInConfig(Key, Value);
  }

  HomeScreenUI& OpenHome(DeviceSetup Setup = {}) {
    platform::SceneTree::RegisterLevel(LevelNames::Home, [Setup] { return std::make_unique<ConfiguredHomeLevel>(Setup); });
    EXPECT_TRUE(Tree().SetLevelNow(LevelNames::Home));
    HomeLevel = dynamic_cast<HomeScreenLevel*>(Tree().GetLevel());
    EXPECT_NE(HomeLevel, nullptr);
    return Menu();
  }

  // Opened and past the opening fade: the main page takes presses.
  HomeScreenUI& OpenHomeAndWait(DeviceSetup Setup = {}) {
    HomeScreenUI& Shown = OpenHome(Setup);
    StepSeconds(2.1);
    return Shown;
  }

  HomeScreenUI& Menu() const { return *HomeLevel->HomeScreenManagerNode->HomeScreenUINode; }
  InventoryManager& Store() const { return *HomeLevel->InventoryManagerNode; }
  const ScreenManager& Screen() const { return *HomeLevel->ScreenManagerNode; }

  BaseComponent* Component(std::string_view ID) const { return Menu().GetComponentByName(ID); }
  TextRectComponent* Text(std::string_view ID) const { return dynamic_cast<TextRectComponent*>(Component(ID)); }
  ImageComponent* Image(std::string_view ID) const { return dynamic_cast<ImageComponent*>(Component(ID)); }

  // The drawn box in window pixels; for a text the box of its label, which is drawn about the
  // text's pivot.
  Vector4QVL Box(std::string_view ID) const {
    const BaseComponent* Found = Component(ID);
    EXPECT_NE(Found, nullptr) << ID;
    if (Found == nullptr) return {};
    if (const auto* Caption = dynamic_cast<const TextRectComponent*>(Found)) {
      if (const platform::TextLabel* Label = Caption->GetTextLabel()) {
        const platform::Rect2 Drawn = Label->GetGlobalRect();
        return {Drawn.position.x, Drawn.position.y, Drawn.End().x, Drawn.End().y};
      }
    }
    return Found->GetComponentDimension();
  }

  // A press and a release on the component's centre.
  void Press(std::string_view ID) { Tap(Box(ID).GetCenter()); }

  // The alpha the player sees: the component's with its parents', and an image's picture.
  double ShownAlpha(std::string_view ID) const {
    const BaseComponent* Found = Component(ID);
    if (Found == nullptr) return -1.0;
    if (const auto* Picture = dynamic_cast<const ImageComponent*>(Found)) {
      if (Picture->BaseImage) return Picture->BaseImage->GetGlobalModulate().a;
    }
    return Found->GetGlobalModulate().a;
  }

  bool IsLocked(std::string_view ID) const {
    const BaseComponent* Found = Component(ID);
    EXPECT_NE(Found, nullptr) << ID;
    return Found == nullptr || Found->bLockInteraction;
  }

  std::string PicturePath(std::string_view ID) const {
    const ImageComponent* Picture = Image(ID);
    if (Picture == nullptr || !Picture->BaseImage || !Picture->BaseImage->GetTexture()) return "<none>";
    return Picture->BaseImage->GetTexture()->GetAssetPath();
  }

  void StepFine(double Seconds) { Loop().StepSeconds(Seconds, FineDelta); }

  HomeScreenLevel* HomeLevel = nullptr;
  std::vector<std::string> Opened;
};

}  // namespace home_menu_tests
