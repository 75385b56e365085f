/*
 * Checks how the component factory names, registers, places and layers what it loads, on a real
 * level in a headless window. A table of loader calls, with the expected result beside each,
 * drives the tests on registration, layers and handlers; the other tests call the factory
 * directly. SetUp writes the test pictures, and a test must then call Build before it touches
 * Level, Factory or the two screens. Button handlers append to a shared Journal, which the tests
 * read back to see who was called. Expected boxes are mostly computed by the level's own
 * ScreenManager instead of being written as pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Image/Image.h"
#include "Scripts/Components/General/EmptyComponent.h"
#include "Scripts/Components/Interface/Polygon/CircularDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/RectContainerComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Components/Media/Skeleton/SkeletonComponent.h"
#include "Scripts/Components/Media/Video/VideoComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/BaseContainerScene.h"
#include "tests/Support/HeadlessTest.h"

using platform::Ref;
using platform::Vec2;

namespace {

// Default tolerance of the box and point checks: a thousandth of a pixel when the values are
// pixels. Checks on fractions of the screen need a tighter one.
constexpr double Px = 0.001;

void ExpectBox(const Vector4QVL& Actual, const Vector4QVL& Expected, double Tolerance = Px) {
  EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
  EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
  EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
  EXPECT_NEAR(Actual.W, Expected.W, Tolerance);
}

void ExpectPoint(platform::Vec2 Actual, platform::Vec2 Expected, double Tolerance = Px) {
  EXPECT_NEAR(Actual.x, Expected.x, Tolerance);
  EXPECT_NEAR(Actual.y, Expected.y, Tolerance);
}

// A location: three layers, back to front.
class TestLocation : public Base2D {
 public:
  // Mode 0 makes the factory look for layers, so a component's PlaceID picks its parent node.
  TestLocation() : Base2D("TestLocation") { SceneMode = 0; }

 protected:
  void Ready() override {
    Base2D::Ready();
    // The layers are siblings, so the order of these three calls is their draw order: what hangs
    // under FrontNode is drawn above MainNode, however early it was loaded. Swapping the calls
    // would break the drawing test below.
    BackNode = MakeChild<platform::Node2D>("BackNode");
    MainNode = MakeChild<platform::Node2D>("MainNode");
    FrontNode = MakeChild<platform::Node2D>("FrontNode");
  }

 public:
  Ref<platform::Node2D> BackNode;
  Ref<platform::Node2D> MainNode;
  Ref<platform::Node2D> FrontNode;
};

// Any other screen: components hang directly under it.
class TestWindow : public Base2D {
 public:
  // Mode 1 has no layers: the PlaceID is ignored and a component becomes a direct child of the
  // screen.
  TestWindow() : Base2D("TestWindow") { SceneMode = 1; }
};

constexpr const char* Picture = "Assets/Test/picture.png";
constexpr const char* Sheet = "Assets/Test/sheet.png";
// Scene and interface placements differ on this window, and the screen's biases count.
constexpr platform::Vec2i WideWindow{2400, 1080};
// Constraints run left, right, top, bottom, with right and bottom stored as reciprocals: this is x
// from 0.1 to 0.4 and y from 0.2 to 0.6. Boxes in pixels use another order in the same type: left,
// top, right, bottom.
const Vector4QVL Constraints{0.1, 1.0 / 0.4, 0.2, 1.0 / 0.6};
// Same left, right and top edges, but no bottom edge. It is used together with AspectRatio, which
// supplies the missing dimension.
const Vector4QVL FreeBottom{0.1, 1.0 / 0.4, 0.2, Vector4QVL::FreeEdge};
constexpr double AspectRatio = 2.0;
constexpr Vec2 Point{0.15, 0.25};
constexpr Vec2 Size{0.3, 0.2};
// Zero on purpose: a pivot shifts the box by that share of its size, and ExpectedBox makes no
// allowance for it. With {0.5, 0.5} the placement checks would be off by half a box.
constexpr Vec2 Pivot{0.0, 0.0};

// How a loader places its component, which selects the formula in ExpectedBox. Custom and None
// both leave the component at the origin; they differ in that Custom also expects
// bDoesUseCustomPlacement to be set.
enum class Placed {
  Constraints,
  Position,
  UIConstraints,
  UIConstraintsAndAR,
  Background,
  FullscreenVideo,
  Custom,
  None
};
// The kind of input a loader's component reacts to. Rows with Nothing are skipped by the handler
// test.
enum class Calls { Nothing, Tap, Drag };

// A level with all its managers on a headless window, a private asset tree with two pictures,
// a location and a plain screen in the level's viewport, both with biases and shifts of their own.
class ComponentManagerTest : public testing_support::HeadlessTest {
 public:
  // Takes the screen's own adjustments out of the layout: factors of 1 and shifts of 0. Tests that
  // compare against literal pixel values on Window2D call this after Build, because Build sets
  // biases that would move every edge.
  static void ClearBiases(Base2D& Screen) {
    Screen.ScreenOffsetXBias = 1.0;
    Screen.ScreenOffsetYBias = 1.0;
    Screen.ScreenGlobalShiftX = 0.0;
    Screen.ScreenGlobalShiftY = 0.0;
  }

  // The handler captures the fixture, so it must not be called after the test has ended. A tap on
  // "Exit" adds the entry "tap Exit".
  TapHandler TapJournal() {
    return [this](const std::string& ID) { Journal.push_back("tap " + ID); };
  }
  // Adds one entry per drag event, such as "drag Dial start". The payload is ignored, so positions
  // are not checked through the journal.
  DragHandler DragJournal() {
    return [this](const std::string& ID, const std::string& Event, const DragPayload&) {
      Journal.push_back("drag " + ID + " " + Event);
    };
  }

 protected:
  // The base set-up runs first, since the asset folder's name is derived from DataFolder(). The
  // root is switched before the pictures are written and before any loader can ask for them.
  void SetUp() override {
    HeadlessTest::SetUp();
    AssetRoot = DataFolder() + "-assets";
    platform::AssetTree::SetRootForTests(AssetRoot);
    WritePicture(Picture, 100, 50);
    WritePicture(Sheet, 200, 100);
  }

  // The asset folder is deleted last, after the base teardown and after the asset tree has stopped
  // pointing at it. The error_code overload keeps a failed delete from throwing, so it does not
  // fail the test.
  void TearDown() override {
    HeadlessTest::TearDown();
    platform::AssetTree::SetRootForTests("");
    std::error_code Ignored;
    std::filesystem::remove_all(AssetRoot, Ignored);
  }

  // Writes a PNG below the private asset root under the same relative path the loaders are given.
  // It has to return void, because ASSERT_TRUE leaves the function with a bare return.
  void WritePicture(const std::string& AssetPath, int Width, int Height) {
    const std::filesystem::path File = std::filesystem::path(AssetRoot) / AssetPath;
    std::filesystem::create_directories(File.parent_path());
    platform::Image Opaque(Width, Height);
    // Pixels take four bytes each with alpha last, so starting at 3 and stepping by 4 touches the
    // alpha bytes alone and makes the picture opaque.
    for (size_t i = 3; i < Opaque.Pixels.size(); i += 4) Opaque.Pixels[i] = 255;
    ASSERT_TRUE(platform::ImageCodec::SavePngFile(Opaque, File.string()));
  }

  // Screens are in the tree from the start, like every screen of the game.
  template <class T = Base2D, class... Args>
  T* AddScreen(Args&&... args) {
    return Level->RootSceneNode->MakeChild<T>(std::forward<Args>(args)...);
  }

  ScreenManager& Screens() const { return *Level->ScreenManagerNode; }

  // Builds the level and both screens. The window size is set before the level is made, so the
  // managers start with it. The default window is wide; tests with literal pixel values pass 1920
  // x 1080 instead.
  void Build(platform::Vec2i Window = WideWindow) {
    platform::Window::SetSize(Window);
    Level = Root().MakeChild<BaseLevel>();
    Factory = Level->ComponentManagerNode.Get();
    ASSERT_NE(Factory, nullptr);
    Location = AddScreen<TestLocation>();
    Window2D = AddScreen<TestWindow>();
    // The casts give the list a single element type, which the braces could not deduce from two
    // different pointer types. Biases other than 1 and shifts other than 0 make a loader that
    // forgets to pass them on miss its expected box.
    for (Base2D* Screen : {static_cast<Base2D*>(Location), static_cast<Base2D*>(Window2D)}) {
      Screen->ScreenOffsetXBias = 0.5;
      Screen->ScreenOffsetYBias = 0.8;
      Screen->ScreenGlobalShiftX = 0.02;
      Screen->ScreenGlobalShiftY = -0.01;
    }
  }

  // The box each placement kind gives on the screen.
  Vector4QVL ExpectedBox(Placed Kind, const Base2D& Screen) const {
    const ScreenManager& Layout = Screens();
    const double XBias = Screen.ScreenOffsetXBias, YBias = Screen.ScreenOffsetYBias;
    const double ShiftX = Screen.ScreenGlobalShiftX, ShiftY = Screen.ScreenGlobalShiftY;
    switch (Kind) {
      case Placed::Constraints:
        return Layout.GetBoundingBoxForConstraints(Constraints, XBias, YBias, ShiftX, ShiftY);
      case Placed::Position: {
        const Vec2 LeftTop = Layout.GetXYForLeadingTop(Point, false, XBias, YBias, ShiftX, ShiftY);
        // The size is scaled by the biases but takes no shifts: a shift moves the box without
        // stretching it. The right and bottom edges then follow from the left top corner plus this
        // size.
        const Vec2 Pixels = Layout.GetAbsWidthHeightForRelWidthHeight(Size, XBias, YBias);
        return {LeftTop.x, LeftTop.y, LeftTop.x + Pixels.x, LeftTop.y + Pixels.y};
      }
      case Placed::UIConstraints:
        // Interface placement takes neither bias nor shift from the screen. This is what tells it
        // apart from the scene placement of the same Constraints above.
        return Layout.GetUIBoundingBoxForConstraints(Constraints);
      case Placed::UIConstraintsAndAR:
        return Layout.GetUIBoundingBoxForConstraintsAndAR(FreeBottom, AspectRatio);
      case Placed::Background:
        // A background of the visible aspect ratio spans the full 0 to 1 in both directions, yet
        // still goes through the screen's biases and shifts. It matches the table's background row
        // because that row passes VisibleAR.
        return Layout.GetBoundingBoxForConstraints({0, 1, 0, 1}, XBias, YBias, ShiftX, ShiftY);
      case Placed::FullscreenVideo:
        return Layout.GetBoundingBoxForFullscreenComponent();
      default:
        // Reached for Custom and None, which have no computed box. The placement test moves on to
        // the next row before asking for one.
        return {};
    }
  }

  std::string AssetRoot;
  BaseLevel* Level = nullptr;
  ComponentManager* Factory = nullptr;
  TestLocation* Location = nullptr;
  TestWindow* Window2D = nullptr;
  std::vector<std::string> Journal;
};

using Loader = std::function<Ref<BaseComponent>(ComponentManagerTest&, ComponentManager&, Ref<Base2D>,
                                                const std::string& ID, const std::string& PlaceID)>;

// One row of the loader table: how to call the loader and what it should produce. A new loader
// gets the registration and layer checks by adding a row here, and the handler check too if
// Handler is not Nothing.
struct LoaderCase {
  const char* Name;
  Loader Load;
  // The node's name in the tree is this prefix followed by the ID. The screen's registry uses the
  // bare ID.
  const char* NodePrefix;
  Placed Placement;
  Calls Handler;
};

// The table is built on the first call and shared by the tests. Its lambdas capture nothing and
// get the fixture and factory as arguments, because the table outlives the fixture of any single
// test.
const std::vector<LoaderCase>& AllLoaders() {
  using T = ComponentManagerTest;
  using M = ComponentManager;
  using S = Ref<Base2D>;
  using I = const std::string&;
  static const std::vector<LoaderCase> Cases = {
      {"LoadEmptyComponent", [](T&, M& F, S N, I ID, I P) { return F.LoadEmptyComponent(N, ID, P); }, "EmptyComponent_",
       Placed::None, Calls::Nothing},
      {"LoadTapRectButtonFromConstraints",
       [](T& X, M& F, S N, I ID, I P) {
         return F.LoadTapRectButtonFromConstraints(Constraints, N, X.TapJournal(), ID, Pivot, P);
       },
       "ButtonNode_", Placed::Constraints, Calls::Tap},
      {"LoadTapRectButtonFromConstraintsAndAR",
       [](T& X, M& F, S N, I ID, I P) {
         // Counts as an interface component although its name does not say so: it is expected to
         // have bIsUIComponent set and to ignore the screen's biases.
         return F.LoadTapRectButtonFromConstraintsAndAR(FreeBottom, AspectRatio, N, X.TapJournal(), ID, Pivot, P);
       },
       "ButtonNode_", Placed::UIConstraintsAndAR, Calls::Tap},
      {"LoadTapRectButtonFromPosition",
       [](T& X, M& F, S N, I ID, I P) {
         return F.LoadTapRectButtonFromPosition(Point, Size, N, X.TapJournal(), ID, Pivot, P);
       },
       "ButtonNode_", Placed::Position, Calls::Tap},
      {"LoadTapRectButtonWithCustomPosition",
       [](T& X, M& F, S N, I ID, I P) { return F.LoadTapRectButtonWithCustomPosition(N, X.TapJournal(), ID, P); },
       "ButtonNode_", Placed::Custom, Calls::Tap},
      {"LoadItemRectButtonFromConstraints",
       [](T& X, M& F, S N, I ID, I P) {
         // Item buttons share the node prefix and tap handler of plain tap buttons. What sets them
         // apart, the screen's list of drop targets, has its own test below.
         return F.LoadItemRectButtonFromConstraints(Constraints, N, X.TapJournal(), ID, Pivot, P);
       },
       "ButtonNode_", Placed::Constraints, Calls::Tap},
      {"LoadItemRectButtonWithCustomPosition",
       [](T& X, M& F, S N, I ID, I P) {
         return F.LoadItemRectButtonWithCustomPosition(N, X.TapJournal(), ID, Pivot, P);
       },
       "ButtonNode_", Placed::Custom, Calls::Tap},
      {"LoadDragRectButtonFromConstraints",
       [](T& X, M& F, S N, I ID, I P) {
         return F.LoadDragRectButtonFromConstraints(Constraints, N, X.DragJournal(), ID, Pivot, P);
       },
       "ButtonNode_", Placed::Constraints, Calls::Drag},
      {"LoadDragRectButtonFromPosition",
       [](T& X, M& F, S N, I ID, I P) {
         return F.LoadDragRectButtonFromPosition(Point, Size, N, X.DragJournal(), ID, Pivot, P);
       },
       "ButtonNode_", Placed::Position, Calls::Drag},
      {"LoadDragRectButtonWithCustomPosition",
       [](T& X, M& F, S N, I ID, I P) { return F.LoadDragRectButtonWithCustomPosition(N, X.DragJournal(), ID, P); },
       "ButtonNode_", Placed::Custom, Calls::Drag},
      {"LoadDragCircleButtonWithCustomPosition",
       [](T& X, M& F, S N, I ID, I P) { return F.LoadDragCircleButtonWithCustomPosition(N, X.DragJournal(), ID, P); },
       "CircleDrag_", Placed::Custom, Calls::Drag},
      {"LoadTextureButtonFromPosition",
       [](T& X, M& F, S N, I ID, I P) {
         return F.LoadTextureButtonFromPosition(Point, Size, N, X.TapJournal(), ID, Pivot, P);
       },
       "TextureButtonNode_", Placed::Position, Calls::Tap},
      {"LoadTextureButtonWithCustomPosition",
       [](T& X, M& F, S N, I ID, I P) {
         return F.LoadTextureButtonWithCustomPosition(N, X.TapJournal(), ID, Pivot, P);
       },
       "TextureButtonNode_", Placed::Custom, Calls::Tap},
      {"LoadImageFromConstraints",
       [](T&, M& F, S N, I ID, I P) { return F.LoadImageFromConstraints(Picture, Constraints, N, ID, Pivot, P); },
       "ImageNode_", Placed::Constraints, Calls::Nothing},
      {"LoadImageFromPosition",
       [](T&, M& F, S N, I ID, I P) { return F.LoadImageFromPosition(Picture, Point, Size, N, ID, Pivot, P); },
       "ImageNode_", Placed::Position, Calls::Nothing},
      {"LoadImageWithCustomPosition",
       [](T&, M& F, S N, I ID, I P) { return F.LoadImageWithCustomPosition(Picture, N, ID, P); }, "ImageNode_",
       Placed::Custom, Calls::Nothing},
      {"LoadEmptyImageWithCustomPosition",
       [](T&, M& F, S N, I ID, I P) { return F.LoadEmptyImageWithCustomPosition(N, ID, P); }, "ImageNode_",
       Placed::Custom, Calls::Nothing},
      {"LoadBaseImageByAR",
       [](T&, M& F, S N, I ID, I P) { return F.LoadBaseImageByAR(Picture, ScreenManager::VisibleAR, N, ID, Pivot, P); },
       "ImageNode_", Placed::Background, Calls::Nothing},
      {"LoadUIImageFromConstraints",
       [](T&, M& F, S N, I ID, I P) { return F.LoadUIImageFromConstraints(Picture, Constraints, N, ID, Pivot, P); },
       "ImageNode_", Placed::UIConstraints, Calls::Nothing},
      {"LoadUIImageFromConstraintsAndAR",
       [](T&, M& F, S N, I ID, I P) {
         return F.LoadUIImageFromConstraintsAndAR(Picture, FreeBottom, AspectRatio, N, ID, Pivot, P);
       },
       "ImageNode_", Placed::UIConstraintsAndAR, Calls::Nothing},
      {"LoadSpriteFromConstraints",
       [](T&, M& F, S N, I ID, I P) {
         return F.LoadSpriteFromConstraints(Sheet, Constraints, 4, 2, 8, 1.0, N, ID, false, Pivot, P);
       },
       "SpriteNode_", Placed::Constraints, Calls::Nothing},
      {"LoadSpriteWithCustomPosition",
       [](T&, M& F, S N, I ID, I P) {
         return F.LoadSpriteWithCustomPosition(Sheet, 4, 2, 8, 1.0, N, ID, false, Pivot, P);
       },
       "SpriteNode_", Placed::Custom, Calls::Nothing},
      {"LoadSkeletonFromConstraints",
       [](T&, M& F, S N, I ID, I P) {
         return F.LoadSkeletonFromConstraints(Picture, Constraints, N, ID, "Trees/BranchSkeleton_01", Pivot, P);
       },
       "SkeletonNode_", Placed::Constraints, Calls::Nothing},
      {"LoadFullscreenVideo",
       [](T&, M& F, S N, I ID, I P) {
         // Uses the NoVideoPath constant in place of a file, so no video has to be written for
         // this row; it is there for registration and placement.
         return F.LoadFullscreenVideo(VideoComponent::NoVideoPath, N, ID, 1.777777, false, Pivot, P);
       },
       "VideoNode_", Placed::FullscreenVideo, Calls::Nothing},
      {"LoadTextFromConstraints",
       [](T&, M& F, S N, I ID, I P) {
         return F.LoadTextFromConstraints(Constraints, N, ID, 24, "default", false, Pivot, P);
       },
       "TextNode_", Placed::Constraints, Calls::Nothing},
      {"LoadTextWithCustomPosition",
       [](T&, M& F, S N, I ID, I P) { return F.LoadTextWithCustomPosition(N, ID, 24, "default", false, Pivot, P); },
       "TextNode_", Placed::Custom, Calls::Nothing},
      {"LoadColoredRectFromConstraints",
       [](T&, M& F, S N, I ID, I P) { return F.LoadColoredRectFromConstraints(Constraints, N, ID, Pivot, P); },
       "ColoredRectNode_", Placed::Constraints, Calls::Nothing},
      {"LoadUIColoredRectFromConstraints",
       [](T&, M& F, S N, I ID, I P) { return F.LoadUIColoredRectFromConstraints(Constraints, N, ID, Pivot, P); },
       "ColoredRectNode_", Placed::UIConstraints, Calls::Nothing},
      {"LoadColoredRectWithCustomPosition",
       [](T&, M& F, S N, I ID, I P) { return F.LoadColoredRectWithCustomPosition(N, ID, P); }, "ColoredRectNode_",
       Placed::Custom, Calls::Nothing},
      {"LoadRectContainerWithCustomPosition",
       [](T&, M& F, S N, I ID, I P) { return F.LoadRectContainerWithCustomPosition(N, ID, P); }, "ContainerNode_",
       Placed::Custom, Calls::Nothing},
  };
  return Cases;
}

// Loads each row onto the flat screen and checks registry, names, flags and box, then checks the
// box again after a resize. For the first row the ID is "IdLoadEmptyComponent" and the node is
// named "EmptyComponent_IdLoadEmptyComponent".
TEST_F(ComponentManagerTest, EveryLoaderRegistersAndPlacesItsKindOnce) {
  Build();
  for (const LoaderCase& Each : AllLoaders()) {
    SCOPED_TRACE(Each.Name);
    const std::string ID = std::string("Id") + Each.Name;
    // The Ref returned by the loader does not own the component, so a raw pointer may be taken
    // from the temporary: the component lives on in the scene tree.
    BaseComponent* Component = Each.Load(*this, *Factory, Window2D, ID, "main").Get();
    ASSERT_NE(Component, nullptr);
    EXPECT_EQ(Window2D->GetComponentByName(ID), Component);
    EXPECT_EQ(Component->GetName(), Each.NodePrefix + ID);
    EXPECT_EQ(Component->ComponentID, ID);
    EXPECT_EQ(Component->ParentNodeRef.Get(), Window2D);
    // Its manager references were taken as it entered the tree.
    EXPECT_TRUE(Component->ScreenManagerRef.IsValid());

    // Fullscreen video is not in this list: it ignores the screen's biases as well, but is not
    // flagged as an interface component.
    const bool bIsInterface = Each.Placement == Placed::UIConstraints || Each.Placement == Placed::UIConstraintsAndAR;
    EXPECT_EQ(Component->bIsUIComponent, bIsInterface);
    EXPECT_EQ(Component->bDoesUseCustomPlacement, Each.Placement == Placed::Custom);
    // TargetAR is declared separately on rectangles and on media, hence two casts. A component
    // that is neither skips both checks. The value -1 stands for no fixed ratio.
    if (auto* Rect = dynamic_cast<RectComponent*>(Component)) {
      EXPECT_EQ(Rect->TargetAR, Each.Placement == Placed::UIConstraintsAndAR ? AspectRatio : -1.0);
    }
    if (auto* Media = dynamic_cast<MediaComponent*>(Component)) {
      EXPECT_EQ(Media->TargetAR, Each.Placement == Placed::UIConstraintsAndAR ? AspectRatio : -1.0);
    }
    if (Each.Placement == Placed::Custom || Each.Placement == Placed::None) {
      // Nothing placed it: it stands where it was made.
      ExpectPoint(Component->GetPosition(), {0, 0});
      continue;
    }
    ExpectBox(Component->GetComponentDimension(), ExpectedBox(Each.Placement, *Window2D));

    // Later resizes use the same placement kind.
    platform::Window::SetSize({1600, 1200});
    // The resize is requested by hand here. The new window is 4:3, narrower than the visible
    // area's shape, while the first one was wider, so the layout is tested on both sides.
    Component->ResizeComponent();
    ExpectBox(Component->GetComponentDimension(), ExpectedBox(Each.Placement, *Window2D));
    // Restores the size so that the next row is loaded under the same conditions as the first.
    platform::Window::SetSize(WideWindow);
  }
}

// Loads each row once per PlaceID into the layered screen, and once more into the flat one for
// contrast.
TEST_F(ComponentManagerTest, LocationsPutEachComponentIntoTheLayerItsPlaceIdNames) {
  Build();
  struct Layer {
    const char* PlaceID;
    platform::Node* Expected;
  };
  // The match is exact and case-sensitive. "Front" with a capital, an empty string and an unknown
  // name all fall back to the main layer without being refused.
  const Layer Layers[] = {
      {"back", Location->BackNode.Get()},  {"main", Location->MainNode.Get()}, {"front", Location->FrontNode.Get()},
      {"Front", Location->MainNode.Get()}, {"", Location->MainNode.Get()},     {"behind", Location->MainNode.Get()},
  };
  for (const LoaderCase& Each : AllLoaders()) {
    for (const Layer& Place : Layers) {
      SCOPED_TRACE(testing::Message() << Each.Name << " into \"" << Place.PlaceID << "\"");
      // The PlaceID is part of the ID so that no load replaces an earlier registry entry: "_front"
      // and "_Front" stay distinct. The same ID can be reused on Window2D below, since each screen
      // keeps its own registry.
      const std::string ID = std::string(Each.Name) + "_" + Place.PlaceID;
      BaseComponent* Component = Each.Load(*this, *Factory, Location, ID, Place.PlaceID).Get();
      ASSERT_NE(Component, nullptr);
      EXPECT_EQ(Component->GetParent(), Place.Expected);
      // Added last: drawn above everything loaded into that layer before.
      EXPECT_EQ(Component->GetIndex(), static_cast<int>(Place.Expected->GetChildCount()) - 1);
      EXPECT_EQ(Location->GetComponentByName(ID), Component);

      // Any other screen ignores the layer: creation order decides.
      BaseComponent* Flat = Each.Load(*this, *Factory, Window2D, ID, Place.PlaceID).Get();
      ASSERT_NE(Flat, nullptr);
      EXPECT_EQ(Flat->GetParent(), Window2D);
      EXPECT_EQ(Flat->GetIndex(), static_cast<int>(Window2D->GetChildCount()) - 1);
    }
  }
}

// Loads in the reverse of the expected draw order, front first and back last, so creation order
// alone would give the opposite result.
TEST_F(ComponentManagerTest, AComponentLoadedLaterIntoTheMainLayerDrawsBelowTheFrontLayer) {
  Build();
  auto Front = Factory->LoadColoredRectFromConstraints(Constraints, Location, "Front", Pivot, "front");
  auto Main = Factory->LoadColoredRectFromConstraints(Constraints, Location, "Main", Pivot, "main");
  auto Back = Factory->LoadColoredRectFromConstraints(Constraints, Location, "Back", Pivot, "back");
  EXPECT_TRUE(platform::SceneTree::IsDrawnAbove(*Front->InnerControl, *Main->InnerControl));
  EXPECT_TRUE(platform::SceneTree::IsDrawnAbove(*Main->InnerControl, *Back->InnerControl));

  // The place names are swapped against the creation order: the one called "back" is loaded second
  // and still ends up on top, because a flat screen ignores them.
  auto First = Factory->LoadColoredRectFromConstraints(Constraints, Window2D, "First", Pivot, "front");
  auto Second = Factory->LoadColoredRectFromConstraints(Constraints, Window2D, "Second", Pivot, "back");
  EXPECT_TRUE(platform::SceneTree::IsDrawnAbove(*Second->InnerControl, *First->InnerControl));
}

// Sends real input to each row that has a handler and checks the journal. The buttons are loaded
// one after another on the same screen and overlap, so each one is hidden and locked before the
// next is tried.
TEST_F(ComponentManagerTest, ButtonsCallTheirHandlerWithTheirId) {
  Build({1920, 1080});
  for (const LoaderCase& Each : AllLoaders()) {
    if (Each.Handler == Calls::Nothing) continue;
    SCOPED_TRACE(Each.Name);
    Journal.clear();
    BaseComponent* Button = Each.Load(*this, *Factory, Location, Each.Name, "main").Get();
    ASSERT_NE(Button, nullptr);
    // The circle is tested first because its row is marked Custom too, but it is placed by centre
    // and radius instead of a rectangle.
    if (auto* Circle = dynamic_cast<CircularDragComponent*>(Button)) {
      Circle->SetSizeAndPositionOfCircle({960, 540}, 100);
    } else if (Each.Placement == Placed::Custom) {
      // Custom loaders leave the button unplaced, so it gets a 200 x 200 box centred on (960,
      // 540). The cast to a reference throws if the component is not a rectangle, so a wrong row
      // cannot pass unnoticed.
      dynamic_cast<RectComponent&>(*Button).SetDimensionOfRect({860, 440, 1060, 640});
    }
    const Vector4QVL Box = Button->GetComponentDimension();
    const Vec2 Centre = dynamic_cast<CircularDragComponent*>(Button) ? Vec2{960, 540} : Box.GetCenter();
    if (Each.Handler == Calls::Tap) {
      Tap(Centre);
      // Compares the whole journal, so a second call for the same tap would fail as well.
      EXPECT_EQ(Journal, std::vector<std::string>{std::string("tap ") + Each.Name});
    } else {
      Drag(Centre, Centre + Vec2{20, 0});
      ASSERT_FALSE(Journal.empty());
      // Just the first and last entries are fixed. How many events come between them is left open.
      EXPECT_EQ(Journal.front(), std::string("drag ") + Each.Name + " start");
      EXPECT_EQ(Journal.back(), std::string("drag ") + Each.Name + " end");
    }
    // Out of the way of the next button.
    Button->SetComponentVisibility(false);
    Button->LockInteraction();
  }
}

// The registry holds one component per ID, while the tree keeps both nodes. Loading the second
// "Tree" changes who answers to the name and removes nothing from the screen.
TEST_F(ComponentManagerTest, ADuplicateIdReplacesTheEntryButLeavesTheEarlierComponentOnScreen) {
  Build();
  auto First = Factory->LoadImageFromConstraints(Picture, Constraints, Location, "Tree", Pivot, "main");
  // Drops earlier log lines, so the warning found below must come from the second load.
  platform::Log::ClearCaptured();
  auto Second = Factory->LoadColoredRectFromConstraints(Constraints, Location, "Tree", Pivot, "front");
  ASSERT_TRUE(First.IsValid());
  ASSERT_TRUE(Second.IsValid());
  EXPECT_EQ(Location->GetComponentByName("Tree"), Second.Get());
  EXPECT_EQ(Location->Components.size(), 1u);
  EXPECT_TRUE(LogContains("WARNING: Tree already registered in TestLocation"));
  // Still drawn, still under its layer, no longer reachable by its ID.
  EXPECT_EQ(First->GetParent(), Location->MainNode.Get());
  EXPECT_TRUE(First->IsVisibleInTree());
  // Removes Second, the current holder of the ID. First does not get its entry back, so the name
  // is unknown afterwards although First is still alive.
  EXPECT_TRUE(Location->RemoveComponentByName("Tree"));
  // Lets one frame pass before checking that the component is freed; the test does not require it
  // to be gone at once.
  StepFrames(1);
  EXPECT_FALSE(Second.IsValid());
  EXPECT_TRUE(First.IsValid());
  EXPECT_FALSE(Location->DoesComponentExistByName("Tree"));
}

TEST_F(ComponentManagerTest, ItemTargetsAreListedInCreationOrderBeforeTheyArePlaced) {
  Build({1920, 1080});
  // This local variable hides the Placed enum for the rest of the test.
  auto Placed = Factory->LoadItemRectButtonFromConstraints(Constraints, Location, TapJournal(), "Car", Pivot, "main");
  auto Quadrant = Factory->LoadItemRectButtonWithCustomPosition(Window2D, TapJournal(), "Quadrant", Pivot, "main");
  auto Plain = Factory->LoadTapRectButtonFromConstraints(Constraints, Location, TapJournal(), "Exit", Pivot, "main");
  auto Door = Factory->LoadItemRectButtonFromConstraints(Constraints, Location, TapJournal(), "Door", Pivot, "back");
  // Car and Door are listed, Exit is not, being a plain tap button. The order is that of creation:
  // Door comes second although it sits in the back layer.
  ASSERT_EQ(Location->ItemRectComponents.size(), 2u);
  EXPECT_EQ(Location->ItemRectComponents[0].Get(), Placed.Get());
  EXPECT_EQ(Location->ItemRectComponents[1].Get(), Door.Get());
  ASSERT_EQ(Window2D->ItemRectComponents.size(), 1u);
  EXPECT_EQ(Window2D->ItemRectComponents[0].Get(), Quadrant.Get());
  EXPECT_TRUE(Door->bIsItemRectButton);
  EXPECT_TRUE(Quadrant->bIsItemRectButton);
  EXPECT_FALSE(Plain->bIsItemRectButton);

  // A drop goes to the newest target whose box holds it.
  const Vec2 Inside = Door->GetComponentDimension().GetCenter();
  // Car, Exit and Door share the same constraints, so the point lies in all three boxes. Door wins
  // as the newest listed target, although its layer is drawn lowest, and its tap handler receives
  // the drop.
  EXPECT_TRUE(Location->QueryItemRectButtonHit(Inside));
  EXPECT_EQ(Journal, std::vector<std::string>{"tap Door"});
}

TEST_F(ComponentManagerTest, OnlySkeletonsAndRequestedObjectsAreListedForManualClearing) {
  Build();
  Factory->LoadImageFromConstraints(Picture, Constraints, Location, "Plain", Pivot, "main");
  EXPECT_TRUE(Location->ComponentsToBeClearedManually.empty());
  auto Branch =
      Factory->LoadSkeletonFromConstraints(Picture, Constraints, Window2D, "Branch", "Trees/BranchSkeleton_02");
  ASSERT_EQ(Window2D->ComponentsToBeClearedManually.size(), 1u);
  EXPECT_EQ(Window2D->ComponentsToBeClearedManually[0].Get(), Branch.Get());

  // The unique_ptr hands the new component over to the factory, and the returned raw pointer is
  // for looking only. The final true asks for the listing that a skeleton gets by itself.
  auto* Listed =
      Factory->AddObjectToNodeRef(std::make_unique<EmptyComponent>("Rig"), Location, "Rig", "back", "component", true);
  ASSERT_NE(Listed, nullptr);
  ASSERT_EQ(Location->ComponentsToBeClearedManually.size(), 1u);
  EXPECT_EQ(Location->ComponentsToBeClearedManually[0].Get(), Listed);
  EXPECT_EQ(Listed->GetParent(), Location->BackNode.Get());
  // Deleting the screen's content must also empty this list, so that it keeps no entries for
  // cleared components.
  Location->DeleteBase2D();
  EXPECT_TRUE(Location->ComponentsToBeClearedManually.empty());
}

// The kind string chooses the registry: "animation" goes into Animations, and "other" is attached
// and told its parent but registered nowhere. When the kind is left out, the object is treated as
// a component.
TEST_F(ComponentManagerTest, ObjectKindsDecideTheRegistry) {
  Build();
  auto* Container = AddScreen<BaseContainerScene>();
  // Must be set before the first object is added, since this container has no layers to put it in.
  Container->SceneMode = 1;
  auto* Dust = Factory->AddObjectToNodeRef(std::make_unique<Base2D>("Dust"), Container, "Dust", "main", "animation");
  ASSERT_NE(Dust, nullptr);
  EXPECT_EQ(Container->Animations.at("Dust").Get(), Dust);
  EXPECT_EQ(Dust->ParentNodeRef.Get(), Container);
  EXPECT_TRUE(Container->Components.empty());

  auto* Loose =
      Factory->AddObjectToNodeRef(std::make_unique<EmptyComponent>("Loose"), Container, "Loose", "main", "other");
  ASSERT_NE(Loose, nullptr);
  EXPECT_EQ(Loose->GetParent(), Container);
  EXPECT_EQ(Loose->ParentNodeRef.Get(), Container);
  EXPECT_TRUE(Container->Components.empty());
  EXPECT_EQ(Container->Animations.size(), 1u);
}

// Each refusal must return an empty result, log exactly one line and leave the screens untouched.
// The ID "A" can serve for every case because none of them gets as far as registering it.
TEST_F(ComponentManagerTest, BadTargetsAreRefusedWithOneLineAndNothingRegistered) {
  Build();
  // A screen of layer mode 0 that never built its layers.
  auto* Bare = AddScreen<Base2D>("Bare");
  auto Freed = std::make_unique<TestWindow>();
  // The reference is taken while the screen is alive and the screen is then destroyed, which
  // leaves a Ref that once was valid. It must be refused like a plain null.
  const Ref<Base2D> Gone(Freed.get());
  Freed.reset();
  // Lives on the stack and is never added to the tree, so it is a valid screen in the wrong place.
  TestWindow Outside;

  struct Case {
    const char* Name;
    std::function<bool()> Attempt;
    const char* Line;
  };
  const Case Cases[] = {
      {"freed screen", [&] { return Factory->LoadEmptyComponent(Gone, "A").IsValid(); }, "the screen is null or freed"},
      {"null screen", [&] { return Factory->LoadImageFromConstraints(Picture, Constraints, nullptr, "A").IsValid(); },
       "the screen is null or freed"},
      {"no layers", [&] { return Factory->LoadColoredRectFromConstraints(Constraints, Bare, "A").IsValid(); },
       "Bare has no MainNode"},
      {"outside the tree", [&] { return Factory->LoadEmptyComponent(Ref<Base2D>(&Outside), "A").IsValid(); },
       "TestWindow is not in the scene tree"},
      {"animation for a plain screen",
       [&] {
         return Factory->AddObjectToNodeRef(std::make_unique<Base2D>("Dust"), Window2D, "A", "main", "animation") !=
                nullptr;
       },
       "an animation needs an animation screen and a container screen"},
      {"a component that is none",
       [&] {
         return Factory->AddObjectToNodeRef(std::make_unique<platform::Node2D>("N"), Window2D, "A", "main") != nullptr;
       },
       "N is not a component"},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    platform::Log::ClearCaptured();
    EXPECT_FALSE(Each.Attempt());
    ASSERT_EQ(platform::Log::Captured().size(), 1u) << LogText();
    EXPECT_TRUE(LogContains(Each.Line)) << LogText();
  }
  EXPECT_TRUE(Bare->Components.empty());
  EXPECT_TRUE(Window2D->Components.empty());
  // Checked besides the registries, because a node could be attached without being registered.
  EXPECT_EQ(Bare->GetChildCount(), 0u);
  EXPECT_EQ(Outside.GetChildCount(), 0u);
}

// Custom loaders accept a pivot but do not apply it. For the box {100, 100, 300, 200} a pivot of
// one half would move the corner to (0, 50); it has to stay at (100, 100).
TEST_F(ComponentManagerTest, CustomLoadersLeaveThePivotAtTheTopLeft) {
  Build({1920, 1080});
  ClearBiases(*Window2D);
  auto Custom = Factory->LoadTextWithCustomPosition(Window2D, "Label", 24, "default", false, {0.5, 0.5});
  Custom->SetDimensionOfRect({100, 100, 300, 200});
  ExpectPoint(Custom->InnerControl->GetGlobalRect().position, {100, 100});

  // By contrast, this loader applies the pivot. The edges 0.25 and 1/2 give {480, 270, 960, 540},
  // a box of 480 x 270; moving it back by half its size gives {240, 135, 720, 405}.
  auto Centred = Factory->LoadColoredRectFromConstraints({0.25, 2, 0.25, 2}, Window2D, "Centred", {0.5, 0.5});
  ExpectBox(Centred->GetComponentDimension(), {240, 135, 720, 405});

  auto Sheet8 = Factory->LoadSpriteWithCustomPosition(Sheet, 4, 2, 8, 1.0, Window2D, "Sparks", false, {0.5, 0.5});
  ExpectPoint(Sheet8->PositionOffset, {0, 0});
}

// For a ratio of 1.5 at 1920 x 1080 the picture is 1080 x 1.5 = 1620 wide, leaving 150 on each
// side. 150 / 1920 = 0.078125 is the left edge and 1770 / 1920 = 0.921875 the right one, stored as
// its reciprocal.
TEST_F(ComponentManagerTest, BackgroundsFillTheHeightAtTheirOwnAspect) {
  struct Case {
    double AR;
    Vector4QVL Expected;
  };
  const Case Cases[] = {
      {ScreenManager::VisibleAR, {0.0, 1.0, 0.0, 1.0}},
      {1.5, {0.078125, 1.0 / 0.921875, 0.0, 1.0}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.AR);
    // A static call, so it works before Build. These are fractions of the screen, where the
    // default tolerance would let through almost two pixels at a width of 1920.
    ExpectBox(ComponentManager::GetBackgroundConstraintsForAR(Each.AR), Each.Expected, 1e-5);
  }
  Build({1920, 1080});
  ClearBiases(*Window2D);
  auto Base = Factory->LoadBaseImageByAR(Picture, ScreenManager::VisibleAR, Window2D, "Base");
  EXPECT_EQ(Base->ComponentConstraints, Vector4QVL(0.0, 1.0, 0.0, 1.0));
  ExpectBox(Base->GetComponentDimension(), {0, 0, 1920, 1080});
  auto Narrow = Factory->LoadBaseImageByAR(Picture, 1.5, Window2D, "Narrow");
  // Looser than the default, because the constraints behind it are themselves only held to 1e-5,
  // about 0.02 pixels at this width.
  ExpectBox(Narrow->GetComponentDimension(), {150, 0, 1770, 1080}, 0.05);
}

// A failed picture load does not undo the component: it stays registered under its ID and can be
// found, and the log tells what went wrong.
TEST_F(ComponentManagerTest, AMissingPictureIsReportedByTheImageWhichIsStillRegistered) {
  Build();
  platform::Log::ClearCaptured();
  auto Missing = Factory->LoadImageFromConstraints("Assets/Test/none.png", Constraints, Location, "Ghost");
  ASSERT_TRUE(Missing.IsValid());
  EXPECT_EQ(Location->GetComponentByName("Ghost"), Missing.Get());
  EXPECT_TRUE(LogContains("ERROR: BaseImage.texture == null for Ghost with path Assets/Test/none.png"));
  EXPECT_TRUE(LogContains("ERROR: BaseImage.texture is null!"));
  // Without a texture there is no picture size to fit to the box, so the scale is expected to stay
  // at 1.
  ExpectPoint(Missing->BaseImage->GetScale(), {1, 1});
}

TEST_F(ComponentManagerTest, ACircleOfEightSidesGetsAnOctagonOnceItsScreenPlacesIt) {
  Build({1920, 1080});
  // The last argument sets the number of corners. The hit polygon is read only after the circle
  // has been given its centre and radius.
  auto Circle = Factory->LoadDragCircleButtonWithCustomPosition(Window2D, DragJournal(), "Dial", "main", 8);
  EXPECT_EQ(Circle->NumSteps, 8);
  Circle->SetSizeAndPositionOfCircle({500, 500}, 50);
  const std::vector<Vec2>& Hit = Circle->StaticCollision->GetPolygon();
  ASSERT_EQ(Hit.size(), 8u);
  // Corners are relative to the circle's centre, so the first is (50, 0) and not (550, 500). Eight
  // sides make steps of 45 degrees, which puts the corner with index 2 at 90 degrees, (0, 50).
  ExpectPoint(Hit[0], {50, 0});
  ExpectPoint(Hit[2], {0, 50});
  EXPECT_EQ(Factory->LoadDragCircleButtonWithCustomPosition(Window2D, DragJournal(), "Round")->NumSteps, 32);
}

// The rows spell out the rule: forcing always gives bones; otherwise OpenGL refuses them on any
// device and Vulkan refuses them on Android alone.
TEST_F(ComponentManagerTest, BonesAreUsedOnlyWhereTheProfileAllowsThemOrWhenForced) {
  Build();
  DeviceManager& Device = *Level->DeviceManagerNode;
  // The first rows rely on the headless profile reporting OpenGL. If it changed, the test stops
  // here instead of failing in a confusing row.
  ASSERT_EQ(Device.GraphicsAPI, "OpenGL");
  struct Case {
    const char* GraphicsAPI;
    const char* DeviceName;
    bool bForce;
    bool bExpected;
  };
  const Case Cases[] = {
      // The fixed profile.
      {"OpenGL", Device.DeviceName.c_str(), false, false},
      {"OpenGL", Device.DeviceName.c_str(), true, true},
      {"OpenGL", "PC", false, false},
      {"Vulkan", "Android", false, false},
      {"Vulkan", "Android", true, true},
      {"Vulkan", "PC", false, true},
      {"Vulkan", "iOS", false, true},
  };
  const std::string FixedDevice = Device.DeviceName;
  for (const Case& Each : Cases) {
    SCOPED_TRACE(testing::Message() << Each.GraphicsAPI << " " << Each.DeviceName << " " << Each.bForce);
    // Copied before the assignments below, because the first two rows point into the buffer of
    // Device.DeviceName itself. For the same reason the fixed name is put back after each row.
    const std::string Name = Each.DeviceName;
    Device.GraphicsAPI = Each.GraphicsAPI;
    Device.DeviceName = Name;
    EXPECT_EQ(Factory->ShouldUseSkeleton(Each.bForce), Each.bExpected);
    Device.DeviceName = FixedDevice;
  }
  // Without a profile nothing holds bones back.
  Factory->DeviceManagerRef.Reset();
  // With the device reference cleared, the answer is yes even without forcing.
  EXPECT_TRUE(Factory->ShouldUseSkeleton(false));
}

// Fixes the factory's place among the level's managers by looking at its neighbours in the tree.
// Inserting a manager directly before or after it makes this test fail.
TEST_F(ComponentManagerTest, TheFactoryIsBuiltByTheLevelAfterTheAnimationManager) {
  Build();
  EXPECT_EQ(Factory->GetName(), "ComponentManager");
  EXPECT_EQ(Factory->ScreenManagerRef.Get(), Level->ScreenManagerNode.Get());
  EXPECT_EQ(Factory->DeviceManagerRef.Get(), Level->DeviceManagerNode.Get());
  const platform::Node& Managers = *Level->ManagerNode;
  const int Own = Factory->GetIndex();
  EXPECT_EQ(Managers.GetChild(static_cast<size_t>(Own - 1))->GetName(), "AnimationManager");
  EXPECT_EQ(Managers.GetChild(static_cast<size_t>(Own + 1))->GetName(), "EffectManager");
  // Screens reach it through their reference.
  EXPECT_EQ(Window2D->ComponentManagerRef.Get(), Factory);
}

}  // namespace
