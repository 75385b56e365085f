/*
 * Shows the map board, shifted on mobile devices, and adds the open cupboard at the lower edge
 * when 2_KioskCupboard is "open".
 */
#include "Scripts/Scene/Scenes/Scene89.h"

#include <string>

#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene89::Scene89() {
  SceneNum = 89;
  BackSceneNum = 88;
  // Switched off because Ready loads the base picture itself, after the mobile bias is set.
  bShouldAutoLoadImage = false;
}

void Scene89::Ready() {
  BaseAct2ExteriorScenes::Ready();
  const DeviceManager* Device = DeviceManagerRef.Get();
  // Without a device manager the picture keeps its unshifted place.
  if (Device != nullptr && Device->bIsMobile) {
    SetOffsetBiasX(MobileOffsetBiasX);
    SetGlobalShiftX(MobileGlobalShiftX);
  }
  // Placed only now, so that it follows the bias.
  room::LoadBasePicture(*this, "scene89.png");
  room::LoadLook(*this, room::Box(0.15, 0.1, 0.85, 0.85), "Scene89Map", "INGAMETEXT_800", 3.8);
  const std::string Language = room::GetLanguageName(*this);
  room::LoadPicture(*this, "scene89_sign_" + Language + ".png", room::Box(0.3, 0.02, 0.7, 0.1), "sign");
  room::LoadPicture(*this, "scene89_map_" + Language + ".png", room::Box(0.15, 0.12, 0.85, 0.85), "map");
  if (room::IsKey(*this, "2_KioskCupboard", "open")) {
    room::LoadPicture(*this, "scene89_open.png", room::Box(0.2, 0.88, 0.8, 1.0), "open");
  }
}
