#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "Platform/Core/Variant.h"

// The album's screenshot files "Screenshot-<identifier>.png" in the user data folder.
class ScreenshotFiles {
 public:
  static constexpr size_t MaxIdentifierLength = 64;

  // The file name for a stored "S<i>Hash" value, or nullopt unless the value is a string of the
  // form the camera writes (1 to 64 letters, digits, "_" or "-"). Whatever a save file holds,
  // the name therefore stays a plain file in the user data folder.
  static std::optional<std::string> FileNameForHash(const platform::Variant& Hash);
};
