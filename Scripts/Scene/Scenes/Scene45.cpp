/*
 * Runs the fuse-box puzzle: fuses are dragged between slots, gauges show the resulting readings,
 * and readings equal to FuseBoard::TargetReadings turn the power on. FusePositions holds the slot
 * of each fuse and changes as soon as a fuse is dropped, placed or moved by a hint, while
 * FuseMotions tracks the animation that follows. OnTweenComplete carries a move on from pop to
 * slide to LandFuse, and the last landing measures again through SetVoltageLevels, which also
 * detects the solution. Ready reads the saved keys before it loads the fuses, because their
 * presence, place and locks depend on them.
 */
#include "Scripts/Scene/Scenes/Scene45.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Tween.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/Scenes/Act1Tunnel.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

constexpr const char* FuseKeyPrefix = "s45_fuse";
constexpr const char* PositionKey = ":position";
constexpr const char* ScaleKey = ":scale";
constexpr const char* LightsOnOverlay = "Overlay_lightson";
constexpr const char* LightsOffOverlay = "Overlay_lightsoff";
constexpr const char* SparkID = "sparksheet";
constexpr const char* LightsLoop = "ambience_buzzinglights_03";
constexpr Vec2 LightsLoopPoint{0.375, 0.5};

// Indexed by the slot number that FusePositions and the saved values use, so reordering the points
// would move the fuses of existing saves.
constexpr Vec2 SlotPoints[FuseBoard::NumSlots] = {
    {0.45052, 0.17492}, {0.67682, 0.17492}, {0.2013, 0.48496}, {0.65365, 0.43961},
    {0.40469, 0.70245}, {0.56328, 0.57149}, {0.74453, 0.70245},
};
constexpr Vec2 FuseLocationOffset{0.0005, -0.001};
// Where an absent fuse waits, out of sight.
constexpr Vec2 HiddenPoint{0.15, 0.1};
constexpr Vec2 FuseSize{0.1035, 0.1};
// Picture number by fuse number: fuse 0 shows scene45_piece4.png, and fuses 2 and 4 share piece 2.
constexpr int FuseTypes[Scene45::NumFuses] = {4, 3, 2, 5, 2, 1, 3, 6};
constexpr double FuseBrightness = 0.88;
constexpr int LiftedLayer = 2;
constexpr double PopScale = 1.2;
constexpr double PopTime = 0.125;

// Left, right, top and bottom of each gauge's dial.
constexpr double DialBoxes[FuseBoard::NumGauges][4] = {
    {0.8349, 0.88282, 0.10967, 0.25926},
    {0.83542, 0.88203, 0.37529, 0.52361},
    {0.83568, 0.88203, 0.64044, 0.78843},
};
constexpr Vec2 TickerSize{0.05, 0.035};
// The mark above the scale's top, where the tickers rest before the first reading.
constexpr int TopMarkReading = 7;
// Shortens the ticker moves for loading and resizing: a longest move of 1.3 takes 0.013, so the
// tickers appear at their readings practically at once.
constexpr double SetupMoveMult = 0.01;

// Around the blown fuse in slot 0.
const Vector4QVL SparkBox{0.40, 1.0 / 0.50, 0.10, 1.0 / 0.26};
constexpr double FirstSparkDelay = 0.75;
constexpr double MinSparkWait = 1.55;
constexpr double MaxSparkWait = 2.5;
constexpr double MissingFuseReminderDelay = 30.0;

// Converts a dial's edges into constraint form, where the right and bottom edges are given as
// reciprocals: a right edge of 0.88282 becomes about 1.133, while left and top stay as they are.
Vector4QVL DialConstraints(int Gauge) {
  const double* Box = DialBoxes[Gauge];
  return {Box[0], 1.0 / Box[1], Box[2], 1.0 / Box[3]};
}

std::string FuseNumber(int Fuse) { return std::to_string(Fuse); }
// DragFuse gets the fuse number back out of this ID and GetFuseButton builds it anew, so the
// format has to stay the same for both.
std::string ButtonID(int Fuse) { return "Fuse_" + FuseNumber(Fuse) + "_Button"; }
std::string ImageID(int Fuse) { return "Fuse_" + FuseNumber(Fuse); }
std::string ShadowID(int Fuse) { return "Fuse_" + FuseNumber(Fuse) + "_Shadow"; }
std::string TickerID(int Gauge) { return "Ticker" + std::to_string(Gauge); }

// The share of a move's extra time for its distance: 0 up to a hundredth of the width, 1 from a
// fifth of it.
double DistanceShare(double Distance, double Width) {
  // With a width of 1000 the limits are 10 and 200: a distance of 105 gives 95 / 190 = 0.5, 5
  // gives 0 and 400 gives 1. The width must be above 0, since the divisor is 0.19 of it.
  const double Shortest = 0.01 * Width;
  const double Longest = 0.2 * Width;
  return (std::clamp(Distance, Shortest, Longest) - Shortest) / (Longest - Shortest);
}

platform::Color Rgb(double R, double G, double B) { return platform::Color(R / 255.0, G / 255.0, B / 255.0, 1.0); }

}  // namespace

Scene45::Scene45() : PuzzleScreenFrame("Scene45") {
  SceneNum = 45;
  BackSceneNum = 41;
  bShouldAutoLoadImage = false;
  bAddColorOverlayToScene = true;
  // Half of the usual side overflow; the wide-screen adjustment stays in force.
  ScreenOffsetXBias = 0.5;
}

bool Scene45::IsAndroid() const {
  const DeviceManager* Device = DeviceManagerRef.Get();
  return Device != nullptr && Device->DeviceName == "Android";
}

