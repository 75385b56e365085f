#pragma once

#include <string>

#include "Scripts/Scene/Scenes/Act2VisitorRooms.h"

// The glass display case behind the front desk: locked by a sliding-piece puzzle, and once open
// holding the stibnite and a pocket knife. The wall clock ticks here too.
class Scene60 : public act2visitor::ClockRoom {
 public:
  Scene60();

  void TapOnBackground(const std::string& ComponentID);
  void TapOnSilicite(const std::string& ComponentID);
  void TapOnKnife(const std::string& ComponentID);

 protected:
  void Ready() override;
};
