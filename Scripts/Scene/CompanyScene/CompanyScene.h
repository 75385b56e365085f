#pragma once

#include <string>

#include "Scripts/Scene/BaseContainerScene.h"

class ImageComponent;

// The company-logo screen, the first thing the game shows: it restores a stored desktop window,
// fades the logo in, holds it, fades it out and changes to the home-screen level. It cannot be
// skipped.
class CompanyScene : public BaseContainerScene {
 public:
  // The game's start decodes this picture while its window opens.
  static constexpr const char* LogoImagePath = "Assets/Misc/quorvel_logo.png";

  CompanyScene();

  void StartLogoFadeIn();
  void StartLogoFadeOut();
  void GoToHomeScreen();
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  platform::Ref<ImageComponent> CompanyLogoImage;
  double ImageLeading = 0.2;
  double ImageTop = 0.335;
  double TimeBetweenStartOfFade = 0.85;
  double AlphFadeTime = 0.75;
  double TimeThatLogoStaysVisible = 2.5;
  double TimeToGoToHomeScene = 0.05;
  std::string MouseCursorMacOSImage = "Assets/UI/General/mouse_cursor_macos.png";

 protected:
  void Ready() override;

 private:
  // Desktop windows only: the stored size, fitted to the display and centred on it.
  void RestoreStoredWindow();
  // A one-shot wait owned by this screen: it dies with it and with the level.
  void StartTimer(double Seconds, void (CompanyScene::*Action)());
  void FadeLogo(double NewAlpha);
};
