#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

class ImageComponent;

// The trash bin up close. Its lid is locked behind a hatch held by four screws: the hex key takes
// the screws out, the hatch lifts off, the bare lock panel leads to the bin's lock puzzle, and
// once that is solved the bin stands open with the washroom key inside.
class Scene98 : public BaseAct3ExteriorScenes {
 public:
  static constexpr int LockPuzzle = 119;
  static constexpr double ScrewFadeTime = 0.15;
  static constexpr double ScrewInterval = 0.35;
  static constexpr double HatchFadeTime = 0.4;

  Scene98();

  void Scene98Background(const std::string& ComponentID);
  void Scene98Hatch(const std::string& ComponentID);
  void Scene98WashroomKey(const std::string& ComponentID);

  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  platform::Ref<ImageComponent> PuzzleImage;

 protected:
  void Ready() override;

 private:
  void Scene98AnimateClosedGarbageLid();
  void UnscrewHatch();
  // Step n fades screw n and calls step n + 1 later; step 5 ends the sequence.
  void Scene98UnscrewScrew(int Screw);
  void LiftHatch();
};
