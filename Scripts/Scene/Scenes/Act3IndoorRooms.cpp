/*
 * Shows what stands at the washbasin as one combined picture, and swaps the flashlight item
 * between its two states.
 */
#include "Scripts/Scene/Scenes/Act3IndoorRooms.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

namespace act3indoor {

void LoadWashbasinPicture(BaseGameScene& Scene, const WashbasinPlaces& Places) {
  const std::string Prefix = "scene" + std::to_string(Scene.SceneNum) + "_";
  const bool bHosePlaced = room::IsKey(Scene, "3_Hose", "placed");
  const std::string Can = room::ReadKey(Scene, "3_WateringCan");
  // A filled can looks the same as an empty one; only the hose changes the picture. With "filled"
  // and a placed hose, "wateringcanhose" is loaded and the single pictures are not.
  if (Can == "placed" || Can == "filled") {
    if (bHosePlaced) {
      room::LoadPicture(Scene, Prefix + "wateringcanhose.png", Places.CanWithHose, "wateringcanhose");
    } else {
      room::LoadPicture(Scene, Prefix + "wateringcan.png", Places.Can, "wateringcan");
    }
  } else if (bHosePlaced) {
    room::LoadPicture(Scene, Prefix + "hose.png", Places.Hose, "hose");
  }
}

bool SwitchFlashlight(BaseGameScene& Scene, bool bTurnOn) {
  Scene.PlaySound("sfx_puzzle_button_21", 0.2);
  // The result comes straight from the item swap, after the click has already been played.
  return bTurnOn ? room::ReplaceItem(Scene, "item_flashlight_off", "item_flashlight_on")
                 : room::ReplaceItem(Scene, "item_flashlight_on", "item_flashlight_off");
}

}  // namespace act3indoor
