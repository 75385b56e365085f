#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0InteriorScenes.h"
#include "Scripts/Scene/Scenes/Act0Rooms.h"

// Inside the entrance closet, where the photo album lies. Taking it opens the album tip of the
// first playthrough's tutorial.
class Scene11 : public BaseAct0InteriorScenes {
 public:
  Scene11();

  void Scene11Album(const std::string& ComponentID);
  void Scene11Background(const std::string& ComponentID);
  // "done": the album tip was closed.
  void OnPromptEnd(const std::string& ButtonPressed) override;

  act0::PickUpTip AlbumTip{act0::PickUpTip::Kind::Album};

 protected:
  void Ready() override;

 private:
  bool HasAlbum() const;
};
