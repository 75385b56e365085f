#include "Scripts/Scene/Scenes/Scene128.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

// The pipe's picture and the hotspot share one rectangle.
const Vector4QVL PipeBox = room::Box(0.3, 0.2, 0.7, 0.8);

}  // namespace

Scene128::Scene128() {
  SceneNum = 128;
  BackSceneNum = 126;
}

void Scene128::Ready() {
  BaseAct3InteriorScenes::Ready();
  if (room::IsKey(*this, "3_WashroomPipe", "normal")) room::LoadPicture(*this, "scene128_pipe.png", PipeBox, "pipe");
  room::LoadItemTarget(*this, PipeBox, room::Bind(this, &Scene128::TapOnPipe), "Scene128Pipe");
}

void Scene128::TapOnPipe(const std::string& /*ComponentID*/) {
  if (!room::IsKey(*this, "3_WashroomPipe", "normal")) {
    TransitionToScene(130);
    return;
  }
  switch (room::OfferedItem(*this, "item_crowbar")) {
    case room::ItemOffer::None:
      room::ShowRemark(*this, "INGAMETEXT_227", 3.9, "The pipe is loose. I could pull it off with a tool.");
      return;
    case room::ItemOffer::Wrong:
      return;
    case room::ItemOffer::Right:
      break;
  }
  room::RemoveComponents(*this, {"pipe"});
  // The crowbar still has the hatch's nails to pull while the hatch is not open.
  if (room::IsKey(*this, "3_WashroomHatch", "open")) RemoveSelectedItem();
  room::WriteKey(*this, "3_WashroomPipe", "removed");
  PlaySound("sfx_action_metaltool_01", 0.7);
}
