/*
 * Gives rooms free functions for their progress keys, components, remarks, items and timed steps,
 * holding no state of its own. State lives in the scene passed in and in the managers it refers
 * to, which are looked up on each use and may be null. Loaders go through RequireFactory and
 * return an empty Ref when there is no factory; the exit, look and blocker loaders build on
 * LoadHotspot. Typically a tap handler asks OfferedItem or TakeItem, which in turn change the
 * inventory, the keys and the picture, and fade ends are recognised later with IsFadeOf or
 * IsFadeEndOf.
 */
#include "Scripts/Scene/Scenes/RoomScript.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Components/Media/Skeleton/SkeletonComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/StartingValues.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/AnimationScene/SkeletonScene.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"

using platform::Log;
using platform::Ref;

namespace room {

namespace {

// The shared null check of the loaders. ID serves the error line alone, which names the component
// the room will lack.
ComponentManager* RequireFactory(BaseGameScene& Scene, const std::string& ID) {
  ComponentManager* Factory = Scene.ComponentManagerRef.Get();
  if (Factory == nullptr) Log::Line("ERROR: ComponentManagerRef == null, " + Scene.GetName() + " has no " + ID);
  return Factory;
}

}  // namespace

std::string ReadKey(const BaseGameScene& Scene, const std::string& Key) {
  const InventoryManager* Store = Scene.InventoryManagerRef.Get();
  if (Store == nullptr) return {};
  const platform::Variant Value = Store->GetValueFromMain(Key);
  return Value.IsString() ? Value.AsString() : std::string();
}

bool IsKey(const BaseGameScene& Scene, const std::string& Key, const std::string& Value) {
  // A missing store, a missing key or a value that is not a text arrives here as an empty text, so
  // it matches no non-empty Value.
  return ReadKey(Scene, Key) == Value;
}

std::string ReadKey(const BaseGameScene& Scene, const std::string& Key, const std::string& Default) {
  const InventoryManager* Store = Scene.InventoryManagerRef.Get();
  if (Store == nullptr) return Default;
  const platform::Variant Value = Store->GetValueFromMain(Key);
  // Default replaces a value that is not a text; a stored text that happens to be empty is
  // returned as it is.
  return Value.IsString() ? Value.AsString() : Default;
}

// Unlike the ReadKey functions, this logs a missing store. A stored value that is not a flag falls
// back to bDefault through AsBool, without a log line here.
bool ReadFlag(const BaseGameScene& Scene, const std::string& Key, bool bDefault) {
  const InventoryManager* Store = Scene.InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null in " + Scene.GetName() + "; " + Key + " read as default");
    return bDefault;
  }
  return Store->GetValueFromMain(Key).AsBool(bDefault);
}

void WriteKey(BaseGameScene& Scene, const std::string& Key, const std::string& Value) {
  // The text becomes a Variant on the way, so texts and other values share one null check and one
  // write.
  WriteValue(Scene, Key, Value);
}

void WriteValue(BaseGameScene& Scene, const std::string& Key, const platform::Variant& Value) {
  InventoryManager* Store = Scene.InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null, " + Scene.GetName() + " cannot store " + Key);
    return;
  }
  Store->SetValueInMain(Key, Value);
}

bool MarkSeen(BaseGameScene& Scene, const std::string& Key, bool bUpdateObjective) {
  // Only the exact text "no" counts as unseen. A missing or damaged key reads as something else
  // and is left unwritten, and a second call finds "yes" and answers false, so callers can use the
  // result to run a first-time step once.
  if (!IsKey(Scene, Key, "no")) return false;
  WriteKey(Scene, Key, "yes");
  if (bUpdateObjective) Scene.UpdateObjectiveText(true);
  return true;
}

void WriteKeysOnce(BaseGameScene& Scene, const std::function<void()>& Writes) {
  InventoryManager* Store = Scene.InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null, " + Scene.GetName() + " cannot store its state");
    return;
  }
  // With autosave off, a WriteKey or WriteValue call inside Writes changes the store without
  // saving the file for that key. Autosave is switched on again after the last write. Without a
  // store Writes does not run at all, so it should hold nothing but key writes.
  Store->DisableAutosave();
  Writes();
  Store->EnableAutosave();
}

