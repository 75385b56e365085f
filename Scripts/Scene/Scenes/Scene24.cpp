/*
 * Runs a sliding circuit puzzle: five pieces move along horizontal rails, and the stops they rest
 * on decide which wires carry current and whether it reaches the lock. PositionOnRails holds each
 * piece's place as a fraction of its rail and is what drags, landings, resizes and saving work
 * from; pixels are derived from it through RailsAbs. A change of position is rounded to contact
 * stops, and when those differ from the last ones TraceFuses walks the board and updates wires,
 * light, sounds and needle. Flights and needle turns finish in OnTweenComplete, which records the
 * landing or starts the next tremble. Without power the pieces still move, but the puzzle cannot
 * be complete.
 */
#include "Scripts/Scene/Scenes/Scene24.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Tween.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Polygon/CircularDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/Scenes/Act1Tunnel.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

// Stops are counted from 0 at the left end of the rail. StopCounts holds the highest stop, not the
// number of stops: piece 1 can rest on stops 0 to 5. A stop divided by its count gives the rail
// fraction, so piece 5 starts at 4 / 6 = 0.667 and piece 2 is solved at 1 / 4 = 0.25.
const Scene24::Stops Scene24::StartStops{5, 0, 2, 0, 4};
const Scene24::Stops Scene24::SolvedStops{0, 1, 1, 4, 0};
const Scene24::Stops Scene24::StopCounts{5, 4, 2, 4, 6};

namespace {

constexpr const char* PieceKeyPrefix = "s24_piece";
constexpr const char* DoorKey = "1_ElectronicDoorPuzzle";
// OnTweenComplete tells finished flights from finished needle turns by these keys.
constexpr const char* PositionKey = ":position";
constexpr const char* RotationKey = ":rotation";
constexpr const char* BuzzLoop = "ambience_buzzinglights_04";
constexpr const char* ShortSparkSounds[] = {
    "sfx_misc_sparkshort_01", "sfx_misc_sparkshort_02", "sfx_misc_sparkshort_03", "sfx_misc_sparkshort_04",
    "sfx_misc_sparkshort_05", "sfx_misc_sparkshort_06", "sfx_misc_sparkshort_07"};

// Rail ends and sizes are fractions of the virtual screen. A rail has a single Y, so a piece moves
// sideways only. The two pivots are handed to SetPositionOffset, one for picture and shadow, the
// other for the grab area.
struct PieceSpec {
  double RailLeft;
  double RailRight;
  double RailY;
  Vec2 ImageSize;
  Vec2 ImagePivot;
  Vec2 GrabPivot;
};
constexpr PieceSpec Pieces[Scene24::NumPieces] = {
    {0.33094, 0.66253, 0.117, {0.1975, 0.2675}, {0.48293, 0.15823}, {0.5, -0.2}},
    {0.39654, 0.664005, 0.16066, {0.2495, 0.2345}, {0.64115, 0.21014}, {0.65, -0.2}},
    {0.49802, 0.62716, 0.49144, {0.129, 0.2365}, {0.45205, 0.36477}, {0.5, 0.6}},
    {0.4656, 0.73276, 0.8246, {0.2535, 0.2565}, {0.63957, 0.57692}, {0.7, 1.25}},
    {0.39976, 0.7993, 0.86664, {0.1295, 0.2435}, {0.72854, 0.7028}, {0.8, 1.1}},
};
// Piece 4 is made after piece 5 so that it lies above it on the shared bottom row.
constexpr int CreationOrder[] = {1, 2, 3, 5, 4};
// The hint puts the pieces in place along the current's way.
constexpr int HintOrder[] = {1, 5, 2, 3, 4};
constexpr double CircleRadius = 0.0165;
constexpr int CircleSides = 8;
// The grab area is 80 percent of the picture's width and half of its height.
constexpr Vec2 GrabShare{0.8, 0.5};
constexpr double ShadowAlpha = 0.7;
// A piece rests on a stop only this close to it, in stops.
constexpr double RestingTolerance = 0.125;
// Measured in rail fractions, unlike RestingTolerance. On the rail with the most stops it comes to
// 0.01 * 6 = 0.06 stops, below 0.125, so a piece the hint takes as placed also makes contact for
// the trace.
constexpr double HintTolerance = 0.01;

// The flight to a stop: none up to the first distance, rising to the longest at the second
// (fractions of the virtual width), plus a moment.
constexpr double FlightMinDistance = 0.005;
constexpr double FlightMaxDistance = 0.085;
constexpr double FlightLongest = 0.8;
constexpr double FlightAdded = 0.1;

constexpr Vec2 NeedleSize{0.0125, 0.0425};
constexpr Vec2 NeedlePivot{0.47692, 0.86792};
constexpr Vec2 PowerNeedlePoint{0.1875, 0.84914};
constexpr Vec2 CircuitNeedlePoint{0.8737, 0.1374};
constexpr const char* PowerNeedle = "ticker1";
constexpr const char* CircuitNeedle = "ticker2";
// Needle angles in degrees. A raised needle trembles between 63 and 67, as NeedleTremble is added
// to or taken from NeedleRaised.
constexpr double NeedleRest = -65.0;
constexpr double NeedleRaised = 65.0;
constexpr double NeedleTremble = 2.0;
constexpr double TrembleTime = 0.15;
constexpr double NeedleSwingTime = 0.65;
constexpr const char* CircuitLight = "redlight2";
constexpr double CircuitLightTime = 0.35;
constexpr double WireFadeTime = 0.2;

constexpr double SolvedMessageTime = 3.8;
constexpr double InPlaceMessageTime = 3.5;
constexpr double PowerOffMessageDelay = 10.0;
constexpr double PowerOffMessageTime = 3.5;

std::string FuseID(int Image) { return "fuse" + std::to_string(Image); }
std::string CircleID(int Piece) { return "button_" + std::to_string(Piece); }
std::string PieceImageID(int Piece) { return "piece" + std::to_string(Piece); }
const PieceSpec& SpecOf(int Piece) { return Pieces[Piece - 1]; }
int StopCountOf(int Piece) { return Scene24::StopCounts[static_cast<size_t>(Piece - 1)]; }

// The wire picture that shows a contact lit: contacts 1 to 10 have the next picture, the lock
// the last one.
int WireImageOfContact(int Contact) { return Contact == CircuitBoard::LockContact ? 12 : Contact + 1; }

}  // namespace

