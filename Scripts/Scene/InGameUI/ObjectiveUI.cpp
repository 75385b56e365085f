/*
 * Draws the objective window and shows or hides its icon. UpdateObjectiveText gets a choice from
 * ObjectiveTables and passes its texts to SetObjectiveText; from there FinalizeObjectiveText
 * measures the text, LayoutCheckList builds the entries and ChoosePaper picks the picture for the
 * depth reached. If the text ends too deep, FinalizeObjectiveText enlarges the box through
 * SetObjectiveSize and lays out again. These steps share ObjectiveBox, the texts and the tick
 * values, so the box has to be sized before a text is laid out in it.
 */
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Display/Nodes/TextLabel.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/IconUI.h"

using platform::Log;
using platform::Ref;

namespace {

constexpr const char* MissingIconLine = "ERROR: InGameUIManagerRef.IconUINode.ObjectiveButton == null";
constexpr double TextAlpha = 0.7;
constexpr double ListTextAlpha = 0.65;
constexpr double MarkAlpha = 0.5;
// A ticked entry and its box are drawn fainter.
constexpr double TickedAlphaShare = 0.55;
// Entries start a little below the body text's own start.
constexpr double ListTop = 0.2555;
constexpr double EntryLineShare = 0.75;

std::string Indexed(const char* Prefix, size_t Index) { return Prefix + std::to_string(Index); }

}  // namespace

ObjectiveUI::ObjectiveUI() : BaseInGameUIPopupScene("ObjectiveUI") {
  AssetPath = "InGame/";
  BlackRectTargetAlpha = 0.4;
  FadeTime = 0.3;
}

// The order matters: BuildComponents uses the text sizes, the box must be set before a text is
// laid out, and SetObjectiveSize skips the layout here because the objective is chosen only in the
// call after it.
void ObjectiveUI::Ready() {
  BaseInGameUIPopupScene::Ready();
  SetZIndex(DrawOrder);
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store != nullptr) {
    const std::string Language = Store->GetLanguage();
    bIsAsianLanguage = Language == "Chinese" || Language == "Japanese";
  }
  const DeviceManager* Device = DeviceManagerRef.Get();
  TextSizes = ObjectiveTables::TextSizesFor(bIsAsianLanguage, Device == nullptr || Device->bIsMobile);
  BuildComponents();
  SetObjectiveSize(false);
  UpdateObjectiveText();
  DisableInteractionOfComponents();
}

void ObjectiveUI::BuildComponents() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, ObjectiveUI has no objective texts");
    return;
  }
  const Ref<Base2D> Self(this);
  const InventoryManager* Store = InventoryManagerRef.Get();
  const std::string Font = Store != nullptr ? Store->GetFontForCurrentLanguage() : std::string("default");
  ObjectiveMain = Factory->LoadImageWithCustomPosition(GetAssetPath() + "Objective/objective_main_06.png", Self,
                                                       "ObjectiveMain");
  ObjectiveLabel = Factory->LoadImageWithCustomPosition(GetAssetPath() + "Objective/objective_title_label_01.png",
                                                        Self, "ObjectiveLabel");
  ObjectiveTitle = Factory->LoadTextWithCustomPosition(Self, "ObjectiveTitle", TextSizes.Title, Font);
  if (TextRectComponent* Title = ObjectiveTitle.Get()) {
    Title->SetAlignment("left", "center");
    Title->SetTextColor(platform::Color(0.0, 0.0, 0.0, TextAlpha));
  }
  ObjectiveBody = Factory->LoadTextWithCustomPosition(Self, "ObjectiveBody", TextSizes.Body, Font, true);
  if (TextRectComponent* Body = ObjectiveBody.Get()) {
    Body->SetAlignment("left", "top");
    Body->SetLineSpacing(-1);
    Body->SetTextColor(platform::Color(0.0, 0.0, 0.0, TextAlpha));
  }
  LoadForegroundButton();
}

