/*
 * Lets photos be dragged about a map with strings drawn between their pins, and completes the map
 * when every photo is near its own place. The drag buttons hold the live positions; strings, place
 * tests and saving all read them through GetPinPosition. A drag runs from lifting in DragImage to
 * PutImageDown, and a hint from SolvePuzzle to EndHintMove; both can lock a photo and finish the
 * map through CompleteMapIfAllInPlace. Ready must create the photos before it draws the strings,
 * and positions are stored as fractions so that they survive a change of screen size.
 */
#include "Scripts/Scene/Scenes/Scene55.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Core/Log.h"
#include "Platform/Core/Tween.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/Scenes/Act1Tunnel.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

// Each row holds the finished place, the text stored for it, the radius that counts as near, the
// report's key, the tilt in degrees and the start text. The stored text is slightly off the exact
// place, 0.793 against 0.79375 for photo 1, but far inside the radius of 0.065, so a reloaded
// photo still counts as placed.
const std::array<Scene55::Photo, Scene55::NumImages> Scene55::Photos{{
    {{0.79375, 0.32022}, "0.793_0.320", 0.065, "1_FaxMachine", 2.0, "0.29_0.59"},
    {{0.45625, 0.54234}, "0.456_0.542", 0.035, "1_Missing4Seen", 1.8, "0.59_0.25"},
    {{0.28359, 0.54142}, "0.283_0.541", 0.04, "1_Missing5Seen", -1.8, "0.73_0.32"},
    {{0.47187, 0.75706}, "0.471_0.757", 0.035, "1_Missing2Seen", 0.5, "0.84_0.48"},
    {{0.4989, 0.30727}, "0.499_0.307", 0.05, "1_Missing3Seen", 0.0, "0.55_0.72"},
    {{0.65208, 0.76816}, "0.652_0.768", 0.04, "1_Missing1Seen", -1.5, "0.33_0.31"},
}};

// Pairs of photo numbers, counted from 1. A pair's position in this list is also its slot in
// NumYarnPerPin, and its numbers go into the names of the string's components.
const std::array<std::array<int, 2>, Scene55::NumYarn> Scene55::AllLinesToDraw{{
    {1, 4}, {1, 5}, {1, 6}, {2, 3}, {2, 5}, {2, 6}, {3, 4}, {3, 5}, {5, 6},
}};

namespace {

constexpr const char* ImageKeyPrefix = "s55_image";
constexpr const char* PositionKey = ":position";
constexpr const char* MaskShader = "Scripts/Shaders/Mask/rect_mask";
// A photo in fractions of the virtual width and height, and its pin as a share of the photo.
constexpr Vec2 ImageSizeRel{0.95 * 0.1, 0.95 * 0.19};
// The photo's placement point is its pin, so a photo's position is directly the end point of its
// strings.
constexpr Vec2 PinPivot{0.53, 0.097};
constexpr double PinLeft = 0.36212;
constexpr double PinRight = 0.63013;
constexpr double PinTop = 0.01014;
constexpr double PinBottom = 0.28137;
constexpr Vec2 LiftShadowShift{-0.035, 0.05};
// Where a pin may be dragged, in fractions of the virtual screen.
constexpr double BoundsLeft = 0.195;
constexpr double BoundsRight = 0.86319;
constexpr double BoundsTop = 0.0995;
// Photo 6 belongs at 0.76816, which is 0.00188 below this limit. Its locking radius is 0.02 of the
// width, so a pin stopped at the limit can still count as placed.
constexpr double BoundsBottom = 0.76628;
constexpr Vec2 YarnSize{0.035, 0.015};
constexpr Vec2 YarnShadowOffset{1.06 * -0.006, 1.06 * 0.012};
constexpr double YarnShadowThickness = 1.5;
// The layers put the string's shadow (2) under the string (3), the pins (5) above both and the
// overlay (10) on top, so a pin covers the ends of its strings.
constexpr int PinDrawLayer = 5;
constexpr int YarnDrawLayer = 3;
constexpr int YarnShadowDrawLayer = 2;
constexpr int OverlayDrawLayer = 10;
constexpr double LiftScale = 1.11;
constexpr double LiftTime = 0.25;
constexpr double LiftShadowAlpha = 0.4;
constexpr double HintMoveTime = 1.0;
constexpr double SoundMult = 0.95;
constexpr double RemarkTime = 3.2;
constexpr double NoReportsRemarkTime = 3.8;
constexpr const char* MapDoneKey = "INGAMETEXT_108";
constexpr const char* MapDoneText = "I've already put this map together.";
constexpr std::array<int, 4> LayerAngles{0, 90, 180, 270};

// What the ranger says as a photo moves to its place on a hint, photo 1 first; photo 6 has a
// translated line of its own, these are for English players only.
constexpr std::array<const char*, 5> HintRemarks{
    "The fax said this is where he was last seen.",
    "Her report says she was last seen here.",
    "His report puts him right about here.",
    "According to her report, this is where she was last seen.",
    "His report says he was last seen here.",
};

// A stored pin is kept on the virtual screen, so that an edited value cannot hide its photo. The
// drag bounds are not applied: photo 6's own place lies a little below them.
Vec2 ClampOntoScreen(Vec2 Point) { return {std::clamp(Point.x, 0.0, 1.0), std::clamp(Point.y, 0.0, 1.0)}; }

// The optional is dereferenced without a test, so each StartValue in Photos has to be a readable
// point such as "0.29_0.59".
Vec2 StartPin(int ImageNum) {
  return *PuzzleSaveValues::ParsePointText(Scene55::Photos[static_cast<size_t>(ImageNum - 1)].StartValue, '_');
}

// Keeps three decimals: 0.79375 becomes 0.794. The fixed SavedPlace of photo 1 says 0.793, so the
// two texts are not interchangeable.
double Round3(double Value) { return std::round(Value * 1000.0) / 1000.0; }

}  // namespace

