#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Object.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIPopupScene.h"
#include "Scripts/Scene/InGameUI/ObjectiveTables.h"

class IconUI;
class ImageComponent;
class TextRectComponent;

// The objective window, opened from the icon bar's objective icon: a title, a body text and, for
// some objectives, a check list ticked as the player gets the things asked for. Its paper grows
// out of the icon's corner and enlarges in small steps when the text does not fit. The content
// is derived from the story keys on every update and never saved.
class ObjectiveUI : public BaseInGameUIPopupScene {
 public:
  static constexpr int DrawOrder = 5;
  static constexpr double IconFadeTime = 0.65;
  // The box grows by this share of its base size per step, at most MaxGrowSteps times.
  static constexpr double GrowStep = 0.025;
  static constexpr int MaxGrowSteps = 12;
  // A text ending this deep in the box makes it grow.
  static constexpr double MaxTextDepth = 0.9;

  ObjectiveUI();

  // Once the window has faded out, the icon bar's objective icon is drawn at its normal draw
  // order again.
  bool FadeOutWindow() override;

  // Chooses the objective from "Act" and the progress keys and lays it out, then shows the
  // objective icon (flashing it when asked) or, when no objective applies, hides and locks it;
  // the texts then stay as they were.
  void UpdateObjectiveText(bool bShouldFlashObjectiveIcon = false);
  // Sets the texts and lays them out in the box where it is, then picks the paper.
  void SetObjectiveText(const std::string& NewTitle, const std::string& NewBody,
                        const std::vector<std::string>& NewCheckList);
  // Places the box for the grow factor and, when asked, lays the text out and picks the paper.
  void SetObjectiveSize(bool bShouldLayout = true, double GrowFactor = 1.0);
  // Lays the text out for the grow factor and answers where it ends, as a fraction of the box
  // height; grows the box while the text ends too deep.
  double FinalizeObjectiveText(double GrowFactor = 1.0, int Step = 0);

  void HandleResize() override;

  std::string TitleText;
  std::string MessageText;
  std::vector<std::string> CheckList;
  // 1 for a ticked entry of CheckList, else 0.
  std::vector<int> WhichChecked;
  // The entries of the objective laid out last.
  int CurrentNumCheckmarks = 0;
  // True when no objective applies to the current act and progress.
  bool bIsObjectiveUIHidden = false;
  bool bIsAsianLanguage = false;
  double MessageBodyTop = 0.2455;
  double MessageBodyBottom = 1.025;
  ObjectiveTables::TextSizes TextSizes;
  // The window's box in pixels, as last placed.
  Vector4QVL ObjectiveBox;
  // The paper picture last chosen, 1 to 6.
  int PaperIndex = 6;

  platform::Ref<ImageComponent> ObjectiveMain;
  platform::Ref<ImageComponent> ObjectiveLabel;
  platform::Ref<TextRectComponent> ObjectiveTitle;
  platform::Ref<TextRectComponent> ObjectiveBody;
  std::vector<platform::Ref<TextRectComponent>> ChecklistTexts;
  std::vector<platform::Ref<ImageComponent>> ChecklistMarks;

 protected:
  void Ready() override;

 private:
  void BuildComponents();
  // The icon bar when it has its objective icon, else null with one error line.
  IconUI* RequireObjectiveIcon();
  void FadeObjectiveIcon(IconUI& Icons, double NewAlpha);
  void RemoveCheckList();
  // Lays out the check list below L body lines of height h in a body box of height B; answers
  // where the text ends.
  double LayoutCheckList(double GrowFactor, double BodyLines, double LineHeight, double BodyHeight);
  void ChoosePaper(double MaxY);
  // Fractions of the box height for a depth inside the body box.
  double MapBodyDepth(double Depth, double BodyHeight, double StartFraction) const;
};
