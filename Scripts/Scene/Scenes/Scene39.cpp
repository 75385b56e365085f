/*
 * Runs two close-ups, the polaroid as number 1 and the picture as number 2, through a single story
 * element image whose texture is swapped when the other one is opened. Each close-up gets a text
 * overlay in the current language, and the polaroid also gets a pot overlay while the pot stands
 * on the lit desk. LoadedStoryElement remembers which one is showing, and the remark and the
 * closing fade both depend on it. Taking the pot changes its key, which also ends the overlay on
 * the polaroid.
 */
#include "Scripts/Scene/Scenes/Scene39.h"

#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/Act1BackRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL DeskArea{0.0, 1.0, 0.3, 1.0};
const Vector4QVL CoffeePotRect{0.62, 1.0 / 0.78, 0.2, 1.0 / 0.62};
const Vector4QVL PolaroidRect{0.2, 1.0 / 0.34, 0.5, 1.0 / 0.72};
const Vector4QVL PictureRect{0.4, 1.0 / 0.56, 0.35, 1.0 / 0.7};
const Vector4QVL BackgroundArea{0.0, 1.0, 0.0, 1.0};
// Where the open polaroid and the open picture lie.
const Vector4QVL CloseUpAreas[] = {{0.3, 1.0 / 0.7, 0.08, 1.0 / 0.92}, {0.22, 1.0 / 0.78, 0.12, 1.0 / 0.88}};
// Both arrays are indexed with the close-up number minus one, so the polaroid uses entry 0.
const Vector4QVL OverlayRects[] = {{0.3, 1.0 / 0.7, 0.7, 1.0 / 0.9}, {0.22, 1.0 / 0.78, 0.7, 1.0 / 0.88}};
const Vector4QVL PotOverlayRect{0.36, 1.0 / 0.52, 0.3, 1.0 / 0.6};

constexpr double OverlayFadeTime = 0.25;
// The three pot times are parts of the 0.25 second overlay fade. Fading in takes 0.0375 seconds.
// On closing, the pot waits 0.15 and fades for 0.1 seconds, so it ends together with the text
// overlay.
constexpr double PotOverlayFadeIn = 0.15 * 0.25;
constexpr double PotOverlayHideDelay = 0.6 * 0.25;
constexpr double PotOverlayFadeOut = 0.4 * 0.25;

}  // namespace

Scene39::Scene39() : TickingClockScene({0.25, 0.2}, 0.1) {
  SceneNum = 39;
  BackSceneNum = 37;
  bShouldAutoLoadImage = false;
  HighARMaxOffsetBiasY = 0.5;
  HighARMaxGlobalShiftY = -0.045;
}

// The key is read afresh on each call, so the answer changes as soon as the pot has been taken.
bool Scene39::ShowsPotOverlay() const { return bLightsOn && room::IsKey(*this, "1_CoffeePot", "no"); }

// The ending is the literal word, not the language name: close-up 2 in the light has the ID
// scene39_lightson_storyelement2_Language in each language. Only the file name varies.
std::string Scene39::OverlayID(int Which) const {
  return "scene39_" + LightName() + "_storyelement" + std::to_string(Which) + "_Language";
}

void Scene39::Ready() {
  TickingClockScene::Ready();
  SetWorldEnvironmentForAct1Interior();
  // LightName and ShowsPotOverlay depend on this flag, so it is set before either is used.
  bLightsOn = act1office::IsPowerOn(*this);
  const std::string Language = room::GetLanguageName(*this);
  const std::string Prefix = "scene39_" + LightName();
  if (bLightsOn) Act1Back::PlayBuzzingLights(*this, 1.0);
  room::LoadBasePicture(*this, Prefix + ".png", bLightsOn ? "Base_poweron" : "Base_poweroff");
  room::LoadPicture(*this, Prefix + "_polaroid_" + Language + ".png", PolaroidRect, "polaroid");
  room::LoadPicture(*this, Prefix + "_picture_" + Language + ".png", PictureRect, "picture");
  const bool bPotThere = ShowsPotOverlay();
  if (bPotThere) room::LoadPicture(*this, "scene39_lightson_coffeepot.png", CoffeePotRect, "coffeepot");

  room::LoadHotspot(*this, DeskArea, [this](const std::string& ID) { Scene39Desk(ID); }, "Scene39Desk");
  if (bPotThere) {
    room::LoadHotspot(
        *this, CoffeePotRect, [this](const std::string& ID) { Scene39CoffeePot(ID); }, "Scene39CoffeePot");
  }
  room::LoadHotspot(
      *this, PolaroidRect, [this](const std::string& ID) { TapOnSceneStoryElement1(ID); }, "TapOnSceneStoryElement1");
  room::LoadHotspot(
      *this, PictureRect, [this](const std::string& ID) { TapOnSceneStoryElement2(ID); }, "TapOnSceneStoryElement2");
  BackgroundButton = room::LoadHotspot(
      *this, BackgroundArea, [this](const std::string& ID) { SceneStoryBackground(ID); }, "SceneStoryBackground");
  // The first area only serves as a start value, since OpenCloseUp sets the constraints for the
  // close-up being opened.
  ForegroundButton = room::LoadHotspot(
      *this, CloseUpAreas[0], [this](const std::string& ID) { SceneStoryForeground(ID); }, "SceneStoryForeground");
  Act1Back::LockArea(*this, "SceneStoryBackground", true);
  Act1Back::LockArea(*this, "SceneStoryForeground", true);
}

