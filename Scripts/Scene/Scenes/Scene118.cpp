#include "Scripts/Scene/Scenes/Scene118.h"

#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Scene/Scenes/Act3GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL HatchBox = room::Box(0.25, 0.15, 0.75, 0.85);
// A fade counts as ended at these alphas: the closed hatch fully shown, or fully gone.
constexpr double ShownAlpha = 0.9;
constexpr double GoneAlpha = 0.1;

}  // namespace

Scene118::Scene118() {
  SceneNum = 118;
  BackSceneNum = 117;
}

void Scene118::Ready() {
  BaseAct3ExteriorScenes::Ready();
  SetWorldEnvironmentForAct3Exterior(0.075);
  room::LoadItemTarget(*this, HatchBox, room::Bind(this, &Scene118::Scene118Hatch), "Scene118Hatch");
  // A damaged value is none of the three and shows the last branch, the open hatch. Its tap
  // still does nothing: the opening would hold transitions until a closed hatch that is not
  // there had faded out.
  const std::string Hatch = room::ReadKey(*this, "3_WashroomHatch");
  if (Hatch == "nailed") {
    act3grounds::LoadNamedPicture(*this, "hatchnails", HatchBox);
  } else if (Hatch == "closed") {
    act3grounds::LoadNamedPicture(*this, "hatchclosed", HatchBox);
  } else {
    act3grounds::LoadNamedPicture(*this, "hatchopen", HatchBox);
  }
}

void Scene118::Scene118Hatch(const std::string& /*ComponentID*/) {
  if (!CanTransitionScene()) return;
  const std::string Hatch = room::ReadKey(*this, "3_WashroomHatch");
  if (Hatch == "open") {
    TransitionToScene(120);
  } else if (Hatch == "closed") {
    OpenHatch();
  } else if (Hatch == "nailed") {
    switch (room::OfferedItem(*this, "item_crowbar")) {
      case room::ItemOffer::None:
        room::ShowRemark(*this, "INGAMETEXT_186", 4.4, "It's nailed shut. I need something to pry it open.");
        break;
      case room::ItemOffer::Right:
        PullNails();
        break;
      case room::ItemOffer::Wrong:
        break;
    }
  }
}

void Scene118::PullNails() {
  LockSceneTransition();
  // The crowbar is still wanted for the washroom's loose pipe until that is off.
  if (!room::IsKey(*this, "3_WashroomPipe", "normal")) RemoveSelectedItem();
  room::WriteKey(*this, "3_WashroomHatch", "closed");
  room::LoadPicture(*this, "scene118_hatchclosed.png", HatchBox, "hatchclosed", 0.0);
  room::FadeComponent(*this, "hatchclosed", 1.0, HatchFadeTime);
  PlaySound("sfx_action_nails_01", 0.45, false, 0.0, 1.25);
}

void Scene118::OpenHatch() {
  LockSceneTransition();
  room::WriteKey(*this, "3_WashroomHatch", "open");
  act3grounds::LoadNamedPicture(*this, "hatchopen", HatchBox);
  // The closed hatch still covers the open one, then fades away from over it.
  if (BaseComponent* Closed = GetComponentByName("hatchclosed")) Closed->RaiseComponent();
  PlaySound("sfx_hatch_woodenopen_04", 0.25, false, 0.0, 0.85);
  room::FadeComponent(*this, "hatchclosed", 0.0, HatchFadeTime);
}

void Scene118::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct3ExteriorScenes::OnTweenComplete(Obj, Key);
  if (!room::IsFadeEndOf(Obj, Key, "hatchclosed")) return;
  const BaseComponent* Closed = GetComponentByName("hatchclosed");
  if (Closed == nullptr) return;
  if (Closed->GetComponentAlpha() >= ShownAlpha) {
    UnlockSceneTransition();
    room::RemoveComponents(*this, {"hatchnails"});
  } else if (Closed->GetComponentAlpha() <= GoneAlpha) {
    UnlockSceneTransition();
    room::RemoveComponents(*this, {"hatchclosed"});
  }
}
