#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2ExteriorScenes.h"

class ButtonRectTapComponent;

// The parcel in the open mailbox, tied with string: the knife cuts the string, the next tap opens
// the box, and the string and one of the three darts inside can be taken.
class Scene85 : public BaseAct2ExteriorScenes {
 public:
  static constexpr double FadeTime = 0.4;

  Scene85();

  void Scene85String(const std::string& ComponentID);
  void Scene85Parcel(const std::string& ComponentID);
  void Scene85BoxBlocker(const std::string& ComponentID);
  void Scene85TapOnDart(const std::string& ComponentID);

  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  platform::Ref<ButtonRectTapComponent> MainParcelButton;

 protected:
  void Ready() override;

 private:
  void CutString();
  void OpenBox();
  // Blockers "Scene85BoxBlocker<First>" to "Scene85BoxBlocker<Last>".
  void LoadBlockers(int First, int Last);
  void LoadDarts(double Alpha);
  void LoadDartButtons();
};
