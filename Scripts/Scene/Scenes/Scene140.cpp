/*
 * Runs a lock puzzle of five pins lifted by a hair pin. A tap starts a timed chain: the hair pin
 * slides to the pin, turns up, turns back and the sequence ends, with bIsAnimatingPuzzle refusing
 * other taps meanwhile. The height changes in the data when the lift begins, and the pictures
 * follow by tweens and sheet tracks. HairPinIndex, the heights and the directions are shared by
 * all these steps. When the heights match the solution, by tap, hint or on entry, OpenDoor stores
 * the result and schedules the return.
 */
#include "Scripts/Scene/Scenes/Scene140.h"

#include <algorithm>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Tween.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Math/Math.h"
#include "Scripts/Math/Vector4QVL.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

constexpr const char* PinKeyPrefix = "s140_dial";
constexpr const char* HallwayDoorKey = "1_HallwayDoor";
constexpr const char* ShadowID = "hairpinshadow";
// The last of the hair pin's pictures; the end of its return turn ends the fast frames.
constexpr const char* LastHairPinID = "hairpin5";
constexpr int NumHairPinPictures = 5;
constexpr int StartHairPinIndex = 3;

// Each rectangle is the pin's picture and its tap area.
constexpr std::array<Vector4QVL, Scene140::NumPins> PinRects{{
    {0.19266, 3.52294, 0.15733, 1.33333},
    {0.34106, 2.34146, 0.15733, 1.33333},
    {0.48685, 1.75342, 0.15733, 1.33333},
    {0.63004, 1.39383, 0.15733, 1.33333},
    {0.77324, 1.15663, 0.15733, 1.33333},
}};
constexpr std::array<Vec2, Scene140::NumPins> PinSoundPositions{{
    {0.2, 0.5}, {0.3625, 0.5}, {0.525, 0.5}, {0.6875, 0.5}, {0.85, 0.5}}};
constexpr Vector4QVL BottomRect{0.05, 1.0 / 0.95, 0.72, 1.0};

// The pin sheets: 12 x 3 frames; a height rests on its frame, and a step between two heights
// runs the frames from one rest frame (the next one for the first step) to the other.
constexpr int SheetColumns = 12;
constexpr int SheetRows = 3;
constexpr int SheetFrames = 36;
// Indexed by height, so there is one entry for each height from 0 to MaxHeight.
constexpr std::array<int, Scene140::MaxHeight + 1> RestFrames{0, 8, 17, 26, 35};
struct StepTrack {
  const char* Name;
  int FirstFrame;
  int LastFrame;
  double Time;
};
constexpr std::array<StepTrack, Scene140::MaxHeight> StepTracks{{
    {"0_1", 0, 7, 0.85 * Scene140::AnimTime},
    {"1_2", 8, 16, Scene140::AnimTime},
    {"2_3", 17, 25, Scene140::AnimTime},
    {"3_4", 26, 35, Scene140::AnimTime},
}};

// The hair pin's pictures, all of one size and anchored at the middle of their left edge.
constexpr Vec2 HairPinSize{0.86, 0.225};
constexpr Vec2 HairPinPivot{0.0, 0.5};
constexpr Vec2 HairPinUnderFirstPin{-0.55, 0.83};
// Added once for each pin after the first: pin 3 stands at -0.55 + 2 * 0.1425 = -0.265.
constexpr double HairPinStepPerPin = 0.1425;
constexpr double LiftAngle = -5.5;
// Each turn's follow-up waits a hair longer than the turn.
constexpr double TurnWait = 1.01 * Scene140::RotateAnimTime;
// The lift starts before the slide has quite ended.
constexpr double LiftShareOfMove = 0.85;
constexpr double MoveTimeAtNear = 0.025;
constexpr double MoveTimeAtFar = 0.5;
constexpr double MoveAddedTime = 0.01;
constexpr double MoveNearDistance = 0.01;
constexpr double MoveFarDistance = 0.25;

constexpr double ReturnDelay = 2.5;
constexpr double CompleteSoundDelay = 0.05;

std::string HairPinID(int Picture) { return "hairpin" + std::to_string(Picture); }
std::string SheetID(int PinNum) { return "dial" + std::to_string(PinNum) + "sheet"; }

}  // namespace

