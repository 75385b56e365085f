/*
 * Checks where PlaceLabels puts the IDs of areas on a picture and how large it writes them, with a
 * made-up text measure so that widths can be worked out by hand. A test builds requests (the text,
 * the box inside the area, the box around it) and a LabelRoom of what the picture already holds,
 * then looks at the optional labels that come back. Taken boxes and other labels must stay
 * uncovered. Lines, pictures and names over the ground give way when no room is left, so they are
 * tried both with room to spare and with none.
 */
#include "tools/PlaceholderTree/HotspotLabels.h"

#include <gtest/gtest.h>

namespace placeholder_tests {
namespace {

using namespace PlaceholderTree;

// A monospaced stand-in: every character is half the size wide, a line is the size tall.
const TextMeasure Mono{[](std::string_view Text, int Size) { return static_cast<int>(Text.size()) * Size / 2; },
                       [](int Size) { return Size; }};

// The smallest and largest text size allowed. With Mono, a nine-character ID is 36 wide at 8 and
// 90 wide at 20.
constexpr int Least = 8, Most = 20;

// Shared edges count as within, so a box lies within itself.
bool Within(const PixelBox& Inner, const PixelBox& Outer) {
  return Inner.X >= Outer.X && Inner.Y >= Outer.Y && Inner.X + Inner.Width <= Outer.X + Outer.Width &&
         Inner.Y + Inner.Height <= Outer.Y + Outer.Height;
}

// Around reaches 4 pixels past Inside on all sides, hence the 8 added to width and height.
LabelRequest Area(const std::string& ID, PixelBox Inside) {
  return {{ID}, Inside, {Inside.X - 4, Inside.Y - 4, Inside.Width + 8, Inside.Height + 8}};
}

// Whatever the areas, every label is whole, inside the picture, and lies over no other label
// and no taken box.
void ExpectApart(const std::vector<std::optional<PlacedLabel>>& Labels, const LabelRoom& Room) {
  for (size_t Index = 0; Index < Labels.size(); ++Index) {
    ASSERT_TRUE(Labels[Index]) << "label " << Index;
    const PixelBox& Box = Labels[Index]->Box;
    EXPECT_FALSE(Labels[Index]->Layout.bShortened) << "label " << Index;
    EXPECT_TRUE(Within(Box, {0, 0, Room.Width, Room.Height})) << "label " << Index;
    for (const PixelBox& Taken : Room.Taken) EXPECT_FALSE(Overlap(Box, Taken)) << "label " << Index;
    for (size_t Other = Index + 1; Other < Labels.size(); ++Other) {
      EXPECT_FALSE(Overlap(Box, Labels[Other]->Box)) << "labels " << Index << " and " << Other;
    }
  }
}

TEST(HotspotLabelsTest, AnIDGoesInTheMiddleOfItsAreaAsLargeAsItFits) {
  const LabelRoom Room{1000, 600, {}, {}, {}, {}};
  struct Case {
    PixelBox Inside;
    int Size;
  };
  // "Scene1To3" has nine characters, so the wide area takes it at the largest size, 90 across. In
  // the narrow one, size 16 would make the text 9 * 16 / 2 = 72, exactly the area's width; the
  // expected 15 (67 wide) means that a label needs some room beyond its letters.
  for (const Case& Each : {Case{{100, 100, 400, 200}, Most}, Case{{100, 100, 72, 200}, 15}}) {
    const auto Labels = PlaceLabels({Area("Scene1To3", Each.Inside)}, Room, Least, Most, Mono);
    ASSERT_TRUE(Labels[0]);
    EXPECT_EQ(Labels[0]->Layout.PixelSize, Each.Size);
    EXPECT_EQ(Labels[0]->Layout.Lines, std::vector<std::string>{"Scene1To3"});
    const PixelBox& Box = Labels[0]->Box;
    EXPECT_TRUE(Within(Box, Each.Inside));
    // Boxes lie on whole pixels, so a label can be half a pixel off the middle; dividing by 2.0
    // keeps that half in the comparison.
    EXPECT_NEAR(Box.X + Box.Width / 2.0, Each.Inside.X + Each.Inside.Width / 2.0, 1.0);
    EXPECT_NEAR(Box.Y + Box.Height / 2.0, Each.Inside.Y + Each.Inside.Height / 2.0, 1.0);
  }
}

TEST(HotspotLabelsTest, LabelsKeepApartFromOneAnotherAndFromTakenBoxes) {
  struct Case {
    const char* What;
    std::vector<LabelRequest> Areas;
    std::vector<PixelBox> Taken;
  };
  // The tiny areas are the tightest case. Their surrounding boxes end at 590 - 4 + 14 = 600, the
  // picture's foot, so nothing fits below them, and a six-character ID is 24 wide at size 8 while
  // the areas are 12 apart, so the labels cannot simply stand in one row above.
  for (const Case& Each : {
           Case{"one area drawn twice, in two states",
                {Area("Scene9Cushion", {300, 200, 200, 150}), Area("Scene9Cushion", {300, 200, 200, 150})},
                {}},
           Case{"a small area in the middle of a large one",
                {Area("Scene9Cushion", {200, 150, 400, 300}), Area("Scene9CarKeys", {330, 270, 140, 60})},
                {}},
           Case{"the picture's name across the area's middle",
                {Area("Scene14Car", {200, 150, 600, 300})},
                {{250, 280, 500, 40}}},
           Case{"three tiny areas side by side at the picture's foot",
                {Area("Dial_1", {400, 590, 6, 6}), Area("Dial_2", {412, 590, 6, 6}), Area("Dial_3", {424, 590, 6, 6})},
                {}},
       }) {
    // ExpectApart reports label numbers alone, so the trace tells which case failed.
    SCOPED_TRACE(Each.What);
    const LabelRoom Room{1000, 600, Each.Taken, {}, {}, {}};
    ExpectApart(PlaceLabels(Each.Areas, Room, Least, Most, Mono), Room);
  }
}

TEST(HotspotLabelsTest, AnAreaTooSmallForItsIDHasItWholeJustBesideIt) {
  const LabelRoom Room{1000, 600, {}, {}, {}, {}};
  // At size 8 "coinslot" is already 32 wide, far more than the 12 pixels inside.
  const LabelRequest Coin{{"coinslot"}, {500, 300, 12, 12}, {496, 296, 20, 20}};
  const auto Labels = PlaceLabels({Coin}, Room, Least, Most, Mono);
  ASSERT_TRUE(Labels[0]);
  EXPECT_EQ(Labels[0]->Layout.Lines, std::vector<std::string>{"coinslot"});
  const PixelBox& Box = Labels[0]->Box;
  EXPECT_FALSE(Overlap(Box, Coin.Around));
  // The surrounding box ends at 296 + 20 = 316, so the label's top must lie between 316 and 320.
  EXPECT_GE(Box.Y, Coin.Around.Y + Coin.Around.Height) << "below it";
  EXPECT_LE(Box.Y, Coin.Around.Y + Coin.Around.Height + 4) << "just below it";
}

// Lines of other areas and pictures laid over the ground are avoided where the area leaves room
// elsewhere; where it leaves none, the label still goes in.
TEST(HotspotLabelsTest, LinesAndPicturesOverTheGroundAreAvoidedWhereTheAreaLeavesRoom) {
  const LabelRequest Door = Area("Scene10Door", {100, 100, 300, 300});
  // Covers the area's centre, where a label would otherwise go, and leaves 100 free rows above and
  // below.
  const PixelBox Middle{150, 200, 200, 100};
  for (const bool bLine : {true, false}) {
    // Made afresh for both passes, so that the second tests a picture without the first pass's
    // line.
    LabelRoom Room{1000, 600, {}, {}, {}, {}};
    (bLine ? Room.Lines : Room.Pictures).push_back(Middle);
    const auto Labels = PlaceLabels({Door}, Room, Least, Most, Mono);
    ASSERT_TRUE(Labels[0]);
    EXPECT_FALSE(Overlap(Labels[0]->Box, Middle)) << (bLine ? "a line" : "a picture");
    EXPECT_TRUE(Within(Labels[0]->Box, Door.Inside));

    (bLine ? Room.Lines : Room.Pictures).push_back(Door.Inside);
    // With the whole area covered an overlap cannot be avoided, so the label is just required to
    // stay inside.
    const auto Covered = PlaceLabels({Door}, Room, Least, Most, Mono);
    ASSERT_TRUE(Covered[0]) << (bLine ? "a line" : "a picture") << " over all of it";
    EXPECT_TRUE(Within(Covered[0]->Box, Door.Inside));
  }
}

// A picture laid over the ground writes its name there, over any ID beneath it: the ID goes
// elsewhere in its area, else beside it, and under the name only where nothing else is left.
TEST(HotspotLabelsTest, NamesOfPicturesOverTheGroundAreLeftReadable) {
  struct Case {
    const char* What;
    LabelRequest Request;
    PixelBox Name;
    bool bWithinItsArea;
  };
  // The first name leaves 100 rows free above and below it in the area. The second leaves 10,
  // which a line of 8 would fit by height alone, yet the label is expected outside: such a strip
  // is too narrow once room around the text is counted.
  for (const Case& Each : {
           Case{"a name across the area's middle", Area("Scene10Door", {100, 100, 300, 300}), {100, 200, 300, 100}, true},
           Case{"a name over all the middle of a small area", Area("Scene9CarKeys", {330, 270, 140, 60}), {200, 280, 400, 40},
                false},
       }) {
    SCOPED_TRACE(Each.What);
    LabelRoom Room{1000, 600, {}, {}, {}, {Each.Name}};
    const auto Labels = PlaceLabels({Each.Request}, Room, Least, Most, Mono);
    ASSERT_TRUE(Labels[0]);
    EXPECT_FALSE(Overlap(Labels[0]->Box, Each.Name));
    EXPECT_EQ(Within(Labels[0]->Box, Each.Request.Inside), Each.bWithinItsArea);
  }
  // No spot is free of the name here, so the label's existence is all that is asked for.
  LabelRoom Covered{1000, 600, {}, {}, {}, {{0, 0, 1000, 600}}};
  EXPECT_TRUE(PlaceLabels({Area("Scene10Door", {100, 100, 300, 300})}, Covered, Least, Most, Mono)[0])
      << "a name over the whole picture";
}

}  // namespace
}  // namespace placeholder_tests