Scene55::Scene55() : PuzzleScreenFrame("Scene55") {
  SceneNum = 55;
  BackSceneNum = 46;
  bShouldAutoLoadImage = false;
  HighARMaxOffsetBiasY = 0.55;
  HighARMaxGlobalShiftX = 0.05;
  Completion.ProgressKey = "1_MapSolved";
  Completion.SolvedValue = "yes";
}

// Stored values

Vec2 Scene55::ReadPinPosition(const SaveDictionary& PuzzleStore, int ImageNum) {
  const platform::Variant Stored = PuzzleStore.Get(PuzzleSaveValues::KeyFor(ImageKeyPrefix, ImageNum));
  const std::optional<Vec2> Pin =
      Stored.IsString() ? PuzzleSaveValues::ParsePointText(Stored.AsString(), '_') : std::nullopt;
  // A point off the screen moves to the nearest edge: (1.4, 0.5) becomes (1.0, 0.5). A value that
  // is no string or no readable point falls through to the start position below.
  if (Pin) return ClampOntoScreen(*Pin);
  Log::Line("ERROR: Saved value " + Stored.ToDisplayString() + " of " +
            PuzzleSaveValues::KeyFor(ImageKeyPrefix, ImageNum) +
            " cannot be used in Scene55, which puts the photo at its start");
  return StartPin(ImageNum);
}

std::string Scene55::PinText(Vec2 RelPosition) {
  return PuzzleSaveValues::PointText({Round3(RelPosition.x), Round3(RelPosition.y)}, '_');
}

// Pins 1 and 4, segment 0, angle 90 give "yarn_1to4_0_90". Creating, resetting and removing
// segments all find them by this name, so the format must be the same for all three.
std::string Scene55::GetYarnIDForParams(int FirstPin, int LastPin, int Segment, int Angle) {
  return "yarn_" + std::to_string(FirstPin) + "to" + std::to_string(LastPin) + "_" + std::to_string(Segment) + "_" +
         std::to_string(Angle);
}

// Set-up

void Scene55::Ready() {
  PuzzleScreenFrame::Ready();
  const DeviceManager* Device = DeviceManagerRef.Get();
  bIsAndroidDevice = Device != nullptr && Device->DeviceName == "Android";
  bUseLowQualityMode = bIsAndroidDevice;
  // Low quality draws one picture per string segment; otherwise four pictures for different angles
  // lie on top of each other and are blended.
  MaxYarnIndex = bUseLowQualityMode ? 1 : 4;

  // Any value other than "no" counts as solved, and a missing key reads as "no".
  bIsMapComplete = room::ReadKey(*this, "1_MapSolved", "no") != "no";
  // Done before the photos load, so that LoadImage reads the finished places from the store
  // instead of older positions.
  if (bIsMapComplete) WriteSavedPlaces();
  const InventoryManager* Store = InventoryManagerRef.Get();
  bIsNormalDifficulty = Store == nullptr || Store->GetValueFromMain("Difficulty").AsInt(0) == 0;
  if (bIsNormalDifficulty) {
    for (int ImageNum = 1; ImageNum <= NumImages; ++ImageNum) {
      // The seen flags have to be set before LoadImage, which locks a photo only when its report
      // has been seen or the map is complete.
      WhichHintsHaveBeenSeen[static_cast<size_t>(ImageNum - 1)] =
          room::ReadKey(*this, Photos[static_cast<size_t>(ImageNum - 1)].ClueKey, "no") == "yes";
    }
  }

  AnimateWorldEnvironmentForSceneTransition(0.05, 0.01);
  LoadBasePicture();
  act1tunnel::PlayArchiveAmbience(*this);
  for (int ImageNum = 1; ImageNum <= NumImages; ++ImageNum) LoadImage(ImageNum);
  if (bIsMapComplete && bIsNormalDifficulty) LockAllButtons();
  LoadShadowsAndOverlay();
  SetSizeOfImages();
  // The string size in pixels must be known before the first drawing; with a width of 0 each
  // string would end after a single segment.
  UpdateVars();
  // The first drawing starts from zero earlier segments, so nothing is looked up for removal or
  // reset.
  UpdateAllYarn(true);
}

