#include "Scripts/Scene/Scenes/Scene34.h"

#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/Act1BackRooms.h"

namespace {

constexpr const char* CabinetOpen = "cabinetopen";
constexpr const char* CoffeeImage = "coffee";
constexpr const char* CoffeeArea = "Scene34Coffee";

const Vector4QVL CabinetRect{0.2, 1.0 / 0.62, 0.1, 1.0 / 0.9};
const Vector4QVL CoffeeRect{0.34, 1.0 / 0.46, 0.38, 1.0 / 0.58};
const Vector4QVL NoticeArea{0.7, 1.0 / 0.88, 0.15, 1.0 / 0.55};

}  // namespace

Scene34::Scene34() : BaseAct1InteriorScenes("Scene34") {
  SceneNum = 34;
  BackSceneNum = 33;
  bShouldAutoLoadImage = false;
}

void Scene34::Ready() {
  BaseAct1InteriorScenes::Ready();
  Act1Back::PlayBuzzingLights(*this, Act1Back::CoffeeCornerPitch);
  Act1Back::LoadBase(*this, "scene34_lightson.png", "Base");
  if (Act1Back::MainKeyIs(*this, "1_Cabinet", "open")) {
    Act1Back::LoadPicture(*this, "scene34_lightson_cabinetopen.png", CabinetOpen, CabinetRect);
    if (Act1Back::MainKeyIs(*this, "1_Coffee", "no")) {
      Act1Back::LoadPicture(*this, "scene34_lightson_coffee.png", CoffeeImage, CoffeeRect);
    }
    LoadOpenCabinetAreas();
  } else {
    Act1Back::LoadPicture(*this, "scene34_lightson_cabinetclosed.png", "cabinetclosed", CabinetRect);
    Act1Back::LoadPicture(*this, "scene34_lightson_cabinetopen.png", CabinetOpen, CabinetRect);
    Act1Back::SetAlpha(*this, CabinetOpen, 0.0);
    Act1Back::LoadTap(*this, CabinetRect, "Scene34CabinetDoor",
                      [this](const std::string& ID) { Scene34CabinetDoor(ID); });
  }
  Act1Back::LoadTap(*this, NoticeArea, "Scene34To49", [this](const std::string& ID) { Scene34To49(ID); });
}

void Scene34::LoadOpenCabinetAreas() {
  Act1Back::LoadTap(*this, CabinetRect, "Scene34CabinetBackground",
                    [this](const std::string& ID) { Scene34CabinetBackground(ID); });
  if (Act1Back::MainKeyIs(*this, "1_Coffee", "no")) {
    Act1Back::LoadTap(*this, CoffeeRect, CoffeeArea, [this](const std::string& ID) { Scene34Coffee(ID); });
  }
}

void Scene34::Scene34CabinetDoor(const std::string& /*ComponentID*/) {
  if (!Act1Back::MainKeyIs(*this, "1_Cabinet", "closed")) return;
  Act1Back::SetMainKey(*this, "1_Cabinet", "open");
  PlaySound("sfx_door_cupboard_01", 1.5);
  LockSceneTransition();
  const bool bHasCoffee = Act1Back::MainKeyIs(*this, "1_Coffee", "no");
  Act1Back::LoadTap(*this, CabinetRect, "Scene34CabinetBackground",
                    [this](const std::string& ID) { Scene34CabinetBackground(ID); });
  if (bHasCoffee) {
    Act1Back::LoadPicture(*this, "scene34_lightson_coffee.png", CoffeeImage, CoffeeRect);
    Act1Back::SetAlpha(*this, CoffeeImage, 0.0);
    Act1Back::LoadTap(*this, CoffeeRect, CoffeeArea, [this](const std::string& ID) { Scene34Coffee(ID); });
    Act1Back::FadeAlpha(*this, CoffeeImage, 1.0, 0.1 * DoorTimeFactor);
  }
  if (GetComponentByName(CabinetOpen) != nullptr) {
    Act1Back::FadeAlpha(*this, CabinetOpen, 1.0, 0.25 * DoorTimeFactor);
  } else {
    UnlockSceneTransition();
  }
}

void Scene34::Scene34CabinetBackground(const std::string& /*ComponentID*/) {
  if (Act1Back::MainKeyIs(*this, "1_Coffee", "no")) return;
  if (Act1Back::MainKeyIs(*this, "1_Fusebox", "solved") && !Act1Back::MainKeyIs(*this, "1_FaxMachine", "yes")) return;
  AnimateMainLabel("The coffee was all I needed from this cabinet.", 3.8, "INGAMETEXT_314");
}

void Scene34::Scene34Coffee(const std::string& /*ComponentID*/) {
  if (!Act1Back::MainKeyIs(*this, "1_Coffee", "no") || !Act1Back::MainKeyIs(*this, "1_Cabinet", "open")) return;
  if (!TakeItem("item_coffee")) return;
  RemoveComponentByName(CoffeeImage);
  RemoveComponentByName(CoffeeArea);
  Act1Back::SetMainKey(*this, "1_Coffee", "yes");
  PlaySound("sfx_item_takesmall_06", 0.65);
  AnimateMainLabel("INGAMETEXT_675", 4.2);
  UpdateObjectiveText();
}

void Scene34::Scene34To49(const std::string& /*ComponentID*/) { TransitionToScene(49); }

void Scene34::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct1InteriorScenes::OnTweenComplete(Obj, Key);
  if (Act1Back::IsFadeOf(*this, Obj, Key, CabinetOpen)) UnlockSceneTransition();
}
