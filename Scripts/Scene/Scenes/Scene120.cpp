/*
 * Runs a pipe puzzle in which a tap turns one tile by 90 degrees, solved once each tile stands at
 * one of its accepted angles. PieceRotations holds the state: taps and hints write the new angle
 * there first and test for completion without waiting for the tweens and fades that let the
 * picture catch up. A tile is a stack of components found again by name, so loading, placing and
 * turning all build their IDs with the same helpers. Ready restores the angles before it loads the
 * tiles, and leaving the scene stores them.
 */
#include "Scripts/Scene/Scenes/Scene120.h"

#include <algorithm>
#include <optional>

#include "Platform/Core/Log.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Tween.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InventoryManager.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

constexpr const char* PieceKeyPrefix = "s120_piece";
constexpr const char* PipePuzzleKey = "3_PipePuzzle";
constexpr const char* RotationKey = ":rotation";

constexpr Vec2 FirstGridPoint{0.3135, 0.234};
constexpr Vec2 LastGridPoint{0.775, 0.768};
constexpr double PieceSize = 0.0915;
constexpr double PieceButtonSize = 0.0725;
constexpr double BaseShadowMultiplier = 1.2;
constexpr double PieceSideShadowMultiplier = 1.35;
constexpr double BaseShadowAlpha = 0.625;
constexpr double SideShadowAlpha = 0.75;
constexpr double PieceBrightness = 0.88;
constexpr int PieceDrawOrder = 1;
// A turn from 270 goes on to just short of a full turn, so it runs forward; its end shows 0.
constexpr double FullTurnAngle = 359.9;
// Lies a little below FullTurnAngle, so a tween that ends slightly short still counts as a full
// turn, and well above 270, so the ordinary end angles are left alone.
constexpr double EndOfFullTurn = 359.0;
constexpr double HintRotationTime = 1.75 * Scene120::RotationTime;
// Both unlock times run just past their turn: RotationTime plus 0.01 for a tap, and 1.8 against
// 1.75 times RotationTime for a hint.
constexpr double TapUnlockTime = Scene120::RotationTime + 0.01;
constexpr double HintUnlockTime = 1.8 * Scene120::RotationTime;
// An image with at least this weight for the new angle fades in.
constexpr double ShowImageWeight = 0.95;
constexpr std::array<int, 4> RightAngles{0, 90, 180, 270};

struct FixedImage {
  const char* File;
  const char* ID;
  Vector4QVL Constraints;
};
const std::array<FixedImage, 4> FixedPipes{{
    {"scene120_pipe1.png", "pipe1", {0.225, 1.0 / 0.315, 0.195, 1.0 / 0.275}},
    {"scene120_pipe2.png", "pipe2", {0.77, 1.0 / 0.865, 0.195, 1.0 / 0.275}},
    {"scene120_pipe3.png", "pipe3", {0.225, 1.0 / 0.315, 0.73, 1.0 / 0.81}},
    {"scene120_pipe4.png", "pipe4", {0.77, 1.0 / 0.865, 0.73, 1.0 / 0.81}},
}};
constexpr Vector4QVL TopShadowConstraints{0.26, 1.0 / 0.83, 0.15, 1.0 / 0.32};
constexpr double TopShadowAlpha = 0.7;
constexpr double FrontLayerAlpha = 0.45;

// Types 1 and 2, 3 and 4, 5 and 6, 7 to 9 share their shadows.
int FamilyOf(int Type) {
  if (Type <= 2) return 1;
  if (Type <= 4) return 3;
  if (Type <= 6) return 5;
  return 7;
}

// Maps an angle to 0 to 3 for the weight arrays. The second modulo brings negative angles into
// range: -90 becomes 270 and gives 3.
size_t AngleIndex(int Angle) { return static_cast<size_t>(((Angle % 360) + 360) % 360 / 90); }

std::array<double, 4> WeightsFor(int Angle) {
  return EffectManager::GetAlphasForRotatedAngle(platform::DegToRad(static_cast<double>(Angle)));
}

