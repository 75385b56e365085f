/*
 * Moves a knob along eight directions from a centre and compares the last five directions entered
 * with Code. Drag events arrive in Scene53DragButton, which hands movement to OnDragMoved and the
 * release to OnDragEnd; movement fills CurrentSequence, and the release starts the spring back and
 * runs the win test. bLockPuzzle spans the time from the release to KnobIsBack, so no drag is
 * accepted while the knob returns. Positions are worked out in pixels, so UpdateAbsGeometry has to
 * run at set-up and after each resize.
 */
#include "Scripts/Scene/Scenes/Scene53.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Core/Log.h"
#include "Platform/Core/Tween.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/Scenes/Act1Tunnel.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

// The arrows on the poster that only shows in the dark.
const std::array<int, Scene53::CodeLength> Scene53::Code{6, 1, 4, 7, 2};

namespace {

constexpr const char* KnobID = "Scene53DragButton";
// OnTweenComplete compares against this key to tell the knob's move from tweens of other
// properties.
constexpr const char* PositionKey = ":position";
constexpr Vec2 KnobDragArea{0.275, 0.425};
constexpr double DialWidth = 0.4;
// The factor is close to 16/9: as width and height are fractions of different screen sides, the
// dial comes out square on a 16:9 virtual screen.
constexpr double DialHeight = 0.4 * 1.777777;
constexpr double MinDialMovementDistanceForSound1 = 0.02;
constexpr double MinDialMovementDistanceForSound2 = 0.05;
constexpr double ReturnDelay = 2.5;
constexpr double SpokeDegrees = 360.0 / Scene53::NumSpokes;

const PuzzleSound RatchetSound{"sfx_puzzle_ratchet_03", 0.25, 1.0};
const PuzzleSound ShortSlideSound{"sfx_puzzle_slide_01", 0.5, 1.0};
const PuzzleSound LongSlideSound{"sfx_puzzle_slide_02", 0.5, 1.0};

// A box of that size whose placement point is the centre: with the pivot (0.5, 0.5) the component
// stands on the centre and is drawn around it.
Vector4QVL CentredBox(Vec2 Centre, Vec2 Size) {
  return room::Box(Centre.x, Centre.y, Centre.x + Size.x, Centre.y + Size.y);
}

// Unit vector of a spoke. Spoke 0 points along growing x and each further number turns by 45
// degrees towards growing y, so spoke 2 is (0, 1) apart from rounding. CheckWhichSpokeToLockTo
// numbers its angles the same way; the two must change together.
Vec2 SpokeDirection(int Spoke) {
  const double Radians = Spoke * SpokeDegrees * std::numbers::pi / 180.0;
  return {std::cos(Radians), std::sin(Radians)};
}

}  // namespace

Scene53::Scene53() : PuzzleScreenFrame("Scene53") {
  SceneNum = 53;
  BackSceneNum = 38;
  bShouldAutoLoadImage = false;
  Completion.ProgressKey = "1_Locker";
  Completion.SolvedValue = "open";
  Completion.ReturnDelay = ReturnDelay;
  Completion.SuccessSound = {"sfx_puzzle_unlock_02", 0.185, 1.0};
}

void Scene53::Ready() {
  PuzzleScreenFrame::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.1, 0.02);
  // Read before LoadPictures, which picks the lit or unlit set from it. CheckIfComplete later
  // tests this stored value, not the power itself.
  bPowerIsOn = act1tunnel::IsPowerOn(*this);
  // The knob has to exist before LoadPictures, which looks it up by name to tether the dial to it.
  LoadKnob();
  if (bPowerIsOn) PlayAmbientSound("ambience_buzzinglights_02", 0.5);
  LoadPictures();
  if (IsProgressKeySolved()) MarkSolvedOnEntry();
  UpdateAbsGeometry();
}

void Scene53::LoadPictures() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  const InventoryManager* Store = InventoryManagerRef.Get();
  // Difficulty 1 selects the "_hard" base picture; without a store the normal one is used.
  const bool bIsHard = Store != nullptr && Store->GetValueFromMain("Difficulty").AsInt(0) == 1;
  const std::string Light = bPowerIsOn ? "scene53_lightson" : "scene53_lightsoff";
  Factory->LoadBaseImageByAR(GetAssetPath() + Light + (bIsHard ? "_hard.png" : ".png"), ScreenManager::VisibleAR,
                             Ref<Base2D>(this), "Base", {0.0, 0.0}, "back");
  Factory->LoadBaseImageByAR(GetAssetPath() + Light + "_inner.png", ScreenManager::VisibleAR, Ref<Base2D>(this),
                             "inner");
  ImageComponent* Dial = Factory
                             ->LoadImageFromConstraints(GetAssetPath() + Light + "_dial.png",
                                                        CentredBox(RelCenterOfPuzzle, {DialWidth, DialHeight}),
                                                        Ref<Base2D>(this), "dial", {0.5, 0.5})
                             .Get();
  auto* Knob = dynamic_cast<ButtonRectDragComponent*>(GetComponentByName(KnobID));
  if (Dial != nullptr && Knob != nullptr) Knob->AddTetheredComponent(Ref<BaseComponent>(Dial));
}