void Scene45::Ready() {
  PuzzleScreenFrame::Ready();
  const InventoryManager* Store = InventoryManagerRef.Get();
  // Only a stored Difficulty of 1 clears the flag; without a store the game counts as normal.
  // StartDrag uses it for the reminder about the missing fuse.
  bIsNormalDifficulty = Store == nullptr || Store->GetValueFromMain("Difficulty").AsInt(0) != 1;
  AnimateWorldEnvironmentForSceneTransition(0.05, 0.015);
  bPowerIsOn = act1tunnel::IsPowerOn(*this);
  // With the power on at entry the way back goes to the tunnel entrance, which itself leads
  // straight here in the light. If the power comes on during the visit, the way back stays 41,
  // where the flashlight item is switched off.
  if (bPowerIsOn) BackSceneNum = 40;
  PlayAmbientSound("ambience_vent_01", 0.3, 0.5, 1.0);
  room::LoadBasePicture(*this, "scene45.png");

  bPuzzleIsComplete = room::ReadKey(*this, "1_Fusebox", "closed") == "solved";
  LoadLights();
  if (bPowerIsOn) {
    PlayPositionSound(LightsLoop, LightsLoopPoint, 0.3, true, 0.4);
  } else {
    act1tunnel::StartFlashlightFlicker(*this);
  }
  // IsFusePresent depends on these two flags, so they are set before the slots are checked and the
  // fuses built. The fallbacks describe an untouched box: blown fuse in, replacement not yet
  // placed.
  bIsBadFusePlaced = room::ReadKey(*this, "1_FirstFuse", "placed") == "placed";
  bIsGoodFusePlaced = room::ReadKey(*this, "1_Fuse", "no") == "placed";
  if (bIsBadFusePlaced && !bPowerIsOn) StartSparks();

  LoadOverlays();
  if (ComponentManager* Factory = ComponentManagerRef.Get()) {
    Factory->LoadItemRectButtonFromConstraints({0.15, 1.0 / 0.90909, 0.1, 1.0 / 0.90909}, Ref<Base2D>(this),
                                               TapHandlerFor(this, &Scene45::PlaceFuse), "PlaceFuseButton");
  }
  LoadTickers();
  // Without readable slots Ready ends here: lights, overlays and gauges are loaded, but no fuse is
  // built and no reading taken.
  if (!LoadFusePositions()) return;
  LoadFuses();
  // A board saved in its solved arrangement meets the target again here and runs TurnOnPower once
  // more; false keeps the switch-on sounds out of it.
  SetVoltageLevels(SetupMoveMult, false);
}

// Returns false only if there is no store or a fuse has no saved value. An arrangement that can be
// read but puts two fuses in one slot is repaired instead, so that afterwards each present fuse
// has a slot to itself.
bool Scene45::LoadFusePositions() {
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null, " + GetName() + " has no fuses");
    return false;
  }
  for (int Fuse = 0; Fuse < NumFuses; ++Fuse) {
    if (Store->GetValueFromPuzzle(FuseKeyPrefix + FuseNumber(Fuse)).IsNull()) {
      Log::Line("ERROR: FusePosition == null for " + FuseNumber(Fuse));
      return false;
    }
  }
  const std::vector<int> Read = LoadPuzzleIntegers(FuseKeyPrefix, {FuseBoard::StartSlots.begin(), FuseBoard::StartSlots.end()},
                                                   0, FuseBoard::NumSlots - 1, std::nullopt, 0);
  std::copy(Read.begin(), Read.end(), FusePositions.begin());
  // Two of the other fuses in one slot would leave no free slot for the replacement.
  FuseBoard::Counting bOthers = PresentFuses();
  // The replacement is checked by itself further down, where a clash moves that one fuse instead
  // of resetting the whole board.
  bOthers[FuseBoard::ReplacementFuse] = false;
  std::array<bool, FuseBoard::NumSlots> bIsTaken{};
  for (int Fuse = 0; Fuse < NumFuses; ++Fuse) {
    if (!bOthers[static_cast<size_t>(Fuse)]) continue;
    bool& bTaken = bIsTaken[static_cast<size_t>(FuseBoard::SlotOf(FusePositions, Fuse))];
    if (bTaken) {
      Log::Line("ERROR: Saved fuse slots share slot " + std::to_string(FuseBoard::SlotOf(FusePositions, Fuse)) +
                " in " + GetName() + ", which starts from its starting layout");
      FusePositions = FuseBoard::StartSlots;
      // One clash is enough, since the reset replaces the whole arrangement. bOthers stays valid
      // because it depends on presence, not on slots.
      break;
    }
    bTaken = true;
  }
  // Only the back arrow saves the slots, so a replacement placed since the last such exit reads
  // back the slot it had before it was placed, where a fuse moved into the free slot may now be.
  // It goes into the slot the saved arrangement leaves free; the rest stays as saved.
  const int ReplacementSlot = FuseBoard::SlotOf(FusePositions, FuseBoard::ReplacementFuse);
  // Example: the replacement reads back slot 4, but an ordinary fuse was saved there too. The
  // ordinary fuse keeps slot 4 and the replacement gets the slot that no other present fuse holds.
  if (bIsGoodFusePlaced && FuseBoard::GetOccupant(FusePositions, bOthers, ReplacementSlot)) {
    if (const std::optional<int> Free = FuseBoard::GetFreeSlot(FusePositions, bOthers)) {
      FusePositions[FuseBoard::ReplacementFuse] = *Free;
    }
  }
  return true;
}

