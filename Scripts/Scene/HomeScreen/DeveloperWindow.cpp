// The developer window of HomeScreenScene: the corner-tap unlock, the window's parts, its preset
// rows, the crash button and the frame-rate readout.
#include "Scripts/Scene/HomeScreen/DeveloperWindow.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/HomeScreen/DeveloperPresets.h"
#include "Scripts/Scene/HomeScreen/HomeScreenScene.h"

using platform::Log;

#ifndef RANGER_DEVELOPER_UNLOCK_SEQUENCE
#error "RANGER_DEVELOPER_UNLOCK_SEQUENCE is a setting of the build (Scripts/CMakeLists.txt)"
#endif

namespace {

// Checked by the build: twelve of the corners "1", "2" and "3".
constexpr std::string_view UnlockSequence = RANGER_DEVELOPER_UNLOCK_SEQUENCE;

// Height of one line in a column, title included, as a fraction of the virtual screen.
constexpr double RowHeight = 0.05;

// Where each act's column stands, in fractions of the virtual screen.
struct ColumnPlace {
  double Left;
  double Right;
  double Top;
};
constexpr std::array<ColumnPlace, 4> ColumnPlaces{{{0.25, 0.45, 0.12},
                                                   {0.45, 0.65, 0.12},
                                                   {0.65, 0.85, 0.12},
                                                   {0.25, 0.50, 0.55}}};

// Takes all four edges as plain fractions and stores the right and bottom ones as reciprocals, so
// neither may be zero. A right edge at 0.45 becomes about 2.22. The literal boxes further down are
// already in the stored form: a second value of 1.5 stands for a right edge at about 0.67.
Vector4QVL BoxConstraints(double Left, double Right, double Top, double Bottom) {
  return {Left, 1.0 / Right, Top, 1.0 / Bottom};
}

Vector4QVL RowConstraints(const ColumnPlace& Column, size_t Row) {
  const double Top = Column.Top + RowHeight * static_cast<double>(Row);
  return BoxConstraints(Column.Left, Column.Right, Top, Top + RowHeight);
}

std::string ColumnPrefix(size_t ActIndex) { return "act" + std::to_string(ActIndex); }

std::string RowTextID(size_t ActIndex, size_t Row) {
  return ColumnPrefix(ActIndex) + "_" + std::to_string(Row) + "_tv";
}

// Has to give exactly the preset's RowID, because a tap passes this ID on to ApplyDeveloperPreset.
// Column 2, row 3 gives "act2_3".
std::string RowButtonID(size_t ActIndex, size_t Row) { return ColumnPrefix(ActIndex) + "_" + std::to_string(Row); }

}  // namespace

std::string_view DeveloperWindow::GetUnlockSequence() { return UnlockSequence; }

// UnloadSecretWindow removes the window by these names, so a component added to LoadSecretWindow
// or LoadDeveloperColumn must be added here as well, or it stays on the screen after closing.
std::vector<std::string> DeveloperWindow::GetComponentIDs() {
  std::vector<std::string> IDs{"ExitButton_tv", "ExitButton", "crashgame_tv", "CrashGame",
                               "FPSTV",         "GameInfo_background", "AllInfoText"};
  const std::vector<DeveloperPresetColumn>& Columns = GetDeveloperPresetColumns();
  for (size_t ActIndex = 0; ActIndex < Columns.size(); ++ActIndex) {
    IDs.push_back(ColumnPrefix(ActIndex) + "_background");
    // Runs up to and including the number of rows because the title takes row 0. The title has a
    // text but no button.
    for (size_t Row = 0; Row <= Columns[ActIndex].Rows.size(); ++Row) {
      IDs.push_back(RowTextID(ActIndex, Row));
      if (Row > 0) IDs.push_back(RowButtonID(ActIndex, Row));
    }
  }
  return IDs;
}

// Compares the taps so far with the start of the sequence after each tap. A wrong tap clears the
// list and is not kept as a new first tap. With a sequence starting 1, 2, the taps 1, 1, 2 leave
// nothing matched: the second 1 clears the list, and the 2 then fails as a first tap.
void HomeScreenScene::TapOnCornerButton(const std::string& ComponentID) {
  CornerButtonOrder.push_back(ComponentID);
  const size_t Count = CornerButtonOrder.size();
  // Keeps Index within the sequence in the loop below.
  if (Count > UnlockSequence.size()) {
    CornerButtonOrder.clear();
    return;
  }
  for (size_t Index = 0; Index < Count; ++Index) {
    // Each corner's component ID must be the single character used in the sequence, as the two are
    // compared as whole strings.
    if (CornerButtonOrder[Index] != std::string(1, UnlockSequence[Index])) {
      CornerButtonOrder.clear();
      return;
    }
  }
  if (Count == UnlockSequence.size()) {
    CornerButtonOrder.clear();
    LoadSecretWindow();
  }
}

