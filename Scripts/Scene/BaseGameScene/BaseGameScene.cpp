/*
 * Carries a scene from transparent to freed with one alpha fade at a time: Ready prepares the
 * path, layers, picture and overlay and starts the fade-in, and OnTweenComplete reads
 * RunningSceneFade to decide whether the end of a fade opens the scene to taps or deletes it.
 * Leaving passes the scene's own lock, then the scene manager's consent, then ExecuteOnLeaveScene,
 * and only then the transition. Sounds are stamped with SceneNum, and fade and lighting times come
 * from the scene manager. Where a manager is absent, a line is usually logged and the step is
 * dropped or given a default.
 */
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/BaseGameScene/Custom/ExteriorSoundBeds.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

// The key under which the end of the scene's alpha fade is reported. If it did not match,
// OnTweenComplete would neither open the scene to taps after the fade-in nor delete it after the
// fade-out.
constexpr const char* ModulateKey = ":modulate";
// The old scene of a cross-fade is gone before the new one has fully appeared.
constexpr double FadeOutShare = 0.85;
// Lighting settles just before the transition ends.
constexpr double LightingShare = 0.95;

}  // namespace

BaseGameScene::BaseGameScene(std::string NodeName) : BaseInGameScene(std::move(NodeName)) {
  // A default that a derived constructor may still change, since Ready is where it is read.
  bUseMaxFPS = false;
  RootAssetPath = "Assets/SceneAssets/InGameScene/";
  SceneMode = 0;
}

// SceneNum, CameFromWhichScene, BackSceneNum and the flags must have their final values before the
// scene enters: they are read here once, and a later change does not reload the picture or add the
// overlay.
void BaseGameScene::Ready() {
  BaseInGameScene::Ready();
  // Everything placed in the scene fades in with it.
  platform::Color Faded = GetModulate();
  // Only the alpha is changed, so a tint set earlier survives. The fade-in below runs to 1.0;
  // without this start at 0.0 the scene would appear at full strength at once.
  Faded.a = 0.0;
  SetModulate(Faded);
  if (bUseMaxFPS) {
    SetMaxTargetFPS();
  } else {
    SetMinTargetFPS();
  }
  // The number feeds the folder, the node name and the picture: scene 12 gets the asset path
  // "Scene12/", the name "Scene12" and the file "scene12.png". The path has to be set before
  // GetAssetPath is asked for it below.
  const std::string Number = std::to_string(SceneNum);
  AssetPath = "Scene" + Number + "/";
  SetName("Scene" + Number);
  if (CameFromWhichScene == -1) {
    if (MusicController* Music = RequireMusicController("the start of the music")) Music->StartMusic();
  }
  // The layers come first because the picture and the overlay that follow ask for "main" and
  // "front" as their places.
  BuildLayers();
  if (bShouldAutoLoadImage) {
    if (ComponentManager* Factory = ComponentManagerRef.Get()) {
      Factory->LoadBaseImageByAR(GetAssetPath() + "scene" + Number + ".png", ScreenManager::VisibleAR,
                                 Ref<Base2D>(this), "Base", {0.0, 0.0}, "main");
    } else {
      Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " loads no base image");
    }
  }
  // The overlay and the picture are in place before the fade starts, so they appear together with
  // the scene.
  if (bAddColorOverlayToScene) AddColorOverlay();
  FadeInScene();
  ShowHideBackArrowForScene();
}

void BaseGameScene::ShowHideBackArrowForScene() {
  const InGameUIManager* Interface = InGameUIManagerRef.Get();
  IconUI* Icons = Interface != nullptr ? Interface->IconUINode.Get() : nullptr;
  if (Icons == nullptr) {
    Log::Line("WARNING: no icon bar shows or hides the back arrow of " + GetName());
    return;
  }
  // The argument means hide: a BackSceneNum of 0 passes true and hides the arrow, 7 passes false
  // and shows it. The test is the same as in GoBackScene, so the arrow is offered just where going
  // back can lead somewhere.
  Icons->ShowHideBackArrow(BackSceneNum <= 0);
}

