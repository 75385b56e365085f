/*
 * Reads album photo records from the main save store and removes photos from it. Photos are
 * numbered from 0 without gaps, and the stored count says how many are in use, so a deletion has
 * to close the gap and lower the count together. Bad records are logged and replaced by default
 * values for the caller.
 */
#include "Scripts/Scene/InGameUI/AlbumRecords.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Core/UserData.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/ScreenshotFiles.h"

using platform::Log;
using platform::Variant;

int AlbumRecords::ReadCount(const InventoryManager& Store) {
  const int64_t Stored = Store.GetValueFromMain("NumberOfScreenshots").AsInt(0);
  // The clamp runs on the 64-bit value, so a huge stored number becomes 24 instead of being cut
  // off by the cast.
  return static_cast<int>(std::clamp<int64_t>(Stored, 0, AlbumPhotoRecord::MaxPhotos));
}

AlbumPhotoInfo AlbumRecords::ReadInfo(InventoryManager& Store, int Index) {
  const std::string Key = AlbumPhotoRecord::DataKey(Index);
  const Variant Data = Store.GetValueFromMain(Key);
  if (Data.IsNull()) {
    Log::Line("ERROR: CachedScreenshotInfo is null at index " + std::to_string(Index));
    // Storing the default means that the next read finds a record and does not log the error
    // again.
    Store.SetValueInMain(Key, AlbumPhotoRecord::DefaultData);
    return {};
  }
  // The type is tested before AsString is called. The separate field count gives its own log line:
  // "1,2" stops here, while "x,1,1" goes on to ParseData and fails there.
  if (!Data.IsString() || !AlbumPhotoRecord::HasThreeFields(Data.AsString())) {
    Log::Line("ERROR: len(SplitString) != 3");
    return {};
  }
  const std::optional<AlbumPhotoInfo> Info = AlbumPhotoRecord::ParseData(Data.AsString());
  if (!Info) {
    Log::Line("ERROR: " + Key + " has a field that is not a number; read as " + AlbumPhotoRecord::DefaultData);
    return {};
  }
  return *Info;
}

std::optional<std::string> AlbumRecords::FileNameOf(const InventoryManager& Store, int Index) {
  return ScreenshotFiles::FileNameForHash(Store.GetValueFromMain(AlbumPhotoRecord::HashKey(Index)));
}

int AlbumRecords::DeletePhoto(InventoryManager& Store, int Index, int Count) {
  const int Photos = std::clamp(Count, 0, AlbumPhotoRecord::MaxPhotos);
  // Passing this check also proves that there is at least one photo, so Photos - 1 below cannot be
  // negative. On failure the caller gets its own Count back, not the clamped one.
  if (Index < 0 || Index >= Photos) {
    Log::Line("ERROR: DeletePhoto has no photo " + std::to_string(Index) + " of " + std::to_string(Photos));
    return Count;
  }
  const Variant Hash = Store.GetValueFromMain(AlbumPhotoRecord::HashKey(Index));
  const std::optional<std::string> FileName = ScreenshotFiles::FileNameForHash(Hash);
  if (Hash.IsNull()) {
    Log::Line("ERROR: DelImageHashID == null");
  } else if (!FileName) {
    Log::Line("ERROR: " + AlbumPhotoRecord::HashKey(Index) + " is not a screenshot identifier, no file removed");
  } else {
    // A damaged save may give two photos one file: the other photo keeps it.
    bool bIsShared = false;
    // The comparison has to run before the records move, while Index still names the photo being
    // deleted.
    for (int Other = 0; Other < Photos; ++Other) {
      if (Other != Index && FileNameOf(Store, Other) == FileName) bIsShared = true;
    }
    if (bIsShared) {
      Log::Line("WARNING: " + *FileName + " is named by another photo too and is kept");
    } else if (!platform::UserData::Remove(*FileName)) {
      Log::Line("ERROR: Can't remove file: " + platform::UserData::Root() + "/" + *FileName);
    }
  }

  // A batch opened by someone else stays open; they write it.
  const bool bWasAutosaving = Store.IsAutosaveEnabled();
  Store.DisableAutosave();
  // Going upwards copies each record before it is overwritten. With four photos and Index 1,
  // record 2 goes to 1 and 3 to 2, then 3 is cleared and the count becomes 3. Data and hash move
  // together, or a photo would get another one's tilt and frame.
  for (int Each = Index; Each < Photos - 1; ++Each) {
    Store.SetValueInMain(AlbumPhotoRecord::DataKey(Each), Store.GetValueFromMain(AlbumPhotoRecord::DataKey(Each + 1)));
    Store.SetValueInMain(AlbumPhotoRecord::HashKey(Each), Store.GetValueFromMain(AlbumPhotoRecord::HashKey(Each + 1)));
  }
  Store.SetValueInMain(AlbumPhotoRecord::DataKey(Photos - 1), Variant());
  Store.SetValueInMain(AlbumPhotoRecord::HashKey(Photos - 1), Variant());
  Store.SetValueInMain("NumberOfScreenshots", Photos - 1);
  if (bWasAutosaving) Store.EnableAutosave();
  return Photos - 1;
}
