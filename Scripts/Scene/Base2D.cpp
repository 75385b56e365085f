/*
 * Connects a screen to the managers and controllers of its level and keeps the registry of its
 * components by ID. Ready fetches the manager references and then registers the screen for window
 * resizes; DeleteBase2D takes that registration back. Lookup, removal, interaction locks and
 * re-layout work on the Components map, while sounds, effects, frame rate and layout conversions
 * are passed on to the managers. Several loops copy references or names before they call out, so
 * that a call which changes the map or list cannot disturb the walk.
 */
#include "Scripts/Scene/Base2D.h"

#include <algorithm>
#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Audio/AudioComponent.h"
#include "Scripts/Components/Audio/PositionalSFXComponent.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

bool IsListed(const std::vector<std::string>& Names, const std::string& Name) {
  return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

}  // namespace

Base2D::Base2D(std::string NodeName) : Node2D(std::move(NodeName)) {}

// The end of the chain that subclasses start: each compares its own name and then asks its base. A
// SkeletonScene therefore answers to "SkeletonScene", "BaseAnimationScene" and "Base2D".
bool Base2D::IsClass(std::string_view Name) const { return Name == "Base2D"; }

std::string Base2D::GetClass() const { return "Base2D"; }

void Base2D::Ready() {
  // This has to run first, because it fills the ScreenManagerRef that is read next.
  SetupAllManagers();
  ScreenManager* Screens = ScreenManagerRef.Get();
  if (Screens == nullptr) {
    Log::Line("ERROR: ScreenManagerRef == null, " + GetName() + " is not resized with the window");
    return;
  }
  // The callback captures a Ref and not the bare pointer, so a resize that arrives after the
  // screen has gone finds null and does nothing.
  Screens->AddBase2D(*this, [Self = Ref<Base2D>(this)] {
    if (Base2D* Screen = Self.Get()) Screen->HandleResize();
  });
}

void Base2D::SetupAllManagers() {
  const BaseLevel* Level = BaseLevel::Of(*this);
  // Without a level the references keep what they held. The sound and music controllers are looked
  // up again on use; the other references are not.
  if (Level == nullptr) {
    Log::Line("ERROR: RootNode is null for " + GetName() + " (SetupAllManagers)");
    return;
  }
  ScreenManagerRef = Level->ScreenManagerNode;
  DeviceManagerRef = Level->DeviceManagerNode;
  ComponentManagerRef = Level->ComponentManagerNode;
  EffectManagerRef = Level->EffectManagerNode;
  AnimationManagerRef = Level->AnimationManagerNode;
  InventoryManagerRef = Level->InventoryManagerNode;
  SoundControllerRef = Level->SoundControllerNode;
  MusicControllerRef = Level->MusicControllerNode;
}

void Base2D::DeleteBase2D() {
  // A clearing may touch the list itself: walk what was there when the deletion began.
  const std::vector<Ref<BaseComponent>> ToClear = std::move(ComponentsToBeClearedManually);
  // The member list is empty from here on, so whatever a ClearComponent call adds to it stays
  // there and is not cleared in this pass.
  ComponentsToBeClearedManually.clear();
  for (const Ref<BaseComponent>& Each : ToClear) {
    if (BaseComponent* Component = Each.Get()) Component->ClearComponent();
  }
  // The counterpart of AddBase2D in Ready. It is silent without a screen manager, since such a
  // screen was never registered there.
  if (ScreenManager* Screens = ScreenManagerRef.Get()) Screens->RemoveBase2D(*this);
}

SoundController* Base2D::RequireSoundController(std::string_view Operation) {
  // An empty reference is looked up again on every use, so a controller that the level gets after
  // this screen's Ready is still found. The result may still be null; callers must test it, and
  // the error line names their operation.
  if (!SoundControllerRef) {
    if (const BaseLevel* Level = BaseLevel::Of(*this)) SoundControllerRef = Level->SoundControllerNode;
  }
  SoundController* Controller = SoundControllerRef.Get();
  if (Controller == nullptr) {
    Log::Line("ERROR: SoundControllerRef == null in " + std::string(Operation) + " of " + GetName());
  }
  return Controller;
}

