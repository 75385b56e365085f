#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIScene.h"

class SFXComponent;
class VideoComponent;

// The cinematic screen: plays one of the five cinematics ("cinematic_01" to "cinematic_05"), a
// muted video with its own sound track, above every other in-game screen, and continues the
// game when it ends: after the first four the scene the cinematic leads to is loaded 1.85
// seconds after the end; the last one changes to the credits level.
class CinematicUI : public BaseInGameUIScene {
 public:
  static constexpr int DrawOrder = 500;
  // From the end of a cinematic to the load of the scene it leads to.
  static constexpr double TimeUntilNextScene = 1.85;

  CinematicUI();

  void LoadCinematic(const std::string& CinematicName);
  // The end of the current cinematic (the video's end notice).
  void OnCinematicFinished();

  std::string CurrentCinematic = "none";
  bool bIsPlayingCinematic = false;
  platform::Ref<VideoComponent> CinematicComponent;
  platform::Ref<SFXComponent> CinematicAudioPlayer;

 protected:
  void Ready() override;

 private:
  // The scene under the black cover vanishes at once when a cinematic at an act boundary ends.
  static constexpr double UnloadFadeMult = 0.01;
  static constexpr double TimeUntilFadeOut = 0.25;
  static constexpr double FadeTime = 1.5;
  static constexpr double TimeUntilEndOfGameClearing = 2.5;
  static constexpr double TimeUntilCredits = 2.0;

  void PlaySoundTrack(const std::string& CinematicName);
  void FadeCinematic(double NewAlpha);
  void ClearSceneForEndOfGame();
};