void ObjectiveUI::HandleResize() {
  BaseInGameUIPopupScene::HandleResize();
  // Factor 1.0 drops any earlier growth; the layout started here enlarges the box again if the
  // text needs it.
  SetObjectiveSize(true, 1.0);
}

// A refusal by the base class is passed on and leaves the icon alone. Otherwise the icon's draw
// order returns to 0 after FadeTime. A missing icon bar still gives true, because the base class
// has already accepted the fade.
bool ObjectiveUI::FadeOutWindow() {
  if (!BaseInGameUIPopupScene::FadeOutWindow()) return false;
  InGameUIManager* Interface = RequireInGameUIManager("FadeOutWindow");
  IconUI* Icons = Interface != nullptr ? Interface->IconUINode.Get() : nullptr;
  if (Icons == nullptr) {
    Log::Line("ERROR: IconUINode == null; the objective icon keeps its draw order (ObjectiveUI)");
    return true;
  }
  if (platform::SceneTree* Tree = GetTree()) {
    // This runs later, so the bar and its button are checked again at that time.
    Tree->Delay(this, FadeTime, [IconsRef = Ref<IconUI>(Icons)] {
      IconUI* Bar = IconsRef.Get();
      if (Bar != nullptr && Bar->ObjectiveButton) Bar->ObjectiveButton->SetZIndex(0);
    });
  }
  return true;
}

// The objective

void ObjectiveUI::UpdateObjectiveText(bool bShouldFlashObjectiveIcon) {
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) Log::Line("ERROR: InventoryManagerRef == null in UpdateObjectiveText; no objective applies");
  const std::optional<ObjectiveTables::ObjectiveChoice> Choice =
      Store == nullptr ? std::nullopt : ObjectiveTables::ChooseObjective([Store](std::string_view Key) {
        return Store->GetValueFromMain(Key);
      });
  bIsObjectiveUIHidden = !Choice;
  if (Choice) {
    // Has to be set before SetObjectiveText, which adjusts the length of this list and draws the
    // ticks from it.
    WhichChecked = Choice->WhichChecked;
    SetObjectiveText(Choice->TitleText, Choice->MessageText, Choice->CheckList);
  }
  IconUI* Icons = RequireObjectiveIcon();
  if (Icons == nullptr) return;
  ButtonRectTextureComponent& Icon = *Icons->ObjectiveButton;
  if (!Choice) {
    // The lock goes with the fade, so that an icon on its way to alpha 0 takes no taps. The old
    // texts stay in the window, and the return skips the flash.
    Icon.LockInteraction();
    FadeObjectiveIcon(*Icons, 0.0);
    return;
  }
  Icon.UnlockInteraction();
  FadeObjectiveIcon(*Icons, 1.0);
  if (bShouldFlashObjectiveIcon) Icons->FlashObjectiveIcon();
}

// Keeps the texts as members because a resize lays them out again without a new choice. Surplus
// tick values are cut off: three values for two entries keep the first two.
void ObjectiveUI::SetObjectiveText(const std::string& NewTitle, const std::string& NewBody,
                                   const std::vector<std::string>& NewCheckList) {
  TitleText = NewTitle;
  MessageText = NewBody;
  CheckList = NewCheckList;
  // Entries without a tick value of their own count as not ticked.
  WhichChecked.resize(CheckList.size(), 0);
  // Laid out in the box where it is; a box grown for an earlier objective is placed anew on the
  // next resize.
  ChoosePaper(FinalizeObjectiveText(1.0, 0));
  CurrentNumCheckmarks = static_cast<int>(CheckList.size());
}

// The icon

IconUI* ObjectiveUI::RequireObjectiveIcon() {
  InGameUIManager* Interface = RequireInGameUIManager("the objective icon");
  IconUI* Icons = Interface != nullptr ? Interface->IconUINode.Get() : nullptr;
  if (Icons != nullptr && Icons->ObjectiveButton) return Icons;
  Log::Line(MissingIconLine);
  return nullptr;
}

