#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2ExteriorScenes.h"

class ImageComponent;

// The kiosk at the trailhead: its map, its sign and the cupboard below them, which the first tap
// opens with a short fade and the next leads into.
class Scene88 : public BaseAct2ExteriorScenes {
 public:
  static constexpr double CupboardFadeTime = 0.4;

  Scene88();

  void Scene88To90(const std::string& ComponentID);

  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  platform::Ref<ImageComponent> CupboardClosed;
  platform::Ref<ImageComponent> CupboardOpen;
  platform::Ref<ImageComponent> GemstoneImage;

 protected:
  void Ready() override;

 private:
  void OpenCupboard();
};