Scene24::Scene24() : PuzzleScreenFrame("Scene24") {
  SceneNum = 24;
  BackSceneNum = 44;
  // Ready loads the background itself, under the name "Base".
  bShouldAutoLoadImage = false;
  bAddColorOverlayToScene = true;
  SetOffsetBiasX(0.25);
  SetOffsetBiasY(0.5);
  SetGlobalShiftX(0.015);
  SetGlobalShiftY(-0.025);
}

void Scene24::Ready() {
  PuzzleScreenFrame::Ready();
  const InventoryManager* Store = InventoryManagerRef.Get();
  // A missing inventory manager counts as normal difficulty, the one in which a closed board
  // locks.
  bIsNormalDifficulty = Store == nullptr || Store->GetValueFromMain("Difficulty").AsInt(0) == 0;
  // Read once, before the wires, lights and first trace that depend on it.
  bPowerIsOn = act1tunnel::IsPowerOn(*this);
  AnimateWorldEnvironmentForSceneTransition(0.1, 0.01);
  PlayAmbientSound("ambience_vent_01", 0.3, 0.5);

  if (ComponentManager* Factory = ComponentManagerRef.Get()) {
    Factory->LoadBaseImageByAR(GetAssetPath() + "scene24_lightson.png", ScreenManager::VisibleAR, Ref<Base2D>(this),
                               "Base", {0.0, 0.0}, "back");
  }
  if (bPowerIsOn) {
    PlaySound("ambience_electricalhum_01", 0.06, true);
  } else {
    act1tunnel::StartFlashlightFlicker(*this);
  }

  LoadGauges();
  const Stops Stored = LoadStops();
  for (int Piece = 1; Piece <= NumPieces; ++Piece) {
    PositionOnRails[static_cast<size_t>(Piece - 1)] =
        static_cast<double>(Stored[static_cast<size_t>(Piece - 1)]) / StopCountOf(Piece);
  }
  // The order matters from here on. Placing the pieces needs both the rail fractions and the rails
  // in pixels, and the first trace needs the contact stops and the wire pictures that it fades.
  SetRailsToPixels();
  LoadPieces();

  CurrentPiecePositionsClosestToFuse = GetPiecePositionClosestToFuse();
  LoadWires();
  // On entry the trace runs without the spark and the completion sound. It also sets
  // bPuzzleIsComplete, which LoadLights and the needle code below read.
  TraceFuses(false, false);
  ArmSolvedLockIfClosed();

  if (bPowerIsOn) {
    if (BaseComponent* Needle = GetComponentByName(PowerNeedle)) Needle->SetComponentRotation(NeedleRaised);
    // A turn of one degree is enough to start the trembling: when it ends, OnTweenComplete starts
    // the next turn, and so on.
    TurnNeedle(PowerNeedle, NeedleRaised + 1.0, TrembleTime);
    LoadLights();
    if (bPuzzleIsComplete) {
      // The needle is put straight at its raised angle, so that a board solved earlier shows it up
      // from the start.
      if (BaseComponent* Needle = GetComponentByName(CircuitNeedle)) Needle->SetComponentRotation(NeedleRaised);
      bTickerIsInCompletePosition = true;
      TurnNeedle(CircuitNeedle, NeedleRaised + 1.0, TrembleTime);
    } else {
      if (BaseComponent* Needle = GetComponentByName(CircuitNeedle)) Needle->SetComponentRotation(NeedleRest);
    }
  } else {
    for (const char* Needle : {PowerNeedle, CircuitNeedle}) {
      if (BaseComponent* Found = GetComponentByName(Needle)) Found->SetComponentRotation(NeedleRest);
    }
    LoadOverlay();
  }
}