void Scene53::LoadKnob() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no knob");
    return;
  }
  ButtonRectDragComponent* Knob =
      Factory
          ->LoadDragRectButtonFromConstraints(CentredBox(RelCenterOfPuzzle, KnobDragArea), Ref<Base2D>(this),
                                              DragHandlerFor(this, &Scene53::Scene53DragButton), KnobID, {0.5, 0.5})
          .Get();
  if (Knob == nullptr) return;
  // The scene moves the knob along its spokes itself.
  Knob->bShouldMoveOnDrag = false;
  Knob->bShouldBringToFront = false;
}

// Turns the relative sizes into pixels. On a virtual screen 1000 pixels wide the centre circle
// gets a radius of 29.5 and MaxExtendAbs becomes 72.
void Scene53::UpdateAbsGeometry() {
  CenterAbs = GetXYForLeadingTop(RelCenterOfPuzzle);
  CenterCircleAbs = GetAbsWidthForRelWidth(RelCenterCircleThreshold);
  MaxExtendAbs = GetAbsWidthForRelWidth(RelMaxExtendDistance);
}

void Scene53::HandleResize() {
  PuzzleScreenFrame::HandleResize();
  UpdateAbsGeometry();
  // The knob's pixel position belongs to the former size, so it starts again from the new centre.
  MoveKnobTo(CenterAbs);
}

Vec2 Scene53::GetKnobPosition() const {
  const BaseComponent* Knob = GetComponentByName(KnobID);
  return Knob != nullptr ? Knob->GetComponentPosition() : CenterAbs;
}

void Scene53::MoveKnobTo(Vec2 Position) {
  if (auto* Knob = FindComponent<BaseComponent>(KnobID)) Knob->SetComponentToPosition(Position);
}

// Spoke must be 0 to 7, as it indexes the table directly. With MaxExtendAbs at 72, spoke 0 is
// 84.96 pixels long and spoke 2 is 72.
double Scene53::GetSpokeLength(int Spoke) const {
  return MaxExtendAbs * DistanceMultipliersPerSpoke[static_cast<size_t>(Spoke)];
}

int Scene53::CheckWhichSpokeToLockTo(Vec2 NewPosition) const {
  const Vec2 Offset = NewPosition - CenterAbs;
  double Degrees = std::atan2(Offset.y, Offset.x) * 180.0 / std::numbers::pi;
  // atan2 gives -180 to 180 degrees, so negative angles move up by a full turn. An angle of -10
  // becomes 350, 350 / 45 is 7.78 and rounds to 8, and the remainder brings that back to spoke 0.
  if (Degrees < 0.0) Degrees += 360.0;
  return static_cast<int>(std::lround(Degrees / SpokeDegrees)) % NumSpokes;
}

Vec2 Scene53::ProjectPositionToSpoke(int Spoke, Vec2 Position) const {
  const Vec2 Direction = SpokeDirection(Spoke);
  // The dot product with the unit direction is the distance along the spoke; movement sideways is
  // dropped.
  const Vec2 Offset = Position - CenterAbs;
  // Pulled back past the centre, the knob stops there rather than run out along the opposite spoke.
  const double Along = std::clamp(Offset.x * Direction.x + Offset.y * Direction.y, 0.0, GetSpokeLength(Spoke));
  return CenterAbs + Direction * Along;
}

void Scene53::Scene53DragButton(const std::string& /*ComponentID*/, const std::string& EventID, Vec2 DelPos) {
  // A knob held when the lock opened (a hint solved it meanwhile) still springs back.
  if (EventID == DragEvent::End) {
    // An End whose Start was refused, for example during the spring back, finds bIsKnobHeld false
    // and does nothing.
    if (bIsKnobHeld) OnDragEnd();
    return;
  }
  if (bLockPuzzle || bPuzzleIsComplete) return;
  if (EventID == DragEvent::Start) {
    bIsKnobHeld = true;
    SetMaxTargetFPS();
  } else if (EventID == DragEvent::Moved) {
    OnDragMoved(DelPos);
  }
}

void Scene53::OnDragMoved(Vec2 DelPos) {
  const double MaxStep = GetAbsWidthForRelWidth(MaxDialMoveDistance);
  // One event moves the knob by at most 0.025 of the width, keeping its direction. That is less
  // than the centre circle's 0.0295, so a single event cannot carry the knob from the exact centre
  // out of the circle.
  if (DelPos.Length() > MaxStep) DelPos = DelPos * (MaxStep / DelPos.Length());
  const Vec2 Candidate = GetKnobPosition() + DelPos;
  if (Candidate.DistanceTo(CenterAbs) < CenterCircleAbs) {
    // The first event back inside the circle re-arms the click, so one drag can enter several
    // numbers by returning to the centre between pushes.
    if (!bDidJustLeaveCenter) {
      bDidJustLeaveCenter = true;
      bDidClickOnSpoke = false;
    }
    WhichSpoke = -1;
    MoveKnobTo(Candidate);
    return;
  }
  // The spoke chosen on the way out holds until the knob is back in the centre circle.
  if (WhichSpoke < 0) WhichSpoke = CheckWhichSpokeToLockTo(Candidate);
  bDidJustLeaveCenter = false;
  const Vec2 OnSpoke = ProjectPositionToSpoke(WhichSpoke, Candidate);
  MoveKnobTo(OnSpoke);
  // A number is entered once per push, at 85 percent of the spoke's length. For a spoke of 72
  // pixels that is 61.2 pixels from the centre.
  if (!bDidClickOnSpoke && OnSpoke.DistanceTo(CenterAbs) >= RelDistanceNeededToClick * GetSpokeLength(WhichSpoke)) {
    EnterSpoke(WhichSpoke);
  }
}

