#pragma once

#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Scene/Scenes/PuzzleScreenFrame.h"

// The view through the viewfinder: six slides on a reel that two arrows turn one slide at a time.
// There is nothing to solve; entering marks the viewfinder as seen, and the slide last shown is
// shown again on the next visit.
class Scene94 : public PuzzleScreenFrame {
 public:
  static constexpr int NumSlides = 6;
  static constexpr double SlideAnimationTime = 0.525;
  static constexpr double SlideAnimationAngle = 35.0;

  Scene94();

  // The key handler of "LeftArrowButton" and "RightArrowButton".
  void TapOnArrow(const std::string& ComponentID, const std::string& EventID, platform::Vec2 DelPos);
  // One turn of the reel: -1 to the previous slide, +1 to the next.
  void TappedOnArrow(int Direction);
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;
  void HandleResize() override;
  // "s94_slide" alone, so the file is written at once.
  void SavePuzzleState() override;

  int WhichSlideIsLoaded = 1;
  int SlideImageToOffload = -1;
  bool bIsAnimatingSlides = false;

 protected:
  void Ready() override;

 private:
  int ReadStoredSlide() const;
  void LoadArrows();
  void LoadSlide(int Slide, double Alpha, double Angle);
  void SetSlideImageToPosition(int Slide);

  // The arrow whose press was taken (-1, +1), 0 when none: a release counts only after its press.
  int PressedArrow = 0;
};
