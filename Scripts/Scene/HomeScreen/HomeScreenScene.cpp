/*
 * Builds the home screen's scene: the background, the swaying tree and grass, a vignette, the
 * social icons, three corner buttons and, on Android, the privacy link. Ready creates everything
 * once, while the two Place methods work out positions from the current aspect ratio and run again
 * from HandleResize. Components are found again by name, so the names given at creation and those
 * used for placing have to match. Taps come back through handlers that check whether the scene
 * still exists, and the social and privacy ones end in FrontEndLinks.
 */
#include "Scripts/Scene/HomeScreen/HomeScreenScene.h"

#include <cstddef>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Skeleton/SkeletonComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Math/Math.h"
#include "Scripts/Scene/HomeScreen/DeveloperPresets.h"
#include "Scripts/Scene/HomeScreen/FrontEndLinks.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

// Flat pictures turn as a whole, so they need a wider swing than a bone rig to look alive.
constexpr double FlatRotationMult = 0.35;
// Applies to the grass in both forms, bone rig and flat picture; the tree keeps its own period.
constexpr double GrassRotationPeriod = 0.5;

// Social icons, each a pair of (at aspect 1.6, at aspect 2.0), in fractions of the virtual screen.
struct SocialIconRow {
  // Height is a fraction of the screen's height and does not change with the aspect; the other
  // three are interpolated between their two values.
  double Height;
  Vec2 RowY;
  Vec2 StartX;
  Vec2 EndX;
};
constexpr SocialIconRow TouchIconRow{0.0465, {0.925, 0.84}, {0.745, 0.79}, {0.935, 0.975}};
constexpr SocialIconRow DesktopIconRow{0.0395, {0.945, 0.85}, {0.79, 0.84}, {0.95, 0.995}};
// The last icon's picture is a wider logo.
constexpr double WideIconWidthMult = 1.4;

constexpr Vec2 PrivacyTextSize{0.21, 0.055};
// The link's tap area covers the words but not the empty end of the text box.
constexpr double PrivacyTapWidthMultShortText = 0.725;
// With the text box 0.21 of the screen wide, the tap area is 0.21 * 0.88 = about 0.185 wide for
// long wordings and 0.21 * 0.725 = about 0.152 for short ones.
constexpr double PrivacyTapWidthMultLongText = 0.88;

}  // namespace

HomeScreenScene::HomeScreenScene()
    : BaseHomeScene("HomeScreenScene"),
      Act0Text(GetDeveloperPresetColumnTexts(0)),
      Act1Text(GetDeveloperPresetColumnTexts(1)),
      Act2Text(GetDeveloperPresetColumnTexts(2)),
      Act3Text(GetDeveloperPresetColumnTexts(3)) {
  AssetPath = "SceneAssets/HomeScene/";
}

// Wraps a member function as a tap handler. The handler keeps a reference to the scene and tests
// it on each tap, so a tap that arrives after the scene is gone does nothing.
TapHandler HomeScreenScene::MakeTapHandler(void (HomeScreenScene::*Handler)(const std::string&)) {
  return [Self = Ref<HomeScreenScene>(this), Handler](const std::string& ComponentID) {
    if (HomeScreenScene* Screen = Self.Get()) (Screen->*Handler)(ComponentID);
  };
}

// Without a device manager the answer is no, and the privacy link is neither made nor placed.
bool HomeScreenScene::IsAndroid() const {
  const DeviceManager* Device = DeviceManagerRef.Get();
  return Device != nullptr && Device->DeviceName == "Android";
}

// Runs the base class's set-up first and then adds this scene's parts from back to front, with the
// vignette after the tree and grass and the icons and buttons after that. Without a component
// manager nothing of its own is made.
void HomeScreenScene::Ready() {
  BaseHomeScene::Ready();
  SetMinTargetFPS();
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef is null in HomeScreenScene");
    return;
  }
  Factory->LoadBaseImageByAR(GetAssetPath() + "homescreen.png", ScreenManager::VisibleAR, this, "Base");
  LoadSkeletonImages();
  HomeScreenVignette =
      Factory->LoadImageFromConstraints(GetAssetPath() + "homescreen_vignette.png", {0.0, 1.0, 0.0, 1.0}, this,
                                        "Vignette");
  if (ImageComponent* Vignette = HomeScreenVignette.Get()) Vignette->SetComponentAlpha(0.65);
  LoadAllSocialIcons();
  LoadCornerButtons();
  if (IsAndroid()) LoadPrivacyPolicy();
}

