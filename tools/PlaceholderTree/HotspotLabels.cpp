/*
 * Finds places for labels greedily: a label once placed is never moved, and later ones must work
 * around it. PlaceLabels sends the requests, smallest room first, through a single Placer, whose
 * list of placed boxes starts with those taken already and grows with every success. For a
 * request, Place tries the inside of the area, then the four sides around it, then the inside
 * again with the loosest demands. Candidate boxes come from Within and Beside, IsFree judges them,
 * and Keep records the one chosen.
 */
#include "tools/PlaceholderTree/HotspotLabels.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace PlaceholderTree {

namespace {

// Pixels kept between two labels.
constexpr int Gap = 3;
// Keeping clear of lines and pictures is worth shrinking a label this far, not further.
constexpr double LeastShunningShare = 0.66;

// What a place must keep clear of, beyond the other labels: the most first. Only the last resort
// lies under the names of the pictures over the ground.
enum class Clearance { LinesAndPictures, Lines, LabelsAndNames, LabelsOnly };
// LabelsOnly is left out because Place turns to it by itself, once the places beside the area have
// failed too.
constexpr Clearance Clearances[] = {Clearance::LinesAndPictures, Clearance::Lines, Clearance::LabelsAndNames};

struct Extent {
  int Width, Height;
};

Extent ExtentOf(const LabelLayout& Layout, const TextMeasure& Measure) {
  int Width = 0;
  for (const std::string& Line : Layout.Lines) Width = std::max(Width, Measure.Width(Line, Layout.PixelSize));
  const int Shadow = ShadowOffset(Layout.PixelSize);
  return {Width + Shadow, Measure.LineHeight(Layout.PixelSize) * static_cast<int>(Layout.Lines.size()) + Shadow};
}

double DistanceBetweenMiddles(const PixelBox& A, const PixelBox& B) {
  return std::hypot((A.X + A.Width / 2.0) - (B.X + B.Width / 2.0), (A.Y + A.Height / 2.0) - (B.Y + B.Height / 2.0));
}

// Keeps references to the room and the measure, so both must outlive it. Placed is its own copy of
// the taken boxes, so the caller's room stays unchanged.
class Placer {
 public:
  Placer(const LabelRoom& Room, const TextMeasure& Measure) : Room(Room), Measure(Measure), Placed(Room.Taken) {}

  std::optional<PlacedLabel> Place(const LabelRequest& Request, int LeastSize, int MostSize);

 private:
  // Each looser clearance returns before the tests it waives, so the order of the tests must match
  // the order of the enum. The picture's borders and the labels already placed hold at every
  // level.
  bool IsFree(const PixelBox& Box, Clearance Keep) const {
    if (Box.X < 0 || Box.Y < 0 || Box.X + Box.Width > Room.Width || Box.Y + Box.Height > Room.Height) return false;
    const auto Clear = [&](const std::vector<PixelBox>& Boxes, int Margin) {
      return std::none_of(Boxes.begin(), Boxes.end(),
                          [&](const PixelBox& Other) { return Overlap(Box, Grown(Other, Margin)); });
    };
    // Growing the other box by the gap enforces the distance: beside a box ending at 50, a label
    // may start at 53 but not at 52.
    if (!Clear(Placed, Gap)) return false;
    if (Keep == Clearance::LabelsOnly) return true;
    if (!Clear(Room.NamesOver, Gap)) return false;
    if (Keep == Clearance::LabelsAndNames) return true;
    if (!Clear(Room.Lines, 0)) return false;
    return Keep != Clearance::LinesAndPictures || Clear(Room.Pictures, 0);
  }
  // The free place of that extent within the room nearest its middle.
  std::optional<PixelBox> Within(const PixelBox& Inside, Extent Size, Clearance Keep) const;
  // Below the area, above it, to its right or to its left, held within the picture.
  std::optional<PixelBox> Beside(const PixelBox& Around, Extent Size, Clearance Keep) const;
  // Records a box only when there is one, so a failed try leaves nothing behind that would block
  // later labels.
  std::optional<PlacedLabel> Keep(const LabelLayout& Layout, const std::optional<PixelBox>& Box) {
    if (!Box) return std::nullopt;
    Placed.push_back(*Box);
    return PlacedLabel{Layout, *Box};
  }

