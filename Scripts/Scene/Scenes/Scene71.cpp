/*
 * Builds the shelf room and hands out the quartz. Ready first settles the horizontal layout for
 * touch devices, then loads the base picture itself, then adds pictures, areas and exits according
 * to the story keys. The "2_Gemstone4" key decides whether TapOnGemstone still gives the crystal,
 * while "2_CashRegister" only changes how the register looks from here.
 */
#include "Scripts/Scene/Scenes/Scene71.h"

#include <string>

#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/Scenes/Act2ShopRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL QuartzBox = room::Box(0.24, 0.34, 0.3, 0.42);

}  // namespace

Scene71::Scene71() {
  SceneNum = 71;
  BackSceneNum = 70;
  // Ready loads the base picture by hand, after the offsets are set.
  bShouldAutoLoadImage = false;
}

void Scene71::Ready() {
  BaseAct2GiftShopScenes::Ready();
  const DeviceManager* Device = DeviceManagerRef.Get();
  const ScreenManager* Screens = ScreenManagerRef.Get();
  // Other devices, or a missing manager, keep the values the scene already has. On a touch device
  // a ratio of 1.33 gives a bias of 0.15 and 1.78 gives 0.4; exactly 1.5 counts as wide.
  if (Device != nullptr && Device->bIsMobile && Screens != nullptr) {
    // Set directly, so that a later resize still recomputes the wide-screen shift.
    ScreenOffsetXBias = Screens->ScreenAR < NarrowARLimit ? NarrowOffsetXBias : WideOffsetXBias;
    ScreenGlobalShiftX = TouchGlobalShiftX;
  }
  room::LoadBasePicture(*this, "scene71.png");
  // This area also covers the boxes of the quartz, the furnace handle and the register, which are
  // all loaded after it.
  room::LoadHotspot(*this, room::Box(0.05, 0.1, 0.62, 0.92), room::Bind(this, &Scene71::TapOnShelf), "TapOnShelf");
  act2shop::LoadText(*this, room::Box(0.3, 0.05, 0.5, 0.14));
  act2shop::LoadQuartz(*this, QuartzBox);
  room::LoadHotspot(*this, QuartzBox, room::Bind(this, &Scene71::TapOnGemstone), "TapOnGemstone");
  act2shop::LoadFurnaceHandle(*this, room::Box(0.1, 0.6, 0.15, 0.66));
  if (room::IsKey(*this, "2_CashRegister", "open")) {
    room::LoadPicture(*this, "scene71_cashregister_open.png", room::Box(0.45, 0.55, 0.6, 0.75), "cashregister_open");
  }
  room::LoadExit(*this, room::Box(0.7, 0.3, 0.95, 0.85), 72, "Scene71To72");
  // The exit is there whether the register is open or closed; scene 73 picks the matching view
  // from the same key.
  room::LoadExit(*this, room::Box(0.45, 0.55, 0.6, 0.8), 73, "Scene71To73");
  room::LoadLamp(*this, "scene71_light1.png", room::Box(0.15, 0.0, 0.25, 0.08), "light1", 0.945);
  room::LoadLamp(*this, "scene71_light2.png", room::Box(0.45, 0.0, 0.55, 0.08), "light2", 0.94);
  room::LoadLamp(*this, "scene71_light3.png", room::Box(0.75, 0.0, 0.85, 0.08), "light3", 0.94);
  room::StartDust(*this, {.NumParticles = 22,
                          .CenterXY = {0.4679, 0.27081},
                          .ExtendRadius = 0.0275,
                          .ParticleSize = 0.00155,
                          .BaseAlpha = 0.75});
}

void Scene71::TapOnShelf(const std::string& /*ComponentID*/) {
  room::ShowRemark(*this, "INGAMETEXT_106", 3.5, "Souvenirs and trinkets. Nothing I need.");
}

void Scene71::TapOnGemstone(const std::string& /*ComponentID*/) {
  // The area stays after the quartz is taken and then does nothing.
  if (!room::IsKey(*this, "2_Gemstone4", "no")) return;
  room::TakeItem(*this, {.ItemName = "item_gemstone4",
                         .RemoveIDs = {"quartz", "TapOnGemstone"},
                         .Key = "2_Gemstone4",
                         .SoundName = "sfx_item_takecard_02",
                         .Volume = 0.75,
                         .RemarkKey = "INGAMETEXT_670",
                         .RemarkSeconds = 3.9,
                         .RemarkEnglish = "A clear quartz crystal. I'll take it with me."});
}