// The side shadow's alpha for a tile at the angle. The two shadows of the straight tiles each
// stand for two opposite angles.
double SideShadowTarget(int Type, int ShadowAngle, int Angle) {
  // A straight tile at 270 has index 3, odd like the 90 shadow's index 1, so that shadow gets 0.75
  // and the 0 shadow gets 0.
  if (FamilyOf(Type) == 1) return AngleIndex(Angle) % 2 == AngleIndex(ShadowAngle) % 2 ? SideShadowAlpha : 0.0;
  return SideShadowAlpha * WeightsFor(Angle)[AngleIndex(ShadowAngle)];
}

// The bare "Piece_7" names the tap button. The pictures and shadows of the tile extend it, as in
// "Piece_7_Image_90", and OnTweenComplete recognises tile parts by this common start.
std::string PieceID(int Piece) { return "Piece_" + std::to_string(Piece); }
std::string ImageID(int Piece, int Angle) { return PieceID(Piece) + "_Image_" + std::to_string(Angle); }
std::string SideShadowID(int Piece, int Angle) {
  return PieceID(Piece) + "_" + std::to_string(Angle) + "_SideShadow";
}
std::string BaseShadowID(int Piece) { return PieceID(Piece) + "_BaseShadow"; }

}  // namespace

const std::array<Scene120::PieceDefinition, Scene120::NumPieces>& Scene120::Pieces() {
  // Each row holds type, start angle, accepted angles and hint angle, and its index is both the
  // tile number and the flat grid index. The hint angle must be one of the accepted angles, or
  // SolvePuzzle would pick the same tile again at every call. Some tiles, such as tile 8, already
  // start at an accepted angle.
  static const std::array<PieceDefinition, NumPieces> Table{{
      {1, 0, {90, 270}, 90},   {4, 0, {180}, 180},     {3, 180, {90}, 90},     {6, 0, {270}, 270},
      {6, 90, {270}, 270},     {3, 90, {180}, 180},    {3, 270, {90}, 90},     {3, 0, {90}, 90},
      {8, 0, {0, 180}, 0},     {7, 90, {270}, 270},    {8, 0, {90, 270}, 90},  {9, 0, {0, 180}, 0},
      {7, 0, {0}, 0},          {6, 90, {0}, 0},        {7, 90, {0}, 0},        {7, 0, {180}, 180},
      {5, 180, {0}, 0},        {9, 90, {0, 180}, 0},   {7, 0, {0}, 0},         {9, 0, {90, 270}, 90},
      {7, 0, {270}, 270},      {6, 0, {270}, 270},     {7, 0, {270}, 270},     {7, 0, {180}, 180},
      {8, 0, {90, 270}, 90},   {7, 90, {0}, 0},        {1, 90, {0, 180}, 0},   {4, 0, {90}, 90},
      {3, 90, {0}, 0},         {2, 0, {90, 270}, 90},  {2, 90, {90, 270}, 90}, {3, 0, {270}, 270},
      {4, 90, {0}, 0},         {5, 0, {90}, 90},       {4, 0, {270}, 270},
  }};
  return Table;
}

Scene120::Angles Scene120::StartAngles() {
  Angles Start{};
  for (int Piece = 0; Piece < NumPieces; ++Piece) Start[static_cast<size_t>(Piece)] = Pieces()[static_cast<size_t>(Piece)].StartAngle;
  return Start;
}

Scene120::Scene120() : PieceGrid(NumColumns, NumRows, FirstGridPoint, LastGridPoint) {
  SceneNum = 120;
  BackSceneNum = 117;
  bAddColorOverlayToScene = true;
}

std::vector<int> Scene120::SideShadowAngles(int Type) {
  // Decides which side shadows a tile has. Loading, placing and fading all loop over this list, so
  // a new angle here also needs its shadow picture for that family.
  switch (FamilyOf(Type)) {
    case 1:
      return {0, 90};
    case 7:
      return {0};
    default:
      return {RightAngles.begin(), RightAngles.end()};
  }
}

// Saved state

