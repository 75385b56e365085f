#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/Scenes/Act1DeskCloseUpScene.h"

class SpriteComponent;

// The desk with the paper about the first missing person and a zipped pencil case: the first
// tap on the case unzips it, the next looks inside.
class Scene31 : public Act1DeskCloseUpScene {
 public:
  static constexpr double PencilAnimTime = 0.9;

  Scene31();

  void Scene31To141(const std::string& ComponentID);
  void PlayOpenSound();
  void PlayBagSound();
  void UnlockScene();

  // Only while the case was closed on entry.
  platform::Ref<SpriteComponent> PencilCaseSprite;

 protected:
  void Ready() override;

 private:
  void OpenPencilCase();
};
