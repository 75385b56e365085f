#pragma once

#include <string>
#include <string_view>

// The locale code of one of the nine language names ("French" -> "fr"); "en" for anything else.
std::string LocaleForLanguageName(std::string_view LanguageName);