Scene24::Stops Scene24::LoadStops() {
  // The loader takes one upper bound for the whole list, here 6, so the limit of the single piece
  // is checked afterwards. A stored 5 for piece 2 passes the loader but exceeds that piece's 4.
  // One such value discards the whole stored layout, so that stored and starting stops are not
  // mixed.
  const int HighestStop = *std::max_element(StopCounts.begin(), StopCounts.end());
  const std::vector<int> Read = LoadPuzzleIntegers(PieceKeyPrefix, {StartStops.begin(), StartStops.end()}, 0,
                                                   HighestStop, 0);
  Stops Result{};
  for (int Piece = 1; Piece <= NumPieces; ++Piece) {
    const int Stop = Read[static_cast<size_t>(Piece - 1)];
    if (Stop > StopCountOf(Piece)) {
      Log::Line("ERROR: Saved value " + std::to_string(Stop) + " of " + PuzzleSaveValues::KeyFor(PieceKeyPrefix, Piece) +
                " cannot be used in " + GetName() + ", which starts from its starting layout");
      return StartStops;
    }
    Result[static_cast<size_t>(Piece - 1)] = Stop;
  }
  return Result;
}

// Components

void Scene24::LoadGauges() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  // Creation order is stacking order: needles first, then the gauge faces, then the
  // half-transparent glass on top.
  for (const char* Needle : {PowerNeedle, CircuitNeedle}) {
    if (ImageComponent* Image =
            Factory->LoadImageWithCustomPosition(GetAssetPath() + "scene24_ticker.png", Ref<Base2D>(this), Needle)
                .Get()) {
      Image->SetPositionOffset(NeedlePivot);
      // The needles tremble without end: they must never hold back a window resize.
      Image->bShouldChangeAnimationCounter = false;
    }
  }
  PlaceNeedles();
  for (const char* Face : {"gauge1", "gauge2"}) {
    Factory->LoadBaseImageByAR(GetAssetPath() + "scene24_" + Face + ".png", ScreenManager::VisibleAR,
                               Ref<Base2D>(this), Face);
  }
  for (const char* Glass : {"glass1", "glass2"}) {
    if (ImageComponent* Image = Factory
                                    ->LoadBaseImageByAR(GetAssetPath() + "scene24_" + Glass + ".png",
                                                        ScreenManager::VisibleAR, Ref<Base2D>(this), Glass)
                                    .Get()) {
      Image->SetComponentAlpha(0.5);
    }
  }
}

// Sizes and points are converted from screen fractions anew on each call, which lets HandleResize
// reuse this after loading. A needle that was not created is skipped.
void Scene24::PlaceNeedles() {
  const Vec2 Size = GetAbsWidthHeightForRelWidthHeight(NeedleSize);
  const std::pair<const char*, Vec2> Needles[] = {{PowerNeedle, PowerNeedlePoint}, {CircuitNeedle, CircuitNeedlePoint}};
  for (const auto& [ID, Point] : Needles) {
    auto* Image = dynamic_cast<ImageComponent*>(GetComponentByName(ID));
    if (Image == nullptr) continue;
    const Vec2 At = GetXYForLeadingTop(Point);
    Image->SetDimensionOfRect({At.x, At.y, At.x + Size.x, At.y + Size.y});
  }
}

