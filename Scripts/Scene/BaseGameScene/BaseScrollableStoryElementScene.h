#pragma once

#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"

class ButtonRectDragComponent;
class ImageComponent;

// The base of story scenes whose document is taller than the screen (a poster, a magazine page):
// the player drags it up and down between the screen's top and bottom, and two arrows, above and
// below, show where there is more to see and fade with the drag. The close-up state, hooks and
// page arrows of the story-element base stay. The location loads no base picture of its own.
class BaseScrollableStoryElementScene : public BaseStoryElementScene {
 public:
  static constexpr const char* ScrollableImageID = "BaseScrollable";
  static constexpr const char* ScrollableButtonID = "BaseButtonScrollable";
  static constexpr const char* ArrowUpID = "Up";
  static constexpr const char* ArrowDownID = "Down";

  BaseScrollableStoryElementScene();

  // The document as the scene's draggable base document.
  void LoadBaseScrollableStoryElement(const std::string& StoryElementFilename);
  // StoryElementFilename is a full asset path. The first load of the base document makes it, its
  // drag area and the arrows; every later call only sets the document's alpha. Only the base
  // document can be loaded: any other request is refused with an error line and makes nothing.
  void LoadScrollableStoryElement(const std::string& StoryElementFilename, bool bIsBaseStoryElement = false,
                                  bool bUseCustomConstraints = false, double ImageAlpha = 1.0);
  // Handler of the drag area; the payload's movement is in pixels.
  void DragBaseScrollableImage(const std::string& ComponentID, const std::string& EventID,
                               const DragPayload& DelPos);
  // The document's top back at the screen's top, the arrows at rest for that place.
  void ResetScrollablePosition();
  void SetScrollableArrowsVisibility(bool bIsVisible);
  void LoadScrollableArrows();

  platform::Ref<ImageComponent> BaseScrollableImage;
  platform::Ref<ButtonRectDragComponent> BaseButtonScrollable;
  bool bScrollableImageIsLoaded = false;
  // Width over height of the document picture.
  double ImageAspectRatio = 1.0;
  Vector4QVL CustomConstraints{0.0, 0.0, 0.0, 0.0};
  // The document moves this share of the finger's vertical movement.
  double MovableMultiplier = 0.75;
  platform::Ref<ImageComponent> ArrowUpImage;
  platform::Ref<ImageComponent> ArrowDownImage;
  // Whether, during a drag, the fade of the up (first) and down (second) arrow to MovingAlpha
  // has been started; cleared only when the document reaches a bound.
  bool FadingInArrowsForMoving[2] = {false, false};
  double IdleAlpha = 0.25;
  double MovingAlpha = 0.5;
  double ToIdleTime = 0.25;
  double ToMovingTime = 0.35;
  double InitialAlpha = 0.65;

 private:
  // The screen's top and bottom as interface y coordinates.
  struct ScrollBounds {
    double Top = 0.0;
    double Bottom = 0.0;
  };

  bool GetScrollBounds(ScrollBounds& Bounds);
  // Puts the drag area's top at the y, the document with it.
  void PlaceScrollableTop(ButtonRectDragComponent& Area, double Top);
  void FadeArrow(const platform::Ref<ImageComponent>& Arrow, double NewAlpha, double Time);
  ImageComponent* LoadScrollableArrow(const std::string& ImagePath, const std::string& ID,
                                      const Vector4QVL& Constraints, bool bPlaceAsSceneImage);
};
