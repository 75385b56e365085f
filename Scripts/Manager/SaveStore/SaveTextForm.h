#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Core/Variant.h"
#include "Scripts/Manager/SaveStore/SaveDictionary.h"

// The text inside a save file (before Base64): one dictionary of plain values.
//   {
//   "Language": "English",
//   "ScreenResolution": Vector2i(1280, 720)
//   }
// Reals always carry a point or an exponent so they never read back as integers.
class SaveTextForm {
 public:
  static std::string WriteValue(const platform::Variant& Val);
  static std::string WriteDictionary(const SaveDictionary& Dictionary);

  // Nullopt for anything but one well-formed dictionary of storable values. Never recurses and
  // never reads past the text, so any bytes at all are safe to hand in.
  static std::optional<SaveDictionary> ParseDictionary(std::string_view Text);
};