Scene140::Scene140() {
  SceneNum = 140;
  BackSceneNum = ClosedBackSceneNum;
  // The whole width stays visible on narrow windows; wide ones lose less at top and bottom.
  SetOffsetBiasX(0.0);
  SetOffsetBiasY(0.75);
  SetGlobalShiftX(0.025);
}

SavedPuzzleValues Scene140::ReadPinHeights(const SaveDictionary& PuzzleStore) {
  // Pins are stored with numbers from 1, while the arrays here count from 0. The starting layout
  // is all zeros.
  return PuzzleSaveValues::ReadIntegers(PuzzleStore, PinKeyPrefix, std::vector<int>(NumPins, 0), 0, MaxHeight);
}

// Entry and leave

void Scene140::Ready() {
  BasePuzzleGameScene::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.1, 0.025);
  bool bDoorIsOpen = false;
  if (InventoryManager* Store = InventoryManagerRef.Get()) {
    bDoorIsOpen = Store->GetValueFromMain(HallwayDoorKey) == platform::Variant("open");
    const SavedPuzzleValues Saved = ReadPinHeights(Store->GetPuzzleInventory());
    PuzzleSaveValues::LogIfStartingLayout(Saved, Store->GetPuzzleInventory(), GetName());
    // CurrDialVals has a fixed size, so this copy relies on the saved list holding no more than
    // NumPins values.
    std::copy(Saved.Values.begin(), Saved.Values.end(), CurrDialVals.begin());
  } else {
    Log::Line("ERROR: InventoryManagerRef == null, " + GetName() + " starts from its starting heights");
  }
  // An open door is final: whatever the heights read back, the lock stands picked. The door is
  // saved at once but the heights only on leaving, so a game quit before the return brings back
  // the old ones.
  if (bDoorIsOpen) {
    bPuzzleIsComplete = true;
    CurrDialVals = Solution;
  }
  // The pins come after the heights are settled, because LoadPins shows each pin's rest frame from
  // CurrDialVals.
  LoadPins();
  LoadHairPin();
  if (ComponentManager* Factory = ComponentManagerRef.Get()) {
    Factory->LoadImageFromConstraints(GetAssetPath() + "scene140_bottom.png", BottomRect, Ref<Base2D>(this), "bottom");
  }
  // Position comes before alpha, since the alpha of each picture is worked out from where the
  // shadow stands.
  PlaceHairPin();
  SetAlphaOfHairPinForPosition();
  // This catches both an open door and saved heights that already match the solution; either way
  // the scene leaves again after ReturnDelay.
  if (CheckIfComplete()) OpenDoor();
}

void Scene140::ExecuteOnLeaveScene() {
  BasePuzzleGameScene::ExecuteOnLeaveScene();
  SavePuzzleIntegers(PinKeyPrefix, {CurrDialVals.begin(), CurrDialVals.end()});
}

void Scene140::LoadPins() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no pins");
    return;
  }
  // Pin numbers run from 1, but button names count from 0: pin 1 answers to "dialbutton_0".
  // Scene140TapOnDial adds the one back.
  for (int PinNum = 1; PinNum <= NumPins; ++PinNum) {
    const Vector4QVL& Rect = PinRects[static_cast<size_t>(PinNum - 1)];
    SpriteComponent* Sheet =
        Factory
            ->LoadSpriteFromConstraints(GetAssetPath() + "scene140_dial" + std::to_string(PinNum) + "_sheet.png", Rect,
                                        SheetColumns, SheetRows, SheetFrames, AnimTime, Ref<Base2D>(this),
                                        SheetID(PinNum))
            .Get();
    if (Sheet != nullptr) {
      // The tracks are named after the two heights they join, and PlayDialSheetAnim builds the
      // same names, so the two must stay in step.
      for (const StepTrack& Track : StepTracks) {
        Sheet->AddCustomTrack(Track.Name, 0.0, Track.FirstFrame, Track.Time, Track.LastFrame);
      }
    }
    ShowRestFrame(PinNum);
    Factory->LoadTapRectButtonFromConstraints(
        Rect, Ref<Base2D>(this),
        [Self = Ref<Scene140>(this)](const std::string& ComponentID) {
          if (Scene140* Scene = Self.Get()) Scene->Scene140TapOnDial(ComponentID);
        },
        "dialbutton_" + std::to_string(PinNum - 1));
  }
}

