#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Math/Vector4QVL.h"

class AnimationManager;
class AudioComponent;
class BaseComponent;
class ButtonRectTapComponent;
class ComponentManager;
class DeviceManager;
class EffectManager;
class InventoryManager;
class MusicController;
class SceneManager;
class ScreenManager;
class SoundController;

// The base of every screen: locations, puzzles, close-ups, interface windows, prompts, overlays
// and the front-end screens. A screen owns its components through its node tree and finds them
// by component ID in its registry; it keeps the managers of its level, re-lays out its
// components when the window changes, receives the end of every tween started for it, and wraps
// the sound controller, the effect manager, the device profile and the layout conversions so that
// each call carries the screen's own biases, shifts and sound keys.
//
// Points and sizes are window pixels unless named relative (fractions of the virtual screen).
class Base2D : public platform::Node2D {
 public:
  using ComponentRegistry = std::map<std::string, platform::Ref<BaseComponent>, std::less<>>;

  explicit Base2D(std::string NodeName = "Base2D");

  // Kind by name along the chain of bases: each base that answers for its own name checks it,
  // then asks its own base.
  virtual bool IsClass(std::string_view Name) const;
  virtual std::string GetClass() const;

  // Fetches the managers from the level's members; one the level has not built yet stays null.
  virtual void SetupAllManagers();
  // Clears the components listed for manual clearing and leaves the resize list. Frees nothing.
  void DeleteBase2D();
  std::string GetAssetPath() const { return RootAssetPath + AssetPath; }

  // Null when the ID is not registered or its component is gone.
  BaseComponent* GetComponentByName(std::string_view ComponentName) const;
  bool DoesComponentExistByName(std::string_view ComponentName) const;
  // Whether the registered component is locked or disabled; false for an unregistered ID. A drag
  // handler asks it at "end" to tell a release of a button locked meanwhile from a live one.
  bool IsComponentLocked(std::string_view ComponentName) const;
  // Drops the ID and frees the component at the end of the frame; its running tweens stop and
  // give back their animation count at once. False, with a warning, for an unregistered ID.
  virtual bool RemoveComponentByName(const std::string& ComponentName, bool bDeleteChildrenFromComponents = false);
  // Removes every ID under which the component is registered.
  void RemoveComponent(platform::Ref<BaseComponent> Component);
  void RenameComponent(const std::string& OldKey, const std::string& NewKey);
  // Drops the IDs of the node's descendants from the registry; the nodes stay.
  void RemoveComponentNamesFromComponentsFromParentNode(platform::Node& ParentNode);

  void EnableInteractionOfComponents(const std::vector<std::string>& ExceptComponents = {});
  void DisableInteractionOfComponents(const std::vector<std::string>& ExceptComponents = {});

  // Re-lays out every registered component except those in the middle of a move.
  virtual void HandleResize();
  // The end of a tween started for this screen: ":position", ":rotation" and ":scale" clear the
  // component's animation flags and lower the animation count, ":volume_db" stops the player;
  // other keys (":modulate") are for the subclasses.
  virtual void OnTweenComplete(platform::Object* Obj, const std::string& Key);
  // The end of a tween that a newer one of its kind replaced on the component, at the time it
  // would have ended. It arrives through OnTweenComplete with its own key, so a screen that
  // counts the ends of what it started still counts it; the base leaves the flags and the count
  // alone, as they are the running tween's.
  void OnReplacedTweenComplete(platform::Object* Obj, const std::string& Key);
  // True while such an end is being delivered, for a screen whose reaction belongs to the
  // tween that now moves the component.
  bool IsReplacedTweenCompletion() const { return bIsReplacedTweenCompletion; }
  // Offers a dropped item at a pixel point to the item targets, newest first; the first whose
  // box holds the point strictly inside gets the drop. True when one did.
  virtual bool QueryItemRectButtonHit(platform::Vec2 ItemPosition);

  // Sound wrappers. A looping sound that starts is kept under its bare name in LoopingSounds.
  virtual AudioComponent* PlaySound(const std::string& SoundName, double VolumeAdjust = 1.0, bool bShouldLoop = false,
                                    double FadeInTime = 0.0, double PitchScale = 1.0, bool bPlaySound = true,
                                    int WhichScene = -1, bool bShouldAddSoundToPlayingSounds = false);
  // SoundLeadingTop is a relative window position.
  virtual AudioComponent* PlayPositionSound(const std::string& SoundName, platform::Vec2 SoundLeadingTop,
                                            double VolumeAdjust = 1.0, bool bShouldLoop = false,
                                            double FadeInTime = 0.0, double PitchScale = 1.0, int WhichScene = -1,
                                            bool bShouldAddSoundToPlayingSounds = false);
  void PlayAmbientSound(const std::string& SoundName, double VolumeAdjust = 1.0, double FadeInTime = 0.0,
                        double PitchScale = 1.0);
  void PlayRandomRepeatedDelayedSound(const std::string& RandomSequenceName,
                                      const std::vector<std::string>& RandomSounds, double DelayTimeMin,
                                      double DelayTimeMax, const std::vector<double>& VolumeAdjustArr,
                                      const std::vector<double>& RelPosXMin, const std::vector<double>& RelPosXMax,
                                      double FadeInTime = 0.0, double PitchScale = 1.0, double VolumeVariance = 0.5);
  void CancelRandomRepeatedDelayedSound(const std::string& SoundName);
  void StopSoundNamed(const std::string& SoundName, double FadeOutTime = 0.0);
  void StopAmbientSoundNamed(const std::string& SoundName, double FadeOutTime = 0.0);
  // The controller key is "<SoundName>_<WhichScene>" for a scene above 0. False when the name is
  // not one of this screen's loops.
  bool StopLoopSoundNamed(const std::string& SoundName, double FadeTime = 0.0, int WhichScene = -1);
  // Locations read the second value as a multiple of the standard transition time instead.
  virtual void StopAllLoopingSounds(int WhichScene = -1, double FadeTime = 0.0);

