/*
 * Shows text in a label inside a laid-out rectangle and derives its font size, line spacing and
 * shadow from the interface width. Entering the tree, a resize, a new line spacing and a new
 * shadow all end in SetupLabel, which stores the width in ScreenWidth and then has RefreshTextSize
 * compute from it. Settings kept in members survive a refresh, while a size written straight to
 * the label does not.
 */
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"

#include <cmath>
#include <memory>

#include "Platform/Core/Log.h"
#include "Platform/Display/Text/Font.h"
#include "Scripts/Manager/ScreenManager.h"

using platform::Log;
using platform::TextLabel;
using platform::Vec2;

// The label is attached first because the calls after it find it through InnerControl. No font
// size is set in this body: it depends on the interface width, which SetupLabel reads once the
// node enters the tree.
TextRectComponent::TextRectComponent(platform::Ref<Base2D> Screen, const std::string& ID, int PassedFontSize,
                                     const std::string& Font, bool bMultiLine)
    : RectComponent(NodePrefix + ID), FontSize(PassedFontSize), WhichFont(Font), bIsTextMultiLine(bMultiLine) {
  TextLabel* Label = AttachInnerControl(std::make_unique<TextLabel>(InnerPrefix + ID));
  Label->SetAutoTranslate(true);
  Label->SetClipText(true);
  SetWrappingForLanguage();
  SetComponentName(ID);
  SetParentReference(std::move(Screen));
  SetCustomFont(Font);
  SetAlignment();
}

void TextRectComponent::EnterTree() {
  RectComponent::EnterTree();
  SetupLabel();
}

// Null both when there is no inner control and when it is not a text label.
TextLabel* TextRectComponent::GetTextLabel() const { return dynamic_cast<TextLabel*>(InnerControl.Get()); }

TextLabel* TextRectComponent::RequireLabel(std::string_view Operation) const {
  TextLabel* Label = GetTextLabel();
  if (Label == nullptr) Log::Line("ERROR: BaseComponent is null in " + std::string(Operation) + " for " + GetName());
  return Label;
}

void TextRectComponent::SetText(const std::string& Text) {
  if (TextLabel* Label = RequireLabel("SetText")) Label->SetText(Text);
}

std::string TextRectComponent::GetText() const {
  const TextLabel* Label = GetTextLabel();
  return Label ? Label->GetText() : std::string();
}

int TextRectComponent::GetLengthOfVisibleText() const {
  const TextLabel* Label = GetTextLabel();
  return Label ? Label->GetShownCharacterCount() : 0;
}

// WhichFont changes together with the label's font, so the size factor belongs to the font in use.
// It keeps the word "default" rather than the file name, which is the key the factor table holds.
void TextRectComponent::SetCustomFont(const std::string& Name) {
  TextLabel* Label = RequireLabel("SetCustomFont");
  if (Label == nullptr) return;
  WhichFont = Name;
  Label->SetFont(platform::Font::Load(Name == "default" ? DefaultFontFile : Name));
}

// Both directions are set at once, so a call that passes just the horizontal one also puts the
// vertical one back to the centre.
void TextRectComponent::SetAlignment(std::string_view Horizontal, std::string_view Vertical) {
  TextLabel* Label = RequireLabel("SetAlignment");
  if (Label == nullptr) return;
  const platform::HAlign Across = Horizontal == "left"    ? platform::HAlign::Left
                                  : Horizontal == "right" ? platform::HAlign::Right
                                                          : platform::HAlign::Center;
  const platform::VAlign Down = Vertical == "top"      ? platform::VAlign::Top
                                : Vertical == "bottom" ? platform::VAlign::Bottom
                                                       : platform::VAlign::Center;
  Label->SetAlignment(Across, Down);
}

void TextRectComponent::SetTextColor(const platform::Color& Colour) {
  if (TextLabel* Label = RequireLabel("SetTextColor")) Label->SetModulate(Colour);
}

// The multiple is stored first, so it still counts at a later refresh if SetupLabel has to give up
// now.
void TextRectComponent::SetLineSpacing(int Multiple) {
  LineSpacing = Multiple;
  SetupLabel();
}

void TextRectComponent::SetMaxLines(int Lines) {
  if (TextLabel* Label = RequireLabel("SetMaxLines")) Label->SetMaxLines(Lines);
}

void TextRectComponent::SetMaskValue(int Bits) { LightMaskBits = Bits; }

