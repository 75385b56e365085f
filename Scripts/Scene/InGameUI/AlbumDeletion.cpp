// Throwing an album photo away: the photo leaves the close-up upwards, its neighbour comes in,
// every later photo moves down one place, and its file and record are deleted.
#include <algorithm>
#include <map>
#include <string>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/AlbumRecords.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"

using platform::Log;
using platform::Ref;

namespace {

// Added to the leaving photo's IDs, so photo 3's frame becomes "PolImage3TEMP". That frees the
// plain names for the neighbour that moves down, and RemovePolByPage, which looks for exact names,
// passes the frame by. RemoveAllPagesAtOnce still finds it by its prefix.
constexpr const char* LeavingSuffix = "TEMP";
// A deletion takes this many close-up times.
constexpr double DeleteTimeShare = 1.35;
// A share of the page height: GetAlbumCenterPos turns it into 0.5 + 0.0275 - 0.85 = -0.3225 of the
// height, beyond the page's edge.
constexpr double LeaveUpBy = 0.85;
constexpr double LeaveScaleShare = 0.7;

// Photo From's entry becomes photo To's; without one, To has none either.
template <class T>
void MoveEntry(std::map<int, T>& Entries, int From, int To) {
  const auto Found = Entries.find(From);
  if (Found == Entries.end()) {
    // An old entry must not stay behind: left in ImageAttachments, it would make a photo without a
    // readable file look decorated.
    Entries.erase(To);
    return;
  }
  Entries[To] = Found->second;
}

}  // namespace

// Moves a photo's components to another number by changing their names, and returns the frame, or
// null if there is none. The target names must be free beforehand. The attachment count is read
// under OldPolNum, so ImageAttachments must still hold that entry; moving the caches is left to
// the caller.
ImageComponent* AlbumUI::RenamePolaroid(int OldPolNum, int NewPolNum, const std::string& AdditionalAppend) {
  const std::string Old = std::to_string(OldPolNum);
  const std::string New = std::to_string(NewPolNum);
  ImageComponent* Frame = GetPolImage(OldPolNum);
  if (Frame == nullptr) {
    Log::Line("ERROR: RenamePolaroid has no frame PolImage" + Old);
    return nullptr;
  }
  const auto Rename = [this](const std::string& From, const std::string& To) {
    if (!DoesComponentExistByName(From)) {
      Log::Line("WARNING: RenamePolaroid skips " + From + ", which does not exist");
      return;
    }
    RenameComponent(From, To);
  };
  RenameComponent("PolImage" + Old, "PolImage" + New + AdditionalAppend);
  Rename("ScreenshotImage" + Old, "ScreenshotImage" + New + AdditionalAppend);
  // A photo whose file could not be read has neither tap area nor tapes.
  const auto Type = ImageAttachments.find(OldPolNum);
  if (Type == ImageAttachments.end()) return Frame;
  Rename("ScreenshotButton_" + Old, "ScreenshotButton_" + New + AdditionalAppend);
  for (int Index = 0; Index < GetNumAttachmentsForPolImage(OldPolNum); ++Index) {
    Rename("PolImage" + Old + "_Attachment" + std::to_string(Index),
           "PolImage" + New + "_Attachment" + std::to_string(Index) + AdditionalAppend);
  }
  return Frame;
}

// With five photos and ImageNum 1, photos 2, 3 and 4 become 1, 2 and 3, and place 4 is cleared.
// The deleted photo's own components must have been renamed out of the way first, as
// AlbumCloseUpTrash does, because photo 2 takes over their names.
void AlbumUI::DeleteImage(int ImageNum) {
  if (FocusedPolImageInt < 0) {
    Log::Line("ERROR: DeleteImage with no photo in close-up");
    return;
  }
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null; photo " + std::to_string(ImageNum) + " is not deleted");
    return;
  }
  const int Count = std::min(NumberOfScreenshots, MaxPhotos);
  if (ImageNum < 0 || ImageNum >= Count) {
    Log::Line("ERROR: DeleteImage has no photo " + std::to_string(ImageNum));
    return;
  }
  // The order must ascend: each photo moves into the number that the one before it has just given
  // up. Photos on pages that are not loaded have no frame, but their cache entries still move.
  for (int Later = ImageNum + 1; Later < Count; ++Later) {
    if (GetPolImage(Later) != nullptr) RenamePolaroid(Later, Later - 1);
    MoveEntry(ImageAttachments, Later, Later - 1);
    MoveEntry(CachedPolImageBaseRots, Later, Later - 1);
    MoveEntry(CachedPolImageCenterXYs, Later, Later - 1);
    MoveEntry(ZoomInfoDict, Later, Later - 1);
  }
  // Nothing lies at the last place any more; a photo taken later starts afresh there.
  ImageAttachments.erase(Count - 1);
  CachedPolImageBaseRots.erase(Count - 1);
  CachedPolImageCenterXYs.erase(Count - 1);
  ZoomInfoDict[Count - 1] = {false, AlbumCenterXYRel, FocusedImageScale};
  SetNumberOfScreenshots(AlbumRecords::DeletePhoto(*Store, ImageNum, Count));
}

