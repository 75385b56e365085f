// The album's pages: the page images, which photos exist, page turns and their arrows, the page
// label, and turning to the page of a new photo.
#include <algorithm>
#include <string>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"

using platform::Log;
using platform::Ref;

namespace {

std::string PageImageID(int Page) { return "AlbumImage" + std::to_string(Page); }
std::string FrameID(int Photo) { return "PolImage" + std::to_string(Photo); }

}  // namespace

// The last photo's number decides, hence the minus one: with four photos per page, eight end on
// page 1 and nine on page 2. An empty album gives page 0, and a count beyond the album's room
// gives its last page.
int AlbumUI::GetLastPageWithPhotos() const {
  if (NumberOfScreenshots <= 0) return 0;
  return std::clamp((NumberOfScreenshots - 1) / PhotosPerPage, 0, NumberOfPages - 1);
}

void AlbumUI::SetupMainAlbumImage(int PageNum, double AlphaOverride) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null in SetupMainAlbumImage of AlbumUI");
    return;
  }
  // A second image under one ID would be left behind for good when the page goes.
  if (DoesComponentExistByName(PageImageID(PageNum))) RemoveComponentByName(PageImageID(PageNum));
  // IDs count pages from 0 but the image files count from 1, so page 0 loads PhotoAlbum_Page1.png
  // under the ID AlbumImage0.
  ImageComponent* Page =
      Factory
          ->LoadUIImageFromConstraintsAndAR(GetAssetPath() + "Album/PhotoAlbum_Page" + std::to_string(PageNum + 1) + ".png",
                                            PageConstraints, PageAR, Ref<Base2D>(this), PageImageID(PageNum))
          .Get();
  if (Page == nullptr) return;
  Page->SetComponentAlpha(AlphaOverride);
  OffsetAlbumIfNeeded(PageNum);
}

// Builds the slots from StartOffset up to, but not including, EndOffset, so 0 and 1 give the first
// slot alone. Each print is built before it is placed, since placing needs the frame and its
// attachment type.
void AlbumUI::SetupImages(int PageNum, double AlphaOverride, int StartOffset, int EndOffset) {
  for (int Slot = std::max(StartOffset, 0); Slot < std::min(EndOffset, PhotosPerPage); ++Slot) {
    const int Photo = PhotosPerPage * PageNum + Slot;
    if (Photo >= std::min(NumberOfScreenshots, MaxPhotos)) break;
    SetupScreenshotByIndex(Photo, Slot, AlphaOverride);
    SetPositionOfImageByIndex(Photo, Slot, false, 0.0, AlphaOverride);
  }
}

// Goes by exact names, so a photo leaving under a suffixed name is not found here and stays, as
// AlbumCloseUpTrash needs.
void AlbumUI::RemovePolByPage(int Page) {
  for (int Slot = 0; Slot < PhotosPerPage; ++Slot) {
    const int Photo = PhotosPerPage * Page + Slot;
    if (Photo >= NumberOfScreenshots) break;
    if (DoesComponentExistByName(FrameID(Photo))) RemoveComponentByName(FrameID(Photo), true);
  }
}

void AlbumUI::RemoveAllPagesAtOnce() {
  // The names are collected first because removing entries while walking through Components could
  // invalidate the loop. A page image matches with a single character after its prefix, so pages 0
  // to 9 are covered. A frame matches with any number or suffix, so a photo caught halfway through
  // its deletion goes too.
  std::vector<std::string> Doomed;
  for (const auto& [ID, Entry] : Components) {
    const bool bIsFrame = ID.starts_with("PolImage") && ID.find("_Attachment") == std::string::npos;
    if (bIsFrame || (ID.starts_with("AlbumImage") && ID.size() == std::string("AlbumImage").size() + 1)) {
      Doomed.push_back(ID);
    }
  }
  for (const std::string& ID : Doomed) {
    if (DoesComponentExistByName(ID)) RemoveComponentByName(ID, true);
  }
}