FuseBoard::Counting Scene45::PresentFuses() const {
  FuseBoard::Counting bIsPresent{};
  for (int Fuse = 0; Fuse < NumFuses; ++Fuse) bIsPresent[static_cast<size_t>(Fuse)] = IsFusePresent(Fuse);
  return bIsPresent;
}

// The replacement and the blown fuse come and go with their flags, the others are there for good.
// PlaceFuse accepts the replacement only after the blown fuse is out, so the two do not compete
// for a slot.
bool Scene45::IsFusePresent(int Fuse) const {
  if (Fuse == FuseBoard::ReplacementFuse) return bIsGoodFusePlaced;
  if (Fuse == FuseBoard::BlownFuse) return bIsBadFusePlaced;
  return Fuse > 0 && Fuse < NumFuses;
}

// Components

void Scene45::LoadLights() {
  // Both lights are loaded invisible, whatever the state, so that TurnOnLights can fade from one
  // to the other.
  room::LoadBasePicture(*this, "scene45_redlight.png", "redlight", 0.0);
  room::LoadBasePicture(*this, "scene45_greenlight.png", "greenlight", 0.0);
  room::SetAlpha(*this, bPuzzleIsComplete ? "greenlight" : "redlight", 1.0);
}

void Scene45::LoadOverlays() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  const bool bAndroid = IsAndroid();
  const auto LoadOverlay = [&](const std::string& File, const std::string& ID) {
    ImageComponent* Overlay =
        Factory->LoadBaseImageByAR(GetAssetPath() + File, ScreenManager::VisibleAR, Ref<Base2D>(this), ID, {0.0, 0.0},
                                   "front")
            .Get();
    if (Overlay == nullptr) return Overlay;
    Overlay->SetZIndex(3);
    // Android gets no additive blending here but pictures of its own, with their own tints and
    // strengths. File, tint and alpha therefore belong together and have to be changed together
    // for each platform.
    if (!bAndroid) Overlay->SetCustomBlendMode("add");
    return Overlay;
  };
  if (ImageComponent* LightsOn =
          LoadOverlay(bAndroid ? "scene45_lightson_alpha_overlay.png" : "scene45_lightson_overlay.png", LightsOnOverlay)) {
    LightsOn->SetComponentTint(bAndroid ? Rgb(250, 194, 150) : Rgb(128, 92, 64));
    // In the dark the lit overlay is loaded too, at alpha 0, so that TurnOnLights has something to
    // fade in.
    LightsOn->SetComponentAlpha(bPowerIsOn ? (bAndroid ? 85.0 : 162.0) / 255.0 : 0.0);
  }
  if (!bPowerIsOn) {
    if (ImageComponent* LightsOff = LoadOverlay(
            bAndroid ? "scene45_lightsoff_alpha_overlay.png" : "scene45_lightsoff_overlay.png", LightsOffOverlay)) {
      LightsOff->SetComponentTint(bAndroid ? Rgb(255, 228, 204) : Rgb(102, 97, 84));
      LightsOff->SetComponentAlpha(bAndroid ? 0.4 : 1.0);
    }
  }
  SetDarkSceneToCustomColor(bAndroid ? Rgb(10, 9, 5) : Rgb(255, 250, 237));
}

void Scene45::LoadTickers() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  for (int Gauge = 0; Gauge < FuseBoard::NumGauges; ++Gauge) {
    if (ImageComponent* Ticker =
            Factory->LoadImageWithCustomPosition(GetAssetPath() + "scene45_ticker.png", Ref<Base2D>(this),
                                                 TickerID(Gauge))
                .Get()) {
      Ticker->SetComponentTint(platform::Color(0.7, 0.7, 0.7, 1.0));
    }
  }
  PlaceTickers();
  for (int Gauge = 0; Gauge < FuseBoard::NumGauges; ++Gauge) {
    // Ticker IDs count from 0, but the glass and gauge IDs and files from 1: the first dial has
    // Ticker0, Glass1 and Gauge1.
    const std::string Number = std::to_string(Gauge + 1);
    if (ImageComponent* Glass = Factory
                                    ->LoadImageFromConstraints(GetAssetPath() + "scene45_glass" + Number + ".png",
                                                               DialConstraints(Gauge), Ref<Base2D>(this),
                                                               "Glass" + Number)
                                    .Get()) {
      Glass->SetComponentTint(Rgb(106, 121, 128));
      Glass->SetComponentAlpha(135.0 / 255.0);
    }
  }
  for (int Gauge = 0; Gauge < FuseBoard::NumGauges; ++Gauge) {
    const std::string Number = std::to_string(Gauge + 1);
    Factory->LoadImageFromConstraints(GetAssetPath() + "scene45_gauge" + Number + ".png", DialConstraints(Gauge),
                                      Ref<Base2D>(this), "Gauge" + Number);
  }
}

void Scene45::PlaceTickers() {
  const Vec2 Size = GetAbsWidthHeightForRelWidthHeight(TickerSize);
  for (int Gauge = 0; Gauge < FuseBoard::NumGauges; ++Gauge) {
    auto* Ticker = dynamic_cast<ImageComponent*>(GetComponentByName(TickerID(Gauge)));
    if (Ticker == nullptr) continue;
    const Vec2 At = GetTickerLocationForVoltage(Gauge, TopMarkReading);
    Ticker->SetDimensionOfRect({At.x, At.y, At.x + Size.x, At.y + Size.y});
  }
}

