#pragma once

#include <optional>
#include <string>

#include "Platform/Core/Math.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

// What the rooms of the Act 1 utility tunnel share: the lit or dark picture set chosen by
// "1_PowerOn", the flashlight overlay and item that follow the light, flickering lamps, the
// sparks of the blown fuse, dust and the archival room's sound bed.
namespace act1tunnel {

// "1_PowerOn" is "yes" (also when nothing readable is stored): the lit picture set.
bool IsPowerOn(const BaseGameScene& Scene);
// The base picture "<Stem>_lightson.png" or "<Stem>_lightsoff.png" by the light.
void LoadLitOrDarkBase(BaseGameScene& Scene, const std::string& Stem);

// The flashlight overlay's flicker; the overlay ignores a start while it already flickers.
void StartFlashlightFlicker(BaseGameScene& Scene);
void StopFlashlightFlicker(BaseGameScene& Scene);
// Puts the other flashlight item in the slot of the first; a swap that happened clicks.
void SwapFlashlight(BaseGameScene& Scene, const std::string& FromItem, const std::string& ToItem);

// A lamp picture at its brightness, flickering until the scene starts to leave.
void LoadLamp(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where, const std::string& ID,
              double Brightness);

// The blown fuse's spark sprite "sparksheet" of scene 40 or 41, its first spark 1.0 s after the
// load and then one every 1.55 to 2.5 s until the scene starts to leave; with bSounding each
// spark crackles.
void StartSparks(BaseGameScene& Scene, const Vector4QVL& Where, bool bSounding);
// A spark's crackle, one drawn at random at each spark (also of the fuse box's bad fuse).
inline constexpr const char* SparkSounds[] = {"sfx_misc_sparks_01", "sfx_misc_sparks_02", "sfx_misc_sparks_03"};

struct DustSettings {
  std::string Name;
  std::optional<double> BaseAlpha;
  int NumParticles = 10;
  platform::Vec2 CenterXY{0.5, 0.5};
  double ExtendRadius = 0.1;
  double ParticleSize = 0.0025;
};
void SpawnDust(BaseGameScene& Scene, const DustSettings& Settings);

// The archival room's machine hum and pipes, sound beds that run on through 46, 47 and 48.
void PlayArchiveAmbience(BaseGameScene& Scene);
void StopArchiveAmbience(BaseGameScene& Scene);

}  // namespace act1tunnel
