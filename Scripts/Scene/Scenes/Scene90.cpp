/*
 * Runs the magazine's close-up and the gemstone beside it. TapOnSceneStoryElement opens the
 * close-up and unlocks scrolling, TapOnStoryArrow turns the pages, and SceneStoryBackground undoes
 * the opening; opening and closing go on only if the base class accepts the tap. LoadedPageNum is
 * the shared state: it names the page file and decides which arrows show. The gemstone is
 * independent of all this and follows 2_Gemstone2.
 */
#include "Scripts/Scene/Scenes/Scene90.h"

#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/Scenes/RoomScript.h"
#include "Scripts/Scene/Scenes/StoryCloseUps.h"

using namespace room;

namespace {

constexpr double PageFadeTime = 0.25;
// Page turns wait until the close-up's backdrop is fully shown.
constexpr double BackdropShownAlpha = 0.99;
const Vector4QVL GemstoneBox = Box(0.7, 0.65, 0.76, 0.75);

}  // namespace

Scene90::Scene90() {
  SceneNum = 90;
  BackSceneNum = 88;
  // The cupboard's own picture shows behind the magazine.
  bShouldAutoLoadImage = true;
  bLoadLeftRightArrows = true;
  CustomConstraints = Vector4QVL(0.27, 1.22, 0.0, 0.725);
  MaxPage = 3;
  LeftArrowButtonPosition = {0.215, 0.385};
  RightArrowButtonPosition = {0.81, 0.385};
}

void Scene90::Ready() {
  BaseScrollableStoryElementScene::Ready();
  LoadHotspot(*this, Box(0.3, 0.3, 0.6, 0.8), Bind(this, &Scene90::TapOnSceneStoryElement), "TapOnSceneStoryElement");
  PlayAmbientSound("ambience_birds_03", 0.05);
  PlayRandomRepeatedDelayedSound("crows", {"sfx_misc_crow_01", "sfx_misc_crow_02"}, 35.0, 80.0, {1.15, 0.0575},
                                 {0.2, 0.2}, {0.8, 0.8});
  PlayRandomRepeatedDelayedSound("birds",
                                 {"sfx_misc_birds1_01", "sfx_misc_birds1_02", "sfx_misc_birds1_03",
                                  "sfx_misc_birds1_04", "sfx_misc_birds1_05"},
                                 15.0, 35.0, {0.9, 0.9, 0.9, 0.9, 0.9}, {0.2, 0.2, 0.2, 0.2, 0.2},
                                 {0.8, 0.8, 0.8, 0.8, 0.8});
  // Picture and tap area are made together, so a taken gemstone leaves nothing to tap on a later
  // visit.
  if (ReadKey(*this, "2_Gemstone2", "no") == "no") {
    const InventoryManager* Store = InventoryManagerRef.Get();
    const bool bColorBlind = Store != nullptr && Store->IsColorBlindEnable();
    LoadPicture(*this, bColorBlind ? "scene90_gemstone_cb.png" : "scene90_gemstone.png", GemstoneBox, "gemstone");
    LoadHotspot(*this, GemstoneBox, Bind(this, &Scene90::Scene90Gemstone), "Scene90Gemstone");
  }
  // This scene gives its foreground area nothing to do: a token square in a corner.
  storycloseups::LoadCloseUpAreas(*this, Box(0.0, 0.0, 0.01, 0.01));
}

// Reads LoadedPageNum at the moment of the call, so the number must be changed first: page 2 in
// English gives scene90_storyelement_page2_English.png after the asset path.
std::string Scene90::GetPageFile() const {
  return GetAssetPath() + "scene90_storyelement_page" + std::to_string(LoadedPageNum) + "_" +
         GetLanguageName(*this) + ".png";
}

