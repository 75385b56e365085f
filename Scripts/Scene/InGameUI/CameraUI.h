#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIPopupScene.h"

// The camera: a popup window that stays closed and takes photos of the scene viewport (which
// holds no interface) into the album. A photo is a 16:10 box of the viewport's centre, scaled to
// three quarters (at most about 1200 pixels wide), written as "Screenshot-<id>.png" in the user
// data folder and recorded in the main store; the album shows it from there.
class CameraUI : public BaseInGameUIPopupScene {
 public:
  static constexpr int MaxScreenshots = 24;
  // A photo is followed by this long a pause before the next.
  static constexpr double BusyTime = 3.0;
  static constexpr double AlbumFullMessageTime = 4.0;

  CameraUI();

  // The inventory panel, for the camera's own layout.
  void SetReferenceToInventoryStack(platform::Ref<BaseInGameScene> InventoryScreen);
  // False while the window fades or within BusyTime after a photo.
  bool CanTakeScreenshot() const;
  // Takes, writes and records one photo; refused while busy, and with the album full, where the
  // message label tells the player so for AlbumFullMessageTime. The count is raised before the
  // call returns; a photo that could not be written changes nothing.
  void TakeScreenshot();

  int NumberOfScreenshots = 0;
  bool bIsAnimatingCamera = false;
  platform::Ref<BaseInGameScene> InventoryStackRef;

 protected:
  void Ready() override;

 private:
  // "<time>-<random>", both in base 32, for a file name not yet in use (after five tries the
  // last one is used).
  std::string MakeScreenshotIdentifier() const;
  // The photo's look on its album page: "rotation,attachment,frame".
  static std::string MakeScreenshotData();
};