SavedPuzzleValues Scene120::ReadPieceRotations(const SaveDictionary& PuzzleStore) {
  const Angles Start = StartAngles();
  const std::vector<int> StartValues(Start.begin(), Start.end());
  const SavedPuzzleValues Saved =
      PuzzleSaveValues::ReadIntegers(PuzzleStore, PieceKeyPrefix, StartValues, 0, 270, std::nullopt, 0);
  // The start angles are all multiples of 90, so a starting layout needs no further check.
  if (Saved.IsStartingLayout()) return Saved;
  for (size_t Piece = 0; Piece < Saved.Values.size(); ++Piece) {
    // The tiles have pictures for the right angles only.
    if (Saved.Values[Piece] % 90 != 0) {
      // One unusable value, such as 45, discards the whole stored set and not just that tile; the
      // key of the offending tile goes along with the result.
      return PuzzleSaveValues::StartingLayout(StartValues, PuzzleSaveValues::KeyFor(PieceKeyPrefix, static_cast<int>(Piece)));
    }
  }
  return Saved;
}

void Scene120::SaveScene() {
  // Uses the same prefix and closing 0 as ReadPieceRotations, which reads these values back on the
  // next entry.
  SavePuzzleIntegers(PieceKeyPrefix, {PieceRotations.begin(), PieceRotations.end()}, 0);
}

// Entry and leave

void Scene120::Ready() {
  BasePuzzleGameScene::Ready();
  SetWorldEnvironmentForAct3Exterior(0.1);
  PlayAct3ExteriorAmienceSounds();
  // Set before the store is asked, so the tiles have usable angles even when there is no
  // inventory.
  PieceRotations = StartAngles();
  if (InventoryManager* Store = InventoryManagerRef.Get()) {
    // The solved mark is kept apart from the angles. On a return to a solved puzzle the water is
    // heard again, but without the sound of it starting.
    if (Store->GetValueFromMain(PipePuzzleKey) == platform::Variant("solved")) {
      bPuzzleIsComplete = true;
      PlayWaterOnSound(false);
    }
    const SavedPuzzleValues Saved = ReadPieceRotations(Store->GetPuzzleInventory());
    PuzzleSaveValues::LogIfStartingLayout(Saved, Store->GetPuzzleInventory(), GetName());
    std::copy(Saved.Values.begin(), Saved.Values.end(), PieceRotations.begin());
  } else {
    Log::Line("ERROR: InventoryManagerRef == null, " + GetName() + " starts from its start angles");
  }
  SetDarkSceneToCustomColor(platform::Color(1.35 * 211.0 / 255.0, 1.35 * 202.0 / 255.0, 1.35 * 188.0 / 255.0, 0.0));
  // From here the order matters: the sizes must be known before the tiles are placed, and the
  // tiles must be loaded before SetPiecePositions can find them by name.
  SetAbsVars();
  if (platform::Node2D* Front = FrontNode.Get()) {
    // Only the alpha changes; the front layer keeps the colour it already has.
    platform::Color Tint = Front->GetModulate();
    Tint.a = FrontLayerAlpha;
    Front->SetModulate(Tint);
  }
  LoadFixedPipes();
  LoadPieces();
  SetPiecePositions();
}

void Scene120::ExecuteOnLeaveScene() {
  BasePuzzleGameScene::ExecuteOnLeaveScene();
  // The angles reach the store here, whereas the solved mark is written by CompleteIfSolved at the
  // moment of solving.
  SaveScene();
}

void Scene120::LoadFixedPipes() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  for (const FixedImage& Pipe : FixedPipes) {
    if (ImageComponent* Image =
            Factory->LoadImageFromConstraints(GetAssetPath() + Pipe.File, Pipe.Constraints, Ref<Base2D>(this), Pipe.ID)
                .Get()) {
      Image->SetZIndex(1);
    }
  }
  ImageComponent* TopShadow = Factory
                                  ->LoadImageFromConstraints(GetAssetPath() + "scene120_topshadow.png",
                                                             TopShadowConstraints, Ref<Base2D>(this), "topshadow")
                                  .Get();
  if (TopShadow == nullptr) return;
  // One step above the fixed pipes and the tile pictures, which are both at 1, so the shadow falls
  // on them.
  TopShadow->SetZIndex(2);
  TopShadow->SetComponentAlpha(TopShadowAlpha);
  const DeviceManager* Device = DeviceManagerRef.Get();
  // Multiply blending is left out on Android only; without a DeviceManager it is still set.
  if (Device == nullptr || Device->DeviceName != "Android") TopShadow->SetCustomBlendMode("multiply");
}