void Scene45::LoadFuses() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no fuses");
    return;
  }
  for (int Fuse = 0; Fuse < NumFuses; ++Fuse) {
    ButtonRectDragComponent* Button =
        Factory
            ->LoadDragRectButtonWithCustomPosition(Ref<Base2D>(this), DragHandlerFor(this, &Scene45::DragFuse),
                                                   ButtonID(Fuse))
            .Get();
    ImageComponent* Image =
        Factory
            ->LoadImageWithCustomPosition(GetAssetPath() + "scene45_piece" + std::to_string(FuseTypes[Fuse]) + ".png",
                                          Ref<Base2D>(this), ImageID(Fuse))
            .Get();
    ImageComponent* Shadow = Factory
                                 ->LoadImageWithCustomPosition(GetAssetPath() + "scene45_piece_shadow.png",
                                                               Ref<Base2D>(this), ShadowID(Fuse))
                                 .Get();
    // Without its button a fuse is skipped, since picture and shadow are attached to the button
    // and every move, lock and drag goes through it.
    if (Button == nullptr) {
      Log::Line("ERROR: FuseButton == null");
      continue;
    }
    Button->SetPositionOffset({0.5, 0.5});
    if (Image != nullptr) {
      Image->SetComponentBrightness(FuseBrightness);
      Button->AddChildComponent(Ref<BaseComponent>(Image));
    }
    if (Shadow != nullptr) {
      Shadow->SetComponentAlpha(BaseShadowAlpha);
      Button->AddChildComponent(Ref<BaseComponent>(Shadow));
    }
    // Layer 2 puts the blown fuse above the spark sprite on layer 1 and below the overlays on
    // layer 3.
    if (Fuse == FuseBoard::BlownFuse) Button->SetZIndex(LiftedLayer);
    if (!IsFusePresent(Fuse)) Button->LockInteraction();
  }
  SetupFuses();
  if (bPuzzleIsComplete) SetFusesLocked(true);
}

// Layout

Vec2 Scene45::GetSlotPoint(int Slot) const { return GetXYForLeadingTop(SlotPoints[Slot] + FuseLocationOffset); }

ButtonRectDragComponent* Scene45::GetFuseButton(int Fuse) const {
  if (Fuse < 0 || Fuse >= NumFuses) return nullptr;
  return dynamic_cast<ButtonRectDragComponent*>(GetComponentByName(ButtonID(Fuse)));
}

// Compares the object itself with the fuse buttons. Fuse pictures, shadows, tickers and null all
// give -1, which lets OnTweenComplete ignore their tweens.
int Scene45::GetFuseOfButton(const platform::Object* Obj) const {
  for (int Fuse = 0; Fuse < NumFuses; ++Fuse) {
    if (Obj != nullptr && Obj == GetFuseButton(Fuse)) return Fuse;
  }
  return -1;
}

void Scene45::SetupFuses() {
  for (int Fuse = 0; Fuse < NumFuses; ++Fuse) SetupFuse(Fuse);
}

// Puts a fuse at its slot, or at the hidden point with alpha 0 if it is absent. It never raises
// the alpha again, so PlaceFuse has to make the replacement visible itself.
void Scene45::SetupFuse(int Fuse) {
  ButtonRectDragComponent* Button = GetFuseButton(Fuse);
  if (Button == nullptr) {
    Log::Line("ERROR: FuseButton == null");
    return;
  }
  const bool bIsPresent = IsFusePresent(Fuse);
  const Vec2 Point = bIsPresent ? GetSlotPoint(FuseBoard::SlotOf(FusePositions, Fuse))
                                : GetXYForLeadingTop(HiddenPoint + FuseLocationOffset);
  const Vec2 Size = GetAbsWidthHeightForRelWidthHeight(FuseSize);
  Button->SetDimensionOfRect({Point.x, Point.y, Point.x + Size.x, Point.y + Size.y});
  for (const std::string& ID : {ImageID(Fuse), ShadowID(Fuse)}) {
    auto* Image = dynamic_cast<ImageComponent*>(GetComponentByName(ID));
    if (Image == nullptr) {
      Log::Line("ERROR: FuseImage is null");
      continue;
    }
    Image->SetSizeOfRect(Size);
    // The pictures are children of the button, so their place is given relative to it and not to
    // the screen.
    Image->SetComponentToPosition({0.0, 0.0});
  }
  if (!bIsPresent) Button->SetComponentAlpha(0.0);
}

void Scene45::HandleResize() {
  PuzzleScreenFrame::HandleResize();
  // PlaceTickers resizes the tickers but also sets them back to the top mark, so SetVoltageLevels
  // has to follow to bring them to their readings.
  PlaceTickers();
  SetVoltageLevels(SetupMoveMult, false);
  SetupFuses();
}

// Gauges

FuseBoard::Readings Scene45::MeasureVoltage() const {
  FuseBoard::Counting bCounts{};
  for (int Fuse = 0; Fuse < NumFuses; ++Fuse) {
    // A fuse that is held or sliding sits in no slot and is left out of the reading until it
    // lands.
    bCounts[static_cast<size_t>(Fuse)] =
        IsFusePresent(Fuse) && FuseMotions[static_cast<size_t>(Fuse)] != FuseMotion::Sliding &&
        Fuse != DraggingFuseID;
  }
  // The blown fuse is also passed as a flag of its own, which turns false as soon as it is lifted,
  // even before RemoveBlownFuse runs.
  return FuseBoard::MeasureVoltage(FusePositions, bCounts,
                                   bIsBadFusePlaced && DraggingFuseID != FuseBoard::BlownFuse);
}

