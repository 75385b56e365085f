/*
 * Checks the photo flash and the flashlight shade by stepping a level through time and reading the
 * alpha of their layers. StartFlash and StartFlashlight each start a plain level, set the device
 * name, create the node and keep a pointer to it, which the alpha helpers then read. The flicker
 * tests write a running state by hand and watch what StopFlickeringFlashlight leaves behind. The
 * last test starts the real in-game level instead and takes both nodes from its interface manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/InGameUI/FlashUI.h"
#include "Scripts/Scene/InGameUI/FlashlightUI.h"
#include "tests/Scripts/Scene/GeneralUI/UITestSupport.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace ui_tests {
namespace {

constexpr double Tolerance = 0.02;

class FlashTest : public scene_tests::SceneTest {
 protected:
  FlashUI& StartFlash(const std::string& DeviceName = "") {
    StartPlainLevel();
    // The name has to be in place before MakeChild: the Android test checks colour and blend mode
    // straight after this call, with no frame stepped in between. An empty name keeps the level's
    // own device name.
    if (!DeviceName.empty()) Level().DeviceManagerNode->DeviceName = DeviceName;
    Flash = Level().MakeChild<FlashUI>();
    return *Flash;
  }

  FlashlightUI& StartFlashlight(const std::string& DeviceName = "") {
    AddPicture(FlashlightUI::ShadeImagePath);
    StartPlainLevel();
    if (!DeviceName.empty()) Level().DeviceManagerNode->DeviceName = DeviceName;
    Flashlight = Level().MakeChild<FlashlightUI>();
    return *Flashlight;
  }

  double AddAlpha() const { return Flash->AddRect->GetComponentAlpha(); }
  double OverlayAlpha() const { return Flash->OverlayRect->GetComponentAlpha(); }
  std::string OverlayProgram() const {
    // A rect without a material gives an empty program, which is how the Android test recognises
    // the plain wash.
    const auto& Material = Flash->OverlayRect->GetColorRect()->GetMaterial();
    return Material ? Material->GetProgram() : std::string();
  }
  double ShadeAlpha() const { return Flashlight->MultRect->GetComponentAlpha(); }

  // A flicker in the middle of a burst, as the tunnel leaves it.
  void PretendFlickerRuns() {
    // The state is written directly, so the tests know the exact starting alpha of 0.3 and every
    // value differs from its reset value. The 12 second timer cannot run out within the half
    // second or less that these tests step.
    Flashlight->bIsFlickeringFlashlight = true;
    Flashlight->FlashlightMultiplier = 4.5;
    Flashlight->FlashLightOffset = 0.065;
    Flashlight->FlashlightFlickerInt = 3;
    Flashlight->FlashlightTimer->Start(12.0);
    Flashlight->MultRect->SetComponentAlpha(0.3);
  }

  void ExpectFlickerReset() const {
    EXPECT_FALSE(Flashlight->bIsFlickeringFlashlight);
    EXPECT_DOUBLE_EQ(Flashlight->FlashlightMultiplier, 1.0);
    EXPECT_DOUBLE_EQ(Flashlight->FlashLightOffset, 0.0);
    EXPECT_EQ(Flashlight->FlashlightFlickerInt, 0);
    EXPECT_TRUE(Flashlight->FlashlightTimer->IsStopped());
  }

  // Null until the matching Start method has run; the helpers above dereference these without a
  // check, so call Start first.
  FlashUI* Flash = nullptr;
  FlashlightUI* Flashlight = nullptr;
};

TEST_F(FlashTest, TheFlashCoversTheWholeInterfaceAndIsInvisibleUntilAPhoto) {
  FlashUI& Screen = StartFlash();
  EXPECT_EQ(Screen.GetName(), "FlashUI");
  for (const ColoredRectComponent* Rect : {Screen.AddRect.Get(), Screen.OverlayRect.Get()}) {
    ASSERT_NE(Rect, nullptr);
    EXPECT_DOUBLE_EQ(Rect->GetComponentAlpha(), 0.0) << Rect->ComponentID;
    ExpectBox(Rect->GetComponentDimension(), {0.0, 0.0, 1920.0, 1080.0});
  }
  EXPECT_EQ(Screen.AddRect->ComponentID, "AddRect");
  EXPECT_EQ(Screen.OverlayRect->ComponentID, "OverlayRect");
  EXPECT_EQ(Screen.AddRect->GetBlendMode(), platform::BlendMode::Add);
  EXPECT_EQ(OverlayProgram(), FlashUI::OverlayShaderPath) << "the overlay divides the scene by its colour";
}

TEST_F(FlashTest, AFlashRisesOver012SecondsHoldsAndFadesFrom024To042Seconds) {
  struct Moment {
    double Time;
    double AddExpected;
    double OverlayExpected;
  };
  // Peaks 0.225 and 1.5 times the strength 0.4; the fade back starts 0.24 s after the call.
  const Moment Moments[] = {
      {0.06, 0.045, 0.3}, {0.13, 0.09, 0.6}, {0.23, 0.09, 0.6}, {0.33, 0.045, 0.3}, {0.44, 0.0, 0.0},
  };
  StartFlash();
  Flash->FlashCamera();
  double Elapsed = 0.0;
  for (const Moment& Each : Moments) {
    SCOPED_TRACE(Each.Time);
    // StepSeconds takes a span, not a point in time: going from 0.06 to 0.13 steps 0.07 seconds.
    StepSeconds(Each.Time - Elapsed);
    Elapsed = Each.Time;
    EXPECT_NEAR(AddAlpha(), Each.AddExpected, Tolerance);
    // The overlay peaks at 0.6 against 0.09, so it changes about 6.7 times as fast and the same
    // timing error in frames costs it more alpha. On the rise it gains 5 per second, so 0.12
    // allows about 0.024 s.
    EXPECT_NEAR(OverlayAlpha(), Each.OverlayExpected, Tolerance * 6);
  }
}

TEST_F(FlashTest, OnAndroidTheFlashIsAFaintWhiteWash) {
  StartFlash("Android");
  EXPECT_EQ(Flash->AddRect->GetColorRect()->GetColor(), platform::Color(1.0, 1.0, 1.0, 1.0));
  EXPECT_EQ(Flash->AddRect->GetBlendMode(), platform::BlendMode::Mix);
  EXPECT_EQ(OverlayProgram(), "") << "a plain white wash";
  Flash->FlashCamera();
  // 0.18 s lies in the hold between 0.12 and 0.24, where alpha is constant, so the tight bounds
  // work. Both values are 0.1625 times the usual peaks: 0.09 gives 0.014625 and 0.6 gives 0.0975.
  StepSeconds(0.18);
  EXPECT_NEAR(AddAlpha(), 0.014625, 1e-6);
  EXPECT_NEAR(OverlayAlpha(), 0.0975, 1e-6);
}

TEST_F(FlashTest, TheFlashlightShadeIsABlackMultipliedLayerAtAlphaZero) {
  for (const std::string Device : {"PC", "Android"}) {
    SCOPED_TRACE(Device);
    FlashlightUI& Screen = StartFlashlight(Device);
    EXPECT_EQ(Screen.GetName(), "FlashlightUI");
    ASSERT_TRUE(Screen.MultRect.IsValid());
    EXPECT_DOUBLE_EQ(ShadeAlpha(), 0.0);
    EXPECT_EQ(Screen.MultRect->BaseImage->GetModulate(), platform::Color(0.0, 0.0, 0.0, 1.0));
    ExpectBox(Screen.MultRect->GetComponentDimension(), {0.0, 0.0, 1920.0, 1080.0});
    EXPECT_EQ(Screen.MultRect->GetBlendMode(),
              Device == "Android" ? platform::BlendMode::Mix : platform::BlendMode::Mul);
    // Each pass starts a level of its own, so this one must end before the next device.
    StopLevel();
  }
}

TEST_F(FlashTest, StoppingARunningFlickerResetsItAndFadesTheShadeOutOver025Seconds) {
  StartFlashlight();
  PretendFlickerRuns();
  Flashlight->StopFlickeringFlashlight();
  // Checked before any time passes: the flicker state resets at once, while only the alpha takes
  // time.
  ExpectFlickerReset();
  StepSeconds(0.125);
  // Halfway through the 0.25 s fade, 0.3 has dropped to 0.15; the next step reaches 0.275 s, past
  // the end.
  EXPECT_NEAR(ShadeAlpha(), 0.15, Tolerance);
  StepSeconds(0.15);
  EXPECT_DOUBLE_EQ(ShadeAlpha(), 0.0);
}

TEST_F(FlashTest, StoppingWithoutTheFadeLeavesTheShadeAtItsLastAlpha) {
  StartFlashlight();
  PretendFlickerRuns();
  Flashlight->StopFlickeringFlashlight(false);
  ExpectFlickerReset();
  StepSeconds(0.5);
  EXPECT_DOUBLE_EQ(ShadeAlpha(), 0.3);
}

TEST_F(FlashTest, StoppingAFlickerThatDoesNotRunChangesNothing) {
  StartFlashlight();
  Flashlight->MultRect->SetComponentAlpha(0.3);
  // No flicker was started, so a stop that did its work anyway would show up as a count of 0 or a
  // faded shade.
  Flashlight->FlashlightFlickerInt = 2;
  Flashlight->StopFlickeringFlashlight();
  StepSeconds(0.5);
  EXPECT_DOUBLE_EQ(ShadeAlpha(), 0.3);
  EXPECT_EQ(Flashlight->FlashlightFlickerInt, 2);
}

TEST_F(FlashTest, TheInGameInterfaceStartsWithTheFlashlightThenTheFlash) {
  RegisterLocation(13);
  PrepareContinuedGame(13);
  StartInGameLevel();
  StepSeconds(SceneManager::FirstLoadLockTime);
  const InGameUIManager& Interface = *Level().InGameUIManagerNode;
  const platform::Node2D& UINode = *Level().UINode;
  // An assertion rather than an expectation, because the GetChild calls below need both children
  // to exist.
  ASSERT_GE(UINode.GetChildCount(), 2u);
  EXPECT_EQ(UINode.GetChild(0), Interface.FlashlightUINode.Get());
  EXPECT_EQ(UINode.GetChild(1), Interface.FlashUINode.Get());
  EXPECT_EQ(UINode.GetChild(0)->GetName(), "FlashlightUI");
  EXPECT_EQ(UINode.GetChild(1)->GetName(), "FlashUI");
  Interface.FlashUINode->FlashCamera();
  StepSeconds(0.13);
  EXPECT_NEAR(Interface.FlashUINode->AddRect->GetComponentAlpha(), 0.09, 1e-6);
}

}  // namespace
}  // namespace ui_tests
