/*
 * Generates pictures for benchmarks and writes them, with copies of system fonts, into a temporary
 * folder that asset lookup can be pointed at. LocationPictures plans the paths and sizes of one
 * location's set, and WriteInto has BenchAssets paint and save them. The pixels depend only on
 * size, seed and the cut-out flag, so repeated runs measure the same pictures. Activation is
 * process-wide, so one tree at a time can serve the lookup.
 */
#include "benchmarks/BenchAssets.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "Platform/Core/AssetTree.h"
#include "Platform/Display/Image/Image.h"

namespace bench {

namespace {

// The range is applied before rounding, so the cast cannot wrap: 260.4 gives 255, -3 gives 0 and
// 127.5 gives 128.
uint8_t ClampByte(double value) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(value, 0.0), 255.0))); }

// Grain of a few levels per channel: what keeps a painted picture from compressing to nothing.
class Grain {
 public:
  // Adding 1 keeps seed 0 away from state 0, from which the xor shifts in Next could never leave.
  explicit Grain(uint32_t seed) : State(seed * 2654435761u + 1u) {}
  // A 32-bit xorshift step, reduced to the range -6 to 6. From state 1 it reaches 270369, whose
  // remainder by 13 is 8, so the result is 2.
  int Next() {
    State ^= State << 13;
    State ^= State >> 17;
    State ^= State << 5;
    return static_cast<int>(State % 13u) - 6;
  }

 private:
  uint32_t State;
};

platform::Image PaintedPicture(int width, int height, uint32_t seed, bool bCutOut) {
  platform::Image picture(width, height);
  Grain grain(seed);
  // The seed shifts the waves as well as the grain, so pictures with different seeds differ in
  // their large shapes too.
  const double phase = seed * 0.77;
  // Separable colour fields: one table per axis keeps the generation quick at 1920 x 1080.
  std::vector<double> columns(static_cast<size_t>(width)), rows(static_cast<size_t>(height));
  for (int x = 0; x < width; ++x) columns[x] = std::sin(x * 0.0041 + phase) + 0.5 * std::sin(x * 0.023 + 2 * phase);
  for (int y = 0; y < height; ++y) rows[y] = std::sin(y * 0.0057 - phase) + 0.5 * std::sin(y * 0.031 + phase);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = picture.PixelAt(x, y);
      // Each table entry lies within -1.5 to 1.5, so the field stays within -3 to 3. Red can thus
      // fall to 110 - 135 - 6, below zero, which is why the channels pass through ClampByte.
      const double field = columns[x] + rows[y];
      pixel[0] = ClampByte(110 + 45 * field + grain.Next());
      pixel[1] = ClampByte(120 + 35 * (columns[x] - rows[y]) + grain.Next());
      pixel[2] = ClampByte(90 + 30 * std::sin(field * 2.0) + grain.Next());
      double alpha = 255.0;
      if (bCutOut) {
        // Pixel centres are mapped to -1 to 1 on both axes, which turns the unit circle into an
        // ellipse filling the picture. Alpha is full up to distance 0.85 and falls to 0 at 1.0; at
        // 0.94 it is 255 * 0.06 / 0.15 = 102.
        const double dx = (x + 0.5) / width * 2.0 - 1.0, dy = (y + 0.5) / height * 2.0 - 1.0;
        const double distance = std::sqrt(dx * dx + dy * dy);
        alpha = distance < 0.85 ? 255.0 : distance < 1.0 ? 255.0 * (1.0 - distance) / 0.15 : 0.0;
      }
      pixel[3] = ClampByte(alpha);
    }
  }
  return picture;
}

}  // namespace

