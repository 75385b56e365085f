#include "tools/PlaceholderTree/PlaceholderPictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <string_view>
#include <thread>
#include <vector>

#include "Platform/Display/Image/Image.h"

namespace PlaceholderTree {

namespace {

namespace fs = std::filesystem;

bool EndsWith(std::string_view Text, std::string_view End) {
  return Text.size() >= End.size() && Text.substr(Text.size() - End.size()) == End;
}

// A location's base picture ("scene<N>.png") and the backdrops of the front end fill the screen.
bool IsFullScreenPicture(std::string_view Path) {
  const std::string_view Name = Path.substr(Path.rfind('/') + 1);
  return Name.starts_with("scene") || Path.find("Background") != std::string_view::npos ||
         Path.find("background") != std::string_view::npos || Path.starts_with("Scenes/");
}

platform::Image MakePicture(std::string_view Path) {
  const bool bFullScreen = IsFullScreenPicture(Path);
  const int Width = bFullScreen ? 1920 : 256;
  const int Height = bFullScreen ? 1080 : 256;
  const size_t Hash = std::hash<std::string_view>{}(Path);
  const uint8_t Red = static_cast<uint8_t>(60 + Hash % 150);
  const uint8_t Green = static_cast<uint8_t>(60 + (Hash >> 8) % 150);
  const uint8_t Blue = static_cast<uint8_t>(60 + (Hash >> 16) % 150);
  const int Frame = bFullScreen ? 12 : 6;
  platform::Image Picture(Width, Height);
  for (int Y = 0; Y < Height; ++Y) {
    for (int X = 0; X < Width; ++X) {
      const bool bOnFrame = X < Frame || Y < Frame || X >= Width - Frame || Y >= Height - Frame;
      const int Diagonal = X * Height - Y * Width;
      const int AntiDiagonal = X * Height - (Height - 1 - Y) * Width;
      const int Thickness = Frame * Width / 2;
      const bool bOnCross = (Diagonal > -Thickness && Diagonal < Thickness) ||
                            (AntiDiagonal > -Thickness && AntiDiagonal < Thickness);
      uint8_t* Pixel = Picture.PixelAt(X, Y);
      const bool bDark = bOnFrame || bOnCross;
      Pixel[0] = bDark ? Red / 3 : Red;
      Pixel[1] = bDark ? Green / 3 : Green;
      Pixel[2] = bDark ? Blue / 3 : Blue;
      Pixel[3] = 255;
    }
  }
  return Picture;
}

}  // namespace

int WritePlaceholderPictures(const std::set<std::string>& AssetPaths, const std::string& OutputFolder) {
  std::vector<std::string> Pictures;
  for (const std::string& Path : AssetPaths) {
    if (EndsWith(Path, ".png")) Pictures.push_back(Path);
  }
  // Encoding hundreds of screen-sized PNGs is the tool's whole cost; the pictures are
  // independent, so each worker takes every n-th one.
  const unsigned Workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::future<int>> Results;
  for (unsigned First = 0; First < Workers; ++First) {
    Results.push_back(std::async(std::launch::async, [&Pictures, &OutputFolder, First, Workers] {
      int Written = 0;
      for (size_t Index = First; Index < Pictures.size(); Index += Workers) {
        const fs::path File = fs::path(OutputFolder) / Pictures[Index];
        std::error_code Error;
        fs::create_directories(File.parent_path(), Error);
        if (platform::ImageCodec::SavePngFile(MakePicture(Pictures[Index]), File.string())) {
          ++Written;
        } else {
          std::fprintf(stderr, "placeholder tree: cannot write %s\n", File.c_str());
        }
      }
      return Written;
    }));
  }
  int Written = 0;
  for (std::future<int>& Result : Results) Written += Result.get();
  return Written;
}

}  // namespace PlaceholderTree
