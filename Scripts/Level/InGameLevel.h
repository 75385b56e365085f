#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Scripts/Level/BaseLevel.h"

// The game itself. It builds its managers in its own order: the interface screens come before
// the sound controller, the music and the scene manager, and fetch those again at the end.
class InGameLevel : public BaseLevel {
 public:
  InGameLevel();

  void SetupAllManagers() override;
  // The interface node, attached after the viewport container so it draws above every location.
  void LoadAllUI();

  // Each of the nine language names with its locale code; the configured language sets the
  // locale through it, and a name not listed sets "en".
  static const std::array<std::pair<std::string_view, std::string_view>, 9> GlobalAllLanguagesAssociation;

 protected:
  void EnterTree() override;

 private:
  void RefetchInterfaceManagers();
};
