/*
 * Builds the close view of the desk and handles taking the camera from it. Ready reads the stored
 * camera flag and loads the camera's picture and tap area only if it is false. Scene2Polaroid then
 * stores the flag, takes both away again, tells the icon bar and starts CameraTip. While that tip
 * runs, taps on the desk, the book and the camera are refused; OnPromptEnd finishes it when it
 * receives "done".
 */
#include "Scripts/Scene/Scenes/Scene2.h"

#include "Platform/Core/Object.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/PromptTooltipUI.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using room::Box;

namespace {

const Vector4QVL PolaroidBox = Box(0.56, 0.52, 0.74, 0.74);
const Vector4QVL BookBox = Box(0.3, 0.45, 0.56, 0.78);

}  // namespace

Scene2::Scene2() {
  SceneNum = 2;
  BackSceneNum = 1;
  CloseUpSound = "sfx_item_takebook_04";
  CloseUpSoundVolume = 0.15;
  ForegroundRemark = Remark{"INGAMETEXT_755", 4.0, "", false};
  // The camera lying on the book, as long as it has not been taken.
  SetCloseUpOverlay({"storyelement_polaroid", "scene2_book_polaroid.png", Box(0.55, 0.5, 0.8, 0.8),
                     [this] { return !HasCamera(); }, 0.15, 0.8, 0.2});
}

bool Scene2::HasCamera() const { return room::ReadFlag(*this, "HasCamera", false); }

void Scene2::Ready() {
  Act0CloseUpScene::Ready();
  room::LoadPicture(*this, LanguagePicture("award"), Box(0.08, 0.1, 0.3, 0.42), "award");
  room::LoadPicture(*this, LanguagePicture("bookfar"), BookBox, "bookfar");
  room::LoadPicture(*this, LanguagePicture("calendar"), Box(0.3, 0.08, 0.52, 0.4), "calendar");
  if (!HasCamera()) room::LoadPicture(*this, "scene2_polaroid.png", PolaroidBox, "polaroid");

  room::LoadHotspot(*this, Box(0.0, 0.4, 1.0, 1.0), [this](const std::string& ID) { Scene2Desk(ID); }, "Scene2Desk");
  // One tap area spans both the award and the calendar, so a tap on either leads to scene 12.
  room::LoadHotspot(
      *this, Box(0.05, 0.05, 0.55, 0.42), [this](const std::string&) { TransitionToScene(12); }, "Scene2To12");
  room::LoadHotspot(
      *this, BookBox, [this](const std::string& ID) { TapOnSceneStoryElement(ID); }, "Scene2Book");
  if (!HasCamera()) {
    room::LoadHotspot(*this, PolaroidBox, [this](const std::string& ID) { Scene2Polaroid(ID); }, "Scene2Polaroid");
  }
  LoadCloseUpAreas(Box(0.2, 0.0, 0.8, 1.0));
  room::StartDust(*this, {.NumParticles = 100,
                          .CenterXY = {0.3872, 0.249},
                          .ExtendRadius = 0.186,
                          .ParticleSize = 0.002,
                          .BaseAlpha = 0.95,
                          .CustomMaskValue = -1});

  if (room::ReadFlag(*this, "TooltipEnabled", true)) {
    if (PromptTooltipUI* Prompt = act0::FindTutorialPrompt(*this)) {
      Prompt->SetReferenceToScene2(platform::Ref<BaseGameScene>(this));
    }
  }
}

void Scene2::Scene2Desk(const std::string& /*ComponentID*/) {
  if (CameraTip.IsRunning()) return;
  AnimateMainLabel("INGAMETEXT_753", 4.2);
}

bool Scene2::TapOnSceneStoryElement(const std::string& ComponentID) {
  if (CameraTip.IsRunning()) return false;
  return Act0CloseUpScene::TapOnSceneStoryElement(ComponentID);
}

void Scene2::Scene2Polaroid(const std::string& /*ComponentID*/) {
  // The HasCamera() test limits the pick-up to one time, even if a further tap arrives before the
  // tap area is gone.
  if (CameraTip.IsRunning() || HasCamera()) return;
  CameraTip.bIsAnimatingTutorial = true;
  AnimateMainLabel("INGAMETEXT_754", 4.5);
  // From here on HasCamera() is true, which also turns the overlay condition set in the
  // constructor false, so the camera is no longer due on the opened book.
  room::WriteValue(*this, "HasCamera", true);
  // Ready tests the flag only while loading, so the picture and tap area already on screen have to
  // be removed by the names given there.
  RemoveComponentByName("polaroid");
  RemoveComponentByName("Scene2Polaroid");
  if (IconUI* Icons = act0::FindIconBar(*this, "Scene2Polaroid")) {
    Icons->bHasCamera = true;
    Icons->ShowHideCamera(true);
  }
  UpdateObjectiveText();
  PlaySound("sfx_item_takeequipment_09", 1.0);
  CameraTip.Begin(*this);
}

void Scene2::OnPromptEnd(const std::string& ButtonPressed) {
  if (ButtonPressed == "done") CameraTip.Finish(*this);
}
