/*
 * Runs a puzzle in which six draggable pieces sit at six knobs and trade places until
 * PiecePositions equals MailboxTiles::SolvedPositions. A drop changes PiecePositions first;
 * flights, resizes and saving then read the new places from it. The end of a piece's position
 * tween lowers it, and the end of the scale tween that follows counts it as settled. Input stays
 * off until the moved pieces have settled, and a skip requested meanwhile waits for that moment.
 * Two self-renewing timers sway the wind shadow independently of the puzzle.
 */
#include "Scripts/Scene/Scenes/Scene22.h"

#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Tween.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"

using platform::Log;
using platform::Ref;
using platform::TweenCurve;
using platform::TweenEase;
using platform::Vec2;

// One anchor point per knob, in fractions, row by row with the left knob before the right. Pieces,
// knob shadows and the nearest-knob search all start from these points, so moving an entry moves
// the three together.
const std::array<Vec2, MailboxTiles::NumKnobs> Scene22::PositionConstraints{{
    {0.36354, 0.24896},
    {0.68437, 0.24988},
    {0.36354, 0.4956},
    {0.68437, 0.49653},
    {0.3638, 0.74271},
    {0.6849, 0.74317},
}};

namespace {

using MailboxTiles::NumKnobs;
using MailboxTiles::NumPieces;

constexpr const char* PieceKeyPrefix = "s22_piece";
// Keys that OnTweenComplete compares to tell the end of a flight from the end of a lift or
// lowering.
constexpr const char* PositionKey = ":position";
constexpr const char* ScaleKey = ":scale";

constexpr Vec2 PieceButtonSize{0.12, 0.17};
// The image is larger than its touch area: 0.12 by 0.17 becomes 0.162 by 0.2295.
constexpr double PieceImageScale = 1.35;
// The piece image's point that lies on the button's top-left corner, in fractions of its size.
constexpr Vec2 OddImageOffset{0.1375, 0.12};
constexpr Vec2 EvenImageOffset{0.1725, 0.12};
// Drag bounds of the anchor, in constraint form.
constexpr Vector4QVL OddPieceBounds{0.35, 1.19, 0.2, 1.265};
// The far edges are reciprocals, so even anchors may move from 0.21 to about 0.705 across and odd
// ones from 0.35 to about 0.84. Both ranges take in the two knob columns near 0.364 and 0.684.
constexpr Vector4QVL EvenPieceBounds{0.21, 1.4175, 0.2, 1.265};

// Knob images: left, right, top and bottom, knob 0 first.
constexpr double KnobBoxes[NumKnobs][4] = {
    {0.34089, 0.38828, 0.20916, 0.29398}, {0.65703, 0.70989, 0.20453, 0.29444}, {0.33932, 0.38906, 0.45442, 0.53519},
    {0.66068, 0.70885, 0.45581, 0.53796}, {0.33828, 0.39115, 0.70106, 0.77963}, {0.66276, 0.70495, 0.70569, 0.78704},
};
constexpr Vec2 KnobShadowOffset{-0.025, -0.035};
constexpr Vec2 KnobShadowSize{0.055, 0.0875};
constexpr double KnobShadowAlpha = 0.5;
constexpr Vector4QVL BackgroundConstraints{0.18828, 1.0 / 0.85781, 0.08052, 1.0 / 0.91805};
// The wind shadow covers -0.15 to 1 / 0.85 of the screen both ways, turning about its top-left.
constexpr Vector4QVL WindShadowConstraints{-0.15, 0.85, -0.15, 0.85};

// A resting piece lies under the knobs and a moving one passes over them, yet both stay behind the
// frame. Keep this order when adding a layer.
constexpr int RestingLayer = 0;
constexpr int KnobLayer = 1;
constexpr int MovingLayer = 2;
constexpr int FrameLayer = 5;
constexpr int WindLayer = 10;

// Flight time by distance: nothing up to 0.01 of the width, 0.5 s from 0.15 on, plus a margin.
constexpr double FlightMinDistance = 0.01;
constexpr double FlightMaxDistance = 0.15;
// With the margins below, a piece dropped right at its knob still takes 0.1 s, and a displaced
// piece crossing 0.15 or more takes 0.5 + 0.15 = 0.65 s.
constexpr double FlightMaxTime = 0.5;
constexpr double DraggedFlightAddedTime = 0.1;
constexpr double SwappedFlightAddedTime = 0.15;
// The lowering's scale completion, as opposed to the lift's.
constexpr double LoweredScaleLimit = 1.01;

const PuzzleSound PlaceSound{"sfx_puzzle_switch_11", 0.15, 0.85};
constexpr double PlaceSoundDelay = 0.2;
constexpr double SuccessSoundDelay = 0.15;

constexpr double WindTimeMin = 1.5;
constexpr double WindTimeMax = 3.5;
constexpr double GustTimeDelayMin = 13.5;
constexpr double GustTimeDelayMax = 27.5;
constexpr double GustLengthMin = 3.5;
constexpr double GustLengthMax = 7.5;
constexpr double GustTimeMult = 0.85;
constexpr double GustRotationMult = 1.35;
constexpr double RotationBase = 180.0;
constexpr double RotationMin = -2.0;
constexpr double RotationMax = 2.0;
constexpr double FirstSwayDelay = 1.0;
// The turn fills nine tenths of a sway, so a 2 s sway turns for 1.8 s and rests for 0.2 s before
// the next tween starts.
constexpr double SwayTurnShare = 0.9;

// The ID doubles as a component name: shadow and image append a suffix to it, and DragPiece gets
// the piece number back from it. Changing the format breaks those lookups.
std::string PieceID(int Piece) { return "Piece_" + std::to_string(Piece); }

bool IsOdd(int Piece) { return Piece % 2 == 1; }

}  // namespace