// mkdtemp replaces the X letters inside the string's own buffer with a unique ending. The path is
// absolute, so a later change of working directory does not matter. If the folder cannot be made,
// Folder stays empty, which AddPicture and the destructor test.
BenchAssets::BenchAssets() {
  std::filesystem::create_directories("bench-data");
  std::string pattern = std::filesystem::absolute("bench-data/assets-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) Folder = pattern;
}

// Lookup is reset only if it still points here, so another tree activated since then stays active.
// The empty check keeps remove_all from running on no folder, and the error code keeps a failed
// removal from throwing out of the destructor.
BenchAssets::~BenchAssets() {
  if (platform::AssetTree::Root() == Folder) Deactivate();
  std::error_code ignored;
  if (!Folder.empty()) std::filesystem::remove_all(Folder, ignored);
}

void BenchAssets::Activate() const { platform::AssetTree::SetRootForTests(Folder); }

void BenchAssets::Deactivate() { platform::AssetTree::SetRootForTests(""); }

// The error from making the folders is not looked at; the answer is that of the save alone.
bool BenchAssets::AddPicture(const std::string& assetPath, int width, int height, uint32_t seed, bool bCutOut) const {
  if (Folder.empty()) return false;
  const std::filesystem::path file = FileOf(assetPath);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  return platform::ImageCodec::SavePngFile(PaintedPicture(width, height, seed, bCutOut), file.string());
}

// The two names are separate, so one system font can serve under whatever file name the game asks
// for. A file already at the target is overwritten.
bool BenchAssets::AddSystemFont(const std::string& systemFont, const std::string& fileName) const {
  const std::filesystem::path source = "/usr/share/fonts/truetype/dejavu/" + systemFont;
  const std::filesystem::path target = FileOf("Assets/Fonts/" + fileName);
  std::error_code error;
  if (!std::filesystem::exists(source, error)) return false;
  std::filesystem::create_directories(target.parent_path(), error);
  return std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, error);
}

bool BenchAssets::Has(const std::string& assetPath) const {
  std::error_code error;
  return std::filesystem::exists(FileOf(assetPath), error);
}

// Only plans the set; no file exists until WriteInto. Sizes repeat after six pictures, so index 7
// takes entry 1, 256 x 384.
LocationPictures LocationPictures::For(int sceneNum, int placedCount, int lightCount) {
  // Object sizes as a location's cut-outs run: from small props to a large foreground piece.
  static constexpr int Sizes[][2] = {{420, 300}, {256, 384}, {512, 256}, {300, 300}, {640, 360}, {180, 240}};
  LocationPictures set;
  set.SceneNum = sceneNum;
  const std::string folder = "Assets/SceneAssets/InGameScene/Scene" + std::to_string(sceneNum) + "/";
  set.Background = {folder + "scene" + std::to_string(sceneNum) + ".png", 1920, 1080};
  for (int index = 0; index < placedCount; ++index) {
    const auto& size = Sizes[index % std::size(Sizes)];
    set.Placed.push_back({folder + "object_" + std::to_string(index) + ".png", size[0], size[1]});
  }
  for (int index = 0; index < lightCount; ++index) {
    set.Lights.push_back({folder + "light_" + std::to_string(index) + ".png", 256, 256});
  }
  return set;
}

std::vector<LocationPictures::Picture> LocationPictures::All() const {
  std::vector<Picture> all{Background};
  all.insert(all.end(), Placed.begin(), Placed.end());
  all.insert(all.end(), Lights.begin(), Lights.end());
  return all;
}

// The widening comes before the multiplication, so the product is formed in 64 bits. The
// background alone gives 1920 * 1080 * 4 = 8294400 bytes.
uint64_t LocationPictures::DecodedBytes() const {
  uint64_t bytes = 0;
  for (const Picture& picture : All()) bytes += static_cast<uint64_t>(picture.Width) * picture.Height * 4;
  return bytes;
}

// Each picture takes the next seed, starting from the scene number: scene 2 starts at 262, so its
// background gets 263 and its first placed picture 264. Neighbouring scenes share no seed as long
// as a set has at most 131 pictures.
bool LocationPictures::WriteInto(const BenchAssets& assets) const {
  uint32_t seed = static_cast<uint32_t>(SceneNum) * 131u;
  bool bWritten = assets.AddPicture(Background.AssetPath, Background.Width, Background.Height, ++seed, false);
  for (const Picture& picture : Placed) {
    // AddPicture stands before the &&, so the remaining pictures are still written after one has
    // failed.
    bWritten = assets.AddPicture(picture.AssetPath, picture.Width, picture.Height, ++seed, true) && bWritten;
  }
  for (const Picture& picture : Lights) {
    bWritten = assets.AddPicture(picture.AssetPath, picture.Width, picture.Height, ++seed, true) && bWritten;
  }
  return bWritten;
}

}  // namespace bench
