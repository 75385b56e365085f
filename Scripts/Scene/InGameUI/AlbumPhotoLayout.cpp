/*
 * Turns a photo's index, page, slot or decoration type into the numbers that place, bend and
 * decorate it. The functions hold no state: they read the constant tables below or fixed lists in
 * a switch, so they can be called in any order. Positions are fractions, not pixels, and the
 * caller scales them. Input out of range is handled differently from one function to the next:
 * zeros with a log line, the first preset, an empty list, or the nearest table cell.
 */
#include "Scripts/Scene/InGameUI/AlbumPhotoLayout.h"

#include <algorithm>
#include <array>

#include "Platform/Core/Log.h"

using platform::Vec2;

namespace {

using Warp = AlbumPhotoLayout::WarpParams;

constexpr double YMin = 0.06;
constexpr double YMax = 0.94;

// x2, x1 and rotation by page and slot.
constexpr std::array<std::array<std::array<double, 3>, 4>, 6> WarpTable{{
    {{{-0.02, 0.01, 0.0}, {-0.05, 0.03, 0.0}, {0.02, -0.02, 0.0}, {0.04, -0.05, 0.0}}},
    {{{-0.02, 0.02, 0.0}, {-0.034, 0.02, 0.0}, {0.02, -0.015, 0.0}, {0.025, -0.032, 0.0}}},
    {{{-0.03, 0.02, 358.2}, {-0.025, 0.045, 0.0}, {0.025, -0.01, 358.2}, {0.025, -0.01, 0.0}}},
    {{{-0.035, 0.025, 0.0}, {-0.025, 0.045, 0.0}, {0.025, -0.01, 0.0}, {0.025, -0.01, 0.0}}},
    {{{-0.04, 0.035, 0.0}, {-0.025, 0.03, 0.0}, {0.035, -0.02, 0.0}, {0.02, -0.015, 0.0}}},
    {{{-0.04, 0.044, 1.0}, {-0.025, 0.035, 359.0}, {0.035, -0.014, 1.0}, {0.02, -0.015, 359.0}}},
}};

// The presets share contrast 1.2 and removal 1.65 and differ in their centre alone.
// AlbumVignettePreset, 2, is the one centred at (0.5, 0.62).
constexpr std::array<AlbumPhotoLayout::VignetteParams, 5> Vignettes{{
    {0.5, 0.5, 1.2, 1.65},
    {0.5, 0.38, 1.2, 1.65},
    {0.5, 0.62, 1.2, 1.65},
    {0.62, 0.5, 1.2, 1.65},
    {0.38, 0.5, 1.2, 1.65},
}};

// The clip's y centre by page and slot.
constexpr std::array<std::array<double, 4>, 6> ClipY{{
    {0.16, 0.134, 0.855, 0.89},
    {0.154, 0.15, 0.877, 0.88},
    {0.16, 0.132, 0.8925, 0.877},
    {0.14, 0.115, 0.8925, 0.868},
    {0.131, 0.135, 0.8925, 0.855},
    {0.131, 0.135, 0.8925, 0.855},
}};

constexpr double LeftColumn = 0.336;
constexpr double RightColumn = 0.71;
// Added once per page, so the columns on the last page, 5, stand 0.02 further right than on page
// 0.
constexpr double ColumnStepPerPage = 0.004;
constexpr double TopRow = 0.314;
constexpr double BottomRow = 0.68;

AlbumPhotoLayout::Attachment Tape(const char* Image, Vec2 Centre, Vec2 Size) {
  return {std::string("Album/") + Image, Centre, Size, AlbumPhotoLayout::TapeAlpha};
}

}  // namespace

// The integer division turns the photo index into its page. Index 5 in slot 1 is on page 1, so X
// is 0.71 + 0.004 = 0.714 and Y is 0.314. The slot is not checked: a negative one lands top left.
Vec2 AlbumPhotoLayout::GetPositionForIndex(int Index, int Slot) {
  const double Shift = ColumnStepPerPage * (Index / PhotosPerPage);
  const double X = (Slot == 1 || Slot == 3) ? RightColumn : LeftColumn;
  const double Y = Slot >= 2 ? BottomRow : TopRow;
  return {X + Shift, Y};
}

