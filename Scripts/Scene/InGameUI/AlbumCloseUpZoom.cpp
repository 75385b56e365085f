// Zooming, panning and pinching the album's close-up, the pan boundary, the close-up drag area
// and the ends of the close-up's scale animations.
#include <algorithm>
#include <string>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

constexpr double ZoomTime = 0.45;
// The mouse-mode drag area inside the page image, in constraint form.
constexpr Vector4QVL MouseDragBox{0.065, 1.0375, 0.08, 1.04};
// The finger-mode drag area's unscaled size, as shares of the resting frame.
constexpr double FingerAreaWidthShare = 0.85;
constexpr double FingerAreaHeightShare = 0.75;
// The pan boundary at the zoom button's scale, in fractions of the virtual screen.
constexpr double BoundaryLeft = 0.21;
constexpr double BoundaryRight = 0.84;
constexpr double BoundaryTop = 0.11;
constexpr double BoundaryBottom = 0.89;
// Where the finger-mode background areas meet the page image.
constexpr double FingerTopShare = 0.075;
constexpr double FingerRightShare = 0.975;
constexpr double FingerLeftShare = 0.06;

// An area laid out with this covers nothing, which is how the drag area and the background areas
// are put away while no photo is up.
constexpr Vector4QVL NoSize{0.0, 0.0, 0.0, 0.0};

}  // namespace

// The level and the pan boundary belong together, so a change of zoom goes through here to keep
// them in step.
void AlbumUI::SetFocusedImageZoomLevel(double ZoomLevel) {
  CurrZoomLevel = ZoomLevel;
  SetBoundaryForZoomedImageByZoomLevel();
}

void AlbumUI::SetBoundaryForZoomedImageByZoomLevel() {
  // T is 0 at FocusedImageScale, where the box shrinks to the album centre, and 1 at
  // ZoomImageScale, where it has its full size. With a centre of 0.5, T = 0.5 gives a left edge of
  // 0.355 and a right edge of 0.67. The two scales must differ. AlbumCenterXYRel must be current,
  // so lay out the drag area first.
  const double T = (CurrZoomLevel - FocusedImageScale) / (ZoomImageScale - FocusedImageScale);
  const Vec2 Centre = AlbumCenterXYRel;
  const Vec2 TopLeft = ToAbsolute({Centre.x + (BoundaryLeft - Centre.x) * T, Centre.y + (BoundaryTop - Centre.y) * T});
  const Vec2 BottomRight =
      ToAbsolute({Centre.x + (BoundaryRight - Centre.x) * T, Centre.y + (BoundaryBottom - Centre.y) * T});
  // Below FocusedImageScale T is negative and the corners change places. They are sorted here
  // because std::clamp in ProjectZoomedScreenshotToBoundary needs its lower bound not above its
  // upper one.
  AlbumBoundaryRectForZoom = {std::min(TopLeft.x, BottomRight.x), std::min(TopLeft.y, BottomRight.y),
                              std::max(TopLeft.x, BottomRight.x), std::max(TopLeft.y, BottomRight.y)};
}

// Pulls the photo's centre back into the boundary. In finger mode the drag area is moved by the
// same difference, so the two stay together; otherwise, or without a drag area, the photo moves
// alone.
void AlbumUI::ProjectZoomedScreenshotToBoundary(bool bMoveDragArea) {
  ImageComponent* Frame = FocusedPolImageComponent.Get();
  if (Frame == nullptr) return;
  const Vec2 Centre = Frame->GetComponentPosition();
  const Vector4QVL& Box = AlbumBoundaryRectForZoom;
  const Vec2 Clamped{std::clamp(Centre.x, Box.X, Box.Z), std::clamp(Centre.y, Box.Y, Box.W)};
  ButtonRectDragComponent* Drag = ScreenshotButtonUpClose.Get();
  if (bMoveDragArea && Drag != nullptr) {
    // The drag area carries the photo.
    Drag->SetComponentToPositionByDeltaPos(Clamped - Centre);
  } else {
    Frame->SetComponentToPosition(Clamped);
  }
}