void BaseGameScene::BuildLayers() {
  BackNode = MakeChild<platform::Node2D>("BackNode");
  MainNode = MakeChild<platform::Node2D>("MainNode");
  FrontNode = MakeChild<platform::Node2D>("FrontNode");
}

void BaseGameScene::AddColorOverlay() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " gets no darkening overlay");
    return;
  }
  // The reference is stored before the overlay is set up, because SetDarkSceneAlpha below reaches
  // the rectangle through this field.
  DarkenSceneRect =
      Factory->LoadColoredRectFromConstraints({0.0, 1.0, 0.0, 1.0}, Ref<Base2D>(this), "Overlay", {0.0, 0.0}, "front");
  ColoredRectComponent* Overlay = DarkenSceneRect.Get();
  if (Overlay == nullptr) return;
  const DeviceManager* Device = DeviceManagerRef.Get();
  // The plainer rendering has no multiply blending: the overlay stays invisible there.
  if (Device != nullptr && Device->DeviceName == "Android") {
    Overlay->SetComponentAlpha(0.0);
  } else {
    // White is the neutral factor of a multiply blend, and SetDarkSceneAlpha(0.0) gives white, so
    // the scene starts undarkened.
    Overlay->SetBlendMode("multiply");
    Overlay->SetComponentAlpha(0.5);
    SetDarkSceneAlpha(0.0);
  }
  Overlay->SetZIndex(999);
}

// Navigation

void BaseGameScene::TransitionToScene(int DestScene, double CustomTransitionTime) {
  if (bManuallyLockScene) return;
  SceneManager* Scenes = RequireSceneManager("TransitionToScene");
  if (Scenes == nullptr || !Scenes->CanTransitionTo(DestScene)) return;
  // The hook runs before the manager is told to go, so state that a scene saves in it is written
  // before work on the next scene begins. It runs only after consent, so a refused request does
  // not mark the scene as leaving.
  ExecuteOnLeaveScene();
  Scenes->TransitionScenes(DestScene, CustomTransitionTime);
}

void BaseGameScene::GoBackScene() {
  // Follows the same order as TransitionToScene, but passes no time of its own and so takes the
  // manager's default.
  if (bManuallyLockScene || BackSceneNum <= 0) return;
  SceneManager* Scenes = RequireSceneManager("GoBackScene");
  if (Scenes == nullptr || !Scenes->CanTransitionTo(BackSceneNum)) return;
  ExecuteOnLeaveScene();
  Scenes->TransitionScenes(BackSceneNum);
}

// The locks are tested when the delay ends, not when it is requested. A lock that is held at that
// moment drops the return for good; it is not tried again later.
void BaseGameScene::GoBackSceneAfterDelay(double DelayTime) {
  platform::SceneTree* Tree = GetTree();
  if (Tree == nullptr) {
    Log::Line("ERROR: " + GetName() + " is not in the scene tree (GoBackSceneAfterDelay)");
    return;
  }
  // The delay dies with the scene; a deleted scene that is not yet freed does not leave again.
  Tree->Delay(this, DelayTime, [this] {
    if (!bSceneIsDeleted) GoBackScene();
  });
}

void BaseGameScene::ExecuteOnLeaveScene() { bPrepSceneForDeletion = true; }

void BaseGameScene::ResetScene() {}

void BaseGameScene::OnPromptEnd(const std::string& /*ButtonPressed*/) {}

bool BaseGameScene::CanTransitionScene() {
  // bManuallyLockScene is not consulted here, so a true answer speaks for the scene manager alone.
  // A missing manager counts as no.
  const SceneManager* Scenes = RequireSceneManager("CanTransitionScene");
  return Scenes != nullptr && !Scenes->IsTransitioning();
}

void BaseGameScene::LockSceneTransition() {
  if (SceneManager* Scenes = RequireSceneManager("LockSceneTransition")) Scenes->HoldTransitionsFor(*this);
}

void BaseGameScene::UnlockSceneTransition() {
  if (SceneManager* Scenes = RequireSceneManager("UnlockSceneTransition")) Scenes->ReleaseTransitionsFrom(*this);
}

// Fades and deletion