Scene22::Scene22() : PuzzleScreenFrame("Scene22") {
  SceneNum = 22;
  BackSceneNum = 84;
  bAddColorOverlayToScene = true;
  // LoadFrameAndBackground loads the frame itself, because it has to set the frame's layer.
  bShouldAutoLoadImage = false;
  Completion.ProgressKey = "2_Mailbox";
  Completion.SolvedValue = "open";
  Completion.ReturnDelay = ReturnDelay;
  Completion.SuccessSound = {"sfx_latch_metal_03", 1.4, 1.0};
  Completion.SuccessSoundDelay = SuccessSoundDelay;
}

// Accepts a stored board as a whole or not at all. Values must lie between 1 and 6 and also form a
// possible arrangement; one misplaced piece sends the six of them back to the start, with that
// piece's key handed along for the log.
SavedPuzzleValues Scene22::ReadPiecePositions(const SaveDictionary& PuzzleStore) {
  const std::vector<int> Start(MailboxTiles::StartPositions.begin(), MailboxTiles::StartPositions.end());
  SavedPuzzleValues Saved = PuzzleSaveValues::ReadIntegers(PuzzleStore, PieceKeyPrefix, Start, 1, NumPieces);
  if (Saved.IsStartingLayout()) return Saved;
  MailboxTiles::Arrangement Stored{};
  for (int Piece = 1; Piece <= NumPieces; ++Piece) Stored[Piece - 1] = Saved.Values[static_cast<size_t>(Piece - 1)];
  // Two pieces on one half, or a left half on a right one, is no mailbox the player can make.
  if (const int Misplaced = MailboxTiles::FirstMisplacedPiece(Stored); Misplaced > 0) {
    return PuzzleSaveValues::StartingLayout(Start, PuzzleSaveValues::KeyFor(PieceKeyPrefix, Misplaced));
  }
  return Saved;
}

// Set-up

void Scene22::Ready() {
  PuzzleScreenFrame::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.225, 0.065, 0.5, 0.2, 0.5, 12);
  SetDarkSceneAlpha(0.02);
  PlayAmbientSound("ambience_birds_03", 0.05);
  PlayRandomRepeatedDelayedSound("crows", {"sfx_misc_crow_01", "sfx_misc_crow_02"}, 35.0, 80.0, {1.15, 0.0575},
                                 {0.2, 0.2}, {0.8, 0.8});
  PlayRandomRepeatedDelayedSound(
      "birds",
      {"sfx_misc_birds1_01", "sfx_misc_birds1_02", "sfx_misc_birds1_03", "sfx_misc_birds1_04", "sfx_misc_birds1_05"},
      15.0, 35.0, {0.9, 0.9, 0.9, 0.9, 0.9}, {0.2, 0.2, 0.2, 0.2, 0.2}, {0.8, 0.8, 0.8, 0.8, 0.8});

  LoadFrameAndBackground();
  // The saved places must be in PiecePositions before LoadPieces, which creates each button
  // directly at its knob. Without an inventory the pieces keep the positions the member already
  // holds.
  if (const InventoryManager* Store = InventoryManagerRef.Get()) {
    const SavedPuzzleValues Saved = ReadPiecePositions(Store->GetPuzzleInventory());
    PuzzleSaveValues::LogIfStartingLayout(Saved, Store->GetPuzzleInventory(), GetName());
    for (int Piece = 1; Piece <= NumPieces; ++Piece)
      PiecePositions[Piece - 1] = Saved.Values[static_cast<size_t>(Piece - 1)];
  }
  SetAbsVars();
  LoadPieces();
  // Finds images and shadows by name, so it has to follow LoadPieces.
  SizePieceImages();
  LoadKnobs();
  LoadWindShadow();
  StartWind();

  if (IsProgressKeySolved()) {
    MarkSolvedOnEntry(false);
    DisableInteractionOfComponents();
  }
  // Covers a board that already shows the solution when the scene is entered, where no drop would
  // come to complete it.
  if (PiecePositions == MailboxTiles::SolvedPositions) {
    DisableInteractionOfComponents();
    CompletePuzzle(false);
  }
}

