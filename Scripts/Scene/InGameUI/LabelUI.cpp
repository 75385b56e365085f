/*
 * Shows one message at a time on a paper strip and fades it out again. Ready creates the timer,
 * the strip and the text. AnimateLabel sets the text, fits its size, raises both alphas and starts
 * the timer, whose timeout calls FadeOutMainLabel. The two fade handles are shared between these
 * steps and are stopped before a new message or a new fade changes the alphas.
 * SetPositionAndSizeOfLabels works apart from this and reads the icons' current boxes, so they
 * have to be placed first.
 */
#include "Scripts/Scene/InGameUI/LabelUI.h"

#include <cmath>

#include "Platform/Core/Log.h"
#include "Platform/Display/Nodes/TextLabel.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/LabelLayout.h"

using platform::Log;
using platform::Ref;

namespace {

// The paper's own warm white.
const platform::Color StripTint{255.0 / 255.0, 248.0 / 255.0, 245.0 / 255.0, 0.0};
constexpr double MobileTextSizeFactor = 0.9;
constexpr double StripTopFraction = 0.01;
constexpr int MaxFittedLines = 2;

}  // namespace

LabelUI::LabelUI() : BaseInGameUIScene("LabelUI") { AssetPath = "InGame/"; }

void LabelUI::Ready() {
  BaseInGameUIScene::Ready();
  // Scaled before the text is built and before a ladder is made from the size: on a touch device
  // 56.5 becomes 50.85, and the ladder starts at 44 and 50.
  if (const DeviceManager* Device = DeviceManagerRef.Get(); Device != nullptr && Device->bIsMobile) {
    LabelTextSize *= MobileTextSizeFactor;
  }
  LabelTimer = MakeChild<platform::Timer>("LabelTimer");
  LabelTimer->SetOnTimeout([this] { FadeOutMainLabel(); });

  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, LabelUI has no label");
    return;
  }
  MainLabelImage = Factory->LoadImageWithCustomPosition(GetAssetPath() + "Label/main_label.png", Ref<Base2D>(this),
                                                        "MainLabel");
  if (ImageComponent* Strip = MainLabelImage.Get()) Strip->SetComponentTint(StripTint);

  const InventoryManager* Store = InventoryManagerRef.Get();
  const std::string Font = Store != nullptr ? Store->GetFontForCurrentLanguage() : std::string("default");
  MainLabelText = Factory->LoadTextWithCustomPosition(Ref<Base2D>(this), "TextID", static_cast<int>(LabelTextSize),
                                                      Font, true);
  if (TextRectComponent* Text = MainLabelText.Get()) {
    Text->SetTextColor(platform::Color(0.0, 0.0, 0.0, LabelTextAlpha));
    Text->SetMaxLines(MaxVisibleLines);
    Text->SetLineSpacing(LabelLineSpacing);
    Text->SetText("");
    Text->SetComponentAlpha(0.0);
  }
}

// Needed before an alpha is set by hand: a fade left over from the last message would go on
// pulling the new one towards 0.
void LabelUI::StopLabelFades() {
  MainLabelImageFade.Stop();
  MainLabelTextFade.Stop();
}

void LabelUI::AnimateLabel(const std::string& NewLabelText, double AnimationTime) {
  TextRectComponent* Text = MainLabelText.Get();
  ImageComponent* Strip = MainLabelImage.Get();
  if (Text == nullptr || Strip == nullptr) {
    Log::Line("ERROR: LabelUI has no label for AnimateLabel " + NewLabelText);
    return;
  }
  StopLabelFades();
  Text->SetText(NewLabelText);
  // Fitting counts the lines of the label's current text, so it has to follow SetText.
  FitTextSize();
  Strip->SetComponentAlpha(MainLabelTargetAlpha);
  Text->SetComponentAlpha(MainLabelTargetAlpha);
  // NaN and infinity end here too, along with zero and negative times. The timer is stopped
  // because one still running for the previous message would start the fade a second time.
  if (!std::isfinite(AnimationTime) || AnimationTime <= 0.0) {
    Log::Line("WARNING: AnimateLabel time " + std::to_string(AnimationTime) + " is not above 0; the label fades out");
    LabelTimer->Stop();
    FadeOutMainLabel();
    return;
  }
  LabelTimer->Start(AnimationTime);
}

// The ladder runs from large letters to small. Its first size is kept only for a text that stays
// on one line; after that the first size with at most two lines wins. A text with three lines at
// 49 and 56 but two at 60 stops at 60. If no size fits, the last one stays set, and the line limit
// from Ready applies.
void LabelUI::FitTextSize() {
  TextRectComponent* Text = MainLabelText.Get();
  const platform::TextLabel* Label = Text != nullptr ? Text->GetTextLabel() : nullptr;
  if (Label == nullptr) return;
  const std::vector<int> Ladder = LabelLayout::TextSizeLadder(LabelTextSize);
  const auto TryValue = [Text, Label](int Value) {
    Text->FontSize = Value;
    Text->RefreshTextSize();
    return Label->GetLineCount();
  };
  if (TryValue(Ladder.front()) <= 1) return;
  for (size_t Step = 1; Step < Ladder.size(); ++Step) {
    if (TryValue(Ladder[Step]) <= MaxFittedLines) return;
  }
}

// Runs at the timer's timeout, and directly from AnimateLabel for an unusable time. The new
// handles are kept so that the next message can cancel a fade half way.
void LabelUI::FadeOutMainLabel() {
  ImageComponent* Strip = MainLabelImage.Get();
  TextRectComponent* Text = MainLabelText.Get();
  if (Strip == nullptr) return;
  StopLabelFades();
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef == null, LabelUI hides its label without a fade");
    Strip->SetComponentAlpha(0.0);
    if (Text != nullptr) Text->SetComponentAlpha(0.0);
    return;
  }
  MainLabelImageFade = Effects->AlphaFadeComponent(Ref<Base2D>(this), MainLabelImage, 0.0, MainLabelAnimTime);
  if (Text != nullptr) {
    MainLabelTextFade = Effects->AlphaFadeComponent(Ref<Base2D>(this), MainLabelText, 0.0, MainLabelAnimTime);
  }
}

void LabelUI::SetPositionAndSizeOfLabels(const BaseComponent& HintIcon, const BaseComponent& HomeIcon) {
  const ScreenManager* Screens = RequireScreenManager("SetPositionAndSizeOfLabels");
  if (Screens == nullptr) return;
  const DeviceManager* Device = DeviceManagerRef.Get();
  // Without a device manager the touch layout is used.
  const bool bIsMobile = Device == nullptr || Device->bIsMobile;
  const double Top = Screens->GetUIXYForLeadingTop({0.0, StripTopFraction}).y;
  const LabelLayout::StripBoxes Boxes =
      LabelLayout::ComputeStripBoxes(HintIcon.GetComponentPosition().x, HintIcon.GetComponentSize().x,
                                     HomeIcon.GetComponentPosition().x, Top, bIsMobile, Screens->ScreenAR);
  if (ImageComponent* Strip = MainLabelImage.Get()) Strip->SetDimensionOfRect(Boxes.Strip);
  if (TextRectComponent* Text = MainLabelText.Get()) Text->SetDimensionOfRect(Boxes.Text);
}