void Scene55::LoadBasePicture() {
  if (ComponentManager* Factory = ComponentManagerRef.Get()) {
    Factory->LoadBaseImageByAR(GetAssetPath() + "scene55_base_" + room::GetLanguageName(*this) + ".png",
                               ScreenManager::VisibleAR, Ref<Base2D>(this), "Base", {0.0, 0.0}, "back");
  }
}

void Scene55::LoadImage(int ImageNum) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no photo " + std::to_string(ImageNum));
    return;
  }
  const InventoryManager* Store = InventoryManagerRef.Get();
  const Vec2 Pin = Store != nullptr ? ReadPinPosition(Store->GetPuzzleInventory(), ImageNum) : StartPin(ImageNum);
  const std::string ID = ImageID(ImageNum);
  ImageComponent* Shadow = Factory
                               ->LoadImageWithCustomPosition(GetAssetPath() + "scene55_image_shadow.png",
                                                             Ref<Base2D>(this), ID + "_shadow")
                               .Get();
  ImageComponent* Picture =
      Factory
          ->LoadImageWithCustomPosition(GetAssetPath() + "scene55_image" + std::to_string(ImageNum) + ".png",
                                        Ref<Base2D>(this), ID + "_base")
          .Get();
  ImageComponent* PinImage =
      Factory
          ->LoadImageWithCustomPosition(GetAssetPath() + "scene55_image" + std::to_string(ImageNum) + "_pin.png",
                                        Ref<Base2D>(this), ID + "_pin")
          .Get();
  ButtonRectDragComponent* Button =
      Factory
          ->LoadDragRectButtonFromPosition(Pin, ImageSizeRel, Ref<Base2D>(this),
                                           DragHandlerFor(this, &Scene55::DragImage), ID, PinPivot)
          .Get();
  if (Button == nullptr) return;
  Button->bShouldBringToFront = false;
  // Both the place test and the lock look the button up by name, so they come after its creation.
  // Half the radius is demanded here, as at a release.
  if (CheckIfImageIsSolved(ImageNum, 0.5, true) || bIsMapComplete) LockImageButton(ImageNum);
  Button->SetupRectBounds(room::Box(BoundsLeft, BoundsTop, BoundsRight, BoundsBottom));
  // The shadow goes first so that it lies beneath the photo.
  if (Shadow != nullptr) {
    Button->AddChildComponent(Ref<BaseComponent>(Shadow));
    // The shadow stays invisible until the photo is lifted.
    Shadow->SetComponentAlpha(0.0);
  }
  if (Picture != nullptr) Button->AddChildComponent(Ref<BaseComponent>(Picture));
  if (PinImage != nullptr) {
    Button->AddChildComponent(Ref<BaseComponent>(PinImage));
    PinImage->SetComponentAlpha(1.0);
    PinImage->SetZIndex(PinDrawLayer);
  }
  // The children belong to the button, so the tilt is set once here and not on each picture.
  Button->SetComponentRotation(Photos[static_cast<size_t>(ImageNum - 1)].Tilt);
}