void Scene22::LoadFrameAndBackground() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no frame");
    return;
  }
  // The frame is drawn over the pieces.
  if (ImageComponent* Frame = Factory
                                  ->LoadBaseImageByAR(GetAssetPath() + "scene22.png", ScreenManager::VisibleAR,
                                                      Ref<Base2D>(this), "Base", {0.0, 0.0}, "front")
                                  .Get()) {
    Frame->SetZIndex(FrameLayer);
  }
  Factory->LoadImageFromConstraints(GetAssetPath() + "scene22_background.png", BackgroundConstraints, Ref<Base2D>(this),
                                    "background");
}

void Scene22::LoadPieces() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no pieces");
    return;
  }
  for (int Piece = 1; Piece <= NumPieces; ++Piece) {
    const bool bIsOdd = IsOdd(Piece);
    const std::string ID = PieceID(Piece);
    // PiecePositions holds positions from 1 to 6 while the knob tables are indexed from 0, so a
    // position goes through KnobOfPosition before it is used as an index.
    const int Knob = MailboxTiles::KnobOfPosition(PiecePositions[Piece - 1]);
    ButtonRectDragComponent* Button =
        Factory
            ->LoadDragRectButtonFromPosition(PositionConstraints[static_cast<size_t>(Knob)], PieceButtonSize,
                                             Ref<Base2D>(this), DragHandlerFor(this, &Scene22::DragPiece), ID,
                                             bIsOdd ? Vec2{1.0, 0.5} : Vec2{0.0, 0.5})
            .Get();
    // Kept for lookup by number, with piece 1 at index 0. GetPieceButton does the shift and the
    // range check.
    PieceButtons[static_cast<size_t>(Piece - 1)] = Button;
    ImageComponent* Shadow = Factory
                                 ->LoadImageWithCustomPosition(GetAssetPath() + (bIsOdd ? "scene22_piece_shadow2.png"
                                                                                        : "scene22_piece_shadow1.png"),
                                                               Ref<Base2D>(this), ID + "_shadow")
                                 .Get();
    ImageComponent* Image =
        Factory
            ->LoadImageWithCustomPosition(GetAssetPath() + "scene22_piece" + std::to_string(Piece) + ".png",
                                          Ref<Base2D>(this), ID + "_image")
            .Get();
    if (Button == nullptr) continue;
    Button->SetZIndex(RestingLayer);
    Button->SetupRectBounds(bIsOdd ? OddPieceBounds : EvenPieceBounds);
    // Shadow and image ride on the button: lifting scales them about the anchor with it.
    if (Shadow != nullptr) Button->AddChildComponent(Ref<BaseComponent>(Shadow));
    if (Image != nullptr) {
      Button->AddChildComponent(Ref<BaseComponent>(Image));
      Image->SetPositionOffset(bIsOdd ? OddImageOffset : EvenImageOffset);
    }
  }
}

