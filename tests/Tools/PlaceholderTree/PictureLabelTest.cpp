#include "tools/PlaceholderTree/PictureLabel.h"

#include <gtest/gtest.h>

namespace placeholder_tests {
namespace {

using PlaceholderTree::FitLabel;
using PlaceholderTree::LabelLayout;
using PlaceholderTree::TextMeasure;
using PlaceholderTree::WordsOfName;

// A monospaced stand-in: every character (the ellipsis too) is half the size wide, a line is the
// size tall.
int CharactersOf(std::string_view Text) {
  int Count = 0;
  for (const unsigned char Each : Text) Count += (Each & 0xC0) != 0x80 ? 1 : 0;
  return Count;
}
const TextMeasure Mono{[](std::string_view Text, int Size) { return CharactersOf(Text) * Size / 2; },
                       [](int Size) { return Size; }};

void ExpectInside(const LabelLayout& Layout, int Width, int Height) {
  for (const std::string& Line : Layout.Lines) EXPECT_LE(Mono.Width(Line, Layout.PixelSize), Width) << Line;
  EXPECT_LE(static_cast<int>(Layout.Lines.size()) * Layout.PixelSize, Height);
}

TEST(PictureLabelTest, NamesSplitIntoWordsAtUnderscoresAndSpaces) {
  EXPECT_EQ(WordsOfName("scene35_lightson_coffee"), (std::vector<std::string>{"scene35", "lightson", "coffee"}));
  EXPECT_EQ(WordsOfName("__a  b_"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(WordsOfName("").empty());
}

TEST(PictureLabelTest, TheLargestSizeAtWhichTheWrappedWordsFitIsChosen) {
  struct Case {
    int Width, Height;
    int Size;
    std::vector<std::string> Lines;
  };
  const std::vector<std::string> Words{"scene35", "lightson", "coffee"};
  for (const Case& Each : {
           Case{1000, 40, 40, {"scene35 lightson coffee"}},   // one line, the size capped by the height
           Case{200, 200, 50, {"scene35", "lightson", "coffee"}},  // the widest word decides
           Case{170, 100, 33, {"scene35", "lightson", "coffee"}},  // three lines must fit the height
           Case{700, 1000, 80, {"scene35 lightson", "coffee"}},  // the largest size allowed
       }) {
    const LabelLayout Layout = FitLabel(Words, Each.Width, Each.Height, 9, 80, Mono);
    EXPECT_EQ(Layout.PixelSize, Each.Size) << Each.Width << " x " << Each.Height;
    EXPECT_EQ(Layout.Lines, Each.Lines) << Each.Width << " x " << Each.Height;
    EXPECT_FALSE(Layout.bShortened);
    ExpectInside(Layout, Each.Width, Each.Height);
  }
}

TEST(PictureLabelTest, WhatDoesNotFitAtTheSmallestSizeIsCutAndEndsInAnEllipsis) {
  // 10 pixels: 5 per character, so 6 characters a line and one line.
  LabelLayout Layout = FitLabel({"scene35", "lightson", "coffee"}, 30, 12, 10, 80, Mono);
  EXPECT_TRUE(Layout.bShortened);
  ASSERT_EQ(Layout.Lines.size(), 1u);
  EXPECT_EQ(Layout.Lines[0], "scene\u2026");
  ExpectInside(Layout, 30, 12);

  // Two lines: the first broken inside the long word, the second cut.
  Layout = FitLabel({"scene35", "lightson"}, 30, 20, 10, 80, Mono);
  EXPECT_EQ(Layout.Lines, (std::vector<std::string>{"scene3", "5 lig\u2026"}));
  ExpectInside(Layout, 30, 20);
}

TEST(PictureLabelTest, ABoxTooSmallForOneLineOrOneEllipsisGetsNoLabel) {
  EXPECT_TRUE(FitLabel({"scene1"}, 100, 9, 10, 80, Mono).Lines.empty());
  EXPECT_TRUE(FitLabel({"scene1"}, 4, 100, 10, 80, Mono).Lines.empty());
  EXPECT_TRUE(FitLabel({}, 100, 100, 10, 80, Mono).Lines.empty());
}

}  // namespace
}  // namespace placeholder_tests