// Expects an IconUI from RequireObjectiveIcon, as the button is dereferenced at once. A handle
// that is not running means that no fade has started.
void ObjectiveUI::FadeObjectiveIcon(IconUI& Icons, double NewAlpha) {
  ButtonRectTextureComponent& Icon = *Icons.ObjectiveButton;
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects != nullptr &&
      Effects->AlphaFadeComponent(Ref<Base2D>(&Icons), Ref<BaseComponent>(&Icon), NewAlpha, IconFadeTime).IsRunning()) {
    return;
  }
  // Without a fade the icon still reaches the state the fade would have left.
  Log::Line("ERROR: no fade for the objective icon in ObjectiveUI; its alpha is set at once");
  Icon.SetComponentAlpha(NewAlpha);
}

// Layout

void ObjectiveUI::SetObjectiveSize(bool bShouldLayout, double GrowFactor) {
  const ScreenManager* Screen = ScreenManagerRef.Get();
  if (Screen == nullptr) {
    Log::Line("ERROR: ScreenManagerRef == null in SetObjectiveSize of ObjectiveUI");
    return;
  }
  const IconUI* Icons = RequireObjectiveIcon();
  if (Icons == nullptr) return;
  const Vector4QVL IconBox = Icons->ObjectiveButton->GetComponentDimension();
  const platform::Vec2 IconSize = IconBox.GetSize();
  const double Left = IconBox.X + 0.1 * IconSize.x;
  const double Top = IconBox.Y + 0.15 * IconSize.y;
  const double Width = 0.3 * GrowFactor * Screen->GetUIAbsWidthHeightForRelWidthHeight({1.0, 1.0}).x;
  const DeviceManager* Device = DeviceManagerRef.Get();
  const double MobileMult = Device == nullptr || Device->bIsMobile ? 1.15 : 1.0;
  Vector4QVL Box{Left, Top, Left + Width * 1.095 * 1.5 * MobileMult, Top + Width * 0.745 * 1.5 * 1.05 * MobileMult};
  // The bottom edge may reach 99.5 percent of the screen height. At a height of 1000, a bottom at
  // 1050 gives an excess of 55, which is added as an upward offset.
  const double Excess = Box.W - 0.995 * Screen->ScreenHeight;
  if (Excess > 0.0) Box.AddVector2({0.0, -Excess});
  ObjectiveBox = Box;

  if (ImageComponent* Paper = ObjectiveMain.Get()) Paper->SetDimensionOfRect(Box);
  // The first and third constraints are fractions, the second and fourth are divisors: the plate
  // starts at 0.0815 of the box height and ends at 1 / 4 of it. The title is placed inside the
  // plate, not the box.
  const Vector4QVL Plate = ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox({0.055, 1.065, 0.0815, 4.0}, Box);
  if (ImageComponent* Label = ObjectiveLabel.Get()) Label->SetDimensionOfRect(Plate);
  if (TextRectComponent* Title = ObjectiveTitle.Get()) {
    Title->SetDimensionOfRect(
        ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox({0.045, 1.065, 0.0, 1.0}, Plate));
  }
  if (TextRectComponent* Body = ObjectiveBody.Get()) {
    Body->SetDimensionOfRect(ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(
        {0.08, 1.09, MessageBodyTop, MessageBodyBottom}, Box));
  }
  // FinalizeObjectiveText passes false because it lays out by itself afterwards; true would nest a
  // second layout inside the first.
  if (bShouldLayout) ChoosePaper(FinalizeObjectiveText(GrowFactor, 0));
}

// Maps a depth in the body text to a fraction of the whole box: StartFraction at depth 0, 1 /
// MessageBodyBottom at the full body height. If the start were 0.2 and the end 0.8, a depth of 100
// in a body of 400 would give 0.2 + 0.25 * 0.6 = 0.35. Nothing caps the result, so a text that
// overruns the body gives a larger value, which can make the box grow.
double ObjectiveUI::MapBodyDepth(double Depth, double BodyHeight, double StartFraction) const {
  // A body box without height holds no depth: everything ends where it starts.
  const double Share = BodyHeight > 0.0 ? Depth / BodyHeight : 0.0;
  return StartFraction + Share * (1.0 / MessageBodyBottom - StartFraction);
}