Vec2 Scene45::GetTickerLocationForVoltage(int Gauge, int Voltage) const {
  const Vector4QVL Dial = GetBoundingBoxForConstraints(DialConstraints(Gauge));
  const double Width = Dial.Z - Dial.X;
  const double Height = Dial.W - Dial.Y;
  // Marks 1 and 6 are fixed and the others lie evenly between them. On a dial from 0 to 100, mark
  // 1 is at 73 and mark 6 at 2.5, so a step is 14.1 upwards and mark 3 is at 73 - 2 * 14.1 = 44.8.
  const double Y1 = Dial.W - 0.27 * Height;
  const double Y6 = Dial.Y + 0.025 * Height;
  double Shown = Voltage;
  // Readings off the scale stop half a step beyond its ends, which keeps 0 apart from mark 1 and 7
  // apart from mark 6; a 9 would look like a 7.
  if (Voltage <= 0) Shown = 0.5;
  if (Voltage >= 7) Shown = 6.5;
  return {Dial.X + 0.3 * Width, Y1 + (Shown - 1.0) * (Y6 - Y1) / 5.0};
}

void Scene45::SetVoltageLevels(double AnimMult, bool bPlayTurnOnPowerSoundIfNeeded) {
  const FuseBoard::Readings Readings = MeasureVoltage();
  AnimationManager* Animations = AnimationManagerRef.Get();
  const double Width = GetAbsWidthForRelWidth(1.0);
  for (int Gauge = 0; Gauge < FuseBoard::NumGauges; ++Gauge) {
    BaseComponent* Ticker = GetComponentByName(TickerID(Gauge));
    // The width is a divisor below, so a width of 0 skips the move. Only the animation is skipped:
    // the check for the solution after the loop still runs.
    if (Ticker == nullptr || Animations == nullptr || !(Width > 0.0)) continue;
    const Vec2 Target = GetTickerLocationForVoltage(Gauge, Readings[static_cast<size_t>(Gauge)]);
    const double Distance = std::min((Target - Ticker->GetComponentPosition()).Length(), 0.1 * Width);
    // A ticker already in place takes 0.65, one that has a tenth of the width or more to go takes
    // 1.3, both times AnimMult.
    const double Time = AnimMult * (0.35 + 0.65 * Distance / (0.1 * Width) + 0.3);
    Animations->MoveNodeToXY(Ref<Base2D>(this), Ref<BaseComponent>(Ticker), Target, Time, true, true,
                             platform::TweenCurve::Quad, platform::TweenEase::InOut);
  }
  // The target counts only with all fuses at rest and none held, so readings that match while a
  // fuse is lifted or under way do not end the puzzle.
  if (Readings != FuseBoard::TargetReadings || NumMovingFuses() > 0 || DraggingFuseID != -1) return;
  // LandFuse reads this flag right after the call to decide whether to unlock the fuses, so it
  // must be set before returning.
  bPuzzleIsComplete = true;
  TurnOnPower(bPlayTurnOnPowerSoundIfNeeded);
  SetFusesLocked(true);
}

// Unlocking leaves absent fuses locked, so an invisible button takes no presses. bFusesAreEnabled
// records the state of the board as a whole, which SolvePuzzle and LandFuse read; the lock that
// PopFuse puts on a single fuse does not change it.
void Scene45::SetFusesLocked(bool bShouldLock) {
  bFusesAreEnabled = !bShouldLock;
  for (int Fuse = 0; Fuse < NumFuses; ++Fuse) {
    ButtonRectDragComponent* Button = GetFuseButton(Fuse);
    if (Button == nullptr) continue;
    if (bShouldLock || !IsFusePresent(Fuse)) {
      Button->LockInteraction();
    } else {
      Button->UnlockInteraction();
    }
  }
}

// Dragging

void Scene45::DragFuse(const std::string& ComponentID, const std::string& EventID, Vec2 /*DelPos*/) {
  const int Fuse = GetComponentNumber(ComponentID);
  if (Fuse < 0 || Fuse >= NumFuses) {
    Log::Line("ERROR: " + ComponentID + " is not a fuse of " + GetName());
    return;
  }
  if (EventID == DragEvent::Start) {
    // A fuse on its way to a slot takes no presses until it has landed.
    if (bPuzzleIsComplete || !IsFusePresent(Fuse) || IsFuseMoving(Fuse)) return;
    StartDrag(Fuse);
  } else if (EventID == DragEvent::End) {
    // The end of a drag whose start was refused, for instance on a moving fuse, arrives here as
    // well and must not drop anything.
    if (Fuse != DraggingFuseID) return;
    if (Fuse == FuseBoard::BlownFuse) {
      RemoveBlownFuse();
    } else {
      DropFuse(Fuse);
    }
  }
}

