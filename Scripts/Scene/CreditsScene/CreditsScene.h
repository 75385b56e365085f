#pragma once

#include <string>

#include "Scripts/Scene/BaseContainerScene.h"

class ButtonRectTapComponent;
class ImageComponent;

// The credits: one tall picture scrolls up across the screen; the level returns to the home
// screen when it has passed or, after a short lock, when the player taps.
class CreditsScene : public BaseContainerScene {
 public:
  CreditsScene();

  void UnlockBackgroundButton();
  void TapOnBackground(const std::string& ComponentID);
  void GoToHomeScreen();
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  platform::Ref<ImageComponent> CreditsImage;
  double CreditsAnimTime = 45.0;
  // Set once the screen has started to leave: the tap and the end of the scroll are exclusive.
  bool bGoingHome = false;
  platform::Ref<ButtonRectTapComponent> BackgroundButton;

 protected:
  void Ready() override;

 private:
  // A one-shot wait owned by this screen: it dies with it and with the level.
  void StartTimer(double Seconds, void (CreditsScene::*Action)());
};