  const LabelRoom& Room;
  const TextMeasure& Measure;
  std::vector<PixelBox> Placed;
};

std::optional<PixelBox> Placer::Within(const PixelBox& Inside, Extent Size, Clearance Keep) const {
  if (Size.Width > Inside.Width || Size.Height > Inside.Height) return std::nullopt;
  // Steps of a quarter label keep the candidates few; at least 1, since a step of 0 would never
  // end the loops. A label 40 wide in a room 105 wide is tried at 0, 10 and so on to 60, and the
  // middle at 32 is added below.
  const int StepX = std::max(1, Size.Width / 4), StepY = std::max(1, Size.Height / 4);
  std::vector<PixelBox> Places;
  for (int Y = Inside.Y; Y + Size.Height <= Inside.Y + Inside.Height; Y += StepY) {
    for (int X = Inside.X; X + Size.Width <= Inside.X + Inside.Width; X += StepX) {
      Places.push_back({X, Y, Size.Width, Size.Height});
    }
  }
  // The middle itself, which the steps may miss.
  Places.push_back({Inside.X + (Inside.Width - Size.Width) / 2, Inside.Y + (Inside.Height - Size.Height) / 2,
                    Size.Width, Size.Height});
  // Nearest to the middle first, so the first free place is the answer. Equal distances keep the
  // order of the scan, upper rows before lower ones.
  std::stable_sort(Places.begin(), Places.end(), [&](const PixelBox& A, const PixelBox& B) {
    return DistanceBetweenMiddles(A, Inside) < DistanceBetweenMiddles(B, Inside);
  });
  for (const PixelBox& Each : Places) {
    if (IsFree(Each, Keep)) return Each;
  }
  return std::nullopt;
}

std::optional<PixelBox> Placer::Beside(const PixelBox& Around, Extent Size, Clearance Keep) const {
  const int MiddleX = Around.X + (Around.Width - Size.Width) / 2;
  const int MiddleY = Around.Y + (Around.Height - Size.Height) / 2;
  const PixelBox Places[] = {{MiddleX, Around.Y + Around.Height + Gap, Size.Width, Size.Height},
                             {MiddleX, Around.Y - Gap - Size.Height, Size.Width, Size.Height},
                             {Around.X + Around.Width + Gap, MiddleY, Size.Width, Size.Height},
                             {Around.X - Gap - Size.Width, MiddleY, Size.Width, Size.Height}};
  for (PixelBox Each : Places) {
    // Slides a place that sticks out back into the picture, which may push it over the area
    // itself; IsFree still decides. The inner max keeps the upper bound from falling below 0 when
    // the label is larger than the picture, as std::clamp requires.
    Each.X = std::clamp(Each.X, 0, std::max(0, Room.Width - Each.Width));
    Each.Y = std::clamp(Each.Y, 0, std::max(0, Room.Height - Each.Height));
    if (IsFree(Each, Keep)) return Each;
  }
  return std::nullopt;
}

std::optional<PlacedLabel> Placer::Place(const LabelRequest& Request, int LeastSize, int MostSize) {
  // The letters fit the room with their shadow.
  const int Shadow = ShadowOffset(MostSize);
  // The shadow of the largest size is taken off, so smaller letters with their smaller shadows fit
  // the room as well.
  const PixelBox Inside{Request.Inside.X, Request.Inside.Y, Request.Inside.Width - Shadow,
                        Request.Inside.Height - Shadow};
  const LabelLayout Fitted = FitLabel(Request.Words, Inside.Width, Inside.Height, LeastSize, MostSize, Measure);
  // A cut ID is not placed yet: a whole one beside the area is preferred to it.
  if (!Fitted.Lines.empty() && !Fitted.bShortened) {
    // Clearance is the outer loop, so a label shrinks as far as it may before it gives up keeping
    // clear of something.
    for (const Clearance Clear : Clearances) {
      const int Least = Clear != Clearance::LabelsAndNames
                            ? std::max(LeastSize, static_cast<int>(Fitted.PixelSize * LeastShunningShare))
                            : LeastSize;
      // Sizes fall by about an eighth: from 30, with a least of 19 (30 times 0.66), the tries are
      // 30, 27, 24, 21 and 19.
      for (int Size = Fitted.PixelSize; Size >= Least; Size -= std::max(1, Size / 8)) {
        const LabelLayout Layout = FitLabel(Request.Words, Inside.Width, Inside.Height, LeastSize, Size, Measure);
        if (Layout.Lines.empty() || Layout.bShortened) break;
        if (auto Placed = Keep(Layout, Within(Request.Inside, ExtentOf(Layout, Measure), Clear))) return Placed;
      }
    }
  }
  // No room inside: the whole ID, small, next to its area.
  const LabelLayout Small = FitLabel(Request.Words, Room.Width / 3, Room.Height / 8, LeastSize,
                                     std::max(LeastSize, MostSize * 2 / 3), Measure);
  if (!Small.Lines.empty() && !Small.bShortened) {
    for (const Clearance Clear : Clearances) {
      if (auto Placed = Keep(Small, Beside(Request.Around, ExtentOf(Small, Measure), Clear))) return Placed;
    }
  }
  // The last resort is back inside at the fitted size, possibly cut, and under names or across
  // lines if need be. It can still fail when other labels fill the room.
  if (Fitted.Lines.empty()) return std::nullopt;
  return Keep(Fitted, Within(Request.Inside, ExtentOf(Fitted, Measure), Clearance::LabelsOnly));
}

}  // namespace

// Strict comparisons, so boxes that merely touch do not overlap: one ending at 10 and one starting
// at 10 are apart.
bool Overlap(const PixelBox& A, const PixelBox& B) {
  return A.X < B.X + B.Width && B.X < A.X + A.Width && A.Y < B.Y + B.Height && B.Y < A.Y + A.Height;
}

// Grows on all four sides, so the size gains twice the amount: a level line's box of 10 by 0 grown
// by 3 becomes 16 by 6.
PixelBox Grown(const PixelBox& Box, int By) { return {Box.X - By, Box.Y - By, Box.Width + 2 * By, Box.Height + 2 * By}; }

std::vector<std::optional<PlacedLabel>> PlaceLabels(const std::vector<LabelRequest>& Requests, const LabelRoom& Room,
                                                    int LeastSize, int MostSize, const TextMeasure& Measure) {
  // Sorts indices, not requests, so the answers can be stored at the places of their requests.
  // Requests with equal room keep their order, which makes the result repeatable.
  std::vector<size_t> Order(Requests.size());
  std::iota(Order.begin(), Order.end(), size_t{0});
  std::stable_sort(Order.begin(), Order.end(), [&](size_t A, size_t B) {
    return static_cast<long>(Requests[A].Inside.Width) * Requests[A].Inside.Height <
           static_cast<long>(Requests[B].Inside.Width) * Requests[B].Inside.Height;
  });
  Placer Labels(Room, Measure);
  std::vector<std::optional<PlacedLabel>> Answers(Requests.size());
  for (const size_t Index : Order) Answers[Index] = Labels.Place(Requests[Index], LeastSize, MostSize);
  return Answers;
}

}  // namespace PlaceholderTree