double BaseGameScene::GetCurrentTransitionTime(std::string_view Operation) {
  // The current time belongs to the transition now under way and can differ from the standard one,
  // for instance when TransitionToScene was given a custom time. Fades and lighting use it to stay
  // in step with each other.
  if (const SceneManager* Scenes = RequireSceneManager(Operation)) return Scenes->CurrTransitionTime;
  return SceneManager::StandardTransitionTime;
}

double BaseGameScene::GetStandardTransitionTime(std::string_view Operation) {
  if (const SceneManager* Scenes = RequireSceneManager(Operation)) return Scenes->TransitionTime;
  return SceneManager::StandardTransitionTime;
}

void BaseGameScene::StartSceneFade(SceneFade Fade, double NewAlpha, double Duration) {
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef == null, " + GetName() + " cannot fade");
    return;
  }
  // The direction is noted before the fade is started, so that even a completion reported from
  // inside the call would find it. It is left unchanged when there is no effect manager, since no
  // fade will then end.
  RunningSceneFade = Fade;
  // A new fade of the scene replaces the running one, which then never reports.
  Effects->AlphaFadeImage(Ref<Base2D>(this), Ref<platform::CanvasItem>(this), NewAlpha, Duration);
}

void BaseGameScene::FadeInScene() {
  bPrepSceneForDeletion = false;
  StartSceneFade(SceneFade::FadingIn, 1.0, GetCurrentTransitionTime("FadeInScene"));
  // Taps stay closed until OnTweenComplete sees this fade end.
  bCanInteractWithTapComponents = false;
}

// PreFadeOutScene runs after the loops have been told to stop but before taps are closed and
// components disabled, so an override still finds the scene interactive.
void BaseGameScene::FadeOutScene(bool bShouldStopLoopingSounds, double FadeOutMult) {
  if (bShouldStopLoopingSounds) StopAllLoopingSounds();
  PreFadeOutScene();
  bCanInteractWithTapComponents = false;
  bPrepSceneForDeletion = true;
  DisableInteractionOfComponentsOnTransition();
  // With a current transition time of 2.0 seconds and a FadeOutMult of 1.0 the scene fades for 1.0
  // * 0.85 * 2.0 = 1.7 seconds. A larger FadeOutMult prolongs the fade and delays the deletion
  // that follows it.
  StartSceneFade(SceneFade::FadingOut, 0.0,
                 FadeOutMult * FadeOutShare * GetCurrentTransitionTime("FadeOutScene"));
}

void BaseGameScene::PreFadeOutScene() {}

void BaseGameScene::DisableInteractionOfComponentsOnTransition() { DisableInteractionOfComponents(); }

void BaseGameScene::DeleteScene() {
  if (AnimationManager* Animations = AnimationManagerRef.Get()) {
    // The references are copied first, so a removal that alters Components cannot invalidate the
    // loop that makes the calls. This happens before DeleteBase2D, while the components are still
    // registered with the scene.
    std::vector<Ref<BaseComponent>> Registered;
    for (const auto& [ID, Entry] : Components) Registered.push_back(Entry);
    for (const Ref<BaseComponent>& Component : Registered) Animations->OnComponentRemoved(Component);
  }
  DeleteBase2D();
  // QueueFree leaves the object alive for the rest of the frame, and this flag is how callbacks
  // arriving in that time recognize a dead scene.
  bSceneIsDeleted = true;
  QueueFree();
}

void BaseGameScene::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseInGameScene::OnTweenComplete(Obj, Key);
  // Fades of single components and tweens of other properties of the scene also pass through here.
  // Only an alpha fade of the scene itself, started by StartSceneFade, may go further; otherwise a
  // fading component could open or delete the scene.
  if (Obj != this || Key != ModulateKey || RunningSceneFade == SceneFade::None) return;
  // The state is cleared before it is acted on, so a second report of the same fade finds None and
  // cannot delete the scene twice.
  const SceneFade Ended = RunningSceneFade;
  RunningSceneFade = SceneFade::None;
  if (Ended == SceneFade::FadingOut) {
    // The animation screens are deleted first, while the container that holds them is still
    // intact.
    DeleteAllAnimationScenes();
    DeleteScene();
  } else {
    bCanInteractWithTapComponents = true;
  }
}