void Scene45::StartDrag(int Fuse) {
  // Starts the reminder once, at the first drag with neither the blown fuse nor the replacement in
  // the box. The flag is checked again when the delay is over, so a replacement placed in the
  // meantime keeps it silent.
  if (bIsNormalDifficulty && !bDidStartAnimateLabelForMissingFuse && !bIsBadFusePlaced && !bIsGoodFusePlaced) {
    bDidStartAnimateLabelForMissingFuse = true;
    room::AfterDelay(*this, MissingFuseReminderDelay, [this] {
      if (!bIsGoodFusePlaced) AnimateMainLabel("INGAMETEXT_772", 4.5);
    });
  }
  SetMaxTargetFPS();
  // Ends the sparks: PlaySparkSprite returns on this flag without scheduling its next run.
  if (Fuse == FuseBoard::BlownFuse) bBadFuseIsLifted = true;
  ButtonRectDragComponent* Button = GetFuseButton(Fuse);
  if (Button != nullptr) {
    Button->SetZIndex(LiftedLayer);
    // The closer the fuse is to the popped size, the shorter the time: from scale 1.0 it is 0.05 +
    // 0.5 * 0.2 = 0.15, from 1.1 it is 0.1.
    const double Time = 0.05 + 0.5 * (PopScale - Button->GetComponentScale().x);
    if (AnimationManager* Animations = AnimationManagerRef.Get()) {
      Animations->ScaleNode(Ref<Base2D>(this), Ref<BaseComponent>(Button), {FuseRaiseScale, FuseRaiseScale}, Time,
                            true, true, platform::TweenCurve::Quad);
    }
    room::FadeComponent(*this, ShadowID(Fuse), RaisedShadowAlpha, Time);
  }
  // Set before measuring, so that the gauges react to the lifted fuse as missing.
  DraggingFuseID = Fuse;
  SetVoltageLevels();
}

// Letting go of the blown fuse takes it out for good, wherever it is released. The flag is cleared
// before SetupFuse, which then treats the fuse as absent and moves it out of sight. The gauges
// need no new reading, since StartDrag already measured without it.
void Scene45::RemoveBlownFuse() {
  const int Fuse = FuseBoard::BlownFuse;
  if (ButtonRectDragComponent* Button = GetFuseButton(Fuse)) {
    Button->SetComponentAlpha(0.0);
    Button->LockInteraction();
  }
  PlaySound("sfx_item_takeequipment_09", 0.85);
  AnimateMainLabel("INGAMETEXT_773", 3.2);
  room::WriteKey(*this, "1_FirstFuse", "removed");
  bIsBadFusePlaced = false;
  DraggingFuseID = -1;
  SetupFuse(Fuse);
  if (NumMovingFuses() == 0) SetMinTargetFPS();
}

void Scene45::DropFuse(int Fuse) {
  ButtonRectDragComponent* Button = GetFuseButton(Fuse);
  if (Button == nullptr) {
    Log::Line("ERROR: FuseButton == null");
    DraggingFuseID = -1;
    return;
  }
  const Vec2 At = Button->GetComponentPosition();
  // The nearest slot wins with no limit on distance, so a fuse dropped anywhere ends up in a slot.
  // The strict comparison gives a tie to the lower slot number.
  int Target = 0;
  for (int Slot = 1; Slot < FuseBoard::NumSlots; ++Slot) {
    if ((GetSlotPoint(Slot) - At).Length() < (GetSlotPoint(Target) - At).Length()) Target = Slot;
  }
  const int OldSlot = FuseBoard::SlotOf(FusePositions, Fuse);
  const FuseBoard::Counting bIsPresent = PresentFuses();
  const std::optional<int> Occupant = FuseBoard::GetOccupant(FusePositions, bIsPresent, Target);
  // A free slot or the fuse's own is simply taken, and a slot with the blown fuse sends the
  // dragged one back. Any other occupant swaps: dragging from slot 2 onto a fuse in slot 5 stores
  // 5 for the dragged fuse and 2 for the other.
  const bool bSwaps = Occupant && *Occupant != Fuse && *Occupant != FuseBoard::BlownFuse;
  if (Occupant == FuseBoard::BlownFuse) {
    Target = OldSlot;
  } else if (bSwaps) {
    FusePositions[static_cast<size_t>(*Occupant)] = OldSlot;
    SwappedFuseID = *Occupant;
    SwappedFusePosition = OldSlot;
  }
  FusePositions[static_cast<size_t>(Fuse)] = Target;
  // The whole board stays locked until the last fuse has landed; LandFuse then unlocks it, unless
  // the puzzle is solved.
  SetFusesLocked(true);
  MoveFuseToSlot(Fuse, 0.2, 0.45);
  if (bSwaps) PopFuse(*Occupant);
  Button->SetZIndex(0);
  Button->RaiseComponent();
  DraggingFuseID = -1;
}

// Slides a fuse to the slot that FusePositions already holds, so callers must update the slot
// first. With 0.2 and 0.45, as after a drop, the slide takes 0.2 for a tiny distance and 0.65 from
// a fifth of the width.
void Scene45::MoveFuseToSlot(int Fuse, double AddedTime, double DistanceTime) {
  ButtonRectDragComponent* Button = GetFuseButton(Fuse);
  if (Button == nullptr) return;
  const Vec2 Target = GetSlotPoint(FuseBoard::SlotOf(FusePositions, Fuse));
  const double Share = DistanceShare((Target - Button->GetComponentPosition()).Length(), GetAbsWidthForRelWidth(1.0));
  // Marked before the tween starts, because OnTweenComplete lands only a fuse that is marked as
  // sliding.
  FuseMotions[static_cast<size_t>(Fuse)] = FuseMotion::Sliding;
  AnimationManager* Animations = AnimationManagerRef.Get();
  if (Animations == nullptr) {
    // Without the move the fuse lands at once, so the count in flight stays right.
    Button->SetComponentToPosition(Target);
    LandFuse(Fuse);
    return;
  }
  Animations->MoveNodeToXY(Ref<Base2D>(this), Ref<BaseComponent>(Button), Target, AddedTime + DistanceTime * Share,
                           true, true, platform::TweenCurve::Quad, platform::TweenEase::InOut);
}

