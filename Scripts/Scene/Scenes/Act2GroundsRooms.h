#pragma once

#include <array>
#include <string>

#include "Platform/Core/Math.h"
#include "Scripts/Math/Vector4QVL.h"

class BaseAct2ExteriorScenes;
class BaseGameScene;

// What the gift-shop hall, the display and the Act 2 grounds share: the gemstones set into the
// display, the wind-blown dust of two outdoor rooms and the dart taken from the parcel.
namespace act2grounds {

// The six settings of the display as seen from one room: a constraint rectangle per gemstone,
// in gemstone order, four numbers each.
using GemstoneSettings = std::array<double, 24>;

// Each gemstone that puzzle 19 has set into the display ("2_Gemstone<i>" is "placed"):
// "scene<N>_gemstone<i>.png" at its setting, ID "gemstone<i>"; the amethyst, the pyrite and the
// topaz have colour-blind pictures.
void LoadPlacedGemstones(BaseGameScene& Scene, const GemstoneSettings& Settings);

// How a grounds room lets the base's idle dust blow in from above the top edge. Fields not named
// here keep the base's values.
struct GroundsDust {
  double BaseAlpha = 1.0;
  // Zero or less keeps the base's size.
  double ParticleSize = 0.0;
  // Corners (x1, y1) to (x2, y2) of the box where new particles appear, in fractions.
  Vector4QVL SpawnRegion;
  platform::Vec2 Direction;
};
// Tunes and starts the base's dust; without it, one error line and the room works on.
void StartGroundsDust(BaseAct2ExteriorScenes& Scene, const GroundsDust& Dust);

// The three dart colours of the parcel.
inline constexpr std::array<const char*, 3> DartColours = {"blue", "green", "red"};
// The colour of the taken dart, plain ("yes_<colour>") or on its string ("combined_<colour>");
// "" while none has been taken (or the stored value names none).
std::string TakenDartColour(const BaseGameScene& Scene);

}  // namespace act2grounds
