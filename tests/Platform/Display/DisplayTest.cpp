/*
 * Gives each display test a temporary asset folder of its own, points the asset tree at it and
 * fills it on request. SetUp starts the base harness first and TearDown ends it last, after the
 * asset root is reset and the folder removed. The writers take paths relative to that folder and
 * create absent parent folders.
 */
#include "tests/Platform/Display/DisplayTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Translation.h"

namespace display_tests {

namespace fs = std::filesystem;

void DisplayTest::SetUp() {
  HeadlessTest::SetUp();
  std::string pattern = (fs::temp_directory_path() / "ranger-assets-XXXXXX").string();
  // mkdtemp replaces the X letters inside the buffer, so the real path can be copied to AssetRoot
  // only afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  AssetRoot = pattern;
  fs::create_directories(fs::path(AssetRoot) / "Assets");
  platform::AssetTree::SetRootForTests(AssetRoot);
  platform::Translation::ResetForTests();
}

void DisplayTest::TearDown() {
  platform::Translation::ResetForTests();
  platform::AssetTree::SetRootForTests("");
  // With an error code, a failed removal neither throws nor fails the test.
  std::error_code ignored;
  fs::remove_all(AssetRoot, ignored);
  HeadlessTest::TearDown();
}

void DisplayTest::WriteAssetPng(const std::string& assetPath, const platform::Image& image) {
  const fs::path path = fs::path(AssetRoot) / assetPath;
  fs::create_directories(path.parent_path());
  ASSERT_TRUE(platform::ImageCodec::SavePngFile(image, path.string())) << assetPath;
}

void DisplayTest::WriteAssetText(const std::string& assetPath, const std::string& text) {
  const fs::path path = fs::path(AssetRoot) / assetPath;
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // test loads it.
  std::ofstream(path, std::ios::binary) << text;
}

void DisplayTest::InstallFont(const std::string& systemPath, const std::string& name) {
  const fs::path target = fs::path(AssetRoot) / "Assets/Fonts" / name;
  fs::create_directories(target.parent_path());
  fs::copy_file(systemPath, target, fs::copy_options::overwrite_existing);
}

platform::Image SolidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  platform::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) SetPixel(image, x, y, r, g, b, a);
  }
  return image;
}

void SetPixel(platform::Image& image, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  uint8_t* p = image.PixelAt(x, y);
  p[0] = r, p[1] = g, p[2] = b, p[3] = a;
}

}  // namespace display_tests
