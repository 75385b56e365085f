/*
 * Checks how a menu treats its buttons: a press shrinks and darkens one, and the release brings it
 * back and lets the menu act. TestMenu passes every event to BaseUIScene::DragButton and records a
 * release only if the base accepted it. Some tests send touches through the input path, others
 * call DragButton directly to get orders of events that touches would hardly produce. The last
 * tests cover the language, which a menu takes from the stored configuration when it is made.
 */
#include "Scripts/Scene/GeneralUI/BaseUIScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/StartingValues.h"
#include "tests/Scripts/Scene/GeneralUI/UITestSupport.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace ui_tests {
namespace {

using platform::Vec2;

// A menu with two buttons that records the events it acts on.
class TestMenu : public BaseUIScene {
 public:
  TestMenu() : BaseUIScene("TestMenu") {}

  // A false from the base means that the event must not be acted on, so nothing is recorded. The
  // base may still have restored a button's look before refusing.
  bool DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) override {
    if (!BaseUIScene::DragButton(ComponentID, EventID, DelPos)) return false;
    if (EventID == DragEvent::End) Acted.push_back(ComponentID);
    return true;
  }

  ButtonRectDragComponent* Left = nullptr;
  ButtonRectDragComponent* Right = nullptr;
  std::vector<std::string> Acted;

 protected:
  // The base comes first, as MakeButton uses ComponentManagerRef and the drag handler.
  void Ready() override {
    BaseUIScene::Ready();
    Left = MakeButton("Left", {0.1, 1.0 / 0.3, 0.4, 1.0 / 0.6});
    Right = MakeButton("Right", {0.6, 1.0 / 0.8, 0.4, 1.0 / 0.6});
  }

 private:
  // The returned pointer does not own the button.
  ButtonRectDragComponent* MakeButton(const std::string& ID, const Vector4QVL& Constraints) {
    ButtonRectDragComponent* Button =
        ComponentManagerRef
            ->LoadDragRectButtonFromConstraints(Constraints, platform::Ref<Base2D>(this), MakeDragButtonHandler(), ID,
                                                {0.5, 0.5})
            .Get();
    // Without this the button would follow the finger, and the test that drags it by 40 pixels
    // expects it to stay in place.
    Button->bShouldMoveOnDrag = false;
    // The tint a button has at rest. ExpectReleased compares with it even for buttons that were
    // never pressed.
    Button->SetComponentTint(GlobalButtonTint);
    return Button;
  }
};

class BaseUISceneTest : public scene_tests::SceneTest {
 protected:
  // Needs a running level, because the menu is made as its child.
  TestMenu& StartMenu() {
    StartPlainLevel();
    Menu = Level().MakeChild<TestMenu>();
    return *Menu;
  }

  static void ExpectReleased(const ButtonRectDragComponent& Button) {
    // Scale and tint are checked together, so a button that gets only one of them back fails.
    EXPECT_EQ(Button.ComponentScale, Vec2(1.0, 1.0));
    EXPECT_EQ(Button.GetModulate(), BaseUIScene::GlobalButtonTint);
  }
  static void ExpectPressed(const ButtonRectDragComponent& Button) {
    EXPECT_EQ(Button.ComponentScale, Vec2(0.95, 0.95));
    EXPECT_EQ(Button.GetModulate(), BaseUIScene::GetPressedButtonTint());
  }

  Vec2 CentreOfButton(const ButtonRectDragComponent& Button) const { return Button.GetComponentDimension().GetCenter(); }

  TestMenu* Menu = nullptr;
};

TEST_F(BaseUISceneTest, APressShrinksAndDarkensTheButtonUntilItsRelease) {
  TestMenu& Screen = StartMenu();
  EXPECT_EQ(Screen.SceneMode, 1);
  EXPECT_EQ(Screen.RootAssetPath, "Assets/");
  const Vec2 Centre = CentreOfButton(*Screen.Left);

  Send(platform::InputEvent::Touch(platform::InputKind::TouchPress, Centre));
  ExpectPressed(*Screen.Left);
  ExpectReleased(*Screen.Right);
  EXPECT_EQ(Screen.CurrentlyInteractingWithComponent.Get(), Screen.Left);
  const platform::Color Pressed = Screen.Left->GetModulate();
  EXPECT_NEAR(Pressed.r, 0.9, 1e-9);
  // The pressed tint is the resting one with each colour channel times 0.9: green goes from 227 /
  // 255, about 0.890, to about 0.801. Alpha is not scaled, so the button stays opaque.
  EXPECT_NEAR(Pressed.g, 227.0 / 255.0 * 0.9, 1e-9);
  EXPECT_DOUBLE_EQ(Pressed.a, 1.0);
  EXPECT_TRUE(Screen.Acted.empty()) << "the owner acts on the release";

  // The drag ends in a release, and although the finger has moved, that still counts as using the
  // button.
  Drag(Centre, Centre + Vec2(40.0, 0.0));
  ExpectReleased(*Screen.Left);
  EXPECT_EQ(Screen.Acted, std::vector<std::string>({"Left"}));
  EXPECT_EQ(CentreOfButton(*Screen.Left), Centre) << "menu buttons do not move";
  EXPECT_EQ(Screen.CurrentlyInteractingWithComponent.Get(), Screen.Left) << "the last pressed stays remembered";
}