// First half of a two-part move: the fuse grows, and when that tween ends, OnTweenComplete starts
// the slide to its new slot. Without an animation manager the slide begins directly, so the fuse
// cannot get stuck popping.
void Scene45::PopFuse(int Fuse) {
  ButtonRectDragComponent* Button = GetFuseButton(Fuse);
  if (Button == nullptr) return;
  SetMaxTargetFPS();
  Button->RaiseComponent();
  // A press now would scale the fuse up for a drag and end its pop early.
  Button->LockInteraction();
  FuseMotions[static_cast<size_t>(Fuse)] = FuseMotion::Popping;
  AnimationManager* Animations = AnimationManagerRef.Get();
  if (Animations == nullptr) {
    MoveFuseToSlot(Fuse, 0.145, 0.395);
    return;
  }
  Animations->ScaleNode(Ref<Base2D>(this), Ref<BaseComponent>(Button), {PopScale, PopScale}, PopTime);
}

int Scene45::NumMovingFuses() const {
  return static_cast<int>(std::count_if(FuseMotions.begin(), FuseMotions.end(),
                                        [](FuseMotion Motion) { return Motion != FuseMotion::Resting; }));
}

bool Scene45::IsFuseMoving(int Fuse) const { return FuseMotions[static_cast<size_t>(Fuse)] != FuseMotion::Resting; }

void Scene45::LandFuse(int Fuse) {
  // Set to resting first, because the count of moving fuses and the reading below must no longer
  // see this fuse as under way.
  FuseMotions[static_cast<size_t>(Fuse)] = FuseMotion::Resting;
  if (Fuse == SwappedFuseID) SwappedFuseID = SwappedFusePosition = -1;
  if (Fuse == HintMovedFuse1ID) HintMovedFuse1ID = -1;
  if (Fuse == HintMovedFuse2ID) HintMovedFuse2ID = -1;
  if (ButtonRectDragComponent* Button = GetFuseButton(Fuse)) {
    // Shrinking takes longer the larger the fuse still is: 0.15 from scale 1.2, but 0.05 if it is
    // already at normal size.
    const double Time = 0.05 + 0.5 * (Button->GetComponentScale().x - 1.0);
    if (AnimationManager* Animations = AnimationManagerRef.Get()) {
      Animations->ScaleNode(Ref<Base2D>(this), Ref<BaseComponent>(Button), {1.0, 1.0}, Time, true, true,
                            platform::TweenCurve::Quad);
    }
    room::FadeComponent(*this, ShadowID(Fuse), BaseShadowAlpha, Time);
  }
  PlayPuzzleSoundAfterDelay({"sfx_puzzle_switch_11", 0.145, 0.65}, 0.1);
  // After a swap two fuses are under way. The first to land stops here, and only the second
  // measures and, on an unsolved board, unlocks.
  if (NumMovingFuses() > 0) {
    // Fuses that a hint moves land one by one; the others were never locked.
    if (bFusesAreEnabled) {
      if (ButtonRectDragComponent* Button = GetFuseButton(Fuse)) Button->UnlockInteraction();
    }
    return;
  }
  SetVoltageLevels();
  SetMinTargetFPS();
  if (!bPuzzleIsComplete) SetFusesLocked(false);
}

void Scene45::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  PuzzleScreenFrame::OnTweenComplete(Obj, Key);
  const int Fuse = GetFuseOfButton(Obj);
  if (Fuse < 0) return;
  const FuseMotion Motion = FuseMotions[static_cast<size_t>(Fuse)];
  // Key and motion must both fit. Lifting and landing also end in a scale tween, but the fuse is
  // not popping then, so these tweens start no slide.
  if (Key == PositionKey && Motion == FuseMotion::Sliding) {
    LandFuse(Fuse);
  } else if (Key == ScaleKey && Motion == FuseMotion::Popping) {
    MoveFuseToSlot(Fuse, 0.145, 0.395);
  }
}

// The replacement, the hint and the power

void Scene45::PlaceFuse(const std::string& /*ComponentID*/) {
  if (bPuzzleIsComplete) {
    AnimateMainLabel("The power is back on. The fuses can stay as they are.", 3.5, "INGAMETEXT_666");
    return;
  }
  // The replacement goes in once, and only after the blown fuse is out; a tap with another item or
  // none does nothing.
  if (GetSelectedItemString() != "item_fuse" || bIsBadFusePlaced || bIsGoodFusePlaced) return;
  // Looked up before anything is spent, so without a free slot the player keeps the item and the
  // saved key stays as it was. The slot need not be the one the blown fuse had, since other fuses
  // may have been moved there.
  const std::optional<int> FreeSlot = FuseBoard::GetFreeSlot(FusePositions, PresentFuses());
  if (!FreeSlot) {
    Log::Line("ERROR: PlacedFuseButton == null (no free slot in " + GetName() + ")");
    return;
  }
  RemoveSelectedItem();
  room::WriteKey(*this, "1_Fuse", "placed");
  bIsGoodFusePlaced = true;
  PlaySound("sfx_puzzle_switch_12", 1.0, false, 0.0, 0.65);
  FusePositions[FuseBoard::ReplacementFuse] = *FreeSlot;
  ButtonRectDragComponent* Button = GetFuseButton(FuseBoard::ReplacementFuse);
  if (Button == nullptr) {
    Log::Line("ERROR: PlacedFuseButton == null");
  } else {
    Button->UnlockInteraction();
    Button->SetComponentAlpha(1.0);
    // Needs the flag and the slot set above; otherwise the fuse would be put at the hidden point
    // or at its old slot.
    SetupFuse(FuseBoard::ReplacementFuse);
  }
  SetVoltageLevels();
}