void Scene120::LoadPieces() {
  for (int Piece = 0; Piece < NumPieces; ++Piece) LoadPiece(Piece);
}

void Scene120::LoadPiece(int Piece) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no tile " + std::to_string(Piece));
    return;
  }
  const int Type = Pieces()[static_cast<size_t>(Piece)].Type;
  const int Angle = PieceRotations[static_cast<size_t>(Piece)];
  // The restored angle decides both how far the parts are turned and which picture is visible, so
  // PieceRotations must be filled before this runs.
  const std::array<double, 4> Weights = WeightsFor(Angle);
  const std::string Family = "scene120_piece" + std::to_string(FamilyOf(Type));
  const Ref<Base2D> Self(this);
  // Shifts the picture by half its size, which SetPieceToPosition counts on when it gives only the
  // centre as the box's first corner. A null picture passes through, so the callers check the
  // result.
  auto Centred = [](ImageComponent* Image) {
    if (Image != nullptr) Image->SetPositionOffset({0.5, 0.5});
    return Image;
  };

  if (ImageComponent* Base = Centred(
          Factory->LoadImageWithCustomPosition(GetAssetPath() + Family + "_base_shadow.png", Self, BaseShadowID(Piece))
              .Get())) {
    Base->SetComponentRotation(Angle);
    Base->SetComponentAlpha(BaseShadowAlpha);
  }
  // Side shadows are never rotated, unlike the base shadow and the pictures. Each is made for one
  // angle, and only their alpha changes when the tile turns.
  for (const int ShadowAngle : SideShadowAngles(Type)) {
    ImageComponent* Side = Centred(Factory
                                       ->LoadImageWithCustomPosition(GetAssetPath() + Family + "_" +
                                                                         std::to_string(ShadowAngle) + "_shadow.png",
                                                                     Self, SideShadowID(Piece, ShadowAngle))
                                       .Get());
    if (Side != nullptr) Side->SetComponentAlpha(SideShadowTarget(Type, ShadowAngle, Angle));
  }
  for (const int ImageAngle : RightAngles) {
    ImageComponent* Image = Centred(Factory
                                        ->LoadImageWithCustomPosition(GetAssetPath() + "scene120_piece" +
                                                                          std::to_string(Type) + "_" +
                                                                          std::to_string(ImageAngle) + ".png",
                                                                      Self, ImageID(Piece, ImageAngle))
                                        .Get());
    if (Image == nullptr) continue;
    Image->SetZIndex(PieceDrawOrder);
    Image->SetComponentBrightness(PieceBrightness);
    // All four pictures get the same rotation, including the hidden ones, so that any of them can
    // fade in without a jump.
    Image->SetComponentRotation(Angle);
    // The 0 picture stays opaque at every angle, so the tile never becomes see-through while the
    // other pictures fade over it.
    Image->SetComponentAlpha(ImageAngle == 0 ? 1.0 : Weights[AngleIndex(ImageAngle)]);
  }
  Factory->LoadTapRectButtonWithCustomPosition(
      Self,
      [Scene = Ref<Scene120>(this)](const std::string& ComponentID) {
        if (Scene120* Live = Scene.Get()) Live->TapOnPiece(ComponentID);
      },
      PieceID(Piece));
}

// Layout

void Scene120::HandleResize() {
  BasePuzzleGameScene::HandleResize();
  // The sizes come first because SetPiecePositions builds its boxes from them.
  SetAbsVars();
  SetPiecePositions();
}

void Scene120::SetAbsVars() {
  // Both sizes derive from the width alone, so the tiles stay square whatever the shape of the
  // screen.
  PieceSizeAbs = GetAbsWidthForRelWidth(PieceSize);
  PieceButtonSizeAbs = GetAbsWidthForRelWidth(PieceButtonSize);
}

void Scene120::SetPiecePositions() {
  for (int Piece = 0; Piece < NumPieces; ++Piece) SetPieceToPosition(Piece);
}