void Scene55::LoadShadowsAndOverlay() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  for (const char* Name : {"shadow_side", "shadow_top"}) {
    if (ImageComponent* Shadow = Factory
                                     ->LoadBaseImageByAR(GetAssetPath() + "scene55_" + Name + ".png",
                                                         ScreenManager::VisibleAR, Ref<Base2D>(this), Name,
                                                         {0.0, 0.0}, "front")
                                     .Get()) {
      Shadow->SetComponentAlpha(0.88);
    }
  }
  ImageComponent* Overlay =
      Factory
          ->LoadBaseImageByAR(GetAssetPath() + (bIsAndroidDevice ? "scene55_overlay_alpha.png" : "scene55_overlay.png"),
                              ScreenManager::VisibleAR, Ref<Base2D>(this), "overlay", {0.0, 0.0}, "front")
          .Get();
  if (Overlay == nullptr) return;
  Overlay->SetZIndex(OverlayDrawLayer);
  // Android gets a tinted picture with plain transparency, the other platforms a soft light
  // shader.
  if (bIsAndroidDevice) {
    Overlay->SetComponentTint(platform::Color(219.0 / 255.0, 189.0 / 255.0, 167.0 / 255.0, 1.0));
    Overlay->SetComponentAlpha(74.0 / 255.0);
    return;
  }
  Overlay->SetComponentAlpha(0.35);
  Overlay->SetShader("Scripts/Shaders/BlendModes/softlight_blendmode_scene55");
}

// Layout

void Scene55::SetSizeOfImages() {
  const Vec2 Size = GetAbsWidthHeightForRelWidthHeight(ImageSizeRel);
  for (int ImageNum = 1; ImageNum <= NumImages; ++ImageNum) {
    const std::string ID = ImageID(ImageNum);
    // Placed in the photo's own box, whose left-top corner is (0, 0).
    if (auto* Picture = dynamic_cast<ImageComponent*>(GetComponentByName(ID + "_base"))) {
      Picture->SetSizeOfRect(Size);
      Picture->SetPositionOfRect({0.0, 0.0});
    }
    if (auto* Shadow = dynamic_cast<ImageComponent*>(GetComponentByName(ID + "_shadow"))) {
      Shadow->SetSizeOfRect(Size);
      Shadow->SetPositionOfRect(Size * LiftShadowShift);
    }
    if (auto* PinImage = dynamic_cast<ImageComponent*>(GetComponentByName(ID + "_pin"))) {
      PinImage->SetSizeOfRect({Size.x * (PinRight - PinLeft), Size.y * (PinBottom - PinTop)});
      PinImage->SetPositionOfRect({Size.x * PinLeft, Size.y * PinTop});
    }
  }
}

void Scene55::UpdateVars() {
  YarnSizeAbs = GetAbsWidthHeightForRelWidthHeight(YarnSize);
  YarnShadowOffsetAbs = GetAbsWidthHeightForRelWidthHeight(YarnShadowOffset);
}

void Scene55::HandleResize() {
  PuzzleScreenFrame::HandleResize();
  SetSizeOfImages();
  // The pixel sizes must be renewed before the strings are redrawn with them.
  UpdateVars();
  UpdateAllYarn();
}

// Strings

void Scene55::UpdateAllYarn(bool bIsFirstTime) {
  for (int Index = 0; Index < NumYarn; ++Index) {
    const auto& Line = AllLinesToDraw[static_cast<size_t>(Index)];
    DrawYarnBetweenTwoPins(Line[0], Line[1], Index, bIsFirstTime);
  }
}

