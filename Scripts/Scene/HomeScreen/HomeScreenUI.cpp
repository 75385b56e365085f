#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"

#include "Platform/Core/Translation.h"
#include "Scripts/Level/LanguageLocale.h"

void HomeScreenUI::Ready() {
  BaseUIScene::Ready();
  platform::Translation::SetLocale(LocaleForLanguageName(Language));
}
