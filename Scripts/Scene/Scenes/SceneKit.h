#pragma once

#include <functional>
#include <string>

#include "Platform/Core/Object.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

class ButtonRectTapComponent;
class ImageComponent;

// Small building blocks of the tunnel rooms and the later close-ups: progress keys, pictures and
// hotspots placed by their edges, remarks, fades and guarded timed steps.
namespace scenekit {

// A progress key of the main store. A stored value that is not a text reads as the key's
// default, so a damaged save shows the untouched room rather than a broken one.
std::string ReadProgress(const BaseGameScene& Scene, const std::string& Key, const std::string& Default);
void WriteProgress(BaseGameScene& Scene, const std::string& Key, const platform::Variant& Value);
// A "...Seen" key becomes "yes" only while it holds "no".
void MarkSeen(BaseGameScene& Scene, const std::string& Key);
// The configured language name for pictures with writing on them. It becomes part of a file
// name, so anything but one of the nine language names gives "English".
std::string GetLanguageName(const BaseGameScene& Scene);

// A constraint rectangle from its four edges as fractions of the virtual screen.
Vector4QVL Box(double Left, double Top, double Right, double Bottom);
// A full-height picture of the scene's folder fitted to the visible aspect.
platform::Ref<ImageComponent> LoadBasePicture(BaseGameScene& Scene, const std::string& FileName,
                                              const std::string& ID = "Base", double Alpha = 1.0);
platform::Ref<ImageComponent> LoadPicture(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where,
                                          const std::string& ID, double Alpha = 1.0);
platform::Ref<ButtonRectTapComponent> LoadHotspot(BaseGameScene& Scene, const Vector4QVL& Where, TapHandler Handler,
                                                  const std::string& ID);
// A hotspot that also takes items dropped on it.
platform::Ref<ButtonRectTapComponent> LoadItemTarget(BaseGameScene& Scene, const Vector4QVL& Where,
                                                     TapHandler Handler, const std::string& ID);
// A hotspot that leads to another scene.
platform::Ref<ButtonRectTapComponent> LoadExit(BaseGameScene& Scene, const Vector4QVL& Where, int DestScene,
                                               const std::string& ID);
// The handler of a scene's member (its answer, if any, unused), dropped once the scene is gone.
template <class Scene, class Result>
TapHandler Bind(Scene* Self, Result (Scene::*Method)(const std::string&)) {
  return [SelfRef = platform::Ref<Scene>(Self), Method](const std::string& ComponentID) {
    if (Scene* Target = SelfRef.Get()) (Target->*Method)(ComponentID);
  };
}

// A hotspot that only gives a remark.
platform::Ref<ButtonRectTapComponent> LoadRemark(BaseGameScene& Scene, const Vector4QVL& Where,
                                                 const std::string& ID, const std::string& Key, double Seconds,
                                                 const std::string& EnglishText = "");
// A remark by translation key, or, with an English text, that text for English players and the
// key's text for the others.
void ShowRemark(BaseGameScene& Scene, const std::string& Key, double Seconds, const std::string& EnglishText = "");

// Fades a registered component of the scene; one that is not there is left alone.
void FadeComponent(BaseGameScene& Scene, const std::string& ID, double NewAlpha, double Seconds);
void SetAlpha(BaseGameScene& Scene, const std::string& ID, double NewAlpha);
// Removes a registered component; one that is already gone is no fault here.
void RemoveIfPresent(BaseGameScene& Scene, const std::string& ID);
// Whether the object is the scene's registered component of that ID.
bool IsComponent(const BaseGameScene& Scene, const platform::Object* Obj, const std::string& ID);
// A step of a timed sequence; dropped when the scene has been deleted meanwhile.
void AfterDelay(BaseGameScene& Scene, double Seconds, std::function<void()> Step);

}  // namespace scenekit