// Lays a string as a row of equal segments from the first pin to the second and cuts the last one
// to length. It compares the new number of segments with the one kept for this string, removes the
// surplus and makes segments whole again that are no longer the last.
void Scene55::DrawYarnBetweenTwoPins(int FirstPin, int LastPin, int Index, bool bIsFirstTime) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  const Vec2 P1 = GetPinPosition(FirstPin);
  const Vec2 P2 = GetPinPosition(LastPin);
  const Vec2 Between = P2 - P1;
  const double Distance = Between.Length();
  const double Radians = std::atan2(Between.y, Between.x);
  const double Degrees = Radians * 180.0 / std::numbers::pi;
  const double Width = YarnSizeAbs.x;

  const std::string Stem = "yarn_" + std::to_string(FirstPin) + "to" + std::to_string(LastPin);
  auto* Shadow = dynamic_cast<ImageComponent*>(GetComponentByName(Stem + "_shadow"));
  // The shadow is one stretched picture per string, made at the first drawing and afterwards just
  // resized, moved and turned.
  if (Shadow == nullptr) {
    Shadow = Factory
                 ->LoadImageWithCustomPosition(GetAssetPath() + "scene55_yarn_shadow.png", Ref<Base2D>(this),
                                               Stem + "_shadow")
                 .Get();
    if (Shadow != nullptr) {
      Shadow->SetPositionOffset({0.0, 0.5});
      Shadow->SetZIndex(YarnShadowDrawLayer);
      Shadow->SetComponentAlpha(0.45);
    }
  }
  if (Shadow != nullptr) {
    Shadow->SetSizeOfRect({Distance, YarnSizeAbs.y * YarnShadowThickness});
    Shadow->SetPositionOfRect(P1 + YarnShadowOffsetAbs);
    Shadow->SetComponentRotation(Degrees);
  }

  std::array<double, 4> Alphas{1.0, 0.0, 0.0, 0.0};
  // The blend takes the angle in radians, while the components are rotated in degrees. Low quality
  // keeps the single layer at full opacity.
  if (!bUseLowQualityMode) Alphas = EffectManager::GetAlphasForRotatedAngle(Radians);
  // With both pins on the same point there is no direction, so a fixed one avoids dividing by
  // zero.
  const Vec2 Direction = Distance > 0.0 ? Between / Distance : Vec2{1.0, 0.0};
  int Count = 0;
  for (int Segment = 0; Segment <= MaxYarnSegment; ++Segment) {
    // With segments 35 pixels wide and pins 100 apart, segments 0 and 1 are whole; segment 2 would
    // end at 105 and is the last, with (100 - 70) / 35 = 0.857 of it shown. At exactly 70 pixels a
    // third segment is still laid, with fraction 0.
    const bool bIsLast = Width <= 0.0 || Segment * Width + Width > Distance;
    const double Fraction = bIsLast && Width > 0.0 ? (Distance - Segment * Width) / Width : 1.0;
    PlaceYarnSegment(FirstPin, LastPin, Segment, P1 + Direction * (Segment * Width), Degrees, Alphas, bIsLast,
                     Fraction);
    // The count includes the cut segment. When MaxYarnSegment ends the loop first, the string
    // stops short of the second pin and none of its segments is cut.
    Count = Segment + 1;
    if (bIsLast) break;
  }

  const int Previous = bIsFirstTime ? 0 : NumYarnPerPin[static_cast<size_t>(Index)];
  // When a string shrinks from five segments to three, segments 3 and 4 are removed here.
  for (int Segment = Count; Segment < Previous; ++Segment) {
    for (int Layer = 0; Layer < MaxYarnIndex; ++Layer) {
      const std::string ID = GetYarnIDForParams(FirstPin, LastPin, Segment, LayerAngles[static_cast<size_t>(Layer)]);
      if (!RemoveComponentByName(ID)) Log::Line("ERROR: didn't find yarn index by name " + ID);
    }
  }
  // The former last segment and those up to the new last one are drawn whole again.
  for (int Segment = std::max(Previous - 1, 0); Previous > 0 && Segment <= Count - 2; ++Segment) {
    for (int Layer = 0; Layer < MaxYarnIndex; ++Layer) {
      const std::string ID = GetYarnIDForParams(FirstPin, LastPin, Segment, LayerAngles[static_cast<size_t>(Layer)]);
      auto* Image = dynamic_cast<ImageComponent*>(GetComponentByName(ID));
      if (Image == nullptr) {
        Log::Line("ERROR: YarnSegmentImage == null for " + ID);
        continue;
      }
      if (bUseLowQualityMode) {
        Image->SetImageTexture(GetAssetPath() + "scene55_yarn_0.png");
      } else {
        Image->RemoveShader();
      }
    }
  }
  // Stored at the end, since both loops above still need the former count.
  NumYarnPerPin[static_cast<size_t>(Index)] = Count;
}

