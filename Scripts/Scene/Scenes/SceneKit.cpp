/*
 * Free functions with which a scene loads its pictures and tap areas, reads and stores progress,
 * shows remarks, fades components and times steps. They keep no state of their own: each works on
 * the scene passed in and, where it needs a manager, through the reference which that scene holds.
 * A manager that is absent does not stop the scene. The loaders then return an empty Ref, reads
 * fall back to a default and the other calls do nothing or take a simpler path, so callers must
 * test what they get back.
 */
#include "Scripts/Scene/Scenes/SceneKit.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/StartingValues.h"
#include "Scripts/Manager/ScreenManager.h"

using platform::Log;
using platform::Ref;

namespace scenekit {

namespace {

// The loaders come through here first, so a scene without a component manager logs which component
// it lacks instead of dereferencing null. The ID serves that message alone.
ComponentManager* RequireFactory(BaseGameScene& Scene, const std::string& ID) {
  ComponentManager* Factory = Scene.ComponentManagerRef.Get();
  if (Factory == nullptr) Log::Line("ERROR: ComponentManagerRef == null, " + Scene.GetName() + " has no " + ID);
  return Factory;
}

}  // namespace

// A stored value counts only when it is a string. A missing store, or a value of another type such
// as a bool or a number, gives Default, so callers can compare the result without checking its
// type.
std::string ReadProgress(const BaseGameScene& Scene, const std::string& Key, const std::string& Default) {
  const InventoryManager* Store = Scene.InventoryManagerRef.Get();
  if (Store == nullptr) return Default;
  const platform::Variant Value = Store->GetValueFromMain(Key);
  return Value.IsString() ? Value.AsString() : Default;
}

// Without a store the value is lost and the error line names its key; the caller gets no other
// sign of it.
void WriteProgress(BaseGameScene& Scene, const std::string& Key, const platform::Variant& Value) {
  InventoryManager* Store = Scene.InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null, " + Scene.GetName() + " cannot store " + Key);
    return;
  }
  Store->SetValueInMain(Key, Value);
}

// Moves a key from "no" to "yes" and in no other case: a key with some other value, or one already
// "yes", is left alone and causes no write. That makes repeated calls harmless.
void MarkSeen(BaseGameScene& Scene, const std::string& Key) {
  const InventoryManager* Store = Scene.InventoryManagerRef.Get();
  if (Store != nullptr && Store->GetValueFromMain(Key) == platform::Variant("no")) WriteProgress(Scene, Key, "yes");
}

// The result is either a name that StartingValues accepts or "English", so it can go straight into
// a picture's file name. A missing store yields an empty name, which goes through the same check.
std::string GetLanguageName(const BaseGameScene& Scene) {
  const InventoryManager* Store = Scene.InventoryManagerRef.Get();
  const std::string Language = Store != nullptr ? Store->GetLanguage() : std::string();
  if (StartingValues::IsLanguageName(Language)) return Language;
  Log::Line("WARNING: unknown language \"" + Language + "\" in " + Scene.GetName() + ", English pictures are used");
  return "English";
}

// The constraints hold left and top as fractions but right and bottom as reciprocals: Box(0.1,
// 0.2, 0.5, 0.8) becomes {0.1, 2, 0.2, 1.25}. Right and Bottom must therefore not be zero.
Vector4QVL Box(double Left, double Top, double Right, double Bottom) {
  return {Left, 1.0 / Right, Top, 1.0 / Bottom};
}

// Places the picture by the visible aspect ratio instead of by a box. FileName is appended to the
// scene's asset path as it stands, and the alpha is set only if the load gave an image.
Ref<ImageComponent> LoadBasePicture(BaseGameScene& Scene, const std::string& FileName, const std::string& ID,
                                    double Alpha) {
  ComponentManager* Factory = RequireFactory(Scene, ID);
  if (Factory == nullptr) return {};
  Ref<ImageComponent> Picture = Factory->LoadBaseImageByAR(Scene.GetAssetPath() + FileName, ScreenManager::VisibleAR,
                                                           Ref<Base2D>(&Scene), ID);
  if (ImageComponent* Image = Picture.Get()) Image->SetComponentAlpha(Alpha);
  return Picture;
}

