// Reading an album photo record as the album does: "S<i>Data" and "S<i>Hash" come from the save
// file, so any text may arrive. A record is read only when it has the camera's form, and a hash
// becomes a file name only when that name stays a plain file in the user data folder.
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzRequire.h"
#include "Platform/Core/UserData.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Manager/SaveStore/ScreenshotFiles.h"
#include "Scripts/Scene/InGameUI/AlbumPhotoRecord.h"

namespace {

std::string Shortest(double Value) {
  std::array<char, 64> Text{};
  const auto Result = std::to_chars(Text.data(), Text.data() + Text.size(), Value);
  return std::string(Text.data(), Result.ptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);

  if (const auto Info = AlbumPhotoRecord::ParseData(Text)) {
    FuzzRequire(std::isfinite(Info->Tilt), "a read tilt is finite");
    FuzzRequire(Text.find(' ') == std::string_view::npos, "a read record has no spaces");
    size_t Commas = 0;
    for (const char C : Text) Commas += C == ',';
    FuzzRequire(Commas == 2, "a read record has exactly three fields");
    FuzzRequire(AlbumPhotoRecord::HasThreeFields(Text), "a read record counts as three fields");
    // What the album reads is what it would read again from the values themselves.
    const std::string Again =
        Shortest(Info->Tilt) + "," + std::to_string(Info->AttachmentType) + "," + std::to_string(Info->FrameNumber);
    FuzzRequire(AlbumPhotoRecord::ParseData(Again) == Info, "a read record reads back the same");
  }

  if (const auto FileName = ScreenshotFiles::FileNameForHash(platform::Variant(std::string(Text)))) {
    FuzzRequire(*FileName == "Screenshot-" + std::string(Text) + ".png", "the file name is the hash's own");
    FuzzRequire(FileName->find('/') == std::string::npos, "the file lies directly in the user data folder");
    FuzzRequire(platform::UserData::IsSafeRelativePath(*FileName), "the file name stays in the user data folder");
  }
  return 0;
}