// Creates the segment's layers on first use and then updates them in place, so repeated drawing
// during a drag reuses the same components.
void Scene55::PlaceYarnSegment(int FirstPin, int LastPin, int Segment, Vec2 Start, double Degrees,
                               const std::array<double, 4>& Alphas, bool bIsLast, double Fraction) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  for (int Layer = 0; Layer < MaxYarnIndex; ++Layer) {
    const int Angle = LayerAngles[static_cast<size_t>(Layer)];
    const std::string ID = GetYarnIDForParams(FirstPin, LastPin, Segment, Angle);
    auto* Image = dynamic_cast<ImageComponent*>(GetComponentByName(ID));
    if (Image == nullptr && Factory != nullptr) {
      Image = Factory
                  ->LoadImageWithCustomPosition(GetAssetPath() + "scene55_yarn_" + std::to_string(Angle) + ".png",
                                                Ref<Base2D>(this), ID)
                  .Get();
      // Anchored at the middle of the left edge, so that it turns about its start.
      if (Image != nullptr) Image->SetPositionOffset({0.0, 0.5});
    }
    if (Image == nullptr) continue;
    if (bIsLast && bUseLowQualityMode) {
      // Low quality has ready-made cut pictures in steps of 20 percent. A fraction of 0.857 gives
      // 4.29, rounds to 4 and picks "amount80"; from 0.9 upwards the whole picture is used.
      const int Amount = static_cast<int>(std::lround(5.0 * Fraction)) * 20;
      const std::string Cut = Amount >= 100 ? std::string("scene55_yarn_0.png")
                                            : "scene55_yarn_0_amount" + std::to_string(Amount) + ".png";
      Image->SetImageTexture(GetAssetPath() + Cut);
    } else if (bIsLast) {
      Image->SetShader(MaskShader);
      // High quality hands the exact fraction to the mask shader instead of rounding it to a step.
      Image->SetShaderParam("StartX", Fraction);
    }
    Image->SetSizeOfRect(YarnSizeAbs);
    Image->SetPositionOfRect(Start);
    Image->SetZIndex(YarnDrawLayer);
    Image->SetComponentAlpha(Alphas[static_cast<size_t>(Layer)]);
    Image->SetComponentRotation(Degrees);
  }
}

// Tests

Vec2 Scene55::GetPinPosition(int ImageNum) const {
  const BaseComponent* Button = GetComponentByName(ImageID(ImageNum));
  // A missing button yields a default point, so CheckIfImageIsSolved looks for the button itself
  // before it trusts the distance.
  return Button != nullptr ? Button->GetComponentPosition() : Vec2{};
}

bool Scene55::CheckIfImageIsSolved(int ImageNum, double CloseThresholdMult, bool bShouldCheckIfHintWasSeen) const {
  const Photo& Each = Photos[static_cast<size_t>(ImageNum - 1)];
  if (bShouldCheckIfHintWasSeen && !WhichHintsHaveBeenSeen[static_cast<size_t>(ImageNum - 1)]) return false;
  if (GetComponentByName(ImageID(ImageNum)) == nullptr) return false;
  const double Distance = GetPinPosition(ImageNum).DistanceTo(GetXYForLeadingTop(Each.CompletePosition));
  return Distance < CloseThresholdMult * GetAbsWidthForRelWidth(Each.Radius);
}

bool Scene55::CheckIfSolved() const {
  for (int ImageNum = 1; ImageNum <= NumImages; ++ImageNum) {
    if (!CheckIfImageIsSolved(ImageNum)) return false;
  }
  return true;
}

// Searches from photo 6 down to 1 and returns the first misplaced one whose report has been read.
// It gives 0 when every photo is in place and -1 when some are misplaced but none of those has a
// report read, and SolvePuzzle answers the two cases with different remarks.
int Scene55::GetNextImageForHint() const {
  bool bAnyMisplaced = false;
  for (int ImageNum = NumImages; ImageNum >= 1; --ImageNum) {
    if (CheckIfImageIsSolved(ImageNum)) continue;
    bAnyMisplaced = true;
    // The report's key as it reads now, not as at set-up.
    const char* ClueKey = Photos[static_cast<size_t>(ImageNum - 1)].ClueKey;
    if (room::ReadKey(*this, ClueKey, "no") == "yes") return ImageNum;
  }
  return bAnyMisplaced ? -1 : 0;
}

// Locking and completion

ButtonRectDragComponent* Scene55::GetImageButton(int ImageNum) const {
  return FindComponent<ButtonRectDragComponent>(ImageID(ImageNum));
}

void Scene55::LockImageButton(int ImageNum) {
  // Set even when the button is missing. On normal difficulty DragImage refuses a photo marked
  // here with a remark.
  WhichImagesAreSolved[static_cast<size_t>(ImageNum - 1)] = true;
  if (ButtonRectDragComponent* Button = GetImageButton(ImageNum)) {
    Button->bShouldMoveOnDrag = false;
    // A locked photo goes down, so that loose ones pass over it.
    Button->LowerComponent();
  }
}

void Scene55::LockAllButtons() {
  for (int ImageNum = 1; ImageNum <= NumImages; ++ImageNum) LockImageButton(ImageNum);
}

void Scene55::CompleteMap() {
  // The flag comes first: SavePuzzleState calls CompleteMap while it is false, so a save made
  // during completion would otherwise lead back here.
  bIsMapComplete = true;
  LockAllButtons();
  CompletePuzzle(false);
}