// Makes the tree and the grass and sets their sway. All settings are made before the animations
// start, and if either picture or its skeleton node is missing, neither is animated.
void HomeScreenScene::LoadSkeletonImages() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  TreeImage = Factory->LoadSkeletonFromConstraints(GetAssetPath() + "homescreen_tree.png",
                                                   {0.6004, 0.965, -0.04, 1.3558}, this, "tree",
                                                   "Trees/Custom/HomescreenTreeSkeleton_01");
  GrassImage = Factory->LoadSkeletonFromConstraints(GetAssetPath() + "homescreen_grass.png",
                                                    {0.75501, 1.0, 0.55298, 1.0}, this, "grass",
                                                    "Grass/GrassSkeleton_01");
  SkeletonComponent* Tree = TreeImage.Get();
  SkeletonComponent* Grass = GrassImage.Get();
  if (Tree == nullptr || Grass == nullptr) {
    Log::Line("ERROR: the tree or the grass of HomeScreenScene was not created");
    return;
  }
  SkeletonScene* TreeSway = Tree->SkeletonNode.Get();
  SkeletonScene* GrassSway = Grass->SkeletonNode.Get();
  if (TreeSway == nullptr || GrassSway == nullptr) {
    Log::Line("ERROR: SkeletonNode == null for the tree or the grass of HomeScreenScene");
    return;
  }
  GrassSway->RotationPeriod = GrassRotationPeriod;
  // With bone rigs only the grass needs its own swing and rigidity. Without them each picture
  // turns as one piece, so both get the wider swing and are placed again around a point suited to
  // turning.
  if (Factory->ShouldUseSkeleton()) {
    GrassSway->RotationMult = 0.12;
    GrassSway->BoneHierarchalRigidity = 2.0;
  } else {
    // The flat pictures stand on their feet: the tree on its trunk, the grass on a point below it.
    TreeSway->RotationMult = FlatRotationMult;
    GrassSway->RotationMult = FlatRotationMult;
    Tree->SetupPosition({0.96, 0.725}, {0.375, 0.75}, {0.878, 0.999});
    // SetupPosition is followed by a resize so that the new place is taken over before the
    // animation starts.
    Tree->ResizeComponent();
    Grass->SetupPosition({0.90688, 1.2}, {0.225, 0.405}, {0.26727, 1.525});
    Grass->ResizeComponent();
  }
  Tree->StartAnimation();
  Grass->StartAnimation();
}

// Makes an icon and a tap area for each entry of SocialIcons, named "socialicon0" and
// "socialicon0_button" and so on. They have no place until PlaceAllSocialIcons runs at the end.
void HomeScreenScene::LoadAllSocialIcons() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  for (size_t Index = 0; Index < SocialIcons.size(); ++Index) {
    const std::string ID = "socialicon" + std::to_string(Index);
    const Ref<ImageComponent> Icon =
        Factory->LoadImageWithCustomPosition(GetAssetPath() + SocialIcons[Index] + ".png", this, ID);
    Factory->LoadTapRectButtonWithCustomPosition(this, MakeTapHandler(&HomeScreenScene::TapOnSocial),
                                                 ID + "_button");
    if (ImageComponent* Picture = Icon.Get()) {
      Picture->SetComponentAlpha(1.0);
      Picture->SetComponentTint({0.75, 0.75, 0.75, 1.0});
    }
  }
  PlaceAllSocialIcons();
}

// Sets the icons in a row for the current aspect ratio. It finds them by name and skips any that
// is missing, so it can be run again after every resize.
void HomeScreenScene::PlaceAllSocialIcons() {
  const ScreenManager* Screen = RequireScreenManager("PlaceAllSocialIcons");
  if (Screen == nullptr) return;
  const DeviceManager* Device = DeviceManagerRef.Get();
  // An unknown device gets the touch row, whose icons are the larger ones.
  const SocialIconRow& Row = (Device == nullptr || Device->bIsMobile) ? TouchIconRow : DesktopIconRow;
  // x is the value at the narrowest aspect and y the one at the widest. For the touch row's
  // height, 0.925 and 0.84, an aspect of 1.8 lies halfway and gives 0.8825.
  const auto OverAspect = [Screen](Vec2 AtMinAndMax) {
    return Math::LinearInterp(Screen->ViewableAR, ScreenManager::MinAR, ScreenManager::MaxAR, AtMinAndMax.x,
                              AtMinAndMax.y);
  };
  const double RowY = OverAspect(Row.RowY);
  const Vec2 Start = Screen->GetUIXYForLeadingTop({OverAspect(Row.StartX), RowY});
  const Vec2 End = Screen->GetUIXYForLeadingTop({OverAspect(Row.EndX), RowY});
  // The width is a fraction of the screen's width, so the height fraction is divided by the aspect
  // to make the icon square on screen.
  const Vec2 IconSize =
      Screen->GetScreenSpaceAbsWidthHeightForRelWidthHeight({Row.Height / ScreenManager::VisibleAR, Row.Height});
  const size_t Count = SocialIcons.size();
  for (size_t Index = 0; Index < Count; ++Index) {
    const std::string ID = "socialicon" + std::to_string(Index);
    // Divided by the count, not by the count less one: four icons between 0 and 100 start at 0,
    // 25, 50 and 75. The end is thus where the last slot stops, which leaves room for the wider
    // logo.
    const double Left = Start.x + (End.x - Start.x) * static_cast<double>(Index) / static_cast<double>(Count);
    const double Width = IconSize.x * (Index + 1 == Count ? WideIconWidthMult : 1.0);
    const Vector4QVL Box(Left, Start.y, Left + Width, Start.y + IconSize.y);
    if (auto* Icon = dynamic_cast<ImageComponent*>(GetComponentByName(ID))) Icon->SetDimensionOfRect(Box);
    // The tap area gets the same box as its icon, including the extra width of the last one.
    if (auto* Button = dynamic_cast<ButtonRectTapComponent*>(GetComponentByName(ID + "_button"))) {
      Button->SetDimensionOfRect(Box);
    }
  }
}

