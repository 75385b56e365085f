#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The water hatch up close: the crowbar pulls its nails, a tap then opens it, and the open hatch
// leads to the pipe puzzle. Each change fades and holds the way out until it has ended.
class Scene118 : public BaseAct3ExteriorScenes {
 public:
  static constexpr double HatchFadeTime = 0.5;

  Scene118();

  void Scene118Hatch(const std::string& ComponentID);
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

 protected:
  void Ready() override;

 private:
  void PullNails();
  void OpenHatch();
};
