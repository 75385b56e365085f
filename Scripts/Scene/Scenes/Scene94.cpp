/*
 * Shows one of six slides and swings to a neighbouring one when an arrow is pressed and let go.
 * Ready restores the stored slide number first, because both the arrows and the first slide depend
 * on it. A release in TapOnArrow leads to TappedOnArrow, which loads the neighbour tilted and
 * transparent, turns and cross-fades both slides, and moves WhichSlideIsLoaded on at once.
 * bIsAnimatingSlides then refuses further presses until OnTweenComplete sees the new slide fully
 * opaque and removes the old one. SavePuzzleState stores the number under the key that
 * ReadStoredSlide reads.
 */
#include "Scripts/Scene/Scenes/Scene94.h"

#include <algorithm>
#include <array>

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Tween.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

// ReadStoredSlide and SavePuzzleState must use the same key, or the slide last shown is lost
// between visits.
constexpr const char* SlideKey = "s94_slide";
constexpr const char* ModulateKey = ":modulate";
constexpr const char* LeftButtonID = "LeftArrowButton";
constexpr const char* RightButtonID = "RightArrowButton";
constexpr const char* LeftNormalID = "LeftArrowNormal";
constexpr const char* LeftPressedID = "LeftArrowPressed";
constexpr const char* RightNormalID = "RightArrowNormal";
constexpr const char* RightPressedID = "RightArrowPressed";
constexpr const char* ArrowFolder = "Assets/UI/InGame/Album/";

// The slide is a square of this share of the virtual width, centred on SlideCentre and lifted by
// a hundredth of its height; the reel's axis lies two slide heights above its top edge.
constexpr double SlideSide = 0.6;
constexpr Vec2 SlideCentre{0.54, 0.5};
constexpr double SlideLift = 0.01;
constexpr Vec2 SlidePivot{0.5, -2.0};
// Turning to the previous slide the leaving one starts just below a full turn, so it swings the
// other way.
constexpr double PreviousLeavingStart = 359.9;
constexpr double ArrowBrightness = 0.8;
constexpr int ArrowLayer = 1;

const Vector4QVL LeftArrowBox{0.155, 1.0 / 0.25, 0.35, 1.0 / 0.64516};
const Vector4QVL RightArrowBox{0.83, 1.0 / 0.92166, 0.35, 1.0 / 0.64516};

struct SwitchSound {
  const char* Name;
  double Pitch;
};
// Each sound carries its own pitch, and TappedOnArrow draws one of the three at random for each
// turn.
constexpr std::array<SwitchSound, 3> SwitchSounds{{
    {"sfx_puzzle_switch_15", 1.0},
    {"sfx_puzzle_switch_16", 0.975},
    {"sfx_puzzle_switch_17", 0.945},
}};
constexpr double SwitchVolume = 0.125;

std::string SlideID(int Slide) { return "SlideImage" + std::to_string(Slide); }

int ClampSlide(int Slide) { return std::clamp(Slide, 1, Scene94::NumSlides); }

}  // namespace

Scene94::Scene94() : PuzzleScreenFrame("Scene94") {
  SceneNum = 94;
  BackSceneNum = 76;
  // The picture depends on the stored slide number, so LoadSlide brings it in instead of the
  // automatic loading.
  bShouldAutoLoadImage = false;
  HighARMaxOffsetBiasY = 0.35;
}

void Scene94::Ready() {
  PuzzleScreenFrame::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.1);
  room::MarkSeen(*this, "2_ViewfinderSeen");
  // Must come before LoadArrows, which hides the arrow that has no slide to lead to, and before
  // LoadSlide, which needs the number for its file name.
  WhichSlideIsLoaded = ReadStoredSlide();
  LoadArrows();
  LoadSlide(WhichSlideIsLoaded, 1.0, 0.0);
}

