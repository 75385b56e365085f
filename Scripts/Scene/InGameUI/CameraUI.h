#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Core/Object.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIPopupScene.h"

class InventoryUI;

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
  static constexpr int IdentifierAttempts = 5;

  // The part of the viewport a photo shows, in whole pixels; it may reach beyond the picture.
  struct PixelBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const PixelBox&) const = default;
  };

  CameraUI();

  // The inventory panel, given by the in-game UI manager; the photo does not depend on it.
  void SetReferenceToInventoryStack(platform::Ref<InventoryUI> InventoryScreen);
  // False while the window fades or within BusyTime after a photo.
  bool CanTakeScreenshot() const;
  // Takes, writes and records one photo and answers its index in the album; -1 when refused
  // (busy, album full: the message label then says so for AlbumFullMessageTime) or when the
  // photo could not be written, which changes nothing. The count is raised before the call
  // returns.
  int TakeScreenshot();

  // Positional base 32 with the digits 0-9 and a-v, most significant first; 0 (and anything
  // below) gives an empty text.
  static std::string ConvertIntToBase32(int64_t Value);
  // "<time>-<random>" in base 32, the random part drawn from 1 to 1,000,000, for the first of
  // IdentifierAttempts draws whose photo file is not taken yet; none when all are taken, so a
  // photo never replaces the file of another.
  static std::optional<std::string> MakeScreenshotIdentifier(int64_t UnixTime, platform::Random& Draw,
                                                             const std::function<bool(std::string_view)>& bIsTaken);
  // The 16:10 box of a window of the given pixel size: full height on windows wider than 16:9
  // (moved right with the scene on the widest ones), full width otherwise, centred after the
  // device's own right shift (a share of the window width).
  static PixelBox GetScreenshotRegion(double WindowWidth, double WindowHeight, double GlobalShiftX);
  // Three quarters of the box, narrowed to at most 1200 pixels wide; whole pixels, rounded up.
  static platform::Vec2i GetPhotoSize(int RegionWidth, int RegionHeight);
  // The photo's look on its album page: "rotation,attachment,frame".
  static std::string MakeScreenshotData(platform::Random& Draw);

  int NumberOfScreenshots = 0;
  bool bIsAnimatingCamera = false;
  platform::Ref<InventoryUI> InventoryStackRef;

 protected:
  void Ready() override;
};
