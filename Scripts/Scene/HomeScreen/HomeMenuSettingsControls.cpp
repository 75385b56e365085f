// What the settings page's controls do: the three sliders, the check marks and the bloom lock.
// Each change is applied where the home screen can show it and written to the configuration.

#include <algorithm>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"

using platform::Log;
using platform::Vec2;

// Tells how far along its bar the knob would stand after moving by AdditionalOffsetX: 0 at the
// left edge, 1 at the right. With a bar from 200 to 600, a knob at 300 and an offset of 40, the
// result is (340 - 200) / 400 = 0.35. The result is not limited to 0..1; DragSliderButton handles
// the ends. The bar is found by adding "_bar" to the slider's name.
double HomeScreenUI::GetSliderValueForSlidingBar(const std::string& SliderStr, double AdditionalOffsetX) const {
  const BaseComponent* Knob = GetComponentByName(SliderStr);
  const ImageComponent* Bar = GetImage(SliderStr + "_bar");
  if (Knob == nullptr || Bar == nullptr) {
    Log::Line("ERROR: " + SliderStr + " or its bar is missing in GetSliderValueForSlidingBar");
    return 0.0;
  }
  const Vector4QVL Box = Bar->GetComponentDimension();
  const double Width = Box.Z - Box.X;
  // A bar that has no width yet would otherwise cause a division by zero.
  if (Width <= 0.0) return 0.0;
  return (Knob->GetComponentPosition().x + AdditionalOffsetX - Box.X) / Width;
}

// The reverse of GetSliderValueForSlidingBar: for a bar from 200 to 600, 0.35 puts the knob at
// 340. The height is set to the middle of the bar as well.
void HomeScreenUI::SetSliderToBar(const std::string& SliderStr, double SlideVal) {
  BaseComponent* Knob = GetComponentByName(SliderStr);
  const ImageComponent* Bar = GetImage(SliderStr + "_bar");
  if (Knob == nullptr || Bar == nullptr) {
    Log::Line("ERROR: " + SliderStr + " or its bar is missing in SetSliderToBar");
    return;
  }
  const Vector4QVL Box = Bar->GetComponentDimension();
  Knob->SetComponentToPosition({Box.X + (Box.Z - Box.X) * SlideVal, Box.GetCenter().y});
}

void HomeScreenUI::DragSliderButton(const std::string& ComponentID, const std::string& EventID,
                                    const DragPayload& DelPos) {
  // The value shown and heard is the one kept, also when another finger left the page meanwhile.
  if (EventID == DragEvent::End) {
    WriteSliderValue(ComponentID);
    return;
  }
  // Moves are ignored during a page change. The end of a drag is handled above this test, so it is
  // still stored then.
  if (bIsTransitioning || EventID != DragEvent::Moved) return;
  BaseComponent* Knob = GetComponentByName(ComponentID);
  if (Knob == nullptr) return;
  // Measured with the movement added but before the knob is moved, so the limits are tested on the
  // place it is about to take.
  const double Place = GetSliderValueForSlidingBar(ComponentID, DelPos.Movement.x);
  // At either limit the knob is put exactly on the end instead of being moved by the delta, so a
  // fast drag cannot carry it past the bar.
  if (Place <= GlobalLeastSliderVal) {
    SetSliderToBar(ComponentID, GlobalLeastSliderVal);
  } else if (Place >= GlobalMostSliderVal) {
    SetSliderToBar(ComponentID, GlobalMostSliderVal);
  } else {
    Knob->SetComponentToPositionByDeltaPos({DelPos.Movement.x, 0.0});
  }
  // Place is not limited when the knob is held at an end, so the converted value can fall outside
  // the range; the clamp keeps what is applied and later stored within 0..1.
  ApplySliderValue(ComponentID, std::clamp(ConvertImageSliderValToGlobalSliderVal(Place), 0.0, 1.0));
}

// Keeps the value in the slider's member and, for brightness and music, makes it take effect at
// once. Nothing is stored here: this runs for every move, and WriteSliderValue writes once when
// the drag ends. An unknown name changes nothing.
void HomeScreenUI::ApplySliderValue(const std::string& SliderID, double Value) {
  if (SliderID == "BrightnessSlider") {
    BrightnessVal = Value;
    if (OverlayUI* Overlay = OverlayUINode.Get()) Overlay->SetSceneBrightness(Value);
  } else if (SliderID == "MusicSlider") {
    MusicVal = Value;
    if (MusicController* Music = RequireMusicController("DragSliderButton")) Music->SetMusicVolumeFromConfig(MusicVal);
  } else if (SliderID == "SoundSlider") {
    SoundVal = Value;
  }
}

