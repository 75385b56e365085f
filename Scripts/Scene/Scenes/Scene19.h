#pragma once

#include <array>
#include <optional>
#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"

class ButtonRectDragComponent;
class SaveDictionary;

// The gemstone box: an open box lined with four mirrors, into which the player puts the six
// gemstones and slides them about. Every gem is mirrored in the nearer of the side mirrors and
// the nearer of the top and bottom mirrors. On the normal difficulty a gem that reaches its
// point is fixed there, the box counts as solved once all six are on their points, and the hint
// glides the next misplaced gem home; on the hard difficulty the gems only move.
class Scene19 : public BasePuzzleGameScene {
 public:
  static constexpr int NumGemstones = 6;
  // Tolerances in units of 0.0225 of the virtual width.
  static constexpr double FixMultiplier = 0.4;
  static constexpr double SolvedMultiplier = 0.9;
  static constexpr double HintMultiplier = 1.0;

  struct GemstoneDefinition {
    // Of the virtual width; the picture is Height x Aspect wide.
    double Height;
    double Aspect;
    // Where the gem's centre may go, as constraints of the virtual screen.
    Vector4QVL Bounds;
    platform::Vec2 Solution;
    // The exact text of the solution point, as stored for a fixed gem.
    const char* SolutionText;
    double Brightness;
    platform::Color ColorBlindTint;
    bool bHasOwnColorBlindImages;
    platform::Vec2 ShadowShift;
    double ShadowScale;
  };
  static const std::array<GemstoneDefinition, NumGemstones>& Gemstones();

  Scene19();

  // The gem (1 to 6) an item stands for: "item_gemstone<n>" and its colour-blind form
  // "item_gemstone<n>_cb", any other gemstone item gem 6; 0 for an item that is no gemstone.
  static int GetGemstoneNumForItem(const std::string& ItemName);
  // The centre stored for a placed gem in "s19_gemstone<n>", held inside the gem's bounds (in
  // fractions of the virtual screen). A value that is not an "x,y" text of two finite numbers
  // gives the starting value, with one log line.
  static platform::Vec2 ReadGemstoneLocation(const SaveDictionary& PuzzleStore, int GemNum);
  // The horizontal and vertical reflections of a gem centre in the mirror lines (pixels).
  static std::array<platform::Vec2, 2> GetReflectedPoint(platform::Vec2 Centre, const Vector4QVL& MirrorLines);

  // The box's item target and tap area "PlaceGemstone".
  void PlaceGemstone(const std::string& ComponentID);
  // The drag areas "Gemstone_1" ... "Gemstone_6".
  void DragGemstone(const std::string& ComponentID, const std::string& EventID, platform::Vec2 DelPos);
  bool CheckIfPieceIsSolved(int GemNum, double Multiplier = SolvedMultiplier) const;
  bool CheckIfSolved() const;

  // The hint: the first gem off its point glides there.
  void SolvePuzzle() override;
  // Saves every gem where it stands, then leaves as the base does.
  void GoBackScene() override;
  void ExecuteOnLeaveScene() override;
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;
  void HandleResize() override;

  std::array<bool, NumGemstones> GemstonesPlaced{};
  // Normal difficulty only: the gem sits fixed on its point.
  std::array<bool, NumGemstones> WhichPiecesAreComplete{};
  bool bPuzzleIsComplete = false;
  bool bIsNormalDifficulty = true;
  bool bIsColorBlind = false;
  bool bAnyGemstonePlaced = false;
  int DraggingGemstoneInt = -1;
  // The gem a drag lifted and its release has not put down yet, or -1.
  int LiftedGemstoneInt = -1;
  int GemstoneMovingNum = -1;
  bool bIsAnimatingGemstonesForHint = false;

 protected:
  void Ready() override;
  void Process(double Delta) override;

 private:
  void LoadGemstones();
  void LoadMirrorsAndReflections();
  void SetMirrorLines();
  void SetGemstoneSizes();
  void SetPositionOfInvertedImageForGemstone(int GemNum);
  void SetPositionOfAllInvertedImages();
  void FadeReflections(int GemNum, double Alpha, double Time);
  void ScaleGemstone(int GemNum, double Scale);
  // The release of the lifted gem: back to its size, drop sound, shadow gone, fixed if on its point.
  void PutGemstoneDown(int GemNum);
  // Fixes the gem and raises every gem that is not fixed, so fixed gems lie below.
  void FixGemstone(int GemNum);
  // Normal difficulty: the gem is fixed when within the fixing tolerance, else loose.
  void UpdateFixedState(int GemNum);
  void MarkSolvedIfAllInPlace();
  void SaveGemstoneLocation(int GemNum);
  void SaveAllGemstoneLocations();
  ButtonRectDragComponent* GetGemstoneButton(int GemNum) const;
  platform::Vec2 GetSolutionXY(int GemNum) const;
  platform::Vec2 GetGemstoneSize(int GemNum) const;
  static int GetGemNumFromID(const std::string& ComponentID);

  // Left, top, right and bottom mirror lines in pixels.
  Vector4QVL MirrorLinesAbs;
};
