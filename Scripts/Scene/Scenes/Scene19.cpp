/*
 * Runs a puzzle in which six gems are put into a mirrored box and dragged to their solution
 * points, while two blurred reflections follow each gem. Ready restores the saved state, then
 * builds the gem buttons and afterwards the reflections, which are placed from the buttons'
 * positions. Placing, dragging and the hint all move a button and then its reflections, and judge
 * the result with one distance check. Positions are pixels on screen but fractions in the save, so
 * a resize recalculates mirror lines, sizes and reflections. The placed, fixed, lifted and
 * hint-moving states together decide which input is accepted and when the puzzle counts as solved.
 */
#include "Scripts/Scene/Scenes/Scene19.h"

#include <cmath>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Tween.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/SaveDictionary.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Math/Math.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using platform::Color;
using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

constexpr const char* LocationKeyPrefix = "s19_gemstone";
constexpr const char* PuzzleKey = "2_GemstonePuzzle";
// OnTweenComplete compares this with the key of the finished tween, so it must match the position
// tween's key exactly, colon included.
constexpr const char* PositionKey = ":position";
constexpr Vec2 StartingLocation{0.0, 0.0};

// Left, right, top and bottom mirror lines in fractions of the virtual screen.
constexpr double LeftMirror = 0.23633;
constexpr double RightMirror = 0.8065;
constexpr double TopMirror = 0.1086;
constexpr double BottomMirror = 0.89803;
// A fraction of the screen width. CheckIfPieceIsSolved multiplies it, so a multiplier of 2 accepts
// a gem within 0.045 of the width from its point.
constexpr double ToleranceUnit = 0.0225;

constexpr double InvertedGemstoneAlpha = 0.45;
constexpr double DraggingScale = 1.15;
constexpr double DraggingScaleAnimTime = 0.25;
constexpr double ShadowAlpha = 0.75;
constexpr double ShadowSizeMultiplier = 1.3;
constexpr Vec2 ShadowAnchor{0.125, 0.4};
constexpr double MessageTime = 4.0;
constexpr double HintMessageTime = 3.5;
constexpr double HintGlideTime = 1.0;
constexpr double ReflectionFadeInDelay = 0.5;
constexpr double ReflectionFadeInTime = 0.2;
constexpr double PlacedReflectionFadeTime = 0.02;
constexpr double LeaveReflectionFadeTime = 0.1;
// Works out at 0.8 * 0.25 = 0.2 seconds, so the sound comes shortly before the gem has finished
// shrinking back at 0.25.
constexpr double DropSoundDelay = 0.8 * DraggingScaleAnimTime;

// The box inside the mirrors takes the gems.
constexpr Vector4QVL BoxConstraints{LeftMirror, 1.0 / RightMirror, TopMirror, 1.0 / BottomMirror};
struct MirrorImage {
  const char* ID;
  Vector4QVL Constraints;
};
const std::array<MirrorImage, 4> Mirrors{{
    {"mirror_bottom", {0.2, 1.0 / 0.845, 0.86, 1.0}},
    {"mirror_top", {0.2, 1.0 / 0.845, 0.0, 1.0 / 0.15}},
    {"mirror_left", {0.17, 1.0 / 0.275, 0.05, 1.0 / 0.95}},
    {"mirror_right", {0.77, 1.0 / 0.87, 0.05, 1.0 / 0.95}},
}};
constexpr Vector4QVL OverlayConstraints{0.0, 1.0, 0.0, 1.0};

// Scale darkens the three colour channels and leaves alpha at 1. For example, Rgb(255, 254, 247,
// 0.725) gives about 0.725, 0.722 and 0.702.
Color Rgb(double R, double G, double B, double Scale = 1.0) {
  return {Scale * R / 255.0, Scale * G / 255.0, Scale * B / 255.0, 1.0};
}

std::string GemID(int GemNum) { return "Gemstone_" + std::to_string(GemNum); }
std::string ReflectionID(int GemNum, bool bHorizontal) {
  return GemID(GemNum) + (bHorizontal ? "_inverted_Horizontal" : "_inverted_Vertical");
}

}  // namespace

// The row order is the gem number minus one, so reordering rows would change which saved gem and
// picture each belongs to. Bounds limit the gem's centre and use reciprocals for right and bottom:
// gem 1 may move from 0.312 to 1 / 1.3595, about 0.736, across. Its half width is 0.0865 * 1.6 / 2
// = 0.0692, so at the left bound its edge is at 0.2428, just inside the mirror line at 0.23633.
// The solution point and its text must be kept equal, because the text is what gets saved.
const std::array<Scene19::GemstoneDefinition, Scene19::NumGemstones>& Scene19::Gemstones() {
  static const std::array<GemstoneDefinition, NumGemstones> Table{{
      {0.0865, 1.6, {0.312, 1.3595, 0.1975, 1.2305}, {0.433, 0.748}, "0.433,0.748", 0.925, Rgb(149, 175, 191), false,
       {0.0, 0.0275}, 1.0},
      {0.0865, 1.2, {0.285, 1.3325, 0.1845, 1.215}, {0.52, 0.267}, "0.52,0.267", 0.98, Rgb(249, 255, 230), true,
       {0.0, 0.045}, 1.0},
      {0.08, 1.039, {0.28, 1.3175, 0.1865, 1.215}, {0.343, 0.268}, "0.343,0.268", 0.95, Rgb(255, 254, 247, 0.725),
       true, {0.0, 0.1}, 1.0},
      {0.0875, 1.1598, {0.292, 1.3205, 0.19, 1.22}, {0.696, 0.266}, "0.696,0.266", 0.95, {0.99, 0.99, 1.0, 1.0}, false,
       {0.0, 0.075}, 1.0},
      {0.09, 1.408, {0.305, 1.3385, 0.188, 1.2155}, {0.436, 0.516}, "0.436,0.516", 0.999, {0.85, 0.85, 0.85, 1.0},
       false, {0.0, -0.125}, 1.0},
      {0.1, 0.9048, {0.285, 1.3205, 0.20095, 1.2325}, {0.701, 0.64}, "0.701,0.64", 0.95, Rgb(182, 182, 191), true,
       {0.02, 0.005}, 1.12},
  }};
  return Table;
}

