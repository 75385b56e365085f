/*
 * Gives component tests a private asset folder, a level with three managers and one screen, and
 * cleans up after them. SetUp redirects the asset tree before the level is added, measures a
 * 1920x1080 window, attaches the screen and then empties the log, so TakeLogLines returns only
 * what came after the setup. TearDown runs the base teardown first, then resets the translation
 * and asset-root state, which outlives a fixture, and deletes the folder.
 */
#include "tests/Scripts/Components/ComponentTest.h"

#include <cstdlib>
#include <filesystem>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Translation.h"
#include "Platform/Display/Image/Image.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/InventoryManager.h"

namespace component_tests {

namespace {

// Components reach only the screen and device managers; a level with just those keeps these
// tests apart from the other managers.
class ComponentTestLevel : public BaseLevel {
 public:
  ComponentTestLevel() { bShouldParentClassLoadManagers = false; }

 protected:
  void EnterTree() override {
    BaseLevel::EnterTree();
    DeviceManagerNode = AttachManager(std::make_unique<DeviceManager>());
    InventoryManagerNode = AttachManager(std::make_unique<InventoryManager>());
    ScreenManagerNode = AttachManager(std::make_unique<ScreenManager>());
    ScreenManagerNode->SetReferencesToRootSceneNodes();
  }
};

}  // namespace

void ComponentTest::SetUp() {
  HeadlessTest::SetUp();
  // mkdtemp replaces the six X characters in place, so Pattern has to be a writable string and
  // holds the real folder name afterwards.
  std::string Pattern = (std::filesystem::temp_directory_path() / "component-assets-XXXXXX").string();
  ASSERT_NE(mkdtemp(Pattern.data()), nullptr);
  AssetRoot = Pattern;
  platform::AssetTree::SetRootForTests(AssetRoot);
  Level = Root().AddChild(std::make_unique<ComponentTestLevel>());
  ASSERT_TRUE(Level->ScreenManagerNode.IsValid());
  MeasureWindow(1920, 1080);
  Screen = Level->AddChild(std::make_unique<Base2D>("TestScreen"));
  platform::Log::ClearCaptured();
}

void ComponentTest::TearDown() {
  HeadlessTest::TearDown();
  platform::Translation::ResetForTests();
  platform::AssetTree::SetRootForTests("");
  // The overload with an error_code keeps a failed deletion from throwing out of the teardown.
  std::error_code Ignored;
  std::filesystem::remove_all(AssetRoot, Ignored);
}

void ComponentTest::MeasureWindow(double Width, double Height) { Screens().UpdateScreen({Width, Height}); }

void ComponentTest::WritePicture(const std::string& AssetPath, int Width, int Height) {
  const std::filesystem::path Target = std::filesystem::path(AssetRoot) / AssetPath;
  std::filesystem::create_directories(Target.parent_path());
  platform::Image Picture(Width, Height);
  // Starts at byte 3 and steps by four, which sets the alpha byte of each pixel and leaves the
  // colour bytes as the Image constructor made them. A 2x1 picture gets 255 at indexes 3 and 7.
  for (size_t Index = 3; Index < Picture.Pixels.size(); Index += 4) Picture.Pixels[Index] = 255;
  ASSERT_TRUE(platform::ImageCodec::SavePngFile(Picture, Target.string()));
}

std::vector<std::string> ComponentTest::TakeLogLines() {
  std::vector<std::string> Lines = platform::Log::Captured();
  platform::Log::ClearCaptured();
  return Lines;
}

void ExpectBox(const Vector4QVL& Actual, const Vector4QVL& Expected, double Tolerance) {
  EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
  EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
  EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
  EXPECT_NEAR(Actual.W, Expected.W, Tolerance);
}

void ExpectPoint(platform::Vec2 Actual, platform::Vec2 Expected, double Tolerance) {
  EXPECT_NEAR(Actual.x, Expected.x, Tolerance);
  EXPECT_NEAR(Actual.y, Expected.y, Tolerance);
}

}  // namespace component_tests
