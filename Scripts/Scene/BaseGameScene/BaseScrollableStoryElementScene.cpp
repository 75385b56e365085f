/*
 * Scrolls a tall picture by dragging. The first load makes the document image, a drag area with
 * the same constraints and two hint arrows. The area sends its drag events to
 * DragBaseScrollableImage, which works out the next place, keeps it within the screen bounds and
 * fades the arrows. The image is tethered to the area, so the area's box is what tells where the
 * document stands. Loading has to come before dragging or resetting, which end in an error line
 * without the area.
 */
#include "Scripts/Scene/BaseGameScene/BaseScrollableStoryElementScene.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Math/Math.h"

using platform::Log;
using platform::Ref;

namespace {

constexpr const char* ArrowUpImagePath = "Assets/UI/InGame/StoryElements/StoryElement_ArrowUp.png";
constexpr const char* ArrowDownImagePath = "Assets/UI/InGame/StoryElements/StoryElement_ArrowDown.png";
constexpr int UpArrow = 0;
constexpr int DownArrow = 1;
// The virtual aspect 1.777777 lies a hair below 16:9: on a 16:9 window the document's top sits a
// fraction of a pixel above the window's. Less than this beyond an edge is nothing more to see.
constexpr double BoundSlack = 1e-3;

}  // namespace

BaseScrollableStoryElementScene::BaseScrollableStoryElementScene() { bShouldAutoLoadImage = false; }

void BaseScrollableStoryElementScene::LoadBaseScrollableStoryElement(const std::string& StoryElementFilename) {
  LoadScrollableStoryElement(StoryElementFilename, true);
}

// By default the last constraint is ImageAspectRatio / VisibleAR, so a picture of the virtual
// screen's own ratio gets 1.0, the same span GetScrollBounds measures. The ratio, or
// CustomConstraints, has to be set before the first successful load, since later calls no longer
// read them.
void BaseScrollableStoryElementScene::LoadScrollableStoryElement(const std::string& StoryElementFilename,
                                                                 bool bIsBaseStoryElement, bool bUseCustomConstraints,
                                                                 double ImageAlpha) {
  // This test comes before the one for the base document, so once loaded the file name and the
  // flags are ignored: a call with ImageAlpha 0.4 just sets the document to 0.4.
  if (bScrollableImageIsLoaded) {
    ImageComponent* Document = BaseScrollableImage.Get();
    if (Document == nullptr) {
      Log::Line("ERROR: BaseScrollableImage == null in LoadScrollableStoryElement of " + GetName());
      return;
    }
    Document->SetComponentAlpha(ImageAlpha);
    return;
  }
  // A document that is not the base one could never be dragged, and once shown it would stand in
  // the way of the base document's load: nothing is made.
  if (!bIsBaseStoryElement) {
    Log::Line("ERROR: Scrollable sotry element scene has no base scene!");
    return;
  }
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " loads no " + StoryElementFilename);
    return;
  }
  // The full virtual width from the top, as many virtual heights tall as the picture's aspect
  // asks.
  const Vector4QVL Constraints = bUseCustomConstraints
                                     ? CustomConstraints
                                     : Vector4QVL(0.0, 1.0, 0.0, ImageAspectRatio / ScreenManager::VisibleAR);
  bScrollableImageIsLoaded = true;
  BaseScrollableImage = Factory->LoadImageFromConstraints(StoryElementFilename, Constraints, Ref<Base2D>(this),
                                                          ScrollableImageID);
  // Area and image share one set of constraints, so the area's box is also the document's. The
  // handler captures this as a plain pointer and is good only as long as the scene lives.
  BaseButtonScrollable = Factory->LoadDragRectButtonFromConstraints(
      Constraints, Ref<Base2D>(this),
      [this](const std::string& ComponentID, const std::string& EventID, const DragPayload& Payload) {
        DragBaseScrollableImage(ComponentID, EventID, Payload);
      },
      ScrollableButtonID);
  if (ButtonRectDragComponent* Area = BaseButtonScrollable.Get()) {
    Area->AddTetheredComponent(BaseScrollableImage);
    // The handler moves the area itself, a share of each movement and within bounds of its own,
    // so every movement must reach it whole: no bounds and no overshoot accounting of the area.
    Area->bShouldMoveOnDrag = false;
    Area->bShouldBringToFront = false;
    Area->bShouldIgnoreBounds = true;
    Area->bShouldIgnoreOvershooting = true;
  }
  LoadScrollableArrows();
  if (ImageComponent* Document = BaseScrollableImage.Get()) Document->SetComponentAlpha(ImageAlpha);
}

// Arrows