void Scene45::SolvePuzzle() {
  // A held fuse would be swapped under the finger, and its drop would then restart its moves.
  if (NumMovingFuses() > 0 || DraggingFuseID != -1 || !bFusesAreEnabled || bIsBadFusePlaced || !bIsGoodFusePlaced) {
    return;
  }
  const auto Repair = FuseBoard::GetHintRepair(FusePositions);
  if (!Repair) return;
  const auto [Fuse, Slot] = *Repair;
  const FuseBoard::Counting bIsPresent = PresentFuses();
  // Looked up before FusePositions changes, since afterwards the moved fuse itself would be found
  // in this slot.
  const std::optional<int> Occupant = FuseBoard::GetOccupant(FusePositions, bIsPresent, Slot);
  const int OldSlot = FuseBoard::SlotOf(FusePositions, Fuse);
  FusePositions[static_cast<size_t>(Fuse)] = Slot;
  HintMovedFuse1ID = Fuse;
  // Unlike a drop, a hint does not lock the board: only the one or two fuses it moves are locked
  // by their pop, and LandFuse frees each of them by itself.
  PopFuse(Fuse);
  if (Occupant) {
    FusePositions[static_cast<size_t>(*Occupant)] = OldSlot;
    HintMovedFuse2ID = *Occupant;
    PopFuse(*Occupant);
  }
}

void Scene45::TurnOnPower(bool bPlayTurnOnPowerSoundIfNeeded) {
  act1tunnel::StopFlashlightFlicker(*this);
  if (InventoryManager* Store = InventoryManagerRef.Get()) {
    // Autosave is paused so that no automatic save falls between the two keys and records the
    // power as on with the box still unsolved.
    Store->DisableAutosave();
    Store->SetValueInMain("1_PowerOn", "yes");
    Store->SetValueInMain("1_Fusebox", "solved");
    Store->EnableAutosave();
  }
  bPowerIsOn = true;
  PlayPositionSound(LightsLoop, LightsLoopPoint, 0.3, true, 0.5);
  // False when a solved board is merely loaded or resized, so the switch-on sounds mark only the
  // moment the player solves it.
  if (bPlayTurnOnPowerSoundIfNeeded) {
    room::AfterDelay(*this, 0.1, [this] { PlayPositionSound("sfx_misc_poweron_01", {0.325, 0.5}, 4.5); });
    PlaySound("sfx_misc_sparks_05", 0.4);
  }
  room::AfterDelay(*this, 0.2, [this] { TurnOnLights(); });
}

void Scene45::TurnOnLights() {
  room::FadeComponent(*this, LightsOnOverlay, (IsAndroid() ? 85.0 : 175.0) / 255.0, 0.6);
  room::FadeComponent(*this, LightsOffOverlay, 0.0, 0.6);
  room::FadeComponent(*this, "greenlight", 1.0, 0.5);
  room::FadeComponent(*this, "redlight", 0.0, 0.5);
}

// Sparks of the blown fuse

void Scene45::StartSparks() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  const bool bAndroid = IsAndroid();
  SpriteComponent* Spark =
      Factory
          ->LoadSpriteFromConstraints(GetAssetPath() + (bAndroid ? "scene45_spark_alpha_sheet.png"
                                                                 : "scene45_spark_sheet.png"),
                                      SparkBox, 6, 4, 23, 0.9, Ref<Base2D>(this), SparkID, false)
          .Get();
  if (Spark == nullptr) return;
  if (!bAndroid) Spark->SetBlendMode("add");
  // Invisible until PlaySparkSprite starts the animation for the first time, so no still frame of
  // the sheet shows before that.
  Spark->SetComponentAlpha(0.0);
  Spark->SetZIndex(1);
  room::AfterDelay(*this, FirstSparkDelay, [this] { PlaySparkSprite(); });
}

void Scene45::PlaySparkSprite() {
  auto* Spark = dynamic_cast<SpriteComponent*>(GetComponentByName(SparkID));
  // Each run schedules the next, so one failed condition ends the sparks altogether: the scene is
  // being left, the power is on, or the blown fuse was lifted or removed. The sprite is looked up
  // anew each time because it may be gone after the wait.
  if (bPrepSceneForDeletion || bPowerIsOn || !bIsBadFusePlaced || bBadFuseIsLifted || Spark == nullptr) return;
  const double Wait = platform::Random::Global().Real(MinSparkWait, MaxSparkWait);
  const auto Which = static_cast<size_t>(platform::Random::Global().Index(std::size(act1tunnel::SparkSounds)));
  PlaySound(act1tunnel::SparkSounds[Which], 0.75);
  Spark->PlayAnim();
  Spark->SetComponentAlpha(1.0);
  room::AfterDelay(*this, Wait, [this] { PlaySparkSprite(); });
}

// Leaving

void Scene45::SaveFusePositions() { SavePuzzleIntegers(FuseKeyPrefix, {FusePositions.begin(), FusePositions.end()}, 0); }

void Scene45::GoBackScene() {
  // A fuse still sliding is saved with its destination, since FusePositions changes at the drop
  // and not at the landing.
  SaveFusePositions();
  PuzzleScreenFrame::GoBackScene();
}

void Scene45::ExecuteGoingHome() {
  PuzzleScreenFrame::ExecuteGoingHome();
  // Going back in the dark leads to scene 41, which needs the flicker too, so only going home
  // stops it here. With the power on there is none left: Ready did not start it or TurnOnPower has
  // ended it.
  if (!act1tunnel::IsPowerOn(*this)) act1tunnel::StopFlashlightFlicker(*this);
}
