#include "tools/PlaceholderTree/PlaceholderPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/PlaceholderTree/HotspotDrawing.h"

namespace PlaceholderTree {

namespace {

using platform::Image;

using Box = PixelBox;

constexpr int MostLabelSize = 80;
constexpr Rgb NameColour{0.97, 0.97, 0.93};
// What lies beneath shows through a layer's inside at about half strength, through a veil at
// about two thirds.
constexpr uint8_t SeeThroughAlpha = 128;
constexpr uint8_t VeilAlpha = 80;
// An interface picture this tall or taller may carry the interface's own text.
constexpr int PanelHeight = 100;

// FNV-1a: the same colours on every build, so the tree only changes where the game did.
uint32_t StableHash(std::string_view Text) {
  uint32_t Hash = 2166136261u;
  for (const char Each : Text) Hash = (Hash ^ static_cast<uint8_t>(Each)) * 16777619u;
  return Hash;
}

Rgb FromHsl(double Hue, double Saturation, double Lightness) {
  const double Chroma = (1.0 - std::abs(2.0 * Lightness - 1.0)) * Saturation;
  const double Sector = std::fmod(Hue / 60.0, 6.0);
  const double Second = Chroma * (1.0 - std::abs(std::fmod(Sector, 2.0) - 1.0));
  const double Light = Lightness - Chroma / 2.0;
  const Rgb Steps[6] = {{Chroma, Second, 0}, {Second, Chroma, 0}, {0, Chroma, Second},
                        {0, Second, Chroma}, {Second, 0, Chroma}, {Chroma, 0, Second}};
  const Rgb& Step = Steps[std::clamp(static_cast<int>(Sector), 0, 5)];
  return {Step.R + Light, Step.G + Light, Step.B + Light};
}

struct Family {
  double Hue, Saturation, Lightness;
};

Family FamilyOf(PictureKind Kind) {
  switch (Kind) {
    case PictureKind::Background: return {212.0, 0.35, 0.36};
    case PictureKind::LocationObject: return {128.0, 0.45, 0.38};
    case PictureKind::CloseUp: return {276.0, 0.35, 0.40};
    case PictureKind::Item: return {30.0, 0.75, 0.46};
    case PictureKind::Interface: return {188.0, 0.15, 0.42};
    case PictureKind::ShaderData:
    case PictureKind::ColourTable: break;
  }
  return {0.0, 0.0, 1.0};
}

// The kind's family, shifted a little by the name so that neighbouring pictures tell apart.
Rgb FillColour(PictureKind Kind, std::string_view AssetPath) {
  const Family Base = FamilyOf(Kind);
  const uint32_t Hash = StableHash(AssetPath);
  const double HueShift = static_cast<double>(Hash % 25) - 12.0;
  const double LightShift = (static_cast<double>((Hash >> 8) % 17) - 8.0) / 100.0;
  return FromHsl(std::fmod(Base.Hue + HueShift + 360.0, 360.0), Base.Saturation, Base.Lightness + LightShift);
}

uint8_t Byte(double Unit) { return static_cast<uint8_t>(std::clamp(std::lround(Unit * 255.0), 0L, 255L)); }

}  // namespace

void Fill(Image& Picture, const PixelBox& Area, const Rgb& Colour, uint8_t Alpha) {
  const int Right = std::min(Area.X + Area.Width, Picture.Width);
  const int Bottom = std::min(Area.Y + Area.Height, Picture.Height);
  const uint8_t Value[4] = {Byte(Colour.R), Byte(Colour.G), Byte(Colour.B), Alpha};
  for (int Y = std::max(Area.Y, 0); Y < Bottom; ++Y) {
    for (int X = std::max(Area.X, 0); X < Right; ++X) std::copy(Value, Value + 4, Picture.PixelAt(X, Y));
  }
}

void Outline(Image& Picture, const PixelBox& Area, int Thickness, const Rgb& Colour) {
  Fill(Picture, {Area.X, Area.Y, Area.Width, Thickness}, Colour, 255);
  Fill(Picture, {Area.X, Area.Y + Area.Height - Thickness, Area.Width, Thickness}, Colour, 255);
  Fill(Picture, {Area.X, Area.Y, Thickness, Area.Height}, Colour, 255);
  Fill(Picture, {Area.X + Area.Width - Thickness, Area.Y, Thickness, Area.Height}, Colour, 255);
}

namespace {

// Coverage laid over the picture in a colour; the text stays opaque on a see-through picture.
void Blend(Image& Picture, const Image& Coverage, int Left, int Top, const Rgb& Colour) {
  for (int Y = 0; Y < Coverage.Height; ++Y) {
    for (int X = 0; X < Coverage.Width; ++X) {
      const int PictureX = Left + X, PictureY = Top + Y;
      if (PictureX < 0 || PictureY < 0 || PictureX >= Picture.Width || PictureY >= Picture.Height) continue;
      const uint8_t Amount = Coverage.PixelAt(X, Y)[3];
      if (Amount == 0) continue;
      const double Share = Amount / 255.0;
      uint8_t* Pixel = Picture.PixelAt(PictureX, PictureY);
      Pixel[0] = Byte(Pixel[0] / 255.0 * (1.0 - Share) + Colour.R * Share);
      Pixel[1] = Byte(Pixel[1] / 255.0 * (1.0 - Share) + Colour.G * Share);
      Pixel[2] = Byte(Pixel[2] / 255.0 * (1.0 - Share) + Colour.B * Share);
      Pixel[3] = std::max(Pixel[3], Amount);
    }
  }
}

}  // namespace

namespace {

// The lines centred in the box: where the first one's top lies, and the box the letters and
// their shadow cover.
struct LinesPlace {
  int Top = 0;
  PixelBox Covered;
};

LinesPlace PlaceLines(const LabelLayout& Layout, const PixelBox& Area, const TextMeasure& Measure) {
  const int LineHeight = Measure.LineHeight(Layout.PixelSize);
  const int Top = (Area.Height - LineHeight * static_cast<int>(Layout.Lines.size())) / 2;
  int Widest = 0;
  for (const std::string& Line : Layout.Lines) Widest = std::max(Widest, Measure.Width(Line, Layout.PixelSize));
  const int Shadow = ShadowOffset(Layout.PixelSize);
  return {Top,
          {Area.X + (Area.Width - Widest) / 2, Area.Y + Top, Widest + Shadow,
           LineHeight * static_cast<int>(Layout.Lines.size()) + Shadow}};
}

}  // namespace

PixelBox DrawLines(Image& Picture, const LabelLayout& Layout, const PixelBox& Area, const Rgb& Colour,
                   const LabelFont& Font) {
  if (!Font.IsLoaded() || Layout.Lines.empty() || Area.Width <= 0 || Area.Height <= 0) return {Area.X, Area.Y, 0, 0};
  const TextMeasure Measure = Font.Measure();
  const int LineHeight = Measure.LineHeight(Layout.PixelSize);
  const LinesPlace Place = PlaceLines(Layout, Area, Measure);
  Image Coverage(Area.Width, Area.Height);
  for (size_t Line = 0; Line < Layout.Lines.size(); ++Line) {
    const int Width = Measure.Width(Layout.Lines[Line], Layout.PixelSize);
    Font.Rasterise(Layout.Lines[Line], Layout.PixelSize, Coverage, (Area.Width - Width) / 2,
                   Place.Top + LineHeight * static_cast<int>(Line));
  }
  const int Shadow = ShadowOffset(Layout.PixelSize);
  Blend(Picture, Coverage, Area.X + Shadow, Area.Y + Shadow, {0.05, 0.05, 0.08});
  Blend(Picture, Coverage, Area.X, Area.Y, Colour);
  return Place.Covered;
}

PixelBox DrawWords(Image& Picture, const std::vector<std::string>& Words, const PixelBox& Area, int MostSize,
                   const LabelFont& Font) {
  if (!Font.IsLoaded()) return {Area.X, Area.Y, 0, 0};
  const LabelLayout Layout = FitLabel(Words, Area.Width, Area.Height, LeastLabelSize, MostSize, Font.Measure());
  return DrawLines(Picture, Layout, Area, NameColour, Font);
}

namespace {

Box Inset(const Box& Area, int By) { return {Area.X + By, Area.Y + By, Area.Width - 2 * By, Area.Height - 2 * By}; }

// Where a single picture's name goes, so that what the game lays over it leaves it readable: a
// base picture's across its middle, below the message label; a close-up's across the band below,
// clear of the name of the location beneath; a see-through one's in the lower part, in one of a
// dozen places chosen by its name, so the layers of one screen spread theirs; a larger interface
// picture's (a panel, a button) in a small band at its top, above the texts the interface writes
// on it, or at its foot when it lies over another panel, whose band is at the top.
Box NameBox(const PictureOrder& Order, const Box& Inner) {
  if (Order.Kind == PictureKind::Background) {
    return {Inner.X, Inner.Y + Inner.Height * 2 / 5, Inner.Width, Inner.Height / 5};
  }
  if (Order.Cover == Opacity::CloseUp) return {Inner.X, Inner.Y + Inner.Height * 3 / 5, Inner.Width, Inner.Height / 5};
  if (Order.Cover == Opacity::Veil) {
    const uint32_t Place = StableHash(Order.AssetPath) % 12;
    const int Width = Inner.Width / 3, Height = Inner.Height / 10;
    return {Inner.X + static_cast<int>(Place % 3) * Width,
            Inner.Y + Inner.Height * 3 / 5 + static_cast<int>(Place / 3) * Height, Width, Height};
  }
  if (Order.Kind == PictureKind::Interface && Inner.Height >= PanelHeight) {
    const int Band = Inner.Height / 4;
    return {Inner.X, Order.bLaidOver ? Inner.Y + Inner.Height - Band : Inner.Y, Inner.Width, Band};
  }
  return Inner;
}

uint8_t InsideAlpha(Opacity Cover) {
  switch (Cover) {
    case Opacity::Solid: return 255;
    case Opacity::SeeThrough:
    case Opacity::CloseUp: return SeeThroughAlpha;
    case Opacity::Veil: return VeilAlpha;
  }
  return 255;
}

// Each tile's blue is its place in the row; red grows across it and green down it.
Image IdentityColourTable() {
  constexpr int Side = ColourTableSide;
  Image Table(Side * Side, Side);
  for (int Y = 0; Y < Side; ++Y) {
    for (int X = 0; X < Side * Side; ++X) {
      uint8_t* Pixel = Table.PixelAt(X, Y);
      Pixel[0] = Byte((X % Side) / (Side - 1.0));
      Pixel[1] = Byte(Y / (Side - 1.0));
      Pixel[2] = Byte((X / Side) / (Side - 1.0));
      Pixel[3] = 255;
    }
  }
  return Table;
}

// A frame's border: dark, but light and broad around a close-up, which lies over a location of
// any colour.
int BorderThickness(const PictureOrder& Order, const Box& Cell) {
  const int Side = std::min(Cell.Width, Cell.Height);
  return Order.Cover == Opacity::CloseUp ? std::clamp(Side / 36, 2, 24) : std::clamp(Side / 48, 1, 8);
}

void DrawBorder(Image& Picture, const PictureOrder& Order, const Box& Cell, const Rgb& Colour) {
  const double Base = Order.Cover == Opacity::CloseUp ? 0.6 : 0.0;
  Outline(Picture, Cell, BorderThickness(Order, Cell),
          {Base + Colour.R * 0.4, Base + Colour.G * 0.4, Base + Colour.B * 0.4});
}

// Words a cell writes, in a box of it, at most that large.
struct CellText {
  std::vector<std::string> Words;
  Box Area;
  int MostSize;
};

// A single picture's name (once per window's height when it is taller); a sheet's cell index
// above its name.
std::vector<CellText> TextsOfCell(const PictureOrder& Order, const Box& Cell, int Index) {
  const Box Inner = Inset(Cell, BorderThickness(Order, Cell) + std::max(1, std::min(Cell.Width, Cell.Height) / 40));
  if (Inner.Width <= 0 || Inner.Height <= 0) return {};
  const std::vector<std::string> Name = WordsOfName(StemOf(Order.AssetPath));
  std::vector<CellText> Texts;
  if (Order.HFrames * Order.VFrames == 1) {
    const int Repeats = std::max(1, Order.NameRepeats);
    for (int Repeat = 0; Repeat < Repeats; ++Repeat) {
      const int Top = Inner.Y + Inner.Height * Repeat / Repeats;
      const int Bottom = Inner.Y + Inner.Height * (Repeat + 1) / Repeats;
      const Box Area = NameBox(Order, {Inner.X, Top, Inner.Width, Bottom - Top});
      Texts.push_back({Name, Area, std::min(MostLabelSize, std::max(LeastLabelSize, Area.Height / 2))});
    }
    return Texts;
  }
  const int IndexHeight = Inner.Height * 11 / 20;
  Texts.push_back({{std::to_string(Index)}, {Inner.X, Inner.Y, Inner.Width, IndexHeight}, MostLabelSize});
  const Box NameArea{Inner.X, Inner.Y + IndexHeight, Inner.Width, Inner.Height - IndexHeight};
  Texts.push_back({Name, NameArea, std::min(MostLabelSize, NameArea.Height / 2)});
  return Texts;
}

// Answers the boxes its names cover.
std::vector<PixelBox> DrawCell(Image& Picture, const PictureOrder& Order, const Box& Cell, int Index,
                               const LabelFont& Font) {
  const bool bSheet = Order.HFrames * Order.VFrames > 1;
  Rgb Colour = FillColour(Order.Kind, Order.AssetPath);
  // Neighbouring cells of a sheet differ in shade, so the grid reads at a glance.
  if (bSheet && (Index + Index / Order.HFrames) % 2 == 1) Colour = {Colour.R * 0.85, Colour.G * 0.85, Colour.B * 0.85};
  Fill(Picture, Cell, Colour, InsideAlpha(Order.Cover));
  DrawBorder(Picture, Order, Cell, Colour);
  std::vector<PixelBox> Names;
  for (const CellText& Text : TextsOfCell(Order, Cell, Index)) {
    Names.push_back(DrawWords(Picture, Text.Words, Text.Area, Text.MostSize, Font));
  }
  return Names;
}

}  // namespace

// Its own copy of the font: the game's fallback font is the game thread's.
LabelFont::LabelFont() : Typeface(platform::Font::LoadFile(platform::Font::FallbackFontPath)) {}

TextMeasure LabelFont::Measure() const {
  return {[this](std::string_view Text, int Size) {
            std::lock_guard Guard(Lock);
            return Typeface->MeasureWidth(Text, Size);
          },
          [this](int Size) {
            std::lock_guard Guard(Lock);
            return Typeface->GetLineHeight(Size);
          }};
}

void LabelFont::Rasterise(std::string_view Line, int PixelSize, Image& Target, int X, int Y) const {
  std::lock_guard Guard(Lock);
  Typeface->Rasterise(Line, PixelSize, Target, X, Y);
}

std::string StemOf(std::string_view AssetPath) {
  const size_t Slash = AssetPath.rfind('/');
  std::string_view Name = Slash == std::string_view::npos ? AssetPath : AssetPath.substr(Slash + 1);
  return std::string(Name.substr(0, Name.find('.')));
}

Image DrawPicture(const PictureOrder& Order, const LabelFont& Font) {
  if (Order.Kind == PictureKind::ColourTable) return IdentityColourTable();
  const int Columns = std::max(1, Order.HFrames), Rows = std::max(1, Order.VFrames);
  const int CellWidth = std::max(1, Order.FrameWidth), CellHeight = std::max(1, Order.FrameHeight);
  Image Picture(CellWidth * Columns, CellHeight * Rows);
  if (Order.Kind == PictureKind::ShaderData) {
    std::fill(Picture.Pixels.begin(), Picture.Pixels.end(), uint8_t{255});
    return Picture;
  }
  std::vector<PixelBox> Names;
  for (int Row = 0; Row < Rows; ++Row) {
    for (int Column = 0; Column < Columns; ++Column) {
      const std::vector<PixelBox> Cell = DrawCell(
          Picture, Order, {Column * CellWidth, Row * CellHeight, CellWidth, CellHeight}, Row * Columns + Column, Font);
      Names.insert(Names.end(), Cell.begin(), Cell.end());
    }
  }
  if (!Order.Hotspots.empty()) DrawHotspots(Picture, Order, Names, Font);
  return Picture;
}

std::vector<platform::Rect2> NameBoxesOf(const PictureOrder& Order, const LabelFont& Font) {
  if (Order.Kind == PictureKind::ColourTable || Order.Kind == PictureKind::ShaderData || !Font.IsLoaded()) return {};
  const Box Cell{0, 0, std::max(1, Order.FrameWidth), std::max(1, Order.FrameHeight)};
  const TextMeasure Measure = Font.Measure();
  std::vector<platform::Rect2> Boxes;
  for (const CellText& Text : TextsOfCell(Order, Cell, 0)) {
    const LabelLayout Layout =
        FitLabel(Text.Words, Text.Area.Width, Text.Area.Height, LeastLabelSize, Text.MostSize, Measure);
    if (Layout.Lines.empty()) continue;
    const PixelBox Covered = PlaceLines(Layout, Text.Area, Measure).Covered;
    Boxes.push_back({{double(Covered.X) / Cell.Width, double(Covered.Y) / Cell.Height},
                     {double(Covered.Width) / Cell.Width, double(Covered.Height) / Cell.Height}});
  }
  return Boxes;
}

}  // namespace PlaceholderTree
