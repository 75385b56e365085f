/*
 * Shows the washroom note in its room and opens it as a close-up when tapped. Both tap handlers
 * ask the base class first and add their own effects only if it accepts the tap. Reading leaves a
 * stored key that Scene125 checks on the way back.
 */
#include "Scripts/Scene/Scenes/Scene129.h"

#include "Scripts/Scene/Scenes/RoomScript.h"
#include "Scripts/Scene/Scenes/StoryCloseUps.h"

using namespace room;

Scene129::Scene129() {
  SceneNum = 129;
  BackSceneNum = 125;
  HighARMaxOffsetBiasY = 0.55;
  HighARMaxGlobalShiftX = 0.045;
}

void Scene129::Ready() {
  BaseStoryElementScene::Ready();
  SetWorldEnvironmentForAct3Interior();
  LoadHotspot(*this, Box(0.35, 0.3, 0.65, 0.75), Bind(this, &Scene129::TapOnSceneStoryElement),
              "TapOnSceneStoryElement");
  LoadPicture(*this, "scene129_polaroid_" + GetLanguageName(*this) + ".png", Box(0.52, 0.35, 0.62, 0.45), "polaroid");
  storycloseups::LoadCloseUpAreas(*this, Box(0.205, 0.031, 0.867, 0.873));
}

bool Scene129::TapOnSceneStoryElement(const std::string& ComponentID) {
  // A refused tap neither marks the note as seen nor plays a sound.
  if (!BaseStoryElementScene::TapOnSceneStoryElement(ComponentID)) return false;
  MarkSeen(*this, "3_WashroomNoteSeen");
  // Built on the first tap and kept, so reopening the note in the same visit only shows it again.
  if (!StoryElementImage) {
    SetupStoryElementImage("scene129_storyelement.png");
    // The note's writing, a band across the lower part of the close-up.
    AddAdditionalStoryElementImage("scene129_storyelement_" + GetLanguageName(*this) + ".png",
                                   "scene129_storyelement_", Box(0.205, 0.6, 0.867, 0.85));
  }
  ShowOrHideStoryElement(true);
  PlaySound("sfx_paper_pickup_03", 0.75);
  return true;
}

bool Scene129::SceneStoryForeground(const std::string& ComponentID) {
  if (!BaseStoryElementScene::SceneStoryForeground(ComponentID)) return false;
  ShowRemark(*this, "INGAMETEXT_746", 4.0);
  return true;
}
