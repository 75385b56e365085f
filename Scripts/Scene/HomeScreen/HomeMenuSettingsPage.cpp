// Building the settings page of the home menu: a row per setting with its control, and the back
// button. What the controls do is in HomeMenuSettingsControls.cpp.

#include <array>
#include <string>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"

using platform::Log;
using platform::Ref;

namespace {

constexpr int SettingsTextSize = 50;
// Used for the difficulty options but not for the language names. The start page has its own
// constant with the same value for its difficulty options, so a change belongs in both places.
constexpr int OptionTextLightMask = 64;

}  // namespace

// Builds the page once: background and title, the display rows, the audio rows, then the back
// button. The components are made here without a place of their own. The helpers called from here
// use the component manager without testing it, so they depend on the check at the top.
void HomeScreenUI::LoadSettingsPage() {
  if (bSettingsAreLoaded) return;
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, HomeScreenUI has no settings page");
    return;
  }
  // Set only once the component manager is known to exist, so a call that came too early can be
  // repeated.
  bSettingsAreLoaded = true;
  const Ref<Base2D> Self(this);
  const std::string Folder = GetAssetPath() + "General/";

  Factory->LoadImageWithCustomPosition(Folder + "background_label_01.png", Self, "SettingsBackgroundImage");
  if (ImageComponent* TitlePlate =
          Factory->LoadImageWithCustomPosition(Folder + "button_label_03.png", Self, "SettingsTitleImage").Get()) {
    TitlePlate->SetComponentTint(GlobalTitleImageTint);
  }
  if (TextRectComponent* Title =
          Factory->LoadTextWithCustomPosition(Self, "SettingsTitleText", SettingsTextSize, CurrentFont).Get()) {
    Title->SetText("SETTINGS_TEXT");
    Title->SetTextColor(GlobalTitleTextTint);
  }

  // Makes the plate and the label of one row. The names are put together from kind and index, such
  // as "SettingsDisplayRowImage0" or "SettingsAudioRowText2", and the index restarts at 0 for each
  // kind.
  const auto LoadRow = [&](const std::string& Kind, size_t Index, const std::string& Key) {
    const std::string Number = std::to_string(Index);
    if (ImageComponent* Row =
            Factory->LoadImageWithCustomPosition(Folder + "row_label_01.png", Self, "Settings" + Kind + "RowImage" + Number)
                .Get()) {
      Row->PositionOffset = {0.5, 0.5};
      Row->SetComponentTint(GlobalRowImageTint);
    }
    if (TextRectComponent* Label =
            Factory->LoadTextWithCustomPosition(Self, "Settings" + Kind + "RowText" + Number, SettingsTextSize,
                                                CurrentFont)
                .Get()) {
      Label->SetText(Key);
      Label->SetAlignment("left");
      Label->SetTextColor(GlobalRowTextTint);
    }
  };
  for (size_t Index = 0; Index < SettingsDisplayRows.size(); ++Index) {
    LoadRow("Display", Index, SettingsDisplayRows[Index]);
    // The control is chosen by the row's key and not by its index, so display rows can be
    // reordered or left out without touching the controls.
    LoadDisplayRowControl(SettingsDisplayRows[Index]);
  }
  for (size_t Index = 0; Index < SettingsAudioRows.size(); ++Index) {
    LoadRow("Audio", Index, SettingsAudioRows[Index]);
    // Audio controls go by index, unlike the display rows: the entries of SettingsAudioRows must
    // stay in the order sound, music, subtitles, or a label ends up beside the wrong control.
    if (Index == 0) LoadSliderControl("SoundSlider", "SoundSlider_bar", "SoundBarCircle");
    if (Index == 1) LoadSliderControl("MusicSlider", "MusicSlider_bar", "MusicBarCircle");
    if (Index == 2) LoadCheckMark("SubtitlesCheckMark", bSubtitlesAreEnabled);
  }

  ButtonRectDragComponent* Back = LoadPressButton("SettingsButtonBackTapRect");
  ImageComponent* BackLabel =
      Factory->LoadImageWithCustomPosition(Folder + "button_label_01.png", Self, "SettingsBackLabelImage").Get();
  ImageComponent* BackArrow =
      Factory->LoadImageWithCustomPosition(Folder + "arrow_02.png", Self, "SettingsBackArrowImage").Get();
  if (BackArrow != nullptr) BackArrow->SetComponentTint(GlobalBackArrowTint);
  // The label and the arrow are separate images; attaching them to the button makes the three
  // behave as one.
  if (Back != nullptr) {
    Back->AddChildComponent(BackLabel);
    Back->AddChildComponent(BackArrow);
  }
}

