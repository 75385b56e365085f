/*
 * Turns a vertical drag into a position on an endless strip of pictures spread over two sheets.
 * Ready restores the stored position, shows its picture and lays a drag area over the sheets.
 * While dragging, the distance from the rest point gives a number of steps that is added to the
 * position for display only; the end of the drag makes them part of the position and sends the
 * area back. The position itself is not wrapped, and leaving the scene stores it.
 */
#include "Scripts/Scene/Scenes/Scene124.h"

#include <cmath>

#include "Platform/Core/Random.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

// The strip's rest point (the drag area's top-left corner) lies level with the top edge of the
// sheets, so at rest the measured distance is zero.
constexpr platform::Vec2 ButtonRestPoint{0.33034, 0.36326};
constexpr platform::Vec2 SheetsTopLeft{0.31034, 0.36326};
const Vector4QVL SheetsBox = room::Box(SheetsTopLeft.x, SheetsTopLeft.y, 0.69, 0.92);
const Vector4QVL ButtonBox = room::Box(ButtonRestPoint.x, ButtonRestPoint.y, 0.67, 0.88);
// A stored position beyond this is not one a player can drag to; it is read as the start.
constexpr double StoredPositionLimit = 1.0e9;

}  // namespace

Scene124::Scene124() {
  SceneNum = 124;
  BackSceneNum = 122;
}

void Scene124::Ready() {
  BaseAct3InteriorScenes::Ready();
  if (SoundController* Sounds = SoundControllerRef.Get()) {
    Sounds->SetupScrubbableSound("sfx_misc_clothmovement_02", {0.5, 0.5}, 1.0, 1.0, 0.15, 0.5);
  }
  room::MarkSeen(*this, "3_DispenserSeen");
  CurrSpriteNum = ReadStoredPosition();
  SetAbsVars();
  Dispenser1Sheet = room::LoadSprite(*this, "scene124_dispenser1_sheet.png", SheetsBox, 5, 6, PicturesPerSheet, 0.5,
                                     "Dispenser1Sheet");
  Dispenser2Sheet = room::LoadSprite(*this, "scene124_dispenser2_sheet.png", SheetsBox, 5, 6, PicturesPerSheet, 0.5,
                                     "Dispenser2Sheet");
  // Remembering the first picture keeps a small move that changes nothing from counting as a
  // change and starting the sound.
  PrevSpriteNum = SetSpriteFrame(CurrSpriteNum);
  if (ComponentManager* Factory = ComponentManagerRef.Get()) {
    Dispenser1Button = Factory->LoadDragRectButtonFromConstraints(
        ButtonBox, platform::Ref<Base2D>(this),
        [SelfRef = platform::Ref<Scene124>(this)](const std::string& ID, const std::string& Event,
                                                   const DragPayload& DelPos) {
          if (Scene124* Self = SelfRef.Get()) Self->DragButton(ID, Event, DelPos);
        },
        "Dispenser1Button");
  }
  if (ButtonRectDragComponent* Button = Dispenser1Button.Get()) {
    Button->bShouldIgnoreBounds = true;
    // DragButton moves the area instead, and only up and down.
    Button->bShouldMoveOnDrag = false;
  }
}

int64_t Scene124::ReadStoredPosition() const {
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) return 0;
  const platform::Variant Stored = Store->GetValueFromMain("3_Dispenser");
  if (!Stored.IsNumber()) return 0;
  const double Position = Stored.AsReal();
  // A damaged value (not finite, or far past any drag) starts the strip from its first picture.
  if (!std::isfinite(Position) || std::fabs(Position) > StoredPositionLimit) return 0;
  // A whole number is taken as it is, while a real one loses its fraction: 12.7 gives 12 and -3.2
  // gives -3. The checks above also keep the cast defined, since a value outside the integer's
  // range must not be cast.
  return Stored.IsInt() ? Stored.AsInt() : static_cast<int64_t>(std::trunc(Position));
}

void Scene124::SetAbsVars() { AbsDistanceToSwitchSprite = GetAbsHeightForRelHeight(RelDistanceToSwitchSprite); }