bool Scene90::TapOnSceneStoryElement(const std::string& ComponentID) {
  if (!BaseScrollableStoryElementScene::TapOnSceneStoryElement(ComponentID)) return false;
  // The backdrop is made on the first opening and reused afterwards.
  if (!StoryElementImage) SetupStoryElementImage("scene90_storyelement_base.png");
  ShowOrHideStoryElement(true);
  // The first opening makes the page; later ones show the page and place it was left at.
  LoadScrollableStoryElement(GetPageFile(), true, true, 0.0);
  PlaySound("sfx_paper_magazine_01", 0.5);
  SetScrollableAreaLocked(false);
  SetScrollableArrowsVisibility(true);
  FadeComponent(*this, ScrollableImageID, 1.0, PageFadeTime);
  ShowPageArrows();
  return true;
}

// Reverses the opening: the arrows go, the page fades out and the drag area is locked, so that it
// takes no drags while the magazine is closed.
bool Scene90::SceneStoryBackground(const std::string& ComponentID, bool bShouldFadeAdditionalStoryElements) {
  if (!BaseScrollableStoryElementScene::SceneStoryBackground(ComponentID, bShouldFadeAdditionalStoryElements)) {
    return false;
  }
  HideLeftStoryElementArrow();
  HideRightStoryElementArrow();
  FadeComponent(*this, ScrollableImageID, 0.0, PageFadeTime);
  SetScrollableAreaLocked(true);
  SetScrollableArrowsVisibility(false);
  return true;
}

void Scene90::SetScrollableAreaLocked(bool bLocked) {
  ButtonRectDragComponent* Area = BaseButtonScrollable.Get();
  if (Area == nullptr) return;
  if (bLocked) {
    Area->LockInteraction();
  } else {
    Area->UnlockInteraction();
  }
}

// Sets both arrows on every call, so it needs no knowledge of the page before: on page 3 of 3 the
// right arrow is hidden, on MinPage the left one.
void Scene90::ShowPageArrows() {
  if (LoadedPageNum > MinPage) {
    ShowLeftStoryElementArrow();
  } else {
    HideLeftStoryElementArrow();
  }
  if (LoadedPageNum < MaxPage) {
    ShowRightStoryElementArrow();
  } else {
    HideRightStoryElementArrow();
  }
}

// Any ID but the left arrow's counts as the right one. A tap on the right arrow takes page 2 to 3;
// on page 3 it changes nothing, and then sound, texture and scroll position are left alone.
void Scene90::TapOnStoryArrow(const std::string& ComponentID) {
  const ImageComponent* Backdrop = StoryElementImage.Get();
  if (Backdrop == nullptr || Backdrop->GetComponentAlpha() < BackdropShownAlpha) return;
  const int OldPage = LoadedPageNum;
  if (ComponentID == LeftArrowButtonID) {
    if (LoadedPageNum > MinPage) --LoadedPageNum;
  } else if (LoadedPageNum < MaxPage) {
    ++LoadedPageNum;
  }
  if (LoadedPageNum != OldPage) {
    // Only the texture is swapped and the page component stays, which is why the scroll position
    // has to be reset separately below.
    if (ImageComponent* Page = BaseScrollableImage.Get()) Page->SetImageTexture(GetPageFile());
    PlaySound("sfx_paper_turn_03", 0.4);
    ResetScrollablePosition();
  }
  ShowPageArrows();
}

void Scene90::Scene90Gemstone(const std::string& /*ComponentID*/) {
  const InventoryManager* Store = InventoryManagerRef.Get();
  const bool bColorBlind = Store != nullptr && Store->IsColorBlindEnable();
  // The key is tested first, so TakeItem is not called for a stone already taken. If TakeItem
  // refuses, key, picture and tap area stay as they are for another try.
  if (ReadKey(*this, "2_Gemstone2", "no") != "no" ||
      !TakeItem(bColorBlind ? "item_gemstone2_cb" : "item_gemstone2")) {
    return;
  }
  WriteKey(*this, "2_Gemstone2", "yes");
  PlaySound("sfx_item_takecard_02", 0.65);
  RemoveComponents(*this, {"gemstone"});
  RemoveComponents(*this, {"Scene90Gemstone"});
  ShowRemark(*this, "INGAMETEXT_670", 3.5, "I found a gemstone.");
}
