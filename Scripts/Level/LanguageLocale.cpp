/*
 * Finds the language's index in one interface table and reads the locale at that index in the
 * other.
 */
#include "Scripts/Level/LanguageLocale.h"

#include "Scripts/Scene/GeneralUI/BaseUIScene.h"

std::string LocaleForLanguageName(std::string_view LanguageName) {
  const auto& Names = BaseUIScene::GlobalAllLanguages;
  for (size_t Index = 0; Index < Names.size(); ++Index) {
    if (Names[Index] == LanguageName) return std::string(BaseUIScene::GlobalAllLanguagesAssociation[Index]);
  }
  return "en";
}
