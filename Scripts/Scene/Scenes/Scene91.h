#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"

// The fax machine seen close. Once the power is back after the coffee tripped it, its green
// button blinks; pressing it prints the rest of the fax, which then opens as a close-up.
class Scene91 : public BaseStoryElementScene {
 public:
  static constexpr double FullFaxDelay = 0.95;
  static constexpr double FullFaxFadeTime = 0.99;

  Scene91();

  void Scene91FaxMachine(const std::string& ComponentID);
  void Scene91FaxMachineButton(const std::string& ComponentID);
  // The half-printed paper answers nothing; its area keeps taps off the machine's remark.
  void Scene91FaxHalf(const std::string& ComponentID);
  void ShowFullFaxPaper();

  bool TapOnSceneStoryElement(const std::string& ComponentID) override;
  bool SceneStoryForeground(const std::string& ComponentID) override;
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  bool bShouldBlinkLight = true;

 protected:
  void Ready() override;

 private:
  void LoadCloseUpAreas();
  std::string LanguageFile(const std::string& Stem) const;
};
