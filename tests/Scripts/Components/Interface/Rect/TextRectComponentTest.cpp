/*
 * Checks how a text component turns a size divisor, a font name and a box into the pixel size,
 * wrapping, alignment, shadow and pivot of the label it owns. The tests build components under the
 * fixture's screen, change them through their own setters and read the outcome back from the
 * label. The window size is shared state, so a test that measures it anew calls ResizeComponent
 * before reading a component that already exists. Changes to text, box and custom size reach the
 * label at once, so no frame is stepped between such a change and its check.
 */
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/Translation.h"
#include "Platform/Display/Text/Font.h"
#include "tests/Scripts/Components/ComponentTest.h"

namespace component_tests {
namespace {

using platform::HAlign;
using platform::TextLabel;
using platform::VAlign;
using platform::Vec2;

class TextRectComponentTest : public ComponentTest {
 protected:
  // FontSize is a divisor of the interface width, not a pixel count, so a smaller number gives
  // larger text. The default ID suits tests with one text at a time; a test that keeps two alive
  // passes its own IDs.
  TextRectComponent* MakeText(int FontSize, const std::string& Font = "default", bool bMultiLine = false,
                              const std::string& ID = "Label") {
    return Make<TextRectComponent>(Screen, ID, FontSize, Font, bMultiLine);
  }
  // Dereferences the label unchecked, so the component must already have one. The reference is
  // mutable although the component is const, which lets a test disturb the label behind the
  // component's back.
  static TextLabel& LabelOf(const TextRectComponent& Text) { return *Text.GetTextLabel(); }
};

TEST_F(TextRectComponentTest, TheFontSizeFollowsTheInterfaceWidth) {
  struct Case {
    Vec2 Window;
    int FontSize;
    std::string Font;
    int Pixels;
  };
  // At divisor 66 the default font goes from 28 to 42 pixels as the window grows from 1280 to 1920
  // wide, the same factor of 1.5. The font name adds its own correction: at 1280 wide the same
  // divisor gives 28, 30, 35 or 39 pixels.
  const Case Cases[] = {
      {{1280, 720}, 66, "default", 28},
      {{1280, 720}, 66, "kraskario.regular.ttf", 39},
      {{1280, 720}, 66, "Harenosora.fnt", 35},
      {{1280, 720}, 66, "Harenosora.otf", 30},
      {{1280, 720}, 66, "Caveat-SemiBold_Album.ttf", 28},
      {{1920, 1080}, 66, "default", 42},
      {{1920, 1080}, 40, "NotoSerifSC-Medium_subset.ttf", 69},
      // The interface width never exceeds the window: min(2160, 2400).
      {{2400, 1080}, 66, "default", 47},
      // On a narrow window the interface width is the window's own: min(1137.78, 1024).
      {{1024, 768}, 66, "default", 22},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(testing::Message() << Each.Window.x << " x " << Each.Window.y << ", " << Each.Font);
    MeasureWindow(Each.Window.x, Each.Window.y);
    TextRectComponent* Text = MakeText(Each.FontSize, Each.Font);
    EXPECT_EQ(LabelOf(*Text).GetFontSize(), Each.Pixels);
    // A relative width of 1.0 stands for the whole interface width, which the component must have
    // taken from the window measured just before it was made.
    EXPECT_DOUBLE_EQ(Text->ScreenWidth, Screens().GetUIAbsWidthForRelWidth(1.0));
    Text->QueueFree();
    // The deletion is only queued, so a frame has to pass before the next case makes another text
    // with the same ID.
    StepFrames(1);
  }
}

TEST_F(TextRectComponentTest, TheExtraLineSpacingIsATenthOfAPercentOfTheWidthPerStep) {
  MeasureWindow(1280, 720);
  TextRectComponent* Text = MakeText(66);
  // A new text starts at one step: 0.1 % of 1280 is 1.28, which becomes 1 pixel. Two steps give
  // 2.56, which becomes 3, so the value is rounded to the nearest pixel and not cut off.
  EXPECT_EQ(LabelOf(*Text).GetLineSpacing(), 1);
  Text->SetLineSpacing(2);
  EXPECT_EQ(LabelOf(*Text).GetLineSpacing(), 3);
  Text->SetLineSpacing(0);
  EXPECT_EQ(LabelOf(*Text).GetLineSpacing(), 0);
}

TEST_F(TextRectComponentTest, ACustomSizeHoldsUntilTheNextLayout) {
  MeasureWindow(1280, 720);
  TextRectComponent* Text = MakeText(66, "Harenosora.fnt");
  Text->SetupConstraints({0.1, 1 / 0.9, 0.1, 1 / 0.2}, {0, 0});
  Text->SetCustomTextSize(30);
  // The custom size passes through the font's correction too: 30 asked for becomes 37 pixels with
  // this font.
  EXPECT_EQ(LabelOf(*Text).GetFontSize(), 37);
  // Changing the line limit must not recompute the size, or the custom value would be lost before
  // the next layout.
  Text->SetMaxLines(2);
  EXPECT_EQ(LabelOf(*Text).GetFontSize(), 37);
  Text->ResizeComponent();
  EXPECT_EQ(LabelOf(*Text).GetFontSize(), 35);

  // A custom-placed text is not laid out, but its size is still refreshed.
  Text->bDoesUseCustomPlacement = true;
  Text->SetCustomTextSize(30);
  MeasureWindow(1920, 1080);
  Text->ResizeComponent();
  // The custom 30 is gone here as well: the size is worked out from divisor 66 again, and the 35
  // pixels at 1280 wide become 52 at 1920.
  EXPECT_EQ(LabelOf(*Text).GetFontSize(), 52);
}

TEST_F(TextRectComponentTest, AlignmentNamesMapToTheLabel) {
  struct Case {
    std::string Horizontal;
    std::string Vertical;
    HAlign Across;
    VAlign Down;
  };
  // Names are matched exactly. The capitalised "Left" and "Top" are not recognised and fall back
  // to the centre on both axes, which is also what a new text starts with.
  const Case Cases[] = {
      {"right", "middle", HAlign::Right, VAlign::Center},
      {"left", "top", HAlign::Left, VAlign::Top},
      {"centre", "bottom", HAlign::Center, VAlign::Bottom},
      {"Left", "Top", HAlign::Center, VAlign::Center},
  };
  TextRectComponent* Text = MakeText(66);
  EXPECT_EQ(LabelOf(*Text).GetHAlign(), HAlign::Center);
  EXPECT_EQ(LabelOf(*Text).GetVAlign(), VAlign::Center);
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Horizontal + " / " + Each.Vertical);
    Text->SetAlignment(Each.Horizontal, Each.Vertical);
    EXPECT_EQ(LabelOf(*Text).GetHAlign(), Each.Across);
    EXPECT_EQ(LabelOf(*Text).GetVAlign(), Each.Down);
  }
}