std::string GetLanguageName(const BaseGameScene& Scene) {
  const InventoryManager* Store = Scene.InventoryManagerRef.Get();
  // A missing store takes the same path as an unknown name: one warning, then English.
  const std::string Language = Store != nullptr ? Store->GetLanguage() : std::string();
  if (StartingValues::IsLanguageName(Language)) return Language;
  Log::Line("WARNING: unknown language \"" + Language + "\" in " + Scene.GetName() + ", English pictures are used");
  return "English";
}

// Also true when the language is unknown or the store is missing, because the fallback name is
// compared, not the stored one.
bool IsEnglish(const BaseGameScene& Scene) { return GetLanguageName(Scene) == "English"; }

bool IsColorBlind(const BaseGameScene& Scene) {
  const InventoryManager* Store = Scene.InventoryManagerRef.Get();
  return Store != nullptr && Store->IsColorBlindEnable();
}

std::string ColorBlindFile(const BaseGameScene& Scene, const std::string& Stem) {
  // For the Stem "door" this gives "door_cb.png" in colour-blind mode and "door.png" otherwise.
  // Both files must exist in the asset folder for a picture that uses it.
  return Stem + (IsColorBlind(Scene) ? "_cb.png" : ".png");
}

std::string ColorBlindItem(const BaseGameScene& Scene, const std::string& ItemName) {
  return IsColorBlind(Scene) ? ItemName + "_cb" : ItemName;
}

// The right and bottom edges are stored as reciprocals, in the order left, right, top, bottom.
// Box(0.25, 0.1, 0.5, 0.8) gives {0.25, 2.0, 0.1, 1.25}. Right and Bottom must not be 0, as the
// division would give infinity.
Vector4QVL Box(double Left, double Top, double Right, double Bottom) { return {Left, 1.0 / Right, Top, 1.0 / Bottom}; }

Ref<ImageComponent> LoadBasePicture(BaseGameScene& Scene, const std::string& FileName, const std::string& ID) {
  ComponentManager* Factory = RequireFactory(Scene, ID);
  if (Factory == nullptr) return {};
  return Factory->LoadBaseImageByAR(Scene.GetAssetPath() + FileName, ScreenManager::VisibleAR, Ref<Base2D>(&Scene),
                                    ID);
}

Ref<ImageComponent> LoadBasePicture(BaseGameScene& Scene, const std::string& FileName, const std::string& ID,
                                    double Alpha) {
  Ref<ImageComponent> Picture = LoadBasePicture(Scene, FileName, ID);
  // Applied straight after loading, so a base that is to fade in starts at its given alpha. A
  // failed load skips this and returns the empty Ref.
  if (ImageComponent* Image = Picture.Get()) Image->SetComponentAlpha(Alpha);
  return Picture;
}

Ref<ImageComponent> LoadPicture(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where,
                                const std::string& ID, double Alpha, const std::string& Layer) {
  ComponentManager* Factory = RequireFactory(Scene, ID);
  if (Factory == nullptr) return {};
  Ref<ImageComponent> Picture = Factory->LoadImageFromConstraints(Scene.GetAssetPath() + FileName, Where,
                                                                  Ref<Base2D>(&Scene), ID, {}, Layer);
  // At the default of 1.0 the alpha is left as the loader set it.
  if (ImageComponent* Image = Picture.Get(); Image != nullptr && Alpha != 1.0) Image->SetComponentAlpha(Alpha);
  return Picture;
}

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

Ref<ButtonRectTapComponent> LoadExit(BaseGameScene& Scene, const Vector4QVL& Where, int DestScene,
                                     const std::string& ID) {
  return LoadHotspot(
      Scene, Where,
      [SceneRef = Ref<BaseGameScene>(&Scene), DestScene](const std::string&) {
        if (BaseGameScene* Self = SceneRef.Get()) Self->TransitionToScene(DestScene);
      },
      ID);
}

Ref<ButtonRectTapComponent> LoadLook(BaseGameScene& Scene, const Vector4QVL& Where, const std::string& ID,
                                     const std::string& Key, double Seconds, const std::string& EnglishText) {
  return LoadHotspot(
      Scene, Where,
      [SceneRef = Ref<BaseGameScene>(&Scene), Key, Seconds, EnglishText](const std::string&) {
        if (BaseGameScene* Self = SceneRef.Get()) ShowRemark(*Self, Key, Seconds, EnglishText);
      },
      ID);
}

