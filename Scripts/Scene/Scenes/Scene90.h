#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/BaseScrollableStoryElementScene.h"

// The magazine in the opened kiosk cupboard (Act 2, outdoors): three pages to read and scroll,
// and beside it the second gemstone of the gemstone box.
class Scene90 : public BaseScrollableStoryElementScene {
 public:
  Scene90();

  bool TapOnSceneStoryElement(const std::string& ComponentID) override;
  bool SceneStoryBackground(const std::string& ComponentID, bool bShouldFadeAdditionalStoryElements = true) override;
  void TapOnStoryArrow(const std::string& ComponentID) override;
  void Scene90Gemstone(const std::string& ComponentID);

 protected:
  void Ready() override;

 private:
  std::string GetPageFile() const;
  // The page arrows that lead somewhere from the current page.
  void ShowPageArrows();
  void SetScrollableAreaLocked(bool bLocked);
};
