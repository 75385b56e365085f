#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Core/Object.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIScene.h"

class AlbumUI;
class BaseComponent;
class BaseGameScene;
class ButtonRectTapComponent;
class ButtonRectTextureComponent;
class CameraUI;
class FlashUI;
class ImageComponent;
class ObjectiveUI;
class SpriteComponent;
struct HintResult;

// The player's icons around the inventory strip and in the corners of the screen: home, puzzle
// reset, back arrow, hint, objective (with a flashing overlay), camera and photo album. The
// icons follow the inventory strip's box on every layout; each tap goes to the scene manager,
// the current scene or another interface screen. Home, reset and camera are refused while a
// scene transition runs.
class IconUI : public BaseInGameUIScene {
 public:
  static constexpr double ShowHideTime = 0.5;
  // The album sheets: the album taking in a photo, and the album opening (played backwards:
  // closing).
  static constexpr int PhotoSheetFrames = 42;
  static constexpr double PhotoSheetLength = 2.9;
  static constexpr int PlainSheetFrames = 19;
  static constexpr double PlainSheetLength = 1.0;
  // From the shutter to the photo animation of the album icon.
  static constexpr double PhotoAnimDelay = 0.1;
  // The scene hides its photo-shy components this long before the photo is taken.
  static constexpr double ScreenshotDelay = 0.035;
  static constexpr double ObjectiveFlashAlpha = 0.825;

  IconUI();

  // Lays all icons out from the inventory strip's box and the interface screen.
  void SetPositionAndSizeOfUIElements();
  // The camera, album and objective screens, from the in-game UI manager.
  void SetupCameraRef();
  // Unlocks the icons that apply now; DisableInteractionOfComponents locks them all.
  void EnableInteractionOfAllNeededComponents();

  void ShowHideCamera(bool bShouldShow);
  void ShowHideAlbum(bool bShouldShow);
  // True hides. Each acts only on a change of state.
  void ShowHideResetButton(bool bShouldHideResetButton);
  void ShowHideBackArrow(bool bShouldHideBackArrow);
  // Two flashes of the objective icon's overlay, about 3.35 s in all.
  void FlashObjectiveIcon();
  // The plain sheet opening (forward) or closing (backward, with its sound when asked).
  void PlayAlbumIconAnim(bool bForward = true, bool bShouldPlayCloseSound = false);

  void TapOnHome(const std::string& ComponentID);
  void TapOnReset(const std::string& ComponentID);
  void TapOnBackArrow(const std::string& ComponentID);
  void TapOnHint(const std::string& ComponentID);
  void TapOnObjective(const std::string& ComponentID);
  void TapOnCamera(const std::string& ComponentID);
  void TapOnAlbum(const std::string& ComponentID);

  void HandleResize() override;
  // The reset icon's visibility follows its mark whenever one of its fades ends.
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  // The plain sheet's frame that matches a frame of the photo sheet, for the cross-fade when the
  // album opens during the photo animation: 1 to 19.
  static int GetAlbumFrameForPhotoFrame(int PhotoFrame);

  platform::Ref<ButtonRectTextureComponent> CameraButton;
  platform::Ref<ButtonRectTextureComponent> HomeButton;
  platform::Ref<ButtonRectTextureComponent> ResetButton;
  platform::Ref<ButtonRectTextureComponent> BackArrowButton;
  platform::Ref<ButtonRectTextureComponent> HintButton;
  platform::Ref<ButtonRectTextureComponent> ObjectiveButton;
  platform::Ref<ImageComponent> ObjectiveButtonOverlay;
  // With and without a photo being put in.
  platform::Ref<SpriteComponent> AlbumImage;
  platform::Ref<SpriteComponent> AlbumImage2;
  platform::Ref<ButtonRectTapComponent> AlbumButton;
  // 1.035 on the touch layout, 0.86 otherwise.
  double IconMult = 1.035;
  // 1 on hard, read once at creation.
  int DifficultyMode = 0;
  bool bHasCamera = false;
  bool bHasAlbum = false;
  bool bBackArrowIsHidden = false;
  bool bResetButtonIsHidden = false;
  // Between a camera tap and its photo; a second tap then is ignored.
  bool bIsTakingScreenshot = false;
  platform::Ref<CameraUI> CameraNodeRef;
  platform::Ref<AlbumUI> AlbumNodeRef;
  platform::Ref<ObjectiveUI> ObjectiveNodeRef;
  platform::Ref<FlashUI> FlashUINode;

 protected:
  void Ready() override;

 private:
  void BuildComponents();
  void SetUpBloom();
  // A fade of a component's alpha; without the effect manager the alpha is set at once.
  void FadeAlpha(BaseComponent* Component, double NewAlpha, double Time);
  // Stops a running fade of the component and sets its alpha.
  void SetAlphaAtOnce(BaseComponent* Component, double NewAlpha);
  // The pixel box of the inventory strip ("InventoryMain"), which the icons follow.
  std::optional<Vector4QVL> GetInventoryStripBox();
  void PlayPhotoAnim();
  // The second half of a camera tap, once the scene's photo-shy components are hidden.
  void TakeScreenshotOfScene(const platform::Ref<BaseGameScene>& SceneRef, int OldNumScreenshots);
  void ApplyHint(const HintResult& Result);
  // True, with one log line, while the scene manager refuses transitions (or is missing).
  bool IsSceneTransitioning(std::string_view Operation);
};
