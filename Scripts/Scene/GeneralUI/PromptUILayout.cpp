// The layout of the prompt window: the plate follows the message's line count, the title plate
// and each button the characters they show. All sizes but the plate height are fractions of the
// plate width, so the dialog keeps its proportions at every window size.

#include <algorithm>

#include "Platform/Display/Nodes/TextLabel.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Math/Math.h"
#include "Scripts/Scene/GeneralUI/PromptUI.h"

using platform::Vec2;

namespace {

// Held to the range [X0, X1] first; a range of one value answers Y0 (the layout parameters are
// public and may be set to that).
double InterpClamped(double X, double X0, double X1, double Y0, double Y1) {
  if (X1 == X0) return Y0;
  return Math::LinearInterp(std::clamp(X, std::min(X0, X1), std::max(X0, X1)), X0, X1, Y0, Y1);
}

// A box of the given size centred on a point.
Vector4QVL CentredBox(Vec2 Centre, Vec2 Size) {
  return {Centre.x - Size.x * 0.5, Centre.y - Size.y * 0.5, Centre.x + Size.x * 0.5, Centre.y + Size.y * 0.5};
}

// What the placement of a component with the pivot (0.5, 0.5) takes: the centre, then the size.
Vector4QVL BoxAboutCentre(Vec2 Centre, Vec2 Size) { return {Centre.x, Centre.y, Centre.x + Size.x, Centre.y + Size.y}; }

// The horizontal extent of constraints (left edge, reciprocal of the right edge) within a box,
// over its full height.
Vector4QVL AcrossBox(const Vector4QVL& Constraints, const Vector4QVL& Box) {
  return ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox({Constraints.X, Constraints.Y, 0.0, 1.0}, Box);
}

}  // namespace

int PromptUI::GetClampedMessageLines() const {
  const TextRectComponent* Message = PromptMessageText.Get();
  const platform::TextLabel* Label = Message ? Message->GetTextLabel() : nullptr;
  const int Lines = Label ? Label->GetLineCount() : 0;
  return std::min(std::max(Lines, PromptMessageMinLines), PromptMessageMaxLines);
}

Vector4QVL PromptUI::CalculateBoundsOfBaseImage() {
  const ScreenManager* Screens = RequireScreenManager("CalculateBoundsOfBaseImage");
  if (Screens == nullptr) return {};
  const Vec2 Centre = Screens->GetXYForLeadingTop(PromptCenterXY);
  const double VirtualHeight = Screens->GetAbsHeightForRelHeight(1.0);
  const double Width = PromptWidth * Screens->GetAbsWidthForRelWidth(1.0);
  const Vector4QVL Provisional = CentredBox(Centre, {Width, PromptMaxHeight * VirtualHeight});

  const Vector4QVL Column = AcrossBox(PromptMessageConstraints, Provisional);
  if (TextRectComponent* Message = PromptMessageText.Get()) {
    Message->SetDimensionOfRect(
        ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(PromptMessageTextConstraints, Column));
    Message->SetCustomTextSize(Column.GetSize().x * PromptMessageTextSize * 0.95);
  }
  const double Height = InterpClamped(GetClampedMessageLines(), PromptMessageMinLines, PromptMessageMaxLines,
                                      PromptMinHeight * VirtualHeight, PromptMaxHeight * VirtualHeight);
  return {Centre.x, Centre.y, Width, Height};
}

void PromptUI::UpdatePrompt() {
  for (TextRectComponent* Text : {PromptTitleText.Get(), PromptMessageText.Get(), PromptButton1Text.Get(),
                                  PromptButton2Text.Get(), PromptButton3Text.Get()}) {
    if (Text != nullptr) Text->SetCustomFont(CurrentFont);
  }
  if (!ScreenManagerRef) {
    RequireScreenManager("UpdatePrompt");
    return;
  }
  const Vector4QVL Bounds = CalculateBoundsOfBaseImage();
  const Vec2 Centre{Bounds.X, Bounds.Y};
  PlateSize = {Bounds.Z, Bounds.W};
  if (ImageComponent* Plate = PromptBackgroundImage.Get()) Plate->SetDimensionOfRect(BoxAboutCentre(Centre, PlateSize));

  LayOutTitle(Centre, PlateSize.x, PlateSize.y);
  const Vector4QVL PlateBox = CentredBox(Centre, PlateSize);
  const int Lines = GetClampedMessageLines();
  LayOutButtons(PlateBox, Lines);
  LayOutMessage(PlateBox, Lines);
}

