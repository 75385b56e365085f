#pragma once

#include <string>

#include "Scripts/Scene/Scenes/Act0CloseUpScene.h"

// The award and the calendar beside the bedroom desk; the award opens full screen.
class Scene12 : public Act0CloseUpScene {
 public:
  Scene12();

  void TapOnCalendar(const std::string& ComponentID);

 protected:
  void Ready() override;
};