// Keeps the last five entries. After 3, 6, 1, 4, 7 the list is full; a 2 then replaces the 3 in
// slot 0 and the index moves to 1, where the oldest entry, 6, now stands.
void Scene53::EnterSpoke(int Spoke) {
  if (static_cast<int>(CurrentSequence.size()) < CodeLength) {
    CurrentSequence.push_back(Spoke);
  } else {
    // The ring overwrites the oldest entry.
    CurrentSequence[static_cast<size_t>(CurrentSequenceIndex)] = Spoke;
    CurrentSequenceIndex = (CurrentSequenceIndex + 1) % CodeLength;
  }
  PlayPuzzleSound(RatchetSound);
  bDidClickOnSpoke = true;
}

void Scene53::OnDragEnd() {
  bIsKnobHeld = false;
  // Blocks new drags until KnobIsBack. It has to be set before the move below, whose fallback
  // branch clears it at once.
  bLockPuzzle = true;
  const double Distance = GetKnobPosition().DistanceTo(CenterAbs);
  const double Width = GetAbsWidthForRelWidth(1.0);
  if (Distance >= MinDialMovementDistanceForSound2 * Width) {
    PlayPuzzleSound(LongSlideSound);
  } else if (Distance >= MinDialMovementDistanceForSound1 * Width) {
    PlayPuzzleSound(ShortSlideSound);
  }
  // The share stops at 1 because the longer spokes reach beyond MaxExtendAbs, and it is 0 when
  // there is no length to divide by. The return therefore takes 0.2 to 0.4 seconds, for example
  // 0.3 from half way.
  const double Share = MaxExtendAbs > 0.0 ? std::min(Distance, MaxExtendAbs) / MaxExtendAbs : 0.0;
  const double Duration = 0.1 + 0.2 * Share + 0.1;
  AnimationManager* Animations = AnimationManagerRef.Get();
  BaseComponent* Knob = FindComponent<BaseComponent>(KnobID);
  if (Animations != nullptr && Knob != nullptr) {
    Animations->MoveNodeToXY(Ref<Base2D>(this), Ref<BaseComponent>(Knob), CenterAbs, Duration, true, true,
                             platform::TweenCurve::Quad, platform::TweenEase::InOut);
  } else {
    // Without a tween no completion event would come to unlock the puzzle, so the knob is put back
    // and released here.
    MoveKnobTo(CenterAbs);
    KnobIsBack();
  }
  // The code is tested at the release, not as the fifth number clicks in. A puzzle that a hint
  // solved during the drag is not completed a second time.
  if (!bPuzzleIsComplete) CheckIfComplete();
}

// Restores the state for a fresh push: no spoke chosen and the click armed.
void Scene53::KnobIsBack() {
  bLockPuzzle = false;
  WhichSpoke = -1;
  bDidJustLeaveCenter = true;
  bDidClickOnSpoke = false;
  SetMinTargetFPS();
}

void Scene53::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  PuzzleScreenFrame::OnTweenComplete(Obj, Key);
  if (Key == PositionKey && room::IsComponent(*this, Obj, KnobID)) KnobIsBack();
}

std::vector<int> Scene53::GetEnteredSequence() const {
  std::vector<int> Entered;
  const size_t Count = CurrentSequence.size();
  for (size_t Step = 0; Step < Count; ++Step) {
    // Until the list is full the index is 0 and this is plain order. With 2, 6, 1, 4, 7 and index
    // 1 it reads 6, 1, 4, 7, 2, which matches Code. An empty list never reaches the remainder by
    // zero.
    Entered.push_back(CurrentSequence[(static_cast<size_t>(CurrentSequenceIndex) + Step) % Count]);
  }
  return Entered;
}

bool Scene53::CheckIfComplete() {
  if (bPowerIsOn) return false;
  const std::vector<int> Entered = GetEnteredSequence();
  // Both ranges are given in full, so fewer than five entries never match.
  if (!std::equal(Entered.begin(), Entered.end(), Code.begin(), Code.end())) return false;
  CompletePuzzle();
  return true;
}

// The index goes back to 0 so that the copied code is read from its first number. The test still
// applies, so with the power on nothing is completed.
void Scene53::SolvePuzzle() {
  CurrentSequence.assign(Code.begin(), Code.end());
  CurrentSequenceIndex = 0;
  CheckIfComplete();
}