// Calls the handler directly with IDs that don't match. The button to restore is the one
// remembered from the press, not the one named by the release.
TEST_F(BaseUISceneTest, AReleaseRestoresTheButtonPressedLastWhateverItsID) {
  TestMenu& Screen = StartMenu();
  EXPECT_FALSE(Screen.DragButton("Left", DragEvent::End, {})) << "a release without a press is not acted on";
  ExpectReleased(*Screen.Left);

  EXPECT_TRUE(Screen.DragButton("Left", DragEvent::Start, {}));
  EXPECT_TRUE(Screen.DragButton("Left", DragEvent::Moved, {}));
  ExpectPressed(*Screen.Left);
  // Names Right although Left was pressed: the release is accepted, and Left is the one that comes
  // back up.
  EXPECT_TRUE(Screen.DragButton("Right", DragEvent::End, {}));
  ExpectReleased(*Screen.Left);
  ExpectReleased(*Screen.Right);

  // An unknown ID is refused with an error in the log.
  EXPECT_FALSE(Screen.DragButton("Nowhere", DragEvent::Start, {}));
  EXPECT_TRUE(LogContains("ERROR: Nowhere not in Components of TestMenu (DragButton)"));
}

// With two buttons held, a single remembered button would not be enough: releasing Right must
// leave Left pressed, and Left must still come up later.
TEST_F(BaseUISceneTest, EachOfTwoHeldButtonsComesBackUpAtItsOwnRelease) {
  TestMenu& Screen = StartMenu();
  Screen.DragButton("Left", DragEvent::Start, {});
  Screen.DragButton("Right", DragEvent::Start, {});
  EXPECT_TRUE(Screen.DragButton("Right", DragEvent::End, {}));
  ExpectPressed(*Screen.Left);
  // A change of page begun meanwhile: the button still comes back up, and nothing acts.
  Screen.bIsTransitioning = true;
  // Two results are kept apart here: the return value says whether to act, while the look is
  // restored in either case.
  EXPECT_FALSE(Screen.DragButton("Left", DragEvent::End, {}));
  ExpectReleased(*Screen.Left);
  ExpectReleased(*Screen.Right);
}

TEST_F(BaseUISceneTest, PressesDuringATransitionHaveNoEffectEvenWhenReleasedAfterIt) {
  TestMenu& Screen = StartMenu();
  const Vec2 Centre = CentreOfButton(*Screen.Right);
  Screen.bIsTransitioning = true;
  Tap(Centre);
  ExpectReleased(*Screen.Right);
  EXPECT_TRUE(Screen.Acted.empty());

  // The press falls within the transition and the release after it. Checking the flag only at the
  // release would let this one through, so the refused press has to count.
  Send(platform::InputEvent::Touch(platform::InputKind::TouchPress, Centre));
  Screen.bIsTransitioning = false;
  Send(platform::InputEvent::Touch(platform::InputKind::TouchRelease, Centre));
  ExpectReleased(*Screen.Right);
  EXPECT_TRUE(Screen.Acted.empty()) << "the release of a press made while the menus faded does nothing";

  // A complete tap afterwards works, so the refused press leaves nothing behind that blocks the
  // button.
  Tap(Centre);
  EXPECT_EQ(Screen.Acted, std::vector<std::string>({"Right"}));
}

struct LanguageCase {
  // Empty when no language is configured, in which case the menu uses English.
  platform::Variant Configured;
  std::string Language;
};

// The language has to be stored before the menu is made, as the menu reads it then. Each case uses
// a new level, so no menu carries over.
TEST_F(BaseUISceneTest, TakesTheConfiguredLanguageAndItsScalableFont) {
  const std::vector<LanguageCase> Cases{
      {platform::Variant(), "English"},
      {"French", "French"},
      {"Japanese", "Japanese"},
      {"Chinese", "Chinese"},
  };
  for (const LanguageCase& Each : Cases) {
    SCOPED_TRACE(Each.Language);
    StartPlainLevel();
    Store().SetValueInConfig("Language", Each.Configured);
    const TestMenu& Screen = *Level().MakeChild<TestMenu>();
    EXPECT_EQ(Screen.Language, Each.Language);
    EXPECT_EQ(Screen.CurrentFont, Store().GetFontForLanguage(Each.Language, true));
    StopLevel();
  }
}

// The three tables are read side by side by index, so they must have equal lengths and the same
// order. Equal length is asserted first, since a gap in one table would pair names with the wrong
// code or text.
TEST_F(BaseUISceneTest, LanguageTablesNameTheNineLanguagesOfTheSaveStore) {
  ASSERT_EQ(BaseUIScene::GlobalAllLanguages.size(), BaseUIScene::GlobalAllLanguagesText.size());
  ASSERT_EQ(BaseUIScene::GlobalAllLanguages.size(), BaseUIScene::GlobalAllLanguagesAssociation.size());
  for (std::string_view Name : BaseUIScene::GlobalAllLanguages) {
    EXPECT_TRUE(StartingValues::IsLanguageName(Name)) << Name;
  }
  EXPECT_EQ(BaseUIScene::GlobalAllLanguages.front(), "English");
  // Spot checks of the order near the end of the tables, where an entry added or dropped earlier
  // would show as a shift.
  EXPECT_EQ(BaseUIScene::GlobalAllLanguagesAssociation[7], "zh");
  EXPECT_EQ(BaseUIScene::GlobalAllLanguagesText[8], "日本語");
}

}  // namespace
}  // namespace ui_tests