void AlbumUI::SetAlbumLabelTextAlphas() {
  for (int Page = 0; Page < NumberOfPages; ++Page) {
    if (BaseComponent* Text = GetComponentByName("LabelText" + std::to_string(Page))) {
      Text->SetComponentAlpha(Page == CurrentPage ? LabelTextAlpha : 0.0);
    }
  }
}

void AlbumUI::SetAlbumArrowEnabled(bool bIsLeftEnabled, bool bIsRightEnabled) {
  for (const auto& [Arrow, bEnabled] : {std::pair{AlbumArrowLeftButton.Get(), bIsLeftEnabled},
                                        std::pair{AlbumArrowRightButton.Get(), bIsRightEnabled}}) {
    if (Arrow == nullptr) continue;
    if (bEnabled) {
      Arrow->UnlockInteraction();
    } else {
      Arrow->LockInteraction();
    }
  }
}

std::vector<std::pair<int, ButtonRectTapComponent*>> AlbumUI::GetPageTapAreas() const {
  std::vector<std::pair<int, ButtonRectTapComponent*>> Areas;
  for (int Slot = 0; Slot < PhotosPerPage; ++Slot) {
    const int Photo = PhotosPerPage * CurrentPage + Slot;
    if (Photo >= NumberOfScreenshots) break;
    Areas.emplace_back(Photo, dynamic_cast<ButtonRectTapComponent*>(
                                  GetComponentByName("ScreenshotButton_" + std::to_string(Photo))));
  }
  return Areas;
}

// In page view the photos take taps and the close-up background does not; otherwise it is the
// reverse. The arrows follow CurrentPage and bForceCloseUpMode, not the focused photo, so after a
// page turn this has to run once CurrentPage is up to date.
void AlbumUI::SetEnableStateOfComponents(int PassedFocusedPolImageInt, bool bForceCloseUpMode) {
  SetAlbumArrowEnabled(CurrentPage > 0 && !bForceCloseUpMode,
                       CurrentPage < GetLastPageWithPhotos() && !bForceCloseUpMode);
  const bool bPageView = PassedFocusedPolImageInt == -1 && !bForceCloseUpMode;
  if (ButtonRectTapComponent* Background = CloseUpBackground.Get()) {
    if (bPageView) {
      Background->LockInteraction();
    } else {
      Background->UnlockInteraction();
    }
  }
  for (const auto& [Photo, Area] : GetPageTapAreas()) {
    if (Area == nullptr) {
      // A photo whose file could not be read has no tap area.
      Log::Line("WARNING: ScreenshotButton == null for " + std::to_string(Photo));
      continue;
    }
    if (bPageView) {
      Area->UnlockInteraction();
    } else {
      Area->LockInteraction();
    }
  }
}

// Needed after page images or prints are made, as these would otherwise lie over the controls. The
// label texts rise after the label so that they stay readable on it.
void AlbumUI::RaiseNeededComponents() {
  for (const char* ID : {"AlbumArrowLeftButton", "AlbumArrowRightButton", "AlbumLabel"}) {
    if (BaseComponent* Each = GetComponentByName(ID)) Each->RaiseComponent();
  }
  for (int Page = 0; Page < NumberOfPages; ++Page) {
    if (BaseComponent* Text = GetComponentByName("LabelText" + std::to_string(Page))) Text->RaiseComponent();
  }
  RaiseAllCloseUpButtons();
}

void AlbumUI::AlbumTapLeftArrow(const std::string& /*ButtonID*/) {
  if (bIsAnimatingAlbum || bIsAnimatingWindow || FocusedPolImageInt >= 0) return;
  if (CurrentPage <= 0) return;
  TurnPage(-1);
  After(0.05, [this] { PlayChangePageSound(); });
}

void AlbumUI::AlbumTapRightArrow(const std::string& /*ButtonID*/) {
  if (bIsAnimatingAlbum || bIsAnimatingWindow || FocusedPolImageInt >= 0) return;
  if (CurrentPage >= GetLastPageWithPhotos()) return;
  TurnPage(1);
  After(0.05, [this] { PlayChangePageSound(); });
}

