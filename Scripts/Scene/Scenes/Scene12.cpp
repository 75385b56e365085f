/*
 * Shows two pictures chosen by language and lays a tap area over each: the calendar answers with a
 * line of text, while taps on the award go to the inherited TapOnSceneStoryElement.
 */
#include "Scripts/Scene/Scenes/Scene12.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

using room::Box;

namespace {

// Each box serves both its picture and its tap area, so a change here moves the two together.
const Vector4QVL AwardBox = Box(0.12, 0.12, 0.5, 0.8);
const Vector4QVL CalendarBox = Box(0.55, 0.1, 0.88, 0.75);

}  // namespace

Scene12::Scene12() {
  SceneNum = 12;
  BackSceneNum = 2;
  HighARMaxOffsetBiasY = 0.65;
  HighARMaxGlobalShiftY = -0.02;
  CloseUpSound = "sfx_item_takemisc_03";
  CloseUpSoundVolume = 0.25;
  ForegroundRemark = Remark{"INGAMETEXT_741", 4.4, "", false};
}

void Scene12::Ready() {
  Act0CloseUpScene::Ready();
  room::LoadPicture(*this, LanguagePicture("award"), AwardBox, "award");
  room::LoadPicture(*this, LanguagePicture("calendar"), CalendarBox, "calendar");
  room::LoadHotspot(*this, CalendarBox, [this](const std::string& ID) { TapOnCalendar(ID); }, "TapOnCalendar");
  room::LoadHotspot(
      *this, AwardBox, [this](const std::string& ID) { TapOnSceneStoryElement(ID); }, "TapOnSceneStoryElement");
  LoadCloseUpAreas(Box(0.2, 0.0, 0.8, 1.0));
}

void Scene12::TapOnCalendar(const std::string& /*ComponentID*/) { AnimateMainLabel("INGAMETEXT_740", 3.25); }