  void AnimateWorldEnvironment(double AnimationDuration, double NewGlowIntensity,
                               double NewFlareSceneSpecificAmount = 0.05, double NewHDRThreshold = 0.5,
                               double NewBloom = 0.0, double NewHDRScale = 0.25, double NewHDRLuminanceCap = 12.0);
  void SetMinTargetFPS();
  void SetMaxTargetFPS();
  // Rectangle buttons report the pixel position of their last accepted event here.
  void SetLastEventLocation(platform::Vec2 EventPosition) { LastEventLocation = EventPosition; }
  platform::Vec2 GetLastEventLocation() const { return LastEventLocation; }
  void StopTweenForComponent(platform::Ref<BaseComponent> AnimatingComponent, const std::string& Key = "");

  // Layout conversions with this screen's biases (and shifts where the conversion takes them);
  // the second form of each replaces them. Zero, with an error line, without a screen manager.
  platform::Vec2 GetAbsWidthHeightForRelWidthHeight(platform::Vec2 WidthHeightRel) const;
  platform::Vec2 GetAbsWidthHeightForRelWidthHeight(platform::Vec2 WidthHeightRel, double XBias, double YBias) const;
  double GetAbsWidthForRelWidth(double WidthRel) const;
  double GetAbsWidthForRelWidth(double WidthRel, double XBias, double YBias) const;
  double GetAbsHeightForRelHeight(double HeightRel) const;
  double GetAbsHeightForRelHeight(double HeightRel, double XBias, double YBias) const;
  double GetRelWidthForAbsWidth(double WidthAbs) const;
  double GetRelWidthForAbsWidth(double WidthAbs, double XBias, double YBias) const;
  // Always scene placement, never the interface mapping.
  platform::Vec2 GetXYForLeadingTop(platform::Vec2 LeadingTop) const;
  platform::Vec2 GetXYForLeadingTop(platform::Vec2 LeadingTop, double XBias, double YBias, double ShiftX,
                                    double ShiftY) const;
  platform::Vec2 GetLeadingTopForXY(platform::Vec2 XY) const;
  platform::Vec2 GetLeadingTopForXY(platform::Vec2 XY, double XBias, double YBias, double ShiftX,
                                    double ShiftY) const;
  Vector4QVL GetBoundingBoxForConstraints(const Vector4QVL& BoxConstraints) const;
  Vector4QVL GetBoundingBoxForConstraints(const Vector4QVL& BoxConstraints, double XBias, double YBias,
                                          double ShiftX, double ShiftY) const;

  // Each also marks that the screen fixed its own layout (bDidOverrideOffsetOrShift).
  void SetOffsetBiasX(double Value);
  void SetOffsetBiasY(double Value);
  void SetGlobalShiftX(double Value);
  void SetGlobalShiftY(double Value);

  platform::Ref<SceneManager> SceneManagerRef;
  platform::Ref<ScreenManager> ScreenManagerRef;
  platform::Ref<EffectManager> EffectManagerRef;
  platform::Ref<ComponentManager> ComponentManagerRef;
  platform::Ref<AnimationManager> AnimationManagerRef;
  platform::Ref<InventoryManager> InventoryManagerRef;
  platform::Ref<DeviceManager> DeviceManagerRef;
  platform::Ref<SoundController> SoundControllerRef;
  platform::Ref<MusicController> MusicControllerRef;

  // Component ID to component; filled by the component factory.
  ComponentRegistry Components;
  // Their ClearComponent runs when the screen is deleted.
  std::vector<platform::Ref<BaseComponent>> ComponentsToBeClearedManually;
  std::map<std::string, platform::Ref<AudioComponent>, std::less<>> LoopingSounds;
  std::string RootAssetPath;
  std::string AssetPath;
  // 0: the component factory puts components into the layers "back", "main" and "front"
  // (locations); 1: directly under the screen, in creation order.
  int SceneMode = 0;
  // The item targets in the order of creation; the factory appends them.
  std::vector<platform::Ref<ButtonRectTapComponent>> ItemRectComponents;
  platform::Vec2 LastEventLocation;
  // The screen's tap buttons answer only while this is set.
  bool bCanInteractWithTapComponents = true;
  // An animation screen's containing screen.
  platform::Ref<Base2D> ParentNodeRef;
  bool bUseMaxFPS = false;
  bool bDidOverrideOffsetOrShift = false;
  // Scale the virtual screen's overflow (1.0 keeps all of it, 0.0 none).
  double ScreenOffsetXBias = 1.0;
  double ScreenOffsetYBias = 1.0;
  // Move the screen's content by fractions of the virtual width and height.
  double ScreenGlobalShiftX = 0.0;
  double ScreenGlobalShiftY = 0.0;

 protected:
  // The screen's set-up when it enters the tree: managers, then the resize list. Subclasses add
  // their own set-up after calling this.
  void Ready() override;

  // Controllers built after this screen (in game the interface screens come first) are read from
  // the level when first needed. Null, with an error line naming the operation, when the level
  // has none.
  SoundController* RequireSoundController(std::string_view Operation);
  MusicController* RequireMusicController(std::string_view Operation);
  const ScreenManager* RequireScreenManager(std::string_view Operation) const;

 private:
  void SetInteractionOfComponents(const std::vector<std::string>& ExceptComponents, bool bEnable,
                                  std::string_view Operation);
  // Stores the player of a loop that started.
  AudioComponent* KeepLoopingSound(const std::string& SoundName, bool bShouldLoop, AudioComponent* Player);

  bool bIsReplacedTweenCompletion = false;
};
