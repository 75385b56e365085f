/*
 * Chooses pictures for the pyrite and the furnace from stored keys, and drives a wall clock from
 * the frame loop. ClockRoom switches on per-frame processing in Ready, and each Process call then
 * lets its WallClock decide whether a new second has begun.
 */
#include "Scripts/Scene/Scenes/Act2VisitorRooms.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/Random.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace act2visitor {

namespace {

std::string Prefix(const BaseGameScene& Scene) { return "scene" + std::to_string(Scene.SceneNum) + "_"; }

}  // namespace

void LoadPyrite(BaseGameScene& Scene, const Vector4QVL& Where, bool bHasColorBlindPicture) {
  if (!room::IsKey(Scene, "2_Gemstone3", "no")) return;
  const std::string Stem = Prefix(Scene) + "pyrite";
  const std::string File = bHasColorBlindPicture ? room::ColorBlindFile(Scene, Stem) : Stem + ".png";
  room::LoadPicture(Scene, File, Where, "pyrite");
}

void LoadFurnace(BaseGameScene& Scene, const FurnacePlaces& Places) {
  if (room::IsKey(Scene, "2_Furnace", "closed")) {
    // The ID changes with the state too, so code that looks the picture up must expect any of the
    // three names.
    const std::string Name =
        room::IsKey(Scene, "2_FurnaceHandle", "placed") ? "furnace_" + Places.HandleName : "furnace_closed";
    room::LoadPicture(Scene, Prefix(Scene) + Name + ".png", Places.Furnace, Name);
    return;
  }
  room::LoadPicture(Scene, Prefix(Scene) + "furnace_open.png", Places.Furnace, "furnace_open");
  // Reached only with an open furnace; a closed one returns above and never shows the topaz.
  if (room::IsKey(Scene, "2_Gemstone6", "no")) {
    room::LoadPicture(Scene, Prefix(Scene) + "topaz.png", Places.Topaz, "topaz");
  }
}

void WallClock::Update(BaseGameScene& Scene) {
  // The fraction is cut off: 1999 ms gives second 1 and 2000 ms gives second 2.
  const auto Second = static_cast<int64_t>(platform::Clock::Msec() / 1000);
  if (LastSecond == -1) {
    LastSecond = Second;
    return;
  }
  // Several frames share one second, so an equal value stays silent. After a long frame, a jump
  // from 5 to 8 gives one tick, not three.
  if (Second <= LastSecond) return;
  LastSecond = Second;
  const auto Tick = static_cast<size_t>(platform::Random::Global().Index(std::size(room::ClockTickSounds)));
  Scene.PlayPositionSound(room::ClockTickSounds[Tick], SoundPosition, Volume);
}

void ClockRoom::Ready() {
  BaseAct2InteriorScenes::Ready();
  SetProcess(true);
}

void ClockRoom::Process(double /*Delta*/) {
  // The flag stops the ticking once the room is marked as deleted, even if another frame still
  // arrives.
  if (!bSceneIsDeleted) Clock.Update(*this);
}

}  // namespace act2visitor