MusicController* Base2D::RequireMusicController(std::string_view Operation) {
  if (!MusicControllerRef) {
    if (const BaseLevel* Level = BaseLevel::Of(*this)) MusicControllerRef = Level->MusicControllerNode;
  }
  MusicController* Controller = MusicControllerRef.Get();
  if (Controller == nullptr) {
    Log::Line("ERROR: MusicControllerRef == null in " + std::string(Operation) + " of " + GetName());
  }
  return Controller;
}

const ScreenManager* Base2D::RequireScreenManager(std::string_view Operation) const {
  // Reads only the stored reference and does not search the level again. While it is null, each
  // layout conversion logs a line and returns zeros.
  const ScreenManager* Screens = ScreenManagerRef.Get();
  if (Screens == nullptr) {
    Log::Line("ERROR: ScreenManagerRef == null in " + std::string(Operation) + " of " + GetName());
  }
  return Screens;
}

// Registry

BaseComponent* Base2D::GetComponentByName(std::string_view ComponentName) const {
  const auto Found = Components.find(ComponentName);
  // Null stands both for an unknown ID and for an ID whose component has been destroyed, so a key
  // in the map does not prove that its component is alive.
  return Found == Components.end() ? nullptr : Found->second.Get();
}

bool Base2D::DoesComponentExistByName(std::string_view ComponentName) const {
  return GetComponentByName(ComponentName) != nullptr;
}

bool Base2D::IsComponentLocked(std::string_view ComponentName) const {
  const BaseComponent* Component = GetComponentByName(ComponentName);
  // An unknown or destroyed component counts as not locked.
  return Component != nullptr && Component->IsInteractionLocked();
}

bool Base2D::RemoveComponentByName(const std::string& ComponentName, bool bDeleteChildrenFromComponents) {
  const auto Found = Components.find(ComponentName);
  if (Found == Components.end()) {
    Log::Line("WARNING: " + ComponentName + " not in Components in " + GetName());
    return false;
  }
  // A copy of the reference, so the steps below do not depend on the map entry. An entry whose
  // component is already gone skips them and is simply erased, and the method still returns true.
  const Ref<BaseComponent> Removed = Found->second;
  if (BaseComponent* Component = Removed.Get()) {
    // The names of the descendants are found by walking the component's subtree, so this is done
    // while the subtree is still in place.
    if (bDeleteChildrenFromComponents) RemoveComponentNamesFromComponentsFromParentNode(*Component);
    // A removed component never reports the end of its moves, so they must not keep the
    // animation count raised (which would hold window resizes back for ever).
    if (AnimationManager* Animations = AnimationManagerRef.Get()) Animations->OnComponentRemoved(Removed);
    // Its descendants go with it, item targets among them.
    std::erase_if(ItemRectComponents, [Component](const Ref<ButtonRectTapComponent>& Target) {
      const ButtonRectTapComponent* Each = Target.Get();
      // Targets that are already gone stay in the list; QueryItemRectButtonHit passes over them.
      return Each != nullptr && (Each == Component || Component->IsAncestorOf(Each));
    });
    // The component is only queued for deletion and may outlive this call, but its name is free as
    // soon as the entry is erased below.
    Component->QueueFree();
  }
  Components.erase(ComponentName);
  return true;
}

void Base2D::RemoveComponent(Ref<BaseComponent> Component) {
  const BaseComponent* Target = Component.Get();
  if (Target == nullptr) {
    Log::Line("WARNING: RemoveComponent called with no component on " + GetName());
    return;
  }
  // The keys are gathered before anything is removed, because RemoveComponentByName erases from
  // the map that is being walked. A component registered under two keys loses both entries.
  std::vector<std::string> Keys;
  for (const auto& [ID, Entry] : Components) {
    if (Entry.Get() == Target) Keys.push_back(ID);
  }
  for (const std::string& Key : Keys) RemoveComponentByName(Key);
}