Scene19::Scene19() {
  SceneNum = 19;
  BackSceneNum = 66;
  bAddColorOverlayToScene = true;
  bShouldAutoLoadImage = false;
}

// Saved state and rules

int Scene19::GetGemstoneNumForItem(const std::string& ItemName) {
  // Zero tells PlaceGemstone that the selected item is no gem, and the item then stays in the
  // inventory.
  if (ItemName.find("gemstone") == std::string::npos) return 0;
  for (int GemNum = 1; GemNum <= NumGemstones; ++GemNum) {
    const std::string Plain = "item_gemstone" + std::to_string(GemNum);
    // Both the plain and the colour-blind item name give the same number, so item_gemstone3 and
    // item_gemstone3_cb are both gem 3.
    if (ItemName == Plain || ItemName == Plain + "_cb") return GemNum;
  }
  // A gemstone item whose name fits none of the numbered forms is taken as the last gem.
  return NumGemstones;
}

// Returns a usable centre in screen fractions for whatever is stored. A value that is not a
// string, or that does not parse as a point, is logged and replaced, so a damaged entry cannot
// stop the scene from loading.
Vec2 Scene19::ReadGemstoneLocation(const SaveDictionary& PuzzleStore, int GemNum) {
  const std::string Key = PuzzleSaveValues::KeyFor(LocationKeyPrefix, GemNum);
  const platform::Variant Stored = PuzzleStore.Get(Key);
  std::optional<Vec2> Location = Stored.IsString() ? PuzzleSaveValues::ParsePointText(Stored.AsString()) : std::nullopt;
  if (!Location) {
    Log::Line("ERROR: Saved value " + Stored.ToDisplayString() + " of " + Key +
              " cannot be used in Scene19, which starts the gem from its starting place");
    // This point lies outside the bounds of every gem, and the projection below brings it inside
    // them.
    Location = StartingLocation;
  }
  // The gem's centre never leaves its bounds, whatever the file says.
  const Vector4QVL& Bounds = Gemstones()[static_cast<size_t>(GemNum - 1)].Bounds;
  // The rectangle here is left, top, right, bottom, so the fields change order and the two
  // reciprocals are turned back into plain fractions.
  return Math::ProjectPointInsideRect(*Location, {Bounds.X, Bounds.Z, 1.0 / Bounds.Y, 1.0 / Bounds.W});
}

// Mirrors the centre across the nearer vertical line and the nearer horizontal line. In fractions,
// gem 1 at its solution (0.433, 0.748) is nearer the left line, giving x = 2 * 0.23633 - 0.433 =
// 0.03966, and nearer the bottom line, giving y = 2 * 0.89803 - 0.748 = 1.04806. A result may
// therefore lie beyond the screen edge. The centre and the lines must be in the same unit.
std::array<Vec2, 2> Scene19::GetReflectedPoint(Vec2 Centre, const Vector4QVL& MirrorLines) {
  const double L = MirrorLines.X;
  const double T = MirrorLines.Y;
  const double R = MirrorLines.Z;
  const double B = MirrorLines.W;
  // A centre exactly between two mirrors is seen in the right one and the bottom one.
  const Vec2 Horizontal{std::abs(Centre.x - L) < std::abs(Centre.x - R) ? 2.0 * L - Centre.x : 2.0 * R - Centre.x,
                        Centre.y};
  const Vec2 Vertical{Centre.x,
                      std::abs(Centre.y - T) < std::abs(Centre.y - B) ? 2.0 * T - Centre.y : 2.0 * B - Centre.y};
  return {Horizontal, Vertical};
}

// Accepts exactly the button IDs: Gemstone_3 gives 3, while Gemstone_3_shadow fails the length
// test and gives -1. It reads a single digit, so it can tell apart at most nine gems.
int Scene19::GetGemNumFromID(const std::string& ComponentID) {
  const std::string Prefix = "Gemstone_";
  if (ComponentID.size() != Prefix.size() + 1 || ComponentID.compare(0, Prefix.size(), Prefix) != 0) return -1;
  const int GemNum = ComponentID.back() - '0';
  return GemNum >= 1 && GemNum <= NumGemstones ? GemNum : -1;
}

