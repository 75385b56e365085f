/*
 * Lets the player insert the disc and then use the viewfinder. One tap target serves both: until
 * "2_ViewfinderDisc" is "placed" it asks for the item, afterwards it leads to the slides.
 * InsertDisc locks the scene and its components, and FinishedViewfinderAnimation undoes both after
 * a fixed delay.
 */
#include "Scripts/Scene/Scenes/Scene76.h"

#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

constexpr int Slides = 94;
const Vector4QVL ViewfinderBox = room::Box(0.35, 0.2, 0.65, 0.75);

}  // namespace

Scene76::Scene76() {
  SceneNum = 76;
  BackSceneNum = 74;
}

void Scene76::Ready() {
  BaseAct2GiftShopScenes::Ready();
  // The 3 by 4 sheet holds the 12 frames, shown over 0.625 seconds, about 0.05 each.
  ViewfinderSprite = room::LoadSprite(*this, "scene76_viewfinder_sheet.png", ViewfinderBox, 3, 4, ViewfinderFrames,
                                      ViewfinderAnimTime, "viewfindersheet");
  if (SpriteComponent* Sprite = ViewfinderSprite.Get()) {
    if (room::IsKey(*this, "2_ViewfinderDisc", "placed")) {
      // Frames count from 0, so the resting picture of an inserted disc is frame 11.
      Sprite->SetFrame(ViewfinderFrames - 1);
    } else {
      Sprite->SetComponentAlpha(0.0);
    }
  }
  room::LoadItemTarget(*this, ViewfinderBox, room::Bind(this, &Scene76::Scene76ViewfinderDisc),
                       "Scene76ViewfinderDisc");
}

void Scene76::Scene76ViewfinderDisc(const std::string& /*ComponentID*/) {
  if (room::IsKey(*this, "2_ViewfinderDisc", "placed")) {
    TransitionToScene(Slides);
    return;
  }
  switch (room::OfferedItem(*this, "item_viewfinderdisc")) {
    case room::ItemOffer::None:
      room::ShowRemark(*this, "INGAMETEXT_788", 3.9);
      break;
    case room::ItemOffer::Right:
      InsertDisc();
      break;
    // A wrong item changes nothing here and the disc key stays as it is.
    case room::ItemOffer::Wrong:
      break;
  }
}

void Scene76::InsertDisc() {
  // Both locks must be released together at the end of the animation, or the player stays stuck in
  // the room.
  LockSceneTransition();
  DisableInteractionOfComponents();
  RemoveSelectedItem();
  // The sound falls at 0.35 seconds, when the fade-in ends, well before the unlock at 0.625.
  room::AfterDelay(*this, ViewfinderFadeInTime, [this] { PlayInsertSound(); });
  room::WriteKey(*this, "2_ViewfinderDisc", "placed");
  AnimateViewfinderDisc();
}

void Scene76::AnimateViewfinderDisc() {
  if (SpriteComponent* Sprite = ViewfinderSprite.Get()) {
    room::FadeComponent(*this, "viewfindersheet", 1.0, ViewfinderFadeInTime);
    Sprite->PlayAnim();
  }
  // The way out opens again at the end in every case, also without the sheet.
  room::AfterDelay(*this, ViewfinderAnimTime, [this] { FinishedViewfinderAnimation(); });
}

void Scene76::PlayInsertSound() { PlaySound("sfx_item_takecard_03", 0.65, false, 0.0, 1.25); }

void Scene76::FinishedViewfinderAnimation() {
  UnlockSceneTransition();
  EnableInteractionOfComponents();
}