void Scene120::SetPieceToPosition(int Piece) {
  // The tile number is used directly as the grid's flat index; a tile without a grid point is left
  // where it is.
  const std::optional<Vec2> Point = PieceGrid.GetGridValueForFlatIndex(Piece);
  if (!Point) return;
  const Vec2 Centre = GetXYForLeadingTop(*Point);
  // Centred pictures stand on the box's first corner.
  auto PlaceCentred = [&](const std::string& ID, double Side) {
    if (auto* Image = dynamic_cast<ImageComponent*>(GetComponentByName(ID))) {
      Image->SetDimensionOfRect({Centre.x, Centre.y, Centre.x + Side, Centre.y + Side}, true, true, 1.0, 1.0, false);
    }
  };
  if (GetComponentByName(BaseShadowID(Piece)) == nullptr) Log::Line("WARNING: PieceBaseShadowImage == null");
  // The shadows are larger than the tile, 1.2 times for the base and 1.35 times for the sides, and
  // share its centre, so they reach out evenly around it.
  PlaceCentred(BaseShadowID(Piece), BaseShadowMultiplier * PieceSizeAbs);
  for (const int Angle : RightAngles) PlaceCentred(ImageID(Piece, Angle), PieceSizeAbs);
  for (const int Angle : SideShadowAngles(Pieces()[static_cast<size_t>(Piece)].Type)) {
    PlaceCentred(SideShadowID(Piece, Angle), PieceSideShadowMultiplier * PieceSizeAbs);
  }
  if (auto* Button = dynamic_cast<ButtonRectTapComponent*>(GetComponentByName(PieceID(Piece)))) {
    // The button has no centring offset like the pictures, so its box is built around the centre
    // by hand.
    const double Half = PieceButtonSizeAbs / 2.0;
    Button->SetDimensionOfRect({Centre.x - Half, Centre.y - Half, Centre.x + Half, Centre.y + Half}, true, true, false);
  }
}

// Turning

int Scene120::GetPieceNumFromID(const std::string& ComponentID) {
  const size_t Underscore = ComponentID.rfind('_');
  // Accepts one or two characters after the last underscore: "Piece_7" and "Piece_34" pass,
  // "Piece_" and "Piece_100" give -1. The limit also keeps the number below from overflowing.
  if (Underscore == std::string::npos || Underscore + 1 >= ComponentID.size() || ComponentID.size() - Underscore > 3) {
    return -1;
  }
  int Piece = 0;
  for (size_t Index = Underscore + 1; Index < ComponentID.size(); ++Index) {
    const char Digit = ComponentID[Index];
    if (Digit < '0' || Digit > '9') return -1;
    Piece = Piece * 10 + (Digit - '0');
  }
  // Two digits can still exceed the last tile, and the result is used as an array index.
  return Piece < NumPieces ? Piece : -1;
}

void Scene120::TapOnPiece(const std::string& ComponentID) {
  if (!CanTransitionScene()) return;
  // Tested before the lock, so the message also appears while the last turn is still running.
  if (bPuzzleIsComplete) {
    AnimateMainLabel("The water's running through. These pipes don't need any more turning.", 3.9,
                     "INGAMETEXT_108");
    return;
  }
  if (bLockPuzzle) return;
  const int Piece = GetPieceNumFromID(ComponentID);
  if (Piece < 0) {
    Log::Line("ERROR: " + ComponentID + " is not a tile of " + GetName());
    return;
  }
  SetMaxTargetFPS();
  // Blocks further taps until UnlockPuzzleLock, so a second turn cannot start on a half-turned
  // tile. The raised frame rate ends there too.
  bLockPuzzle = true;
  // A reference into PieceRotations: assigning to it changes the recorded state at once, ahead of
  // the animation.
  int& Angle = PieceRotations[static_cast<size_t>(Piece)];
  const int NewAngle = (Angle + 90) % 360;
  const std::array<double, 4> Weights = WeightsFor(NewAngle);
  if (Angle == 270) {
    // The record says 0 while the parts turn on to 359.9. A tween straight to 0 would spin the
    // tile backwards through 180 and 90.
    Angle = 0;
    RotatePieceTo(Piece, FullTurnAngle, RotationTime);
    FadePieceImage(Piece, 270, 0.0, RotationTime);
    // Earlier turns faded these pictures in and left them visible. They go at once, or they would
    // still cover the 0 picture after the 270 picture has faded.
    for (const int Hidden : {90, 180}) {
      if (BaseComponent* Image = GetComponentByName(ImageID(Piece, Hidden))) Image->SetComponentAlpha(0.0);
    }
  } else {
    Angle = NewAngle;
    RotatePieceTo(Piece, NewAngle, RotationTime);
    for (const int ImageAngle : RightAngles) {
      // Only the picture for the new angle is faded in; the previous one stays visible beneath it,
      // so there is no gap during the fade.
      if (Weights[AngleIndex(ImageAngle)] >= ShowImageWeight) FadePieceImage(Piece, ImageAngle, 1.0, RotationTime);
    }
  }
  AnimateSideShadows(Piece, NewAngle, RotationTime);
  // Relies on the new angle already being recorded, so the water starts with the last turn and not
  // after it.
  CompleteIfSolved();
  PlayPuzzleSound();
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, TapUnlockTime, [this] {
      // The scene may be left before the delay ends, hence the test.
      if (!bSceneIsDeleted) UnlockPuzzleLock();
    });
  }
}