Ref<ImageComponent> LoadPicture(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where,
                                const std::string& ID, double Alpha) {
  ComponentManager* Factory = RequireFactory(Scene, ID);
  if (Factory == nullptr) return {};
  Ref<ImageComponent> Picture =
      Factory->LoadImageFromConstraints(Scene.GetAssetPath() + FileName, Where, Ref<Base2D>(&Scene), ID);
  if (ImageComponent* Image = Picture.Get()) Image->SetComponentAlpha(Alpha);
  return Picture;
}

// The handler is moved on to the button, so the caller's own copy is used up. The Ref is empty
// when the scene has no component manager.
Ref<ButtonRectTapComponent> LoadHotspot(BaseGameScene& Scene, const Vector4QVL& Where, TapHandler Handler,
                                        const std::string& ID) {
  ComponentManager* Factory = RequireFactory(Scene, ID);
  if (Factory == nullptr) return {};
  return Factory->LoadTapRectButtonFromConstraints(Where, Ref<Base2D>(&Scene), std::move(Handler), ID);
}

Ref<ButtonRectTapComponent> LoadItemTarget(BaseGameScene& Scene, const Vector4QVL& Where, TapHandler Handler,
                                           const std::string& ID) {
  ComponentManager* Factory = RequireFactory(Scene, ID);
  if (Factory == nullptr) return {};
  return Factory->LoadItemRectButtonFromConstraints(Where, Ref<Base2D>(&Scene), std::move(Handler), ID);
}

// The tap handler keeps a Ref instead of the Scene reference and tests it at each tap, because the
// handler is stored and runs long after this call has returned.
Ref<ButtonRectTapComponent> LoadExit(BaseGameScene& Scene, const Vector4QVL& Where, int DestScene,
                                     const std::string& ID) {
  return LoadHotspot(
      Scene, Where,
      [SceneRef = Ref<BaseGameScene>(&Scene), DestScene](const std::string&) {
        if (BaseGameScene* Self = SceneRef.Get()) Self->TransitionToScene(DestScene);
      },
      ID);
}

// Key and EnglishText are captured by value, since the caller's strings may be gone by the time of
// the tap.
Ref<ButtonRectTapComponent> LoadRemark(BaseGameScene& Scene, const Vector4QVL& Where, const std::string& ID,
                                       const std::string& Key, double Seconds, const std::string& EnglishText) {
  return LoadHotspot(
      Scene, Where,
      [SceneRef = Ref<BaseGameScene>(&Scene), Key, Seconds, EnglishText](const std::string&) {
        if (BaseGameScene* Self = SceneRef.Get()) ShowRemark(*Self, Key, Seconds, EnglishText);
      },
      ID);
}

// The argument order depends on the text: with no English text the key itself goes first,
// otherwise the text goes first and the key moves to third place.
void ShowRemark(BaseGameScene& Scene, const std::string& Key, double Seconds, const std::string& EnglishText) {
  if (EnglishText.empty()) {
    Scene.AnimateMainLabel(Key, Seconds);
  } else {
    Scene.AnimateMainLabel(EnglishText, Seconds, Key);
  }
}

// A component that is not in the scene is skipped without a log line. Without an effect manager
// the new alpha is set at once, so the component still ends in the state the caller asked for.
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

void SetAlpha(BaseGameScene& Scene, const std::string& ID, double NewAlpha) {
  if (BaseComponent* Component = Scene.GetComponentByName(ID)) Component->SetComponentAlpha(NewAlpha);
}

// Asks first, so that removal is requested only for a component the scene has.
void RemoveIfPresent(BaseGameScene& Scene, const std::string& ID) {
  if (Scene.DoesComponentExistByName(ID)) Scene.RemoveComponentByName(ID);
}

// Compares identity after converting to the common Object base. A name the scene does not know
// gives false, even when Obj is null as well.
bool IsComponent(const BaseGameScene& Scene, const platform::Object* Obj, const std::string& ID) {
  const BaseComponent* Component = Scene.GetComponentByName(ID);
  return Component != nullptr && static_cast<const platform::Object*>(Component) == Obj;
}

// The step is handed to the scene tree, so a scene outside the tree cannot time anything and its
// step never runs. Code that relies on the step must therefore start it while the scene is in the
// tree.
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

}  // namespace scenekit
