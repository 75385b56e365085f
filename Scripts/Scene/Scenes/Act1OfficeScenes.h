#pragma once

#include <functional>
#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

class BaseAct1ExteriorScenes;
class ButtonRectTapComponent;
class ImageComponent;
class SpriteComponent;

// What the grounds, the front rooms and the desk close-ups of the Act 1 ranger station share:
// their progress keys, pictures and hotspots, timed steps, lamps, dust and the ticking clocks.
namespace act1office {

// Progress keys. A stored value that is not a text counts as the key's default, so a damaged
// save shows the untouched room rather than a broken one.
std::string ReadProgress(const BaseGameScene& Scene, const std::string& Key, const std::string& Default = "no");
bool IsProgress(const BaseGameScene& Scene, const std::string& Key, const std::string& Value);
void WriteProgress(BaseGameScene& Scene, const std::string& Key, const platform::Variant& Value);
// A "...Seen" key becomes "yes" only while it holds "no".
void MarkSeen(BaseGameScene& Scene, const std::string& Key);
// "1_PowerOn" is "yes": the lit picture set.
bool IsPowerOn(const BaseGameScene& Scene);
// The configured language name for pictures with writing on them. It becomes part of a file
// name, so anything but one of the nine language names gives "English".
std::string GetLanguageName(const BaseGameScene& Scene);

// A constraint rectangle from its four edges as fractions of the virtual screen.
Vector4QVL Box(double Left, double Top, double Right, double Bottom);
// The full-height base picture "Base" of the scene's folder.
platform::Ref<ImageComponent> LoadBasePicture(BaseGameScene& Scene, const std::string& FileName);
platform::Ref<ImageComponent> LoadPicture(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where,
                                          const std::string& ID, double Alpha = 1.0);
platform::Ref<SpriteComponent> LoadSprite(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where,
                                          int Columns, int Rows, int Frames, double Seconds, const std::string& ID,
                                          bool bIsLooping = false);
platform::Ref<ButtonRectTapComponent> LoadHotspot(BaseGameScene& Scene, const Vector4QVL& Where, TapHandler Handler,
                                                  const std::string& ID);
// A hotspot that also takes items dropped on it.
platform::Ref<ButtonRectTapComponent> LoadItemTarget(BaseGameScene& Scene, const Vector4QVL& Where,
                                                     TapHandler Handler, const std::string& ID);
// The handler of a scene's member, dropped once the scene is gone.
template <class Scene>
TapHandler Bind(Scene* Self, void (Scene::*Method)(const std::string&)) {
  return [SelfRef = platform::Ref<Scene>(Self), Method](const std::string& ComponentID) {
    if (Scene* Target = SelfRef.Get()) (Target->*Method)(ComponentID);
  };
}
// A hotspot that leads to another scene.
platform::Ref<ButtonRectTapComponent> LoadExit(BaseGameScene& Scene, const Vector4QVL& Where, int DestScene,
                                               const std::string& ID);
// A hotspot that only gives a remark.
platform::Ref<ButtonRectTapComponent> LoadRemark(BaseGameScene& Scene, const Vector4QVL& Where,
                                                 const std::string& ID, const std::string& Key, double Seconds,
                                                 const std::string& EnglishText = "");

// A remark by translation key, or, with an English text, that text for English players.
void ShowRemark(BaseGameScene& Scene, const std::string& Key, double Seconds, const std::string& EnglishText = "");

// Fades a registered component of the scene; a component that is gone by then is left alone.
void FadeComponent(BaseGameScene& Scene, const std::string& ID, double NewAlpha, double Seconds);
// A step of a timed sequence; dropped when the scene has been deleted meanwhile.
void AfterDelay(BaseGameScene& Scene, double Seconds, std::function<void()> Step);

// A lamp picture at its brightness, flickering until the scene starts to leave.
void LoadLamp(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where, const std::string& ID,
              double Brightness);
// The fan hum of the lit rooms, a loop of the scene.
void PlayFanHum(BaseGameScene& Scene, platform::Vec2 Where, double Volume);

// Starts the dust layer the grounds' base made; without one the scene shows no dust.
void StartExteriorDust(BaseAct1ExteriorScenes& Scene);

// A wall clock that ticks at each new whole second of the running clock.
class TickingClock {
 public:
  TickingClock(platform::Vec2 SoundPosition, double Volume) : SoundPosition(SoundPosition), Volume(Volume) {}

  // From the scene's frames: the first frame only notes the second.
  void Update(BaseGameScene& Scene);
  void PlayTickSound(BaseGameScene& Scene) const;

  // The whole second of the last tick; -1 before the first frame.
  int64_t ClockCurrentTime = -1;

 private:
  platform::Vec2 SoundPosition;
  double Volume;
};

// A scene with a ticking clock whose loops stop at once, not faded, when it leaves: the hum
// cuts out with the clock still ticking until the scene is gone.
template <class Base>
class TickingClockScene : public Base {
 public:
  TickingClockScene(platform::Vec2 SoundPosition, double Volume) : Clock(SoundPosition, Volume) {}

  void FadeOutScene(bool /*bShouldStopLoopingSounds*/ = true, double FadeOutMult = 1.0) override {
    Base::FadeOutScene(false, FadeOutMult);
    Base::StopAllLoopingSounds(Base::SceneNum, 0.0);
  }

  TickingClock Clock;

 protected:
  void Ready() override {
    Base::Ready();
    this->SetProcess(true);
  }
  void Process(double /*Delta*/) override {
    if (!Base::bSceneIsDeleted) Clock.Update(*this);
  }
};

}  // namespace act1office