// The records and numbers change within this call, while the prints are still moving; two delayed
// steps then finish the job. Taps are ignored while the album or its window is animating.
void AlbumUI::AlbumCloseUpTrash(const std::string& /*ButtonID*/) {
  if (bIsAnimatingAlbum || bIsAnimatingWindow) return;
  const int Photo = FocusedPolImageInt;
  if (Photo < 0 || !FocusedPolImageComponent) {
    Log::Line("ERROR: AlbumCloseUpTrash has no photo in close-up");
    return;
  }
  ImageComponent* Outgoing = RenamePolaroid(Photo, Photo, LeavingSuffix);
  if (Outgoing == nullptr) return;
  ButtonRectDragComponent* Drag = ScreenshotButtonUpClose.Get();
  if (Drag != nullptr) Drag->RemoveAllTetheredComponents();

  // The right-hand neighbour comes in, or the left one when the last photo goes. Of five photos,
  // deleting 2 brings in 3, and so does deleting 4. Deleting the only photo gives Incoming = 0 - 1
  // = -1, which stands for none.
  int Side = 1;
  if (Photo == NumberOfScreenshots - 1) {
    Side = -1;
    // The leaving photo keeps its renamed components through the page's removal.
    if (Photo > 0 && (Photo - 1) / PhotosPerPage < CurrentPage) TurnPage(-1, 0.0);
  }
  const int Incoming = Photo + Side;
  const double Time = DeleteTimeShare * CloseUpAnimTime;
  // Set after the page turn, because a turn without fade time can clear this flag before it
  // returns.
  bIsAnimatingAlbum = true;
  // The next page's first photo will drop into this page's last slot but has no components yet. It
  // is built now under its old number, so that DeleteImage renames it with the others: with four
  // places per page, photo 4 becomes photo 3.
  const int NextPageFirst = PhotosPerPage * (CurrentPage + 1);
  if (Side > 0 && CurrentPage + 1 < NumberOfPages && NextPageFirst < NumberOfScreenshots) {
    SetupImages(CurrentPage + 1, 1.0, 0, 1);
  }
  if (Incoming >= 0) SetPositionOfImageByIndex(Incoming, Incoming % PhotosPerPage, true, SlideOffset * Side, 0.0);

  SetMaxTargetFPS();
  MoveFrame(Outgoing, GetAlbumCenterPos({0.0, -LeaveUpBy}), Time);
  ScaleFrame(Outgoing, LeaveScaleShare * FocusedImageScale, Time);
  FadeComponent(Outgoing, 0.0, Time);

  ImageComponent* IncomingFrame = nullptr;
  if (Incoming >= 0) {
    IncomingFrame = GetPolImage(Incoming);
    if (IncomingFrame == nullptr) {
      Log::Line("ERROR: AlbumCloseUpTrash has no incoming photo " + std::to_string(Incoming));
      bIsAnimatingAlbum = false;
      return;
    }
    const double SlideScale = AnimPageLesserScale * FocusedImageScale;
    IncomingFrame->SetComponentScale({SlideScale, SlideScale});
    bIsZoomedIn = GetIsZoomedFromZoomInfoDict(Incoming);
    SetZoomButtonFaces(bIsZoomedIn);
    if (bIsZoomedIn) {
      if (BaseComponent* TapArea = GetComponentByName("ScreenshotButton_" + std::to_string(Incoming))) {
        TapArea->LockInteraction();
      }
      MoveFrame(IncomingFrame, GetZoomPositionFromZoomInfoDict(Incoming), Time);
      ScaleFrame(IncomingFrame, GetZoomLevelFromZoomInfoDict(Incoming), Time);
    } else {
      MoveFrame(IncomingFrame, GetAlbumCenterPos(), Time);
      ScaleFrame(IncomingFrame, FocusedImageScale, Time);
    }
    FadeAllAttachments(Incoming, 0.0, 0.0);
  }
  After(0.02, [this] { PlayTrashPolaroidSound(); });

  // Up to here the incoming photo goes by its old number, including its zoom entry; below it goes
  // by its new one. The frame pointers are kept across the call, since a lookup by the old number
  // could now find another photo.
  DeleteImage(Photo);

  if (IncomingFrame != nullptr) {
    // After the deletion the incoming photo is number Photo (from the right) or Photo - 1.
    const int IncomingNow = Side > 0 ? Photo : Photo - 1;
    // Photos before the gap keep their slots, so the loop starts at the gap. After the last photo
    // was deleted, the count equals Photo and nothing is left to do.
    for (int Each = Photo; Each < NumberOfScreenshots && Each / PhotosPerPage == CurrentPage; ++Each) {
      const int Slot = Each % PhotosPerPage;
      // The incoming photo stays in focus, but its resting place is now this slot.
      SetPositionOfImageByIndex(Each, Slot, Each == IncomingNow, 0.0, 1.0);
      SetupScreenshotByIndex(Each, Slot, 1.0, false);
    }
    for (BaseComponent* Raised :
         {static_cast<BaseComponent*>(CloseUpCover.Get()), static_cast<BaseComponent*>(Outgoing),
          static_cast<BaseComponent*>(CloseUpBackground.Get()), static_cast<BaseComponent*>(IncomingFrame)}) {
      if (Raised != nullptr) Raised->RaiseComponent();
    }
    if (Drag != nullptr) Drag->RaiseComponent(false);
    RaiseAllCloseUpButtons();
    FocusedPolImageInt = IncomingNow;
    FocusedPolImageComponent = IncomingFrame;
    // The loop above may have set this alpha to 1, so it goes back to 0 before the fade.
    IncomingFrame->SetComponentAlpha(0.0);
    FadeComponent(IncomingFrame, 1.0, Time);
  } else {
    // The only photo went: the close-up ends.
    for (ButtonRectTextureComponent* Control : GetCloseUpControls()) FadeComponent(Control, 0.0, 0.65 * CloseUpAnimTime);
    SetEnableStateOfComponents(-1);
    for (ButtonRectTextureComponent* Arrow : {AlbumArrowLeftButton.Get(), AlbumArrowRightButton.Get()}) {
      if (Arrow != nullptr) Arrow->RaiseComponent();
    }
    LockCloseUpControls(true);
    FadeComponent(CloseUpCover.Get(), 0.0, CloseUpAnimTime);
    FadeComponent(AlbumArrowLeftButton.Get(), 1.0, CloseUpAnimTime);
    FadeComponent(AlbumArrowRightButton.Get(), 1.0, CloseUpAnimTime);
    if (ButtonRectTapComponent* Background = CloseUpBackground.Get()) Background->LockInteraction();
    FocusedPolImageInt = -1;
    FocusedPolImageComponent = Ref<ImageComponent>();
    bIsZoomedIn = false;
  }

  // The moves last Time, and the inner step runs after 0.85 + 0.5 = 1.35 of it, so the leaving
  // photo is removed when its fade is over. The busy flag is held until then, and the drag area
  // gets the new photo at that point.
  After(0.85 * Time, [this, Time, OutgoingRef = Ref<ImageComponent>(Outgoing)] {
    if (FocusedPolImageInt >= 0) SetEnableStateOfCloseUpArrows(FocusedPolImageInt);
    After(0.5 * Time, [this, OutgoingRef] {
      if (FocusedPolImageInt < 0) ShowCloseUpControls(false);
      ButtonRectDragComponent* Area = ScreenshotButtonUpClose.Get();
      if (Area != nullptr && bUseMultitouch) {
        Area->RemoveAllTetheredComponents();
        if (ImageComponent* Focused = FocusedPolImageComponent.Get()) Area->AddTetheredComponent(Ref<BaseComponent>(Focused));
      }
      SetDimensionOfScreenshotButtonUpClose();
      if (ImageComponent* Gone = OutgoingRef.Get()) RemoveComponentByName(Gone->GetComponentName(), true);
      bIsAnimatingAlbum = false;
      SetMinTargetFPS();
    });
  });
}
