/*
 * Checks the device profile that the constructor builds from the platform name, along with its
 * store rules, chip test, frame rate targets and information text. Platform name, touch flag and
 * frame cap live in global platform state, so the fixture saves the cap and resets the system
 * information around each test that uses it. Tests write that global state first, build a
 * DeviceManager second, and then read its fields, the captured log or the cap.
 */
#include "Scripts/Manager/DeviceManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SystemInfo.h"
#include "tests/Support/HeadlessTest.h"

namespace {

class DeviceManagerTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Taken before the test body can move the cap, so that TearDown can hand the same value to
    // whichever test runs next.
    SavedMaxFps = platform::FrameLoop::GetMaxFps();
  }
  void TearDown() override {
    platform::FrameLoop::SetMaxFps(SavedMaxFps);
    platform::SystemInfo::ResetForTests();
    HeadlessTest::TearDown();
  }

  // The name must be in place before the object is built, because the tests read DeviceName and
  // StoreName straight after construction, with no further call in between.
  static std::unique_ptr<DeviceManager> MakeOn(const std::string& PlatformName) {
    platform::SystemInfo::Get().PlatformName = PlatformName;
    return std::make_unique<DeviceManager>();
  }

  int SavedMaxFps = 0;
};

// The last row covers the fallback: the unknown name "Haiku" gives the same device, store and
// warning as "iOS".
TEST_F(DeviceManagerTest, EachPlatformGetsItsDeviceStoreAndFlags) {
  struct Case {
    const char* PlatformName;
    const char* DeviceName;
    const char* StoreName;
    const char* Warning;  // null: nothing logged
    bool bIsOldDevice;
  };
  const Case Cases[] = {
      {"PC", "PC", "Steam", "WARNING: Device is PC, but StoreName was not: Steam", false},
      {"MacOS", "MacOS", "Mac App Store", "WARNING: Device is MacOS, and StoreName was not: Steam or Mac App Store",
       false},
      {"Android", "Android", "Google Play", nullptr, true},
      {"iOS", "iOS", "iOS App Store", "WARNING: Device is iOS, but StoreName was not: iOS App Store", false},
      {"Haiku", "iOS", "iOS App Store", "WARNING: Device is iOS, but StoreName was not: iOS App Store", false},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.PlatformName);
    // Without this the warnings of the previous row would still be captured, and the exact
    // comparisons below would fail.
    platform::Log::ClearCaptured();
    const auto Device = MakeOn(Each.PlatformName);
    EXPECT_EQ(Device->DeviceName, Each.DeviceName);
    EXPECT_EQ(Device->StoreName, Each.StoreName);
    if (Each.Warning != nullptr) {
      // Equality, not a search: the warning must be the only thing that construction logs.
      EXPECT_EQ(LogText(), std::string(Each.Warning) + "\n");
    } else {
      EXPECT_EQ(LogText(), "");
    }
    EXPECT_EQ(Device->bIsOldDevice, Each.bIsOldDevice);
    // Fixed for the whole build, whatever the device.
    EXPECT_TRUE(Device->bIsMobile);
    EXPECT_FALSE(Device->bSupportsBloom);
    EXPECT_EQ(Device->GraphicsAPI, "OpenGL");
    EXPECT_EQ(Device->GPUName, "");
    EXPECT_EQ(Device->TargetMinFPS, 30);
    EXPECT_EQ(Device->TargetMaxFPS, 60);
    // -1 equals neither target, so the first request for 30 or 60 always counts as a change.
    EXPECT_EQ(Device->CurrFPS, -1);
  }
}

// Android accepts two stores and MacOS accepts two. Any other preset is replaced by the device's
// default with one log entry, so "iOS App Store" on MacOS becomes "Mac App Store", although
// "Steam" would have been kept.
TEST_F(DeviceManagerTest, StoreNamesAreKeptOnlyWhereTheySell) {
  struct Case {
    const char* DeviceName;
    const char* Preset;
    const char* Expected;
    bool bWarns;
  };
  const Case Cases[] = {
      {"Android", "Google Play", "Google Play", false}, {"Android", "Amazon", "Amazon", false},
      {"Android", "Steam", "Google Play", true},        {"PC", "Amazon", "Steam", true},
      {"PC", "Steam", "Steam", false},                  {"PC", "Google Play", "Steam", true},
      {"MacOS", "Steam", "Steam", false},               {"MacOS", "Mac App Store", "Mac App Store", false},
      {"MacOS", "iOS App Store", "Mac App Store", true}, {"iOS", "iOS App Store", "iOS App Store", false},
      {"iOS", "Mac App Store", "iOS App Store", true},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(testing::Message() << Each.DeviceName << " preset " << Each.Preset);
    platform::Log::ClearCaptured();
    EXPECT_EQ(DeviceManager::MakeStoreNameValid(Each.DeviceName, Each.Preset), Each.Expected);
    EXPECT_EQ(platform::Log::Captured().size(), Each.bWarns ? 1u : 0u);
  }
}

