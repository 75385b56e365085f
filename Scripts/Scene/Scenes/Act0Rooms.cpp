#include "Scripts/Scene/Scenes/Act0Rooms.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/PromptTooltipUI.h"

using platform::Log;
using platform::Ref;

namespace act0 {

namespace {

// The pick-up's own message and sound come first; the tip opens once they have been noticed.
constexpr double TimeUntilTipOpens = 2.0;

}  // namespace

std::string ReadProgress(const BaseGameScene& Scene, const std::string& Key, const std::string& Default) {
  const InventoryManager* Store = Scene.InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null in " + Scene.GetName() + "; " + Key + " read as " + Default);
    return Default;
  }
  const platform::Variant Stored = Store->GetValueFromMain(Key);
  return Stored.IsString() ? Stored.AsString() : Default;
}

bool ReadFlag(const BaseGameScene& Scene, const std::string& Key, bool bDefault) {
  const InventoryManager* Store = Scene.InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null in " + Scene.GetName() + "; " + Key + " read as default");
    return bDefault;
  }
  return Store->GetValueFromMain(Key).AsBool(bDefault);
}

void WriteProgress(BaseGameScene& Scene, const std::string& Key, const platform::Variant& Value) {
  InventoryManager* Store = Scene.InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null in " + Scene.GetName() + "; " + Key + " is not stored");
    return;
  }
  Store->SetValueInMain(Key, Value);
}

std::string GetLanguageName(const BaseGameScene& Scene) {
  const InventoryManager* Store = Scene.InventoryManagerRef.Get();
  return Store != nullptr ? Store->GetLanguage() : std::string("English");
}

Vector4QVL Box(double Left, double Top, double Right, double Bottom) {
  return {Left, 1.0 / Right, Top, 1.0 / Bottom};
}

Ref<ImageComponent> LoadPicture(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where,
                                const std::string& ID) {
  ComponentManager* Factory = Scene.ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + Scene.GetName() + " shows no " + ID);
    return {};
  }
  return Factory->LoadImageFromConstraints(Scene.GetAssetPath() + FileName, Where, Ref<Base2D>(&Scene), ID);
}

Ref<ButtonRectTapComponent> LoadHotspot(BaseGameScene& Scene, const Vector4QVL& Where, TapHandler Handler,
                                        const std::string& ID) {
  ComponentManager* Factory = Scene.ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + Scene.GetName() + " has no hotspot " + ID);
    return {};
  }
  return Factory->LoadTapRectButtonFromConstraints(Where, Ref<Base2D>(&Scene), std::move(Handler), ID);
}

void FadeComponent(BaseGameScene& Scene, const std::string& ID, double NewAlpha, double Seconds) {
  BaseComponent* Component = Scene.GetComponentByName(ID);
  if (Component == nullptr) return;
  EffectManager* Effects = Scene.EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef == null, " + ID + " of " + Scene.GetName() + " is set at once");
    Component->SetComponentAlpha(NewAlpha);
    return;
  }
  Effects->AlphaFadeComponent(Ref<Base2D>(&Scene), Ref<BaseComponent>(Component), NewAlpha, Seconds);
}

void AfterDelay(BaseGameScene& Scene, double Seconds, std::function<void()> Step) {
  platform::SceneTree* Tree = Scene.GetTree();
  if (Tree == nullptr) {
    Log::Line("ERROR: " + Scene.GetName() + " is not in the scene tree; a timed step is dropped");
    return;
  }
  // The delay dies with the scene; one that is deleted but not yet freed does nothing either.
  Tree->Delay(&Scene, Seconds, [&Scene, Step = std::move(Step)] {
    if (!Scene.bSceneIsDeleted) Step();
  });
}

void StartDust(BaseGameScene& Scene, const DustSettings& Settings) {
  AnimationManager* Animations = Scene.AnimationManagerRef.Get();
  if (Animations == nullptr) {
    Log::Line("ERROR: AnimationManagerRef == null, " + Scene.GetName() + " has no dust");
    return;
  }
  DustParticleAnimationScene* Dust =
      Animations->LoadDustParticleAnimationScene("DustParticles1", Ref<Base2D>(&Scene), "main").Get();
  if (Dust == nullptr) return;
  Dust->NumParticles = Settings.NumParticles;
  Dust->BaseAlpha = Settings.BaseAlpha;
  Dust->CenterXY = Settings.CenterXY;
  Dust->ExtendRadius = Settings.ExtendRadius;
  Dust->ParticleSize = Settings.ParticleSize;
  Dust->SetupAnimationScene();
}

IconUI* FindIconBar(BaseGameScene& Scene, const char* Operation) {
  const InGameUIManager* Interface = Scene.InGameUIManagerRef.Get();
  IconUI* Icons = Interface != nullptr ? Interface->IconUINode.Get() : nullptr;
  if (Icons == nullptr) Log::Line("ERROR: IconUINode == null in " + std::string(Operation) + " of " + Scene.GetName());
  return Icons;
}

InventoryUI* FindInventory(BaseGameScene& Scene, const char* Operation) {
  const InGameUIManager* Interface = Scene.InGameUIManagerRef.Get();
  InventoryUI* Inventory = Interface != nullptr ? Interface->InventoryUINode.Get() : nullptr;
  if (Inventory == nullptr) {
    Log::Line("ERROR: InventoryUINode == null in " + std::string(Operation) + " of " + Scene.GetName());
  }
  return Inventory;
}

PromptTooltipUI* FindTutorialPrompt(BaseGameScene& Scene) {
  const InGameUIManager* Interface = Scene.InGameUIManagerRef.Get();
  return Interface != nullptr ? Interface->PromptTooltipUINode.Get() : nullptr;
}

// The tip after a pick-up

void PickUpTip::Begin(BaseGameScene& Scene) {
  bIsAnimatingTutorial = true;
  if (!ReadFlag(Scene, "TooltipEnabled", true)) {
    bIsAnimatingTutorial = false;
    return;
  }
  Scene.LockSceneTransition();
  if (IconUI* Icons = FindIconBar(Scene, "PickUpTip")) Icons->DisableInteractionOfComponents();
  if (InventoryUI* Inventory = FindInventory(Scene, "PickUpTip")) {
    if (ButtonRectTextureComponent* Combine = Inventory->CombineButton.Get()) Combine->LockInteraction();
  }
  PromptTooltipUI* Prompt = FindTutorialPrompt(Scene);
  if (Prompt == nullptr) {
    // A continued game builds no tutorial prompt.
    Log::Line("WARNING: InGameUIManagerRef.PromptTooltipUINode == null");
    Finish(Scene);
    return;
  }
  AfterDelay(Scene, TimeUntilTipOpens, [PromptRef = Ref<PromptTooltipUI>(Prompt), Tip = Which] {
    PromptTooltipUI* Shown = PromptRef.Get();
    if (Shown == nullptr) return;
    if (Tip == Kind::Camera) {
      Shown->FadePromptForCamera();
    } else {
      Shown->FadePromptForAlbum();
    }
  });
}

void PickUpTip::Finish(BaseGameScene& Scene) {
  bIsAnimatingTutorial = false;
  if (InventoryUI* Inventory = FindInventory(Scene, "PickUpTip")) {
    if (ButtonRectTextureComponent* Combine = Inventory->CombineButton.Get()) Combine->UnlockInteraction();
  }
  if (IconUI* Icons = FindIconBar(Scene, "PickUpTip")) Icons->EnableInteractionOfAllNeededComponents();
  Scene.UnlockSceneTransition();
}

}  // namespace act0
