/*
 * Builds a desk close-up with a paper and a pencil case, in lit or dark pictures. Ready loads what
 * the stored keys call for, fills the inherited close-up fields and then creates the buttons. The
 * first tap on the case goes through OpenPencilCase, which locks the scene until UnlockScene runs;
 * once the case is open, a tap leads to scene 141.
 */
#include "Scripts/Scene/Scenes/Scene31.h"

#include "Platform/Core/Log.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace act1office;
using namespace room;

namespace {

constexpr const char* PencilCaseKey = "1_PencilCase";
constexpr platform::Vec2 CaseSoundPosition{0.7, 0.5};
const Vector4QVL CaseRect = Box(0.55, 0.5, 0.85, 0.8);
const Vector4QVL PaperRect = Box(0.1, 0.25, 0.45, 0.75);

}  // namespace

Scene31::Scene31() {
  SceneNum = 31;
  BackSceneNum = 26;
  bShouldAutoLoadImage = false;
  HighARMaxOffsetBiasY = 0.55;
}

void Scene31::Ready() {
  Act1DeskCloseUpScene::Ready();
  const bool bLit = IsPowerOn(*this);
  const std::string Set = bLit ? "lightson" : "lightsoff";
  // With the power on this gives "scene31_lightson", so the base file is scene31_lightson.png.
  // Component IDs start with Set alone, as in "lightson_paper".
  const std::string Prefix = "scene31_" + Set;
  const std::string Language = GetLanguageName(*this);
  const bool bCaseOpen = ReadKey(*this, PencilCaseKey, "closed") == "open";
  LoadBasePicture(*this, Prefix + ".png");
  LoadPicture(*this, Prefix + "_paper_" + Language + ".png", PaperRect, Set + "_paper");
  if (bCaseOpen) {
    LoadPicture(*this, Prefix + "_pencilcase_open.png", CaseRect, Set + "_pencilcase_open");
    if (IsKey(*this, "1_Tweezers", "no")) {
      LoadPicture(*this, Prefix + "_tweezers.png", Box(0.62, 0.58, 0.78, 0.68), Set + "_tweezers");
    }
  } else {
    // Rests on its first frame, the closed case, until played.
    PencilCaseSprite = LoadSprite(*this, Prefix + "_pencilcase_sheet.png", CaseRect, 5, 6, 30, PencilAnimTime,
                                  "pencilcasesheet");
  }
  if (bLit) PlayFanHum(*this, {0.19, 0.2}, 0.4);
  StoryElementFile = Prefix + "_storyelement_" + Language + ".png";
  // This is the key OpenPencilCase writes, so its value can change during the visit, after these
  // fields were filled.
  PatchKey = PencilCaseKey;
  PatchFile = Prefix + "_pencilcaseopen.png";
  PatchID = "pencilcaseopen";
  PatchRect = Box(0.6, 0.55, 1.0, 1.0);
  PatchFadeInShare = 0.25;
  PatchFadeOutDelayShare = 0.75;
  PatchFadeOutShare = 0.25;
  SeenKey = "1_Missing1Seen";
  OpenSound = "sfx_paper_pickup_01";
  OpenSoundVolume = 0.75;
  RemarkKey = "INGAMETEXT_758";
  RemarkTime = 4.4;

  LoadHotspot(*this, CaseRect, Bind(this, &Scene31::Scene31To141), "Scene31To141");
  LoadHotspot(*this, PaperRect, [this](const std::string& ID) { TapOnSceneStoryElement(ID); },
              "TapOnSceneStoryElement");
  CreateCloseUpButtons();
}

void Scene31::Scene31To141(const std::string& /*ComponentID*/) {
  if (ReadKey(*this, PencilCaseKey, "closed") == "open") {
    TransitionToScene(141);
  } else {
    OpenPencilCase();
  }
}

void Scene31::OpenPencilCase() {
  bManuallyLockScene = true;
  LockSceneTransition();
  // Stored before the animation ends, so a second tap meanwhile takes the other branch of
  // Scene31To141 while the scene is locked.
  WriteKey(*this, PencilCaseKey, "open");
  SpriteComponent* Sprite = PencilCaseSprite.Get();
  if (Sprite == nullptr) {
    platform::Log::Line("ERROR: PencilCaseSprite == null!");
    // Without a sprite no delayed unlock is scheduled, so the lock has to be released here. The
    // case still counts as open.
    UnlockScene();
    return;
  }
  PlayOpenSound();
  Sprite->PlayAnim();
  // The same constant sets the sprite's length, so changing PencilAnimTime moves the animation and
  // the unlock together.
  AfterDelay(*this, PencilAnimTime, [this] { UnlockScene(); });
}

void Scene31::PlayOpenSound() {
  PlayPositionSound("sfx_action_zipper_01", CaseSoundPosition, 1.85);
  AfterDelay(*this, 0.2, [this] { PlayBagSound(); });
}

void Scene31::PlayBagSound() { PlayPositionSound("sfx_action_bagopen_01", CaseSoundPosition, 0.2); }

void Scene31::UnlockScene() {
  bManuallyLockScene = false;
  UnlockSceneTransition();
}