void Scene120::RotatePieceTo(int Piece, double Degrees, double Time) {
  AnimationManager* Animations = AnimationManagerRef.Get();
  // The hidden pictures turn along with the visible one. Side shadows are left out because they
  // only fade.
  std::vector<std::string> IDs{BaseShadowID(Piece)};
  for (const int Angle : RightAngles) IDs.push_back(ImageID(Piece, Angle));
  for (const std::string& ID : IDs) {
    BaseComponent* Part = GetComponentByName(ID);
    if (Part == nullptr) continue;
    if (Animations == nullptr) {
      // Without an AnimationManager no tween ends, so the reset of a full turn to 0 that
      // OnTweenComplete would do happens here.
      Part->SetComponentRotation(Degrees >= EndOfFullTurn ? 0.0 : Degrees);
      continue;
    }
    Animations->RotateNode(Ref<Base2D>(this), Ref<BaseComponent>(Part), Degrees, Time, true, false,
                           platform::TweenCurve::Quad, platform::TweenEase::InOut);
  }
}

void Scene120::FadePieceImage(int Piece, int ImageAngle, double Alpha, double Time) {
  BaseComponent* Image = GetComponentByName(ImageID(Piece, ImageAngle));
  if (Image == nullptr) return;
  if (EffectManager* Effects = EffectManagerRef.Get()) {
    Effects->AlphaFadeComponent(Ref<Base2D>(this), Ref<BaseComponent>(Image), Alpha, Time, false);
  } else {
    Image->SetComponentAlpha(Alpha);
  }
}

void Scene120::AnimateSideShadows(int Piece, int NewAngle, double Time) {
  const int Type = Pieces()[static_cast<size_t>(Piece)].Type;
  // The single shadow of the corner tiles keeps what it showed on entry.
  if (FamilyOf(Type) == 7) return;
  EffectManager* Effects = EffectManagerRef.Get();
  for (const int ShadowAngle : SideShadowAngles(Type)) {
    BaseComponent* Side = GetComponentByName(SideShadowID(Piece, ShadowAngle));
    if (Side == nullptr) continue;
    // Example for a straight tile going from 90 to 180: the 90 shadow fades to 0 and the 0 shadow
    // rises to 0.75, since 0 and 180 share it.
    const double Target = SideShadowTarget(Type, ShadowAngle, NewAngle);
    if (Effects == nullptr) {
      Side->SetComponentAlpha(Target);
      continue;
    }
    // A shadow going away fades out slower at the end, one coming in eases out.
    Effects->AlphaFadeImage(Ref<Base2D>(this), Ref<platform::CanvasItem>(Side), Target, Time,
                            platform::TweenCurve::Quad,
                            Target <= 0.0 ? platform::TweenEase::OutIn : platform::TweenEase::Out);
  }
}

