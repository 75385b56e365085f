#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Scripts/Math/Vector4QVL.h"

// What a newcomer does in the first minute, played headless on an asset tree at a window size:
// where Start and Go are, how long the opening cinematic takes to give way to the first location,
// a hotspot there whose tap puts a remark in the message label, and the exits whose tap shows
// another scene. The real window shows the same layout at the same size, so the points hold for
// clicks in it.
namespace NewcomerCheck {

struct NewcomerPath {
  platform::Vec2 Start;
  platform::Vec2 Go;
  // From the tap on Go until the first location takes taps.
  double SecondsToFirstLocation = 0.0;
  int FirstLocation = 0;
  // The tutorial's "no" on a first playthrough, and when its question has shown, from the time
  // the first location takes taps.
  std::optional<platform::Vec2> DeclineTutorial;
  double SecondsToTutorialQuestion = 0.0;
  platform::Vec2 Hotspot;
  std::string Remark;
  Vector4QVL RemarkBox;  // the message label, in window pixels
  struct Exit {
    int Scene = 0;   // the scene its tap shows
    Vector4QVL Box;  // window pixels
  };
  std::vector<Exit> Exits;
};

// Nullopt, with the step that failed on standard error, when a step does not happen.
std::optional<NewcomerPath> PlayNewcomerPath(const std::string& TreeFolder, int WindowWidth, int WindowHeight);

}  // namespace NewcomerCheck