TEST_F(TextRectComponentTest, TheKeyIsKeptWhileTheTranslationIsShownAndCounted) {
  platform::Translation::SetCatalogueForTests("de", {{"INGAMETEXT_125", "Grüße aus dem Wald"}});
  platform::Translation::SetLocale("de");
  TextRectComponent* Text = MakeText(66);
  EXPECT_EQ(Text->GetText(), "");
  // The key itself is what GetText returns, so the text can be translated again later, while the
  // label shows the catalogue's entry.
  Text->SetText("INGAMETEXT_125");
  EXPECT_EQ(Text->GetText(), "INGAMETEXT_125");
  EXPECT_EQ(LabelOf(*Text).GetShownText(), "Grüße aus dem Wald");
  // Counts characters of the translation, neither those of the key, which has 14, nor UTF-8 bytes,
  // of which there are 20 because the two German letters take two each.
  EXPECT_EQ(Text->GetLengthOfVisibleText(), 18);
  EXPECT_TRUE(LabelOf(*Text).IsAutoTranslating());
  EXPECT_TRUE(LabelOf(*Text).IsClippingText());
}

TEST_F(TextRectComponentTest, SingleLineTextBreaksAnywhereAndMultiLineTextAtWords) {
  TextRectComponent* Single = MakeText(66, "default", false, "Single");
  TextRectComponent* Multi = MakeText(66, "default", true, "Multi");
  EXPECT_EQ(LabelOf(*Single).GetWrap(), platform::TextWrap::Character);
  EXPECT_EQ(LabelOf(*Multi).GetWrap(), platform::TextWrap::Word);

  // A box just wide enough for the longest word.
  const int Width = LabelOf(*Multi).GetFont()->MeasureWidth("overlook", 20) + 2;
  for (TextRectComponent* Text : {Single, Multi}) {
    Text->SetDimensionOfRect({0, 0, static_cast<double>(Width), 200});
    Text->SetCustomTextSize(20);
    Text->SetText("Elk overlook trail");
  }
  // Takes its argument by value so it can strip it in place. Spaces at a break may stay on either
  // line, and they must not decide the comparison.
  const auto Trimmed = [](std::string Line) {
    while (!Line.empty() && Line.back() == ' ') Line.pop_back();
    while (!Line.empty() && Line.front() == ' ') Line.erase(Line.begin());
    return Line;
  };
  std::vector<std::string> Words;
  for (const std::string& Line : LabelOf(*Multi).GetLines()) Words.push_back(Trimmed(Line));
  EXPECT_EQ(Words, (std::vector<std::string>{"Elk", "overlook", "trail"}));
  // Breaking anywhere packs more than the first word onto the first line.
  ASSERT_GT(LabelOf(*Single).GetLineCount(), 1);
  EXPECT_GT(Trimmed(LabelOf(*Single).GetLines()[0]).size(), std::string("Elk").size());

  // Overwrites the wrap mode on the label directly, so the next call has something to restore.
  LabelOf(*Multi).SetWrap(platform::TextWrap::None);
  Multi->SetWrappingForLanguage();
  EXPECT_EQ(LabelOf(*Multi).GetWrap(), platform::TextWrap::Word);
}