// Falls back to slide 1 when there is no store, no stored value or a value that is not an integer;
// only the last case is logged here, since a missing value is normal on a first visit.
int Scene94::ReadStoredSlide() const {
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) return 1;
  const platform::Variant Stored = Store->GetValueFromPuzzle(SlideKey);
  if (Stored.IsNull()) return 1;
  if (!Stored.IsInt()) {
    Log::Line("ERROR: Saved value " + Stored.ToDisplayString() + " of " + SlideKey + " cannot be used in " + GetName() +
              ", which shows slide 1");
    return 1;
  }
  // Clamped while still 64 bits wide, so a huge number cannot wrap in the cast. A stored 9 gives
  // slide 6 and a stored 0 gives slide 1.
  return static_cast<int>(std::clamp<int64_t>(Stored.AsInt(), 1, NumSlides));
}

void Scene94::LoadArrows() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no arrows");
    return;
  }
  struct Arrow {
    const Vector4QVL& Box;
    const char* ButtonID;
    const char* NormalID;
    const char* PressedID;
    const char* NormalFile;
    const char* PressedFile;
    bool bIsHidden;
  };
  const Arrow Arrows[] = {
      {LeftArrowBox, LeftButtonID, LeftNormalID, LeftPressedID, "AlbumArrow_Left_Normal.png",
       "AlbumArrow_Left_Pressed.png", WhichSlideIsLoaded == 1},
      {RightArrowBox, RightButtonID, RightNormalID, RightPressedID, "AlbumArrow_Right_Normal.png",
       "AlbumArrow_Right_Pressed.png", WhichSlideIsLoaded == NumSlides},
  };
  // The normal and pressed pictures of an arrow lie in the same box and are switched by alpha
  // alone. The button is made even for a hidden arrow, so TapOnArrow has to refuse presses that
  // lead past either end.
  for (const Arrow& Each : Arrows) {
    ImageComponent* Normal =
        Factory->LoadImageFromConstraints(std::string(ArrowFolder) + Each.NormalFile, Each.Box, Ref<Base2D>(this),
                                          Each.NormalID)
            .Get();
    ImageComponent* Pressed =
        Factory->LoadImageFromConstraints(std::string(ArrowFolder) + Each.PressedFile, Each.Box, Ref<Base2D>(this),
                                          Each.PressedID)
            .Get();
    for (ImageComponent* Image : {Normal, Pressed}) {
      if (Image == nullptr) continue;
      Image->SetComponentBrightness(ArrowBrightness);
      // Slides are loaded after the arrows, and again on each turn; the higher layer keeps the
      // arrow pictures in front of them.
      Image->SetZIndex(ArrowLayer);
      AddComponentToBeHiddenForScreenshot(Ref<BaseComponent>(Image));
    }
    if (Normal != nullptr) Normal->SetComponentAlpha(Each.bIsHidden ? 0.0 : 1.0);
    if (Pressed != nullptr) Pressed->SetComponentAlpha(0.0);
    LoadKeyButtonFromConstraints(Each.Box, DragHandlerFor(this, &Scene94::TapOnArrow), Each.ButtonID);
  }
}

// Alpha and Angle are the state the slide starts in: opaque and upright on entry, transparent and
// tilted for a turn. On failure no component is made, which TappedOnArrow notices when it looks
// the slide up by its ID.
void Scene94::LoadSlide(int Slide, double Alpha, double Angle) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no slide");
    return;
  }
  ImageComponent* Image = Factory
                              ->LoadImageWithCustomPosition(GetAssetPath() + "scene94_slide" + std::to_string(Slide) +
                                                                ".png",
                                                            Ref<Base2D>(this), SlideID(Slide))
                              .Get();
  if (Image == nullptr) return;
  // Shifts the picture relative to its node so that rotation swings it around the distant axis
  // instead of its own middle. It has to match the pivot used in SetSlideImageToPosition.
  Image->SetPositionOffset(SlidePivot);
  SetSlideImageToPosition(Slide);
  Image->SetComponentAlpha(Alpha);
  Image->SetComponentRotation(Angle);
}