void Base2D::RenameComponent(const std::string& OldKey, const std::string& NewKey) {
  const auto Found = Components.find(OldKey);
  if (Found == Components.end()) {
    Log::Line("ERROR: not Components.has(OldKey) for RenameComponent at Base2D " + GetName() + " " + OldKey);
    return;
  }
  // The reference is copied before the erase, which makes Found invalid. Erasing before inserting
  // also lets a rename to the same key keep its entry; in the other order the new entry would be
  // erased again. An entry that already held NewKey is replaced.
  const Ref<BaseComponent> Component = Found->second;
  Components.erase(Found);
  Components[NewKey] = Component;
  if (BaseComponent* Renamed = Component.Get()) Renamed->SetComponentName(NewKey);
}

void Base2D::RemoveComponentNamesFromComponentsFromParentNode(platform::Node& ParentNode) {
  std::vector<const BaseComponent*> Descendants;
  ParentNode.Walk([&](platform::Node& Each) {
    // The starting node keeps its own entry here; RemoveComponentByName erases that one itself at
    // the end.
    if (&Each == &ParentNode) return;
    if (const auto* Component = dynamic_cast<const BaseComponent*>(&Each)) Descendants.push_back(Component);
  });
  for (const BaseComponent* Component : Descendants) {
    if (Component->ComponentID.empty()) continue;
    const auto Found = Components.find(Component->ComponentID);
    // An ID that now names another component stays with it.
    if (Found != Components.end() && Found->second.Get() == Component) Components.erase(Found);
  }
}

// Interaction

void Base2D::SetInteractionOfComponents(const std::vector<std::string>& ExceptComponents, bool bEnable,
                                        std::string_view Operation) {
  // Locking and unlocking run on copied references, so a change they make to Components cannot
  // break the walk over the map. A target destroyed by an earlier call in the second loop is
  // skipped.
  std::vector<Ref<BaseComponent>> Targets;
  for (const auto& [ID, Entry] : Components) {
    BaseComponent* Component = Entry.Get();
    if (Component == nullptr) {
      Log::Line("ERROR: Obj is nil in Components (" + std::string(Operation) + ")");
      continue;
    }
    // Exceptions are compared with the component's own ComponentID, not with the key it is
    // registered under.
    if (!IsListed(ExceptComponents, Component->ComponentID)) Targets.push_back(Entry);
  }
  for (const Ref<BaseComponent>& Target : Targets) {
    BaseComponent* Component = Target.Get();
    if (Component == nullptr) continue;
    if (bEnable) {
      Component->UnlockInteraction();
    } else {
      Component->LockInteraction();
    }
  }
}

void Base2D::EnableInteractionOfComponents(const std::vector<std::string>& ExceptComponents) {
  SetInteractionOfComponents(ExceptComponents, true, "EnableInteractionOfComponents");
}

void Base2D::DisableInteractionOfComponents(const std::vector<std::string>& ExceptComponents) {
  SetInteractionOfComponents(ExceptComponents, false, "DisableInteractionOfComponents");
}

// Resize, tweens, item drops

void Base2D::HandleResize() {
  // Copied for the same reason as in SetInteractionOfComponents: ResizeComponent may then add or
  // remove components without disturbing the loop.
  std::vector<Ref<BaseComponent>> Targets;
  for (const auto& [ID, Entry] : Components) {
    if (Entry.IsValid()) Targets.push_back(Entry);
  }
  for (const Ref<BaseComponent>& Target : Targets) {
    BaseComponent* Component = Target.Get();
    // A moving component keeps its tween; where it stops becomes its placement.
    if (Component != nullptr && !Component->bIsAnimatingPosition) Component->ResizeComponent();
  }
}