Ref<ButtonRectTapComponent> LoadBlocker(BaseGameScene& Scene, const Vector4QVL& Where, const std::string& ID) {
  // The handler is empty but present: the area has to be a real hotspot to take the tap away from
  // those beneath it.
  return LoadHotspot(Scene, Where, [](const std::string&) {}, ID);
}

Ref<SpriteComponent> LoadSprite(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where,
                                int Columns, int Rows, int Frames, double Seconds, const std::string& ID,
                                bool bIsLooping) {
  ComponentManager* Factory = RequireFactory(Scene, ID);
  if (Factory == nullptr) return {};
  return Factory->LoadSpriteFromConstraints(Scene.GetAssetPath() + FileName, Where, Columns, Rows, Frames, Seconds,
                                            Ref<Base2D>(&Scene), ID, bIsLooping);
}

void RemoveComponents(BaseGameScene& Scene, std::initializer_list<std::string> IDs) {
  for (const std::string& ID : IDs) {
    // Checking first lets a room list components that an earlier branch or tap may have removed
    // already. An ID given twice is skipped the second time.
    if (Scene.DoesComponentExistByName(ID)) Scene.RemoveComponentByName(ID);
  }
}

void SetAlpha(BaseGameScene& Scene, const std::string& ID, double NewAlpha) {
  // An unknown ID is ignored silently, so this can be called for components that exist in some
  // states of the room and not in others.
  if (BaseComponent* Component = Scene.GetComponentByName(ID)) Component->SetComponentAlpha(NewAlpha);
}

void FadeComponent(BaseGameScene& Scene, const std::string& ID, double NewAlpha, double Seconds) {
  BaseComponent* Component = Scene.GetComponentByName(ID);
  if (Component == nullptr) return;
  EffectManager* Effects = Scene.EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef == null, " + ID + " of " + Scene.GetName() + " is set at once");
    // Without the effect manager the component jumps to NewAlpha, so the picture still ends in its
    // intended state, without the time of a fade.
    Component->SetComponentAlpha(NewAlpha);
    return;
  }
  Effects->AlphaFadeComponent(Ref<Base2D>(&Scene), Ref<BaseComponent>(Component), NewAlpha, Seconds);
}

void FadeComponentEased(BaseGameScene& Scene, const std::string& ID, double NewAlpha, double Seconds,
                        platform::TweenCurve Curve, platform::TweenEase Ease) {
  BaseComponent* Component = Scene.GetComponentByName(ID);
  if (Component == nullptr) return;
  EffectManager* Effects = Scene.EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef == null, " + ID + " of " + Scene.GetName() + " is set at once");
    Component->SetComponentAlpha(NewAlpha);
    return;
  }
  // This takes the component as a CanvasItem and passes Curve and Ease on, which the plain fade
  // above has no parameters for. The missing-component and missing-manager cases are handled the
  // same way in both.
  Effects->AlphaFadeImage(Ref<Base2D>(&Scene), Ref<platform::CanvasItem>(Component), NewAlpha, Seconds, Curve, Ease);
}

void ShowRemark(BaseGameScene& Scene, const std::string& Key, double Seconds, const std::string& EnglishText) {
  if (EnglishText.empty()) {
    // The first argument of AnimateMainLabel changes its role here: it is the key when there is no
    // English text, and otherwise the English text, with the key moved to third place.
    Scene.AnimateMainLabel(Key, Seconds);
  } else {
    Scene.AnimateMainLabel(EnglishText, Seconds, Key);
  }
}

void ShowEnglishOnlyRemark(BaseGameScene& Scene, const std::string& EnglishText, double Seconds) {
  // No translation key is given, and the last argument marks the text as English only.
  Scene.AnimateMainLabel(EnglishText, Seconds, "", true);
}

bool TakeItem(BaseGameScene& Scene, const PickUp& What) {
  // This has to come first: it is the one step that can refuse. Picture, key, sound and remark
  // change after the item is accepted, so a refused pick-up leaves the room as it was and can be
  // tried again.
  if (!Scene.TakeItem(What.ItemName)) return false;
  for (const std::string& ID : What.RemoveIDs) {
    if (Scene.DoesComponentExistByName(ID)) Scene.RemoveComponentByName(ID);
  }
  // An empty Key, SoundName or RemarkKey skips its step. RemarkEnglish is not looked at when
  // RemarkKey is empty, so an English text alone shows nothing.
  if (!What.Key.empty()) WriteKey(Scene, What.Key, What.KeyValue);
  if (!What.SoundName.empty()) Scene.PlaySound(What.SoundName, What.Volume, false, 0.0, What.Pitch);
  if (!What.RemarkKey.empty()) ShowRemark(Scene, What.RemarkKey, What.RemarkSeconds, What.RemarkEnglish);
  return true;
}

