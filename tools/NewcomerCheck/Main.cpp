// newcomer_check: the helper of tools/screenshot-check.sh, which plays a newcomer's first minute
// in the real window.
//   newcomer_check path TREE WIDTH HEIGHT       where to click and what to expect, from the game's own layout
//   newcomer_check shot FILE.png                the X screen ($DISPLAY) as a PNG
//   newcomer_check share SHOT.png PICTURE       the share of the shot showing the fill colour of a picture
//                                               (.png) or of a clip's first frame (.ogv)
//   newcomer_check changed BEFORE.png AFTER.png LEFT TOP RIGHT BOTTOM
//                                               the share of the box that differs between two shots
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Video/TheoraStream.h"
#include "tools/NewcomerCheck/NewcomerPath.h"
#include "tools/NewcomerCheck/ScreenPictures.h"

namespace {

using namespace NewcomerCheck;

// Screens scale and blend pictures: a fill is still within a few steps of its colour.
constexpr int FillTolerance = 10;
// A message plate fading in over a location changes its box by more than this.
constexpr int ChangeTolerance = 24;

int Usage() {
  std::fprintf(stderr, "usage: newcomer_check path TREE WIDTH HEIGHT | shot FILE | share SHOT PICTURE | "
                       "changed BEFORE AFTER LEFT TOP RIGHT BOTTOM\n");
  return 2;
}

int PrintPath(const std::string& Tree, int Width, int Height) {
  const auto Path = PlayNewcomerPath(Tree, Width, Height);
  if (!Path) return 1;
  std::printf("start %.0f %.0f\n", Path->Start.x, Path->Start.y);
  std::printf("go %.0f %.0f\n", Path->Go.x, Path->Go.y);
  std::printf("seconds-to-location %.1f\n", Path->SecondsToFirstLocation);
  std::printf("location %d\n", Path->FirstLocation);
  if (Path->DeclineTutorial) {
    std::printf("seconds-to-tutorial-question %.1f\n", Path->SecondsToTutorialQuestion);
    std::printf("decline-tutorial %.0f %.0f\n", Path->DeclineTutorial->x, Path->DeclineTutorial->y);
  }
  std::printf("hotspot %.0f %.0f\n", Path->Hotspot.x, Path->Hotspot.y);
  std::printf("remark-box %.0f %.0f %.0f %.0f\n", Path->RemarkBox.X, Path->RemarkBox.Y, Path->RemarkBox.Z,
              Path->RemarkBox.W);
  std::printf("remark %s\n", Path->Remark.c_str());
  return 0;
}

std::optional<platform::Image> FirstFrameOf(const char* File) {
  std::ifstream In(File, std::ios::binary);
  auto Bytes = std::make_shared<std::string>(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
  const auto Clip = platform::TheoraStream::Open(Bytes);
  if (!Clip || !Clip->DecodeNextFrame()) return std::nullopt;
  return Clip->ConvertFrame();
}

std::optional<platform::Image> Load(const char* File) {
  auto Picture = std::string_view(File).ends_with(".ogv") ? FirstFrameOf(File) : platform::ImageCodec::LoadFile(File);
  if (!Picture) std::fprintf(stderr, "newcomer_check: cannot read %s\n", File);
  return Picture;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view Command = argc > 1 ? argv[1] : "";
  if (Command == "path" && argc == 5) return PrintPath(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
  if (Command == "shot" && argc == 3) {
    const auto Shot = ScreenshotOfDisplay();
    if (!Shot || !platform::ImageCodec::SavePngFile(*Shot, argv[2])) {
      std::fprintf(stderr, "newcomer_check: no screenshot of the display\n");
      return 1;
    }
    return 0;
  }
  if (Command == "share" && argc == 4) {
    const auto Shot = Load(argv[2]);
    const auto Picture = Load(argv[3]);
    if (!Shot || !Picture) return 1;
    std::printf("%.3f\n", ShareOfColour(*Shot, MostCommonColour(*Picture), FillTolerance, WholeOf(*Shot)));
    return 0;
  }
  if (Command == "changed" && argc == 8) {
    const auto Before = Load(argv[2]);
    const auto After = Load(argv[3]);
    if (!Before || !After) return 1;
    const ScreenBox Box{std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};
    std::printf("%.3f\n", ShareChanged(*Before, *After, ChangeTolerance, Box));
    return 0;
  }
  return Usage();
}
