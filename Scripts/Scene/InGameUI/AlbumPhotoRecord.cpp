/*
 * Builds the keys of a photo's two records and parses the comma-separated data record strictly.
 * Both the field count check and the parser use the same splitter, so they agree on what a field
 * is. Nothing throws on bad text; the parser returns nullopt.
 */
#include "Scripts/Scene/InGameUI/AlbumPhotoRecord.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

namespace {

// The whole field must be the number: "0.3x" or " 1" is not one.
template <class T>
std::optional<T> ParseWhole(std::string_view Field) {
  if (Field.empty()) return std::nullopt;
  T Value{};
  const char* End = Field.data() + Field.size();
  // from_chars skips no leading space and takes no plus sign, and it reports a number too large
  // for the type as an error. Stop falls short of End when text follows the number.
  const auto [Stop, Error] = std::from_chars(Field.data(), End, Value);
  if (Error != std::errc() || Stop != End) return std::nullopt;
  return Value;
}

std::vector<std::string_view> SplitAtCommas(std::string_view Text) {
  std::vector<std::string_view> Fields;
  size_t Start = 0;
  // Empty fields are kept, so "1,2," passes as three fields and fails later as a number. Empty
  // text gives one empty field.
  for (size_t Comma = Text.find(','); Comma != std::string_view::npos; Comma = Text.find(',', Start)) {
    Fields.push_back(Text.substr(Start, Comma - Start));
    Start = Comma + 1;
  }
  Fields.push_back(Text.substr(Start));
  return Fields;
}

}  // namespace

std::string AlbumPhotoRecord::DataKey(int Index) { return "S" + std::to_string(Index) + "Data"; }

std::string AlbumPhotoRecord::HashKey(int Index) { return "S" + std::to_string(Index) + "Hash"; }

bool AlbumPhotoRecord::HasThreeFields(std::string_view Text) { return SplitAtCommas(Text).size() == 3; }

std::optional<AlbumPhotoInfo> AlbumPhotoRecord::ParseData(std::string_view Text) {
  const std::vector<std::string_view> Fields = SplitAtCommas(Text);
  if (Fields.size() != 3) return std::nullopt;
  const std::optional<double> Tilt = ParseWhole<double>(Fields[0]);
  const std::optional<int> Attachment = ParseWhole<int>(Fields[1]);
  const std::optional<int> Frame = ParseWhole<int>(Fields[2]);
  // A tilt of "nan" or "inf" would poison every transform of the page.
  if (!Tilt || !std::isfinite(*Tilt) || !Attachment || !Frame) return std::nullopt;
  return AlbumPhotoInfo{*Tilt, *Attachment, *Frame};
}