ButtonRectDragComponent* Scene19::GetGemstoneButton(int GemNum) const {
  if (GemNum < 1 || GemNum > NumGemstones) return nullptr;
  // The result is null both when no component has this ID and when it is of another type, so
  // callers test it before use.
  return dynamic_cast<ButtonRectDragComponent*>(GetComponentByName(GemID(GemNum)));
}

Vec2 Scene19::GetSolutionXY(int GemNum) const {
  return GetXYForLeadingTop(Gemstones()[static_cast<size_t>(GemNum - 1)].Solution);
}

// Height and width are both measured against the screen width, which keeps the gem's proportions
// at every window shape. Gem 1 is 0.0865 high and 0.0865 * 1.6 = 0.1384 wide.
Vec2 Scene19::GetGemstoneSize(int GemNum) const {
  const GemstoneDefinition& Gem = Gemstones()[static_cast<size_t>(GemNum - 1)];
  return {GetAbsWidthForRelWidth(Gem.Height * Gem.Aspect), GetAbsWidthForRelWidth(Gem.Height)};
}

bool Scene19::CheckIfPieceIsSolved(int GemNum, double Multiplier) const {
  const ButtonRectDragComponent* Button = GetGemstoneButton(GemNum);
  if (Button == nullptr) {
    Log::Line("WARNING: GemstoneComponent == null for Hint " + std::to_string(GemNum));
    // A missing button counts as in place, so it neither blocks the solved check nor gets chosen
    // for the hint.
    return true;
  }
  // An unplaced gem waits at (0, 0), far from every point.
  return Button->GetComponentPosition().DistanceTo(GetSolutionXY(GemNum)) <=
         Multiplier * GetAbsWidthForRelWidth(ToleranceUnit);
}

// All gems must pass, and the first one out of place ends the check. Unplaced gems fail because
// their buttons wait far from their solution points.
bool Scene19::CheckIfSolved() const {
  for (int GemNum = 1; GemNum <= NumGemstones; ++GemNum) {
    if (!CheckIfPieceIsSolved(GemNum, SolvedMultiplier)) return false;
  }
  return true;
}

// Entry

void Scene19::Ready() {
  BasePuzzleGameScene::Ready();
  InventoryManager* Store = InventoryManagerRef.Get();
  // Without an inventory, or with any stored difficulty other than 1, the scene plays at normal
  // difficulty.
  bIsNormalDifficulty = Store == nullptr || Store->GetValueFromMain("Difficulty").AsInt(0) != 1;
  AnimateWorldEnvironmentForSceneTransition(0.2, 0.065, 0.4, 0.1, 0.5);
  bPuzzleIsComplete = Store != nullptr && Store->GetValueFromMain(PuzzleKey) == platform::Variant("solved");
  if (ComponentManager* Factory = ComponentManagerRef.Get()) {
    Factory->LoadBaseImageByAR(GetAssetPath() + "scene19.png", ScreenManager::VisibleAR, Ref<Base2D>(this), "Base");
  }
  // The lines must exist before SetPositionOfAllInvertedImages below, which reflects the gems
  // across them.
  SetMirrorLines();
  bIsColorBlind = Store != nullptr && Store->IsColorBlindEnable();
  for (int GemNum = 1; GemNum <= NumGemstones; ++GemNum) {
    // Filled before LoadGemstones, which uses these flags to choose between a saved position and
    // the hidden waiting state.
    GemstonesPlaced[static_cast<size_t>(GemNum - 1)] =
        Store != nullptr && Store->GetValueFromMain("2_Gemstone" + std::to_string(GemNum)) == platform::Variant("placed");
    bAnyGemstonePlaced = bAnyGemstonePlaced || GemstonesPlaced[static_cast<size_t>(GemNum - 1)];
  }
  LoadGemstones();
  if (bIsNormalDifficulty) {
    // Loose gems are raised after the fixed ones, so they lie above them.
    for (int GemNum = 1; GemNum <= NumGemstones; ++GemNum) {
      if (!GemstonesPlaced[static_cast<size_t>(GemNum - 1)]) continue;
      // The fixed state is not stored as a flag. It is worked out again from the restored
      // position, which is why leaving the scene saves a fixed gem on its exact point.
      if (CheckIfPieceIsSolved(GemNum, FixMultiplier)) {
        WhichPiecesAreComplete[static_cast<size_t>(GemNum - 1)] = true;
      } else if (ButtonRectDragComponent* Button = GetGemstoneButton(GemNum)) {
        Button->RaiseComponent();
      }
    }
  }
  LoadMirrorsAndReflections();
  if (platform::SceneTree* Tree = GetTree()) {
    // The copy keeps the delayed fade to gems that were in the box on entry. One placed during the
    // half second is faded in by PlaceGemstone itself.
    const std::array<bool, NumGemstones> PlacedAtEntry = GemstonesPlaced;
    Tree->Delay(this, ReflectionFadeInDelay, [this, PlacedAtEntry] {
      // The scene may have been left during the delay, and its reflections must then not be faded
      // in again.
      if (bSceneIsDeleted) return;
      for (int GemNum = 1; GemNum <= NumGemstones; ++GemNum) {
        if (PlacedAtEntry[static_cast<size_t>(GemNum - 1)]) {
          FadeReflections(GemNum, InvertedGemstoneAlpha, ReflectionFadeInTime);
        }
      }
    });
  }
  // Pictures loaded with a custom position have no size until this call, so it follows both
  // loading steps.
  SetGemstoneSizes();
  SetPositionOfAllInvertedImages();
  // Process has to run each frame so that reflections can follow a gem during a hint.
  SetProcess(true);
}

