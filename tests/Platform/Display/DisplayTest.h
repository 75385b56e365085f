#pragma once

#include <memory>
#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Display/Image/Image.h"
#include "tests/Support/HeadlessTest.h"

namespace display_tests {

// The headless harness plus a private asset tree in a temporary folder, in which tests write
// their own small pictures and fonts.
class DisplayTest : public testing_support::HeadlessTest {
 protected:
  static constexpr const char* CjkFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  void SetUp() override;
  void TearDown() override;

  const std::string& AssetFolder() const { return AssetRoot; }
  // Writes a PNG under the asset tree (for example "Assets/UI/a.png").
  void WriteAssetPng(const std::string& assetPath, const platform::Image& image);
  void WriteAssetText(const std::string& assetPath, const std::string& text);
  // Copies a system font into "Assets/Fonts/<name>".
  void InstallFont(const std::string& systemPath, const std::string& name);

 private:
  std::string AssetRoot;
};

// A picture of one colour (8-bit channels).
platform::Image SolidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
void SetPixel(platform::Image& image, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

}  // namespace display_tests
