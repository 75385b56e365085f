/*
 * Gives the back rooms of Act 1 their buzzing lights, component fades, tap area locks and blinking
 * lamps. A blink is a chain of delayed calls: StartBlink enters BlinkFrom at step 0, and each step
 * toggles the lamp and schedules the next. The chain keeps its state in the arguments it passes
 * on, and it has no stop call: it ends when the scene or the lamp is gone or when the callback
 * returns false.
 */
#include "Scripts/Scene/Scenes/Act1BackRooms.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using platform::Log;
using platform::Ref;

namespace Act1Back {

void FadeAlpha(BaseGameScene& Scene, Ref<BaseComponent> Component, double Alpha, double Seconds) {
  EffectManager* Effects = Scene.EffectManagerRef.Get();
  if (Effects == nullptr || !Component) {
    Log::Line("WARNING: " + Scene.GetName() + " has nothing to fade or no effect manager");
    return;
  }
  Effects->AlphaFadeComponent(Ref<Base2D>(&Scene), std::move(Component), Alpha, Seconds);
}

void LockArea(const BaseGameScene& Scene, const std::string& ID, bool bLocked) {
  BaseComponent* Area = Scene.GetComponentByName(ID);
  // An ID without a component is passed over silently, so a room may name an area it has not made
  // on this visit.
  if (Area == nullptr) return;
  if (bLocked) {
    Area->LockInteraction();
  } else {
    Area->UnlockInteraction();
  }
}

void PlayBuzzingLights(BaseGameScene& Scene, double Pitch) {
  Scene.PlayAmbientSound(BuzzingLights, BuzzingLightsVolume, 0.0, Pitch);
}

void StopBuzzingLights(BaseGameScene& Scene) { Scene.StopAmbientSoundNamed(BuzzingLights, BuzzingLightsFadeOut); }

namespace {

void BlinkFrom(Ref<BaseGameScene> SceneRef, Ref<BaseComponent> Light, BlinkStep BeforeToggle, int Step) {
  BaseGameScene* Scene = SceneRef.Get();
  // The scene is tested before the lamp because the warning below reads its number.
  if (Scene == nullptr || Scene->bSceneIsDeleted) return;
  BaseComponent* Lamp = Light.Get();
  if (Lamp == nullptr) {
    Log::Line("WARNING: Scene " + std::to_string(Scene->SceneNum) + " is null or fax is null, exiting");
    return;
  }
  // An empty callback vetoes nothing. A veto comes before the toggle, so the lamp keeps the alpha
  // it has at that moment.
  if (BeforeToggle && !BeforeToggle(Step)) return;
  // Alpha 1.0 becomes 0.0 and then 1.0 again. A lamp left at 0.3 would swing between 0.3 and 0.7,
  // so it should start fully lit or fully dark.
  Lamp->SetComponentAlpha(1.0 - Lamp->GetComponentAlpha());
  platform::SceneTree* Tree = Scene->GetTree();
  if (Tree == nullptr) return;
  // The lambda is mutable so that the callback can be moved along to the next step instead of
  // being copied.
  Tree->Delay(Scene, BlinkInterval, [SceneRef, Light, BeforeToggle = std::move(BeforeToggle), Step]() mutable {
    BlinkFrom(SceneRef, Light, std::move(BeforeToggle), Step + 1);
  });
}

}  // namespace

void StartBlink(BaseGameScene& Scene, Ref<BaseComponent> Light, BlinkStep BeforeToggle) {
  BlinkFrom(Ref<BaseGameScene>(&Scene), std::move(Light), std::move(BeforeToggle), 0);
}

void StartEndlessBlink(BaseGameScene& Scene, const std::string& FileName, const std::string& ID,
                       const Vector4QVL& Constraints) {
  Ref<ImageComponent> Light = room::LoadPicture(Scene, FileName, Constraints, ID);
  // StartBlink toggles at once, so the lamp goes dark straight away and lights up 0.75 s later. If
  // the picture did not load, the first step logs its warning and the chain ends there.
  if (ImageComponent* Lamp = Light.Get()) Lamp->SetComponentAlpha(1.0);
  StartBlink(Scene, Light, {});
}

}  // namespace Act1Back