void Scene22::LoadKnobs() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  for (int Knob = 0; Knob < NumKnobs; ++Knob) {
    // The table holds plain edges, while constraints want the right and bottom ones inverted: knob
    // 0 ends at 0.38828 and passes 1 / 0.38828, about 2.575. Image files count knobs from 1,
    // component names from 0.
    const double* Box = KnobBoxes[Knob];
    if (ImageComponent* Image =
            Factory
                ->LoadImageFromConstraints(GetAssetPath() + "scene22_knob" + std::to_string(Knob + 1) + ".png",
                                           {Box[0], 1.0 / Box[1], Box[2], 1.0 / Box[3]}, Ref<Base2D>(this),
                                           "knob" + std::to_string(Knob))
                .Get()) {
      Image->SetZIndex(KnobLayer);
    }
    if (ImageComponent* Shadow =
            Factory
                ->LoadImageWithCustomPosition(GetAssetPath() + "scene22_knob_shadow.png", Ref<Base2D>(this),
                                              "knob_" + std::to_string(Knob) + "_shadow")
                .Get()) {
      Shadow->SetComponentAlpha(KnobShadowAlpha);
      Shadow->SetZIndex(KnobLayer);
    }
  }
  // Runs after the loop because it looks the shadows up by name and gives them their size and
  // place.
  PlaceKnobShadows();
}

void Scene22::LoadWindShadow() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  const DeviceManager* Device = DeviceManagerRef.Get();
  // Android gets its own image, drawn with plain alpha; the other platforms darken the scene
  // through a multiply blend. Image and blend settings belong together, so change them as a pair.
  const bool bIsAndroid = Device != nullptr && Device->DeviceName == "Android";
  ImageComponent* Shadow =
      Factory
          ->LoadImageFromConstraints(GetAssetPath() + (bIsAndroid ? "scene22_shadow_alpha.png" : "scene22_shadow.png"),
                                     WindShadowConstraints, Ref<Base2D>(this), "ShadowImage", {1.0, 1.0}, "front")
          .Get();
  if (Shadow == nullptr) return;
  // Endless sway: it must never hold back a window resize.
  Shadow->bShouldChangeAnimationCounter = false;
  Shadow->SetZIndex(WindLayer);
  // Sways turn around this angle, so starting here keeps the first one from swinging in from far
  // away.
  Shadow->SetComponentRotation(RotationBase);
  if (bIsAndroid) {
    Shadow->SetComponentAlpha(0.85);
  } else {
    Shadow->SetComponentBrightness(0.88);
    Shadow->SetComponentAlpha(0.75);
    Shadow->SetCustomBlendMode("multiply");
  }
}

// Layout

void Scene22::HandleResize() {
  PuzzleScreenFrame::HandleResize();
  // The pixel positions of the knobs must be renewed before the pieces are placed from them. A
  // piece that is held or flying is left out, since placing it would pull it off the finger or out
  // of its flight.
  SetAbsVars();
  for (int Piece = 1; Piece <= NumPieces; ++Piece) {
    if (Piece != DraggingPieceInt && Piece != SwappingPieceInt) PlacePieceAtOnce(Piece);
  }
  SizePieceImages();
  PlaceKnobShadows();
}

void Scene22::SetAbsVars() {
  for (int Knob = 0; Knob < NumKnobs; ++Knob) {
    KnobPointsAbs[static_cast<size_t>(Knob)] = GetXYForLeadingTop(PositionConstraints[static_cast<size_t>(Knob)]);
  }
}

void Scene22::SizePieceImages() {
  const Vec2 ImageSize = GetAbsWidthHeightForRelWidthHeight(PieceButtonSize) * PieceImageScale;
  for (int Piece = 1; Piece <= NumPieces; ++Piece) {
    auto* Image = dynamic_cast<ImageComponent*>(GetComponentByName(PieceID(Piece) + "_image"));
    if (Image == nullptr) {
      Log::Line("ERROR: PieceImage == null in scene 22");
      return;
    }
    Image->SetSizeOfRect(ImageSize);
    // Image and shadow are children of the button, so this position is relative to it, and the
    // image's own offset shifts it onto the anchor.
    Image->SetComponentToPosition({0.0, 0.0});
    auto* Shadow = dynamic_cast<ImageComponent*>(GetComponentByName(PieceID(Piece) + "_shadow"));
    if (Shadow == nullptr) {
      Log::Line("ERROR: PieceImageShadow == null");
      continue;
    }
    Shadow->SetSizeOfRect(ImageSize);
    // A moving piece keeps its shadow pose, which a lift or lowering may be animating at this
    // moment.
    if (Piece != DraggingPieceInt && Piece != SwappingPieceInt) SetShadowPose(Piece, LoweredPose(), 0.0);
  }
}

