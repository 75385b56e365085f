#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"

class ButtonRectDragComponent;

// A sound of a puzzle with its volume and pitch. An empty name plays nothing.
struct PuzzleSound {
  std::string Name;
  double Volume = 1.0;
  double Pitch = 1.0;
};

// What solving a puzzle does; each puzzle fills it in its constructor.
struct PuzzleCompletion {
  // The main-store key that records the puzzle as solved, and its solved value.
  std::string ProgressKey;
  std::string SolvedValue = "open";
  // Where the back arrow and the automatic return lead once solved; 0 keeps BackSceneNum.
  int SolvedBackSceneNum = 0;
  // The automatic return after solving; 0 or less: the puzzle stays until left.
  double ReturnDelay = 0.0;
  PuzzleSound SuccessSound;
  // 0 plays the success sound at once, else after this one-shot delay.
  double SuccessSoundDelay = 0.0;
};

// The frame shared by the full-screen puzzles that a location opens and that return to it: the
// progress key and the completion sequence, the partial state kept in the scene and written only
// on leaving, input gating, component numbering and a few loaders. Each puzzle derives from it,
// fills Completion in its constructor and builds itself in Ready() after calling the base.
//
// Completion sequence (CompletePuzzle): complete flag (every handler returns at once), progress
// key written (the main file saves at once), solved back scene, automatic return, success sound.
// The automatic return is the ordinary GoBackScene, so the partial state is saved on the way out.
class PuzzleScreenFrame : public BasePuzzleGameScene {
 public:
  explicit PuzzleScreenFrame(std::string NodeName = "PuzzleScreenFrame");

  // The number after the first "_" of a component ID, up to the next "_" ("Piece_12" -> 12,
  // "Button_3_pressed" -> 3); -1 when that field is not a plain whole number.
  static int GetComponentNumber(std::string_view ComponentID);

  // Whether the progress key holds the solved value.
  bool IsProgressKeySolved() const;
  // A puzzle found solved on entry: complete flag and solved back scene, and the automatic
  // return when asked for; no key is written and no sound plays.
  void MarkSolvedOnEntry(bool bShouldScheduleReturn = true);
  // The completion sequence above; without the success sound when not asked for.
  void CompletePuzzle(bool bShouldPlaySuccessSound = true);
  // True while moves are taken: not complete, and the scene manager neither transitioning nor
  // held. Puzzles add their own animation flags.
  bool CanTakeInput();

  // Marks the scene as leaving, then SavePuzzleState: the back arrow, the automatic return, the
  // home icon and every exit save the partial state alike.
  void ExecuteOnLeaveScene() override;
  // The puzzle's partial state to the puzzle store; nothing here.
  virtual void SavePuzzleState();

  // The integers of "<Prefix><FirstNumber>" onwards, one per start value, each Min to Max. A
  // stored value that is not usable (see PuzzleSaveValues::ReadIntegers) gives the whole start
  // layout, with one error line naming the key.
  std::vector<int> LoadPuzzleIntegers(std::string_view Prefix, const std::vector<int>& StartValues, int Min, int Max,
                                      std::optional<int> MissingValue = std::nullopt, int FirstNumber = 1);

  void PlayPuzzleSound(const PuzzleSound& Sound);
  // After Delay seconds, unless the scene is deleted by then.
  void PlayPuzzleSoundAfterDelay(const PuzzleSound& Sound, double Delay);
  // The idle frame-rate target after Delay seconds (the length of an animation that just began).
  void SetMinTargetFPSAfterDelay(double Delay);

  // A rectangular drag button used as a key: it does not move, "start" is the key going down and
  // "end" the key coming up wherever the pointer is.
  ButtonRectDragComponent* LoadKeyButtonFromConstraints(const Vector4QVL& Constraints, DragHandler Handler,
                                                        const std::string& ComponentID);

  // Handlers that call a member of the scene while it lives; drag handlers get the movement.
  template <class Scene>
  static TapHandler TapHandlerFor(Scene* Self, void (Scene::*Method)(const std::string&)) {
    return [SceneRef = platform::Ref<Scene>(Self), Method](const std::string& ComponentID) {
      if (Scene* Live = SceneRef.Get()) (Live->*Method)(ComponentID);
    };
  }
  template <class Scene>
  static DragHandler DragHandlerFor(Scene* Self,
                                    void (Scene::*Method)(const std::string&, const std::string&, platform::Vec2)) {
    return [SceneRef = platform::Ref<Scene>(Self), Method](const std::string& ComponentID, const std::string& EventID,
                                                           const DragPayload& Payload) {
      if (Scene* Live = SceneRef.Get()) (Live->*Method)(ComponentID, EventID, Payload.Movement);
    };
  }

  // The component of that ID and kind, or null with one "ERROR: " line naming the ID.
  template <class T>
  T* FindComponent(std::string_view ComponentID) const {
    auto* Found = dynamic_cast<T*>(GetComponentByName(ComponentID));
    if (Found == nullptr) LogMissingComponent(ComponentID);
    return Found;
  }

  bool bPuzzleIsComplete = false;
  PuzzleCompletion Completion;

 private:
  void LogMissingComponent(std::string_view ComponentID) const;
};