void Scene19::SetMirrorLines() {
  const Vec2 TopLeft = GetXYForLeadingTop({LeftMirror, TopMirror});
  const Vec2 BottomRight = GetXYForLeadingTop({RightMirror, BottomMirror});
  // Stored as left, top, right, bottom in pixels, the order GetReflectedPoint reads. This differs
  // from the constraint boxes, which hold left and right first.
  MirrorLinesAbs = {TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y};
}

void Scene19::LoadGemstones() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no gemstones");
    return;
  }
  const Ref<Base2D> Self(this);
  // This button covers the inside of the box and takes a tap with a selected gem item. It is
  // loaded before the gem buttons.
  Factory->LoadItemRectButtonFromConstraints(
      BoxConstraints, Self,
      [Scene = Ref<Scene19>(this)](const std::string& ComponentID) {
        // The callback holds a reference and looks the scene up at each call, so an event that
        // arrives after the scene is gone does nothing.
        if (Scene19* Live = Scene.Get()) Live->PlaceGemstone(ComponentID);
      },
      "PlaceGemstone");
  const InventoryManager* Store = InventoryManagerRef.Get();
  for (int GemNum = 1; GemNum <= NumGemstones; ++GemNum) {
    const GemstoneDefinition& Gem = Gemstones()[static_cast<size_t>(GemNum - 1)];
    const bool bIsPlaced = GemstonesPlaced[static_cast<size_t>(GemNum - 1)];
    const std::string Number = std::to_string(GemNum);
    const bool bUsesColorBlindImage = bIsColorBlind && Gem.bHasOwnColorBlindImages;
    ImageComponent* Shadow =
        Factory->LoadImageWithCustomPosition(GetAssetPath() + "scene19_gemstone" + Number + "_shadow.png", Self,
                                             GemID(GemNum) + "_shadow")
            .Get();
    ImageComponent* Image =
        Factory
            ->LoadImageWithCustomPosition(GetAssetPath() + "scene19_gemstone" + Number +
                                              (bUsesColorBlindImage ? "_cb.png" : ".png"),
                                          Self, GemID(GemNum) + "_image")
            .Get();
    // Only a placed gem reads its saved position; the others wait at the starting location.
    const Vec2 Centre = bIsPlaced && Store != nullptr ? ReadGemstoneLocation(Store->GetPuzzleInventory(), GemNum)
                                                      : StartingLocation;
    ButtonRectDragComponent* Button =
        Factory
            ->LoadDragRectButtonFromPosition(
                Centre, {Gem.Height * Gem.Aspect, Gem.Height * ScreenManager::VisibleAR}, Self,
                [Scene = Ref<Scene19>(this)](const std::string& ComponentID, const std::string& EventID,
                                             const DragPayload& Payload) {
                  if (Scene19* Live = Scene.Get()) Live->DragGemstone(ComponentID, EventID, Payload.Movement);
                },
                GemID(GemNum), {0.5, 0.5})
            .Get();
    if (Shadow != nullptr) {
      Shadow->SetComponentBrightness(0.5);
      // The shadow stays invisible until its gem is lifted, and DragGemstone then fades it in.
      Shadow->SetComponentAlpha(0.0);
    }
    if (Image != nullptr) {
      // In colour-blind mode a tint takes the place of the brightness setting. Gems without
      // pictures of their own for that mode keep the usual picture and differ by the tint alone.
      if (bIsColorBlind) {
        if (platform::ImageNode* Picture = Image->BaseImage.Get()) Picture->SetModulate(Gem.ColorBlindTint);
      } else {
        Image->SetComponentBrightness(Gem.Brightness);
      }
    }
    if (Button == nullptr) continue;
    // DragGemstone moves the gem itself, so that it can refuse a fixed gem and update the
    // reflections with every move. The button must not move on its own as well.
    Button->bShouldMoveOnDrag = false;
    Button->bShouldBringToFront = false;
    Button->SetupRectBounds(Gem.Bounds);
    // Shadow and picture move, scale and fade with the gem.
    if (Shadow != nullptr) Button->AddChildComponent(Ref<BaseComponent>(Shadow));
    if (Image != nullptr) Button->AddChildComponent(Ref<BaseComponent>(Image));
    if (!bIsPlaced) {
      // An unplaced gem already exists as a hidden, locked button. PlaceGemstone only has to move,
      // show and unlock it.
      Button->LockInteraction();
      Button->SetComponentAlpha(0.0);
    }
  }
}