void Scene22::PlaceKnobShadows() {
  const Vec2 Size = GetAbsWidthHeightForRelWidthHeight(KnobShadowSize);
  for (int Knob = 0; Knob < NumKnobs; ++Knob) {
    auto* Shadow = dynamic_cast<ImageComponent*>(GetComponentByName("knob_" + std::to_string(Knob) + "_shadow"));
    if (Shadow == nullptr) continue;
    // The shadow's corner lies up and to the left of the knob point: for knob 0 at 0.33854 across
    // and 0.21396 down.
    const Vec2 Corner = GetXYForLeadingTop(PositionConstraints[static_cast<size_t>(Knob)] + KnobShadowOffset);
    Shadow->SetDimensionOfRect({Corner.x, Corner.y, Corner.x + Size.x, Corner.y + Size.y});
  }
}

ButtonRectDragComponent* Scene22::GetPieceButton(int Piece) const {
  // Piece numbers can be -1 when no piece is meant, so anything outside 1 to 6 gives null instead
  // of reading past the array.
  if (Piece < 1 || Piece > NumPieces) return nullptr;
  return PieceButtons[static_cast<size_t>(Piece - 1)].Get();
}

int Scene22::PieceOfButton(const platform::Object* Obj) const {
  // Without this test a null object would match the first piece whose button is missing. Objects
  // that are no piece button, such as a shadow whose tween has ended, give -1.
  if (Obj == nullptr) return -1;
  for (int Piece = 1; Piece <= NumPieces; ++Piece) {
    if (Obj == GetPieceButton(Piece)) return Piece;
  }
  return -1;
}

// Reads the target from PiecePositions, so callers update that array first. It starts no tween, so
// callers that need the settling steps call OnPieceScaled themselves.
void Scene22::PlacePieceAtOnce(int Piece) {
  ButtonRectDragComponent* Button = GetPieceButton(Piece);
  if (Button == nullptr) return;
  Button->SetComponentToPosition(KnobPointAbs(MailboxTiles::KnobOfPosition(PiecePositions[Piece - 1])));
}

// Lifting, flights and settling

Scene22::ShadowPose Scene22::LoweredPose() { return {{-0.015, -0.0065}, 1.0, 0.7}; }

// Compared with the lowered pose, the shadow moves right by 0.0065 and down by 0.011, grows by
// 2.75 percent and darkens from 0.7 to 0.75.
Scene22::ShadowPose Scene22::RaisedPose() { return {{-0.0085, 0.0045}, 1.0275, 0.75}; }

// Moves, scales and fades the shadow relative to its button. A zero duration, or a missing
// animation or effect manager, sets the final pose at once, so the shadow never stays halfway
// between two poses.
void Scene22::SetShadowPose(int Piece, const ShadowPose& Pose, double Duration) {
  BaseComponent* Shadow = GetComponentByName(PieceID(Piece) + "_shadow");
  if (Shadow == nullptr) return;
  const Vec2 Offset{GetAbsWidthForRelWidth(Pose.Offset.x), GetAbsHeightForRelHeight(Pose.Offset.y)};
  AnimationManager* Animations = AnimationManagerRef.Get();
  EffectManager* Effects = EffectManagerRef.Get();
  if (Duration <= 0.0 || Animations == nullptr || Effects == nullptr) {
    Shadow->SetComponentToPosition(Offset);
    Shadow->SetComponentScale({Pose.Scale, Pose.Scale});
    Shadow->SetComponentAlpha(Pose.Alpha);
    return;
  }
  Animations->MoveNodeToXY(Ref<Base2D>(this), Ref<BaseComponent>(Shadow), Offset, Duration, true, true,
                           TweenCurve::Quad, TweenEase::InOut);
  Animations->ScaleNode(Ref<Base2D>(this), Ref<BaseComponent>(Shadow), {Pose.Scale, Pose.Scale}, Duration, true, true,
                        TweenCurve::Quad, TweenEase::InOut);
  Effects->AlphaFadeComponent(Ref<Base2D>(this), Ref<BaseComponent>(Shadow), Pose.Alpha, Duration);
}

// Scales the button, and its attached image and shadow with it. The end of this tween also reaches
// OnPieceScaled, which has to tell it apart from the end of a lowering.
void Scene22::LiftPiece(int Piece, double Duration) {
  ButtonRectDragComponent* Button = GetPieceButton(Piece);
  if (Button == nullptr) return;
  if (AnimationManager* Animations = AnimationManagerRef.Get()) {
    Animations->ScaleNode(Ref<Base2D>(this), Ref<BaseComponent>(Button), {PieceMovingScale, PieceMovingScale}, Duration,
                          true, true, TweenCurve::Quad, TweenEase::InOut);
  }
  SetShadowPose(Piece, RaisedPose(), Duration);
}

