#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"

class ButtonRectTapComponent;
class ImageComponent;

// The close-up of the six-drawer cabinet behind the front desk. Drawers open and close one tap
// at a time; an open drawer hangs over the one below it, so a lower drawer opens only while the
// drawer above is closed. The agate lies in the lower right drawer. The drawer states are kept
// here while the close-up is shown and saved together when it is left.
class Scene59 : public BaseAct2InteriorScenes {
 public:
  Scene59();

  // The pictures to show, in drawing order, and the shadows to show, for the drawer states.
  struct DrawerPictures {
    std::vector<std::string> Order;
    std::vector<std::string> Shadows;
  };
  static DrawerPictures ComputeDrawerPictures(const std::map<int, std::string>& States);

  void TapOnDrawer(const std::string& ComponentID);
  void TapOnAgate(const std::string& ComponentID);
  void ExecuteOnLeaveScene() override;

  // Drawers 1 to 6, "closed" or "open".
  std::map<int, std::string> DrawersState;
  bool bAgateIsTaken = false;
  bool bLockAllDrawers = false;
  double DrawerAnimFadeTime = 0.25;
  platform::Ref<ImageComponent> AgateImage;
  platform::Ref<ButtonRectTapComponent> AgateButton;

 protected:
  void Ready() override;

 private:
  // Shows the pictures and unlocks the areas of the current drawer states.
  void UpdateDrawers();
  bool IsOpen(int Drawer) const;
};