void Scene19::LoadMirrorsAndReflections() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  const Ref<Base2D> Self(this);
  const DeviceManager* Device = DeviceManagerRef.Get();
  // Android gets a separate overlay picture with a tint whose alpha is 45 / 255, about 0.18. The
  // other platforms use the soft light blend mode and a darker scene instead.
  if (Device != nullptr && Device->DeviceName == "Android") {
    if (ImageComponent* Overlay = Factory
                                      ->LoadImageFromConstraints(GetAssetPath() + "scene19_overlay_alpha.png",
                                                                 OverlayConstraints, Self, "overlay", {}, "front")
                                      .Get()) {
      Overlay->SetComponentTint({1.0, 235.0 / 255.0, 209.0 / 255.0, 45.0 / 255.0});
    }
  } else {
    if (ImageComponent* Overlay = Factory
                                      ->LoadImageFromConstraints(GetAssetPath() + "scene19_overlay.png",
                                                                 OverlayConstraints, Self, "overlay", {}, "front")
                                      .Get()) {
      Overlay->SetCustomBlendMode("softlight");
      Overlay->SetComponentAlpha(0.65);
    }
    SetDarkSceneAlpha(0.125);
  }
  for (const MirrorImage& Mirror : Mirrors) {
    Factory->LoadImageFromConstraints(GetAssetPath() + "scene19_" + Mirror.ID + ".png",
                                      Mirror.Constraints, Self, Mirror.ID, {}, "back");
  }
  for (int GemNum = 1; GemNum <= NumGemstones; ++GemNum) {
    const GemstoneDefinition& Gem = Gemstones()[static_cast<size_t>(GemNum - 1)];
    const std::string File = "scene19_gemstone" + std::to_string(GemNum) +
                             (bIsColorBlind && Gem.bHasOwnColorBlindImages ? "_cb_blurred.png" : "_blurred.png");
    for (const bool bHorizontal : {true, false}) {
      ImageComponent* Reflection =
          Factory->LoadImageWithCustomPosition(GetAssetPath() + File, Self, ReflectionID(GemNum, bHorizontal), "back")
              .Get();
      if (Reflection == nullptr) continue;
      Reflection->SetPositionOffset({0.5, 0.5});
      // The sideways reflection is flipped left to right and the other one top to bottom, so each
      // is flipped on one axis only.
      Reflection->FlipImageComponent(bHorizontal, !bHorizontal);
      // Reflections start hidden, also for gems already placed. Ready's delayed fade or
      // PlaceGemstone brings them up.
      Reflection->SetComponentAlpha(0.0);
      platform::ImageNode* Picture = Reflection->BaseImage.Get();
      if (bIsColorBlind && Picture != nullptr) Picture->SetModulate(Gem.ColorBlindTint);
    }
  }
}

// Layout

void Scene19::HandleResize() {
  BasePuzzleGameScene::HandleResize();
  SetMirrorLines();
  SetGemstoneSizes();
  SetPositionOfAllInvertedImages();
}

void Scene19::SetGemstoneSizes() {
  for (int GemNum = 1; GemNum <= NumGemstones; ++GemNum) {
    const GemstoneDefinition& Gem = Gemstones()[static_cast<size_t>(GemNum - 1)];
    const Vec2 Size = GetGemstoneSize(GemNum);
    auto* Image = dynamic_cast<ImageComponent*>(GetComponentByName(GemID(GemNum) + "_image"));
    if (Image == nullptr) {
      Log::Line("ERROR: GemstoneImage == null");
      continue;
    }
    // Both lie in the gem button's own frame, whose first corner is the gem box's.
    Image->SetDimensionOfRect({0.0, 0.0, Size.x, Size.y}, true, true, 1.0, 1.0, false);
    auto* Shadow = dynamic_cast<ImageComponent*>(GetComponentByName(GemID(GemNum) + "_shadow"));
    if (Shadow == nullptr) {
      Log::Line("WARNING: GemstoneShadow == null");
      continue;
    }
    // Gem 6 gets an offset of (0.145, 0.405) and, on the next line, a shadow 1.3 * 1.12 = 1.456
    // times the size of the gem.
    Shadow->SetPositionOffset(ShadowAnchor + Gem.ShadowShift);
    const Vec2 ShadowSize = Size * (ShadowSizeMultiplier * Gem.ShadowScale);
    Shadow->SetDimensionOfRect({0.0, 0.0, ShadowSize.x, ShadowSize.y}, true, true, 1.0, 1.0, false);
    for (const bool bHorizontal : {true, false}) {
      if (auto* Reflection = dynamic_cast<ImageComponent*>(GetComponentByName(ReflectionID(GemNum, bHorizontal)))) {
        Reflection->SetSizeOfRect(Size);
      }
    }
  }
}

void Scene19::SetPositionOfAllInvertedImages() {
  for (int GemNum = 1; GemNum <= NumGemstones; ++GemNum) SetPositionOfInvertedImageForGemstone(GemNum);
}