// Starts the last stage of a drop: when the button's scale tween ends, OnPieceScaled settles the
// piece. The sound is timed from the start of the lowering, not from its end.
void Scene22::LowerPiece(int Piece) {
  ButtonRectDragComponent* Button = GetPieceButton(Piece);
  if (Button == nullptr) return;
  if (AnimationManager* Animations = AnimationManagerRef.Get()) {
    Animations->ScaleNode(Ref<Base2D>(this), Ref<BaseComponent>(Button), {1.0, 1.0}, PieceScalingAnimTime, true, true,
                          TweenCurve::Quad, TweenEase::InOut);
  }
  SetShadowPose(Piece, LoweredPose(), PieceScalingAnimTime);
  PlayPuzzleSoundAfterDelay(PlaceSound, PlaceSoundDelay);
}

// Flies to the knob PiecePositions names, so the array must already hold the new place. Returns
// the flight time in seconds, or -1 when the button or the animation manager is missing; callers
// then place the piece at once and finish the steps by hand.
double Scene22::FlyPieceToKnob(int Piece, double AddedTime) {
  ButtonRectDragComponent* Button = GetPieceButton(Piece);
  AnimationManager* Animations = AnimationManagerRef.Get();
  if (Button == nullptr || Animations == nullptr) return -1.0;
  const Vec2 Target = KnobPointAbs(MailboxTiles::KnobOfPosition(PiecePositions[Piece - 1]));
  return Animations->MoveNodeToXYUsingLinearInterp(Ref<Base2D>(this), Ref<BaseComponent>(Button), Target, 0.0,
                                                   FlightMaxTime, AddedTime, FlightMinDistance, FlightMaxDistance, true,
                                                   true, TweenCurve::Quad, TweenEase::InOut);
}

void Scene22::DragPiece(const std::string& ComponentID, const std::string& EventID, Vec2 /*DelPos*/) {
  // Refusing input during flights protects DraggingPieceInt, which still names the released piece
  // until it has been lowered.
  if (bArePiecesAnimating || bPuzzleIsComplete) return;
  const int Piece = GetComponentNumber(ComponentID);
  if (Piece < 1 || Piece > NumPieces) {
    Log::Line("ERROR: " + ComponentID + " is not a piece of " + GetName());
    return;
  }
  if (EventID == DragEvent::Start) {
    // One piece at a time: a second finger on another piece lifts nothing.
    if (DraggingPieceInt != -1) return;
    SetMaxTargetFPS();
    DraggingPieceInt = Piece;
    LiftPiece(Piece, PieceScalingAnimTime);
    if (ButtonRectDragComponent* Button = GetPieceButton(Piece)) Button->SetZIndex(MovingLayer);
  } else if (EventID == DragEvent::End) {
    // The end of a drag that was refused at its start must not drop the piece another finger
    // holds.
    if (Piece != DraggingPieceInt) return;
    OnDragEnd(Piece);
  }
}