// Sounds

AudioComponent* BaseGameScene::PlaySound(const std::string& SoundName, double VolumeAdjust, bool bShouldLoop,
                                         double FadeInTime, double PitchScale, bool bPlaySound, int /*WhichScene*/,
                                         bool bShouldAddSoundToPlayingSounds) {
  // SceneNum takes the place of the caller's number, so StopAllLoopingSounds, which also passes
  // SceneNum, finds the loops started here.
  return BaseInGameScene::PlaySound(SoundName, VolumeAdjust, bShouldLoop, FadeInTime, PitchScale, bPlaySound,
                                    SceneNum, bShouldAddSoundToPlayingSounds);
}

AudioComponent* BaseGameScene::PlayPositionSound(const std::string& SoundName, Vec2 SoundLeadingTop,
                                                 double VolumeAdjust, bool bShouldLoop, double FadeInTime,
                                                 double PitchScale, int /*WhichScene*/,
                                                 bool bShouldAddSoundToPlayingSounds) {
  return BaseInGameScene::PlayPositionSound(SoundName, SoundLeadingTop, VolumeAdjust, bShouldLoop, FadeInTime,
                                            PitchScale, SceneNum, bShouldAddSoundToPlayingSounds);
}

// The standard time is used even during a transition with a custom time, so loops die away at
// their usual pace. A FadeTimeMult of 0.5 halves that time.
void BaseGameScene::StopAllLoopingSounds(int /*WhichSceneNum*/, double FadeTimeMult) {
  BaseInGameScene::StopAllLoopingSounds(SceneNum,
                                        GetStandardTransitionTime("StopAllLoopingSounds") * FadeTimeMult);
}

// Item targets

bool BaseGameScene::QueryItemRectButtonHit(Vec2 ItemPosition) {
  const SceneManager* Scenes = RequireSceneManager("QueryItemRectButtonHit");
  // Without a scene manager the answer is no as well, so an item is not used on a target while the
  // state of the transition is unknown.
  if (Scenes == nullptr || Scenes->IsTransitioning()) return false;
  return BaseInGameScene::QueryItemRectButtonHit(ItemPosition);
}

// Overlay and photos

void BaseGameScene::SetDarkSceneAlpha(double NewAlpha) {
  // Darkness is turned into a grey factor: a NewAlpha of 0.25 gives 0.75 in each channel. The
  // value is not clamped here, so callers should stay between 0 and 1.
  const double Grey = 1.0 - NewAlpha;
  SetDarkSceneToCustomColor(platform::Color(Grey, Grey, Grey, 1.0));
}

void BaseGameScene::SetDarkSceneToCustomColor(const platform::Color& NewColor) {
  ColoredRectComponent* Overlay = DarkenSceneRect.Get();
  if (Overlay == nullptr) {
    Log::Line("ERROR: DarkenSceneRect == null in " + GetName() + " (bAddColorOverlayToScene is not set)");
    return;
  }
  Overlay->SetColorOfRect(NewColor);
}

void BaseGameScene::AddComponentToBeHiddenForScreenshot(Ref<BaseComponent> Component) {
  HideComponentsForScreenshot.push_back(std::move(Component));
}

// The list is kept after use, so the same call with false before a photo and true after it covers
// the same components. All of them become visible on true, including one that was hidden for
// another reason before.
void BaseGameScene::SetVisibilityOfComponentsToBeHiddenForScreenshot(bool bIsVisible) {
  for (const Ref<BaseComponent>& Each : HideComponentsForScreenshot) {
    if (BaseComponent* Component = Each.Get()) Component->SetComponentVisibility(bIsVisible);
  }
}

// Lighting

