#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Object.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Scene/HomeScreen/BaseHomeScene.h"

class ImageComponent;
class SkeletonComponent;

// The picture behind the home menu: the home picture with a swaying tree and grass, a vignette,
// the social-media icons and, on Android, the privacy-policy link. Three invisible corner areas
// open the hidden developer window (DeveloperWindow.cpp), which this screen hosts.
//
// The menu layer is drawn above, so taps reach this screen only where no unlocked menu control
// takes them first.
class HomeScreenScene : public BaseHomeScene {
 public:
  HomeScreenScene();

  // Opens the maker's page of the tapped icon; any other ID does nothing.
  void TapOnSocial(const std::string& ComponentID);
  void TapOnPrivacyPolicy(const std::string& ComponentID);

  void LoadSkeletonImages();
  void LoadAllSocialIcons();
  // The icons' row over the bottom right, from the window's aspect; also on every resize.
  void PlaceAllSocialIcons();
  // Android only; also on every resize.
  void PlacePrivacyPolicy();
  void HandleResize() override;

  // --- Developer window (DeveloperWindow.cpp) ---

  // Counts a tap of the corner areas "1", "2" and "3"; the window opens on the last tap of the
  // unlock sequence. A wrong tap starts the count again from nothing.
  void TapOnCornerButton(const std::string& ComponentID);
  // Builds the window (ignored while it is open: its parts are registered under fixed IDs).
  void LoadSecretWindow();
  void UnloadSecretWindow();
  void TapOnExitForSetGame(const std::string& ComponentID);
  // Resets the game and writes the tapped row's state of progress into the main store.
  void TapOnRowForSetGame(const std::string& ComponentID);
  // Writes an error line and nothing else: the game keeps running and the window stays open.
  void CrashGame(const std::string& ComponentID);

  platform::Ref<SkeletonComponent> TreeImage;
  platform::Ref<SkeletonComponent> GrassImage;
  platform::Ref<ImageComponent> HomeScreenVignette;
  // Image names of the social icons, in display order.
  std::vector<std::string> SocialIcons{"icon_facebook", "icon_twitter", "icon_instagram", "icon_youtube"};

  bool bSecretIsLoaded = false;
  // The corner IDs of the current attempt at the unlock sequence.
  std::vector<std::string> CornerButtonOrder;
  // Each act's column of the developer window: its title, then its row labels.
  std::vector<std::string> Act0Text;
  std::vector<std::string> Act1Text;
  std::vector<std::string> Act2Text;
  std::vector<std::string> Act3Text;

 protected:
  void Ready() override;
  // The open developer window's frame-rate readout.
  void Process(double Delta) override;

 private:
  TapHandler MakeTapHandler(void (HomeScreenScene::*Handler)(const std::string&));
  void LoadCornerButtons();
  void LoadPrivacyPolicy();
  bool IsAndroid() const;
  void LoadDeveloperColumn(size_t ActIndex, const std::vector<std::string>& Texts);
};