void Base2D::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  // The key decides what kind of object is expected: ":volume_db" needs an AudioComponent, the
  // three transform keys need a BaseComponent. Other keys are ignored without a line in the log.
  const bool bIsComponentKey = Key == ":position" || Key == ":rotation" || Key == ":scale";
  if (!bIsComponentKey && Key != ":volume_db") return;
  if (Key == ":volume_db") {
    auto* Player = dynamic_cast<AudioComponent*>(Obj);
    if (Player == nullptr) {
      Log::Line("ERROR: Obj is null in OnTweenComplete (" + Key + ") of " + GetName());
      return;
    }
    // This branch returns before the test for replaced tweens, so the player is stopped in either
    // case.
    Player->StopAudio();
    return;
  }
  auto* Component = dynamic_cast<BaseComponent*>(Obj);
  if (Component == nullptr) {
    Log::Line("ERROR: Obj is null in OnTweenComplete (" + Key + ") of " + GetName());
    return;
  }
  // When the call comes through OnReplacedTweenComplete, the flags and the animation count stay as
  // they are. Clearing them here would show the component as still, and lower the count, while the
  // move that took over is running.
  if (bIsReplacedTweenCompletion) return;
  if (Key == ":position") {
    Component->bDisableInteraction = false;
    // With this flag down, HandleResize includes the component in the layout again.
    Component->bIsAnimatingPosition = false;
    // Later resizes keep the place where the move ended.
    Component->UpdatePositionOfComponent();
    Component->bDidInitiatePositionAnimation = false;
    Component->bIsPositionAnimating = false;
  } else if (Key == ":rotation") {
    Component->bIsRotationAnimating = false;
  } else {
    Component->bIsScaleAnimating = false;
  }
  // Components with this flag off take no part in the animation count, so lowering it for them
  // would unbalance it.
  if (!Component->bShouldChangeAnimationCounter) return;
  if (AnimationManager* Animations = AnimationManagerRef.Get()) {
    Animations->DecrementAnimationCounter();
  } else {
    Log::Line("ERROR: AnimationManagerRef == null in OnTweenComplete (" + Key + ") of " + GetName());
  }
}

void Base2D::OnReplacedTweenComplete(platform::Object* Obj, const std::string& Key) {
  // The former value is put back, not plain false, so that a replaced completion nested inside
  // another one does not end the outer one's protection early.
  const bool bOuter = std::exchange(bIsReplacedTweenCompletion, true);
  OnTweenComplete(Obj, Key);
  bIsReplacedTweenCompletion = bOuter;
}

bool Base2D::QueryItemRectButtonHit(Vec2 ItemPosition) {
  // Walks from the last entry to the first, so where targets overlap the one later in the list
  // gets the item. The test reads Index before lowering it: three entries give 2, 1, 0, and an
  // empty list never enters the body.
  for (size_t Index = ItemRectComponents.size(); Index-- > 0;) {
    ButtonRectTapComponent* Target = ItemRectComponents[Index].Get();
    if (Target == nullptr) {
      Log::Line("WARNING: an item target of " + GetName() + " no longer exists (QueryItemRectButtonHit)");
      continue;
    }
    // The inside test is strict, so an item dropped exactly on a target's edge misses it.
    if (!Target->GetComponentDimension().IsPointInside(ItemPosition)) continue;
    Target->UpdateLastEventPosition(ItemPosition);
    // Nothing else may take the release that dropped the item.
    if (platform::SceneTree* Tree = GetTree()) Tree->SetInputAsHandled();
    // The event position has been stored by now, so the handler can read where the item landed.
    // The loop ends after this first hit, and at most one target reacts to a drop.
    InvokeHandler(*Target, Target->FunctionRefSave, Target->ComponentID);
    return true;
  }
  return false;
}

// Sound wrappers

AudioComponent* Base2D::KeepLoopingSound(const std::string& SoundName, bool bShouldLoop, AudioComponent* Player) {
  // Only loops that really got a player are recorded, and StopLoopSoundNamed refuses names that
  // are not recorded. The key is the bare sound name, so starting the same loop twice leaves one
  // entry with the newer player.
  if (bShouldLoop && Player != nullptr) LoopingSounds[SoundName] = Ref<AudioComponent>(Player);
  return Player;
}