// Reads the button's present position, so it has to be called after every move of a gem. Entry 0
// of the reflected points belongs to the sideways reflection and entry 1 to the upright one.
void Scene19::SetPositionOfInvertedImageForGemstone(int GemNum) {
  if (GemNum < 1 || GemNum > NumGemstones) return;
  const ButtonRectDragComponent* Button = GetGemstoneButton(GemNum);
  if (Button == nullptr) {
    Log::Line("ERROR: GemstoneButton == null for SetPositionOfInvertedImageForGemstone");
    return;
  }
  const std::array<Vec2, 2> Reflected = GetReflectedPoint(Button->GetComponentPosition(), MirrorLinesAbs);
  for (const bool bHorizontal : {true, false}) {
    auto* Reflection = dynamic_cast<ImageComponent*>(GetComponentByName(ReflectionID(GemNum, bHorizontal)));
    if (Reflection == nullptr) {
      Log::Line(std::string(bHorizontal ? "WARNING: BlurredGemstoneH == null " : "WARNING: BlurredGemstoneV == null ") +
                std::to_string(GemNum));
      continue;
    }
    Reflection->SetComponentToPosition(Reflected[bHorizontal ? 0 : 1]);
  }
}

void Scene19::Process(double /*Delta*/) {
  // The animation manager moves the gem during a hint without passing through DragGemstone, so the
  // reflections are brought up to date here on each frame.
  if (bIsAnimatingGemstonesForHint) SetPositionOfInvertedImageForGemstone(GemstoneMovingNum);
}

void Scene19::FadeReflections(int GemNum, double Alpha, double Time) {
  EffectManager* Effects = EffectManagerRef.Get();
  for (const bool bHorizontal : {true, false}) {
    BaseComponent* Reflection = GetComponentByName(ReflectionID(GemNum, bHorizontal));
    if (Reflection == nullptr) continue;
    if (Effects != nullptr) {
      Effects->AlphaFadeComponent(Ref<Base2D>(this), Ref<BaseComponent>(Reflection), Alpha, Time);
    } else {
      // Without an effect manager the target alpha is set at once, so the reflections still end in
      // the right state.
      Reflection->SetComponentAlpha(Alpha);
    }
  }
}

void Scene19::ScaleGemstone(int GemNum, double Scale) {
  AnimationManager* Animations = AnimationManagerRef.Get();
  // The shadow and picture are children of the button and scale with it. The reflections are
  // separate components and have to be listed.
  std::vector<BaseComponent*> Parts{GetGemstoneButton(GemNum)};
  for (const bool bHorizontal : {true, false}) Parts.push_back(GetComponentByName(ReflectionID(GemNum, bHorizontal)));
  for (BaseComponent* Part : Parts) {
    if (Part == nullptr) continue;
    if (Animations == nullptr) {
      Part->SetComponentScale({Scale, Scale});
      continue;
    }
    Animations->ScaleNode(Ref<Base2D>(this), Ref<BaseComponent>(Part), {Scale, Scale}, DraggingScaleAnimTime, true,
                          true, platform::TweenCurve::Quad, platform::TweenEase::InOut);
  }
}

// Fixing and solving

void Scene19::FixGemstone(int GemNum) {
  WhichPiecesAreComplete[static_cast<size_t>(GemNum - 1)] = true;
  for (int Other = 1; Other <= NumGemstones; ++Other) {
    if (WhichPiecesAreComplete[static_cast<size_t>(Other - 1)]) continue;
    if (ButtonRectDragComponent* Button = GetGemstoneButton(Other)) Button->RaiseComponent();
  }
}

void Scene19::UpdateFixedState(int GemNum) {
  if (CheckIfPieceIsSolved(GemNum, FixMultiplier)) {
    FixGemstone(GemNum);
  } else {
    WhichPiecesAreComplete[static_cast<size_t>(GemNum - 1)] = false;
  }
}

void Scene19::MarkSolvedIfAllInPlace() {
  // A lifted gem is judged where its release puts it.
  if (LiftedGemstoneInt >= 0 || !CheckIfSolved()) return;
  bPuzzleIsComplete = true;
  if (InventoryManager* Store = InventoryManagerRef.Get()) Store->SetValueInMain(PuzzleKey, "solved");
}

// Placement

void Scene19::PlaceGemstone(const std::string& /*ComponentID*/) {
  // Nothing is placed while the scene cannot be left, and the selected item stays selected.
  if (!CanTransitionScene()) return;
  const std::optional<std::string> Item = GetSelectedItemString();
  if (!Item) {
    // The empty box looks as if something could go in.
    if (!bAnyGemstonePlaced) AnimateMainLabel("INGAMETEXT_100", MessageTime);
    return;
  }
  const int GemNum = GetGemstoneNumForItem(*Item);
  if (GemNum == 0) return;
  RemoveSelectedItem();
  PlaySound("sfx_item_placewood_01", 0.65, false, 0.0, 1.5);
  ButtonRectDragComponent* Button = GetGemstoneButton(GemNum);
  if (Button == nullptr) {
    Log::Line("ERROR: GemstoneButton == null for " + *Item);
    return;
  }
  const Vector4QVL Bounds = GetBoundingBoxForConstraints(Gemstones()[static_cast<size_t>(GemNum - 1)].Bounds);
  // The gem lands where the player tapped, drawn inside its own bounds if the tap was too close to
  // a mirror.
  Button->SetComponentToPosition(Math::ProjectPointInsideRect(GetLastEventLocation(), Bounds));
  Button->SetComponentAlpha(1.0);
  Button->UnlockInteraction();
  Button->UpdatePositionOfComponent();
  Button->RaiseComponent();

  InventoryManager* Store = InventoryManagerRef.Get();
  const bool bWasSavingEachChange = Store != nullptr && Store->IsAutosaveEnabled();
  // Autosave is paused so that the position, the placed flag and a possible solved flag are
  // written as one group. It is turned on again at the end only if it was on before.
  if (Store != nullptr) Store->DisableAutosave();
  GemstonesPlaced[static_cast<size_t>(GemNum - 1)] = true;
  bAnyGemstonePlaced = true;
  SaveGemstoneLocation(GemNum);
  if (Store != nullptr) Store->SetValueInMain("2_Gemstone" + std::to_string(GemNum), "placed");
  FadeReflections(GemNum, InvertedGemstoneAlpha, PlacedReflectionFadeTime);
  // The hidden gem's reflections were last positioned for its waiting place, so they must move
  // along with it now.
  SetPositionOfInvertedImageForGemstone(GemNum);
  if (bIsNormalDifficulty) {
    // A gem put down off its point changes no other gem's state.
    if (CheckIfPieceIsSolved(GemNum, FixMultiplier)) FixGemstone(GemNum);
    MarkSolvedIfAllInPlace();
  }
  if (bWasSavingEachChange) Store->EnableAutosave();
}

