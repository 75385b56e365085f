/*
 * Assembles the poster from a base picture shared by all languages and three text pictures chosen
 * by language, all four from the lit or the dark set according to the power. A tap on it only
 * shows a label.
 */
#include "Scripts/Scene/Scenes/Scene50.h"

#include "Scripts/Scene/Scenes/Act1BackRooms.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

// The second and fourth values are reciprocals of the far edges: this one spans 0.3 to 0.7 across
// and 0.08 to 0.35 down.
const Vector4QVL TopRect{0.3, 1.0 / 0.7, 0.08, 1.0 / 0.35};
const Vector4QVL BottomLeftRect{0.3, 1.0 / 0.5, 0.6, 1.0 / 0.9};
const Vector4QVL BottomRightRect{0.5, 1.0 / 0.7, 0.6, 1.0 / 0.9};
const Vector4QVL PosterArea{0.25, 1.0 / 0.75, 0.05, 1.0 / 0.95};

}  // namespace

Scene50::Scene50() : BaseAct1InteriorScenes("Scene50") {
  SceneNum = 50;
  BackSceneNum = 32;
  bShouldAutoLoadImage = false;
}

void Scene50::Ready() {
  BaseAct1InteriorScenes::Ready();
  const bool bLightsOn = act1office::IsPowerOn(*this);
  const std::string Prefix = bLightsOn ? "scene50_lightson" : "scene50_lightsoff";
  const std::string Language = room::GetLanguageName(*this);
  room::LoadBasePicture(*this, Prefix + ".png", "Base");
  room::LoadPicture(*this, Prefix + "_top_" + Language + ".png", TopRect, "top");
  room::LoadPicture(*this, Prefix + "_bottomleft_" + Language + ".png", BottomLeftRect, "bottomleft");
  room::LoadPicture(*this, Prefix + "_bottomright_" + Language + ".png", BottomRightRect, "bottomright");
  // Set only on a visit without power; a visit with the lights on neither sets nor clears it.
  if (!bLightsOn) room::MarkSeen(*this, "1_PosterInDarkSeen");
  room::LoadHotspot(*this, PosterArea, [this](const std::string& ID) { Scene50Poster(ID); }, "Scene50Poster");
}

void Scene50::Scene50Poster(const std::string& /*ComponentID*/) { AnimateMainLabel("INGAMETEXT_774", 3.8); }