void Scene140::LoadHairPin() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  auto Load = [&](const std::string& File, const std::string& ID) {
    ImageComponent* Image = Factory->LoadImageWithCustomPosition(GetAssetPath() + File, Ref<Base2D>(this), ID).Get();
    // The offset moves the anchor to the middle of the left edge, so placing a picture puts that
    // point under the pin.
    if (Image != nullptr) Image->SetPositionOffset(HairPinPivot);
    return Image;
  };
  ImageComponent* Shadow = Load("scene140_lockpick_shadow.png", ShadowID);
  for (int Picture = 1; Picture <= NumHairPinPictures; ++Picture) {
    ImageComponent* Image = Load("scene140_lockpick_pos" + std::to_string(Picture) + ".png", HairPinID(Picture));
    // The shadow leads; the pictures move and turn with it.
    if (Shadow != nullptr && Image != nullptr) Shadow->AddTetheredComponent(Ref<BaseComponent>(Image));
  }
}

void Scene140::ShowRestFrame(int PinNum) {
  auto* Sheet = dynamic_cast<SpriteComponent*>(GetComponentByName(SheetID(PinNum)));
  if (Sheet == nullptr) return;
  const int Height = CurrDialVals[static_cast<size_t>(PinNum - 1)];
  // The clamp keeps the index inside RestFrames whatever height is held.
  Sheet->SetFrame(RestFrames[static_cast<size_t>(std::clamp(Height, 0, MaxHeight))]);
}

// The hair pin

Vec2 Scene140::GetHairPinXYForPin(int PinNum) const {
  return GetXYForLeadingTop(
      {HairPinUnderFirstPin.x + (PinNum - 1) * HairPinStepPerPin, HairPinUnderFirstPin.y});
}

void Scene140::PlaceHairPin() {
  // The place is taken from HairPinIndex and not from where the pictures are now, so a call during
  // a slide uses the slide's target.
  const Vec2 Anchor = GetHairPinXYForPin(HairPinIndex);
  const Vec2 Size = GetAbsWidthHeightForRelWidthHeight(HairPinSize);
  std::vector<std::string> IDs{ShadowID};
  for (int Picture = 1; Picture <= NumHairPinPictures; ++Picture) IDs.push_back(HairPinID(Picture));
  for (const std::string& ID : IDs) {
    auto* Image = dynamic_cast<ImageComponent*>(GetComponentByName(ID));
    // A picture that failed to load is skipped and the others are still placed.
    if (Image == nullptr) continue;
    Image->SetComponentToPosition(Anchor, false);
    Image->SetSizeOfRect(Size);
  }
}

void Scene140::HandleResize() {
  BasePuzzleGameScene::HandleResize();
  // Positions and sizes are worked out for the current window, so they have to be set again after
  // the base class has handled the new size.
  PlaceHairPin();
}

double Scene140::MoveHairPinToPosition(int PinNum) {
  // The negative result tells the caller that there is no slide to wait for; zero means the hair
  // pin was moved at once.
  if (PinNum == HairPinIndex) return -1.0;
  // Set before the move, because the fallback through PlaceHairPin and the later lift both read
  // the new pin from here.
  HairPinIndex = PinNum;
  SetMaxTargetFPS();
  auto* Shadow = dynamic_cast<ImageComponent*>(GetComponentByName(ShadowID));
  AnimationManager* Animations = AnimationManagerRef.Get();
  const double MoveTime =
      Shadow != nullptr && Animations != nullptr
          ? Animations->MoveNodeToXYUsingLinearInterp(Ref<Base2D>(this), Ref<BaseComponent>(Shadow),
                                                      GetHairPinXYForPin(PinNum), MoveTimeAtNear, MoveTimeAtFar,
                                                      MoveAddedTime, MoveNearDistance, MoveFarDistance, true, true,
                                                      platform::TweenCurve::Quad, platform::TweenEase::Out)
          : -1.0;
  if (MoveTime >= 0.0) return MoveTime;
  // Without the slide the hair pin is put under the pin at once.
  PlaceHairPin();
  return 0.0;
}

