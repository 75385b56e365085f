#pragma once

#include <optional>
#include <string>
#include <string_view>

// How one album photo lies on its page, as the camera records it in "S<i>Data":
// "rotation,attachment,frame", e.g. "0.3,7,2".
struct AlbumPhotoInfo {
  // Extra tilt in degrees, added to the tilt of the photo's slot.
  double Tilt = 0.0;
  // Which tapes or clip hold the photo: 1 to 7 as the camera writes it; the page decides what
  // any other number shows.
  int AttachmentType = 1;
  // Which of the three frame pictures: 1 to 3 as the camera writes it.
  int FrameNumber = 1;

  bool operator==(const AlbumPhotoInfo&) const = default;
};

// The text form of a photo's "S<i>Data" record and the names of the record keys.
class AlbumPhotoRecord {
 public:
  static constexpr int MaxPhotos = 24;
  // What an unset record stands for (and is then stored as).
  static constexpr const char* DefaultData = "0.0,1,1";

  // "S<Index>Data" and "S<Index>Hash".
  static std::string DataKey(int Index);
  static std::string HashKey(int Index);

  // True when the text splits at its commas into exactly three fields.
  static bool HasThreeFields(std::string_view Text);
  // The three fields of a record, or nullopt unless the text is exactly three comma-separated
  // fields without spaces: a finite decimal number and two whole numbers. Records come from the
  // save file, so any text may arrive here.
  static std::optional<AlbumPhotoInfo> ParseData(std::string_view Text);
};