// Stores the fixed places instead of the live positions, so a finished map looks the same on each
// later visit.
void Scene55::WriteSavedPlaces() {
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) return;
  // Autosave is held back while the six values are written and turned on again afterwards. The
  // early return stands above this line, so the two calls stay paired.
  Store->DisableAutosave();
  for (int ImageNum = 1; ImageNum <= NumImages; ++ImageNum) {
    Store->SetValueInPuzzle(PuzzleSaveValues::KeyFor(ImageKeyPrefix, ImageNum),
                            std::string(Photos[static_cast<size_t>(ImageNum - 1)].SavedPlace));
  }
  Store->EnableAutosave();
}

// Input

void Scene55::DragImage(const std::string& ComponentID, const std::string& EventID, Vec2 /*DelPos*/) {
  int ImageNum = 0;
  // Finds the number by comparing the full names; 0 means no photo matched.
  for (int Each = 1; Each <= NumImages; ++Each) {
    if (ComponentID == ImageID(Each)) ImageNum = Each;
  }
  if (ImageNum == 0) {
    Log::Line("ERROR: " + ComponentID + " is not a photo of " + GetName());
    return;
  }
  // A lifted photo is put down at its release, also when a hint moved it home or the map was
  // finished while it was held.
  if (EventID == DragEvent::End && bIsImageLifted[static_cast<size_t>(ImageNum - 1)]) {
    PutImageDown(ImageNum);
    return;
  }
  if (bIsNormalDifficulty && bIsMapComplete) {
    AnimateMainLabel(MapDoneText, RemarkTime, MapDoneKey);
    return;
  }
  // A photo already marked as placed answers a touch with a remark and is not lifted.
  if (bIsNormalDifficulty && WhichImagesAreSolved[static_cast<size_t>(ImageNum - 1)]) {
    AnimateMainLabel("INGAMETEXT_806", RemarkTime);
    return;
  }
  ButtonRectDragComponent* Button = GetImageButton(ImageNum);
  if (Button == nullptr) return;
  if (EventID == DragEvent::Start) {
    SetMaxTargetFPS();
    // Marks the photo as held. DragImage puts it down on End only when this is set, and the map
    // cannot be finished through CompleteMapIfAllInPlace while it stays set.
    bIsImageLifted[static_cast<size_t>(ImageNum - 1)] = true;
    Button->RaiseComponent();
    if (AnimationManager* Animations = AnimationManagerRef.Get()) {
      Animations->ScaleNode(Ref<Base2D>(this), Ref<BaseComponent>(Button), {LiftScale, LiftScale}, LiftTime, true,
                            false, platform::TweenCurve::Quad);
    }
    room::FadeComponent(*this, ImageID(ImageNum) + "_shadow", LiftShadowAlpha, LiftTime);
    PlaySound("sfx_puzzle_paper_02", 1.2 * SoundMult);
  } else if (EventID == DragEvent::Moved) {
    // The photo moves with the finger by itself; the strings have to be redrawn to follow its pin.
    UpdateAllYarn();
  }
}

void Scene55::PutImageDown(int ImageNum) {
  // Cleared before the completion test below, which refuses while any photo is lifted.
  bIsImageLifted[static_cast<size_t>(ImageNum - 1)] = false;
  ButtonRectDragComponent* Button = GetImageButton(ImageNum);
  if (Button == nullptr) return;
  SetMinTargetFPS();
  PlayPuzzleSoundAfterDelay({"sfx_puzzle_paper_01", 0.75 * SoundMult, 1.0}, 0.1);
  if (AnimationManager* Animations = AnimationManagerRef.Get()) {
    Animations->ScaleNode(Ref<Base2D>(this), Ref<BaseComponent>(Button), {1.0, 1.0}, LiftTime, true, false,
                          platform::TweenCurve::Quad);
  }
  room::FadeComponent(*this, ImageID(ImageNum) + "_shadow", 0.0, LiftTime);
  // On other difficulties a release gives no sign of right or wrong: it neither locks the photo
  // nor completes the map.
  if (!bIsNormalDifficulty) return;
  if (CheckIfImageIsSolved(ImageNum, 0.5, true)) LockImageButton(ImageNum);
  // A map that was finished while the photo was held is not completed again.
  if (!bIsMapComplete) CompleteMapIfAllInPlace();
}

// Hints