void Scene19::SaveGemstoneLocation(int GemNum) {
  const ButtonRectDragComponent* Button = GetGemstoneButton(GemNum);
  if (Button == nullptr) {
    Log::Line("ERROR: GemstoneButton == null on SaveGemstoneLocation for " + std::to_string(GemNum));
    return;
  }
  if (InventoryManager* Store = InventoryManagerRef.Get()) {
    Store->SetValueInPuzzle(PuzzleSaveValues::KeyFor(LocationKeyPrefix, GemNum),
                            PuzzleSaveValues::PointText(GetLeadingTopForXY(Button->GetComponentPosition())));
  }
}

void Scene19::SaveAllGemstoneLocations() {
  InventoryManager* Store = InventoryManagerRef.Get();
  const bool bWasSavingEachChange = Store != nullptr && Store->IsAutosaveEnabled();
  if (Store != nullptr) Store->DisableAutosave();
  // Gems not yet placed are written too, but LoadGemstones reads a position only for gems marked
  // as placed.
  for (int GemNum = 1; GemNum <= NumGemstones; ++GemNum) SaveGemstoneLocation(GemNum);
  if (bWasSavingEachChange) Store->EnableAutosave();
}

// Dragging

void Scene19::DragGemstone(const std::string& ComponentID, const std::string& EventID, Vec2 DelPos) {
  // A lifted gem is put down at its release, also when a hint glided it home or the puzzle was
  // finished while it was held.
  if (EventID == DragEvent::End && LiftedGemstoneInt >= 0 && GetGemNumFromID(ComponentID) == LiftedGemstoneInt) {
    PutGemstoneDown(LiftedGemstoneInt);
    return;
  }
  if (bIsNormalDifficulty && bPuzzleIsComplete) {
    // The gems are all in place and need no more moving.
    AnimateMainLabel("INGAMETEXT_666", MessageTime);
    return;
  }
  if (EventID == DragEvent::Start) {
    const int GemNum = GetGemNumFromID(ComponentID);
    // A gem gliding home for a hint takes no drag until it arrives.
    if (GemNum < 0 || (bIsAnimatingGemstonesForHint && GemNum == GemstoneMovingNum)) return;
    DraggingGemstoneInt = GemNum;
  }
  // Events from a gem other than the selected one are dropped, so a second finger cannot move
  // another gem. This also drops the rest of a drag whose start was refused.
  if (DraggingGemstoneInt < 0 || GetGemNumFromID(ComponentID) != DraggingGemstoneInt) return;
  const int GemNum = DraggingGemstoneInt;
  if (bIsNormalDifficulty && WhichPiecesAreComplete[static_cast<size_t>(GemNum - 1)]) {
    AnimateMainLabel("INGAMETEXT_805", MessageTime);
    // A fixed gem never becomes the lifted one, so its release does not reach PutGemstoneDown and
    // the selection is cleared here.
    if (EventID == DragEvent::End) DraggingGemstoneInt = -1;
    return;
  }
  ButtonRectDragComponent* Button = GetGemstoneButton(GemNum);
  if (Button == nullptr) {
    Log::Line("ERROR: MovingComponent == null " + ComponentID);
    return;
  }
  if (EventID == DragEvent::Start) {
    SetMaxTargetFPS();
    // From here until PutGemstoneDown this gem's release is handled first, ahead of the checks for
    // a solved puzzle or a fixed gem.
    LiftedGemstoneInt = GemNum;
    Button->RaiseComponent();
    ScaleGemstone(GemNum, DraggingScale);
    room::FadeComponent(*this, GemID(GemNum) + "_shadow", ShadowAlpha, DraggingScaleAnimTime);
    return;
  }
  if (EventID == DragEvent::Moved) {
    // The drag button has already held the centre inside the gem's bounds.
    Button->SetComponentToPositionByDeltaPos(DelPos);
    // The gem has to move first, because the reflections are computed from its new position.
    SetPositionOfInvertedImageForGemstone(GemNum);
    return;
  }
}

