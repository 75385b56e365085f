#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Scripts/Math/Vector4QVL.h"

// Where a photo lies on an album page and how it is decorated, by page (0 to 5) and slot (0 top
// left, 1 top right, 2 bottom left, 3 bottom right). The numbers fit the album's art.
class AlbumPhotoLayout {
 public:
  static constexpr int NumberOfPages = 6;
  static constexpr int PhotosPerPage = 4;
  static constexpr int NumberOfAttachmentTypes = 7;
  // The type that an unknown attachment number is shown as.
  static constexpr int FallbackAttachmentType = 6;
  static constexpr int PaperClipType = 7;
  // Frame width as a share of the page image's width, and the frame's aspect.
  static constexpr double FrameWidthShare = 0.325;
  static constexpr double FrameAR = 1.235;
  // Boxes inside a frame, in constraint form applied to the frame's picture.
  static constexpr Vector4QVL PhotoInFrame{0.0996, 1.11399, 0.13341, 1.23211};
  static constexpr Vector4QVL TapAreaInFrame{0.038, 1.042, 0.125, 1.185};
  static constexpr double TapeAlpha = 0.775;
  static constexpr double ClipAlpha = 1.0;
  // An attachment's size factors apply to these shares of the frame's picture.
  static constexpr double AttachmentWidthShare = 0.215;
  static constexpr double AttachmentHeightShare = 0.265;
  // The photos' vignette.
  static constexpr int AlbumVignettePreset = 2;

  // The page curve of a slot and the slot's own rotation in degrees.
  struct WarpParams {
    double X2 = 0.0;
    double X1 = 0.0;
    double Rotation = 0.0;
    double YOffset = 0.0;
    double YMin = 0.0;
    double YMax = 0.0;
  };
  struct VignetteParams {
    double X = 0.5;
    double Y = 0.5;
    double Contrast = 1.2;
    double Removal = 1.65;
  };
  // One tape or clip: its picture below the album folder, its centre as fractions of the frame's
  // picture, its size factors and its alpha.
  struct Attachment {
    std::string Image;
    platform::Vec2 Centre;
    platform::Vec2 SizeFactors;
    double Alpha = TapeAlpha;
  };

  // The resting centre of photo Index in its slot, as fractions of the page image; the columns
  // move right a little from page to page.
  static platform::Vec2 GetPositionForIndex(int Index, int Slot);
  // All zero, with an error line, outside the six pages and four slots.
  static WarpParams GetShaderParamParamsByIndexAndPage(int Slot, int Page);
  // Presets 0 to 4; any other number is preset 0.
  static VignetteParams GetVignetteParamsByNum(int Preset);
  // 3, 2, 2, 2, 2, 3, 1 for types 1 to 7; 0 for any other.
  static int GetNumAttachmentsForType(int Type);
  // The tapes or the clip of a known type for a photo of the page and slot; empty for an
  // unknown type.
  static std::vector<Attachment> GetAttachments(int Type, int Page, int Slot);
  // The clip picture of a slot: one for the top row, one for the bottom row.
  static std::string GetPaperClipImage(int Slot);
  static std::string GetFrameImage(int FrameNumber);
};
