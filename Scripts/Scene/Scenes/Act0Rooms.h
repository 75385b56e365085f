#pragma once

#include <string>

class BaseGameScene;
class IconUI;
class InventoryUI;
class PromptTooltipUI;

// What the rooms and close-ups of the ranger's house add to the shared room helpers (RoomScript.h):
// the camera and album tips of the first playthrough's tutorial.
namespace act0 {

// The in-game interface, or null with one log line naming the operation.
IconUI* FindIconBar(BaseGameScene& Scene, const char* Operation);
InventoryUI* FindInventory(BaseGameScene& Scene, const char* Operation);
// The tutorial prompt exists only in a new game of the first playthrough; null otherwise.
PromptTooltipUI* FindTutorialPrompt(BaseGameScene& Scene);

// The one-step tip that follows taking the camera or the album. While "TooltipEnabled" holds,
// the scene and the whole icon bar stay locked until the prompt's "done"; without tips (or
// without the prompt) the tip ends at once.
class PickUpTip {
 public:
  enum class Kind { Camera, Album };

  explicit PickUpTip(Kind Which) : Which(Which) {}

  void Begin(BaseGameScene& Scene);
  void Finish(BaseGameScene& Scene);
  bool IsRunning() const { return bIsAnimatingTutorial; }

  bool bIsAnimatingTutorial = false;

 private:
  Kind Which;
};

}  // namespace act0