// Without a photo in focus the area gets no size; in finger mode it follows the photo; in mouse
// mode it is a fixed box on the page. Call it after changing the focus or the photo's scale.
void AlbumUI::SetDimensionOfScreenshotButtonUpClose() {
  ButtonRectDragComponent* Drag = ScreenshotButtonUpClose.Get();
  const Vector4QVL MouseBox = ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(MouseDragBox, GetAlbumPageBox());
  ImageComponent* Frame = FocusedPolImageComponent.Get();
  if (Drag != nullptr) {
    if (FocusedPolImageInt < 0 || Frame == nullptr) {
      Drag->SetDimensionOfRect(NoSize, true, true, false);
    } else if (bUseMultitouch) {
      const Vec2 Resting = GetWidthAndHeightOfImages();
      const Vec2 Size{FingerAreaWidthShare * Resting.x, FingerAreaHeightShare * Resting.y};
      const Vec2 Centre = Frame->GetComponentPosition();
      // Laid out about its centre without moving the photo it may carry.
      Drag->SetDimensionOfRect({Centre.x, Centre.y, Centre.x + Size.x, Centre.y + Size.y}, true, true, false);
      // The size above is unscaled: a 200 by 240 resting frame gives 170 by 180, and a photo at
      // scale 2 makes that 340 by 360.
      Drag->SetComponentScale(Frame->GetComponentScale(), false);
    } else {
      Drag->SetDimensionOfRect(MouseBox);
    }
  }
  if (bUseMultitouch) SetMultitouchBackgroundBlocker();
  // Refreshed even without a photo or drag area, since the boundary and the fallback zoom position
  // are built on these centres.
  AlbumCenterXYAbs = GetAlbumCenterPos();
  AlbumCenterXYRel = ToRelative(AlbumCenterXYAbs);
}

// Lays four tap areas around the photo: top, right, left and bottom, overlapping at the corners.
// The two flags allow placing without raising and the reverse.
void AlbumUI::SetMultitouchBackgroundBlocker(bool bSetComponentPosition, bool bRaiseComponents) {
  const ScreenManager* Screens = ScreenManagerRef.Get();
  if (Screens == nullptr) return;
  const Vector4QVL Screen = Screens->GetUIBoundingBoxForConstraints({0.0, 1.0, 0.0, 1.0});
  const Vector4QVL Page = GetAlbumPageBox();
  const Vec2 Size = Page.GetSize();
  const bool bInCloseUp = FocusedPolImageInt >= 0;
  const Vector4QVL Areas[4] = {
      {Screen.X, Screen.Y, Screen.Z, Screen.Y + FingerTopShare * Size.y},
      {Page.X + FingerRightShare * Size.x, Screen.Y, Screen.Z, Screen.W},
      {Screen.X, Screen.Y, Page.X + FingerLeftShare * Size.x, Screen.W},
      {Screen.X, Page.W, Screen.Z, Screen.W},
  };
  for (int Area = 0; Area < 4; ++Area) {
    auto* Blocker = dynamic_cast<ButtonRectTapComponent*>(GetComponentByName("MultitouchWindowBackground" + std::to_string(Area)));
    if (Blocker == nullptr) continue;
    if (bSetComponentPosition) Blocker->SetDimensionOfRect(bInCloseUp ? Areas[Area] : NoSize);
    if (bRaiseComponents) Blocker->RaiseComponent();
  }
}

// Zoom button

