#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Scene/GeneralUI/PromptUI.h"

class BaseComponent;
class BaseGameScene;
class IconUI;
class ImageComponent;
class InventoryUI;

// The first playthrough's tutorial: a prompt that points, step by step, at the inventory strip,
// the combine button, the objective icon, the hint icon and the back arrow, and later gives a
// one-step tip when the player takes the camera and the album. Each step lifts the element it
// explains above the prompt's dimming backdrop (input still goes to the prompt first, which
// lies later in the tree) and moves the dialog next to it. The registered locations hear
// "yes", "no" or "done".
class PromptTooltipUI : public PromptUI {
 public:
  static constexpr int DrawOrder = 150;
  static constexpr int RaisedDrawOrder = 151;
  static constexpr double BackdropAlpha = 0.55;
  // At or below this alpha a step change has faded the dialog out.
  static constexpr double FadedOutAlpha = 0.05;

  explicit PromptTooltipUI(const std::string& PassedUIPromptID = "PromptTooltipUI");

  void SetReferenceToScene1(platform::Ref<BaseGameScene> Scene);
  void SetReferenceToScene2(platform::Ref<BaseGameScene> Scene);
  void SetReferenceToScene11(platform::Ref<BaseGameScene> Scene);
  // The camera and album tips.
  void FadePromptForCamera();
  void FadePromptForAlbum();

  // Sets the current step up: the left-hand button, the lifted element and the pointer, the
  // texts, then the dialog's place.
  void LoadTutorialForCurrentTutorial();
  // Even directions 0, 2, 4 and 6 show the pointer above, right of, below and left of the dialog,
  // pointing away from it; a negative or odd direction hides it.
  void PlacePointerArrowToPosition(int Direction);

  bool DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) override;
  // The prompt's layout, then, while the prompt is shown, the step's set-up again.
  void HandleResize() override;
  // The end of a step change's fade-out sets the new step up and fades the dialog in again.
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  // "main" at creation, then "inventory", "combine", "objective", "hint", "back", or "polaroid"
  // (the camera tip) and "album"; "none" once a tutorial has finished.
  std::string CurrentTutorial = "main";
  platform::Ref<ImageComponent> PointerArrowImage;
  platform::Ref<BaseGameScene> ReferenceToScene1;
  platform::Ref<BaseGameScene> ReferenceToScene2;
  platform::Ref<BaseGameScene> ReferenceToScene11;

 protected:
  void Ready() override;

 private:
  // What a step lifts, or places the dialog beside.
  enum class Element {
    None,
    InventoryPanel,
    InventoryStrip,
    CombineButton,
    ObjectiveIcon,
    HintIcon,
    BackArrow,
    CameraIcon,
    AlbumPhotoSheet,
    AlbumButton
  };
  struct TooltipStep;

  static const TooltipStep* FindStep(std::string_view Name);
  void ChangeTutorial(const std::string& NextTutorial);
  // The step becomes "none" and the whole prompt fades out.
  void FinishTutorial();
  void PressButton1();
  void PressButton2();
  // Skipped, with a trace line, when the location never registered or is already leaving.
  static void CallBack(const platform::Ref<BaseGameScene>& Scene, std::string_view Which, const std::string& Answer);
  bool IsHardDifficulty() const;

  IconUI* FindIconBar() const;
  InventoryUI* FindInventory() const;
  platform::CanvasItem* FindElement(Element Which) const;
  void RaiseElement(Element Which);
  void SetDrawOrderOf(Element Which, int DrawOrder);
  // Where the step puts the dialog's centre, in pixels.
  platform::Vec2 GetPlacementForStep(const TooltipStep& Step) const;
};