AudioComponent* Base2D::PlaySound(const std::string& SoundName, double VolumeAdjust, bool bShouldLoop,
                                  double FadeInTime, double PitchScale, bool bPlaySound, int WhichScene,
                                  bool bShouldAddSoundToPlayingSounds) {
  SoundController* Controller = RequireSoundController("PlaySound");
  // Null for lack of a controller; otherwise the caller gets what the controller returned,
  // recorded on the way out if it loops.
  if (Controller == nullptr) return nullptr;
  AudioComponent* Player = Controller->PlaySound(SoundName, VolumeAdjust, bShouldLoop, FadeInTime, PitchScale,
                                                 bPlaySound, false, WhichScene, bShouldAddSoundToPlayingSounds);
  return KeepLoopingSound(SoundName, bShouldLoop, Player);
}

AudioComponent* Base2D::PlayPositionSound(const std::string& SoundName, Vec2 SoundLeadingTop, double VolumeAdjust,
                                          bool bShouldLoop, double FadeInTime, double PitchScale, int WhichScene,
                                          bool bShouldAddSoundToPlayingSounds) {
  SoundController* Controller = RequireSoundController("PlayPositionSound");
  if (Controller == nullptr) return nullptr;
  AudioComponent* Player = Controller->PlayPositionSound(SoundName, SoundLeadingTop, VolumeAdjust, bShouldLoop,
                                                         FadeInTime, PitchScale, WhichScene,
                                                         bShouldAddSoundToPlayingSounds);
  return KeepLoopingSound(SoundName, bShouldLoop, Player);
}

void Base2D::PlayAmbientSound(const std::string& SoundName, double VolumeAdjust, double FadeInTime,
                              double PitchScale) {
  // Ambient sounds and random sequences are not entered in LoopingSounds, so StopAllLoopingSounds
  // does not reach them. They are ended by StopAmbientSoundNamed and
  // CancelRandomRepeatedDelayedSound.
  if (SoundController* Controller = RequireSoundController("PlayAmbientSound")) {
    Controller->PlayAmbientSound(SoundName, VolumeAdjust, FadeInTime, PitchScale);
  }
}

void Base2D::PlayRandomRepeatedDelayedSound(const std::string& RandomSequenceName,
                                            const std::vector<std::string>& RandomSounds, double DelayTimeMin,
                                            double DelayTimeMax, const std::vector<double>& VolumeAdjustArr,
                                            const std::vector<double>& RelPosXMin,
                                            const std::vector<double>& RelPosXMax, double FadeInTime,
                                            double PitchScale, double VolumeVariance) {
  if (SoundController* Controller = RequireSoundController("PlayRandomRepeatedDelayedSound")) {
    Controller->PlayRandomRepeatedDelayedSound(RandomSequenceName, RandomSounds, DelayTimeMin, DelayTimeMax,
                                               VolumeAdjustArr, RelPosXMin, RelPosXMax, FadeInTime, PitchScale,
                                               VolumeVariance);
  }
}

void Base2D::CancelRandomRepeatedDelayedSound(const std::string& SoundName) {
  if (SoundController* Controller = RequireSoundController("CancelRandomRepeatedDelayedSound")) {
    Controller->CancelRandomRepeatedDelayedSound(SoundName);
  }
}

void Base2D::StopSoundNamed(const std::string& SoundName, double FadeOutTime) {
  // Leaves LoopingSounds untouched; StopLoopSoundNamed is the call that also forgets a recorded
  // loop.
  if (SoundController* Controller = RequireSoundController("StopSoundNamed")) {
    Controller->StopSoundNamed(SoundName, FadeOutTime);
  }
}

void Base2D::StopAmbientSoundNamed(const std::string& SoundName, double FadeOutTime) {
  if (SoundController* Controller = RequireSoundController("StopAmbientSoundNamed")) {
    Controller->StopAmbientSoundNamed(SoundName, FadeOutTime);
  }
}

