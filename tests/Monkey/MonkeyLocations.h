#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

class InventoryUI;

// The locations the monkey plays in, while the game's own scene scripts do not exist yet: small
// locations and puzzles registered under scene numbers, built only from the game's real factory,
// managers and scene manager, with hotspots the monkey's taps and drags can hit.
namespace Monkey {

// What the fixture scenes did, for the run's summary.
struct SceneCounts {
  int64_t ExitsTaken = 0;
  int64_t ItemDrops = 0;
  int64_t ItemsTaken = 0;
  int64_t ItemsUsed = 0;
  int64_t Sequences = 0;
  int64_t PiecesPlaced = 0;
  int64_t PuzzlesSolved = 0;
};
SceneCounts& Counts();

struct LocationPlan {
  int Number = 1;
  int BackNumber = 0;
  // Exit hotspots, one per destination; a destination without a script is refused by the game.
  std::vector<int> Exits;
  // The base picture "scene<N>.png" is loaded (the asset tree may or may not hold it).
  bool bLoadsPicture = false;
  // A looping ambience starts when the location enters.
  bool bPlaysLoop = false;
  bool bHasDarkeningOverlay = false;
};

struct PuzzlePlan {
  int Number = 53;
  int BackNumber = 1;
};

// A location: exits, a hotspot that puts an item into the game's inventory, an item target that
// uses up the item dropped on it (or held selected), a draggable item of its own that it drops
// there, a hotspot that holds transitions for a short animated sequence, and one that leaves
// after a delay.
class MonkeyLocation : public BaseGameScene {
 public:
  explicit MonkeyLocation(LocationPlan Plan);

 protected:
  void Ready() override;

 private:
  InventoryUI* Inventory();
  void TakeItem();
  void UseItem();
  void DropItem(const std::string& Event);
  void StartSequence();

  LocationPlan Plan;
};

// A puzzle: three pieces that drag and pinch (two fingers) into a slot; all three solve it, as
// does the game's hint or skip prompt through SolvePuzzle. Solved, it leaves after a delay.
class MonkeyPuzzle : public BasePuzzleGameScene {
 public:
  static constexpr int PieceCount = 3;

  explicit MonkeyPuzzle(PuzzlePlan Plan);

  void SolvePuzzle() override;

 protected:
  void Ready() override;

 private:
  void MovePiece(const std::string& PieceID, const std::string& Event);

  PuzzlePlan Plan;
  bool bIsSolved = false;
};

// The plans of every fixture scene: a ring of locations that also covers the numbers the
// cinematics continue in (15, 81, 95) and the last scene number, and two puzzles.
std::vector<LocationPlan> LocationPlans();
std::vector<PuzzlePlan> PuzzlePlans();
// Every registered number, in increasing order.
std::vector<int> SceneNumbers();

// Registers the fixture scenes with the scene-script registry for the life of the object and
// restores what was registered under those numbers before.
class RegisteredScenes {
 public:
  RegisteredScenes();
  ~RegisteredScenes();
  RegisteredScenes(const RegisteredScenes&) = delete;
  RegisteredScenes& operator=(const RegisteredScenes&) = delete;

 private:
  std::vector<std::pair<int, SceneScripts::Factory>> Replaced;
};

// (left, top, right, bottom) in fractions of the virtual screen, as the factory's constraints.
Vector4QVL Box(double Left, double Top, double Right, double Bottom);

}  // namespace Monkey