// Moves by one page: the sign of PageTurnDir counts, not its size, and 0 goes forwards. The check
// covers the album's bounds, not whether the page holds photos, which the arrow handlers test. The
// new page is built at alpha 0 while the old one is still there.
void AlbumUI::TurnPage(int PageTurnDir, double FadeTimeMult, bool bShouldSetEnableStateOfComponents,
                       bool bShouldUnlockAlbum) {
  const int OldPage = CurrentPage;
  const int NewPage = OldPage + (PageTurnDir < 0 ? -1 : 1);
  if (NewPage < 0 || NewPage >= NumberOfPages) {
    Log::Line("ERROR: TurnPage past the album's pages from " + std::to_string(OldPage));
    return;
  }
  SetupMainAlbumImage(NewPage, 0.0);
  SetupImages(NewPage, 0.0);
  RaiseNeededComponents();
  FadeInAlbumPage(NewPage, OldPage, FadeTimeMult, bShouldUnlockAlbum);
  // FadeInAlbumPage got both pages as arguments and ran with the old value; the layout and the
  // arrow states below read CurrentPage and need the new one.
  CurrentPage = NewPage;
  SetPositionOfCustomComponents();
  if (InventoryManager* Store = InventoryManagerRef.Get()) Store->SetValueInMain("AlbumPosition", CurrentPage);
  if (bShouldSetEnableStateOfComponents) SetEnableStateOfComponents(FocusedPolImageInt);
}

void AlbumUI::FadeInAlbumPage(int AlbumPageToFade, int AlbumPageToDelete, double FadeTimeMult,
                              bool bShouldUnlockAlbum) {
  bIsAnimatingAlbum = true;
  const double PhotoTime = PageTurnAnimTime * FadeTimeMult;
  // The page image takes the full PageTurnAnimTime for any positive multiplier, while the photos'
  // time is scaled: with 0.4 seconds and a multiplier of 0.5, the page takes 0.4 and the photos
  // 0.2.
  FadeComponent(GetComponentByName(PageImageID(AlbumPageToFade)), 1.0, FadeTimeMult > 0.0 ? PageTurnAnimTime : 0.0);
  for (int Slot = 0; Slot < PhotosPerPage; ++Slot) {
    const int Photo = PhotosPerPage * AlbumPageToFade + Slot;
    if (Photo >= NumberOfScreenshots) break;
    // A photo already in close-up keeps the alpha of its own animation.
    if (Photo != FocusedPolImageInt) FadeComponent(GetPolImage(Photo), 1.0, PhotoTime);
  }
  const double LabelTime = FadeTimeMult > 0.0 ? 0.25 : 0.0;
  FadeComponent(GetComponentByName("LabelText" + std::to_string(AlbumPageToFade)), LabelTextAlpha, LabelTime);
  FadeComponent(GetComponentByName("LabelText" + std::to_string(AlbumPageToDelete)), 0.0, LabelTime);

  const auto RemoveOldPage = [this, AlbumPageToDelete] {
    RemovePolByPage(AlbumPageToDelete);
    if (DoesComponentExistByName(PageImageID(AlbumPageToDelete))) RemoveComponentByName(PageImageID(AlbumPageToDelete));
  };
  // Without fade time the old page goes before this call returns. AlbumCloseUpTrash depends on
  // that, because it renumbers the photos straight afterwards and a later removal by number could
  // hit the wrong ones.
  if (PhotoTime <= 0.0) {
    // The new page is not yet CurrentPage here.
    RemoveOldPage();
    if (bShouldUnlockAlbum) bIsAnimatingAlbum = false;
    return;
  }
  // The turn goes on at once; the album stays busy until the old page has gone.
  After(PhotoTime, [this, AlbumPageToDelete, RemoveOldPage, bShouldUnlockAlbum] {
    // The album may have come back to that page meanwhile.
    if (AlbumPageToDelete != CurrentPage) RemoveOldPage();
    // When bShouldUnlockAlbum is false the flag stays set, and clearing it is up to the caller.
    if (bShouldUnlockAlbum) bIsAnimatingAlbum = false;
  });
}