void HomeScreenScene::LoadCornerButtons() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  // The three areas share one handler and are told apart by their names "1", "2" and "3".
  const TapHandler Corner = MakeTapHandler(&HomeScreenScene::TapOnCornerButton);
  Factory->LoadTapRectButtonFromConstraints({0.0, 7.0, 0.0, 6.75}, this, Corner, "1");
  Factory->LoadTapRectButtonFromConstraints({0.84, 1.0, 0.0, 6.75}, this, Corner, "2");
  Factory->LoadTapRectButtonFromConstraints({0.0, 7.0, 0.8, 1.0}, this, Corner, "3");
}

void HomeScreenScene::LoadPrivacyPolicy() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  Log::Line("Loading privacy policy for android");
  if (TextRectComponent* Text = Factory->LoadTextWithCustomPosition(this, "privacypolicy", 84).Get()) {
    Text->SetAlignment("left");
    Text->SetText("PRIVACY_TEXT");
    Text->SetComponentAlpha(0.65);
  }
  Factory->LoadTapRectButtonWithCustomPosition(this, MakeTapHandler(&HomeScreenScene::TapOnPrivacyPolicy),
                                               "TapOnPrivacyPolicy");
  // The text and the tap area must both exist by now, since placing looks them up by name.
  PlacePrivacyPolicy();
}

// Sets font, size and place of the link and fits the tap area to the wording. It runs after
// loading and after every resize.
void HomeScreenScene::PlacePrivacyPolicy() {
  // HandleResize calls this on every platform; without the test, platforms that have no link would
  // log an error at each resize.
  if (!IsAndroid()) return;
  auto* Text = dynamic_cast<TextRectComponent*>(GetComponentByName("privacypolicy"));
  if (Text == nullptr) {
    Log::Line("ERROR: privacypolicy is null or not valid in PlacePrivacyPolicy");
    return;
  }
  const ScreenManager* Screen = RequireScreenManager("PlacePrivacyPolicy");
  if (Screen == nullptr) return;
  const double Y = Math::LinearInterp(Screen->ViewableAR, ScreenManager::MinAR, ScreenManager::MaxAR, 0.935, 0.8275);
  const Vec2 Position = Screen->GetScreenSpaceXYForLeadingTop({0.015, Y});
  // Used when there is no inventory manager; the text then keeps the font it has.
  std::string Language = "English";
  if (const InventoryManager* Store = InventoryManagerRef.Get()) {
    Language = Store->GetLanguage();
    const std::string Font = Store->GetFontForLanguage(Language);
    Log::Line("CurrentFont on PlacePrivacyPolicy = " + Font);
    Text->SetCustomFont(Font);
  }
  const Vec2 Size = Screen->GetScreenSpaceAbsWidthHeightForRelWidthHeight(PrivacyTextSize);
  Text->SetDimensionOfRect({Position.x, Position.y, Position.x + Size.x, Position.y + Size.y});
  // A new font brings its own size factor.
  Text->RefreshTextSize();
  // In these four languages the wording is short enough for the narrower tap area; a language not
  // listed gets the wider one.
  const bool bShortText = Language == "English" || Language == "Russian" || Language == "Chinese" ||
                          Language == "Italian";
  const double TapWidth = Size.x * (bShortText ? PrivacyTapWidthMultShortText : PrivacyTapWidthMultLongText);
  if (auto* Button = dynamic_cast<ButtonRectTapComponent*>(GetComponentByName("TapOnPrivacyPolicy"))) {
    Button->SetDimensionOfRect({Position.x, Position.y, Position.x + TapWidth, Position.y + Size.y});
  }
}

// The base class handles the resize first; the icons and the link are then placed by this scene,
// because their positions depend on the new aspect ratio.
void HomeScreenScene::HandleResize() {
  BaseHomeScene::HandleResize();
  PlaceAllSocialIcons();
  PlacePrivacyPolicy();
}

// Receives the tap area's name, such as "socialicon2_button", and looks up its page. A name
// without a page gives an empty text, and nothing is opened.
void HomeScreenScene::TapOnSocial(const std::string& ComponentID) {
  const std::string Page = FrontEndLinks::GetSocialPageForButton(ComponentID);
  if (!Page.empty()) FrontEndLinks::OpenLink(Page);
}

void HomeScreenScene::TapOnPrivacyPolicy(const std::string& /*ComponentID*/) {
  FrontEndLinks::OpenLink(FrontEndLinks::PrivacyPolicyPage);
}
