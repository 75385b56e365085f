#pragma once

#include <array>
#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Manager/SaveStore/SaveDictionary.h"
#include "Scripts/Scene/Scenes/PuzzleScreenFrame.h"

class ButtonRectDragComponent;

// The corkboard map of the archival room: six photos of missing people, each to be dragged to
// where that person was last seen, with nine yarn strings running between their pins. On normal
// difficulty a photo dropped close to its place, whose report has been read, locks there, and
// with all six in place the map is solved; on hard difficulty nothing locks and the map is never
// marked solved. The photos' places stay between visits.
class Scene55 : public PuzzleScreenFrame {
 public:
  static constexpr int NumImages = 6;
  static constexpr int NumYarn = 9;
  // Segments 0 to MaxYarnSegment of one string.
  static constexpr int MaxYarnSegment = 50;

  struct Photo {
    // The pin's place on the map, in fractions of the virtual screen.
    platform::Vec2 CompletePosition;
    // The place as written to the puzzle store.
    const char* SavedPlace;
    // In fractions of the virtual width.
    double Radius;
    // The main key that reads "yes" once the photo's report has been read.
    const char* ClueKey;
    double Tilt;
    const char* StartValue;
  };
  static const std::array<Photo, NumImages> Photos;
  // First and last pin of each string, in drawing order.
  static const std::array<std::array<int, 2>, NumYarn> AllLinesToDraw;

  Scene55();

  // The pin of the photo as stored: "x_y" in fractions of the virtual screen, kept on the screen.
  // A value that is not such a text gives the photo's starting place.
  static platform::Vec2 ReadPinPosition(const SaveDictionary& PuzzleStore, int ImageNum);
  // The stored form of a pin: each coordinate to a multiple of 0.001, plain decimals.
  static std::string PinText(platform::Vec2 RelPosition);

  // The photos' drag handler ("Image1" to "Image6").
  void DragImage(const std::string& ComponentID, const std::string& EventID, platform::Vec2 DelPos);
  // One hint step: the last misplaced photo whose report has been read moves to its place.
  void SolvePuzzle() override;
  void SavePuzzleState() override;
  void HandleResize() override;
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;
  void Process(double Delta) override;

  // The photo's pin is closer to its place than CloseThresholdMult times its radius and, when
  // asked, its report was read at set-up.
  bool CheckIfImageIsSolved(int ImageNum, double CloseThresholdMult = 1.0,
                            bool bShouldCheckIfHintWasSeen = false) const;
  // Every photo is within its radius.
  bool CheckIfSolved() const;
  // The photo a hint step moves, 0 when none is misplaced, -1 when only unread ones are.
  int GetNextImageForHint() const;
  // The pin's place in pixels.
  platform::Vec2 GetPinPosition(int ImageNum) const;
  // The segment count of the string at its last drawing.
  int GetYarnSegmentCount(int Yarn) const { return NumYarnPerPin[static_cast<size_t>(Yarn)]; }
  static std::string GetYarnIDForParams(int FirstPin, int LastPin, int Segment, int Angle);

  std::array<bool, NumImages> WhichImagesAreSolved{};
  std::array<bool, NumImages> WhichHintsHaveBeenSeen{};
  // A drag lifted the photo and its release has not put it down yet.
  std::array<bool, NumImages> bIsImageLifted{};
  bool bIsMapComplete = false;
  bool bIsNormalDifficulty = true;
  bool bIsAnimatingPictureForHint = false;
  bool bShouldProcess = false;
  bool bIsAndroidDevice = false;
  bool bUseLowQualityMode = false;
  int MaxYarnIndex = 4;

 protected:
  void Ready() override;

 private:
  void LoadBasePicture();
  void LoadImage(int ImageNum);
  void LoadShadowsAndOverlay();
  void SetSizeOfImages();
  void UpdateVars();
  void UpdateAllYarn(bool bIsFirstTime = false);
  void DrawYarnBetweenTwoPins(int FirstPin, int LastPin, int Index, bool bIsFirstTime);
  void PlaceYarnSegment(int FirstPin, int LastPin, int Segment, platform::Vec2 Start, double Degrees,
                        const std::array<double, 4>& Alphas, bool bIsLast, double Fraction);
  void LockImageButton(int ImageNum);
  void LockAllButtons();
  void CompleteMap();
  void CompleteMapIfAllInPlace();
  void EndHintMove();
  // The release of a lifted photo: back to its size and shadow, fixed when on its place.
  void PutImageDown(int ImageNum);
  void WriteSavedPlaces();
  ButtonRectDragComponent* GetImageButton(int ImageNum) const;
  static std::string ImageID(int ImageNum) { return "Image" + std::to_string(ImageNum); }

  std::array<int, NumYarn> NumYarnPerPin{};
  int HintImage = 0;
  platform::Vec2 YarnSizeAbs;
  platform::Vec2 YarnShadowOffsetAbs;
};
