/*
 * Checks how the home screen's backdrop is built, placed and tapped within the real level. The
 * fixture only prepares pictures, levels and a recording link opener; a test then sets the
 * platform name or the stored language if it needs to and calls StartHome, because the backdrop
 * depends on these while it is being built. Expected boxes are worked out with the level's own
 * ScreenManager and compared with the components' boxes, also after the window is resized. The
 * frame rate limit, the platform information and the link opener are shared beyond a test and are
 * restored at its end.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/SystemInfo.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Window/System.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Skeleton/SkeletonComponent.h"
#include "Scripts/Level/HomeScreenLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/HomeScreen/HomeScreenManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/HomeScreen/FrontEndLinks.h"
#include "Scripts/Scene/HomeScreen/HomeScreenScene.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace home_backdrop_tests {
namespace {

using platform::Vec2;

constexpr const char* HomeAssets = "Assets/SceneAssets/HomeScene/";

// The real home-screen level with the backdrop's pictures, recording the links it opens.
class HomeBackdropTest : public scene_tests::SceneTest {
 protected:
  // The level is not loaded here. Tests that need Android or another language must change those
  // before the backdrop exists, so loading is left to StartHome.
  void SetUp() override {
    SceneTest::SetUp();
    RegisterAllLevels();
    // Loading the backdrop lowers the global frame rate limit to 30, so the earlier value is kept
    // here for TearDown to restore.
    SavedMaxFps = platform::FrameLoop::GetMaxFps();
    for (const char* Picture : {"homescreen.png", "homescreen_vignette.png", "icon_facebook.png", "icon_twitter.png",
                                "icon_instagram.png", "icon_youtube.png"}) {
      AddPicture(std::string(HomeAssets) + Picture, 8, 8);
    }
    // These sizes have the proportions in which the flat pictures are placed: 30/60 equals
    // 0.375/0.75 for the tree, and 20/36 equals 0.225/0.405 for the grass.
    AddPicture(std::string(HomeAssets) + "homescreen_tree.png", 30, 60);
    AddPicture(std::string(HomeAssets) + "homescreen_grass.png", 20, 36);
    FrontEndLinks::SetLinkOpenerForTests([this](std::string_view Url) {
      Opened.emplace_back(Url);
      return platform::System::IsOpenableUrl(Url);
    });
  }

  // Undoes the changes that would otherwise carry over into the next test, above all the Android
  // platform name and the limit of 30 frames.
  void TearDown() override {
    FrontEndLinks::SetLinkOpenerForTests({});
    platform::SystemInfo::ResetForTests();
    platform::FrameLoop::SetMaxFps(SavedMaxFps);
    SceneTest::TearDown();
  }

  // No level needs to be loaded for this: a short-lived manager writes the language to disk, and
  // the manager of the next level started reads it from there.
  void StoreLanguage(const std::string& Language) {
    InventoryManager Saved;
    Saved.SetValueInConfig("Language", Language);
  }

  // Each call loads the level again and points Home at the new one, so a scene reference from an
  // earlier call must not be used after the next.
  HomeScreenScene& StartHome() {
    EXPECT_TRUE(Tree().SetLevelNow(LevelNames::Home));
    Home = dynamic_cast<HomeScreenLevel*>(Tree().GetLevel());
    HomeScreenScene* Scene = Home->HomeScreenManagerNode->HomeScreenSceneNode.Get();
    EXPECT_NE(Scene, nullptr);
    return *Scene;
  }

  const ScreenManager& Screen() const { return *Home->ScreenManagerNode; }

  // A point and a size in fractions of the virtual screen as window pixels, without biases.
  Vec2 Pixel(Vec2 Fraction) const { return Screen().GetXYForLeadingTop(Fraction); }
  Vec2 Pixels(Vec2 Size) const { return Screen().GetAbsWidthHeightForRelWidthHeight(Size); }

  // A missing component is reported with its ID and yields a default box, so the test goes on to
  // its other checks instead of reading through a null pointer.
  static Vector4QVL BoxOf(const HomeScreenScene& Scene, const std::string& ID) {
    const BaseComponent* Component = Scene.GetComponentByName(ID);
    EXPECT_NE(Component, nullptr) << ID;
    return Component ? Component->GetComponentDimension() : Vector4QVL();
  }

  HomeScreenLevel* Home = nullptr;
  std::vector<std::string> Opened;
  int SavedMaxFps = 0;
};

// A box holds two corners, not a corner and a size: X and Y are the left and top edges, Z and W
// the right and bottom ones.
void ExpectBox(const Vector4QVL& Actual, const Vector4QVL& Expected, double Tolerance = 0.01) {
  EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
  EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
  EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
  EXPECT_NEAR(Actual.W, Expected.W, Tolerance);
}

TEST_F(HomeBackdropTest, BuildsThePictureLayersInDrawingOrderWithTheFlatSwayingTreeAndGrass) {
  HomeScreenScene& Scene = StartHome();
  EXPECT_EQ(Scene.GetName(), "HomeScreenScene");
  EXPECT_EQ(Scene.GetAssetPath(), "Assets/SceneAssets/HomeScene/");
  EXPECT_EQ(platform::FrameLoop::GetMaxFps(), 30) << "the backdrop asks for the low frame rate";

  // Later components draw over earlier ones.
  std::vector<std::string> Order;
  // The scene may have children that are not components; the cast leaves those out, so only the
  // drawing order of the components is compared.
  for (size_t Index = 0; Index < Scene.GetChildCount(); ++Index) {
    if (const auto* Component = dynamic_cast<const BaseComponent*>(Scene.GetChild(Index))) {
      Order.push_back(Component->ComponentID);
    }
  }
  EXPECT_EQ(Order, (std::vector<std::string>{"Base", "tree", "grass", "Vignette", "socialicon0", "socialicon0_button",
                                             "socialicon1", "socialicon1_button", "socialicon2", "socialicon2_button",
                                             "socialicon3", "socialicon3_button", "1", "2", "3"}));
  EXPECT_FALSE(Scene.DoesComponentExistByName("privacypolicy")) << "the privacy link is for Android only";

  ExpectBox(BoxOf(Scene, "Base"), {0, 0, 1920, 1080});
  ExpectBox(BoxOf(Scene, "Vignette"), {0, 0, 1920, 1080});
  EXPECT_DOUBLE_EQ(Scene.HomeScreenVignette->GetComponentAlpha(), 0.65);

  // Flat pictures stand on their feet, turned about them, with the wider swing.
  ASSERT_TRUE(Scene.TreeImage && Scene.GrassImage);
  // The foot is the point the tree turns about. It lies 0.878 of the width from the left edge and
  // 0.122 from the right, 0.999 of the height below the top and 0.001 above the bottom, and each
  // pair adds up to the full size.
  const Vec2 TreeFoot = Pixel({0.96, 0.725});
  const Vec2 TreeSize = Pixels({0.375, 0.75});
  ExpectBox(BoxOf(Scene, "tree"), {TreeFoot.x - 0.878 * TreeSize.x, TreeFoot.y - 0.999 * TreeSize.y,
                                   TreeFoot.x + 0.122 * TreeSize.x, TreeFoot.y + 0.001 * TreeSize.y});
  // The grass turns about a point outside its picture: 1.525 heights below the top edge and so
  // 0.525 heights below the bottom edge, which leaves exactly one height between the two edges.
  const Vec2 GrassPivot = Pixel({0.90688, 1.2});
  const Vec2 GrassSize = Pixels({0.225, 0.405});
  ExpectBox(BoxOf(Scene, "grass"), {GrassPivot.x - 0.26727 * GrassSize.x, GrassPivot.y - 1.525 * GrassSize.y,
                                    GrassPivot.x + 0.73273 * GrassSize.x, GrassPivot.y - 0.525 * GrassSize.y});
  const SkeletonScene& TreeSway = *Scene.TreeImage->SkeletonNode;
  const SkeletonScene& GrassSway = *Scene.GrassImage->SkeletonNode;
  EXPECT_DOUBLE_EQ(TreeSway.RotationMult, 0.35);
  EXPECT_DOUBLE_EQ(TreeSway.RotationPeriod, 1.0);
  EXPECT_DOUBLE_EQ(GrassSway.RotationMult, 0.35);
  EXPECT_DOUBLE_EQ(GrassSway.RotationPeriod, 0.5);
  EXPECT_TRUE(TreeSway.bShouldProcess && GrassSway.bShouldProcess) << "both sway from the start";

  StepSeconds(1.0);
  EXPECT_NE(Scene.TreeImage->SkeletonNode->SkeletonTreeInstance->GetComponentRotation(false), 0.0)
      << "the tree sways";
}

TEST_F(HomeBackdropTest, WhereBonesAreAllowedTreeAndGrassKeepTheirConstraintBoxesAndTheSkeletonValues) {
  StartHome();
  Home->DeviceManagerNode->GraphicsAPI = "Vulkan";  // not "OpenGL", and the platform is not Android
  // The choice between flat pictures and bones is made while a backdrop is built. The one that
  // came with the level is already flat, so a second backdrop is added after the graphics API has
  // been changed, and that one is examined.
  HomeScreenScene& Scene = *Home->RootSceneNode->AddChild(std::make_unique<HomeScreenScene>());
  ExpectBox(BoxOf(Scene, "tree"), Screen().GetBoundingBoxForConstraints({0.6004, 0.965, -0.04, 1.3558}));
  ExpectBox(BoxOf(Scene, "grass"), Screen().GetBoundingBoxForConstraints({0.75501, 1.0, 0.55298, 1.0}));
  const SkeletonScene& TreeSway = *Scene.TreeImage->SkeletonNode;
  const SkeletonScene& GrassSway = *Scene.GrassImage->SkeletonNode;
  // With bones the swing is much smaller than the 0.35 of the flat pictures, 0.105 for the tree
  // and 0.12 for the grass, while the periods of 1.0 and 0.5 are the same in both forms.
  EXPECT_DOUBLE_EQ(TreeSway.RotationMult, 0.105);
  EXPECT_DOUBLE_EQ(TreeSway.RotationPeriod, 1.0);
  EXPECT_DOUBLE_EQ(TreeSway.BoneHierarchalRigidity, 1.5);
  EXPECT_DOUBLE_EQ(GrassSway.RotationMult, 0.12);
  EXPECT_DOUBLE_EQ(GrassSway.RotationPeriod, 0.5);
  EXPECT_DOUBLE_EQ(GrassSway.BoneHierarchalRigidity, 2.0);
  EXPECT_TRUE(TreeSway.bShouldProcess && GrassSway.bShouldProcess);
}

TEST_F(HomeBackdropTest, IconsFollowTheWindowAspectWithinItsRangeAndTheLastIsWider) {
  struct Case {
    platform::Vec2i WindowSize;
    double RowY;
    std::array<double, 4> Lefts;
  };
  // Positions are blended between the aspects 1.6 and 2.0 and held at the ends outside that range.
  // At 1.8 the first icon lies halfway between 0.745 and 0.79, at 0.7675, and the row halfway
  // between 0.925 and 0.84, at 0.8825.
  const std::vector<Case> Cases{
      {{1728, 1080}, 0.925, {0.745, 0.7925, 0.84, 0.8875}},          // 1.6
      {{2160, 1080}, 0.84, {0.79, 0.83625, 0.8825, 0.92875}},        // 2.0
      {{1944, 1080}, 0.8825, {0.7675, 0.814375, 0.86125, 0.908125}},  // 1.8, halfway
      {{1512, 1080}, 0.925, {0.745, 0.7925, 0.84, 0.8875}},          // 1.4 uses 1.6
      {{2592, 1080}, 0.84, {0.79, 0.83625, 0.8825, 0.92875}},        // 2.4 uses 2.0
  };
  HomeScreenScene& Scene = StartHome();
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.WindowSize.x);
    platform::Window::SetSize(Each.WindowSize);  // the backdrop re-places its icons on the resize
    // Must be worked out after the resize, since the icon size is a share of the current virtual
    // height.
    const double Side = 0.0465 * Screen().ScreenVirtualHeight;
    for (size_t Index = 0; Index < 4; ++Index) {
      const std::string ID = "socialicon" + std::to_string(Index);
      const Vec2 LeftTop = Screen().GetUIXYForLeadingTop({Each.Lefts[Index], Each.RowY});
      // The fourth icon is 1.4 times as wide but just as high. Its left edge still comes from the
      // table, so the extra width goes to the right.
      const double Width = Index == 3 ? 1.4 * Side : Side;
      const Vector4QVL Expected{LeftTop.x, LeftTop.y, LeftTop.x + Width, LeftTop.y + Side};
      ExpectBox(BoxOf(Scene, ID), Expected);
      ExpectBox(BoxOf(Scene, ID + "_button"), Expected);
    }
  }
}

TEST_F(HomeBackdropTest, IconsAreDimmedAndEachTapAreaOpensItsPage) {
  HomeScreenScene& Scene = StartHome();
  const auto* Icon = dynamic_cast<const ImageComponent*>(Scene.GetComponentByName("socialicon2"));
  ASSERT_NE(Icon, nullptr);
  EXPECT_DOUBLE_EQ(Icon->GetModulate().r, 0.75);
  EXPECT_DOUBLE_EQ(Icon->GetModulate().a, 1.0);

  StepSeconds(2.5);  // the menu's opening cover has gone
  for (int Index = 0; Index < 4; ++Index) {
    Tap(BoxOf(Scene, "socialicon" + std::to_string(Index) + "_button").GetCenter());
  }
  EXPECT_EQ(Opened, (std::vector<std::string>{std::string(FrontEndLinks::FacebookPage),
                                              std::string(FrontEndLinks::TwitterPage),
                                              std::string(FrontEndLinks::InstagramPage),
                                              std::string(FrontEndLinks::YouTubePage)}));
  Opened.clear();
  // The handler is called directly because no tap area carries the first ID, the icons being
  // numbered 0 to 3, and Base is a picture of the backdrop and not an icon.
  Scene.TapOnSocial("socialicon4_button");
  Scene.TapOnSocial("Base");
  EXPECT_TRUE(Opened.empty()) << "other IDs open nothing";
}

TEST_F(HomeBackdropTest, OnAndroidThePrivacyLinkSitsBottomLeftAndItsTapAreaCoversOnlyTheWords) {
  // TapWidthMult is the share of the text box's width that reacts to a tap. With 0.725 a box 0.21
  // wide has a tap area of about 0.152, with 0.88 one of about 0.185.
  struct Case {
    const char* Language;
    double TapWidthMult;
    const char* Font;
  };
  const std::vector<Case> Cases{{"English", 0.725, "default"},
                                {"Russian", 0.725, "kraskario.regular.ttf"},
                                {"Chinese", 0.725, "NotoSerifSC-Medium_subset.ttf"},
                                {"Italian", 0.725, "default"},
                                {"French", 0.88, "default"},
                                {"German", 0.88, "default"},
                                {"Japanese", 0.88, "NotoSerifSC-Medium_subset.ttf"}};
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Language);
    // Platform and language have to be set before StartHome, because the privacy link and its font
    // are chosen while the backdrop is built.
    platform::SystemInfo::Get().PlatformName = "Android";
    StoreLanguage(Each.Language);
    HomeScreenScene& Scene = StartHome();
    const auto* Text = dynamic_cast<const TextRectComponent*>(Scene.GetComponentByName("privacypolicy"));
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->GetText(), "PRIVACY_TEXT");
    EXPECT_DOUBLE_EQ(Text->GetComponentAlpha(), 0.65);
    EXPECT_TRUE(LogContains(std::string("CurrentFont on PlacePrivacyPolicy = ") + Each.Font));

    // Along runs from 0 at an aspect of 1.6 to 1 at 2.0 and moves the link up from 0.935 to
    // 0.8275. At 16:9 it is about 0.444, which puts the link at about 0.887.
    const double Along = (Screen().ViewableAR - 1.6) / (2.0 - 1.6);
    const Vec2 Position = Screen().GetScreenSpaceXYForLeadingTop({0.015, 0.935 + (0.8275 - 0.935) * Along});
    const Vec2 Size = Screen().GetScreenSpaceAbsWidthHeightForRelWidthHeight({0.21, 0.055});
    ExpectBox(BoxOf(Scene, "privacypolicy"), {Position.x, Position.y, Position.x + Size.x, Position.y + Size.y}, 0.5);
    ExpectBox(BoxOf(Scene, "TapOnPrivacyPolicy"),
              {Position.x, Position.y, Position.x + Each.TapWidthMult * Size.x, Position.y + Size.y}, 0.5);
  }
}

TEST_F(HomeBackdropTest, ThePrivacyLinkFollowsAResizeAndOpensThePrivacyPage) {
  platform::SystemInfo::Get().PlatformName = "Android";
  HomeScreenScene& Scene = StartHome();
  // An aspect of 2160/1080, or 2.0, is the upper end of the range, so the expected height is
  // 0.8275 itself, with no blending.
  platform::Window::SetSize({2160, 1080});
  const Vec2 Position = Screen().GetScreenSpaceXYForLeadingTop({0.015, 0.8275});
  EXPECT_NEAR(BoxOf(Scene, "privacypolicy").X, Position.x, 0.5);
  EXPECT_NEAR(BoxOf(Scene, "privacypolicy").Y, Position.y, 0.5);
  EXPECT_NEAR(BoxOf(Scene, "TapOnPrivacyPolicy").Y, Position.y, 0.5);

  StepSeconds(2.5);
  Tap(BoxOf(Scene, "TapOnPrivacyPolicy").GetCenter());
  EXPECT_EQ(Opened, std::vector<std::string>{std::string(FrontEndLinks::PrivacyPolicyPage)});
}

TEST_F(HomeBackdropTest, AMissingPrivacyTextLogsOneErrorAndLeavesTheIconsPlaced) {
  platform::SystemInfo::Get().PlatformName = "Android";
  HomeScreenScene& Scene = StartHome();
  ASSERT_TRUE(Scene.RemoveComponentByName("privacypolicy"));
  StepFrames(1);
  platform::Window::SetSize({2160, 1080});
  // The single resize places the link once, so one error is expected; a higher count would mean
  // that the placement ran more often.
  EXPECT_EQ(CountLog("ERROR: privacypolicy is null or not valid in PlacePrivacyPolicy"), 1u);
  // This is the first icon's place at the aspect 2.0, so the icons did move with the resize
  // although the link's text was gone.
  const Vec2 LeftTop = Screen().GetUIXYForLeadingTop({0.79, 0.84});
  EXPECT_NEAR(BoxOf(Scene, "socialicon0").X, LeftTop.x, 0.01);
}

}  // namespace
}  // namespace home_backdrop_tests