// Resets the close-up's state with fades of zero length. The photo itself is not put back:
// UpdateAlbumOnScreenshot does that or rebuilds the page, and has to save the focused number
// before this call clears it.
void AlbumUI::EndCloseUpAtOnce() {
  if (ButtonRectDragComponent* Drag = ScreenshotButtonUpClose.Get()) {
    Drag->RemoveAllTetheredComponents();
    Drag->ResetAllDragData();
  }
  FocusedPolImageInt = -1;
  FocusedPolImageComponent = Ref<ImageComponent>();
  bIsZoomedIn = false;
  LockCloseUpControls(true);
  for (ButtonRectTextureComponent* Control : GetCloseUpControls()) FadeComponent(Control, 0.0, 0.0);
  ShowCloseUpControls(false);
  FadeComponent(CloseUpCover.Get(), 0.0, 0.0);
  if (ButtonRectTapComponent* Background = CloseUpBackground.Get()) Background->LockInteraction();
  for (ButtonRectTextureComponent* Arrow : {AlbumArrowLeftButton.Get(), AlbumArrowRightButton.Get()}) {
    if (Arrow == nullptr) continue;
    FadeComponent(Arrow, 1.0, 0.0);
    Arrow->RaiseComponent();
    Arrow->UnlockInteraction();
  }
}

// Shows the page of the newest photo. If that page is already open and no animation was cut short,
// the new print is simply added; otherwise the whole page is rebuilt.
void AlbumUI::UpdateAlbumOnScreenshot(int NewNumberOfScreenshots) {
  const int OldPage = CurrentPage;
  const int ClosedUp = FocusedPolImageInt;
  // Photos are mostly taken while the window is closed, and closing does not wait for the
  // album's own animations: one may still run. Its waiting steps must not act on the rebuilt
  // page, and its scale completions may never come, so it ends here.
  const bool bInterrupted = bIsAnimatingAlbum;
  ++SequenceSerial;
  // The steps that would have cleared this flag are cut off, and left set it would keep blocking
  // the arrows and the deletion.
  bIsAnimatingAlbum = false;
  bHasAnimatedFocusedScreenshot = false;
  bHasAnimatedOnMultitouchEnd = false;

  // The clamp keeps a count beyond the album's room on the last page: with four photos per page
  // and three pages, 13 photos give 12 / 4 = 3, which becomes 2.
  CurrentPage = std::clamp((NewNumberOfScreenshots - 1) / PhotosPerPage, 0, NumberOfPages - 1);
  if (NewNumberOfScreenshots <= 0) CurrentPage = 0;
  SetNumberOfScreenshots(NewNumberOfScreenshots);
  if (ClosedUp >= 0) EndCloseUpAtOnce();

  if (CurrentPage != OldPage || bInterrupted) {
    RemoveAllPagesAtOnce();
    SetupMainAlbumImage(CurrentPage);
    SetAlbumLabelTextAlphas();
    SetupImages(CurrentPage);
    RaiseNeededComponents();
  } else {
    // FocusedPolImageInt is already -1 here, so the number saved at the start is used.
    if (ClosedUp >= 0) PutPhotoBackAtOnce(ClosedUp);
    const int NewPhoto = NewNumberOfScreenshots - 1;
    // With four photos per page and six photos, NewPhoto is 5 and building starts at slot 1;
    // SetupImages then stops at the count, so the prints already on the page are not built again.
    if (NewPhoto >= 0 && NewPhoto < MaxPhotos) SetupImages(CurrentPage, 1.0, NewPhoto % PhotosPerPage, PhotosPerPage);
  }
  SetPositionOfCustomComponents();
  // The album icon tapped just after the camera's opens the window before the photo is taken.
  if (bIsWindowOpen) {
    EnableInteractionOfComponents();
    SetInteractionOfOpenWindow();
  } else {
    DisableInteractionOfComponents();
  }
}
