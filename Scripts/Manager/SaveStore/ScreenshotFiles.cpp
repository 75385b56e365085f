/*
 * Turns a stored hash value into a screenshot file name, or nullopt when its kind, length or
 * characters do not fit: "a1" gives "Screenshot-a1.png", while "a/b" and "a.b" are refused.
 */
#include "Scripts/Manager/SaveStore/ScreenshotFiles.h"

namespace {

bool IsIdentifierCharacter(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_' || C == '-';
}

}  // namespace

std::optional<std::string> ScreenshotFiles::FileNameForHash(const platform::Variant& Hash) {
  if (!Hash.IsString()) return std::nullopt;
  const std::string& Identifier = Hash.AsString();
  if (Identifier.empty() || Identifier.size() > MaxIdentifierLength) return std::nullopt;
  for (const char C : Identifier) {
    if (!IsIdentifierCharacter(C)) return std::nullopt;
  }
  return "Screenshot-" + Identifier + ".png";
}
