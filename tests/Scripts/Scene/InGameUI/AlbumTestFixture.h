#pragma once

#include <map>
#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Variant.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

class AlbumUI;
class BaseComponent;
class ButtonRectTextureComponent;
class ImageComponent;

namespace scene_tests {

// An in-game level at a plain location whose album holds photos with real files in the user
// data folder, and the album's pictures and sounds in the asset tree.
class AlbumTest : public SceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // "photo-<Index>", the hash of photo Index as the fixture records it.
  static std::string HashOf(int Index);
  // Writes the file of the hash into the user data folder.
  static void WritePhotoFile(const std::string& Hash);
  // Count photos (records "0.0,1,1" with hash and file, unless Extra says otherwise) on the
  // stored page, then the level; with bTouchScreen the album works with fingers.
  void StartWithPhotos(int Count, int Page = 0, const std::map<std::string, platform::Variant>& Extra = {},
                       bool bTouchScreen = false);
  // Opens the window through its own operation and waits for the fade.
  void OpenAlbum();

  AlbumUI& Album() const;
  BaseComponent* Part(const std::string& ID) const;
  ImageComponent* Frame(int Photo) const;
  // The on-screen centre of a registered component.
  platform::Vec2 CentreOfPart(const std::string& ID) const;
  // A mouse click on the centre of a registered component.
  void ClickPart(const std::string& ID);
  // Clicks photo Photo's tap area and waits for the close-up to settle.
  void OpenCloseUp(int Photo);
  static int Played(const std::string& Sound);
  // Where photos are: the album centre, a frame's centre, scale and rotation (degrees, not
  // wrapped), the alpha of its first tape, its resting place on the page.
  platform::Vec2 Centre() const;
  platform::Vec2 At(int Photo) const;
  double Scale(int Photo) const;
  double Rotation(int Photo) const;
  double TapeAlpha(int Photo) const;
  platform::Vec2 RestingCentre(int Photo) const;
  std::string ZoomFace() const;
  bool IsLocked(const std::string& ID) const;
  // The file name of the face a texture button shows now ("" without a picture).
  static std::string ShownFace(const ButtonRectTextureComponent* Button);
  // What the camera leaves behind for one more photo: its file, its records and the page; then
  // the album's update as the icon bar calls it.
  void TakePhoto(const std::string& Data = "0.0,1,1");
};

void ExpectPointNear(platform::Vec2 Actual, platform::Vec2 Expected, double Tolerance, const std::string& What);

}  // namespace scene_tests
