#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/BaseInGameScene.h"

class ColoredRectComponent;

// The base of every numbered scene (locations, close-ups and puzzles, scenes 1 to 141). It fades
// in over the scene manager's transition time when it enters and accepts taps only once that
// fade has ended; the scene manager fades it out when the next scene has been loaded, and it
// deletes itself when that fade ends. It draws in three layers, loads its base picture
// "scene<N>.png", keys its looping sounds by its number so that two scenes of a cross-fade can
// run loops of the same name, and leaves for another scene through the scene manager.
class BaseGameScene : public BaseInGameScene {
 public:
  explicit BaseGameScene(std::string NodeName = "BaseGameScene");

  // Navigation. Both do nothing while the scene holds its own lock; a request the scene manager
  // would refuse is dropped before the leave hook runs.
  virtual void TransitionToScene(int DestScene, double CustomTransitionTime = -1.0);
  virtual void GoBackScene();
  // GoBackScene after the delay, unless the scene is gone or deleted by then.
  void GoBackSceneAfterDelay(double DelayTime);
  // Marks the scene as leaving; scenes save their state here.
  virtual void ExecuteOnLeaveScene();
  // The icon bar's reset button; nothing here.
  virtual void ResetScene();
  // The tutorial prompt's answer ("yes", "no" or "done") to a location that registered with it;
  // nothing here.
  virtual void OnPromptEnd(const std::string& ButtonPressed);
  // True while the scene manager accepts transitions.
  bool CanTransitionScene();
  // This scene's hold on transitions, for its own animated sequences. Only this scene clears it;
  // it ends at the latest when the scene starts to leave, and a leaving scene takes none.
  void LockSceneTransition();
  void UnlockSceneTransition();
  // From the start of the scene's fade-out on: its delayed steps may still run, but the scene
  // is on its way out.
  bool IsLeaving() const { return bSceneIsDeleted || RunningSceneFade == SceneFade::FadingOut; }

  virtual void FadeInScene();
  virtual void FadeOutScene(bool bShouldStopLoopingSounds = true, double FadeOutMult = 1.0);
  // Runs at the start of the fade-out; nothing here.
  virtual void PreFadeOutScene();
  // Gives back the animation count of every moving component, leaves the resize list and frees
  // the scene at the end of the frame.
  void DeleteScene();
  void DisableInteractionOfComponentsOnTransition();

  // Inventory wrappers: drop the selection; whether a take would be accepted now (the inventory
  // is neither locked nor animating); the inventory's hand lock around an animated take or use.
  void DeselectItem();
  bool CanTakeItem();
  void SetInventoryLockState(bool bShouldLockInventory);
  // The objective window's update of the objective (and its icon) for the current progress.
  void UpdateObjectiveText(bool bShouldFlashObjectiveIcon = false);

  // As the screen base, but always with this scene's number, whatever the caller gives.
  AudioComponent* PlaySound(const std::string& SoundName, double VolumeAdjust = 1.0, bool bShouldLoop = false,
                            double FadeInTime = 0.0, double PitchScale = 1.0, bool bPlaySound = true,
                            int WhichScene = -1, bool bShouldAddSoundToPlayingSounds = false) override;
  AudioComponent* PlayPositionSound(const std::string& SoundName, platform::Vec2 SoundLeadingTop,
                                    double VolumeAdjust = 1.0, bool bShouldLoop = false, double FadeInTime = 0.0,
                                    double PitchScale = 1.0, int WhichScene = -1,
                                    bool bShouldAddSoundToPlayingSounds = false) override;
  // Stops this scene's loops over the standard transition time times FadeTimeMult (0: at once).
  // The first value is not used.
  void StopAllLoopingSounds(int WhichSceneNum = -1, double FadeTimeMult = 1.0) override;

  // Refused while a transition runs or is held.
  bool QueryItemRectButtonHit(platform::Vec2 ItemPosition) override;
  // The end of the scene's own fade: the fade-in opens the scene to taps, the fade-out deletes it.
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  // The darkening overlay (bAddColorOverlayToScene): 0 leaves the picture as it is, 1 makes it
  // black.
  void SetDarkSceneAlpha(double NewAlpha);
  void SetDarkSceneToCustomColor(const platform::Color& NewColor);

  void AddComponentToBeHiddenForScreenshot(platform::Ref<BaseComponent> Component);
  void SetVisibilityOfComponentsToBeHiddenForScreenshot(bool bIsVisible);

  // Lighting over 0.95 of the scene manager's current transition time.
  void AnimateWorldEnvironmentForSceneTransition(double NewGlowIntensity, double NewFlareSceneSpecificAmount = 0.05,
                                                 double NewHDRThreshold = 0.5, double NewBloom = 0.0,
                                                 double NewHDRScale = 0.25, double NewHDRLuminanceCap = 12.0);
  void SetWorldEnvironmentForAct0();
  void SetWorldEnvironmentForAct1Interior();
  void SetWorldEnvironmentForAct1Exterior();
  void SetWorldEnvironmentForAct2Interior();
  void SetWorldEnvironmentForAct3Exterior(double GlowIntensity = 0.1);
  void SetWorldEnvironmentForAct3Interior(double GlowIntensity = 0.04);
  // The Act 3 outdoor sound bed, for the outdoor locations and puzzles of Act 3: the bird and
  // forest ambiences and five random call sequences. Whatever already runs under the same name
  // carries on with its own settings.
  void PlayAct3ExteriorAmienceSounds();

  bool bShouldAutoLoadImage = true;
  int SceneNum = 1;
  // 0 or less: no back arrow.
  int BackSceneNum = 0;
  // Set by the scene manager before the scene enters: -1 without a predecessor, which starts the
  // music.
  int CameFromWhichScene = -1;
  bool bPrepSceneForDeletion = false;
  // Delayed callbacks and per-frame work test it: the scene may already be deleted.
  bool bSceneIsDeleted = false;
  platform::Ref<platform::Node2D> BackNode;
  platform::Ref<platform::Node2D> MainNode;
  platform::Ref<platform::Node2D> FrontNode;
  // While set, TransitionToScene and GoBackScene do nothing.
  bool bManuallyLockScene = false;
  bool bAddColorOverlayToScene = false;
  platform::Ref<ColoredRectComponent> DarkenSceneRect;
  std::vector<platform::Ref<BaseComponent>> HideComponentsForScreenshot;

 protected:
  void Ready() override;

 private:
  // The scene's own fade that is running; only its completion counts.
  enum class SceneFade { None, FadingIn, FadingOut };

  void StartSceneFade(SceneFade Fade, double NewAlpha, double Duration);
  void BuildLayers();
  // The icon bar's back arrow shows only where there is a back scene.
  void ShowHideBackArrowForScene();
  void AddColorOverlay();
  // The scene manager's times, or the standard one (with an error line) without a manager.
  double GetCurrentTransitionTime(std::string_view Operation);
  double GetStandardTransitionTime(std::string_view Operation);

  SceneFade RunningSceneFade = SceneFade::None;
};