bool Base2D::StopLoopSoundNamed(const std::string& SoundName, double FadeTime, int WhichScene) {
  const auto Found = LoopingSounds.find(SoundName);
  if (Found == LoopingSounds.end()) return false;
  SoundController* Controller = RequireSoundController("StopLoopSoundNamed");
  // The entry is kept when there is no controller, so a later call can try again. It is erased
  // only after the controller has been asked to stop the sound.
  if (Controller == nullptr) return false;
  // The controller is asked by a key made from the name and the scene, whereas LoopingSounds is
  // searched by the name alone.
  Controller->StopLoopingSoundNamed(SoundController::GetSoundNameKey(SoundName, WhichScene), FadeTime);
  LoopingSounds.erase(Found);
  return true;
}

void Base2D::StopAllLoopingSounds(int WhichScene, double FadeTime) {
  // The names are copied because each StopLoopSoundNamed erases its entry from the map. The copies
  // also keep the name valid for the whole call, which a reference to the erased key would not be.
  std::vector<std::string> Names;
  for (const auto& [Name, Player] : LoopingSounds) Names.push_back(Name);
  // Scene numbers of 0 and below are passed on as -1.
  for (const std::string& Name : Names) StopLoopSoundNamed(Name, FadeTime, WhichScene > 0 ? WhichScene : -1);
}

// Other wrappers

void Base2D::AnimateWorldEnvironment(double AnimationDuration, double NewGlowIntensity,
                                     double NewFlareSceneSpecificAmount, double NewHDRThreshold, double NewBloom,
                                     double NewHDRScale, double NewHDRLuminanceCap) {
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef == null in AnimateWorldEnvironment of " + GetName());
    return;
  }
  Effects->AnimateWorldEnvironment(AnimationDuration, NewGlowIntensity, NewFlareSceneSpecificAmount,
                                   NewHDRThreshold, NewBloom, NewHDRScale, NewHDRLuminanceCap);
}

void Base2D::SetMinTargetFPS() {
  if (DeviceManager* Device = DeviceManagerRef.Get()) {
    Device->SetMinTargetFPS();
  } else {
    Log::Line("ERROR: DeviceManagerRef == null in SetMinTargetFPS of " + GetName());
  }
}

void Base2D::SetMaxTargetFPS() {
  if (DeviceManager* Device = DeviceManagerRef.Get()) {
    Device->SetMaxTargetFPS();
  } else {
    Log::Line("ERROR: DeviceManagerRef == null in SetMaxTargetFPS of " + GetName());
  }
}

void Base2D::StopTweenForComponent(Ref<BaseComponent> /*AnimatingComponent*/, const std::string& /*Key*/) {
  Log::Line("WARNING: StopTweenForComponent not implemented! ");
}

// Layout conversions

Vec2 Base2D::GetAbsWidthHeightForRelWidthHeight(Vec2 WidthHeightRel) const {
  // The conversions come in pairs: the short form fills in this screen's own settings, the long
  // form takes them from the caller. Sizes depend on the two biases alone.
  return GetAbsWidthHeightForRelWidthHeight(WidthHeightRel, ScreenOffsetXBias, ScreenOffsetYBias);
}

Vec2 Base2D::GetAbsWidthHeightForRelWidthHeight(Vec2 WidthHeightRel, double XBias, double YBias) const {
  const ScreenManager* Screens = RequireScreenManager("GetAbsWidthHeightForRelWidthHeight");
  return Screens ? Screens->GetAbsWidthHeightForRelWidthHeight(WidthHeightRel, XBias, YBias) : Vec2{};
}

double Base2D::GetAbsWidthForRelWidth(double WidthRel) const {
  return GetAbsWidthForRelWidth(WidthRel, ScreenOffsetXBias, ScreenOffsetYBias);
}

double Base2D::GetAbsWidthForRelWidth(double WidthRel, double XBias, double YBias) const {
  const ScreenManager* Screens = RequireScreenManager("GetAbsWidthForRelWidth");
  return Screens ? Screens->GetAbsWidthForRelWidth(WidthRel, XBias, YBias) : 0.0;
}

double Base2D::GetAbsHeightForRelHeight(double HeightRel) const {
  return GetAbsHeightForRelHeight(HeightRel, ScreenOffsetXBias, ScreenOffsetYBias);
}

