// Reading the puzzles' partial states as the puzzle scenes do on entry: the input is the text of
// a puzzle store (as inside the save file), and every puzzle reads its keys from it. Whatever
// the file says, a puzzle gets a state its play could have reached, or its starting one; a
// gemstone's stored place is a finite point inside its bounds. The raw input also goes through
// the "x,y" point reader, whose accepted texts read back the same from what it writes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzRequire.h"
#include "Platform/Core/Log.h"
#include "Scripts/Manager/SaveStore/SaveTextForm.h"
#include "Scripts/Scene/Scenes/DialLockPuzzleScene.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"
#include "Scripts/Scene/Scenes/Scene119.h"
#include "Scripts/Scene/Scenes/Scene120.h"
#include "Scripts/Scene/Scenes/Scene136.h"
#include "Scripts/Scene/Scenes/Scene140.h"
#include "Scripts/Scene/Scenes/Scene19.h"
#include "Scripts/Scene/Scenes/Scene20.h"
#include "Scripts/Scene/Scenes/Scene21.h"

namespace {

template <class Layout>
Layout ToLayout(const SavedPuzzleValues& Saved) {
  Layout Values{};
  FuzzRequire(Saved.Values.size() == Values.size(), "a puzzle reads one value per piece");
  for (size_t Index = 0; Index < Values.size(); ++Index) Values[Index] = Saved.Values[Index];
  return Values;
}

void CheckDialLock(const DialLockSettings& Lock, const SaveDictionary& Store) {
  const SavedPuzzleValues Saved = DialLockPuzzleScene::ReadDialValues(Lock, Store);
  FuzzRequire(Saved.Values.size() == Lock.StartValues.size(), "a lock reads one value per dial");
  for (const int Value : Saved.Values) FuzzRequire(Value >= 0 && Value < Lock.NumValues, "a dial shows one of its values");
  if (Saved.IsStartingLayout()) FuzzRequire(Saved.Values == Lock.StartValues, "a refused lock starts as new");
}

void CheckPuzzleStore(const SaveDictionary& Store) {
  const SavedPuzzleValues Blocks = Scene119::ReadPiecePositions(Store);
  FuzzRequire(Scene119::IsLayoutValid(ToLayout<Scene119::Layout>(Blocks)), "the block board can be played");
  if (Blocks.IsStartingLayout()) {
    FuzzRequire(ToLayout<Scene119::Layout>(Blocks) == Scene119::StartCells, "a refused block board starts as new");
  }

  const SavedPuzzleValues Rails = Scene20::ReadPiecePositions(Store);
  FuzzRequire(Scene20::IsLayoutValid(ToLayout<Scene20::Layout>(Rails)), "the rail board can be played");

  const SavedPuzzleValues Pins = Scene140::ReadPinHeights(Store);
  FuzzRequire(Pins.Values.size() == static_cast<size_t>(Scene140::NumPins), "one height per pin");
  for (const int Height : Pins.Values) FuzzRequire(Height >= 0 && Height <= Scene140::MaxHeight, "a pin height is 0 to 4");

  CheckDialLock(Scene21::Settings(), Store);
  CheckDialLock(Scene136::Settings(), Store);

  const SavedPuzzleValues Tiles = Scene120::ReadPieceRotations(Store);
  FuzzRequire(Tiles.Values.size() == static_cast<size_t>(Scene120::NumPieces), "one angle per tile");
  for (const int Angle : Tiles.Values) FuzzRequire(Angle >= 0 && Angle <= 270 && Angle % 90 == 0, "a tile stands at a right angle");

  for (int GemNum = 1; GemNum <= Scene19::NumGemstones; ++GemNum) {
    const platform::Vec2 Place = Scene19::ReadGemstoneLocation(Store, GemNum);
    const Vector4QVL& Bounds = Scene19::Gemstones()[static_cast<size_t>(GemNum - 1)].Bounds;
    FuzzRequire(std::isfinite(Place.x) && std::isfinite(Place.y), "a gem's place is finite");
    FuzzRequire(Place.x >= Bounds.X && Place.x <= 1.0 / Bounds.Y && Place.y >= Bounds.Z && Place.y <= 1.0 / Bounds.W,
                "a gem's centre lies inside its bounds");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const bool bQuiet = [] {
    platform::Log::SetEchoToStdout(false);
    return true;
  }();
  (void)bQuiet;
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);

  if (const auto Point = PuzzleSaveValues::ParsePointText(Text)) {
    FuzzRequire(std::isfinite(Point->x) && std::isfinite(Point->y), "a read point is finite");
    FuzzRequire(PuzzleSaveValues::ParsePointText(PuzzleSaveValues::PointText(*Point)) == Point,
                "a written point reads back the same");
  }

  if (const auto Store = SaveTextForm::ParseDictionary(Text)) CheckPuzzleStore(*Store);
  return 0;
}
