/*
 * Turns stored puzzle keys and per-room settings into pictures, dust and a dart colour for several
 * rooms. The functions keep no state of their own: each call reads the keys afresh, so a picture
 * reflects the progress at the moment of loading.
 */
#include "Scripts/Scene/Scenes/Act2GroundsRooms.h"

#include <optional>
#include <span>

#include "Platform/Core/Log.h"
#include "Scripts/Math/Math.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2ExteriorScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace act2grounds {

namespace {

constexpr double DustExtendRadius = 0.25;
constexpr double DustSpawnInterval = 0.5;

// These three numbers select a file name through room::ColorBlindFile; the other gemstones get the
// plain ".png" name.
bool HasColorBlindPicture(int Gemstone) { return Gemstone == 2 || Gemstone == 3 || Gemstone == 6; }

}  // namespace

void LoadPlacedGemstones(BaseGameScene& Scene, const GemstoneSettings& Settings) {
  const std::string Prefix = "scene" + std::to_string(Scene.SceneNum) + "_gemstone";
  for (int Gemstone = 1; Gemstone <= 6; ++Gemstone) {
    const std::string Number = std::to_string(Gemstone);
    if (!room::IsKey(Scene, "2_Gemstone" + Number, "placed")) continue;
    // Gemstones count from 1 but the rectangles from 0: gemstone 6 reads index 5, the last four of
    // the 24 numbers.
    const std::optional<Vector4QVL> Where =
        Math::GetVector4QVLFromFlatArray(std::span<const double>(Settings), Gemstone - 1);
    // Without a rectangle only this gemstone is skipped; the loop goes on with the next.
    if (!Where) continue;
    const std::string File =
        HasColorBlindPicture(Gemstone) ? room::ColorBlindFile(Scene, Prefix + Number) : Prefix + Number + ".png";
    room::LoadPicture(Scene, File, *Where, "gemstone" + Number);
  }
}

void StartGroundsDust(BaseAct2ExteriorScenes& Scene, const GroundsDust& Dust) {
  DustParticleAnimationScene* Layer = Scene.DustParticleScene.Get();
  if (Layer == nullptr) {
    platform::Log::Line("ERROR: DustParticleScene on scene " + std::to_string(Scene.SceneNum));
    return;
  }
  Layer->BaseAlpha = Dust.BaseAlpha;
  if (Dust.ParticleSize > 0.0) Layer->ParticleSize = Dust.ParticleSize;
  Layer->NewParticleSpawnRegion = Dust.SpawnRegion;
  Layer->ExtendRadius = DustExtendRadius;
  Layer->StartingDirectionVector = Dust.Direction;
  Layer->SpawnNewParticleTime = DustSpawnInterval;
  // Setup comes last so that it starts with the values assigned above.
  Layer->SetupAnimationScene();
}

std::string TakenDartColour(const BaseGameScene& Scene) {
  const std::string Dart = room::ReadKey(Scene, "2_Dart");
  for (const char* Colour : DartColours) {
    // The whole value must match: "combined_red" yields "red", while a bare "red" matches nothing
    // and ends in the empty string.
    if (Dart == std::string("yes_") + Colour || Dart == std::string("combined_") + Colour) return Colour;
  }
  return {};
}

}  // namespace act2grounds
