#pragma once

#include <string>
#include <vector>

#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"

// What tells one combination lock from another. Dials are numbered from 0 on the left in the
// scene, from FirstTapNumber in its tap IDs, from 1 in the picture strips and puzzle keys.
struct DialLockSettings {
  struct TurnSound {
    std::string Name;
    double Volume = 1.0;
    double Pitch = 1.0;
  };

  // The values 0 to NumValues - 1 of each dial.
  int NumValues = 10;
  // A step from v to v + 1 shows frames FramesPerStep x v + 1 to FramesPerStep x (v + 1) of the
  // dial's strip.
  int FramesPerStep = 4;
  int SheetColumns = 4;
  int SheetRows = 10;
  // The frames of each strip: either FramesPerStep x NumValues, or one more that shows 0 again.
  int SheetFrames = 40;
  // "<SheetPrefix><dial from 1>_sheet.png" in the scene's folder.
  std::string SheetPrefix;
  double AnimTime = 0.15;
  std::vector<Vector4QVL> DialRects;
  std::vector<Vector4QVL> TapRects;
  // One of these, at equal chance, for every step.
  std::vector<TurnSound> TurnSounds;
  // One digit per dial, left to right.
  std::vector<int> Combination;
  // Further combinations that open the lock as well.
  std::vector<std::vector<int>> OtherCombinations;
  // The number of the leftmost dial in the tap IDs "Dial_<n>".
  int FirstTapNumber = 0;
  // The turn sound follows the tap after this delay (0: at once).
  double TurnSoundDelay = 0.0;
  // The defaults of the puzzle keys "<KeyPrefix><dial from 1>".
  std::vector<int> StartValues;
  std::string KeyPrefix;
  // The main key that reads "open" once the lock is open.
  std::string MainKey;
  // The back scene once open; 0 keeps the scene's own.
  int OpenBackSceneNum = 0;
  double ReturnTime = 2.2;
  TurnSound CompleteSound;
  double CompleteSoundDelay = 0.15;
};

// A row of tap-turned dials, each an animated picture strip that turns forward only, the last
// value wrapping to 0. The right combination opens the lock and the scene returns by itself.
// Each dial has its own lock while its step runs, so several dials can turn at once.
class DialLockPuzzleScene : public BasePuzzleGameScene {
 public:
  explicit DialLockPuzzleScene(const DialLockSettings& Settings);

  // The stored value of each dial, 0 to NumValues - 1; a missing key reads as 0. Any other value
  // that is not such a whole number gives the starting values of every dial.
  static SavedPuzzleValues ReadDialValues(const DialLockSettings& Settings, const SaveDictionary& PuzzleStore);

  // The tap areas "Dial_0" ...: one step forward.
  void TapDial(const std::string& ComponentID);
  bool CheckIfComplete() const;

  std::vector<int> DialNums;
  // Per dial, true while its step runs.
  std::vector<bool> LockDials;
  bool bPuzzleIsComplete = false;

 protected:
  // Reads the values and makes the dials, each showing its value.
  void LoadDials();
  void SaveDials();
  // The main key, the back scene, the return after the lock's time and, when asked, the
  // completion sound after its delay.
  void OpenLock(bool bShouldPlayCompleteSound);
  // Shows the dial's rest frame at once, ending a step under way.
  void ShowDialValue(int Dial);
  bool IsMainKeyOpen() const;

  const DialLockSettings& Lock;

 private:
  void UnlockDial(int Dial);
  void PlayTurnSound();
  void PlayCompleteSound();
  std::string SheetID(int Dial) const { return "spritesheet" + std::to_string(Dial + 1); }
};