ItemOffer OfferedItem(BaseGameScene& Scene, const std::string& RightItem, bool bMatchPart) {
  const std::optional<std::string> Selected = Scene.GetSelectedItemString();
  if (!Selected) return ItemOffer::None;
  // With bMatchPart a RightItem of "flashlight" accepts a selected "flashlight_on"; without it the
  // names must be equal. Part matching also accepts names with the "_cb" ending that
  // ColorBlindItem adds, but a short RightItem may match unrelated items.
  const bool bIsRight = bMatchPart ? Selected->find(RightItem) != std::string::npos : *Selected == RightItem;
  if (bIsRight) return ItemOffer::Right;
  // The remark is shown here, so a room that gets Wrong should not show another one. None shows
  // nothing and leaves the remark to the room.
  Scene.AnimateMainLabelForBadItemUsage();
  return ItemOffer::Wrong;
}

bool ReplaceItem(BaseGameScene& Scene, const std::string& ItemToReplace, const std::string& ItemToReplaceWith) {
  const InGameUIManager* Interface = Scene.InGameUIManagerRef.Get();
  // A missing interface manager and a missing inventory node end in the same null and the same
  // error line. The false returned then looks like the false for an item that is not held.
  InventoryUI* Inventory = Interface != nullptr ? Interface->InventoryUINode.Get() : nullptr;
  if (Inventory == nullptr) {
    Log::Line("ERROR: InventoryUINode == null, " + Scene.GetName() + " cannot replace " + ItemToReplace);
    return false;
  }
  return Inventory->ReplaceItemInInventory(ItemToReplace, ItemToReplaceWith);
}

bool IsFadeEndOf(const platform::Object* Obj, const std::string& Key, const std::string& ID) {
  if (Key != ":modulate") return false;
  const auto* Faded = dynamic_cast<const platform::Node*>(Obj);
  // This is a substring match on the node name: the ID "Door" also accepts a fade of "Door2".
  // Where IDs overlap like that, IsFadeOf tells them apart. Obj may be null, since dynamic_cast
  // then gives null and the answer is false.
  return Faded != nullptr && Faded->GetName().find(ID) != std::string::npos;
}

bool IsComponent(const BaseGameScene& Scene, const platform::Object* Obj, const std::string& ID) {
  const BaseComponent* Component = Scene.GetComponentByName(ID);
  // Addresses are compared, both as platform::Object, and Obj itself is not read. A null Obj
  // answers false because Component is known to be non-null by then.
  return Component != nullptr && static_cast<const platform::Object*>(Component) == Obj;
}

bool IsFadeOf(const BaseGameScene& Scene, const platform::Object* Obj, const std::string& Key, const std::string& ID) {
  // The component must still be registered when the fade ends: if it has been removed by then, the
  // lookup finds nothing and the answer is false.
  return Key == ":modulate" && IsComponent(Scene, Obj, ID);
}

void AfterDelay(BaseGameScene& Scene, double Seconds, std::function<void()> Step) {
  platform::SceneTree* Tree = Scene.GetTree();
  // Without a tree the step is dropped, not run at once, so whatever depends on Step does not
  // happen either.
  if (Tree == nullptr) {
    Log::Line("ERROR: " + Scene.GetName() + " is not in the scene tree; a timed step is dropped");
    return;
  }
  // The delay dies with the room; one that is deleted but not yet freed does nothing either.
  Tree->Delay(&Scene, Seconds, [&Scene, Step = std::move(Step)] {
    if (!Scene.bSceneIsDeleted) Step();
  });
}

Ref<ImageComponent> LoadLamp(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where,
                             const std::string& ID, double Brightness) {
  Ref<ImageComponent> LampRef = LoadPicture(Scene, FileName, Where, ID);
  ImageComponent* Lamp = LampRef.Get();
  if (Lamp == nullptr) return LampRef;
  Lamp->SetComponentBrightness(Brightness);
  // The flicker is an addition to a lamp that already has its brightness. Without the effect
  // manager the lamp stays lit steadily, and the caller still gets the picture.
  if (EffectManager* Effects = Scene.EffectManagerRef.Get()) {
    Effects->StartFlickerImageWithDefaultParams(&Scene, Ref<platform::CanvasItem>(Lamp));
  } else {
    Log::Line("ERROR: EffectManagerRef == null, " + ID + " of " + Scene.GetName() + " does not flicker");
  }
  return LampRef;
}