// Lays out at the given factor, measures, and calls itself with a larger factor while the text
// reaches MaxTextDepth and steps remain. The result is the depth of the last layout. The step is
// added, not multiplied: a GrowStep of 0.05 would give 1.0, 1.05, 1.1.
double ObjectiveUI::FinalizeObjectiveText(double GrowFactor, int Step) {
  if (TextRectComponent* Title = ObjectiveTitle.Get()) Title->SetText(TitleText);
  TextRectComponent* Body = ObjectiveBody.Get();
  const platform::TextLabel* BodyLabel = Body != nullptr ? Body->GetTextLabel() : nullptr;
  if (BodyLabel == nullptr) {
    Log::Line("ERROR: ObjectiveBody == null in FinalizeObjectiveText; nothing is laid out");
    return MessageBodyTop;
  }
  // The divisor rises with the box, so that the letters do not grow along with it: 68 at factor
  // 1.1 becomes 74.
  Body->FontSize = static_cast<int>(TextSizes.Body * GrowFactor);
  Body->RefreshTextSize();
  Body->SetText(MessageText);
  const double BodyLines = BodyLabel->GetLineCount();
  const double LineHeight = BodyLabel->GetLineHeight();
  const double BodyHeight = Body->GetComponentDimension().GetSize().y;
  const double MaxY = LayoutCheckList(GrowFactor, BodyLines, LineHeight, BodyHeight);

  // Tested after the layout, so the last attempt stays on screen even if it is too deep. The limit
  // also ends the recursion when SetObjectiveSize returns early and the box cannot grow.
  if (Step >= MaxGrowSteps) {
    Log::Line("WARNING: IncAmount >= 12 (Objective too big!)");
    return MaxY;
  }
  if (MaxY < MaxTextDepth) return MaxY;
  Log::Line("WARNING:  MaxY >= 0.9, increasing size");
  SetObjectiveSize(false, GrowFactor + GrowStep);
  return FinalizeObjectiveText(GrowFactor + GrowStep, Step + 1);
}

void ObjectiveUI::RemoveCheckList() {
  // The lists are emptied before the components go, so nothing iterates them meanwhile.
  std::vector<Ref<TextRectComponent>> OldTexts;
  std::vector<Ref<ImageComponent>> OldMarks;
  OldTexts.swap(ChecklistTexts);
  OldMarks.swap(ChecklistMarks);
  for (const Ref<TextRectComponent>& Text : OldTexts) {
    if (Text) RemoveComponent(Text);
  }
  for (const Ref<ImageComponent>& Mark : OldMarks) {
    if (Mark) RemoveComponent(Mark);
  }
}

