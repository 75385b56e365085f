#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Core/Object.h"
#include "Platform/Core/Timer.h"
#include "Platform/Core/Tween.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIScene.h"
#include "Scripts/Scene/InGameUI/CinematicSubtitles.h"

class ButtonRectTapComponent;
class ColoredRectComponent;
class SFXComponent;
class TextRectComponent;
class VideoComponent;

// The cinematic screen: plays one of the five cinematics ("cinematic_01" to "cinematic_05"), a
// muted video with its own sound track, above every other in-game screen and the black cover,
// with timed subtitles and a skip that takes two taps (the first shows the skip text, the second,
// on the fully shown text, skips). When a cinematic ends the game continues under the cover: the
// scene the cinematic leads to is loaded 1.85 seconds after the end, and after the last one the
// credits level follows.
class CinematicUI : public BaseInGameUIScene {
 public:
  static constexpr int DrawOrder = 500;
  // From the end of a cinematic to the load of the scene it leads to.
  static constexpr double TimeUntilNextScene = 1.85;

  CinematicUI();

  // Starts a cinematic under the closing black cover. An unknown name is refused with a log line.
  void LoadCinematic(const std::string& CinematicName);
  // The end of the current cinematic: the video's end notice or the skip. Only the first end of
  // a playback counts.
  void OnCinematicFinished();
  // While a skippable cinematic plays each tap shows the skip text for four more seconds.
  void TapOnCinematicBackground(const std::string& ComponentID);
  void TapOnSkip(const std::string& ComponentID);
  // Shows the screen over CinematicSceneFadeOutTime x FadeTimeMult and opens it for taps.
  void FadeInCinematic(double FadeTimeMult = 1.0);
  // Closes the screen for taps and fades it out, or hides it at once.
  void FadeOutCinematic(bool bInstant = false);
  // One step of the subtitle clock: shows the due entry and waits for the next.
  void OnSubtitleTimerTimeout();

  void HandleResize() override;
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  std::string CurrentCinematic = "none";
  std::vector<SubtitleEntry> SubtitleData;
  // The next entry of SubtitleData the clock handles.
  int CurrSubtitleIndex = 0;
  double SubtitleAlpha = 0.8;
  double SubtitleFadeTime = 0.25;
  int SubtitleTextSize = 66;
  // "bottom" or "center".
  std::string SubtitlePositionY = "bottom";
  // The alignment of the last entry shown, "center" or "left".
  std::string CinematicAlignment = "center";
  bool bCanSkip = true;
  bool bCinematicIsFadedIn = false;
  bool bIsPlayingCinematic = false;
  // The sound track has been moved to the video's position (once per cinematic).
  bool bHasSynchronizedCinematic = false;
  double CinematicSceneFadeOutTime = 1.5;
  double TimeUntilSkipTextFadesOut = 4.0;
  // 1.5 x the configured sound volume, read once when the screen is built.
  double CinematicSoundVolume = 0.75;

  platform::Ref<ButtonRectTapComponent> BackgroundButton;
  platform::Ref<VideoComponent> CinematicComponent;
  platform::Ref<TextRectComponent> SubtitleComponent;
  platform::Ref<SFXComponent> CinematicAudioPlayer;
  platform::Ref<TextRectComponent> SkipText;
  platform::Ref<ButtonRectTapComponent> SkipButton;
  platform::Ref<ColoredRectComponent> BottomBlackBar;
  platform::Ref<platform::Timer> SkipTextTimer;
  platform::Ref<platform::Timer> SubtitleTimer;

 protected:
  void Ready() override;
  // Moves the sound track to the video's position once both have started.
  void Process(double Delta) override;

 private:
  void BuildComponents();
  void PlaySoundTrack(const std::string& CinematicName, double SoundFactor);
  void ApplySubtitleStyle(const SubtitleStyle& Style);
  void FadeSubtitle(double NewAlpha);
  void HideSubtitleAtOnce();
  void FadeSkipText(double NewAlpha);
  void LayOutComponents();
  void ClearSceneForEndOfGame();

  // Counts the cinematics started, so that a delayed step of one playback leaves the next alone.
  uint64_t CinematicPlayback = 0;
  platform::TweenHandle SubtitleFade;
  platform::TweenHandle SkipTextFade;
};