void Scene39::Scene39Desk(const std::string& /*ComponentID*/) { AnimateMainLabel("INGAMETEXT_765", 4.2); }

void Scene39::Scene39CoffeePot(const std::string& /*ComponentID*/) {
  if (!room::IsKey(*this, "1_CoffeePot", "no")) return;
  // A failed take leaves the pot, its area and its key unchanged.
  if (!TakeItem("item_coffeepot")) return;
  RemoveComponentByName("coffeepot");
  RemoveComponentByName("Scene39CoffeePot");
  room::WriteKey(*this, "1_CoffeePot", "yes");
  PlaySound("sfx_item_takeglass_03", 0.75);
  AnimateMainLabel("Her coffee pot. She never started a shift without a full one.", 4.5, "INGAMETEXT_669");
  UpdateObjectiveText();
}

// Both tap handlers ask the base class first and leave without sound or picture if it refuses,
// then share OpenCloseUp with their own number.
void Scene39::TapOnSceneStoryElement1(const std::string& ComponentID) {
  if (!BaseStoryElementScene::TapOnSceneStoryElement(ComponentID)) return;
  OpenCloseUp(1);
  PlaySound("sfx_paper_turn_04", 0.75);
}

void Scene39::TapOnSceneStoryElement2(const std::string& ComponentID) {
  if (!BaseStoryElementScene::TapOnSceneStoryElement(ComponentID)) return;
  OpenCloseUp(2);
  PlaySound("sfx_item_takebook_02", 0.65);
}

// Adds an overlay and fades it in at its own speed. It is excluded from the shared transitions, so
// closing has to fade it out explicitly, as SceneStoryBackground does.
void Scene39::FadeInOverlay(const std::string& FileName, const std::string& ID, const Vector4QVL& Constraints,
                            double Seconds) {
  AddAdditionalStoryElementImage(FileName, ID, Constraints);
  StoryElementShouldHandleTransitions[ID] = false;
  room::FadeComponent(*this, ID, 1.0, Seconds);
}

// Expects 1 or 2, because the number minus one indexes the rectangle arrays.
void Scene39::OpenCloseUp(int Which) {
  if (ButtonRectTapComponent* Foreground = ForegroundButton.Get()) {
    Foreground->SetupConstraints(CloseUpAreas[Which - 1], {0.0, 0.0});
    Foreground->ResizeComponent();
  }
  const std::string Picture = "scene39_" + LightName() + "_storyelement" + std::to_string(Which) + ".png";
  const std::string Overlay = "scene39_" + LightName() + "_storyelement" + std::to_string(Which) + "_" +
                              room::GetLanguageName(*this) + ".png";
  const bool bPot = Which == 1 && ShowsPotOverlay();
  // The first opening creates the shared image, whichever close-up is chosen. Later openings find
  // it and at most change its texture.
  if (!StoryElementImage) {
    SetupStoryElementImage(Picture, Which);
    if (bPot) FadeInOverlay("scene39_lightson_storyelement_coffeepot.png", PotOverlayID, PotOverlayRect, PotOverlayFadeIn);
    FadeInOverlay(Overlay, OverlayID(Which), OverlayRects[Which - 1], OverlayFadeTime);
    ShowOrHideStoryElement(true);
    return;
  }
  // Opening the same close-up again keeps the texture. Going from 1 to 2 loads the new one and
  // updates the number that the remark and the closing fade rely on.
  if (LoadedStoryElement != Which) {
    if (ImageComponent* CloseUp = StoryElementImage.Get()) CloseUp->SetImageTexture(GetAssetPath() + Picture);
    LoadedStoryElement = Which;
  }
  ShowOrHideStoryElement(true);
  FadeInOverlay(Overlay, OverlayID(Which), OverlayRects[Which - 1], OverlayFadeTime);
  if (bPot) FadeInOverlay("scene39_lightson_storyelement_coffeepot.png", PotOverlayID, PotOverlayRect, PotOverlayFadeIn);
}

bool Scene39::SceneStoryForeground(const std::string& ComponentID) {
  if (!BaseStoryElementScene::SceneStoryForeground(ComponentID)) return false;
  AnimateMainLabel(LoadedStoryElement == 1 ? "INGAMETEXT_766" : "INGAMETEXT_767", 4.0);
  return true;
}

// Fades out the text overlay of the close-up last opened, found through LoadedStoryElement, and
// the pot overlay only if that was the polaroid.
bool Scene39::SceneStoryBackground(const std::string& ComponentID, bool bShouldFadeAdditionalStoryElements) {
  if (!BaseStoryElementScene::SceneStoryBackground(ComponentID, bShouldFadeAdditionalStoryElements)) return false;
  room::FadeComponent(*this, OverlayID(LoadedStoryElement), 0.0, OverlayFadeTime);
  if (LoadedStoryElement == 1 && ShowsPotOverlay()) {
    if (platform::SceneTree* Tree = GetTree()) {
      Tree->Delay(this, PotOverlayHideDelay, [this] {
        // The scene may have been deleted during the wait, so the fade is skipped in that case.
        if (!bSceneIsDeleted) room::FadeComponent(*this, PotOverlayID, 0.0, PotOverlayFadeOut);
      });
    }
  }
  return true;
}