// Adds the control that belongs to a display row's key. A key not listed here gives a row with a
// label and no control.
void HomeScreenUI::LoadDisplayRowControl(const std::string& RowKey) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (RowKey == "BRIGHTNESS_TEXT") {
    LoadSliderControl("BrightnessSlider", "BrightnessSlider_bar", "BrightnessBarCircle");
  } else if (RowKey == "LANGUAGE_TEXT") {
    // The prefix becomes part of the arrow names, here "LanguageArrowLeft" and
    // "LanguageArrowRight", which is what TapOnArrow receives.
    LoadArrowPair("Language");
    // One text is made for every language, named after it. GlobalAllLanguages and
    // GlobalAllLanguagesText are read with the same index, so both lists must have the same order
    // and length.
    for (size_t Index = 0; Index < GlobalAllLanguages.size(); ++Index) {
      const std::string Name(GlobalAllLanguages[Index]);
      // Each language's name is written in its own font, whatever the menu's language.
      const std::string Font = Store != nullptr ? Store->GetFontForLanguage(Name, bUseDynamicFont) : CurrentFont;
      TextRectComponent* Option =
          Factory->LoadTextWithCustomPosition(Ref<Base2D>(this), "LanguageText_" + Name, SettingsTextSize, Font).Get();
      // One text that cannot be made is skipped; the other languages still get theirs.
      if (Option == nullptr) continue;
      Option->SetText(std::string(GlobalAllLanguagesText[Index]));
      Option->SetTextColor(SettingsLanguageTextTint);
      Option->SetPositionOffset({0.5, 0.5});
    }
  } else if (RowKey == "COLORBLINDMODE_TEXT") {
    LoadCheckMark("CBCheckMark", bColorBlindMode);
  } else if (RowKey == "BLOOM_TEXT") {
    LoadCheckMark("BloomCheckMark", bBloomEnabled);
  } else if (RowKey == "FULLSCREEN_TEXT") {
    LoadCheckMark("FullscreenCheckMark", bFullScreen);
  } else if (RowKey == "DIFFICULTY_TEXT") {
    LoadArrowPair("SettingsDifficulty");
    // The position in this list is the difficulty mode, 0 for normal and 1 for hard, and it ends
    // the text's name, as in "SettingsDifficultyText_1". The start page uses the same numbering.
    const std::array<const char*, 2> DifficultyKeys{"NORMAL_TEXT", "HARD_TEXT"};
    for (size_t Mode = 0; Mode < DifficultyKeys.size(); ++Mode) {
      TextRectComponent* Option =
          Factory->LoadTextWithCustomPosition(Ref<Base2D>(this), "SettingsDifficultyText_" + std::to_string(Mode),
                                              SettingsTextSize, CurrentFont)
              .Get();
      if (Option == nullptr) continue;
      Option->SetText(DifficultyKeys[Mode]);
      Option->SetTextColor(SettingsLanguageTextTint);
      Option->SetMaskValue(OptionTextLightMask);
      Option->SetPositionOffset({0.5, 0.5});
    }
  }
}

// Makes a slider from three parts: the bar, the circle that is seen, and the drag button that
// takes the finger. BarID has to be SliderID followed by "_bar", because
// GetSliderValueForSlidingBar and SetSliderToBar look the bar up under that name.
void HomeScreenUI::LoadSliderControl(const std::string& SliderID, const std::string& BarID,
                                     const std::string& CircleID) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  const Ref<Base2D> Self(this);
  const std::string Folder = GetAssetPath() + "General/";
  if (ImageComponent* Bar = Factory->LoadImageWithCustomPosition(Folder + "sliding_bar_line.png", Self, BarID).Get()) {
    Bar->SetComponentTint(GlobalSlidingBarTint);
  }
  ImageComponent* Circle = Factory->LoadImageWithCustomPosition(Folder + "sliding_bar_circle.png", Self, CircleID).Get();
  if (Circle != nullptr) Circle->SetComponentTint(GlobalSlidingBarCircleTint);
  // The handler holds a reference to the screen instead of a bare pointer and tests it on each
  // event, so a late event finds null rather than a destroyed screen.
  ButtonRectDragComponent* Knob =
      Factory
          ->LoadDragRectButtonWithCustomPosition(
              Self,
              [Menu = Ref<HomeScreenUI>(this)](const std::string& ID, const std::string& Event,
                                               const DragPayload& Payload) {
                if (HomeScreenUI* Screen = Menu.Get()) Screen->DragSliderButton(ID, Event, Payload);
              },
              SliderID)
          .Get();
  if (Knob == nullptr) return;
  // The handler moves the knob along its bar only.
  Knob->bShouldMoveOnDrag = false;
  Knob->bShouldBringToFront = false;
  // Offset by half its size, the knob is positioned by its centre, which is what SetSliderToBar
  // expects when it passes the bar's middle height.
  Knob->SetPositionOffset({0.5, 0.5});
  // The circle is attached to the knob, so moving the knob is enough and the drag code does not
  // have to touch the picture.
  Knob->AddChildComponent(Circle);
}

