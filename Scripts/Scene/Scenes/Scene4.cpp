/*
 * Sets up the shower and the uniform, then keeps a drip going by having each drip schedule the
 * next. The uniform's key decides whether its picture and tap area exist, and taking it removes
 * both.
 */
#include "Scripts/Scene/Scenes/Scene4.h"

#include "Platform/Core/Random.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using room::Box;

namespace {

constexpr const char* DripSounds[] = {"sfx_misc_waterdrip1_01", "sfx_misc_waterdrip1_02", "sfx_misc_waterdrip1_03",
                                      "sfx_misc_waterdrip1_04"};

}  // namespace

Scene4::Scene4() {
  SceneNum = 4;
  BackSceneNum = 3;
}

void Scene4::Ready() {
  BaseAct0InteriorScenes::Ready();
  if (ComponentManager* Factory = ComponentManagerRef.Get()) {
    Factory->LoadSpriteFromConstraints(GetAssetPath() + "scene4_drip_sheet.png", Box(0.6, 0.3, 0.7, 0.7), 20, 1, 20,
                                       0.65, platform::Ref<Base2D>(this), "drip");
  }
  // A key that has not been written yet reads as "no", so the uniform hangs there at first.
  const bool bUniformHangs = room::ReadKey(*this, "0_Uniform", "no") == "no";
  const Vector4QVL UniformBox = Box(0.15, 0.25, 0.35, 0.8);
  if (bUniformHangs) room::LoadPicture(*this, "scene4_uniform.png", UniformBox, "uniform");
  room::LoadHotspot(
      *this, Box(0.45, 0.1, 0.85, 0.95), [this](const std::string& ID) { Scene4Shower(ID); }, "Scene4Shower");
  if (bUniformHangs) {
    room::LoadHotspot(*this, UniformBox, [this](const std::string& ID) { Scene4Uniform(ID); }, "Scene4Uniform");
  }
  // The drip sheet is looked up by name, so it is loaded before the first drip starts.
  Drip();
}

// The sound comes 0.75 seconds into a drip and the next drip after 2.5, so each sound plays before
// the following animation begins. A missing sheet skips only the animation.
void Scene4::Drip() {
  if (auto* Sheet = dynamic_cast<SpriteComponent*>(GetComponentByName("drip"))) Sheet->PlayAnim();
  room::AfterDelay(*this, DripSoundDelay, [this] {
    const auto Which = static_cast<size_t>(platform::Random::Global().Index(std::size(DripSounds)));
    PlayPositionSound(DripSounds[Which], {0.65, 0.5}, 0.045);
  });
  room::AfterDelay(*this, DripInterval, [this] { Drip(); });
}

void Scene4::Scene4Shower(const std::string& /*ComponentID*/) { AnimateMainLabel("INGAMETEXT_769", 3.5); }

void Scene4::Scene4Uniform(const std::string& /*ComponentID*/) {
  if (room::ReadKey(*this, "0_Uniform", "no") != "no") return;
  room::WriteKey(*this, "0_Uniform", "yes");
  RemoveComponentByName("uniform");
  RemoveComponentByName("Scene4Uniform");
  PlaySound("sfx_item_takecloth_06", 0.35);
  UpdateObjectiveText();
  AnimateMainLabel("INGAMETEXT_768", 3.5);
}