double Base2D::GetAbsHeightForRelHeight(double HeightRel, double XBias, double YBias) const {
  const ScreenManager* Screens = RequireScreenManager("GetAbsHeightForRelHeight");
  return Screens ? Screens->GetAbsHeightForRelHeight(HeightRel, XBias, YBias) : 0.0;
}

double Base2D::GetRelWidthForAbsWidth(double WidthAbs) const {
  return GetRelWidthForAbsWidth(WidthAbs, ScreenOffsetXBias, ScreenOffsetYBias);
}

double Base2D::GetRelWidthForAbsWidth(double WidthAbs, double XBias, double YBias) const {
  const ScreenManager* Screens = RequireScreenManager("GetRelWidthForAbsWidth");
  return Screens ? Screens->GetRelWidthForAbsWidth(WidthAbs, XBias, YBias) : 0.0;
}

Vec2 Base2D::GetXYForLeadingTop(Vec2 LeadingTop) const {
  // Positions and boxes take the global shift as well as the biases.
  return GetXYForLeadingTop(LeadingTop, ScreenOffsetXBias, ScreenOffsetYBias, ScreenGlobalShiftX,
                            ScreenGlobalShiftY);
}

Vec2 Base2D::GetXYForLeadingTop(Vec2 LeadingTop, double XBias, double YBias, double ShiftX, double ShiftY) const {
  const ScreenManager* Screens = RequireScreenManager("GetXYForLeadingTop");
  return Screens ? Screens->GetXYForLeadingTop(LeadingTop, false, XBias, YBias, ShiftX, ShiftY) : Vec2{};
}

Vec2 Base2D::GetLeadingTopForXY(Vec2 XY) const {
  // The way back from GetXYForLeadingTop, with the same biases and shifts.
  // DustParticleAnimationScene uses the two together in every frame, so they have to be given
  // matching settings or its particles would drift.
  return GetLeadingTopForXY(XY, ScreenOffsetXBias, ScreenOffsetYBias, ScreenGlobalShiftX, ScreenGlobalShiftY);
}

Vec2 Base2D::GetLeadingTopForXY(Vec2 XY, double XBias, double YBias, double ShiftX, double ShiftY) const {
  const ScreenManager* Screens = RequireScreenManager("GetLeadingTopForXY");
  return Screens ? Screens->GetLeadingTopForXY(XY, false, XBias, YBias, ShiftX, ShiftY) : Vec2{};
}

Vector4QVL Base2D::GetBoundingBoxForConstraints(const Vector4QVL& BoxConstraints) const {
  return GetBoundingBoxForConstraints(BoxConstraints, ScreenOffsetXBias, ScreenOffsetYBias, ScreenGlobalShiftX,
                                      ScreenGlobalShiftY);
}

Vector4QVL Base2D::GetBoundingBoxForConstraints(const Vector4QVL& BoxConstraints, double XBias, double YBias,
                                                double ShiftX, double ShiftY) const {
  const ScreenManager* Screens = RequireScreenManager("GetBoundingBoxForConstraints");
  return Screens ? Screens->GetBoundingBoxForConstraints(BoxConstraints, XBias, YBias, ShiftX, ShiftY)
                 : Vector4QVL{};
}

void Base2D::SetOffsetBiasX(double Value) {
  // The four setters only store the value: nothing is laid out again here, so components already
  // placed stay put until their next layout. The flag goes up even when the new value equals the
  // old one, and no setter lowers it.
  ScreenOffsetXBias = Value;
  bDidOverrideOffsetOrShift = true;
}

void Base2D::SetOffsetBiasY(double Value) {
  ScreenOffsetYBias = Value;
  bDidOverrideOffsetOrShift = true;
}

void Base2D::SetGlobalShiftX(double Value) {
  ScreenGlobalShiftX = Value;
  bDidOverrideOffsetOrShift = true;
}

void Base2D::SetGlobalShiftY(double Value) {
  ScreenGlobalShiftY = Value;
  bDidOverrideOffsetOrShift = true;
}