void Scene24::LoadPieces() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no pieces");
    return;
  }
  // The circle and the larger rectangle both report to DragPiece, which takes the piece from the
  // number in the name: "button_3" and "buttonrect_3" both mean piece 3.
  for (const int Piece : CreationOrder) {
    const std::string Number = std::to_string(Piece);
    const PieceSpec& Spec = SpecOf(Piece);
    ImageComponent* Shadow = Factory
                                 ->LoadImageWithCustomPosition(GetAssetPath() + "scene24_piece" + Number + "_shadow.png",
                                                               Ref<Base2D>(this), "piece" + Number + "_shadow")
                                 .Get();
    ImageComponent* Image =
        Factory->LoadImageWithCustomPosition(GetAssetPath() + "scene24_piece" + Number + ".png", Ref<Base2D>(this),
                                             PieceImageID(Piece))
            .Get();
    CircularDragComponent* Circle =
        Factory
            ->LoadDragCircleButtonWithCustomPosition(Ref<Base2D>(this), DragHandlerFor(this, &Scene24::DragPiece),
                                                     CircleID(Piece), "main", CircleSides)
            .Get();
    ButtonRectDragComponent* Grab =
        Factory
            ->LoadDragRectButtonWithCustomPosition(Ref<Base2D>(this), DragHandlerFor(this, &Scene24::DragPiece),
                                                   "buttonrect_" + Number)
            .Get();
    if (Shadow != nullptr) {
      Shadow->SetPositionOffset(Spec.ImagePivot);
      Shadow->SetComponentAlpha(ShadowAlpha);
    }
    if (Image != nullptr) Image->SetPositionOffset(Spec.ImagePivot);
    if (Grab != nullptr) {
      // DragPiece works out the place on the rail and moves the circle, which takes the grab area
      // along. Moving by itself as well would shift the area twice, and coming to the front would
      // upset the stacking set by CreationOrder.
      Grab->bShouldMoveOnDrag = false;
      Grab->bShouldBringToFront = false;
      Grab->SetPositionOffset(Spec.GrabPivot);
    }
    // Without its circle a piece can be neither moved nor placed, so it is skipped and the others
    // are still loaded.
    if (Circle == nullptr) {
      Log::Line("ERROR: CircleButton == null for " + Number);
      continue;
    }
    Circle->bShouldMoveOnDrag = false;
    Circle->bShouldBringToFront = false;
    // Moving the circle moves the whole piece.
    for (BaseComponent* Follower : {static_cast<BaseComponent*>(Shadow), static_cast<BaseComponent*>(Image),
                                    static_cast<BaseComponent*>(Grab)}) {
      if (Follower != nullptr) Circle->AddTetheredComponent(Ref<BaseComponent>(Follower));
    }
    PlacePiece(Piece);
  }
}

void Scene24::LoadWires() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  // The wires start dark apart from the feed, even on a solved board; the first trace then fades
  // in those that carry current.
  for (int Image = 1; Image <= NumFuses; ++Image) {
    if (ImageComponent* Wire = Factory
                                   ->LoadBaseImageByAR(GetAssetPath() + "scene24_lightson_fuse" +
                                                           std::to_string(Image) + ".png",
                                                       ScreenManager::VisibleAR, Ref<Base2D>(this), FuseID(Image),
                                                       {0.0, 0.0}, "back")
                                   .Get()) {
      // The feed is live whenever the building has power.
      Wire->SetComponentAlpha(Image == 1 && bPowerIsOn ? 1.0 : 0.0);
    }
  }
  for (const char* Layer : {"foreground_lower", "foreground_mid", "foreground_upper"}) {
    Factory->LoadBaseImageByAR(GetAssetPath() + "scene24_lightson_" + Layer + ".png", ScreenManager::VisibleAR,
                               Ref<Base2D>(this), Layer);
  }
}

// Runs with power only, and after the first trace, since the circuit light takes its first alpha
// from bPuzzleIsComplete. A light that was on when the scene was left is therefore shown at once.
void Scene24::LoadLights() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  if (ImageComponent* Light = Factory
                                  ->LoadBaseImageByAR(GetAssetPath() + "scene24_redlight2.png",
                                                      ScreenManager::VisibleAR, Ref<Base2D>(this), CircuitLight)
                                  .Get()) {
    Light->SetComponentAlpha(bPuzzleIsComplete ? 1.0 : 0.0);
  }
  Factory->LoadBaseImageByAR(GetAssetPath() + "scene24_redlight1.png", ScreenManager::VisibleAR, Ref<Base2D>(this),
                             "redlight1");
}

void Scene24::LoadOverlay() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  const DeviceManager* Device = DeviceManagerRef.Get();
  // A missing device manager is treated like a platform other than Android.
  const bool bIsAndroid = Device != nullptr && Device->DeviceName == "Android";
  ImageComponent* Overlay =
      Factory
          ->LoadBaseImageByAR(GetAssetPath() + (bIsAndroid ? "scene24_flashlightoverlay_alpha.png"
                                                           : "scene24_flashlightoverlay.png"),
                              ScreenManager::VisibleAR, Ref<Base2D>(this), "overlay")
          .Get();
  if (Overlay == nullptr) return;
  // Android gets its own picture at plain alpha, 50 / 255 or about 0.196, and returns before the
  // shader and the dark scene colour are set.
  if (bIsAndroid) {
    Overlay->SetComponentAlpha(50.0 / 255.0);
    return;
  }
  Overlay->SetComponentAlpha(0.175);
  Overlay->SetShader("Scripts/Shaders/BlendModes/overlay_blendmode_scene24");
  SetDarkSceneToCustomColor(platform::Color(255.0 / 255.0, 243.0 / 255.0, 232.0 / 255.0, 1.0));
}

// Layout

