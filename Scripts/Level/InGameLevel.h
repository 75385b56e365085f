#pragma once

#include "Scripts/Level/BaseLevel.h"

// The game itself. It builds its managers in its own order: the interface screens come before
// the sound controller, the music and the scene manager, and fetch those again at the end.
class InGameLevel : public BaseLevel {
 public:
  InGameLevel();

  void SetupAllManagers() override;
  // The interface node, attached after the viewport container so it draws above every location.
  void LoadAllUI();

 protected:
  void EnterTree() override;

 private:
  void RefetchInterfaceManagers();
};