void PromptUI::LayOutTitle(Vec2 Centre, double Width, double Height) {
  TextRectComponent* Title = PromptTitleText.Get();
  const int Characters = Title ? Title->GetLengthOfVisibleText() : 0;
  const double WidthFraction =
      InterpClamped(Characters, PromptTitleMinChars, PromptTitleMaxChars, PromptTitleMinWidth, PromptTitleMaxWidth);
  const Vec2 Size{Width * WidthFraction, Width * PromptTitleHeight};
  const Vec2 TitleCentre{Centre.x, Centre.y - 0.4 * Height};
  if (ImageComponent* TitlePlate = PromptTitleImage.Get()) TitlePlate->SetDimensionOfRect(BoxAboutCentre(TitleCentre, Size));
  if (Title == nullptr) return;
  Title->SetDimensionOfRect(CentredBox(TitleCentre, Size));
  Title->SetCustomTextSize(Size.y * PromptTitleTextSize * 1.1);
}

void PromptUI::LayOutButtons(const Vector4QVL& Plate, int Lines) {
  const Vec2 PlateSizeNow = Plate.GetSize();
  const double CentreY =
      Plate.Y + PlateSizeNow.y * InterpClamped(Lines, PromptMessageMinLines, PromptMessageMaxLines,
                                               PromptButtonsPosYMin, PromptButtonsPosYMax);
  const double Height = PlateSizeNow.x * PromptButtonsWidthHeight.y;
  // Button 1 on the right, button 2 on the left, button 3 in the middle.
  const std::array<double, 3> CentresX{Plate.X + (1.0 - PromptButtonsPosX) * PlateSizeNow.x,
                                       Plate.X + PromptButtonsPosX * PlateSizeNow.x, Plate.X + 0.5 * PlateSizeNow.x};
  const std::vector<ButtonParts> Parts = GetButtonParts();
  for (size_t Index = 0; Index < Parts.size(); ++Index) {
    ButtonRectDragComponent* Button = Parts[Index].Button.Get();
    ImageComponent* Face = Parts[Index].Face.Get();
    TextRectComponent* Label = Parts[Index].Label.Get();
    const double Width = PlateSizeNow.x * InterpClamped(Label->GetLengthOfVisibleText(), PromptButtonMinChars,
                                                        PromptButtonMaxChars, PromptButtonWidthMin,
                                                        PromptButtonWidthMax);
    Button->SetDimensionOfRect(BoxAboutCentre({CentresX[Index], CentreY}, {Width, Height}));
    // Face and label lie in the button's own rectangle.
    const Vector4QVL Inside{0.0, 0.0, Width, Height};
    Face->SetDimensionOfRect(Inside);
    Label->SetDimensionOfRect(Inside);
    Label->SetCustomTextSize(Height * PromptButtonTextSize);
  }
}

void PromptUI::LayOutMessage(const Vector4QVL& Plate, int Lines) {
  const Vec2 Size = Plate.GetSize();
  const Vector4QVL Across = AcrossBox(PromptMessageConstraints, Plate);
  const double Top = Plate.Y + Size.y * InterpClamped(Lines, PromptMessageMinLines, PromptMessageMaxLines,
                                                      PromptMessageStartYMin, PromptMessageStartYMax);
  // The reciprocal of the interpolated value, not an interpolation of the reciprocals.
  const double Bottom = Plate.Y + Size.y / InterpClamped(Lines, PromptMessageMinLines, PromptMessageMaxLines,
                                                         PromptMessageEndYMin, PromptMessageEndYMax);
  const Vector4QVL MessagePlate{Across.X, Top, Across.Z, Bottom};
  if (ImageComponent* Image = PromptMessageImage.Get()) Image->SetDimensionOfRect(MessagePlate);
  if (TextRectComponent* Message = PromptMessageText.Get()) {
    Message->SetDimensionOfRect(
        ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(PromptMessageTextConstraints, MessagePlate));
  }
}