void Scene140::SetAlphaOfHairPinForPosition() {
  const BaseComponent* Shadow = GetComponentByName(ShadowID);
  if (Shadow == nullptr) return;
  const double FirstX = GetHairPinXYForPin(1).x;
  const double LastX = GetHairPinXYForPin(NumPins).x;
  // Turns the shadow's x into a pin number with fractions: 1 at the first pin, 5 at the last, 2.5
  // halfway between the second and third. If both ends share one x there is no range to
  // interpolate over, and 1 is used.
  const double Place = LastX != FirstX
                           ? std::clamp(Math::LinearInterp(Shadow->GetComponentPosition().x, FirstX, LastX, 1.0,
                                                           static_cast<double>(NumPins)),
                                        1.0, static_cast<double>(NumPins))
                           : 1.0;
  // Picture 1 is left as it is and the later ones fade in over it. At place 2.5, picture 2 is
  // clamped to 1, picture 3 gets 0.5 and pictures 4 and 5 get 0.
  for (int Picture = 2; Picture <= NumHairPinPictures; ++Picture) {
    if (BaseComponent* Image = GetComponentByName(HairPinID(Picture))) {
      Image->SetComponentAlpha(std::clamp(Place - (Picture - 1), 0.0, 1.0), false);
    }
  }
}

void Scene140::Process(double /*Delta*/) {
  // The pictures cross-fade while the shadow slides, so the alphas are refreshed each frame of a
  // sequence.
  if (bIsAnimatingPuzzle) SetAlphaOfHairPinForPosition();
}

// A tap's sequence: slide, lift with the pin's step, return

void Scene140::Scene140TapOnDial(const std::string& ComponentID) {
  // One sequence at a time: a second tap would change HairPinIndex while the delayed steps of the
  // first still depend on it.
  if (bIsAnimatingPuzzle || bPuzzleIsComplete) return;
  const size_t Underscore = ComponentID.rfind('_');
  const std::string Number = Underscore == std::string::npos ? std::string() : ComponentID.substr(Underscore + 1);
  // Just one digit from 0 to 4 is accepted. "dialbutton_3" gives '3' and so pin 4, while a name
  // without an underscore leaves an empty string and is refused.
  if (Number.size() != 1 || Number[0] < '0' || Number[0] >= '0' + NumPins) {
    Log::Line("ERROR: " + ComponentID + " is not a pin of " + GetName());
    return;
  }
  const int PinNum = Number[0] - '0' + 1;
  bIsAnimatingPuzzle = true;
  // Process runs only during a sequence; EndSequence turns it off again.
  SetProcess(true);
  const double MoveTime = MoveHairPinToPosition(PinNum);
  // The hair pin is already under this pin, so the lift starts without a delay.
  if (MoveTime < 0.0) {
    RotateHairPinUp();
    return;
  }
  if (platform::SceneTree* Tree = GetTree()) {
    // A slide of 0.2 seconds starts the lift after 0.17. The scene may be on its way out by then,
    // hence the check inside.
    Tree->Delay(this, LiftShareOfMove * MoveTime, [this] {
      if (!bSceneIsDeleted) RotateHairPinUp();
    });
  }
}

void Scene140::RotateHairPinUp() {
  // Cleared here so that the end of a slide or of the lift itself is not taken for the end of the
  // return turn in OnTweenComplete.
  bIsRotatingDialDown = false;
  if (AnimationManager* Animations = AnimationManagerRef.Get()) {
    Animations->RotateNode(Ref<Base2D>(this), Ref<BaseComponent>(GetComponentByName(ShadowID)), LiftAngle,
                           RotateAnimTime, true, true, platform::TweenCurve::Quad, platform::TweenEase::InOut);
  }
  platform::SceneTree* Tree = GetTree();
  if (Tree != nullptr) {
    // The return is scheduled apart from the tween, so the sequence goes on even without an
    // AnimationManager.
    Tree->Delay(this, TurnWait, [this] {
      if (!bSceneIsDeleted) RotateHairPinDown();
    });
  }

  const int PinNum = HairPinIndex;
  // References, so the changes below go straight into the shared arrays.
  int& Height = CurrDialVals[static_cast<size_t>(PinNum - 1)];
  int& Direction = CurrDialDir[static_cast<size_t>(PinNum - 1)];
  // Directions are not saved and start at 1, so a pin restored at height 4 arrives here on its
  // first lift. Turning the direction around keeps the height within 0 to MaxHeight.
  if (Height >= MaxHeight && Direction == 1) {
    Log::Line("WARNING: CurrDialVal == 4 and CurrDialDir[HairPinIndex-1] == 1 for " + std::to_string(PinNum) +
              ", moving down instead");
    Direction = 0;
  } else if (Height <= 0 && Direction == 0) {
    Log::Line("WARNING: CurrDialVal == 0 and CurrDialDir[HairPinIndex-1] == 0 for " + std::to_string(PinNum) +
              ", moving up instead");
    Direction = 1;
  }
  if (Direction == 1) {
    // The track is chosen from the height before the step: a pin at 3 plays "3_4", then becomes 4
    // and is set to go down next time.
    PlayDialSheetAnim(PinNum, Height, true);
    ++Height;
    if (Height >= MaxHeight) Direction = 0;
  } else {
    // The pin drops only once the hair pin has lifted it free.
    const int From = Height;
    if (Tree != nullptr) {
      Tree->Delay(this, RotateAnimTime, [this, PinNum, From] {
        if (!bSceneIsDeleted) PlayDialSheetAnim(PinNum, From, false);
      });
    }
    --Height;
    if (Height <= 0) Direction = 1;
  }
  // The check uses the new height at once, while the pictures are still moving; ReturnDelay leaves
  // them time to finish.
  if (CheckIfComplete()) OpenDoor();
}