void Scene94::SetSlideImageToPosition(int Slide) {
  auto* Image = dynamic_cast<ImageComponent*>(GetComponentByName(SlideID(Slide)));
  if (Image == nullptr) {
    Log::Line("ERROR: SlideImage == null for SetSlideImageToPosition on slide " + std::to_string(Slide));
    return;
  }
  const double Side = GetAbsWidthForRelWidth(SlideSide);
  // With a side of 600 the centre is lifted by 6, the slide's top edge lies 300 above that centre,
  // and the pivot another 1200 above the edge.
  const Vec2 Centre = GetXYForLeadingTop(SlideCentre) - Vec2{0.0, SlideLift * Side};
  // The node stands on the pivot, two slide heights above the top edge.
  const Vec2 Pivot{Centre.x, Centre.y - 0.5 * Side + SlidePivot.y * Side};
  Image->SetDimensionOfRect({Pivot.x, Pivot.y, Pivot.x + Side, Pivot.y + Side});
}

// Arrows

void Scene94::TapOnArrow(const std::string& ComponentID, const std::string& EventID, Vec2 /*DelPos*/) {
  // The sign serves as the step to the new slide number as well; 0 marks an ID that belongs to
  // neither arrow.
  const int Direction = ComponentID == LeftButtonID ? -1 : ComponentID == RightButtonID ? 1 : 0;
  if (Direction == 0) {
    Log::Line("ERROR: " + ComponentID + " is not an arrow of " + GetName());
    return;
  }
  const bool bIsLeft = Direction < 0;
  const char* NormalID = bIsLeft ? LeftNormalID : RightNormalID;
  const char* PressedID = bIsLeft ? LeftPressedID : RightPressedID;
  if (EventID == DragEvent::Start) {
    // On slide 6 the right arrow would lead to 7, so its press is not taken and PressedArrow stays
    // as it was.
    if (bIsAnimatingSlides || WhichSlideIsLoaded + Direction < 1 || WhichSlideIsLoaded + Direction > NumSlides) return;
    PressedArrow = Direction;
    room::SetAlpha(*this, NormalID, 0.0);
    room::SetAlpha(*this, PressedID, 1.0);
  } else if (EventID == DragEvent::End) {
    // Drops a release whose press was refused, for instance one made during a turn and let go
    // after the turn has ended.
    if (PressedArrow != Direction) return;
    PressedArrow = 0;
    if (bIsAnimatingSlides || WhichSlideIsLoaded + Direction < 1 || WhichSlideIsLoaded + Direction > NumSlides) return;
    // The normal picture is restored before the turn starts, so at an end of the reel
    // TappedOnArrow can fade it out from full alpha.
    room::SetAlpha(*this, NormalID, 1.0);
    room::SetAlpha(*this, PressedID, 0.0);
    // An arrow held while the viewer left comes up without changing the slide.
    if (!IsComponentLocked(ComponentID)) TappedOnArrow(Direction);
  }
}