void Scene24::SetRailsToPixels() {
  for (int Piece = 1; Piece <= NumPieces; ++Piece) {
    const PieceSpec& Spec = SpecOf(Piece);
    RailsAbs[static_cast<size_t>(Piece - 1)] = {GetXYForLeadingTop({Spec.RailLeft, Spec.RailY}),
                                                GetXYForLeadingTop({Spec.RailRight, Spec.RailY})};
  }
}

// Interpolates between the rail ends: on a rail from x = 200 to x = 800, position 0.25 gives 200 +
// 0.25 * 600 = 350. The left end's y serves for both, as the ends share one RailY.
Vec2 Scene24::GetRailPoint(int Piece, double RailPosition) const {
  const Rail& Each = RailsAbs[static_cast<size_t>(Piece - 1)];
  return {Each.Left.x + RailPosition * (Each.Right.x - Each.Left.x), Each.Left.y};
}

CircularDragComponent* Scene24::GetCircle(int Piece) const {
  auto* Circle = dynamic_cast<CircularDragComponent*>(GetComponentByName(CircleID(Piece)));
  if (Circle == nullptr) Log::Line("ERROR: CircleButton == null for " + std::to_string(Piece));
  return Circle;
}

// Sets size and place of all four parts from the rail fraction, for loading and resizing. Moving
// along the rail needs only the circle, which takes the tethered parts with it; see MovePieceTo.
void Scene24::PlacePiece(int Piece) {
  CircularDragComponent* Circle = GetCircle(Piece);
  if (Circle == nullptr) return;
  const PieceSpec& Spec = SpecOf(Piece);
  const Vec2 Point = GetRailPoint(Piece, PositionOnRails[static_cast<size_t>(Piece - 1)]);
  Circle->SetSizeAndPositionOfCircle(Point, GetAbsWidthForRelWidth(CircleRadius));
  const Vec2 ImageSize = GetAbsWidthHeightForRelWidthHeight(Spec.ImageSize);
  const Vector4QVL ImageBox{Point.x, Point.y, Point.x + ImageSize.x, Point.y + ImageSize.y};
  const std::string Number = std::to_string(Piece);
  if (auto* Image = dynamic_cast<ImageComponent*>(GetComponentByName(PieceImageID(Piece)))) {
    Image->SetDimensionOfRect(ImageBox, true, true, 1.0, 1.0, false);
  } else {
    Log::Line("ERROR: PieceImage == null for " + Number);
  }
  if (auto* Shadow = dynamic_cast<ImageComponent*>(GetComponentByName("piece" + Number + "_shadow"))) {
    Shadow->SetDimensionOfRect(ImageBox, true, true, 1.0, 1.0, false);
  }
  if (auto* Grab = dynamic_cast<ButtonRectDragComponent*>(GetComponentByName("buttonrect_" + Number))) {
    const Vec2 GrabSize = ImageSize * GrabShare;
    Grab->SetDimensionOfRect({Point.x, Point.y, Point.x + GrabSize.x, Point.y + GrabSize.y}, true, true, false);
  }
}

void Scene24::HandleResize() {
  PuzzleScreenFrame::HandleResize();
  // The rails come first because PlacePiece reads them. The rail fractions do not depend on the
  // screen size, so the pieces keep their stops.
  SetRailsToPixels();
  for (int Piece = 1; Piece <= NumPieces; ++Piece) PlacePiece(Piece);
  PlaceNeedles();
}

// Dragging

int Scene24::GetNearestStop(int Piece) const {
  const int Count = StopCountOf(Piece);
  const auto Nearest = static_cast<int>(std::lround(PositionOnRails[static_cast<size_t>(Piece - 1)] * Count));
  return std::clamp(Nearest, 0, Count);
}

void Scene24::ShowSolvedMessage() {
  AnimateMainLabel("The circuit is closed. There's no need to move anything else.", SolvedMessageTime,
                   "INGAMETEXT_666");
}

