/*
 * Turns saved puzzle entries into numbers and points, and back into entries. ReadIntegers collects
 * a run of numbered keys and, at the first unusable one, returns StartingLayout instead, so a
 * caller never gets a mixture. LogIfStartingLayout then reports the key that caused it.
 * WriteIntegers builds its keys with the same KeyFor, so prefix and first number must agree
 * between writing and reading.
 */
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Manager/InventoryManager.h"

namespace PuzzleSaveValues {

// The key ends in a number and so is never empty, which matters because an empty BadKey means that
// the stored values are in use.
std::string KeyFor(std::string_view Prefix, int Number) { return std::string(Prefix) + std::to_string(Number); }

SavedPuzzleValues StartingLayout(const std::vector<int>& StartValues, std::string BadKey) {
  return {StartValues, std::move(BadKey)};
}

SavedPuzzleValues ReadIntegers(const SaveDictionary& PuzzleStore, std::string_view Prefix,
                               const std::vector<int>& StartValues, int Min, int Max,
                               std::optional<int> MissingValue, int FirstNumber) {
  SavedPuzzleValues Saved;
  Saved.Values.reserve(StartValues.size());
  for (size_t Index = 0; Index < StartValues.size(); ++Index) {
    std::string Key = KeyFor(Prefix, static_cast<int>(Index) + FirstNumber);
    const platform::Variant Stored = PuzzleStore.Get(Key);
    if (Stored.IsNull() && MissingValue) {
      Saved.Values.push_back(*MissingValue);
      continue;
    }
    // Only whole numbers are ever written; a real or a text means the file was changed by hand.
    if (!Stored.IsInt() || Stored.AsInt() < Min || Stored.AsInt() > Max) {
      return StartingLayout(StartValues, std::move(Key));
    }
    // The range was tested before this cast and its limits are ints, so the narrowing cannot
    // change the value.
    Saved.Values.push_back(static_cast<int>(Stored.AsInt()));
  }
  return Saved;
}

void LogIfStartingLayout(const SavedPuzzleValues& Saved, const SaveDictionary& PuzzleStore,
                         std::string_view SceneName) {
  if (!Saved.IsStartingLayout()) return;
  // The value is looked up again here, so log before the key is overwritten.
  platform::Log::Line("ERROR: Saved value " + PuzzleStore.Get(Saved.BadKey).ToDisplayString() + " of " +
                      Saved.BadKey + " cannot be used in " + std::string(SceneName) +
                      ", which starts from its starting layout");
}

namespace {

std::optional<double> ParseReal(std::string_view Text) {
  double Value = 0.0;
  const char* End = Text.data() + Text.size();
  const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
  // from_chars stops at the first character that does not fit, so 1.5x leaves Stop short of End.
  // It also accepts inf and nan, which isfinite turns away.
  if (Text.empty() || Error != std::errc() || Stop != End || !std::isfinite(Value)) return std::nullopt;
  return Value;
}

std::string RealText(double Value) {
  // The shortest form of a double takes at most 24 characters, so 32 are enough and the error code
  // needs no test.
  std::array<char, 32> Text{};
  const auto Result = std::to_chars(Text.data(), Text.data() + Text.size(), Value);
  return std::string(Text.data(), Result.ptr);
}

}  // namespace

std::optional<platform::Vec2> ParsePointText(std::string_view Text, char Separator) {
  const size_t Split = Text.find(Separator);
  if (Split == std::string_view::npos) return std::nullopt;
  const std::optional<double> X = ParseReal(Text.substr(0, Split));
  // The split is at the first separator, so 1,2,3 leaves 2,3 here, which ParseReal refuses.
  const std::optional<double> Y = ParseReal(Text.substr(Split + 1));
  if (!X || !Y) return std::nullopt;
  return platform::Vec2{*X, *Y};
}

std::string PointText(platform::Vec2 Point, char Separator) {
  return RealText(Point.x) + Separator + RealText(Point.y);
}

void WriteIntegers(InventoryManager& Store, std::string_view Prefix, const std::vector<int>& Values,
                   int FirstNumber) {
  const bool bWasSavingEachChange = Store.IsAutosaveEnabled();
  Store.DisableAutosave();
  for (size_t Index = 0; Index < Values.size(); ++Index) {
    Store.SetValueInPuzzle(KeyFor(Prefix, static_cast<int>(Index) + FirstNumber), Values[Index]);
  }
  // Switched on again only if it was on before, so a batch begun by the caller stays open.
  if (bWasSavingEachChange) Store.EnableAutosave();
}

}  // namespace PuzzleSaveValues