void BaseGameScene::AnimateWorldEnvironmentForSceneTransition(double NewGlowIntensity,
                                                              double NewFlareSceneSpecificAmount,
                                                              double NewHDRThreshold, double NewBloom,
                                                              double NewHDRScale, double NewHDRLuminanceCap) {
  // With a current time of 2.0 seconds the lighting takes 1.9: it ends after the old scene's usual
  // fade-out of 1.7 and before the new scene's fade-in of 2.0.
  AnimateWorldEnvironment(LightingShare * GetCurrentTransitionTime("AnimateWorldEnvironmentForSceneTransition"),
                          NewGlowIntensity, NewFlareSceneSpecificAmount, NewHDRThreshold, NewBloom, NewHDRScale,
                          NewHDRLuminanceCap);
}

void BaseGameScene::SetWorldEnvironmentForAct0() { AnimateWorldEnvironmentForSceneTransition(0.035, 0.015); }

void BaseGameScene::SetWorldEnvironmentForAct1Interior() { AnimateWorldEnvironmentForSceneTransition(0.04, 0.025); }

void BaseGameScene::SetWorldEnvironmentForAct1Exterior() { AnimateWorldEnvironmentForSceneTransition(0.05, 0.02); }

void BaseGameScene::SetWorldEnvironmentForAct2Interior() { AnimateWorldEnvironmentForSceneTransition(0.09, 0.035); }

void BaseGameScene::SetWorldEnvironmentForAct3Exterior(double GlowIntensity) {
  // The default GlowIntensity of 0.1 arrives as 0.075. The threshold and bloom are set here, while
  // the HDR scale and luminance cap keep their defaults of 0.25 and 12.0.
  AnimateWorldEnvironmentForSceneTransition(0.75 * GlowIntensity, 0.025, 0.65, 0.2);
}

void BaseGameScene::SetWorldEnvironmentForAct3Interior(double GlowIntensity) {
  // Unlike outdoors, the glow is passed on unscaled, so the same argument gives a stronger glow
  // here.
  AnimateWorldEnvironmentForSceneTransition(GlowIntensity, 0.025, 0.7, 0.2);
}

void BaseGameScene::PlayAct3ExteriorAmienceSounds() {
  // The Act 3 grounds are louder than those before; the calls stand out a little more still.
  constexpr double Act3ExteriorVolumeFactor = 1.1;
  constexpr double Act3ExteriorSequenceFactor = 1.25;
  // The factors multiply: the birds play at 0.035 * 1.1 = 0.0385, the forest at 0.33, and the call
  // sequences are scaled by 1.1 * 1.25 = 1.375.
  PlayAmbientSound("ambience_birds_03", 0.035 * Act3ExteriorVolumeFactor);
  PlayAmbientSound("ambience_forest_01", 0.3 * Act3ExteriorVolumeFactor);
  PlayRandomSoundSequences(*this, GetAct3ExteriorSequences(), Act3ExteriorVolumeFactor * Act3ExteriorSequenceFactor);
}

void BaseGameScene::DeselectItem() {
  if (InventoryUI* Inventory = RequireInventory("DeselectItem")) Inventory->DeselectItem();
}

bool BaseGameScene::CanTakeItem() {
  const InventoryUI* Inventory = RequireInventory("CanTakeItem");
  // A missing inventory counts as unable to take, so callers need no null test of their own.
  return Inventory != nullptr && !Inventory->IsInventoryLocked();
}

void BaseGameScene::SetInventoryLockState(bool bShouldLockInventory) {
  InventoryUI* Inventory = RequireInventory("SetInventoryLockState");
  if (Inventory == nullptr) return;
  if (bShouldLockInventory) {
    Inventory->LockInventory();
  } else {
    Inventory->UnlockInventory();
  }
}

void BaseGameScene::UpdateObjectiveText(bool bShouldFlashObjectiveIcon) {
  InGameUIManager* Interface = RequireInGameUIManager("UpdateObjectiveText");
  if (Interface == nullptr) return;
  // The window is looked up on each call and not kept, so a replaced one is picked up the next
  // time.
  ObjectiveUI* Objective = Interface->ObjectiveUINode.Get();
  if (Objective == nullptr) {
    Log::Line("ERROR: ObjectiveUINode == null in UpdateObjectiveText of " + GetName());
    return;
  }
  Objective->UpdateObjectiveText(bShouldFlashObjectiveIcon);
}
