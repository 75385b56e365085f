#include "Scripts/Scene/Scenes/Scene15.h"

#include "Platform/Core/Variant.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace act1office;
using namespace room;

Scene15::Scene15() {
  SceneNum = 15;
  BackSceneNum = 0;
  // The art is framed for one placement at every window shape.
  SetGlobalShiftX(0.02);
  SetOffsetBiasY(0.8);
}

void Scene15::Ready() {
  BaseAct1ExteriorScenes::Ready();
  BeginAct1();
  const std::string Language = GetLanguageName(*this);
  LoadPicture(*this, "scene15_sign_" + Language + ".png", Box(0.05, 0.25, 0.2, 0.45), "sign");
  LoadPicture(*this, "scene15_employeesign_" + Language + ".png", Box(0.7, 0.3, 0.82, 0.45), "employeesign");
  StartDust();
  LoadExit(*this, Box(0.4, 0.3, 0.6, 0.7), 16, "Scene15To16");
  LoadHotspot(*this, Box(0.0, 0.55, 0.35, 1.0), Bind(this, &Scene15::Scene15Car), "Scene15Car");
}

void Scene15::BeginAct1() {
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) return;
  const platform::Variant Act = Store->GetValueFromMain("Act");
  // Only a stored act of exactly 0 begins the act; anything else was begun already.
  if (!Act.IsInt() || Act.AsInt() != 0) return;
  WriteValue(*this, "Act", 1);
  RemoveItemNamed("item_proteinbar");
  UpdateObjectiveText();
}

void Scene15::StartDust() {
  // Here the dust falls from above the top edge, down and to the right.
  if (DustParticleAnimationScene* Dust = DustParticleScene.Get()) {
    Dust->SetModulate(platform::Color(1.0, 1.0, 1.0, 0.7));
    Dust->NewParticleSpawnRegion = Vector4QVL(-0.3, -0.1, 0.65, -0.05);
    Dust->ExtendRadius = 0.25;
    Dust->StartingDirectionVector = {0.75, 1.0};
  }
  StartExteriorDust(*this);
}

void Scene15::Scene15Car(const std::string& /*ComponentID*/) {
  ShowRemark(*this, "INGAMETEXT_663", 3.8, "I won't need the car for now.");
}