void Scene22::OnDragEnd(int Piece) {
  ButtonRectDragComponent* Button = GetPieceButton(Piece);
  if (Button == nullptr) {
    Log::Line("ERROR:  DraggingPieceButton == null on drag end");
    DraggingPieceInt = -1;
    return;
  }
  Button->SetZIndex(MovingLayer);
  // The nearest knob is measured from the button's current pixel position, so a drop always finds
  // a knob, however far away it lands.
  const int Knob = MailboxTiles::NearestKnob(KnobPointsAbs, Button->GetComponentPosition());
  DisableInteractionOfComponents();
  // Flag and count are set before a flight starts, because the fallbacks below call OnPieceScaled
  // directly and it relies on both.
  bArePiecesAnimating = true;
  NumAnimatingPiecesOnDragEnd = 1;
  // Enters the new places into PiecePositions. A result above 0 is the piece that has to make
  // room, so two pieces must settle before input returns.
  const int Other = MailboxTiles::DropOnKnob(PiecePositions, Piece, Knob);
  if (Other > 0) {
    NumAnimatingPiecesOnDragEnd = 2;
    SwappingPieceInt = Other;
    // The displaced piece ends two scale tweens, its lift and its lowering. This counts them down
    // from 2, and the second end settles it.
    SwappingPieceWhichPartOfAnim = 2;
    if (ButtonRectDragComponent* OtherButton = GetPieceButton(Other)) {
      OtherButton->SetZIndex(MovingLayer);
      OtherButton->RaiseComponent();
    }
    const double FlightTime = FlyPieceToKnob(Other, SwappedFlightAddedTime);
    // With no flight there is no lift to wait for, so the stage skips to 1 and the call settles
    // the piece, taking the count from 2 to 1.
    if (FlightTime < 0.0) {
      PlacePieceAtOnce(Other);
      SwappingPieceWhichPartOfAnim = 1;
      OnPieceScaled(Other);
    } else {
      // A third of the flight leaves the lift time to end before the landing starts the lowering:
      // a 0.15 s flight lifts in 0.05 s.
      LiftPiece(Other, FlightTime / 3.0);
    }
    // Both pieces are on the moving layer, so raising the dragged one second keeps it above the
    // other.
    Button->RaiseComponent();
  }
  if (FlyPieceToKnob(Piece, DraggedFlightAddedTime) < 0.0) {
    Log::Line("ERROR: " + GetName() + " could not animate the flight of " + PieceID(Piece));
    PlacePieceAtOnce(Piece);
    // The scale has to be back at 1 before the call, since OnPieceScaled ignores a dragged piece
    // above 1.01.
    Button->SetComponentScale({1.0, 1.0});
    OnPieceScaled(Piece);
  }
  // The solution is recognised from PiecePositions while the pieces are still flying, so
  // completion does not wait for the landing.
  if (PiecePositions == MailboxTiles::SolvedPositions) CompletePuzzle(false);
}

void Scene22::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  PuzzleScreenFrame::OnTweenComplete(Obj, Key);
  const int Piece = PieceOfButton(Obj);
  if (Piece < 0) return;
  if (Key == PositionKey) {
    OnPieceLanded(Piece);
  } else if (Key == ScaleKey) {
    OnPieceScaled(Piece);
  }
}

void Scene22::OnPieceLanded(int Piece) {
  // Landing starts the lowering, whose own end settles the piece. Position tweens of other pieces
  // are ignored.
  if (Piece == SwappingPieceInt || Piece == DraggingPieceInt) LowerPiece(Piece);
}

// Settles a piece once it is down. The displaced piece is recognised by its stage and the dragged
// one by its scale, because either may report the end of a lift first.
void Scene22::OnPieceScaled(int Piece) {
  ButtonRectDragComponent* Button = GetPieceButton(Piece);
  if (Button == nullptr) return;
  if (Piece == SwappingPieceInt) {
    // The first completion is the lift at the start of its flight.
    if (SwappingPieceWhichPartOfAnim == 2) {
      SwappingPieceWhichPartOfAnim = 1;
      return;
    }
    Button->SetZIndex(RestingLayer);
    SwappingPieceInt = -1;
    SwappingPieceWhichPartOfAnim = -1;
    // A swap that solved the puzzle did so in flight; its success sound waits until the displaced
    // piece is down.
    if (bPuzzleIsComplete) PlayPuzzleSoundAfterDelay(Completion.SuccessSound, SuccessSoundDelay);
    OnFlightSettled();
  } else if (Piece == DraggingPieceInt && bArePiecesAnimating && Button->GetComponentScale().x <= LoweredScaleLimit) {
    // A quick release can let the lift end during the flight. The piece is then still above scale
    // 1.01, so that completion is passed over and the lowering's is used.
    Button->SetZIndex(RestingLayer);
    DraggingPieceInt = -1;
    OnFlightSettled();
  }
}

void Scene22::OnFlightSettled() {
  // After a swap the first piece takes the count from 2 to 1 and stops here; the second takes it
  // to 0 and gives control back.
  if (--NumAnimatingPiecesOnDragEnd > 0) return;
  NumAnimatingPiecesOnDragEnd = 0;
  if (!bPuzzleIsComplete) EnableInteractionOfComponents();
  // Must be cleared before the waiting skip runs, or SolvePuzzle would only set its flag again and
  // return.
  bArePiecesAnimating = false;
  SetMinTargetFPS();
  if (bSolveAfterFlights) {
    // Cleared first so the skip runs once. If the drop itself solved the puzzle, SolvePuzzle
    // returns at its first test.
    bSolveAfterFlights = false;
    SolvePuzzle();
  }
}

// Solving and leaving