TEST_F(TextRectComponentTest, MetricsFollowEverySizeChangeAtOnceSoScreensCanFitTextInALoop) {
  TextRectComponent* Text = MakeText(66);
  Text->SetDimensionOfRect({100, 100, 400, 160});
  Text->SetText("Ranger station closed until further notice");

  // Shrink the text until it lies on one line, as the screens' fitting loops do.
  int Fitted = 0;
  for (int Size = 40; Size >= 6; --Size) {
    Text->SetCustomTextSize(Size);
    if (LabelOf(*Text).GetLineCount() == 1) {
      Fitted = Size;
      break;
    }
  }
  ASSERT_GT(Fitted, 6);
  EXPECT_TRUE(LabelOf(*Text).FitsOnOneLine());
  // The loop runs downwards, so unless 40 itself fitted, one size up is the size it rejected last
  // and the text must wrap again.
  Text->SetCustomTextSize(Fitted + 1);
  EXPECT_GT(LabelOf(*Text).GetLineCount(), 1);
  EXPECT_FALSE(LabelOf(*Text).FitsOnOneLine());

  // Widen the box until the larger size fits: the width reaches the label at once too.
  int Widenings = 0;
  // Each round moves both sides out by 20, so the box grows by 40: 300, 340, 380 and so on. The
  // cap of ten keeps the loop finite if the new width never reaches the label.
  while (LabelOf(*Text).GetLineCount() > 1 && Widenings < 10) {
    const Vector4QVL Box = Text->GetComponentDimension();
    Text->SetDimensionOfRect({Box.X - 20, Box.Y, Box.Z + 20, Box.W});
    ++Widenings;
  }
  EXPECT_GT(Widenings, 0);
  EXPECT_LT(Widenings, 10);
  EXPECT_EQ(LabelOf(*Text).GetLineCount(), 1);

  // The line height grows with the size.
  const int Small = LabelOf(*Text).GetLineHeight();
  Text->SetCustomTextSize(Fitted * 2);
  EXPECT_GT(LabelOf(*Text).GetLineHeight(), Small);
}