void Scene120::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BasePuzzleGameScene::OnTweenComplete(Obj, Key);
  // Other tweens, such as the fades, end here too; only rotations of tile parts matter.
  if (Key != RotationKey) return;
  auto* Part = dynamic_cast<BaseComponent*>(Obj);
  if (Part == nullptr || Part->ComponentID.find("Piece_") == std::string::npos) return;
  // Brings 359.9 back to 0 once the turn has ended. Without it the next turn, to 90, would run
  // backwards by almost 270 degrees.
  if (Part->GetComponentRotation(false) >= EndOfFullTurn) Part->SetComponentRotation(0.0);
}

void Scene120::UnlockPuzzleLock() {
  // Shared end of tap and hint turns; it undoes both the lock and the raised frame rate that
  // TapOnPiece sets.
  bLockPuzzle = false;
  SetMinTargetFPS();
}

// Completion and hints

bool Scene120::IsPieceRight(int Piece) const {
  // Several tiles accept two opposite angles, so the test is for membership and not for equality
  // with the hint angle.
  const std::vector<int>& Accepted = Pieces()[static_cast<size_t>(Piece)].AcceptedAngles;
  return std::find(Accepted.begin(), Accepted.end(), PieceRotations[static_cast<size_t>(Piece)]) != Accepted.end();
}

bool Scene120::CheckIfComplete() const {
  for (int Piece = 0; Piece < NumPieces; ++Piece) {
    if (!IsPieceRight(Piece)) return false;
  }
  return true;
}

int Scene120::GetNextPieceRotationForHint(int Piece) const { return Pieces()[static_cast<size_t>(Piece)].HintAngle; }

void Scene120::CompleteIfSolved() {
  if (!CheckIfComplete()) return;
  bPuzzleIsComplete = true;
  // Ready looks for exactly this key and value to know that the puzzle is solved.
  if (InventoryManager* Store = InventoryManagerRef.Get()) Store->SetValueInMain(PipePuzzleKey, "solved");
  PlayWaterOnSound(true);
}

void Scene120::SolvePuzzle() {
  const auto Done = [this] { AnimateMainLabel("INGAMETEXT_666", 3.5); };
  if (bPuzzleIsComplete) {
    Done();
    return;
  }
  // Each call turns one tile, the first wrong one in tile order. From the starting layout the
  // first call takes tile 0 from 0 to 90 and the next takes tile 1 from 0 to 180; tile 8 is
  // skipped because it starts right.
  int Piece = 0;
  while (Piece < NumPieces && IsPieceRight(Piece)) ++Piece;
  if (Piece == NumPieces) {
    Done();
    return;
  }
  const int HintAngle = GetNextPieceRotationForHint(Piece);
  // Recorded before the animation, as for a tap, so CompleteIfSolved below already counts this
  // tile.
  PieceRotations[static_cast<size_t>(Piece)] = HintAngle;
  // Straight to the angle, without wrapping: from 270 back through 180 and 90 to 0.
  RotatePieceTo(Piece, HintAngle, HintRotationTime);
  const std::array<double, 4> Weights = WeightsFor(HintAngle);
  for (const int ImageAngle : RightAngles) {
    // A hint can jump by more than 90 degrees, so each picture is sent to its final alpha, where a
    // tap only fades in the new one.
    FadePieceImage(Piece, ImageAngle, ImageAngle == 0 ? 1.0 : Weights[AngleIndex(ImageAngle)], HintRotationTime);
  }
  AnimateSideShadows(Piece, HintAngle, HintRotationTime);
  CompleteIfSolved();
  PlayPuzzleSound();
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, HintUnlockTime, [this] {
      if (!bSceneIsDeleted) UnlockPuzzleLock();
    });
  }
}

void Scene120::PlayPuzzleSound() { PlaySound("sfx_puzzle_switch_21", 0.5, false, 0.0, 1.1); }

void Scene120::PlayWaterOnSound(bool bPlayInitialSound) {
  // Played only at the moment of solving; the two ambience sounds below also play when a solved
  // puzzle is entered again.
  if (bPlayInitialSound) PlaySound("sfx_misc_waterpipes_01", 1.95);
  PlaySound("ambience_pipes_02", 0.02, true, 0.0, 0.85);
  PlaySound("ambience_pipes_03", 0.065, true);
}