void Scene140::RotateHairPinDown() {
  bIsRotatingDialDown = true;
  if (AnimationManager* Animations = AnimationManagerRef.Get()) {
    Animations->RotateNode(Ref<Base2D>(this), Ref<BaseComponent>(GetComponentByName(ShadowID)), 0.0, RotateAnimTime,
                           true, true, platform::TweenCurve::Quad, platform::TweenEase::Out);
  }
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, TurnWait, [this] {
      if (!bSceneIsDeleted) EndSequence();
    });
  }
}

void Scene140::EndSequence() {
  bIsAnimatingPuzzle = false;
  // One last update from the final position, because no more frames will refresh the alphas once
  // processing is off.
  SetAlphaOfHairPinForPosition();
  SetProcess(false);
}

void Scene140::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BasePuzzleGameScene::OnTweenComplete(Obj, Key);
  // Several tweens end on this picture during a sequence. The flag singles out the return turn, so
  // the frame rate stays high through the slide and the lift.
  if (bIsRotatingDialDown && Obj != nullptr && Obj == GetComponentByName(LastHairPinID)) SetMinTargetFPS();
}

void Scene140::PlayDialSheetAnim(int PinNum, int Height, bool bMoveUp) {
  auto* Sheet = dynamic_cast<SpriteComponent*>(GetComponentByName(SheetID(PinNum)));
  if (Sheet == nullptr) {
    Log::Line("ERROR: DialSheet == null! " + std::to_string(PinNum));
    return;
  }
  // A track carries its lower height first, and both directions share it. Up from 2 and down from
  // 3 both give "2_3", the latter played in reverse.
  const int Lower = bMoveUp ? Height : Height - 1;
  Sheet->PlayAnim(std::to_string(Lower) + "_" + std::to_string(Lower + 1), bMoveUp);
  PlayDialSound(PinNum);
}

void Scene140::PlayDialSound(int PinNum) {
  PlayPositionSound("sfx_puzzle_switch_10", PinSoundPositions[static_cast<size_t>(PinNum - 1)], 0.3);
}

// Completion

bool Scene140::CheckIfComplete() const { return CurrDialVals == Solution; }

void Scene140::OpenDoor() {
  // Changed before the return is scheduled, so the scene goes back to the hallway and not to scene
  // 139.
  BackSceneNum = OpenBackSceneNum;
  // The door is stored at once and not on leaving. Without the inventory the door still opens for
  // this visit, but nothing is stored.
  if (InventoryManager* Store = InventoryManagerRef.Get()) Store->SetValueInMain(HallwayDoorKey, "open");
  bPuzzleIsComplete = true;
  GoBackSceneAfterDelay(ReturnDelay);
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, CompleteSoundDelay, [this] {
      if (!bSceneIsDeleted) PlayCompleteSound();
    });
  }
}

void Scene140::PlayCompleteSound() { PlaySound("sfx_door_unlock_05", 0.5); }

void Scene140::SolvePuzzle() {
  // During a sequence a delayed step could still play a track over the solved rest frames, so the
  // hint has to wait.
  if (bIsAnimatingPuzzle || bPuzzleIsComplete) return;
  CurrDialVals = Solution;
  // The pins jump to their rest frames without tracks or sounds, and the hair pin stays where it
  // is.
  for (int PinNum = 1; PinNum <= NumPins; ++PinNum) ShowRestFrame(PinNum);
  if (CheckIfComplete()) OpenDoor();
}
