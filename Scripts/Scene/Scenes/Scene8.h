#pragma once

#include <string>

#include "Scripts/Scene/Scenes/Act0CloseUpScene.h"

// The kitchen table, seen close, with the protein bar the ranger takes along and a paper that
// opens full screen.
class Scene8 : public Act0CloseUpScene {
 public:
  Scene8();

  void Scene8Table(const std::string& ComponentID);
  void Scene8ProteinBar(const std::string& ComponentID);
  // The bar still on the table fades out with the scene.
  void ExecuteOnLeaveScene() override;

 protected:
  void Ready() override;

 private:
  bool IsBarOnTable() const;
};