// Checks the range and the running turn itself, because it is public and can be called without
// TapOnArrow.
void Scene94::TappedOnArrow(int Direction) {
  if (bIsAnimatingSlides) return;
  const int NewSlide = WhichSlideIsLoaded + Direction;
  if (Direction == 0 || NewSlide < 1 || NewSlide > NumSlides) {
    Log::Line("WARNING: there is no slide " + std::to_string(NewSlide) + " in " + GetName());
    return;
  }
  auto* Current = dynamic_cast<ImageComponent*>(GetComponentByName(SlideID(WhichSlideIsLoaded)));
  if (Current == nullptr) {
    Log::Line("ERROR: CurrentSlideImage == null");
    return;
  }
  // The new slide starts on the side it swings in from: at -35 degrees for the next slide, at +35
  // for the previous one. Both end at 0.
  LoadSlide(NewSlide, 0.0, Direction * -SlideAnimationAngle);
  auto* New = dynamic_cast<ImageComponent*>(GetComponentByName(SlideID(NewSlide)));
  if (New == nullptr) {
    Log::Line("ERROR: NewSlideImage == null");
    return;
  }
  // Set only after both slides have been found; an earlier return must not leave the arrows
  // blocked, as no fade would follow to clear the flag.
  bIsAnimatingSlides = true;
  // The new slide was added after the buttons, so they are raised again to stay in front of it.
  for (const char* ButtonID : {LeftButtonID, RightButtonID}) {
    if (BaseComponent* Button = GetComponentByName(ButtonID)) Button->RaiseComponent();
  }
  SetMaxTargetFPS();

  const double HalfTurn = 0.5 * SlideAnimationTime;
  if (Direction > 0) {
    // Only arrows whose availability changes are faded. Going from 5 to 6 takes the right arrow
    // away, going from 1 to 2 brings the left one back; in between nothing changes.
    if (WhichSlideIsLoaded == NumSlides - 1) room::FadeComponent(*this, RightNormalID, 0.0, HalfTurn);
    if (WhichSlideIsLoaded == 1) room::FadeComponent(*this, LeftNormalID, 1.0, HalfTurn);
  } else {
    if (WhichSlideIsLoaded == NumSlides) room::FadeComponent(*this, RightNormalID, 1.0, HalfTurn);
    if (WhichSlideIsLoaded == 2) room::FadeComponent(*this, LeftNormalID, 0.0, HalfTurn);
  }

  // For the next slide the leaving one turns from 0 to 35. For the previous one it turns from
  // 359.9 down to 325, a short swing of 34.9 degrees; from 0 to 325 it would sweep almost the
  // whole circle.
  double LeavingTarget = SlideAnimationAngle;
  if (Direction < 0) {
    Current->SetComponentRotation(PreviousLeavingStart);
    LeavingTarget = 360.0 - SlideAnimationAngle;
  }
  if (AnimationManager* Animations = AnimationManagerRef.Get()) {
    Animations->RotateNode(Ref<Base2D>(this), Ref<BaseComponent>(Current), LeavingTarget, SlideAnimationTime, true,
                           true, platform::TweenCurve::Quad, platform::TweenEase::InOut);
    Animations->RotateNode(Ref<Base2D>(this), Ref<BaseComponent>(New), 0.0, SlideAnimationTime, true, true,
                           platform::TweenCurve::Quad, platform::TweenEase::InOut);
  } else {
    Log::Line("ERROR: AnimationManagerRef == null, the slides of " + GetName() + " do not turn");
    // Without a rotation the new slide would stay tilted by 35 degrees, so it is set upright
    // directly.
    New->SetComponentRotation(0.0);
  }
  room::FadeComponent(*this, SlideID(WhichSlideIsLoaded), 0.0, SlideAnimationTime);
  room::FadeComponent(*this, SlideID(NewSlide), 1.0, SlideAnimationTime);

  // The old number has to be kept before WhichSlideIsLoaded is overwritten, as OnTweenComplete
  // needs it to remove the old picture.
  SlideImageToOffload = WhichSlideIsLoaded;
  WhichSlideIsLoaded = NewSlide;
  const SwitchSound& Sound = SwitchSounds[static_cast<size_t>(platform::Random::Global().Index(SwitchSounds.size()))];
  PlaySound(Sound.Name, SwitchVolume, false, 0.0, Sound.Pitch);
  // The higher frame rate requested above is needed only while the slides move, so it is given
  // back after the length of one turn.
  SetMinTargetFPSAfterDelay(SlideAnimationTime);
}

void Scene94::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  PuzzleScreenFrame::OnTweenComplete(Obj, Key);
  // WhichSlideIsLoaded already names the incoming slide here, so the end of the leaving slide's
  // fade and the ends of tweens under other keys are passed over.
  if (Key != ModulateKey || !room::IsComponent(*this, Obj, SlideID(WhichSlideIsLoaded))) return;
  const BaseComponent* Shown = GetComponentByName(SlideID(WhichSlideIsLoaded));
  if (Shown == nullptr || Shown->GetComponentAlpha() < 1.0) return;
  bIsAnimatingSlides = false;
  // Slide numbers start at 1, so -1 means nothing waits to be removed, as after the first load.
  if (SlideImageToOffload > 0) {
    room::RemoveComponents(*this, {SlideID(SlideImageToOffload)});
    SlideImageToOffload = -1;
  }
}

void Scene94::HandleResize() {
  PuzzleScreenFrame::HandleResize();
  // The slide's box is computed from the virtual width and does not follow a resize by itself.
  SetSlideImageToPosition(WhichSlideIsLoaded);
}

void Scene94::SavePuzzleState() {
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null, " + GetName() + " cannot keep its slide");
    return;
  }
  Store->SetValueInPuzzle(SlideKey, ClampSlide(WhichSlideIsLoaded));
}
