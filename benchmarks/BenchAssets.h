#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// A private asset tree of generated pictures, beside the build, removed with the object. The
// pictures look painted (smooth colour fields with grain), so they compress and decode as real
// artwork does rather than as flat test colours.
class BenchAssets {
 public:
  BenchAssets();
  ~BenchAssets();
  BenchAssets(const BenchAssets&) = delete;
  BenchAssets& operator=(const BenchAssets&) = delete;

  const std::string& Root() const { return Folder; }
  // Points the process's asset lookup here (empty: back to the normal lookup).
  void Activate() const;
  static void Deactivate();

  // A PNG at the asset path. A cut-out is an opaque ellipse with a soft edge on transparency,
  // as the objects placed in a location are. False when it cannot be written.
  bool AddPicture(const std::string& assetPath, int width, int height, uint32_t seed, bool bCutOut) const;
  // A copy of a TrueType font of the system (DejaVu) under "Assets/Fonts/<fileName>"; false
  // when the system has none.
  bool AddSystemFont(const std::string& systemFont, const std::string& fileName) const;
  bool Has(const std::string& assetPath) const;
  // The absolute file of an asset path.
  std::string FileOf(const std::string& assetPath) const { return Folder + "/" + assetPath; }

 private:
  std::string Folder;
};

// The picture set of one fixture location: the full-height background, then its placed
// pictures, all under the location's own folder as the location base expects them.
struct LocationPictures {
  struct Picture {
    std::string AssetPath;
    int Width = 0;
    int Height = 0;
  };
  int SceneNum = 0;
  Picture Background;
  std::vector<Picture> Placed;
  std::vector<Picture> Lights;

  static LocationPictures For(int sceneNum, int placedCount, int lightCount);
  std::vector<Picture> All() const;
  // Decoded RGBA bytes of every picture of the set.
  uint64_t DecodedBytes() const;
  bool WriteInto(const BenchAssets& assets) const;
};

}  // namespace bench