Ref<DustParticleAnimationScene> StartDust(BaseGameScene& Scene, const DustSettings& Settings) {
  AnimationManager* Animations = Scene.AnimationManagerRef.Get();
  if (Animations == nullptr) {
    Log::Line("ERROR: AnimationManagerRef == null, " + Scene.GetName() + " has no dust");
    return {};
  }
  Ref<DustParticleAnimationScene> DustRef =
      Animations->LoadDustParticleAnimationScene("DustParticles1", Ref<Base2D>(&Scene), Settings.Layer);
  DustParticleAnimationScene* Dust = DustRef.Get();
  if (Dust == nullptr) return DustRef;
  // The layer was created with its own defaults. These assignments replace them and must come
  // before SetupAnimationScene, which starts the layer.
  Dust->NumParticles = Settings.NumParticles;
  Dust->CenterXY = Settings.CenterXY;
  Dust->ExtendRadius = Settings.ExtendRadius;
  Dust->ParticleSize = Settings.ParticleSize;
  Dust->BaseAlpha = Settings.BaseAlpha;
  Dust->CustomMaskValue = Settings.CustomMaskValue;
  Dust->SetModulate(Settings.LayerColor);
  // Runs after the common fields, so it can also override them. The test is needed because calling
  // an empty std::function throws.
  if (Settings.MoreFields) Settings.MoreFields(*Dust);
  Dust->SetupAnimationScene();
  return DustRef;
}

Ref<SkeletonComponent> LoadSwayingPicture(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where,
                                          const std::string& ID, const SwaySettings& Settings) {
  ComponentManager* Factory = RequireFactory(Scene, ID);
  if (Factory == nullptr) return {};
  Ref<SkeletonComponent> PictureRef = Factory->LoadSkeletonFromConstraints(
      Scene.GetAssetPath() + FileName, Where, Ref<Base2D>(&Scene), ID, Settings.WhichSkeleton);
  SkeletonComponent* Picture = PictureRef.Get();
  // A picture that failed to load and a picture without a sway node both give null here. In the
  // second case the picture is still returned, loaded but not moving.
  SkeletonScene* Sway = Picture != nullptr ? Picture->SkeletonNode.Get() : nullptr;
  if (Sway == nullptr) {
    Log::Line("ERROR: " + ID + " of " + Scene.GetName() + " has no sway");
    return PictureRef;
  }
  Sway->BoneHierarchalRigidity = Settings.BoneHierarchalRigidity;
  Sway->bShouldGust = Settings.bShouldGust;
  // Two separate rotation strengths are kept because the motions differ: a rig bends at its bones,
  // while a flat picture turns as a whole. With the default settings that is 0.105 for the rig and
  // 0.35 for the flat picture.
  if (Factory->ShouldUseSkeleton()) {
    Sway->RotationMult = Settings.RotationMult;
  } else {
    Sway->RotationMult = Settings.FlatRotationMult;
    // The flat picture needs a placement that fits its pivot, so FlatPosition, FlatSize and
    // FlatPivot are used in this branch alone; a room that leaves them out gets the Vec2 defaults.
    // The resize comes after the new placement, and both come before the animation starts.
    Picture->SetupPosition(Settings.FlatPosition, Settings.FlatSize, Settings.FlatPivot);
    Picture->ResizeComponent();
  }
  Picture->StartAnimation();
  return PictureRef;
}

void StopAct2OutdoorAmbience(BaseGameScene& Scene) {
  // The calls repeat at random intervals, so their schedule is cancelled by name, while the two
  // ambience sounds are running and are stopped with a fade. The names must match those the sounds
  // were started under.
  Scene.CancelRandomRepeatedDelayedSound("crows");
  Scene.CancelRandomRepeatedDelayedSound("birds");
  Scene.StopAmbientSoundNamed("ambience_birds_03", 0.5);
  Scene.StopAmbientSoundNamed("ambience_forest_01", 0.5);
}

}  // namespace room