// The offset is stored as fractions and turned into pixels at refresh, so the shadow follows a
// change of window size.
void TextRectComponent::EnableShadow(Vec2 Offset, const platform::Color& Colour) {
  bIsShadowActive = true;
  ShadowOffsetRel = Offset;
  ShadowColor = Colour;
  SetupLabel();
}

void TextRectComponent::SetupLabel() {
  const ScreenManager* Manager = RequireScreenManager("SetupLabel");
  TextLabel* Label = RequireLabel("SetupLabel");
  if (Manager == nullptr || Label == nullptr) return;
  ScreenWidth = Manager->GetUIAbsWidthForRelWidth(1.0);
  // Needs the ScreenWidth stored just above; with a stale width the text would keep its old size.
  RefreshTextSize();
  // With a width of 1920, a multiple of 1 gives 1.92, rounded to 2 pixels, and a multiple of 3
  // gives 5.76, rounded to 6.
  Label->SetLineSpacing(static_cast<int>(std::lround(ScreenWidth * LineSpacingMult * LineSpacing)));
}

// A font outside the table counts as 1.0. The map's std::less<> lets the string_view be looked up
// without building a string.
double TextRectComponent::GetFontSizeMultForFont(std::string_view Font) const {
  const auto Found = FontSizeMultPerFont.find(Font);
  return Found == FontSizeMultPerFont.end() ? 1.0 : Found->second;
}

void TextRectComponent::RefreshTextSize() {
  TextLabel* Label = RequireLabel("RefreshTextSize");
  if (Label == nullptr) return;
  // The size divides by FontSize; a size of zero or less would give no usable text size.
  if (FontSize <= 0) {
    Log::Line("ERROR: FontSize " + std::to_string(FontSize) + " is not positive for " + GetName());
    return;
  }
  // FontSize is a divisor, so a larger value gives smaller text. At width 1920 and a font factor
  // of 1.0, 1920 x 1.45 is 2784: FontSize 50 gives 55 pixels and FontSize 100 gives 27.
  Label->SetFontSize(
      static_cast<int>(std::floor(ScreenWidth * FontSizeMult * GetFontSizeMultForFont(WhichFont) / FontSize)));
  if (!bIsShadowActive) return;
  const ScreenManager* Manager = RequireScreenManager("RefreshTextSize");
  if (Manager == nullptr) return;
  const Vec2 Offset = Manager->GetAbsWidthHeightForRelWidthHeight(ShadowOffsetRel);
  // Truncation goes towards zero, so opposite offsets stay symmetric: 3.8 becomes 3 and -3.8
  // becomes -3.
  Label->SetShadow({std::trunc(Offset.x), std::trunc(Offset.y)}, ShadowColor);
}

// FontSize and ScreenWidth play no part here. A size of 30.5 with a font factor of 1.4 gives 42.7,
// cut to 42.
void TextRectComponent::SetCustomTextSize(double Size) {
  if (TextLabel* Label = RequireLabel("SetCustomTextSize")) {
    Label->SetFontSize(static_cast<int>(std::floor(Size * GetFontSizeMultForFont(WhichFont))));
  }
}

void TextRectComponent::SetWrappingForLanguage() {
  if (TextLabel* Label = RequireLabel("SetWrappingForLanguage")) {
    Label->SetWrap(bIsTextMultiLine ? platform::TextWrap::Word : platform::TextWrap::Character);
  }
}

// The refresh runs even when both flags are false, so any resize replaces a size given by
// SetCustomTextSize.
void TextRectComponent::ResizeComponent(bool bShouldUpdatePosition, bool bShouldUpdateScale) {
  RectComponent::ResizeComponent(bShouldUpdatePosition, bShouldUpdateScale);
  SetupLabel();
}

Vector4QVL TextRectComponent::GetComponentDimension(bool /*bIgnoreGlobalTransform*/) const {
  const TextLabel* Label = RequireLabel("GetComponentDimension");
  if (Label == nullptr) return {};
  const Vec2 Point = GetComponentPosition();
  const Vec2 Size = Label->GetSize();
  return {Point.x, Point.y, Point.x + Size.x, Point.y + Size.y};
}

// The pivot is in pixels of the label's present size: a 200 x 40 label with offset (0.5, 0.5) gets
// (100, 20). It has to be applied again after the size changes. The offset is stored even without
// a label.
void TextRectComponent::SetPositionOffset(Vec2 Offset, bool /*bShouldSetPosition*/) {
  PositionOffset = Offset;
  if (TextLabel* Label = RequireLabel("SetPositionOffset")) Label->SetPivotOffset(Label->GetSize() * Offset);
}
