#pragma once

#include <cstdint>
#include <string>

#include "Platform/Core/Math.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"

// What the rooms of the Act 2 visitor centre share: things seen from several sides (the pyrite,
// the furnace) and the wall clock behind the front desk.
namespace act2visitor {

// The pyrite on the rabbit display case, while it has not been taken: "scene<N>_pyrite.png", or
// its colour-blind picture where the room has one (ID "pyrite").
void LoadPyrite(BaseGameScene& Scene, const Vector4QVL& Where, bool bHasColorBlindPicture = true);

// The furnace in its three states: closed with the handle fitted (file and ID "furnace_<HandleName>"),
// closed, or open with the topaz inside while it has not been taken.
struct FurnacePlaces {
  std::string HandleName;
  Vector4QVL Furnace;
  Vector4QVL Topaz;
};
void LoadFurnace(BaseGameScene& Scene, const FurnacePlaces& Places);

// A wall clock that ticks once at each new whole second of the running clock.
class WallClock {
 public:
  WallClock(platform::Vec2 SoundPosition, double Volume) : SoundPosition(SoundPosition), Volume(Volume) {}

  // Every frame of the room; the first only notes the second.
  void Update(BaseGameScene& Scene);

 private:
  platform::Vec2 SoundPosition;
  double Volume;
  // The last whole second seen; -1 before the first frame.
  int64_t LastSecond = -1;
};

// A visitor-centre room with a ticking wall clock: it ticks every frame until it is deleted,
// also while it fades out.
class ClockRoom : public BaseAct2InteriorScenes {
 public:
  ClockRoom(platform::Vec2 SoundPosition, double Volume) : Clock(SoundPosition, Volume) {}

 protected:
  void Ready() override;
  void Process(double Delta) override;

 private:
  WallClock Clock;
};

}  // namespace act2visitor
