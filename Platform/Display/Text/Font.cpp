/*
 * Finds a font by file name, shares it between callers and falls back to a fixed font file when
 * loading fails. The ending ".fnt" selects the bitmap loader; other names go to the TrueType one.
 * Load can still return null when the fallback file is unusable too, whereas LoadFile returns null
 * on its own failure and neither shares nor falls back.
 */
#include "Platform/Display/Text/Font.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Display/Text/BitmapFont.h"
#include "Platform/Display/Text/TtfFont.h"

namespace platform {

namespace {

bool EndsWith(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Every text asks for its font: a font that is missing is told once per asset tree, not at
// every text.
bool IsFirstFailure(const std::string& assetPath) {
  static std::set<std::string> reported;
  return reported.insert(AssetTree::Root() + "/" + assetPath).second;
}

}  // namespace

std::shared_ptr<Font> Font::Load(std::string_view fileName) {
  // Every text box of a screen names its font: they share one copy of the file and its sizes
  // (per asset tree, as the failures are told).
  static std::map<std::string, std::weak_ptr<Font>> shared;
  const std::string assetPath = std::string(FontFolder) + std::string(fileName);
  const std::string sharedKey = AssetTree::Root() + "/" + assetPath;
  if (auto found = shared.find(sharedKey); found != shared.end()) {
    // The map holds weak pointers, so a font lives only as long as someone uses it and is read
    // again afterwards.
    if (std::shared_ptr<Font> font = found->second.lock()) return font;
  }
  std::shared_ptr<Font> font;
  if (EndsWith(fileName, ".fnt")) {
    font = BitmapFont::LoadAsset(assetPath);
  } else if (std::optional<std::string> bytes = AssetTree::ReadBytes(assetPath)) {
    font = TtfFont::FromBytes(assetPath, std::move(*bytes));
  }
  if (font) {
    // Drops entries of fonts that have died, so the map does not grow with names no longer in use.
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    shared[sharedKey] = font;
    return font;
  }
  if (IsFirstFailure(assetPath)) Log::Line("ERROR: Can't load font " + assetPath + ", using the fallback font");
  // The fallback is not stored under the missing name, so the next Load tries the file again.
  return Fallback();
}

std::shared_ptr<Font> Font::LoadFile(const std::string& path) {
  std::optional<std::string> bytes = ReadFile(path);
  std::shared_ptr<Font> font;
  if (bytes && EndsWith(path, ".fnt")) {
    Log::Line("ERROR: Bitmap fonts load from the asset tree only: " + path);
    return nullptr;
  }
  if (bytes) font = TtfFont::FromBytes(path, std::move(*bytes));
  if (!font) Log::Line("ERROR: Can't load font file " + path);
  return font;
}

std::shared_ptr<Font> Font::Fallback() {
  // Runs once per process, so a failure is kept as well: later calls return null without another
  // read or log line.
  static const std::shared_ptr<Font> fallback = [] {
    std::shared_ptr<Font> font;
    if (std::optional<std::string> bytes = ReadFile(FallbackFontPath)) {
      font = TtfFont::FromBytes("fallback", std::move(*bytes));
    }
    if (font) {
      font->bFallback = true;
    } else {
      Log::Line(std::string("ERROR: The fallback font is missing: ") + FallbackFontPath);
    }
    return font;
  }();
  return fallback;
}

}  // namespace platform
