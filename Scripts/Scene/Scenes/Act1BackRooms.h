#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Math/Vector4QVL.h"

class BaseComponent;
class BaseGameScene;
class ButtonRectTapComponent;
class ImageComponent;

// What the rooms behind the Act 1 office share: the lit or dark picture set chosen by the power,
// the buzzing strip lights and the blinking fax and button lights. Their wall clocks are those of
// the front rooms (act1office::TickingClockScene).
namespace Act1Back {

inline constexpr const char* BuzzingLights = "ambience_buzzinglights_02";
inline constexpr double BuzzingLightsVolume = 0.5;
// The pitch of the rooms around the coffee corner; the office and its close-ups keep 1.0.
inline constexpr double CoffeeCornerPitch = 0.75;
inline constexpr double BuzzingLightsFadeOut = 1.0;
inline constexpr double BlinkInterval = 0.75;

// A main-store value is the given word; anything else stored under the key is not.
bool MainKeyIs(const BaseGameScene& Scene, std::string_view Key, std::string_view Value);
void SetMainKey(const BaseGameScene& Scene, std::string_view Key, std::string_view Value);
// "...Seen" keys turn "yes" only from "no".
void MarkSeen(const BaseGameScene& Scene, std::string_view Key);
bool IsPowerOn(const BaseGameScene& Scene);
// The configured language as it appears in picture names; English for anything that is not one
// of the game's languages, so a stored value never makes a path of its own.
std::string LanguageForFileNames(const BaseGameScene& Scene);

// Pictures of the scene's folder and its tap areas, on the main layer.
platform::Ref<ImageComponent> LoadBase(BaseGameScene& Scene, const std::string& FileName, const std::string& ID);
platform::Ref<ImageComponent> LoadPicture(BaseGameScene& Scene, const std::string& FileName, const std::string& ID,
                                          const Vector4QVL& Constraints);
platform::Ref<ButtonRectTapComponent> LoadTap(BaseGameScene& Scene, const Vector4QVL& Constraints,
                                              const std::string& ID, TapHandler Handler);
// A drop target that answers taps too.
platform::Ref<ButtonRectTapComponent> LoadItemTarget(BaseGameScene& Scene, const Vector4QVL& Constraints,
                                                     const std::string& ID, TapHandler Handler);
void SetAlpha(const BaseGameScene& Scene, const std::string& ID, double Alpha);
void FadeAlpha(BaseGameScene& Scene, platform::Ref<BaseComponent> Component, double Alpha, double Seconds);
void FadeAlpha(BaseGameScene& Scene, const std::string& ID, double Alpha, double Seconds);
void LockArea(const BaseGameScene& Scene, const std::string& ID, bool bLocked);
// Whether a tween end is the end of an alpha fade of the scene's component under the ID.
bool IsFadeOf(const BaseGameScene& Scene, const platform::Object* Obj, const std::string& Key, const std::string& ID);
// A strip light at a brightness, flickering until the scene starts to leave.
void LoadFlickeringLight(BaseGameScene& Scene, const std::string& FileName, const std::string& ID,
                         const Vector4QVL& Constraints, double Brightness);

void PlayBuzzingLights(BaseGameScene& Scene, double Pitch);
void StopBuzzingLights(BaseGameScene& Scene);

// Asked before each toggle with the step number from 0; false ends the chain without a toggle.
using BlinkStep = std::function<bool(int Step)>;
// Toggles the light's alpha (1 - alpha) now and every BlinkInterval while the scene lives. A
// light that is gone ends the chain with "WARNING: Scene <N> is null or fax is null, exiting".
void StartBlink(BaseGameScene& Scene, platform::Ref<BaseComponent> Light, BlinkStep BeforeToggle);
// The fax light that blinks for as long as the scene exists; it starts lit, so it is dark first.
void StartEndlessBlink(BaseGameScene& Scene, const std::string& FileName, const std::string& ID,
                       const Vector4QVL& Constraints);

}  // namespace Act1Back
