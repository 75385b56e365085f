/*
 * Shows the table and a protein bar that exists only while "0_ProteinBar" reads "no". Ready, the
 * tap on the bar and the leave step all ask IsBarOnTable, so the stored key alone decides whether
 * the bar is loaded, taken or faded.
 */
#include "Scripts/Scene/Scenes/Scene8.h"

#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using room::Box;

namespace {

// Shared by the bar's picture and its hotspot, so what is seen and what is tapped stay in step.
const Vector4QVL BarBox = Box(0.58, 0.55, 0.74, 0.72);
// The bar appears just after the table, so that it catches the eye.
constexpr double BarFadeInDelay = 0.2;
constexpr double BarFadeInTime = 0.375;
constexpr double BarFadeOutTime = 0.5;

}  // namespace

Scene8::Scene8() {
  SceneNum = 8;
  BackSceneNum = 7;
  HighARMaxOffsetBiasY = 0.65;
  HighARMaxGlobalShiftY = 0.01;
  CloseUpSound = "sfx_item_takebook_02";
  CloseUpSoundVolume = 1.5;
}

bool Scene8::IsBarOnTable() const { return room::ReadKey(*this, "0_ProteinBar", "no") == "no"; }

void Scene8::Ready() {
  Act0CloseUpScene::Ready();
  if (IsBarOnTable()) {
    // The bar is made transparent at once, so that the delayed fade starts from nothing.
    if (ImageComponent* Bar = room::LoadPicture(*this, "scene8_proteinbar.png", BarBox, "proteinbar").Get()) {
      Bar->SetComponentAlpha(0.0);
    }
    room::AfterDelay(*this, BarFadeInDelay, [this] { room::FadeComponent(*this, "proteinbar", 1.0, BarFadeInTime); });
  }
  room::LoadHotspot(*this, Box(0.0, 0.3, 1.0, 1.0), [this](const std::string& ID) { Scene8Table(ID); }, "Scene8Table");
  room::LoadHotspot(
      *this, Box(0.25, 0.4, 0.52, 0.75), [this](const std::string& ID) { TapOnSceneStoryElement(ID); },
      "TapOnSceneStoryElement");
  if (IsBarOnTable()) {
    room::LoadHotspot(
        *this, BarBox, [this](const std::string& ID) { Scene8ProteinBar(ID); }, "Scene8ProteinBar");
  }
  LoadCloseUpAreas(Box(0.2, 0.0, 0.8, 1.0));
}

void Scene8::Scene8Table(const std::string& /*ComponentID*/) {
  AnimateMainLabel("What a mess. I really should clean this table one of these days.", 3.8, "", true);
}

void Scene8::Scene8ProteinBar(const std::string& /*ComponentID*/) {
  // Stops a second tap from taking the bar twice.
  if (!IsBarOnTable()) return;
  // A busy inventory refuses the bar; it stays on the table for a later tap.
  if (!TakeItem("item_proteinbar")) return;
  // Written only after the inventory has accepted the bar, so a refusal leaves key, picture and
  // hotspot as they were.
  room::WriteKey(*this, "0_ProteinBar", "yes");
  // The picture and its hotspot have separate names, so both must go.
  RemoveComponentByName("proteinbar");
  RemoveComponentByName("Scene8ProteinBar");
  AnimateMainLabel("INGAMETEXT_673", 3.9);
  PlaySound("sfx_item_takewrapper_02", 0.45);
  UpdateObjectiveText();
}

void Scene8::ExecuteOnLeaveScene() {
  Act0CloseUpScene::ExecuteOnLeaveScene();
  if (IsBarOnTable()) room::FadeComponent(*this, "proteinbar", 0.0, BarFadeOutTime);
}
