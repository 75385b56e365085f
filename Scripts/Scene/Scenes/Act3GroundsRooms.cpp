/*
 * Builds the outdoor views and walking exits of several rooms from stored keys and the rectangles
 * each room supplies. Pictures go through LoadNamedPicture, which ties file name and ID together;
 * exits register a callback that acts later, on a click. Difficulty comes from the inventory
 * manager instead of the room keys.
 */
#include "Scripts/Scene/Scenes/Act3GroundsRooms.h"

#include "Platform/Core/Variant.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace act3grounds {

void LoadNamedPicture(BaseGameScene& Scene, const std::string& ID, const Vector4QVL& Where) {
  room::LoadPicture(Scene, "scene" + std::to_string(Scene.SceneNum) + "_" + ID + ".png", Where, ID);
}

void LoadWalkingExit(BaseAct3ExteriorScenes& Scene, const Vector4QVL& Where, int DestScene, const std::string& ID) {
  // The callback can outlive the scene, so it holds a Ref instead of a bare pointer and checks it
  // before use. DestScene is copied because the parameter is gone by the time of the click.
  room::LoadHotspot(
      Scene, Where,
      [SceneRef = platform::Ref<BaseAct3ExteriorScenes>(&Scene), DestScene](const std::string&) {
        BaseAct3ExteriorScenes* Self = SceneRef.Get();
        if (Self == nullptr) return;
        Self->PlayRandomFootStepSounds();
        Self->TransitionToScene(DestScene);
      },
      ID);
}

void LoadWashroomFromAfar(BaseGameScene& Scene, const Vector4QVL& PadlockBox, const Vector4QVL& HatchBox,
                          const HatchViews& Views) {
  // The padlock and the hatch are independent: both, or the hatch alone, can be shown.
  if (room::IsKey(Scene, "3_Washroom", "locked")) LoadNamedPicture(Scene, "padlock", PadlockBox);
  const std::string Hatch = room::ReadKey(Scene, "3_WashroomHatch");
  if (Hatch == "nailed") {
    LoadNamedPicture(Scene, Views.Nailed, HatchBox);
  } else if (Hatch == "closed") {
    LoadNamedPicture(Scene, Views.Closed, HatchBox);
  } else if (room::IsKey(Scene, "3_PipePuzzle", "solved")) {
    // The pipe puzzle matters only after "nailed" and "closed" are ruled out, so a solved puzzle
    // does not change the view of a closed hatch.
    LoadNamedPicture(Scene, Views.OpenSolved, HatchBox);
  } else {
    LoadNamedPicture(Scene, Views.OpenUnsolved, HatchBox);
  }
}

void LoadShedDoor(BaseGameScene& Scene, const std::string& ClosedID, const std::string& OpenID,
                  const Vector4QVL& Where) {
  LoadNamedPicture(Scene, room::IsKey(Scene, "3_Shed", "closed") ? ClosedID : OpenID, Where);
}

bool IsNormalDifficulty(const BaseGameScene& Scene) {
  const InventoryManager* Store = Scene.InventoryManagerRef.Get();
  // Without a manager the game counts as normal, whereas a stored value that is not an integer
  // counts as not normal.
  if (Store == nullptr) return true;
  const platform::Variant Difficulty = Store->GetValueFromMain("Difficulty");
  return Difficulty.IsInt() && Difficulty.AsInt() == 0;
}

}  // namespace act3grounds