// Builds a text and a mark for each entry below the body and returns the depth where the last
// entry ends, or the body's own end if no list is built. The old entries go before the empty test,
// so an objective without a list clears the previous one.
double ObjectiveUI::LayoutCheckList(double GrowFactor, double BodyLines, double LineHeight, double BodyHeight) {
  double MaxY = MapBodyDepth(BodyLines * LineHeight, BodyHeight, MessageBodyTop);
  RemoveCheckList();
  if (CheckList.empty()) return MaxY;
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, ObjectiveUI shows no check list");
    return MaxY;
  }
  const Ref<Base2D> Self(this);
  const InventoryManager* Store = InventoryManagerRef.Get();
  const std::string Font = Store != nullptr ? Store->GetFontForCurrentLanguage() : std::string("default");
  const Vector4QVL& Box = ObjectiveBox;
  const platform::Vec2 BoxSize = Box.GetSize();
  // Dividing by GrowFactor keeps the mark's size in pixels when the box has grown by it: a width
  // of 500 at 1.0 and 600 at 1.2 both give 17.5.
  const double Side = 0.035 * BoxSize.x / GrowFactor;
  const double MarkDrop = (bIsAsianLanguage ? 0.35 : 0.15) * Side;
  double Offset = 0.0;
  for (size_t Index = 0; Index < CheckList.size(); ++Index) {
    const bool bTicked = Index < WhichChecked.size() && WhichChecked[Index] == 1;
    const double AlphaShare = bTicked ? TickedAlphaShare : 1.0;
    const double Top = MapBodyDepth((BodyLines + Offset) * LineHeight, BodyHeight, ListTop);

    Ref<TextRectComponent> Entry = Factory->LoadTextWithCustomPosition(
        Self, Indexed("ObjectiveChecklistText", Index), static_cast<int>(TextSizes.CheckList * GrowFactor), Font, true);
    ChecklistTexts.push_back(Entry);
    double EntryLines = 1.0;
    if (TextRectComponent* Text = Entry.Get()) {
      Text->SetDimensionOfRect(
          ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox({0.135, 1.085, Top, 1.01}, Box));
      Text->SetAlignment("left", "top");
      Text->SetLineSpacing(-4);
      Text->SetTextColor(platform::Color(0.0, 0.0, 0.0, ListTextAlpha * AlphaShare));
      Text->SetText(CheckList[Index]);
      // Counted after the box and the text are set, since the width decides where lines wrap. The
      // minimum of 1 keeps entries from landing on the same spot.
      if (const platform::TextLabel* Label = Text->GetTextLabel()) EntryLines = std::max(1, Label->GetLineCount());
    }

    const std::string MarkPicture = bTicked ? "Objective/checkmark_02.png" : "Objective/checkmark_01.png";
    Ref<ImageComponent> Mark = Factory->LoadImageWithCustomPosition(GetAssetPath() + MarkPicture, Self,
                                                                    Indexed("ObjectiveChecklistMark", Index));
    ChecklistMarks.push_back(Mark);
    if (ImageComponent* Tick = Mark.Get()) {
      // In a box 500 wide with Side 17.5, the mark spans about 44.6 to 62.1 from the box's left
      // edge, just short of the text at 67.5.
      const double MarkLeft = Box.X + 0.07 * BoxSize.x + 0.55 * Side;
      const double MarkTop = Box.Y + Top * BoxSize.y + MarkDrop;
      Tick->SetDimensionOfRect({MarkLeft, MarkTop, MarkLeft + Side, MarkTop + Side});
      Tick->SetComponentAlpha(MarkAlpha * AlphaShare);
    }

    // Offset counts in body lines. An entry of three lines adds 1 + 0.75 * 2 = 2.5, so after a
    // body of four lines the second entry starts at 6.5 line heights.
    Offset += 1.0 + EntryLineShare * (EntryLines - 1.0);
    MaxY = MapBodyDepth((BodyLines + Offset) * LineHeight, BodyHeight, MessageBodyTop);
  }
  // New components take the window's current lock state.
  if (!bIsWindowOpen) DisableInteractionOfComponents();
  return MaxY;
}

// Expects the depth from the final layout pass, since ObjectiveBox may have grown on the way
// there.
void ObjectiveUI::ChoosePaper(double MaxY) {
  PaperIndex = ObjectiveTables::PaperIndexForMaxY(MaxY);
  if (ImageComponent* Paper = ObjectiveMain.Get()) {
    Paper->SetImageTexture(GetAssetPath() + "Objective/objective_main_0" + std::to_string(PaperIndex) + ".png");
    Paper->SetDimensionOfRect(ObjectiveBox);
  }
  if (ButtonRectTapComponent* Foreground = ForegroundButton.Get()) {
    // The tap area ends a little below the text: a depth of 0.6 gives 0.672. The clamp keeps the
    // end inside the box and above 0, because it is divided by next.
    const double Bottom = std::clamp(1.12 * MaxY, 0.05, 1.0);
    Foreground->SetDimensionOfRect(
        ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox({0.05, 1.065, 0.05, 1.0 / Bottom}, ObjectiveBox));
  }
}