void Scene24::DragPiece(const std::string& ComponentID, const std::string& EventID, Vec2 DelPos) {
  const int Piece = GetComponentNumber(ComponentID);
  if (Piece < 1 || Piece > NumPieces) {
    Log::Line("ERROR: " + ComponentID + " is not a piece of " + GetName());
    return;
  }
  // Other difficulties leave the pieces movable after the circuit is closed. The last flag lets
  // the drag that closes the circuit run on to its release.
  if (bIsNormalDifficulty && bPuzzleIsComplete && bHasReleasedOnSolve) {
    ShowSolvedMessage();
    return;
  }
  if (EventID == DragEvent::Start) {
    SetMaxTargetFPS();
    WhichPieceIsDragging = Piece;
    if (!bPowerIsOn && !bShowedPowerNotWorkingLabel) {
      // Set when the message is scheduled, not when it appears, so further drags during the ten
      // seconds do not queue it again.
      bShowedPowerNotWorkingLabel = true;
      room::AfterDelay(*this, PowerOffMessageDelay, [this] { AnimateMainLabel("INGAMETEXT_88", PowerOffMessageTime); });
    }
  } else if (EventID == DragEvent::Moved) {
    CircularDragComponent* Circle = GetCircle(Piece);
    if (Circle == nullptr) return;
    const Rail& Each = RailsAbs[static_cast<size_t>(Piece - 1)];
    // Only the sideways part of the drag counts. It is added to the circle's held-back position,
    // not to the finger's: with a right end at 800, a circle at 780 dragged by 50 stops at 800,
    // and a following -10 takes it to 790 at once.
    const double NextX = Circle->GetComponentPosition().x + DelPos.x;
    double RailPosition = 0.0;
    if (NextX >= Each.Right.x) {
      RailPosition = 1.0;
    } else if (NextX > Each.Left.x) {
      // This branch is reached only with NextX strictly between the ends, so the divisor is
      // greater than zero.
      RailPosition = (NextX - Each.Left.x) / (Each.Right.x - Each.Left.x);
    }
    MovePieceTo(Piece, RailPosition);
    UpdateCurrentPiecePositionsClosestToFuseIfNeeded();
  } else if (EventID == DragEvent::End) {
    // A piece a hint is flying to its stop while it was held lands there, not at a stop of its own.
    if (!bIsFlying[static_cast<size_t>(Piece - 1)]) FlyPieceToStop(Piece, GetNearestStop(Piece), true);
    // Reset before the call below, which does nothing while a piece counts as held.
    WhichPieceIsDragging = -1;
    ArmSolvedLockIfClosed();
  }
}

// Does not look at the contacts; callers follow up with
// UpdateCurrentPiecePositionsClosestToFuseIfNeeded.
void Scene24::MovePieceTo(int Piece, double RailPosition) {
  PositionOnRails[static_cast<size_t>(Piece - 1)] = RailPosition;
  if (CircularDragComponent* Circle = GetCircle(Piece)) Circle->SetComponentToPosition(GetRailPoint(Piece, RailPosition));
}

// PositionOnRails keeps its old value during the flight and is set on landing, so the current does
// not change on the way. A release locks the circle until then; a hint does not, which is why a
// piece can be held while it flies.
void Scene24::FlyPieceToStop(int Piece, int Stop, bool bShouldLockCircle) {
  CircularDragComponent* Circle = GetCircle(Piece);
  if (Circle == nullptr) return;
  const Vec2 Target = GetRailPoint(Piece, static_cast<double>(Stop) / StopCountOf(Piece));
  AnimationManager* Animations = AnimationManagerRef.Get();
  // A missing animation manager gives the same negative time as a flight that did not start, so
  // both take the landing below.
  const double Time =
      Animations == nullptr
          ? -1.0
          : Animations->MoveNodeToXYUsingLinearInterp(Ref<Base2D>(this), Ref<BaseComponent>(Circle), Target, 0.0,
                                                      FlightLongest, FlightAdded, FlightMinDistance, FlightMaxDistance,
                                                      true, true, platform::TweenCurve::Quad,
                                                      platform::TweenEase::InOut);
  if (Time < 0.0) {
    // Without the flight the piece lands at once.
    Log::Line("ERROR: " + GetName() + " could not fly piece " + std::to_string(Piece) + " to its stop");
    MovePieceTo(Piece, static_cast<double>(Stop) / StopCountOf(Piece));
    UpdateCurrentPiecePositionsClosestToFuseIfNeeded();
    return;
  }
  // Set only for a flight that has started, because the end of its tween is what resets it.
  bIsFlying[static_cast<size_t>(Piece - 1)] = true;
  if (bShouldLockCircle) Circle->LockInteraction();
}

