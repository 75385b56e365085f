#pragma once

#include <functional>
#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Math/Vector4QVL.h"

class BaseComponent;
class BaseGameScene;

// What the rooms behind the Act 1 office add to the shared room helpers (RoomScript.h): the
// buzzing strip lights, the blinking fax and button lights and the locking of tap areas. Their
// power and wall clocks are those of the front rooms (act1office::IsPowerOn, TickingClockScene).
namespace Act1Back {

inline constexpr const char* BuzzingLights = "ambience_buzzinglights_02";
inline constexpr double BuzzingLightsVolume = 0.5;
// The pitch of the rooms around the coffee corner; the office and its close-ups keep 1.0.
inline constexpr double CoffeeCornerPitch = 0.75;
inline constexpr double BuzzingLightsFadeOut = 1.0;
inline constexpr double BlinkInterval = 0.75;

// A fade of a component held by its handle (a sprite the room keeps); a missing one or a missing
// effect manager logs a warning and changes nothing.
void FadeAlpha(BaseGameScene& Scene, platform::Ref<BaseComponent> Component, double Alpha, double Seconds);
void LockArea(const BaseGameScene& Scene, const std::string& ID, bool bLocked);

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