// A match needs "Apple A", a single digit and a later "GPU": A8X passes, A12 has two digits, and
// "Apple A9" lacks the ending. In the last row the first "Apple A" is followed by a space, so the
// search must not give up there.
TEST(DeviceManagerChipTest, EarlyAppleChipsAreOneDigitNames) {
  struct Case {
    const char* GPUName;
    bool bEarly;
  };
  const Case Cases[] = {
      {"Apple A9 GPU", true},   {"Apple A8X GPU", true},  {"Apple A12 GPU", false}, {"Apple A12X GPU", false},
      {"Apple A9", false},      {"Apple M1 GPU", false},  {"", false},              {"Apple A Apple A7 GPU", true},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.GPUName);
    EXPECT_EQ(DeviceManager::IsEarlyAppleChip(Each.GPUName), Each.bEarly);
  }
}

TEST_F(DeviceManagerTest, TheFrameRateCapIsSetOnlyWhenTheTargetChanges) {
  const auto Device = MakeOn("PC");
  // Construction leaves the cap of the previous level alone.
  platform::FrameLoop::SetMaxFps(45);
  EXPECT_EQ(platform::FrameLoop::GetMaxFps(), 45);

  Device->SetMaxTargetFPS();
  EXPECT_EQ(platform::FrameLoop::GetMaxFps(), 60);
  EXPECT_EQ(Device->CurrFPS, 60);
  // Someone else moved the cap: a second call for the same target does not touch it again.
  platform::FrameLoop::SetMaxFps(0);
  // CurrFPS is still 60, so the call leaves the cap at 0. The comparison is with the remembered
  // target, not with the actual cap.
  Device->SetMaxTargetFPS();
  EXPECT_EQ(platform::FrameLoop::GetMaxFps(), 0);

  Device->SetMinTargetFPS();
  EXPECT_EQ(platform::FrameLoop::GetMaxFps(), 30);
  Device->SetMaxTargetFPS();
  EXPECT_EQ(platform::FrameLoop::GetMaxFps(), 60);
  Device->SetMinTargetFPS();
  EXPECT_EQ(platform::FrameLoop::GetMaxFps(), 30);
  EXPECT_EQ(Device->CurrFPS, 30);
}

// The remembered target belongs to each object. Second starts at -1, so it applies 30 even though
// First already asked for it; a shared memory would leave the cap at 0.
TEST_F(DeviceManagerTest, ANewProfileAppliesItsFirstTargetWhateverTheCap) {
  platform::FrameLoop::SetMaxFps(0);
  const auto First = MakeOn("PC");
  First->SetMinTargetFPS();
  platform::FrameLoop::SetMaxFps(0);
  const auto Second = MakeOn("PC");
  Second->SetMinTargetFPS();
  EXPECT_EQ(platform::FrameLoop::GetMaxFps(), 30);
}

TEST_F(DeviceManagerTest, TheDeviceInformationIsLoggedWhenEnteringTheTree) {
  // MakeChild builds the node and enters it into the tree in one go, so the platform values must
  // be set beforehand.
  platform::SystemInfo::Get().PlatformName = "Android";
  platform::SystemInfo::Get().bHasTouchScreen = true;
  platform::Log::ClearCaptured();
  DeviceManager* Device = Root().MakeChild<DeviceManager>();
  EXPECT_EQ(Device->GetName(), "DeviceManager");
  EXPECT_TRUE(Device->bTouchScreenIsAvailable);

  const std::string Info = Device->GetDeviceInfo();
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(Info.rfind("Game version: 1.0.6(41), build date: Mar 3, 2026\n", 0), 0u);
  EXPECT_NE(Info.find("\nGraphics API: OpenGL\nVideo adapter name: "), std::string::npos);
  EXPECT_NE(Info.find("\nStore: Google Play\nis old device\ntouch screen available\n"), std::string::npos);
  const std::string LastLine = "Min fps: 30, max: 60\n";
  // Stops the test when the text is too short, since the unsigned subtraction below would wrap and
  // substr would throw.
  ASSERT_GE(Info.size(), LastLine.size());
  EXPECT_EQ(Info.substr(Info.size() - LastLine.size()), LastLine);
  // Fourteen entries; the graphics entry takes three lines.
  EXPECT_EQ(std::count(Info.begin(), Info.end(), '\n'), 16);

  EXPECT_TRUE(LogContains("Game version: 1.0.6(41), build date: Mar 3, 2026"));
  EXPECT_TRUE(LogContains("Min fps: 30, max: 60"));
}

TEST_F(DeviceManagerTest, ADesktopWithoutTouchReportsSo) {
  platform::SystemInfo::Get().bHasTouchScreen = false;
  const auto Device = MakeOn("PC");
  const std::string Info = Device->GetDeviceInfo();
  // One search across three adjacent lines checks their order as well as their wording.
  EXPECT_NE(Info.find("\nStore: Steam\nis not old device\ntouch screen not available\n"), std::string::npos);
}

}  // namespace
