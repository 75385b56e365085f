#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Platform/Display/Nodes/TextLabel.h"
#include "Scripts/Components/Interface/Rect/RectComponent.h"

// A rectangle that shows text, usually a translation key that the label translates by itself.
// The font size follows the interface width, so text keeps its proportion to the screen; a
// screen may set a pixel size of its own until the next refresh.
class TextRectComponent : public RectComponent {
 public:
  static constexpr const char* NodePrefix = "TextNode_";
  static constexpr const char* InnerPrefix = "Text_";
  // "default" stands for this font file.
  static constexpr const char* DefaultFontFile = "im-fell-great-primer.roman.ttf";

  // The names are fixed here; a later SetComponentName does not rename the nodes.
  TextRectComponent(platform::Ref<Base2D> Screen, const std::string& ID, int PassedFontSize,
                    const std::string& Font = "default", bool bMultiLine = false);

  void SetText(const std::string& Text);
  // The text as set (the key, not its translation); empty without a label.
  std::string GetText() const;
  // Characters of the text as shown, after translation.
  int GetLengthOfVisibleText() const;
  // Loads "Assets/Fonts/" + name into the label; the size follows at the next refresh.
  void SetCustomFont(const std::string& Name);
  // "left", "right", anything else centred; "top", "bottom", anything else centred.
  void SetAlignment(std::string_view Horizontal = "center", std::string_view Vertical = "center");
  // The label's tint, alpha included.
  void SetTextColor(const platform::Color& Colour);
  void SetLineSpacing(int Multiple = 1);
  void SetMaxLines(int Lines);
  void SetMaskValue(int Bits);
  // The offset is in fractions of the virtual screen's width and height.
  void EnableShadow(platform::Vec2 Offset, const platform::Color& Colour);
  // Refresh: reads the interface width, recomputes the font size and the extra line spacing.
  void SetupLabel();
  void RefreshTextSize();
  // The whole part of size x the font's factor, in pixels, until the next refresh.
  void SetCustomTextSize(double Size);
  // Word wrapping when multi-line, wrapping at any character otherwise.
  void SetWrappingForLanguage();

  // Lays the rectangle out, then refreshes the label.
  void ResizeComponent(bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true) override;
  // From the placement point, the label's size: the pivot and the inner scale do not count.
  Vector4QVL GetComponentDimension(bool bIgnoreGlobalTransform = false) const override;
  using RectComponent::SetPositionOffset;
  // Sets the label's pivot from its size; the label never moves here.
  void SetPositionOffset(platform::Vec2 Offset, bool bShouldSetPosition) override;

  // The inner control as a label (line count, line height, fit on one line); null without one.
  platform::TextLabel* GetTextLabel() const;
  double GetFontSizeMultForFont(std::string_view Font) const;

  int FontSize;
  std::string WhichFont;
  double FontSizeMult = 1.45;
  std::map<std::string, double, std::less<>> FontSizeMultPerFont{
      {"default", 1.0},
      {"kraskario.regular.ttf", 1.4},
      {"Harenosora.otf", 1.1},
      {"Harenosora.fnt", 1.25},
      {"NotoSerifSC-Medium_subset.ttf", 1.0},
  };
  int LineSpacing = 1;
  double LineSpacingMult = 0.001;
  double ScreenWidth = 0.0;
  bool bIsShadowActive = false;
  platform::Vec2 ShadowOffsetRel;
  platform::Color ShadowColor{0.0, 0.0, 0.0, 1.0};
  bool bIsTextMultiLine;
  // Which 2D light layers affect the label.
  int LightMaskBits = 1;

 protected:
  void EnterTree() override;

 private:
  platform::TextLabel* RequireLabel(std::string_view Operation) const;
};
