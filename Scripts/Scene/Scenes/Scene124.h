#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3InteriorScenes.h"

class ButtonRectDragComponent;
class SpriteComponent;

// The cloth-towel dispenser up close: dragging the strip up or down turns it through 60 pictures
// in a closed loop, with the cloth sound scrubbed along, and the room keeps where it was left.
class Scene124 : public BaseAct3InteriorScenes {
 public:
  static constexpr int NumPictures = 60;
  static constexpr int PicturesPerSheet = 30;

  Scene124();

  void ExecuteOnLeaveScene() override;
  void HandleResize() override;

  void DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos);
  // Shows position n (any whole number) and answers the picture shown, 0 to 59.
  int SetSpriteFrame(int64_t n);
  void UpdateSprite();
  void SetAbsVars();

  platform::Ref<SpriteComponent> Dispenser1Sheet;
  platform::Ref<SpriteComponent> Dispenser2Sheet;
  platform::Ref<ButtonRectDragComponent> Dispenser1Button;
  double RelDistanceToSwitchSprite = 0.035;
  double AbsDistanceToSwitchSprite = 0.0;
  int64_t CurrSpriteNum = 0;
  int64_t CurrSpriteDeltaNum = 0;
  int PrevSpriteNum = 0;
  bool bShouldStartPlayingSound = false;

 protected:
  void Ready() override;

 private:
  void ReturnButtonToRest();
  int64_t ReadStoredPosition() const;
};