void Scene55::SolvePuzzle() {
  if (bIsAnimatingPictureForHint) return;
  const int ImageNum = GetNextImageForHint();
  if (ImageNum == 0) {
    AnimateMainLabel(MapDoneText, RemarkTime, MapDoneKey);
    return;
  }
  if (ImageNum < 0) {
    AnimateMainLabel("INGAMETEXT_1", NoReportsRemarkTime);
    return;
  }
  ButtonRectDragComponent* Button = GetImageButton(ImageNum);
  AnimationManager* Animations = AnimationManagerRef.Get();
  if (Button == nullptr || Animations == nullptr) return;
  if (bIsImageLifted[static_cast<size_t>(ImageNum - 1)]) {
    // A photo in the player's fingers is put down first, as its release would, and the finger
    // no longer carries it.
    Button->ResetAllDragData();
    PutImageDown(ImageNum);
  }
  SetMaxTargetFPS();
  // Photo 6 takes this branch, which keeps the index into the five HintRemarks between 0 and 4.
  if (ImageNum == NumImages) {
    AnimateMainLabel("INGAMETEXT_777", RemarkTime);
  } else {
    AnimateMainLabel(HintRemarks[static_cast<size_t>(ImageNum - 1)], RemarkTime, "", true);
  }
  Button->RaiseComponent();
  // Set before the move starts, since OnTweenComplete recognises the finished move by this number
  // and the flag below.
  HintImage = ImageNum;
  bIsAnimatingPictureForHint = true;
  // For the duration of the move the strings are redrawn each frame in Process, as no drag events
  // arrive to do it.
  bShouldProcess = true;
  SetProcess(true);
  Animations->MoveNodeToXY(Ref<Base2D>(this), Ref<BaseComponent>(Button),
                           GetXYForLeadingTop(Photos[static_cast<size_t>(ImageNum - 1)].CompletePosition),
                           HintMoveTime, true, true, platform::TweenCurve::Linear, platform::TweenEase::InOut);
}

void Scene55::Process(double Delta) {
  PuzzleScreenFrame::Process(Delta);
  if (bShouldProcess) UpdateAllYarn();
}

void Scene55::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  PuzzleScreenFrame::OnTweenComplete(Obj, Key);
  // Other tweens finish here too, such as the scaling of a photo put down. Key, flag and object
  // together single out the hint's own move.
  if (Key == PositionKey && bIsAnimatingPictureForHint && HintImage > 0 &&
      room::IsComponent(*this, Obj, ImageID(HintImage))) {
    EndHintMove();
  }
}

void Scene55::EndHintMove() {
  bShouldProcess = false;
  SetProcess(false);
  // One last drawing with the photo at its goal, because the redraw per frame has just been
  // switched off.
  UpdateAllYarn();
  SetMinTargetFPS();
  bIsAnimatingPictureForHint = false;
  // The lock needs HintImage, so the number is cleared only afterwards.
  if (CheckIfImageIsSolved(HintImage, 0.5, true)) LockImageButton(HintImage);
  HintImage = 0;
  if (bIsNormalDifficulty) CompleteMapIfAllInPlace();
}

// Shared by a release and the end of a hint. If five photos are in place and the sixth is still
// held over its spot, nothing happens until that one is put down.
void Scene55::CompleteMapIfAllInPlace() {
  // A lifted photo is judged where its release puts it.
  if (std::ranges::find(bIsImageLifted, true) == bIsImageLifted.end() && CheckIfSolved()) {
    CompleteMap();
  }
}

// Saving

void Scene55::SavePuzzleState() {
  // A map that is right but not yet marked as complete is completed at the save, and the fixed
  // places are then written below.
  if (bIsNormalDifficulty && !bIsMapComplete && CheckIfSolved()) CompleteMap();
  if (bIsMapComplete) {
    WriteSavedPlaces();
    return;
  }
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null, " + GetName() + " cannot save its photos");
    return;
  }
  Store->DisableAutosave();
  for (int ImageNum = 1; ImageNum <= NumImages; ++ImageNum) {
    const Photo& Each = Photos[static_cast<size_t>(ImageNum - 1)];
    // A photo within half its radius, with its report seen, is stored at its fixed place and so
    // sits exactly there next time. Others keep their own position, turned from pixels into
    // fractions and rounded, so 0.41234 is stored as 0.412.
    const std::string Text = CheckIfImageIsSolved(ImageNum, 0.5, true)
                                 ? std::string(Each.SavedPlace)
                                 : PinText(GetLeadingTopForXY(GetPinPosition(ImageNum)));
    Store->SetValueInPuzzle(PuzzleSaveValues::KeyFor(ImageKeyPrefix, ImageNum), Text);
  }
  Store->EnableAutosave();
}