void AlbumUI::AlbumCloseUpZoom(const std::string& /*ButtonID*/) {
  if (bIsAnimatingAlbum || bIsAnimatingWindow) return;
  ImageComponent* Frame = FocusedPolImageComponent.Get();
  if (FocusedPolImageInt < 0 || Frame == nullptr) {
    Log::Line("ERROR: AlbumCloseUpZoom has no photo in close-up");
    return;
  }
  const int Photo = FocusedPolImageInt;
  bIsAnimatingAlbum = true;
  bHasAnimatedFocusedScreenshot = true;
  SetMaxTargetFPS();
  if (ButtonRectDragComponent* Drag = ScreenshotButtonUpClose.Get()) {
    // Released so the drag area does not carry the photo during the animation; in finger mode
    // FinishScaleAnimation tethers it again.
    Drag->RemoveAllTetheredComponents();
    Drag->ResetAllDragData();
  }
  if (bIsZoomedIn) {
    // Read before the photo starts moving, so the record keeps the panned place and the next zoom
    // in returns there.
    const Vec2 Panned = Frame->GetComponentPosition();
    ScaleFrame(Frame, FocusedImageScale, ZoomTime);
    MoveFrame(Frame, GetAlbumCenterPos(), ZoomTime);
    // Must come before the next call, which overwrites CurrZoomLevel.
    SetZoomInfoDictByIndex(Photo, false, Panned, CurrZoomLevel);
    SetFocusedImageZoomLevel(ZoomImageScale);
    bIsZoomedIn = false;
    SetZoomButtonFaces(false);
  } else {
    const auto Found = ZoomInfoDict.find(Photo);
    // Read before the record is replaced at the end of this branch, or the remembered place would
    // be lost.
    const Vec2 Target = Found != ZoomInfoDict.end() ? ToAbsolute(Found->second.PositionRel) : GetAlbumCenterPos();
    ScaleFrame(Frame, ZoomImageScale, ZoomTime);
    MoveFrame(Frame, Target, ZoomTime);
    SetFocusedImageZoomLevel(ZoomImageScale);
    bIsZoomedIn = true;
    if (BaseComponent* TapArea = GetComponentByName("ScreenshotButton_" + std::to_string(Photo))) {
      TapArea->LockInteraction();
    }
    SetZoomButtonFaces(true);
    // Closed or left right now, the photo reopens zoomed at the centre.
    SetZoomInfoDictByIndex(Photo, true, AlbumCenterXYAbs, ZoomImageScale);
  }
}

// Panning

void AlbumUI::DragScreenshotButtonUpClose(const std::string& /*ComponentID*/, const std::string& EventID,
                                          const DragPayload& DelPos) {
  if (!bIsZoomedIn || bIsAnimatingAlbum || bIsAnimatingWindow) return;
  ImageComponent* Frame = FocusedPolImageComponent.Get();
  if (Frame == nullptr) return;
  if (EventID == DragEvent::Start) {
    SetMaxTargetFPS();
  } else if (EventID == DragEvent::Moved) {
    Frame->SetComponentToPositionByDeltaPos(DelPos.Movement);
    // Clamped after each step, so a drag past the edge stops the photo at the boundary.
    ProjectZoomedScreenshotToBoundary();
  } else if (EventID == DragEvent::End) {
    SetZoomInfoDictByIndex(FocusedPolImageInt, true, Frame->GetComponentPosition(), CurrZoomLevel);
    SetMinTargetFPS();
  }
}