void Scene24::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  PuzzleScreenFrame::OnTweenComplete(Obj, Key);
  if (Obj == nullptr) return;
  if (Key == RotationKey) {
    // Each needle trembles on from the end of the turn that moves it: a turn it replaced would
    // start a second trembling beside the first.
    if (IsReplacedTweenCompletion()) return;
    // The end of one turn starts the next at a random angle near the raised one, which keeps the
    // power needle trembling for as long as the scene has power.
    if (room::IsComponent(*this, Obj, PowerNeedle)) {
      if (bPowerIsOn) TurnNeedle(PowerNeedle, NeedleRaised + platform::Random::Global().Real(-NeedleTremble, NeedleTremble), TrembleTime);
    } else if (room::IsComponent(*this, Obj, CircuitNeedle)) {
      bIsAnimatingTicker2 = false;
      // The chain goes on only while the circuit is closed. When OnCircuitOpen drops the needle,
      // the flag is already false at the end of that turn, and the needle stays at rest.
      if (bPowerIsOn && bTickerIsInCompletePosition && bPuzzleIsComplete) {
        TurnNeedle(CircuitNeedle, NeedleRaised + platform::Random::Global().Real(-NeedleTremble, NeedleTremble),
                   TrembleTime);
      }
    }
    return;
  }
  if (Key != PositionKey) return;
  for (int Piece = 1; Piece <= NumPieces; ++Piece) {
    if (!room::IsComponent(*this, Obj, CircleID(Piece))) continue;
    auto* Circle = static_cast<CircularDragComponent*>(GetComponentByName(CircleID(Piece)));
    bIsFlying[static_cast<size_t>(Piece - 1)] = false;
    const Rail& Each = RailsAbs[static_cast<size_t>(Piece - 1)];
    // The landing is read back from the circle's pixels: x = 350 on a rail from 200 to 800 gives
    // 0.25. Small errors do no harm, as the trace accepts an eighth of a stop. Clamping keeps the
    // fraction between 0 and 1.
    PositionOnRails[static_cast<size_t>(Piece - 1)] =
        std::clamp((Circle->GetComponentPosition().x - Each.Left.x) / (Each.Right.x - Each.Left.x), 0.0, 1.0);
    // The frame rate stays up if another piece is being held when this one lands.
    if (WhichPieceIsDragging == -1) SetMinTargetFPS();
    // First the trace, which decides whether the circuit is closed, then the lock that depends on
    // it, and only then is the circle opened to input.
    UpdateCurrentPiecePositionsClosestToFuseIfNeeded();
    ArmSolvedLockIfClosed();
    Circle->UnlockInteraction();
    return;
  }
}

void Scene24::ArmSolvedLockIfClosed() {
  // The board locks once a piece has come to rest; a held piece's release still has to land it.
  if (bPuzzleIsComplete && WhichPieceIsDragging == -1) bHasReleasedOnSolve = true;
}

// The current

CircuitBoard::ContactStops Scene24::GetPiecePositionClosestToFuse() const {
  CircuitBoard::ContactStops Result{};
  for (int Piece = 1; Piece <= NumPieces; ++Piece) {
    const double InStops = PositionOnRails[static_cast<size_t>(Piece - 1)] * StopCountOf(Piece);
    const auto Nearest = static_cast<int>(std::lround(InStops));
    Result[static_cast<size_t>(Piece - 1)] = std::abs(Nearest - InStops) <= RestingTolerance ? Nearest : -1;
  }
  return Result;
}

void Scene24::UpdateCurrentPiecePositionsClosestToFuseIfNeeded() {
  const CircuitBoard::ContactStops Now = GetPiecePositionClosestToFuse();
  // Drag events come in far more often than contacts change. Without this check, a drag from 0.61
  // to 0.62 on piece 1's rail, stop 3 both times, would run the trace and its effects again.
  if (Now == CurrentPiecePositionsClosestToFuse) return;
  CurrentPiecePositionsClosestToFuse = Now;
  TraceFuses();
}

std::pair<int, int> Scene24::GetWhichPieceIsConnectedToFuse(int MovingDirection, int WhichFuse) const {
  return CircuitBoard::GetWhichPieceIsConnectedToFuse(CurrentPiecePositionsClosestToFuse, MovingDirection, WhichFuse);
}

// Completion is worked out afresh on each trace and can be lost again when a piece leaves its
// stop. Without power it stays false even if the walk reaches the lock, and the wires are left
// dark.
void Scene24::TraceFuses(bool bPlayFuseSound, bool bPlayCompleteSound) {
  const CircuitBoard::Trace Walk = CircuitBoard::TraceFuses(CurrentPiecePositionsClosestToFuse);
  bPuzzleIsComplete = bPowerIsOn && Walk.bReachesLock;
  if (bPowerIsOn) FadeAllFuses(Walk.Visited, bPlayFuseSound);
  if (bPuzzleIsComplete) {
    OnCircuitClosed(bPlayCompleteSound);
  } else {
    OnCircuitOpen();
  }
}