// Slot comes before Page here, while the table is indexed by page first. Both are int, so swapped
// arguments would still compile.
AlbumPhotoLayout::WarpParams AlbumPhotoLayout::GetShaderParamParamsByIndexAndPage(int Slot, int Page) {
  if (Page < 0 || Page >= NumberOfPages || Slot < 0 || Slot >= PhotosPerPage) {
    platform::Log::Line("ERROR: Returning default from GetShaderParamParamsByIndexAndPage");
    return {};
  }
  const auto& Entry = WarpTable[static_cast<size_t>(Page)][static_cast<size_t>(Slot)];
  return Warp{Entry[0], Entry[1], Entry[2], 0.0, YMin, YMax};
}

AlbumPhotoLayout::VignetteParams AlbumPhotoLayout::GetVignetteParamsByNum(int Preset) {
  if (Preset < 0 || Preset >= static_cast<int>(Vignettes.size())) return Vignettes[0];
  return Vignettes[static_cast<size_t>(Preset)];
}

// The counts must equal the lengths of the lists that GetAttachments returns; change both together
// when a tape is added or removed.
int AlbumPhotoLayout::GetNumAttachmentsForType(int Type) {
  static constexpr std::array<int, 7> Counts{3, 2, 2, 2, 2, 3, 1};
  if (Type < 1 || Type > NumberOfAttachmentTypes) return 0;
  return Counts[static_cast<size_t>(Type - 1)];
}

std::string AlbumPhotoLayout::GetPaperClipImage(int Slot) {
  return Slot >= 2 ? "Album/PaperClip_02.png" : "Album/PaperClip_01.png";
}

std::string AlbumPhotoLayout::GetFrameImage(int FrameNumber) {
  return "Album/ImageFrame_0" + std::to_string(FrameNumber) + ".png";
}

std::vector<AlbumPhotoLayout::Attachment> AlbumPhotoLayout::GetAttachments(int Type, int Page, int Slot) {
  switch (Type) {
    case 1:
      return {Tape("Tape_01.png", {0.165, 0.21}, {1.65, 1.65}), Tape("Tape_05.png", {0.865, 0.205}, {1.65, 1.65}),
              Tape("Tape_04.png", {0.16, 0.772}, {1.65, 1.65})};
    case 2:
      return {Tape("Tape_07.png", {0.285, 0.17}, {2.84, 1.25}), Tape("Tape_09.png", {0.862, 0.805}, {0.9, 1.45})};
    case 3:
      return {Tape("Tape_06.png", {0.845, 0.225}, {1.65, 1.65}), Tape("Tape_13.png", {0.145, 0.775}, {1.65, 1.65})};
    case 4:
      return {Tape("Tape_10.png", {0.148, 0.19}, {1.65, 1.65}), Tape("Tape_02.png", {0.845, 0.745}, {1.65, 1.65})};
    case 5:
      return {Tape("Tape_11.png", {0.848, 0.14}, {1.1, 0.62}), Tape("Tape_08.png", {0.085, 0.62}, {1.35, 2.85})};
    case 6:
      return {Tape("Tape_03.png", {0.136, 0.23}, {1.45, 1.45}), Tape("Tape_04.png", {0.85, 0.235}, {1.65, 1.65}),
              Tape("Tape_03.png", {0.86, 0.782}, {1.5, 1.5})};
    case PaperClipType: {
      // Unlike the warp lookup, a page or slot out of range takes the nearest cell: page 7 reads
      // row 5. GetPaperClipImage gets the raw slot and still agrees, since slot 9 gives column 3
      // and the bottom clip.
      const size_t Row = static_cast<size_t>(std::clamp(Page, 0, NumberOfPages - 1));
      const size_t Column = static_cast<size_t>(std::clamp(Slot, 0, PhotosPerPage - 1));
      double X = 0.215;
      // The top clips sit right of the middle, in slot 0 slightly further right on page 0 than on
      // later pages. Slots 2 and 3 keep 0.215.
      if (Column == 0) X = Row == 0 ? 0.748 : 0.741;
      if (Column == 1) X = 0.778;
      const Vec2 Size = Column < 2 ? Vec2{0.85, 1.8} : Vec2{0.99, 1.95};
      return {{GetPaperClipImage(Slot), {X, ClipY[Row][Column]}, Size, ClipAlpha}};
    }
    default:
      return {};
  }
}
