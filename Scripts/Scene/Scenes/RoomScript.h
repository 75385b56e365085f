#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Tween.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

class ButtonRectTapComponent;
class DustParticleAnimationScene;
class ImageComponent;
class SkeletonComponent;
class SpriteComponent;

// What every room of the last two acts shares: reading and writing its progress keys, placing
// its pictures and hotspots, the handler patterns (exit, look, pick-up, item use, seen key, the
// end of a replacing fade), lamps, dust and the end of the outdoor sounds on stepping inside.
// Rooms call these from their set-up and handlers; each works on any location base.
namespace room {

// ---- Progress keys of the main store ----
// The stored text, or "" when the key is missing or not a text: a damaged save then matches none
// of a room's values, and the room shows the picture of its last branch.
std::string ReadKey(const BaseGameScene& Scene, const std::string& Key);
bool IsKey(const BaseGameScene& Scene, const std::string& Key, const std::string& Value);
// The stored text, or Default when the key is missing or not a text: rooms whose untouched state
// is the safe picture read a damaged save as that state.
std::string ReadKey(const BaseGameScene& Scene, const std::string& Key, const std::string& Default);
// A yes/no value of the main store; anything that is not one reads as bDefault.
bool ReadFlag(const BaseGameScene& Scene, const std::string& Key, bool bDefault);
// Written and saved at once (unless auto-save is off).
void WriteKey(BaseGameScene& Scene, const std::string& Key, const std::string& Value);
// A value that is not a text (a flag, the act or scene number), written and saved the same way.
void WriteValue(BaseGameScene& Scene, const std::string& Key, const platform::Variant& Value);
// A seen key that holds "no" becomes "yes"; with bUpdateObjective the objective window is then
// refreshed and its icon flashes. True when the key was written.
bool MarkSeen(BaseGameScene& Scene, const std::string& Key, bool bUpdateObjective = false);
// Several keys written with one save of the main file.
void WriteKeysOnce(BaseGameScene& Scene, const std::function<void()>& Writes);

// ---- Language and colour-blind mode ----
// The configured language name ("English", "German", ...), which completes file names; anything
// that is not one of the nine names gives "English", so a stored value never shapes a path.
std::string GetLanguageName(const BaseGameScene& Scene);
bool IsEnglish(const BaseGameScene& Scene);
bool IsColorBlind(const BaseGameScene& Scene);
// "<Stem>.png", or "<Stem>_cb.png" in colour-blind mode.
std::string ColorBlindFile(const BaseGameScene& Scene, const std::string& Stem);
// The item name, followed by "_cb" in colour-blind mode.
std::string ColorBlindItem(const BaseGameScene& Scene, const std::string& ItemName);

// ---- Pictures and hotspots (files of the room's own asset folder) ----
// A constraint rectangle from its four edges as fractions of the virtual screen.
Vector4QVL Box(double Left, double Top, double Right, double Bottom);
// A full-height base picture chosen by the room, registered as "Base" unless the room gives an ID
// (a base picture that replaces another by a fade needs one of its own).
platform::Ref<ImageComponent> LoadBasePicture(BaseGameScene& Scene, const std::string& FileName,
                                              const std::string& ID = "Base");
// The same at a starting alpha (a base that fades in over another one).
platform::Ref<ImageComponent> LoadBasePicture(BaseGameScene& Scene, const std::string& FileName,
                                              const std::string& ID, double Alpha);
platform::Ref<ImageComponent> LoadPicture(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where,
                                          const std::string& ID, double Alpha = 1.0,
                                          const std::string& Layer = "main");
platform::Ref<ButtonRectTapComponent> LoadHotspot(BaseGameScene& Scene, const Vector4QVL& Where, TapHandler Handler,
                                                  const std::string& ID);
// A hotspot that is also a drop target for inventory items.
platform::Ref<ButtonRectTapComponent> LoadItemTarget(BaseGameScene& Scene, const Vector4QVL& Where,
                                                     TapHandler Handler, const std::string& ID);
// A hotspot that leads to another scene (TransitionToScene).
platform::Ref<ButtonRectTapComponent> LoadExit(BaseGameScene& Scene, const Vector4QVL& Where, int DestScene,
                                               const std::string& ID);
// A hotspot that only shows a remark (see ShowRemark).
platform::Ref<ButtonRectTapComponent> LoadLook(BaseGameScene& Scene, const Vector4QVL& Where, const std::string& ID,
                                               const std::string& Key, double Seconds,
                                               const std::string& EnglishText = "");
// A hotspot that does nothing, so the areas beneath it get no taps there.
platform::Ref<ButtonRectTapComponent> LoadBlocker(BaseGameScene& Scene, const Vector4QVL& Where,
                                                  const std::string& ID);
// A sprite sheet of Columns x Rows cells whose first Frames play once (or repeat) over Seconds.
platform::Ref<SpriteComponent> LoadSprite(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where,
                                          int Columns, int Rows, int Frames, double Seconds, const std::string& ID,
                                          bool bIsLooping = false);
// The handler of a room's member, dropped once the room is gone.
template <class Room>
TapHandler Bind(Room* Self, void (Room::*Method)(const std::string&)) {
  return [SelfRef = platform::Ref<Room>(Self), Method](const std::string& ComponentID) {
    if (Room* Target = SelfRef.Get()) (Target->*Method)(ComponentID);
  };
}
// The same for a member that answers something (a story element's tap); the answer is unused.
template <class Room, class Result>
TapHandler Bind(Room* Self, Result (Room::*Method)(const std::string&)) {
  return [SelfRef = platform::Ref<Room>(Self), Method](const std::string& ComponentID) {
    if (Room* Target = SelfRef.Get()) (Target->*Method)(ComponentID);
  };
}
// Removes each of the registered components that still exists (each at most once).
void RemoveComponents(BaseGameScene& Scene, std::initializer_list<std::string> IDs);
void SetAlpha(BaseGameScene& Scene, const std::string& ID, double NewAlpha);
// Fades a registered component; one that is gone is left alone.
void FadeComponent(BaseGameScene& Scene, const std::string& ID, double NewAlpha, double Seconds);
// The same fade of the component alone along an eased curve (a light dimming and flickering).
void FadeComponentEased(BaseGameScene& Scene, const std::string& ID, double NewAlpha, double Seconds,
                        platform::TweenCurve Curve, platform::TweenEase Ease);

// ---- Remarks ----
// A translation key alone (EnglishText empty), or an English text with its translation key for
// the other languages.
void ShowRemark(BaseGameScene& Scene, const std::string& Key, double Seconds, const std::string& EnglishText = "");
// An English text shown to English players only.
void ShowEnglishOnlyRemark(BaseGameScene& Scene, const std::string& EnglishText, double Seconds);

// ---- Handler patterns ----
// Pick-up: only when the inventory accepts the item, the pictures and areas are removed, the key
// is written, the sound plays and the remark shows. False (nothing changed) when refused.
struct PickUp {
  std::string ItemName;
  std::vector<std::string> RemoveIDs;
  std::string Key;
  std::string KeyValue = "yes";
  std::string SoundName;
  double Volume = 1.0;
  double Pitch = 1.0;
  std::string RemarkKey;
  double RemarkSeconds = 3.5;
  std::string RemarkEnglish{};
};
bool TakeItem(BaseGameScene& Scene, const PickUp& What);

// Item use on an item target. None: no item selected (the room shows its remark). Right: the
// selected item is the one asked for, or contains it with bMatchPart (the room uses it up or
// replaces it). Wrong: one of the bad-item remarks has been shown; the item stays selected.
enum class ItemOffer { None, Right, Wrong };
ItemOffer OfferedItem(BaseGameScene& Scene, const std::string& RightItem, bool bMatchPart = false);
// Puts ItemToReplaceWith into the inventory slot of ItemToReplace (a flashlight switched on or
// off); false when the inventory holds no ItemToReplace.
bool ReplaceItem(BaseGameScene& Scene, const std::string& ItemToReplace, const std::string& ItemToReplaceWith);

// The end of a fade (":modulate") of a component whose node name contains the ID; other ends
// (lamp flickers, moves) answer false.
bool IsFadeEndOf(const platform::Object* Obj, const std::string& Key, const std::string& ID);
// Whether the object is the room's registered component of that ID (the very one, not a name match).
bool IsComponent(const BaseGameScene& Scene, const platform::Object* Obj, const std::string& ID);
// The end of a fade (":modulate") of exactly that registered component.
bool IsFadeOf(const BaseGameScene& Scene, const platform::Object* Obj, const std::string& Key, const std::string& ID);

// A later step of a sequence; dropped when the room has been deleted meanwhile.
void AfterDelay(BaseGameScene& Scene, double Seconds, std::function<void()> Step);

// ---- Lights, dust and sounds ----
// A lamp picture at its brightness, flickering until the room starts to leave.
platform::Ref<ImageComponent> LoadLamp(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where,
                                       const std::string& ID, double Brightness);

// A dust layer "DustParticles1" of the room, started at once. Fields not given keep the layer's
// defaults; LayerColor modulates the whole layer (above 1.0 brightens).
struct DustSettings {
  int NumParticles = 10;
  platform::Vec2 CenterXY{0.5, 0.5};
  double ExtendRadius = 0.1;
  double ParticleSize = 0.0025;
  double BaseAlpha = 1.0;
  platform::Color LayerColor{1.0, 1.0, 1.0, 1.0};
  int CustomMaskValue = 32;
  std::string Layer = "main";
  // Any further fields of the layer (spawn boxes, drift, lifespans), set just before it starts.
  std::function<void(DustParticleAnimationScene&)> MoreFields{};
};
platform::Ref<DustParticleAnimationScene> StartDust(BaseGameScene& Scene, const DustSettings& Settings);

// A tree or branch that sways in the wind, started at once. With bone rigs it sways by its
// skeleton; without them (as on every platform here) the flat picture swings about a pivot placed
// by position: FlatPosition and FlatSize in fractions of the virtual screen, FlatPivot in
// fractions of the picture.
struct SwaySettings {
  std::string WhichSkeleton;
  double RotationMult = 0.105;
  double BoneHierarchalRigidity = 1.5;
  bool bShouldGust = true;
  double FlatRotationMult = 0.35;
  platform::Vec2 FlatPosition;
  platform::Vec2 FlatSize;
  platform::Vec2 FlatPivot;
};
platform::Ref<SkeletonComponent> LoadSwayingPicture(BaseGameScene& Scene, const std::string& FileName,
                                                    const Vector4QVL& Where, const std::string& ID,
                                                    const SwaySettings& Settings);

// A wall clock's ticks, one drawn at random at each new second.
inline constexpr const char* ClockTickSounds[] = {"sfx_clock_tick_02", "sfx_clock_tick_03", "sfx_clock_tick_04",
                                                  "sfx_clock_tick_05", "sfx_clock_tick_06"};

// Stepping inside from the Act 2 grounds: the "crows" and "birds" calls end and the bird and
// forest ambience fade out over 0.5 s.
void StopAct2OutdoorAmbience(BaseGameScene& Scene);

}  // namespace room
