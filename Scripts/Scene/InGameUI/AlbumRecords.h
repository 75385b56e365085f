#pragma once

#include <optional>
#include <string>

#include "Scripts/Scene/InGameUI/AlbumPhotoRecord.h"

class InventoryManager;

// The album's photo records in the main save store ("NumberOfScreenshots", "S<i>Data",
// "S<i>Hash") and the photo files "Screenshot-<hash>.png" they name. Everything here reads values
// that came from the save file, so each is checked before it is used; no stored value can name a
// file outside the user data folder.
class AlbumRecords {
 public:
  // The photo count, held to 0 to 24.
  static int ReadCount(const InventoryManager& Store);
  // The record of photo Index. An unset record is read as the default and the default is
  // stored; one that cannot be read is read as the default and left as it is.
  static AlbumPhotoInfo ReadInfo(InventoryManager& Store, int Index);
  // The photo's file name in the user data folder; nullopt when its hash is unset or is not an
  // identifier as the camera writes them.
  static std::optional<std::string> FileNameOf(const InventoryManager& Store, int Index);
  // Throws photo Index of Count away: deletes its file (unless another record names the same
  // file), moves every later record down one place, clears the last used place and stores the
  // new count, in one write of the main save file. The records are rewritten even when the file
  // is missing or cannot be deleted, so the photo is gone either way. Returns the new count; an
  // index outside the photos changes nothing.
  static int DeletePhoto(InventoryManager& Store, int Index, int Count);
};
