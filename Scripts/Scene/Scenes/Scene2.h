#pragma once

#include <string>

#include "Scripts/Scene/Scenes/Act0CloseUpScene.h"
#include "Scripts/Scene/Scenes/Act0Rooms.h"

// The bedroom desk, seen close: the award and calendar, a book that opens full screen, and the
// ranger's camera. Taking the camera opens the camera tip of the first playthrough's tutorial.
class Scene2 : public Act0CloseUpScene {
 public:
  Scene2();

  void Scene2Desk(const std::string& ComponentID);
  void Scene2Polaroid(const std::string& ComponentID);
  // The book; also refused while the camera tip runs.
  bool TapOnSceneStoryElement(const std::string& ComponentID) override;
  // "done": the camera tip was closed.
  void OnPromptEnd(const std::string& ButtonPressed) override;

  act0::PickUpTip CameraTip{act0::PickUpTip::Kind::Camera};

 protected:
  void Ready() override;

 private:
  bool HasCamera() const;
};