// Makes the left and right arrow of a choice, each as a tap area plus a picture whose name adds
// "Image". The start page calls this too; its prefix "Difficulty" differs from
// "SettingsDifficulty" here, so the arrows of both pages can exist together under separate names.
void HomeScreenUI::LoadArrowPair(const std::string& Prefix) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  const Ref<Base2D> Self(this);
  const auto Handler = [Menu = Ref<HomeScreenUI>(this)](const std::string& ID) {
    if (HomeScreenUI* Screen = Menu.Get()) Screen->TapOnArrow(ID);
  };
  for (const char* Side : {"Left", "Right"}) {
    ButtonRectTapComponent* Arrow =
        Factory->LoadTapRectButtonWithCustomPosition(Self, Handler, Prefix + "Arrow" + Side).Get();
    if (Arrow != nullptr) Arrow->SetPositionOffset({0.5, 0.5});
  }
  for (const char* Side : {"Left", "Right"}) {
    ImageComponent* Picture =
        Factory->LoadImageWithCustomPosition(GetAssetPath() + "General/arrow_01.png", Self,
                                             Prefix + "Arrow" + Side + "Image")
            .Get();
    if (Picture == nullptr) continue;
    Picture->PositionOffset = {0.5, 0.5};
    Picture->SetComponentTint(GlobalArrowTint);
    // Both sides use the same picture file; the left one is mirrored horizontally.
    if (std::string(Side) == "Left") Picture->FlipImageComponent(true, false);
  }
}

// Makes the picture under the name with "Image" added and the tap area under the bare name.
// TapOnCheckmark compares the bare name, while SetCheckMarkLook adds the ending itself.
void HomeScreenUI::LoadCheckMark(const std::string& CheckMarkID, bool bIsOn) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  const Ref<Base2D> Self(this);
  if (ImageComponent* Picture = Factory->LoadEmptyImageWithCustomPosition(Self, CheckMarkID + "Image").Get()) {
    Picture->PositionOffset = {0.5, 0.5};
  }
  // Needs the picture made above, since it looks it up by name. The picture starts empty because
  // its file depends on the state, and that choice is made in one place.
  SetCheckMarkLook(CheckMarkID, bIsOn);
  Factory->LoadTapRectButtonWithCustomPosition(
      Self,
      [Menu = Ref<HomeScreenUI>(this)](const std::string& ID) {
        if (HomeScreenUI* Screen = Menu.Get()) Screen->TapOnCheckmark(ID);
      },
      CheckMarkID);
}

// Shows the on or off look by changing both file and tint. It runs when the mark is built and
// again after each toggle, so it must cope with a picture that has no size yet.
void HomeScreenUI::SetCheckMarkLook(const std::string& CheckMarkID, bool bIsOn) {
  ImageComponent* Picture = GetImage(CheckMarkID + "Image");
  if (Picture == nullptr) {
    Log::Line("ERROR: " + CheckMarkID + "Image == null in SetCheckMarkLook");
    return;
  }
  // The other look's picture may have another pixel size: it keeps the place the layout gave.
  const Vector4QVL Drawn = Picture->GetComponentDimension();
  // The drawn box is read before this line, because the new texture may change the size it
  // reports.
  Picture->SetImageTexture(GetAssetPath() + (bIsOn ? "General/checkmark_02.png" : "General/checkmark_01.png"));
  Picture->SetComponentTint(bIsOn ? GlobalCheckmarkTintEnabled : GlobalCheckmarkTintDisabled);
  const platform::Vec2 Size = Drawn.GetSize();
  // Before the layout has given the picture a size there is no place to restore.
  if (Size.x <= 0.0 || Size.y <= 0.0) return;
  const platform::Vec2 Centre = Drawn.GetCenter();
  // The rectangle starts at the old centre, not the old corner, to go with the PositionOffset of
  // one half set in LoadCheckMark. A picture drawn from 100 to 140 has its centre at 120 and is
  // given 120 to 160; shifted back by half of 40, it covers 100 to 140 again.
  Picture->SetDimensionOfRect({Centre.x, Centre.y, Centre.x + Size.x, Centre.y + Size.y});
}