ImageComponent* BaseScrollableStoryElementScene::LoadScrollableArrow(const std::string& ImagePath,
                                                                     const std::string& ID,
                                                                     const Vector4QVL& Constraints,
                                                                     bool bPlaceAsSceneImage) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " gets no scroll arrow " + ID);
    return nullptr;
  }
  const Ref<ImageComponent> Arrow =
      bPlaceAsSceneImage
          ? Factory->LoadImageFromConstraints(ImagePath, Constraints, Ref<Base2D>(this), ID, {0.0, 0.0}, "front")
          : Factory->LoadUIImageFromConstraints(ImagePath, Constraints, Ref<Base2D>(this), ID, {0.0, 0.0}, "front");
  AddComponentToBeHiddenForScreenshot(Arrow);
  return Arrow.Get();
}

void BaseScrollableStoryElementScene::LoadScrollableArrows() {
  const ScreenManager* Screen = RequireScreenManager("LoadScrollableArrows");
  if (Screen == nullptr) return;
  // Wider windows show less of the virtual screen's height: the arrows move inward. The places
  // are fixed at creation; resizes lay them out again from the same constraints.
  const double AR = std::clamp(Screen->ScreenAR, ScreenManager::VisibleAR, ScreenManager::MaxAR);
  // Interpolates between a value for VisibleAR and one for MaxAR: halfway between the two ratios,
  // the up arrow's 0.052 and 0.1 give 0.076. The clamp above keeps windows outside that range at
  // the nearer end value.
  const auto AtAR = [AR](double AtVisibleAR, double AtMaxAR) {
    return Math::LinearInterp(AR, ScreenManager::VisibleAR, ScreenManager::MaxAR, AtVisibleAR, AtMaxAR);
  };
  const Vector4QVL UpConstraints(0.45, 1.65, AtAR(0.052, 0.1), AtAR(7.14, 5.75));
  const Vector4QVL DownConstraints(0.45, 1.65, AtAR(0.86, 0.82), AtAR(1.055, 1.1));
  const bool bPlaceAsSceneImages = Screen->ScreenAR > ScreenManager::VisibleAR;
  ArrowUpImage = LoadScrollableArrow(ArrowUpImagePath, ArrowUpID, UpConstraints, bPlaceAsSceneImages);
  ArrowDownImage = LoadScrollableArrow(ArrowDownImagePath, ArrowDownID, DownConstraints, bPlaceAsSceneImages);
  // The document starts at its top, so just the down arrow shows. By default it stands at 0.65,
  // stronger than at rest; while there is more below, the first drag fades it to 0.5 and the
  // release to 0.25.
  if (ImageComponent* Down = ArrowDownImage.Get()) Down->SetComponentAlpha(InitialAlpha);
  if (ImageComponent* Up = ArrowUpImage.Get()) Up->SetComponentAlpha(0.0);
}

// Switches visibility and sets no alpha, which stays the business of the fades. A missing arrow is
// logged and the other one still switched.
void BaseScrollableStoryElementScene::SetScrollableArrowsVisibility(bool bIsVisible) {
  if (ImageComponent* Down = ArrowDownImage.Get()) {
    Down->SetComponentVisibility(bIsVisible);
  } else {
    Log::Line("WARNING: ArrowDownImage is missing in SetScrollableArrowsVisibility of " + GetName());
  }
  if (ImageComponent* Up = ArrowUpImage.Get()) {
    Up->SetComponentVisibility(bIsVisible);
  } else {
    Log::Line("WARNING: ArrowUpImage is missing in SetScrollableArrowsVisibility of " + GetName());
  }
}

void BaseScrollableStoryElementScene::FadeArrow(const Ref<ImageComponent>& Arrow, double NewAlpha, double Time) {
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef == null, " + GetName() + " cannot fade its scroll arrows");
    return;
  }
  if (!Arrow) return;
  Effects->AlphaFadeComponent(Ref<Base2D>(this), Ref<BaseComponent>(Arrow), NewAlpha, Time);
}

// Scrolling

bool BaseScrollableStoryElementScene::GetScrollBounds(ScrollBounds& Bounds) {
  const ScreenManager* Screen = RequireScreenManager("DragBaseScrollableImage");
  if (Screen == nullptr) return false;
  // The whole virtual screen, run through the interface's conversion, gives bounds that compare
  // directly with the area's own box. They are read anew on every call, so a changed window size
  // counts from the next drag event.
  const Vector4QVL Visible = Screen->GetUIBoundingBoxForConstraints({0.0, 1.0, 0.0, 1.0});
  Bounds.Top = Visible.Y;
  Bounds.Bottom = Visible.W;
  return true;
}