void AlbumUI::DragScreenshotButtonUpCloseForMultitouch(const std::string& /*ComponentID*/, const std::string& EventID,
                                                       const DragPayload& MultitouchParams) {
  // Does not ask for bIsZoomedIn, unlike the mouse version, because a pinch may start from the
  // unzoomed photo.
  if (bIsAnimatingAlbum || bIsAnimatingWindow) return;
  ImageComponent* Frame = FocusedPolImageComponent.Get();
  ButtonRectDragComponent* Drag = ScreenshotButtonUpClose.Get();
  if (FocusedPolImageInt < 0 || Frame == nullptr || Drag == nullptr) return;
  if (EventID == DragEvent::Start) {
    SetMaxTargetFPS();
    return;
  }
  if (EventID == DragEvent::Moved) {
    // The boundary depends on the scale, so a plain pan with a factor of 1.0 skips this. The zoom
    // state and button faces change just when the scale crosses ZoomedThreshold.
    if (MultitouchParams.ScaleFactor != 1.0) {
      SetFocusedImageZoomLevel(Frame->GetComponentScale().x);
      const double Scale = Drag->ComponentScale.x;
      if (bIsZoomedIn && Scale <= ZoomedThreshold) {
        bIsZoomedIn = false;
        SetZoomButtonFaces(false);
      } else if (!bIsZoomedIn && Scale > ZoomedThreshold) {
        bIsZoomedIn = true;
        SetZoomButtonFaces(true);
      }
    }
    ProjectZoomedScreenshotToBoundary(true);
    return;
  }
  // While fingers remain the gesture goes on, so nothing is stored yet.
  if (EventID != DragEvent::End || MultitouchParams.NumFingers > 0) return;
  // Stored as zoomed first; if the photo then snaps back, FinishScaleAnimation replaces the record
  // with an unzoomed one.
  SetZoomInfoDictByIndex(FocusedPolImageInt, true, Frame->GetComponentPosition(), CurrZoomLevel);
  SetMinTargetFPS();
  if (Drag->ComponentScale.x <= ZoomedThreshold) {
    bIsZoomedIn = false;
    SetZoomButtonFaces(false);
    // Blocks input during the snap back; the flag below sends the end of its scale animation to
    // the second half of FinishScaleAnimation.
    bIsAnimatingAlbum = true;
    bHasAnimatedOnMultitouchEnd = true;
    MoveFrame(Frame, GetAlbumCenterPos(), SnapBackTime);
    ScaleFrame(Frame, FocusedImageScale, SnapBackTime);
    Drag->RemoveAllTetheredComponents();
    Drag->ResetAllDragData();
  }
}

// Scale completions

void AlbumUI::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseInGameUIPopupScene::OnTweenComplete(Obj, Key);
  // The scale animation marks the end of a close-up move; other finished animations are left to
  // the base class. The flags then tell a close-up's scaling from unrelated ones.
  if (Key != ":scale") return;
  if (bHasAnimatedFocusedScreenshot || bHasAnimatedOnMultitouchEnd) FinishScaleAnimation();
}

void AlbumUI::FinishScaleAnimation() {
  ButtonRectDragComponent* Drag = ScreenshotButtonUpClose.Get();
  ImageComponent* Frame = FocusedPolImageComponent.Get();
  if (bHasAnimatedFocusedScreenshot) {
    // Cleared first, so a later scale animation is not taken for this one. Opening, closing and
    // the zoom button all end here.
    bHasAnimatedFocusedScreenshot = false;
    bIsAnimatingAlbum = false;
    if (bUseMultitouch && Drag != nullptr) {
      SetDimensionOfScreenshotButtonUpClose();
      // Empty after a close, since AlbumCloseUpX drops the focus before its animation ends.
      if (Frame != nullptr) {
        SetFocusedImageZoomLevel(Frame->GetComponentScale().x);
        Drag->RemoveAllTetheredComponents();
        Drag->AddTetheredComponent(Ref<BaseComponent>(Frame));
      }
      Drag->ResetAllDragData();
    }
    SetMinTargetFPS();
    return;
  }
  if (Frame != nullptr) {
    SetFocusedImageZoomLevel(Frame->GetComponentScale().x);
    SetZoomInfoDictByIndex(FocusedPolImageInt, false, Frame->GetComponentPosition(), CurrZoomLevel);
  }
  bHasAnimatedOnMultitouchEnd = false;
  bIsAnimatingAlbum = false;
  if (Drag != nullptr) {
    Drag->UnlockInteraction();
    Drag->RemoveAllTetheredComponents();
    if (Frame != nullptr) Drag->AddTetheredComponent(Ref<BaseComponent>(Frame));
    SetDimensionOfScreenshotButtonUpClose();
    Drag->ResetAllDragData();
  }
  // Repeated because the layout call above may have refreshed the centre the boundary is built on.
  if (Frame != nullptr) SetFocusedImageZoomLevel(Frame->GetComponentScale().x);
  SetMinTargetFPS();
}
