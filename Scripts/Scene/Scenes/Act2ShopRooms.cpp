/*
 * Loads shop pictures whose file names are built from the scene number, so one function serves
 * several rooms that differ only in the rectangle they pass.
 */
#include "Scripts/Scene/Scenes/Act2ShopRooms.h"

#include <string>

#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace act2shop {

namespace {

std::string Prefix(const BaseGameScene& Scene) { return "scene" + std::to_string(Scene.SceneNum) + "_"; }

// The ID serves as both file part and registered name: in scene 71, "quartz" loads
// "scene71_quartz.png". Any other key value loads nothing.
void LoadWhileKey(BaseGameScene& Scene, const std::string& Key, const std::string& Value, const std::string& ID,
                  const Vector4QVL& Where) {
  if (room::IsKey(Scene, Key, Value)) room::LoadPicture(Scene, Prefix(Scene) + ID + ".png", Where, ID);
}

}  // namespace

void LoadText(BaseGameScene& Scene, const Vector4QVL& Where) {
  room::LoadPicture(Scene, Prefix(Scene) + "text_" + room::GetLanguageName(Scene) + ".png", Where, "text");
}

void LoadFurnaceHandle(BaseGameScene& Scene, const Vector4QVL& Where) {
  LoadWhileKey(Scene, "2_FurnaceHandle", "no", "furnacehandle", Where);
}

void LoadQuartz(BaseGameScene& Scene, const Vector4QVL& Where) {
  LoadWhileKey(Scene, "2_Gemstone4", "no", "quartz", Where);
}

// Unlike the two functions above, this one waits for "placed", so a disc that is merely taken
// stays hidden.
void LoadPlacedViewfinderDisc(BaseGameScene& Scene, const Vector4QVL& Where) {
  LoadWhileKey(Scene, "2_ViewfinderDisc", "placed", "viewfinderdisc", Where);
}

}  // namespace act2shop
