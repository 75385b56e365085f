#pragma once

#include "Scripts/Scene/Scenes/Act1DeskCloseUpScene.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"

// The desk by the drawer, with the paper about the second missing person and a ticking clock.
// The drawer leads to its lock puzzle while closed and into it once opened.
class Scene28 : public act1office::TickingClockScene<Act1DeskCloseUpScene> {
 public:
  Scene28();

 protected:
  void Ready() override;
};
