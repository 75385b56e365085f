#pragma once

#include "Scripts/Scene/InGameUI/BaseInGameUIPopupScene.h"

// The photo album: a window of six pages of four photos. It opens at the page stored as
// "AlbumPosition" and turns to the page of each new photo.
class AlbumUI : public BaseInGameUIPopupScene {
 public:
  static constexpr int DrawOrder = 5;
  static constexpr int NumberOfPages = 6;
  static constexpr int PhotosPerPage = 4;

  AlbumUI();

  // When the close begins, the icon bar's album icon plays its closing animation with its sound
  // and, once the window has faded, is drawn at its normal draw order again.
  bool FadeOutWindow() override;

  // After the camera stored photo number NewNumberOfScreenshots: that photo's page is shown and
  // the album and the camera count it.
  void UpdateAlbumOnScreenshot(int NewNumberOfScreenshots);

  int CurrentPage = 0;
  int NumberOfScreenshots = 0;

 protected:
  void Ready() override;
};