// Writes the member that ApplySliderValue last set, not a value from the drag event. A press that
// ends without a move therefore stores the value already held.
void HomeScreenUI::WriteSliderValue(const std::string& SliderID) {
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null in DragSliderButton, " + SliderID + " is not stored");
    return;
  }
  if (SliderID == "BrightnessSlider") {
    Store->SetValueInConfig("Brightness", BrightnessVal);
  } else if (SliderID == "MusicSlider") {
    Store->SetValueInConfig("MusicVolume", MusicVal);
  } else if (SliderID == "SoundSlider") {
    Store->SetValueInConfig("SoundVolume", SoundVal);
  }
}

void HomeScreenUI::TapOnCheckmark(const std::string& ComponentID) {
  if (bIsTransitioning) return;
  // Checked before any flag is flipped, so a setting does not change on screen without being
  // written.
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null in TapOnCheckmark");
    return;
  }
  if (ComponentID == "CBCheckMark") {
    bColorBlindMode = !bColorBlindMode;
    SetCheckMarkLook(ComponentID, bColorBlindMode);
    Store->SetValueInConfig("ColorBlindMode", bColorBlindMode);
  } else if (ComponentID == "FullscreenCheckMark") {
    // Must come before the write below, which stores the flag as the toggle leaves it.
    ToggleFullScreen();
    Store->SetValueInConfig("Fullscreen", bFullScreen);
  } else if (ComponentID == "SubtitlesCheckMark") {
    bSubtitlesAreEnabled = !bSubtitlesAreEnabled;
    SetCheckMarkLook(ComponentID, bSubtitlesAreEnabled);
    Store->SetValueInConfig("Subtitles", bSubtitlesAreEnabled);
  } else if (ComponentID == "BloomCheckMark") {
    // Bloom writes its own entry, because ToggleBloom may refuse the tap and then nothing should
    // be stored.
    ToggleBloom();
  }
}

// Brings the window, the screen manager's copy of the flag and the check mark in line with the new
// state. Storing it is left to TapOnCheckmark.
void HomeScreenUI::ToggleFullScreen() {
  bFullScreen = !bFullScreen;
  platform::Window::SetFullscreen(bFullScreen);
  if (ScreenManager* Screens = ScreenManagerRef.Get()) Screens->bIsFullScreen = bFullScreen;
  SetCheckMarkLook("FullscreenCheckMark", bFullScreen);
}

void HomeScreenUI::ToggleBloom() {
  const DeviceManager* Device = DeviceManagerRef.Get();
  if (Device == nullptr || !Device->bSupportsBloom) {
    Log::Line("ERROR: Bloom checked but not DeviceManagerRef.bSupportsBloom (this shouldn't be called)");
    return;
  }
  // Taps that come while the lock is held are dropped, so loading and deleting bloom cannot be
  // switched back and forth in quick succession. The delay at the end opens the lock again after
  // BloomLockTime.
  if (bLockSetBloom) return;
  bLockSetBloom = true;
  bBloomEnabled = !bBloomEnabled;
  SetCheckMarkLook("BloomCheckMark", bBloomEnabled);
  if (EffectManager* Effects = EffectManagerRef.Get()) {
    // The flag is set before the effect is loaded or deleted, so the manager already holds the new
    // state when either call runs.
    Effects->bLoadBloom = bBloomEnabled;
    if (bBloomEnabled) {
      Effects->LoadBloom();
      AnimateWorldEnvironment(0.1, 0.08);
    } else {
      Effects->DeleteBloom();
    }
  }
  if (InventoryManager* Store = InventoryManagerRef.Get()) Store->SetValueInConfig("Bloom", bBloomEnabled);
  if (platform::SceneTree* Tree = GetTree()) Tree->Delay(this, BloomLockTime, [this] { UnlockSetBloom(); });
}

void HomeScreenUI::UnlockSetBloom() { bLockSetBloom = false; }