void BaseScrollableStoryElementScene::PlaceScrollableTop(ButtonRectDragComponent& Area, double Top) {
  Area.SetComponentToPositionByDeltaPos({0.0, Top - Area.GetComponentDimension().Y});
  // Later layouts keep the place.
  Area.UpdatePositionOfComponent();
  if (ImageComponent* Document = BaseScrollableImage.Get()) Document->UpdatePositionOfComponent();
}

void BaseScrollableStoryElementScene::DragBaseScrollableImage(const std::string& /*ComponentID*/,
                                                              const std::string& EventID,
                                                              const DragPayload& DelPos) {
  ButtonRectDragComponent* Area = BaseButtonScrollable.Get();
  if (Area == nullptr) {
    Log::Line("ERROR: BaseButtonScrollable == null in DragBaseScrollableImage of " + GetName());
    return;
  }
  ScrollBounds Bounds;
  if (!GetScrollBounds(Bounds)) return;
  const Vector4QVL Box = Area->GetComponentDimension();
  const double Height = Box.W - Box.Y;
  // Say the screen spans 0 to 1000 and the document 0 to 1500: a movement of -100 gives Move -75
  // and NewTop -75. The bottom would be at 1425, so there is more to see both ways.
  const double Move = DelPos.Movement.y * MovableMultiplier;
  const double NewTop = Box.Y + Move;
  // Both flags judge the place the movement would lead to, not the present one.
  const bool bMoreAbove = NewTop < Bounds.Top - BoundSlack;
  const bool bMoreBelow = NewTop + Height > Bounds.Bottom + BoundSlack;

  if (EventID == DragEvent::Start) {
    SetMaxTargetFPS();
    FadeArrow(ArrowUpImage, bMoreAbove ? MovingAlpha : 0.0, ToMovingTime);
    FadeArrow(ArrowDownImage, bMoreBelow ? MovingAlpha : 0.0, ToMovingTime);
    return;
  }
  if (EventID == DragEvent::Moved) {
    // At or past the top the document is set on the bound instead of at NewTop, so it cannot
    // overshoot. Clearing the flag lets the next free movement fade the up arrow in again.
    if (!bMoreAbove) {
      PlaceScrollableTop(*Area, Bounds.Top);
      FadeArrow(ArrowUpImage, 0.0, ToIdleTime);
      FadingInArrowsForMoving[UpArrow] = false;
    } else if (!bMoreBelow) {
      // The bottom edge goes on the bound: with the 1500 tall document, a NewTop of -510 would end
      // at 990, short of 1000, and becomes 1000 - 1500 = -500.
      PlaceScrollableTop(*Area, Bounds.Bottom - Height);
      FadingInArrowsForMoving[DownArrow] = false;
      FadeArrow(ArrowDownImage, 0.0, ToIdleTime);
    } else {
      for (const int Which : {UpArrow, DownArrow}) {
        // A drag can bring many movement events; without the flag each of them would ask for the
        // same fade again.
        if (FadingInArrowsForMoving[Which]) continue;
        FadeArrow(Which == UpArrow ? ArrowUpImage : ArrowDownImage, MovingAlpha, ToMovingTime);
        FadingInArrowsForMoving[Which] = true;
      }
      PlaceScrollableTop(*Area, NewTop);
    }
    return;
  }
  // Any event other than Start and Moved lands here as the end of the drag. The document stays
  // where it is; only the arrows and the frame rate go back to rest.
  SetMinTargetFPS();
  FadeArrow(ArrowUpImage, bMoreAbove ? IdleAlpha : 0.0, ToIdleTime);
  FadeArrow(ArrowDownImage, bMoreBelow ? IdleAlpha : 0.0, ToIdleTime);
}

void BaseScrollableStoryElementScene::ResetScrollablePosition() {
  ButtonRectDragComponent* Area = BaseButtonScrollable.Get();
  ScrollBounds Bounds;
  if (Area == nullptr) {
    Log::Line("ERROR: BaseButtonScrollable == null in ResetScrollablePosition of " + GetName());
    return;
  }
  if (!GetScrollBounds(Bounds)) return;
  // Same placing as a drag that hits the top, but the arrows take their rest alphas at once,
  // without a fade: by default 0.25 for the down arrow and 0 for the up arrow.
  PlaceScrollableTop(*Area, Bounds.Top);
  if (ImageComponent* Down = ArrowDownImage.Get()) Down->SetComponentAlpha(IdleAlpha);
  if (ImageComponent* Up = ArrowUpImage.Get()) Up->SetComponentAlpha(0.0);
}