TEST_F(TextRectComponentTest, TheShadowOffsetIsAFractionOfTheVirtualScreenInWholePixels) {
  TextRectComponent* Text = MakeText(66);
  // Offsets are cut off to whole pixels, not rounded: 2.88 ends as 2 where rounding would give 3.
  Text->EnableShadow({0.0015, 0.00225}, {0, 0, 0, 1});
  EXPECT_TRUE(LabelOf(*Text).HasShadow());
  // 0.0015 x 1920 = 2.88 and 0.00225 x 1080 = 2.43.
  ExpectPoint(LabelOf(*Text).GetShadowOffset(), {2, 2});
  MeasureWindow(2560, 1440);
  Text->ResizeComponent();
  // 3.84 and 3.24.
  ExpectPoint(LabelOf(*Text).GetShadowOffset(), {3, 3});
  EXPECT_EQ(LabelOf(*Text).GetShadowColor(), platform::Color(0, 0, 0, 1));
}

TEST_F(TextRectComponentTest, TheBoxRunsFromThePlacementPointOverTheLabelAndThePivotNeverMovesIt) {
  TextRectComponent* Text = MakeText(66);
  Text->PositionOffset = {0.5, 0.5};
  // The box is 200 x 50. Even with a centred pivot it is reported unshifted, unlike an image,
  // which is drawn shifted by its pivot.
  Text->SetDimensionOfRect({100, 100, 300, 150});
  ExpectBox(Text->GetComponentDimension(), {100, 100, 300, 150});

  const Vec2 LabelPosition = LabelOf(*Text).GetPosition();
  Text->SetPositionOffset({1, 0});
  ExpectPoint(LabelOf(*Text).GetPosition(), LabelPosition);
  // The pivot is the share times the box size: 1 x 200 across and 0 x 50 down.
  ExpectPoint(LabelOf(*Text).GetPivotOffset(), {200, 0});
  ExpectPoint(Text->PositionOffset, {1, 0});
}

TEST_F(TextRectComponentTest, NamesAreFixedAtCreationAndTheTintReachesTheLabel) {
  TextRectComponent* Text = MakeText(66, "default", false, "Title_1");
  EXPECT_EQ(Text->GetName(), "TextNode_Title_1");
  EXPECT_EQ(LabelOf(*Text).GetName(), "Text_Title_1");
  // Renaming changes only the stored component name; the node keeps the name it got when made.
  // Images behave differently and rename their nodes.
  Text->SetComponentName("Title_2");
  EXPECT_EQ(Text->GetComponentName(), "Title_2");
  EXPECT_EQ(Text->GetName(), "TextNode_Title_1");

  Text->SetTextColor({1, 0.5, 0, 0.25});
  EXPECT_EQ(LabelOf(*Text).GetModulate(), platform::Color(1, 0.5, 0, 0.25));
}

TEST_F(TextRectComponentTest, ANonPositiveSizeDivisorIsReportedInsteadOfDividedBy) {
  // Drains lines logged earlier so that the search below sees only what creating this text
  // reports.
  TakeLogLines();
  TextRectComponent* Text = MakeText(0);
  const int Before = LabelOf(*Text).GetFontSize();
  bool bReported = false;
  for (const std::string& Line : TakeLogLines()) bReported = bReported || Line.find("FontSize 0") != std::string::npos;
  EXPECT_TRUE(bReported);
  // A later layout meets the same zero divisor and must leave the font size as it was.
  Text->ResizeComponent();
  EXPECT_EQ(LabelOf(*Text).GetFontSize(), Before);
}

}  // namespace
}  // namespace component_tests