void Scene19::PutGemstoneDown(int GemNum) {
  // Cleared before the checks below, since MarkSolvedIfAllInPlace returns at once while a gem
  // counts as lifted.
  LiftedGemstoneInt = -1;
  DraggingGemstoneInt = -1;
  SetMinTargetFPS();
  ScaleGemstone(GemNum, 1.0);
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, DropSoundDelay, [this] {
      if (!bSceneIsDeleted) PlaySound("sfx_item_placebook_01", 0.15, false, 0.0, 1.75);
    });
  }
  room::FadeComponent(*this, GemID(GemNum) + "_shadow", 0.0, DraggingScaleAnimTime);
  if (bIsNormalDifficulty) {
    // The fixed state is settled before the whole puzzle is judged, so the last gem is fixed by
    // the same release that solves it.
    UpdateFixedState(GemNum);
    MarkSolvedIfAllInPlace();
  }
}

// The hint

void Scene19::SolvePuzzle() {
  if (bIsAnimatingGemstonesForHint) return;
  for (const bool bPlaced : GemstonesPlaced) {
    if (!bPlaced) {
      AnimateMainLabel("INGAMETEXT_120", HintMessageTime);
      return;
    }
  }
  for (int GemNum = 1; GemNum <= NumGemstones; ++GemNum) {
    if (CheckIfPieceIsSolved(GemNum, HintMultiplier)) continue;
    ButtonRectDragComponent* Button = GetGemstoneButton(GemNum);
    AnimationManager* Animations = AnimationManagerRef.Get();
    if (Button == nullptr || Animations == nullptr) return;
    if (GemNum == LiftedGemstoneInt) {
      // A gem in the player's fingers is put down first, as its release would, and glides from
      // there; the finger no longer carries it.
      Button->ResetAllDragData();
      PutGemstoneDown(GemNum);
    }
    // Both values are set before the move starts, because Process and OnTweenComplete rely on them
    // to know which gem is gliding.
    bIsAnimatingGemstonesForHint = true;
    GemstoneMovingNum = GemNum;
    Animations->MoveNodeToXY(Ref<Base2D>(this), Ref<BaseComponent>(Button), GetSolutionXY(GemNum), HintGlideTime, true,
                             true, platform::TweenCurve::Quad, platform::TweenEase::InOut);
    return;
  }
  AnimateMainLabel("INGAMETEXT_108", HintMessageTime);
}

// Finishes a hint. Other tweens end here too, so only a position tween of a gem component during a
// running hint is accepted; scale and fade tweens are passed over.
void Scene19::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BasePuzzleGameScene::OnTweenComplete(Obj, Key);
  if (Key != PositionKey || !bIsAnimatingGemstonesForHint) return;
  const auto* Part = dynamic_cast<BaseComponent*>(Obj);
  if (Part == nullptr || Part->ComponentID.find("Gemstone_") == std::string::npos) return;
  const int GemNum = GemstoneMovingNum;
  // Process stops following the gem once the flag is cleared, so the reflections are set to its
  // final position here.
  SetPositionOfInvertedImageForGemstone(GemNum);
  if (CheckIfPieceIsSolved(GemNum, FixMultiplier)) FixGemstone(GemNum);
  // If the player holds another gem at this moment, the puzzle is not marked yet and that gem's
  // release decides.
  MarkSolvedIfAllInPlace();
  bIsAnimatingGemstonesForHint = false;
  GemstoneMovingNum = -1;
}

// Leaving

void Scene19::GoBackScene() {
  // Positions are saved while the gem buttons still exist, before the base class starts to leave
  // the scene.
  SaveAllGemstoneLocations();
  BasePuzzleGameScene::GoBackScene();
}

void Scene19::ExecuteOnLeaveScene() {
  BasePuzzleGameScene::ExecuteOnLeaveScene();
  // Fades the reflections out at either difficulty; the saving below applies to normal difficulty
  // only.
  for (int GemNum = 1; GemNum <= NumGemstones; ++GemNum) FadeReflections(GemNum, 0.0, LeaveReflectionFadeTime);
  if (!bIsNormalDifficulty) return;
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null, " + GetName() + " cannot save its gemstones");
    return;
  }
  const bool bWasSavingEachChange = Store->IsAutosaveEnabled();
  Store->DisableAutosave();
  const bool bAllInPlace = CheckIfSolved();
  if (bAllInPlace) Store->SetValueInMain(PuzzleKey, "solved");
  for (int GemNum = 1; GemNum <= NumGemstones; ++GemNum) {
    // A fixed gem is stored on its exact point, so it is fixed again on the next entry.
    if (bAllInPlace || WhichPiecesAreComplete[static_cast<size_t>(GemNum - 1)]) {
      // The solution text goes in directly, without a conversion from pixels, so gem 1 is saved as
      // exactly 0.433,0.748.
      Store->SetValueInPuzzle(PuzzleSaveValues::KeyFor(LocationKeyPrefix, GemNum),
                              Gemstones()[static_cast<size_t>(GemNum - 1)].SolutionText);
    }
  }
  if (bWasSavingEachChange) Store->EnableAutosave();
}