void Scene22::SolvePuzzle() {
  if (bPuzzleIsComplete) return;
  // Placing pieces now would clash with running flights and their count, so the skip is noted and
  // OnFlightSettled carries it out.
  if (bArePiecesAnimating) {
    bSolveAfterFlights = true;
    return;
  }
  PiecePositions = MailboxTiles::SolvedPositions;
  // The held piece is remembered before the member is cleared. With DraggingPieceInt at -1, the
  // end of its lowering below no longer counts as a drop settling.
  const int HeldPiece = DraggingPieceInt;
  DraggingPieceInt = -1;
  for (int Piece = 1; Piece <= NumPieces; ++Piece) {
    ButtonRectDragComponent* Button = GetPieceButton(Piece);
    if (Button == nullptr) {
      Log::Line("WARNING: PieceButton == null for solve puzzle at id " + std::to_string(Piece));
      continue;
    }
    PlacePieceAtOnce(Piece);
    Button->SetZIndex(RestingLayer);
    if (Piece == HeldPiece) {
      // Taken from the player's fingers and put down as a drop would: lowering it replaces its
      // lift, which would otherwise go on to leave it raised.
      Button->ResetAllDragData();
      LowerPiece(Piece);
      continue;
    }
    Button->SetComponentScale({1.0, 1.0});
    SetShadowPose(Piece, LoweredPose(), 0.0);
  }
  DisableInteractionOfComponents();
  CompletePuzzle();
}

// Writes under the prefix ReadPiecePositions reads, in piece order, so the first value is the
// position of piece 1.
void Scene22::SavePuzzleState() { SavePuzzleIntegers(PieceKeyPrefix, {PiecePositions.begin(), PiecePositions.end()}); }

// Wind

void Scene22::StartWind() {
  // Starts two separate chains: the first sway comes after 1 s, the first gust after 13.5 to 27.5
  // s. They meet only in bWindIsGusting, and each callback checks that the scene still exists
  // before it goes on.
  platform::SceneTree* Tree = GetTree();
  if (Tree == nullptr) return;
  Tree->Delay(this, platform::Random::Global().Real(GustTimeDelayMin, GustTimeDelayMax), [this] {
    if (!bSceneIsDeleted) SetWindGustParam();
  });
  Tree->Delay(this, FirstSwayDelay, [this] {
    if (!bSceneIsDeleted) RotateShadowImage();
  });
}

void Scene22::SetWindGustParam() {
  // Each call flips between calm and gust and then draws the length of the new state: 3.5 to 7.5 s
  // for a gust, 13.5 to 27.5 s for calm.
  bWindIsGusting = !bWindIsGusting;
  double NextChange = 0.0;
  if (bWindIsGusting) {
    ++NumGusts;
    NextChange = platform::Random::Global().Real(GustLengthMin, GustLengthMax);
  } else {
    NextChange = platform::Random::Global().Real(GustTimeDelayMin, GustTimeDelayMax);
  }
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, NextChange, [this] {
      if (!bSceneIsDeleted) SetWindGustParam();
    });
  }
}

// Draws one sway and schedules the next. The wind state is read here, so a gust that begins during
// a sway shows from the following one.
void Scene22::RotateShadowImage() {
  platform::Random& Random = platform::Random::Global();
  double SwayTime = Random.Real(WindTimeMin, WindTimeMax);
  double Angle = 0.0;
  if (bWindIsGusting) {
    Angle = Random.Real(RotationBase + RotationMin - RotationMax * GustRotationMult,
                        RotationBase + RotationMax * GustRotationMult);
    // Gusts sway faster: a time drawn between 1.5 and 3.5 s shrinks to between 1.275 and 2.975 s.
    SwayTime *= GustTimeMult;
  } else {
    Angle = Random.Real(RotationBase + RotationMin, RotationBase);
  }
  BaseComponent* Shadow = GetComponentByName("ShadowImage");
  AnimationManager* Animations = AnimationManagerRef.Get();
  if (Shadow != nullptr && Animations != nullptr) {
    Animations->RotateNode(Ref<Base2D>(this), Ref<BaseComponent>(Shadow), Angle, SwayTurnShare * SwayTime, true, true,
                           TweenCurve::Quad, TweenEase::InOut);
  }
  // Scheduled even when the shadow or the animation manager is missing, so the chain goes on and
  // the turn can resume later.
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, SwayTime, [this] {
      if (!bSceneIsDeleted) RotateShadowImage();
    });
  }
}
