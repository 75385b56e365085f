// newcomer_check: the helper of tools/screenshot-check.sh, which plays a newcomer's first minute
// in the real window.
//   newcomer_check path TREE WIDTH HEIGHT       where to click and what to expect, from the game's own layout
//                                               ("exit-to-N LEFT TOP RIGHT BOTTOM": an exit of the first
//                                               location and the scene it shows)
//   newcomer_check shot FILE.png                the X screen ($DISPLAY) as a PNG
//   newcomer_check share SHOT.png PICTURE...    the share of the shot showing the fill colour of a picture
//                                               (.png) or of a clip's first frame (.ogv); of several, the
//                                               colour where each lies over the ones before it
//   newcomer_check changed BEFORE.png AFTER.png LEFT TOP RIGHT BOTTOM
//                                               the share of the box that differs between two shots
//   newcomer_check outlines PICTURE.png KIND    the boxes the placeholder tree outlines for a kind of
//                                               area (exit, item or other), one a line: LEFT TOP
//                                               RIGHT BOTTOM CENTRE-X CENTRE-Y
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Video/TheoraStream.h"
#include "tools/NewcomerCheck/NewcomerPath.h"
#include "tools/NewcomerCheck/ScreenPictures.h"
#include "tools/PlaceholderTree/HotspotMarks.h"

namespace {

using namespace NewcomerCheck;

// Screens scale and blend pictures: a fill is still within a few steps of its colour.
constexpr int FillTolerance = 10;
// Outlines are thin: their core keeps the colour where the screen scales them, their edges blend.
constexpr int OutlineTolerance = 16;
// A message plate fading in over a location changes its box by more than this, though it lets the
// location show through.
constexpr int ChangeTolerance = 10;

int Usage() {
  std::fprintf(stderr,
               "usage: newcomer_check path TREE WIDTH HEIGHT | shot FILE | share SHOT PICTURE... | "
               "changed BEFORE AFTER LEFT TOP RIGHT BOTTOM | outlines PICTURE exit|item|other\n");
  return 2;
}

std::optional<Colour> OutlineColourOf(std::string_view Kind) {
  if (Kind == "exit") return PlaceholderTree::ExitColour;
  if (Kind == "item") return PlaceholderTree::ItemTargetColour;
  if (Kind == "other") return PlaceholderTree::OtherColour;
  return std::nullopt;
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
  for (const NewcomerPath::Exit& Exit : Path->Exits) {
    std::printf("exit-to-%d %.0f %.0f %.0f %.0f\n", Exit.Scene, Exit.Box.X, Exit.Box.Y, Exit.Box.Z, Exit.Box.W);
  }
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
  if (Command == "share" && argc >= 4) {
    const auto Shot = Load(argv[2]);
    if (!Shot) return 1;
    std::vector<Fill> Stack;
    for (int Argument = 3; Argument < argc; ++Argument) {
      const auto Picture = Load(argv[Argument]);
      if (!Picture) return 1;
      Stack.push_back(MostCommonFill(*Picture));
    }
    std::printf("%.3f\n", ShareOfColour(*Shot, StackedColour(Stack), FillTolerance, WholeOf(*Shot)));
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
  if (Command == "outlines" && argc == 4) {
    const auto Picture = Load(argv[2]);
    const auto Wanted = OutlineColourOf(argv[3]);
    if (!Picture || !Wanted) return Picture ? Usage() : 1;
    for (const ScreenBox& Box : OutlinesOfColour(*Picture, *Wanted, OutlineTolerance)) {
      std::printf("%d %d %d %d %d %d\n", Box.Left, Box.Top, Box.Right, Box.Bottom, (Box.Left + Box.Right) / 2,
                  (Box.Top + Box.Bottom) / 2);
    }
    return 0;
  }
  return Usage();
}