void HomeScreenScene::LoadSecretWindow() {
  // A second unlock while the window is open would create every component again under the same
  // IDs.
  if (bSecretIsLoaded) return;
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef is null in LoadSecretWindow");
    return;
  }
  // Gives back null when no text component was made, so a caller that uses the result has to check
  // it.
  const auto AddText = [this, Factory](const Vector4QVL& Box, const std::string& ID, int Size,
                                       const std::string& Text) {
    TextRectComponent* Made = Factory->LoadTextFromConstraints(Box, this, ID, Size).Get();
    if (Made != nullptr) Made->SetText(Text);
    return Made;
  };

  const Vector4QVL ExitBox(0.56, 1.5, 0.8, 1.1);
  AddText(ExitBox, "ExitButton_tv", 40, "Exit");
  Factory->LoadTapRectButtonFromConstraints(ExitBox, this, MakeTapHandler(&HomeScreenScene::TapOnExitForSetGame),
                                            "ExitButton");
  AddText({0.5, 1.5, 0.65, 1.25}, "crashgame_tv", 68, "CRASH GAME");
  Factory->LoadTapRectButtonFromConstraints({0.56, 1.5, 0.65, 1.25}, this,
                                            MakeTapHandler(&HomeScreenScene::CrashGame), "CrashGame");
  AddText({0.5, 1.5, 0.575, 1.45}, "FPSTV", 68, "FPS: ");

  const Vector4QVL InfoBox(0.665, 1.025, 0.525, 1.065);
  if (ColoredRectComponent* Background =
          Factory->LoadColoredRectFromConstraints(InfoBox, this, "GameInfo_background").Get()) {
    Background->SetColorOfRect({0.0, 0.0, 0.15, 0.65});
  }
  if (TextRectComponent* Info = Factory->LoadTextFromConstraints(InfoBox, this, "AllInfoText", 130, "default", true)
                                    .Get()) {
    Info->SetTextColor({0.9, 0.9, 0.9, 1.0});
    Info->SetAlignment("left");
    const DeviceManager* Device = DeviceManagerRef.Get();
    Info->SetText(Device != nullptr ? Device->GetDeviceInfo() : std::string());
  }

  // The position in this array is the act number. Each list must hold the title and the labels in
  // the table's order, since a button's preset follows from its position and not from its text.
  const std::array<const std::vector<std::string>*, 4> Texts{&Act0Text, &Act1Text, &Act2Text, &Act3Text};
  for (size_t ActIndex = 0; ActIndex < Texts.size(); ++ActIndex) LoadDeveloperColumn(ActIndex, *Texts[ActIndex]);

  bSecretIsLoaded = true;
  // Frame updates serve the frame-rate readout and are needed only while the window is open;
  // UnloadSecretWindow turns them off again.
  SetProcess(true);
}

void HomeScreenScene::LoadDeveloperColumn(size_t ActIndex, const std::vector<std::string>& Texts) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr || ActIndex >= ColumnPlaces.size() || Texts.empty()) return;
  const ColumnPlace& Column = ColumnPlaces[ActIndex];
  // The background covers the title and all rows: four texts from a top of 0.12 end at 0.32.
  const double Bottom = Column.Top + RowHeight * static_cast<double>(Texts.size());
  if (ColoredRectComponent* Background =
          Factory
              ->LoadColoredRectFromConstraints(BoxConstraints(Column.Left, Column.Right, Column.Top, Bottom), this,
                                               ColumnPrefix(ActIndex) + "_background")
              .Get()) {
    Background->SetColorOfRect({0.0, 0.0, 0.0, 1.0});
    Background->SetComponentAlpha(0.65);
  }
  // One handler serves all rows of the column, and the component ID it receives tells them apart.
  const TapHandler RowHandler = MakeTapHandler(&HomeScreenScene::TapOnRowForSetGame);
  for (size_t Row = 0; Row < Texts.size(); ++Row) {
    const Vector4QVL Box = RowConstraints(Column, Row);
    if (TextRectComponent* Text = Factory->LoadTextFromConstraints(Box, this, RowTextID(ActIndex, Row), 80).Get()) {
      Text->SetText(Texts[Row]);
      if (Row == 0) Text->SetComponentAlpha(0.8);
    }
    // The button takes the same box as its text, so the whole line can be tapped. Row 0 gets none,
    // as no preset has the number 0.
    if (Row > 0) Factory->LoadTapRectButtonFromConstraints(Box, this, RowHandler, RowButtonID(ActIndex, Row));
  }
}

void HomeScreenScene::UnloadSecretWindow() {
  for (const std::string& ID : DeveloperWindow::GetComponentIDs()) RemoveComponentByName(ID);
  bSecretIsLoaded = false;
  SetProcess(false);
}

void HomeScreenScene::TapOnExitForSetGame(const std::string& /*ComponentID*/) { UnloadSecretWindow(); }

// Writes the state and leaves the window open, without changing the scene itself. Another row can
// be tapped afterwards, and it starts from a reset game again.
void HomeScreenScene::TapOnRowForSetGame(const std::string& ComponentID) {
  InventoryManager* Inventory = InventoryManagerRef.Get();
  if (Inventory == nullptr) {
    Log::Line("ERROR: InventoryManagerRef is null in TapOnRowForSetGame");
    return;
  }
  if (!ApplyDeveloperPreset(*Inventory, ComponentID)) {
    Log::Line("ERROR: no developer preset for " + ComponentID);
    return;
  }
  Log::Line("Developer preset " + ComponentID + " written");
}

void HomeScreenScene::CrashGame(const std::string& /*ComponentID*/) {
  // The fade of nothing: the effect manager refuses it with its error line, and that line in the
  // log is all the button is for.
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef is null in CrashGame");
    return;
  }
  Effects->AlphaFadeImage(this, platform::Ref<platform::CanvasItem>(), 0.0, 1.0);
}

void HomeScreenScene::Process(double /*Delta*/) {
  if (!bSecretIsLoaded) return;
  // Looked up by name on each call, so no pointer to the text outlives the window. The cast gives
  // null both for a missing component and for one of another type.
  auto* Readout = dynamic_cast<TextRectComponent*>(GetComponentByName("FPSTV"));
  if (Readout == nullptr) return;
  // Rounded to a whole number: a measured 59.6 shows as "FPS: 60".
  Readout->SetText("FPS: " + std::to_string(std::lround(platform::FrameLoop::GetMeasuredFps())));
}
