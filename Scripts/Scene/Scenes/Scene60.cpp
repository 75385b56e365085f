/*
 * Shows a display case closed or open, as the key 2_DisplayCase says when the room is set up.
 * While it is closed, a tap on the case gives a remark and a smaller area leads to the lock in
 * scene 20. Once it is open, each item not yet taken gets a picture and a tap area, and its tap
 * handler hands both IDs and the item's key to room::TakeItem.
 */
#include "Scripts/Scene/Scenes/Scene60.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

constexpr int CaseLock = 20;
const Vector4QVL SiliciteBox = room::Box(0.35, 0.45, 0.45, 0.6);
const Vector4QVL KnifeBox = room::Box(0.55, 0.5, 0.75, 0.62);

}  // namespace

Scene60::Scene60() : ClockRoom({0.9, 0.2}, 0.16) {
  SceneNum = 60;
  BackSceneNum = 58;
  // Ready loads the open or the closed base picture itself, so the automatic load is turned off.
  bShouldAutoLoadImage = false;
  HighARMaxOffsetBiasY = 0.55;
  HighARMaxGlobalShiftX = 0.045;
  HighARMaxGlobalShiftY = -0.035;
}

void Scene60::Ready() {
  ClockRoom::Ready();
  if (room::IsKey(*this, "2_DisplayCase", "open")) {
    room::LoadBasePicture(*this, "scene60_open.png");
    // Coming from the lock scene means the case has just been opened; an arrival from elsewhere
    // stays silent.
    if (CameFromWhichScene == CaseLock) PlaySound("sfx_hatch_woodenopen_01", 0.95);
    if (room::IsKey(*this, "2_Gemstone5", "no")) {
      room::LoadPicture(*this, "scene60_silicite.png", SiliciteBox, "silicite");
      room::LoadHotspot(*this, SiliciteBox, room::Bind(this, &Scene60::TapOnSilicite), "TapOnSilicite");
    }
    if (room::IsKey(*this, "2_Knife", "no")) {
      room::LoadPicture(*this, "scene60_knife.png", KnifeBox, "knife");
      room::LoadHotspot(*this, KnifeBox, room::Bind(this, &Scene60::TapOnKnife), "TapOnKnife");
    }
    // Leaving here keeps the "locked" remark and the way to the lock out of the open case.
    return;
  }
  room::LoadBasePicture(*this, "scene60_closed.png");
  room::LoadHotspot(*this, room::Box(0.15, 0.15, 0.85, 0.85), room::Bind(this, &Scene60::TapOnBackground),
                    "TapOnBackground");
  room::LoadExit(*this, room::Box(0.45, 0.7, 0.55, 0.8), CaseLock, "Scene60To20");
}

void Scene60::TapOnBackground(const std::string& /*ComponentID*/) {
  room::ShowRemark(*this, "INGAMETEXT_112", 3.5, "The display case is locked.");
}

void Scene60::TapOnSilicite(const std::string& /*ComponentID*/) {
  // RemoveIDs must match the IDs given in Ready, and Key must be the one Ready tests for "no".
  room::TakeItem(*this, {.ItemName = "item_gemstone5",
                         .RemoveIDs = {"silicite", "TapOnSilicite"},
                         .Key = "2_Gemstone5",
                         .SoundName = "sfx_item_takeequipment_03",
                         .RemarkKey = "INGAMETEXT_670",
                         .RemarkEnglish = "A grey, needle-like gemstone. I'll take it with me."});
}

void Scene60::TapOnKnife(const std::string& /*ComponentID*/) {
  room::TakeItem(*this, {.ItemName = "item_knife",
                         .RemoveIDs = {"TapOnKnife", "knife"},
                         .Key = "2_Knife",
                         .SoundName = "sfx_item_taketool_01",
                         .RemarkKey = "INGAMETEXT_468",
                         .RemarkEnglish = "A pocket knife. That might come in handy."});
}
