#include "Scripts/Scene/Scenes/Act1BackRooms.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/StartingValues.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

using platform::Log;
using platform::Ref;

namespace Act1Back {

namespace {

ComponentManager* RequireFactory(BaseGameScene& Scene, const std::string& ID) {
  ComponentManager* Factory = Scene.ComponentManagerRef.Get();
  if (Factory == nullptr) Log::Line("ERROR: ComponentManagerRef == null, " + Scene.GetName() + " gets no " + ID);
  return Factory;
}

}  // namespace

bool MainKeyIs(const BaseGameScene& Scene, std::string_view Key, std::string_view Value) {
  const InventoryManager* Store = Scene.InventoryManagerRef.Get();
  if (Store == nullptr) return false;
  const platform::Variant Stored = Store->GetValueFromMain(Key);
  return Stored.IsString() && Stored.AsString() == Value;
}

void SetMainKey(const BaseGameScene& Scene, std::string_view Key, std::string_view Value) {
  InventoryManager* Store = Scene.InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null, " + Scene.GetName() + " cannot store " + std::string(Key));
    return;
  }
  Store->SetValueInMain(Key, std::string(Value));
}

void MarkSeen(const BaseGameScene& Scene, std::string_view Key) {
  if (MainKeyIs(Scene, Key, "no")) SetMainKey(Scene, Key, "yes");
}

bool IsPowerOn(const BaseGameScene& Scene) { return MainKeyIs(Scene, "1_PowerOn", "yes"); }

std::string LanguageForFileNames(const BaseGameScene& Scene) {
  const InventoryManager* Store = Scene.InventoryManagerRef.Get();
  const std::string Language = Store != nullptr ? Store->GetLanguage() : std::string();
  return StartingValues::IsLanguageName(Language) ? Language : std::string("English");
}

Ref<ImageComponent> LoadBase(BaseGameScene& Scene, const std::string& FileName, const std::string& ID) {
  ComponentManager* Factory = RequireFactory(Scene, ID);
  if (Factory == nullptr) return {};
  return Factory->LoadBaseImageByAR(Scene.GetAssetPath() + FileName, ScreenManager::VisibleAR, Ref<Base2D>(&Scene), ID);
}

Ref<ImageComponent> LoadPicture(BaseGameScene& Scene, const std::string& FileName, const std::string& ID,
                                const Vector4QVL& Constraints) {
  ComponentManager* Factory = RequireFactory(Scene, ID);
  if (Factory == nullptr) return {};
  return Factory->LoadImageFromConstraints(Scene.GetAssetPath() + FileName, Constraints, Ref<Base2D>(&Scene), ID);
}

Ref<ButtonRectTapComponent> LoadTap(BaseGameScene& Scene, const Vector4QVL& Constraints, const std::string& ID,
                                    TapHandler Handler) {
  ComponentManager* Factory = RequireFactory(Scene, ID);
  if (Factory == nullptr) return {};
  return Factory->LoadTapRectButtonFromConstraints(Constraints, Ref<Base2D>(&Scene), std::move(Handler), ID);
}

Ref<ButtonRectTapComponent> LoadItemTarget(BaseGameScene& Scene, const Vector4QVL& Constraints, const std::string& ID,
                                           TapHandler Handler) {
  ComponentManager* Factory = RequireFactory(Scene, ID);
  if (Factory == nullptr) return {};
  return Factory->LoadItemRectButtonFromConstraints(Constraints, Ref<Base2D>(&Scene), std::move(Handler), ID);
}

void SetAlpha(const BaseGameScene& Scene, const std::string& ID, double Alpha) {
  if (BaseComponent* Component = Scene.GetComponentByName(ID)) Component->SetComponentAlpha(Alpha);
}

void FadeAlpha(BaseGameScene& Scene, Ref<BaseComponent> Component, double Alpha, double Seconds) {
  EffectManager* Effects = Scene.EffectManagerRef.Get();
  if (Effects == nullptr || !Component) {
    Log::Line("WARNING: " + Scene.GetName() + " has nothing to fade or no effect manager");
    return;
  }
  Effects->AlphaFadeComponent(Ref<Base2D>(&Scene), std::move(Component), Alpha, Seconds);
}

void FadeAlpha(BaseGameScene& Scene, const std::string& ID, double Alpha, double Seconds) {
  FadeAlpha(Scene, Ref<BaseComponent>(Scene.GetComponentByName(ID)), Alpha, Seconds);
}

void LockArea(const BaseGameScene& Scene, const std::string& ID, bool bLocked) {
  BaseComponent* Area = Scene.GetComponentByName(ID);
  if (Area == nullptr) return;
  if (bLocked) {
    Area->LockInteraction();
  } else {
    Area->UnlockInteraction();
  }
}

bool IsFadeOf(const BaseGameScene& Scene, const platform::Object* Obj, const std::string& Key, const std::string& ID) {
  if (Key != ":modulate" || Obj == nullptr) return false;
  const BaseComponent* Component = Scene.GetComponentByName(ID);
  return Component != nullptr && dynamic_cast<const BaseComponent*>(Obj) == Component;
}

void LoadFlickeringLight(BaseGameScene& Scene, const std::string& FileName, const std::string& ID,
                         const Vector4QVL& Constraints, double Brightness) {
  ImageComponent* Light = LoadPicture(Scene, FileName, ID, Constraints).Get();
  if (Light == nullptr) return;
  Light->SetComponentBrightness(Brightness);
  if (EffectManager* Effects = Scene.EffectManagerRef.Get()) {
    Effects->StartFlickerImageWithDefaultParams(&Scene, Ref<platform::CanvasItem>(Light));
  }
}

void PlayBuzzingLights(BaseGameScene& Scene, double Pitch) {
  Scene.PlayAmbientSound(BuzzingLights, BuzzingLightsVolume, 0.0, Pitch);
}

void StopBuzzingLights(BaseGameScene& Scene) { Scene.StopAmbientSoundNamed(BuzzingLights, BuzzingLightsFadeOut); }

namespace {

void BlinkFrom(Ref<BaseGameScene> SceneRef, Ref<BaseComponent> Light, BlinkStep BeforeToggle, int Step) {
  BaseGameScene* Scene = SceneRef.Get();
  if (Scene == nullptr || Scene->bSceneIsDeleted) return;
  BaseComponent* Lamp = Light.Get();
  if (Lamp == nullptr) {
    Log::Line("WARNING: Scene " + std::to_string(Scene->SceneNum) + " is null or fax is null, exiting");
    return;
  }
  if (BeforeToggle && !BeforeToggle(Step)) return;
  Lamp->SetComponentAlpha(1.0 - Lamp->GetComponentAlpha());
  platform::SceneTree* Tree = Scene->GetTree();
  if (Tree == nullptr) return;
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
  Ref<ImageComponent> Light = LoadPicture(Scene, FileName, ID, Constraints);
  if (ImageComponent* Lamp = Light.Get()) Lamp->SetComponentAlpha(1.0);
  StartBlink(Scene, Light, {});
}

}  // namespace Act1Back