int Scene124::SetSpriteFrame(int64_t n) {
  // The remainder keeps the sign of n, so a strip pulled below zero needs the correction: -1 stays
  // -1 and then becomes NumPictures - 1, the last picture.
  int Picture = static_cast<int>(n % NumPictures);
  if (Picture < 0) Picture += NumPictures;
  const bool bSecondSheet = Picture >= PicturesPerSheet;
  SpriteComponent* First = Dispenser1Sheet.Get();
  SpriteComponent* Second = Dispenser2Sheet.Get();
  // Both sheets fill the same box, so one is hidden whenever the other shows. Picture number
  // PicturesPerSheet is frame 0 of the second sheet.
  if (First != nullptr) First->SetComponentAlpha(bSecondSheet ? 0.0 : 1.0);
  if (Second != nullptr) Second->SetComponentAlpha(bSecondSheet ? 1.0 : 0.0);
  if (bSecondSheet) {
    if (Second != nullptr) Second->SetFrame(Picture - PicturesPerSheet);
  } else if (First != nullptr) {
    First->SetFrame(Picture);
  }
  return Picture;
}

void Scene124::UpdateSprite() {
  const ButtonRectDragComponent* Button = Dispenser1Button.Get();
  // A step height of zero would make the division below meaningless.
  if (Button == nullptr || AbsDistanceToSwitchSprite <= 0.0) return;
  const double Distance = GetXYForLeadingTop(SheetsTopLeft).y - Button->GetComponentPosition().y;
  // Dragging up counts as positive. Cutting toward zero means that less than a full step either
  // way changes nothing: 2.9 steps give 2, -0.9 gives 0.
  CurrSpriteDeltaNum = static_cast<int64_t>(std::trunc(Distance / AbsDistanceToSwitchSprite));
  const int Shown = SetSpriteFrame(CurrSpriteNum + CurrSpriteDeltaNum);
  if (Shown != PrevSpriteNum) {
    PrevSpriteNum = Shown;
    bShouldStartPlayingSound = true;
  }
}

void Scene124::DragButton(const std::string& /*ComponentID*/, const std::string& EventID, const DragPayload& DelPos) {
  if (EventID == DragEvent::Start) return;
  if (EventID == DragEvent::Moved) {
    if (ButtonRectDragComponent* Button = Dispenser1Button.Get()) {
      Button->SetComponentToPositionByDeltaPos({0.0, DelPos.Movement.y});
    }
    UpdateSprite();
    // The first change of picture sets this flag and it stays set until the drag ends, so later
    // moves keep playing the sound even between two pictures.
    if (bShouldStartPlayingSound) {
      if (SoundController* Sounds = SoundControllerRef.Get()) {
        Sounds->PlayScrubbableAudio(platform::Random::Global().Real(0.35, 0.5));
      }
    }
    return;
  }
  // The area goes back so that the next drag measures from zero again. The steps then move into
  // the position, for example 5 with 3 steps becomes 8 with 0, and the picture on show stays the
  // same.
  ReturnButtonToRest();
  CurrSpriteNum += CurrSpriteDeltaNum;
  CurrSpriteDeltaNum = 0;
  bShouldStartPlayingSound = false;
}

void Scene124::ReturnButtonToRest() {
  if (ButtonRectDragComponent* Button = Dispenser1Button.Get()) {
    Button->SetComponentToPosition(GetXYForLeadingTop(ButtonRestPoint));
  }
}

// The strip's position only; the fade-out marks the room as leaving.
void Scene124::ExecuteOnLeaveScene() {
  if (InventoryManager* Store = InventoryManagerRef.Get()) Store->SetValueInMain("3_Dispenser", CurrSpriteNum);
}

void Scene124::HandleResize() {
  BaseAct3InteriorScenes::HandleResize();
  // The rest point and the step height are both pixel values of the old layout, so both are worked
  // out again after the base class has handled the new size.
  ReturnButtonToRest();
  SetAbsVars();
}
