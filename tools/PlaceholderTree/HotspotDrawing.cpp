/*
 * Paints the marks of a ground picture in two passes: first the outlines, then the IDs.
 * DrawHotspots turns outlines from fractions into pixels, hands them to OutlineShape, and in the
 * same loop collects the boxes that labels should avoid and one label request per mark.
 * PlaceLabels runs only after that loop, because a label has to know the lines of areas drawn
 * after its own. Requests and answers share one index with the drawing order, which is how a label
 * finds its colour again. Without a loaded font the outlines stay and no ID is written.
 */
#include "tools/PlaceholderTree/HotspotDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Core/PickShape.h"
#include "tools/PlaceholderTree/HotspotLabels.h"
#include "tools/PlaceholderTree/ScreenBoxes.h"

namespace PlaceholderTree {

namespace {

// A dark line along the inside of each outline, so it reads on light and dark grounds alike.
constexpr double EdgeShade = 0.25;
constexpr double EdgeWidth = 1.0;

// Projects the point onto the segment and holds the share within 0 to 1, so a point beyond an end
// is measured to that end. Length is the squared length, as the division needs: from (0, 0) to
// (10, 0), the point (15, 0) gives 150 / 100, held to 1, and a distance of 5. Two equal ends give
// share 0 instead of a division by zero.
double DistanceToSegment(platform::Vec2 Point, platform::Vec2 From, platform::Vec2 To) {
  const platform::Vec2 Along = To - From;
  const double Length = Along.x * Along.x + Along.y * Along.y;
  const double Share =
      Length > 0.0 ? std::clamp(((Point.x - From.x) * Along.x + (Point.y - From.y) * Along.y) / Length, 0.0, 1.0) : 0.0;
  return Point.DistanceTo(From + Along * Share);
}

// The modulo joins the last vertex to the first, so the closing edge counts too. With no vertices
// the answer stays the largest double.
double DistanceToEdge(platform::Vec2 Point, const std::vector<platform::Vec2>& Vertices) {
  double Least = std::numeric_limits<double>::max();
  for (size_t Index = 0; Index < Vertices.size(); ++Index) {
    Least = std::min(Least, DistanceToSegment(Point, Vertices[Index], Vertices[(Index + 1) % Vertices.size()]));
  }
  return Least;
}

// The whole pixels the points' bounds touch.
PixelBox PixelBoundsOf(const std::vector<platform::Vec2>& Vertices) {
  // Rounding outward keeps partly touched pixels: 2.3 to 5.1 gives X 2 and width 4. An upright or
  // level edge on whole pixels gives a width or height of 0, which is why an edge's box is grown
  // before use.
  const platform::Rect2 Bounds = BoundsOf(Vertices);
  const int X = static_cast<int>(std::floor(Bounds.position.x)), Y = static_cast<int>(std::floor(Bounds.position.y));
  return {X, Y, static_cast<int>(std::ceil(Bounds.End().x)) - X, static_cast<int>(std::ceil(Bounds.End().y)) - Y};
}

// The room for a label within the outline: its bounds within the line, shrunk about their middle
// until every corner lies inside the shape (a circle's or a turned polygon's).
PixelBox RoomWithin(const std::vector<platform::Vec2>& Vertices, int Inset) {
  const PixelBox Bounds = PixelBoundsOf(Vertices);
  const double MiddleX = Bounds.X + Bounds.Width / 2.0, MiddleY = Bounds.Y + Bounds.Height / 2.0;
  // The inset comes off after the scaling, so it stays the same number of pixels: bounds of 100 by
  // 40 with an inset of 5 try 90 by 30 first, then about 85 by 28.
  for (double Share = 1.0; Share > 0.05; Share -= 0.05) {
    const double HalfWidth = Bounds.Width * Share / 2.0 - Inset, HalfHeight = Bounds.Height * Share / 2.0 - Inset;
    if (HalfWidth <= 0.0 || HalfHeight <= 0.0) break;
    const platform::Vec2 Corners[4] = {{MiddleX - HalfWidth, MiddleY - HalfHeight},
                                       {MiddleX + HalfWidth, MiddleY - HalfHeight},
                                       {MiddleX + HalfWidth, MiddleY + HalfHeight},
                                       {MiddleX - HalfWidth, MiddleY + HalfHeight}};
    const bool bInside = std::all_of(std::begin(Corners), std::end(Corners), [&](platform::Vec2 Corner) {
      // A corner on the edge itself counts as inside.
      return platform::PolygonHasPoint(Vertices, Corner) || DistanceToEdge(Corner, Vertices) < 1.0;
    });
    if (bInside) {
      return {static_cast<int>(std::ceil(MiddleX - HalfWidth)), static_cast<int>(std::ceil(MiddleY - HalfHeight)),
              static_cast<int>(std::floor(2.0 * HalfWidth)), static_cast<int>(std::floor(2.0 * HalfHeight))};
    }
  }
  // A box without size tells the placement that nothing fits inside, and the ID is then tried
  // beside its area.
  return {static_cast<int>(MiddleX), static_cast<int>(MiddleY), 0, 0};
}

Rgb RgbOf(HotspotKind Kind) {
  const HotspotColour Colour = ColourOf(Kind);
  return {Colour[0] / 255.0, Colour[1] / 255.0, Colour[2] / 255.0};
}

std::vector<platform::Vec2> InPixels(const std::vector<platform::Vec2>& Fractions, const platform::Image& Picture) {
  std::vector<platform::Vec2> Pixels;
  for (const platform::Vec2& Each : Fractions) Pixels.push_back({Each.x * Picture.Width, Each.y * Picture.Height});
  return Pixels;
}

}  // namespace

void OutlineShape(platform::Image& Picture, const std::vector<platform::Vec2>& Vertices, double Thickness,
                  const Rgb& Colour) {
  if (Vertices.size() < 3) return;
  // Only the pixels near an edge can be on the line.
  for (size_t Index = 0; Index < Vertices.size(); ++Index) {
    const platform::Vec2 From = Vertices[Index], To = Vertices[(Index + 1) % Vertices.size()];
    const PixelBox Near = Grown(PixelBoundsOf({From, To}), static_cast<int>(std::ceil(Thickness)));
    const int Right = std::min(Near.X + Near.Width, Picture.Width);
    const int Bottom = std::min(Near.Y + Near.Height, Picture.Height);
    for (int Y = std::max(Near.Y, 0); Y < Bottom; ++Y) {
      for (int X = std::max(Near.X, 0); X < Right; ++X) {
        const platform::Vec2 Middle{X + 0.5, Y + 0.5};
        // The middle of the pixel decides. The distance alone would paint both sides of the edge;
        // the inside test keeps the line within the shape. For an upright edge at x = 10 with the
        // shape to its right and a thickness of 3, the middles 10.5, 11.5 and 12.5 pass, so the
        // line is three pixels wide.
        if (DistanceToSegment(Middle, From, To) < Thickness && platform::PolygonHasPoint(Vertices, Middle)) {
          Fill(Picture, {X, Y, 1, 1}, Colour);
        }
      }
    }
  }
}

void DrawHotspots(platform::Image& Picture, const PictureOrder& Ground, const std::vector<PixelBox>& Taken,
                  const LabelFont& Font) {
  const std::vector<HotspotMark>& Marks = Ground.Hotspots;
  // Follows the shorter side but stays at 2 pixels or more: a side of 1080 gives 6, one of 180
  // gives 1, raised to 2.
  const double Thickness = std::max(2.0, std::round(std::min(Picture.Width, Picture.Height) / 180.0));
  // Exits last, so that no other outline breaks theirs.
  std::vector<const HotspotMark*> Drawn;
  for (const HotspotMark& Each : Marks) Drawn.push_back(&Each);
  // Stable, so marks within either group keep their order. Requests and labels follow Drawn from
  // here on, not Marks.
  std::stable_partition(Drawn.begin(), Drawn.end(),
                        [](const HotspotMark* Each) { return Each->Kind != HotspotKind::Exit; });
  LabelRoom Room{Picture.Width, Picture.Height, Taken, {}, {}, {}};
  for (const PictureOver& Over : Ground.PicturesOver) {
    Room.Pictures.push_back(PixelBoundsOf(InPixels({Over.Box.position, Over.Box.End()}, Picture)));
  }
  for (const platform::Rect2& Name : Ground.NamesOver) {
    Room.NamesOver.push_back(PixelBoundsOf(InPixels({Name.position, Name.End()}, Picture)));
  }
  std::vector<LabelRequest> Requests;
  for (const HotspotMark* Each : Drawn) {
    const std::vector<platform::Vec2> Vertices = InPixels(Each->Outline, Picture);
    // A label crossing another area's line reads as that area's.
    for (size_t Index = 0; Index < Vertices.size(); ++Index) {
      const platform::Vec2 From = Vertices[Index], To = Vertices[(Index + 1) % Vertices.size()];
      // A slanting edge is entered as its whole bounding box: one from (0, 0) to (100, 100) bars
      // that entire square to labels that keep clear of lines.
      Room.Lines.push_back(Grown(PixelBoundsOf({From, To}), static_cast<int>(Thickness + EdgeWidth)));
    }
    const Rgb Colour = RgbOf(Each->Kind);
    // The dark line goes first and a pixel wider, so the coloured one leaves only its inner rim
    // showing. In the other order it would hide the colour.
    OutlineShape(Picture, Vertices, Thickness + EdgeWidth,
                 {Colour.R * EdgeShade, Colour.G * EdgeShade, Colour.B * EdgeShade});
    OutlineShape(Picture, Vertices, Thickness, Colour);
    // The ID goes in as one word, so it is not wrapped at its underscores.
    Requests.push_back(
        {{Each->ID}, RoomWithin(Vertices, static_cast<int>(Thickness + EdgeWidth) + 2), PixelBoundsOf(Vertices)});
  }
  if (!Font.IsLoaded()) return;
  // A picture 1080 pixels high allows letters of 1080 / 22 = 49; on a low picture the least size
  // wins, so the range is never upside down.
  const int MostSize = std::max(LeastLabelSize, Picture.Height / PictureHeightsPerLabel);
  const std::vector<std::optional<PlacedLabel>> Labels =
      PlaceLabels(Requests, Room, LeastLabelSize, MostSize, Font.Measure());
  for (size_t Index = 0; Index < Labels.size(); ++Index) {
    if (!Labels[Index]) continue;
    const PlacedLabel& Label = *Labels[Index];
    // The placed box includes the shadow, which comes off again to leave the room of the letters
    // alone.
    const int Shadow = ShadowOffset(Label.Layout.PixelSize);
    DrawLines(Picture, Label.Layout, {Label.Box.X, Label.Box.Y, Label.Box.Width - Shadow, Label.Box.Height - Shadow},
              RgbOf(Drawn[Index]->Kind), Font);
  }
}

}  // namespace PlaceholderTree
