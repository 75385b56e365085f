#pragma once

#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/Object.h"
#include "Scripts/Manager/BaseManager.h"

class AlbumUI;
class CameraUI;
class CinematicUI;
class CombineUI;
class FlashUI;
class FlashlightUI;
class HintUI;
class IconUI;
class InventoryUI;
class InventoryManager;
class LabelUI;
class ObjectiveUI;
class OverlayUI;
class PromptPuzzleSkipUI;
class PromptTooltipUI;

// Builds the in-game interface screens under the level's UINode when the in-game level starts
// and holds a reference to each, so that scenes and screens reach one another through it. Later
// screens are drawn above earlier ones of the same draw order; the overlay with the black cover
// comes last, and the level starts under the opaque cover.
class InGameUIManager : public BaseManager {
 public:
  InGameUIManager();

  // Creates the screens in their stacking order; each builds itself as it is attached.
  void AttachAllUINodes();
  // The black cover in or out over the time.
  void FadeBlackRect(bool bFadeIn);
  void FadeBlackRect(bool bFadeIn, double AnimTime);
  // The cover out over BlackRectFadeInTime; with bEnableInteractionOfComponents the interface
  // becomes usable 1.05 x FadeTimeMult of that time later.
  void FadeOutBlackRect(bool bEnableInteractionOfComponents = true, double FadeTimeMult = 1.0);
  // The interface as a whole, locked while the level starts and while cinematics play.
  void DisableInteractionOfAllInGameComponents();
  void EnableInteractionOfAllInGameComponents();
  // The cover in over BlackRectFadeInTime, then, 1.05 x FadeTimeMult of that later, home.
  void FadeInBlackRect(double FadeTimeMult = 1.5);
  // The start of a continued game: the cover fades out after BlackRectTimeUntilFadeStarts.
  void FadeOutBlackRectIfNeeded();
  // Replaces the whole level by the home screen's.
  void TransitionToHome();

  platform::Ref<platform::Node2D> UINodeRef;
  platform::Ref<FlashlightUI> FlashlightUINode;
  platform::Ref<FlashUI> FlashUINode;
  platform::Ref<LabelUI> LabelUINode;
  platform::Ref<IconUI> IconUINode;
  platform::Ref<CombineUI> CombineUINode;
  platform::Ref<InventoryUI> InventoryUINode;
  platform::Ref<CameraUI> CameraUINode;
  platform::Ref<AlbumUI> AlbumUINode;
  platform::Ref<CinematicUI> CinematicUINode;
  // Only on the first playthrough of a new game.
  platform::Ref<PromptTooltipUI> PromptTooltipUINode;
  platform::Ref<PromptPuzzleSkipUI> PromptPuzzleSkipUINode;
  platform::Ref<ObjectiveUI> ObjectiveUINode;
  platform::Ref<HintUI> HintUINode;
  platform::Ref<OverlayUI> OverlayUINode;
  double BlackRectFadeInTime = 1.0;
  double BlackRectTimeUntilFadeStarts = 0.5;
  platform::Ref<InventoryManager> InventoryManagerRef;

 protected:
  void Ready() override;

 private:
  OverlayUI* RequireOverlay(const char* Operation) const;
  // "Starting" true and "NumberOfPlaythroughs" 0.
  bool ShouldBuildTooltips() const;
};
