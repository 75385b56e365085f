/*
 * Sets up the close-up from the power state, the language and the saved keys. It draws the desk,
 * fills in the fields that the base class uses for the enlarged paper, and then adds the hotspots
 * and the close-up buttons.
 */
#include "Scripts/Scene/Scenes/Scene28.h"

#include <string>
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace act1office;
using namespace room;

namespace {

const Vector4QVL DrawerRect = Box(0.45, 0.6, 0.85, 0.9);
const Vector4QVL PaperRect = Box(0.1, 0.3, 0.4, 0.7);

}  // namespace

Scene28::Scene28() : TickingClockScene({0.58, 0.2}, 0.135) {
  SceneNum = 28;
  BackSceneNum = 27;
  bShouldAutoLoadImage = false;
  HighARMaxOffsetBiasY = 0.55;
}

void Scene28::Ready() {
  TickingClockScene::Ready();
  const bool bLit = IsPowerOn(*this);
  const std::string Set = bLit ? "lightson" : "lightsoff";
  const std::string Prefix = "scene28_" + Set;
  const std::string Language = GetLanguageName(*this);
  // Read once, so that the drawer's picture and its exit agree: closed leads to scene 54, open to
  // scene 29.
  const bool bDrawerClosed = ReadKey(*this, "1_Drawer", "closed") == "closed";
  LoadBasePicture(*this, Prefix + ".png");
  // The language is part of the file name but not of the component's name. A further language
  // needs four files: this paper and the story element, each lit and dark.
  LoadPicture(*this, Prefix + "_paper_" + Language + ".png", PaperRect, Set + "_paper");
  if (bLit) PlayFanHum(*this, {0.9, 0.2}, 0.35);
  if (bDrawerClosed) {
    LoadPicture(*this, Prefix + "_drawerclosed.png", DrawerRect, "drawerclosed");
  } else {
    LoadPicture(*this, Prefix + "_draweropen.png", DrawerRect, "draweropen");
    if (IsKey(*this, "1_FuseboxKey", "no")) {
      LoadPicture(*this, Prefix + "_fuseboxkey.png", Box(0.5, 0.65, 0.6, 0.75), "fuseboxkey");
    }
    if (IsKey(*this, "1_Screwdriver", "no")) {
      LoadPicture(*this, Prefix + "_screwdriver.png", Box(0.62, 0.65, 0.8, 0.75), Set + "_screwdriver");
    }
  }
  StoryElementFile = Prefix + "_storyelement_" + Language + ".png";
  // The patch follows the same key as the drawer picture below the paper.
  PatchKey = "1_Drawer";
  PatchFile = Prefix + "_storyelement_draweropen.png";
  PatchID = "storyelementdraweropen";
  PatchRect = Box(0.55, 0.55, 1.0, 1.0);
  PatchFadeInShare = 0.15;
  // The delay of 0.8 and the fade-out of 0.2 add up to 1.
  PatchFadeOutDelayShare = 0.8;
  PatchFadeOutShare = 0.2;
  SeenKey = "1_Missing2Seen";
  OpenSound = "sfx_paper_pickup_02";
  OpenSoundVolume = 0.5;
  RemarkKey = "INGAMETEXT_756";
  RemarkTime = 4.6;

  LoadHotspot(*this, PaperRect, [this](const std::string& ID) { TapOnSceneStoryElement(ID); },
              "TapOnSceneStoryElement");
  if (bDrawerClosed) {
    LoadExit(*this, DrawerRect, 54, "Scene28To54");
  } else {
    LoadExit(*this, DrawerRect, 29, "Scene28To29");
  }
  CreateCloseUpButtons();
}
