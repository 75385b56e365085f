#include <string>

#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/AlbumPhotoLayout.h"
#include "Scripts/Scene/InGameUI/AlbumPhotoRecord.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "tools/PlaceholderTree/RouteTour.h"

namespace PlaceholderTree {

namespace {

using namespace playthrough;

// The camera draws a photo's frame and its tapes or clip by chance; here every page holds the
// first photo in turn in each frame and each way of holding it, the clip in both rows.
Action FillTheAlbum() {
  return {"every album page filled with the first photo", [](Player& Game) {
            InventoryManager* Store = Game.Store();
            if (Store == nullptr) return std::string("there is no save store");
            const platform::Variant Hash = Store->GetValueFromMain(AlbumPhotoRecord::HashKey(0));
            if (!Hash.IsString()) return std::string("no photo was taken");
            Store->DisableAutosave();
            for (int Photo = 0; Photo < AlbumPhotoRecord::MaxPhotos; ++Photo) {
              const int Holding = Photo % AlbumPhotoLayout::NumberOfAttachmentTypes + 1;
              const int Frame = Photo % 3 + 1;
              Store->SetValueInMain(AlbumPhotoRecord::DataKey(Photo),
                                    "0.0," + std::to_string(Holding) + "," + std::to_string(Frame));
              Store->SetValueInMain(AlbumPhotoRecord::HashKey(Photo), Hash);
            }
            Store->SetValueInMain("NumberOfScreenshots", AlbumPhotoRecord::MaxPhotos);
            Store->SetValueInMain("AlbumPosition", 0);
            Store->EnableAutosave();
            return std::string();
          }};
}

// A state of the album once its animations have ended: the album takes no taps before.
Check Album(const std::string& Text, bool (*Holds)(const AlbumUI&)) {
  return {Text, [Holds](const Player& Game) {
            const InGameUIManager* UI = Game.Interface();
            const AlbumUI* Window = UI != nullptr ? UI->AlbumUINode.Get() : nullptr;
            return Window != nullptr && !Window->bIsAnimatingAlbum && Holds(*Window);
          }};
}

constexpr int LastPage = AlbumPhotoLayout::NumberOfPages - 1;
constexpr int PhotoInCloseUp = LastPage * AlbumPhotoLayout::PhotosPerPage;
// A page turn cross-fades; the next tap waits for it.
constexpr double PageTurnPause = 1.0;

}  // namespace

Walkthrough AlbumWalkthrough() {
  return {
      {AnyScene, RestoreSaveFolder("act3-start"), {MainIs("HasAlbum", true)}},
      {AnyScene, Tap("CameraIcon"), {MainIs("NumberOfScreenshots", 1)}},
      {AnyScene, FillTheAlbum(), {MainIs("NumberOfScreenshots", AlbumPhotoRecord::MaxPhotos)}},
      {AnyScene, RestartFromSaveFiles(), {}},
      {AnyScene, Tap("AlbumButton"), {Album("the album open", [](const AlbumUI& A) { return A.bIsWindowOpen; })}},
      {AnyScene,
       TapTimes("AlbumArrowRightButton", LastPage, PageTurnPause),
       {Album("the album at its last page", [](const AlbumUI& A) { return A.CurrentPage == LastPage; })}},
      {AnyScene,
       Tap("ScreenshotButton_" + std::to_string(PhotoInCloseUp)),
       {Album("a photo in close-up", [](const AlbumUI& A) { return A.FocusedPolImageInt == PhotoInCloseUp; })}},
      {AnyScene,
       Tap("AlbumCloseUpZoomButton"),
       {Album("the photo zoomed", [](const AlbumUI& A) { return A.bIsZoomedIn; })}},
  };
}

}  // namespace PlaceholderTree
