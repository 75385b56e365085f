#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1ExteriorScenes.h"

// The phone booth. Its panel takes three uses: the complete screwdriver takes out the four
// screws, a tap opens it, a tap takes the fuse behind it. Each use writes its key as it starts,
// and the scene holds itself and the transitions until its animation has ended.
class Scene78 : public BaseAct1ExteriorScenes {
 public:
  static constexpr int NumScrews = 4;
  static constexpr double ScrewFadeTime = 0.15;
  static constexpr double ScrewInterval = 0.35;
  static constexpr double OpenFadeTime = 0.4;

  Scene78();

  void Scene78PhoneBooth(const std::string& ComponentID);
  void Scene78Hatch(const std::string& ComponentID);
  // Fades screw n (1 to 4) and moves on to the next; after the last the scene is free again.
  void Scene78UnscrewScrew(int ScrewNum);
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

 protected:
  void Ready() override;

 private:
  void UseOnLockedPanel();
  void OpenPanel();
  void TakeFuse();
  void HoldScene();
  void ReleaseScene();
};
