/*
 * Shows a display case with a text panel in the current language and, until it is taken, the
 * pyrite. A tap on the case gives a remark, and a tap on the pyrite takes it and sets 2_Gemstone3
 * through room::TakeItem, so the next setup leaves the stone out.
 */
#include "Scripts/Scene/Scenes/Scene62.h"

#include "Scripts/Scene/Scenes/Act2VisitorRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL PyriteBox = room::Box(0.55, 0.55, 0.65, 0.68);

}  // namespace

Scene62::Scene62() {
  SceneNum = 62;
  BackSceneNum = 61;
  HighARMaxGlobalShiftY = 0.055;
}

void Scene62::Ready() {
  BaseAct2InteriorScenes::Ready();
  // This area encloses the pyrite's, for example 0.55 to 0.65 within 0.15 to 0.85, and is loaded
  // before it.
  room::LoadHotspot(*this, room::Box(0.15, 0.1, 0.85, 0.9), room::Bind(this, &Scene62::Scene62Background),
                    "Scene62Background");
  // The panel keeps one ID in every language.
  room::LoadPicture(*this, "scene62_storyelement_" + room::GetLanguageName(*this) + ".png",
                    room::Box(0.2, 0.15, 0.5, 0.5), "storyelement_English");
  if (room::IsKey(*this, "2_Gemstone3", "no")) {
    // Picture and tap area share one box, so moving the stone moves both.
    act2visitor::LoadPyrite(*this, PyriteBox);
    room::LoadHotspot(*this, PyriteBox, room::Bind(this, &Scene62::Scene62Pyrite), "Scene62Pyrite");
  }
}

void Scene62::Scene62Background(const std::string& /*ComponentID*/) { room::ShowRemark(*this, "INGAMETEXT_778", 3.5); }

void Scene62::Scene62Pyrite(const std::string& /*ComponentID*/) {
  const bool bColorBlind = room::IsColorBlind(*this);
  // Colour-blind mode changes the item and the English wording, while the remark key stays the
  // same. The ID "pyrite" is not set in this class, so it has to agree with the one
  // act2visitor::LoadPyrite uses.
  room::TakeItem(*this, {.ItemName = room::ColorBlindItem(*this, "item_gemstone3"),
                         .RemoveIDs = {"pyrite", "Scene62Pyrite"},
                         .Key = "2_Gemstone3",
                         .SoundName = "sfx_item_takesmall_02",
                         .Volume = 0.75,
                         .Pitch = 1.2,
                         .RemarkKey = "INGAMETEXT_670",
                         .RemarkSeconds = 3.9,
                         .RemarkEnglish = bColorBlind ? "A pale yellow gemstone. I'll take it with me."
                                                      : "A golden gemstone. I'll take it with me."});
}