void Scene24::FadeAllFuses(const std::vector<int>& Visited, bool bPlayFuseSound) {
  // Starting as already sparked mutes the call. Otherwise the first wire that lights up plays one
  // random spark, and the others that light up in the same trace stay silent.
  bool bSparked = !bPlayFuseSound;
  for (int Contact = 1; Contact <= CircuitBoard::LockContact; ++Contact) {
    if (Contact == CircuitBoard::DeadEndContact) continue;
    const std::string ID = FuseID(WireImageOfContact(Contact));
    const BaseComponent* Wire = GetComponentByName(ID);
    if (Wire == nullptr) {
      Log::Line("ERROR: FuseImage == null " + ID);
      continue;
    }
    // Comparing with the present alpha leaves wires alone that already look right. One caught
    // halfway through a fade is sent to its new end.
    const bool bIsLit = std::find(Visited.begin(), Visited.end(), Contact) != Visited.end();
    const double Alpha = Wire->GetComponentAlpha();
    if (bIsLit && Alpha < 1.0) {
      room::FadeComponent(*this, ID, 1.0, WireFadeTime);
      if (!bSparked) {
        bSparked = true;
        const auto Spark = static_cast<size_t>(platform::Random::Global().Index(std::size(ShortSparkSounds)));
        PlaySound(ShortSparkSounds[Spark], 0.35, false, 0.0, 0.85);
      }
    } else if (!bIsLit && Alpha > 0.0) {
      room::FadeComponent(*this, ID, 0.0, WireFadeTime);
    }
  }
}

void Scene24::OnCircuitClosed(bool bPlayCompleteSound) {
  PlayPositionSound(BuzzLoop, {0.65, 0.5}, 0.6, true, 0.25);
  if (bPlayCompleteSound) PlayPuzzleSoundAfterDelay({"sfx_puzzle_electric_01", 0.165, 1.0}, 0.175);
  room::FadeComponent(*this, CircuitLight, 1.0, CircuitLightTime);
  // Set before the turn, since OnTweenComplete needs the flag to go on trembling when the needle
  // arrives.
  bTickerIsInCompletePosition = true;
  TurnNeedle(CircuitNeedle, NeedleRaised, NeedleSwingTime);
}

void Scene24::OnCircuitOpen() {
  if (!bPowerIsOn) return;
  StopLoopSoundNamed(BuzzLoop, 0.5);
  // Traces that find the circuit still open end here, so needle and light are sent back once after
  // each closing and not on each change of contact.
  if (!bTickerIsInCompletePosition) return;
  bTickerIsInCompletePosition = false;
  TurnNeedle(CircuitNeedle, NeedleRest, NeedleSwingTime);
  room::FadeComponent(*this, CircuitLight, 0.0, CircuitLightTime);
}

// The end of the turn comes back through OnTweenComplete under RotationKey. The circuit needle is
// marked as turning only after both null checks, so the mark is not left set when no turn can
// start.
void Scene24::TurnNeedle(const std::string& NeedleID, double Degrees, double Seconds) {
  BaseComponent* Needle = GetComponentByName(NeedleID);
  AnimationManager* Animations = AnimationManagerRef.Get();
  if (Needle == nullptr || Animations == nullptr) return;
  if (NeedleID == CircuitNeedle) bIsAnimatingTicker2 = true;
  Animations->RotateNode(Ref<Base2D>(this), Ref<BaseComponent>(Needle), Degrees, Seconds, true, true,
                         platform::TweenCurve::Quad, platform::TweenEase::InOut);
}

// Hints, leaving

void Scene24::SolvePuzzle() {
  for (const int Piece : HintOrder) {
    const int Solved = SolvedStops[static_cast<size_t>(Piece - 1)];
    const double SolvedPosition = static_cast<double>(Solved) / StopCountOf(Piece);
    if (std::abs(PositionOnRails[static_cast<size_t>(Piece - 1)] - SolvedPosition) <= HintTolerance) continue;
    // A flying piece still has its old rail fraction, so a second call during the flight meets the
    // same piece and stops here without going on to the next.
    if (bIsFlying[static_cast<size_t>(Piece - 1)]) {
      Log::Line("ERROR: Is already animating circle button position");
      return;
    }
    FlyPieceToStop(Piece, Solved, false);
    return;
  }
  AnimateMainLabel("Everything on this board is already where it should be.", InPlaceMessageTime, "INGAMETEXT_108");
}

void Scene24::SaveScene() {
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null, " + GetName() + " cannot save its state");
    return;
  }
  // Autosave is held off while the door state and the five stops are written, so that it cannot
  // store one without the other. The return above comes before this, so autosave is not left off.
  Store->DisableAutosave();
  Store->SetValueInMain(DoorKey, bPuzzleIsComplete ? "solved" : "open");
  std::vector<int> NearestStops;
  // Whole stops are stored, so a piece left between two stops is found on the nearer one next
  // time.
  for (int Piece = 1; Piece <= NumPieces; ++Piece) NearestStops.push_back(GetNearestStop(Piece));
  SavePuzzleIntegers(PieceKeyPrefix, NearestStops);
  Store->EnableAutosave();
}

void Scene24::ExecuteGoingHome() {
  PuzzleScreenFrame::ExecuteGoingHome();
  // Ends the flicker that Ready starts when there is no power. The power is asked for again here
  // and not taken from bPowerIsOn.
  if (!act1tunnel::IsPowerOn(*this)) act1tunnel::StopFlashlightFlicker(*this);
}
