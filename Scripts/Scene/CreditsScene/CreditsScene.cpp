/*
 * Scrolls the credits picture and leaves for the home level by one of two ways. Ready starts the
 * scroll and lays a locked, screen-wide button that a timer later unlocks. Then either a tap or
 * the end of the scroll, heard in OnTweenComplete, sets bGoingHome and starts the wait before
 * GoToHomeScreen. Whichever comes second finds the flag set and does nothing, so only one
 * departure is started.
 */
#include "Scripts/Scene/CreditsScene/CreditsScene.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Math/Vector4QVL.h"

namespace {

// Where the picture's top-left corner ends, in fractions of the virtual screen: its bottom edge
// is then just above the top of the screen.
constexpr platform::Vec2 ScrollEnd{0.0, -5.7};
constexpr double TapLockTime = 2.0;
constexpr double TapFadeTime = 1.0;
// Must not be shorter than TapFadeTime, or the level would change in the middle of the fade; at
// 1.5 against 1.0 the picture is gone for half a second first.
constexpr double TapLeaveDelay = 1.5;
constexpr double ScrollEndLeaveDelay = 0.25;

}  // namespace

CreditsScene::CreditsScene() : BaseContainerScene("CreditsScene") {
  SceneMode = 1;
  AssetPath = "";
}

void CreditsScene::Ready() {
  BaseContainerScene::Ready();
  AnimateWorldEnvironment(0.1, 0.1);
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    platform::Log::Line("ERROR: ComponentManagerRef is null in CreditsScene");
    return;
  }
  CreditsImage = Factory->LoadImageFromConstraints("Assets/Misc/credits.png", Vector4QVL(0.0, 1.0, 0.999, 0.15),
                                                   this, "Credits");
  if (AnimationManagerRef && ScreenManagerRef && CreditsImage) {
    // ScrollEnd is in screen fractions, while the move needs a position, so it is converted with
    // this scene's own offsets and shifts.
    const platform::Vec2 Target = ScreenManagerRef->GetXYForLeadingTop(
        ScrollEnd, false, ScreenOffsetXBias, ScreenOffsetYBias, ScreenGlobalShiftX, ScreenGlobalShiftY);
    // The end of this move comes back to OnTweenComplete under the key ":position".
    AnimationManagerRef->MoveNodeToXY(this, platform::Ref<BaseComponent>(CreditsImage.Get()), Target,
                                      CreditsAnimTime);
  }
  BackgroundButton = Factory->LoadTapRectButtonFromConstraints(
      Vector4QVL(0.0, 1.0, 0.0, 1.0), this, [this](const std::string& ID) { TapOnBackground(ID); }, "backbutton");
  // Locked before the timer starts, so taps in the first 2 seconds do not end the credits.
  if (BackgroundButton) BackgroundButton->LockInteraction();
  StartTimer(TapLockTime, &CreditsScene::UnlockBackgroundButton);
}

void CreditsScene::StartTimer(double Seconds, void (CreditsScene::*Action)()) {
  if (platform::SceneTree* Tree = GetTree()) Tree->Delay(this, Seconds, [this, Action] { (this->*Action)(); });
}

void CreditsScene::UnlockBackgroundButton() {
  if (BackgroundButton) BackgroundButton->UnlockInteraction();
}

void CreditsScene::TapOnBackground(const std::string& /*ComponentID*/) {
  // Further taps during the fade, or a tap after the scroll has ended, must not start a second
  // departure.
  if (bGoingHome) return;
  bGoingHome = true;
  if (EffectManagerRef && CreditsImage) {
    EffectManagerRef->AlphaFadeComponent(this, platform::Ref<BaseComponent>(CreditsImage.Get()), 0.0, TapFadeTime);
  }
  StartTimer(TapLeaveDelay, &CreditsScene::GoToHomeScreen);
}

void CreditsScene::GoToHomeScreen() {
  if (platform::SceneTree* Tree = GetTree()) Tree->ChangeLevel(LevelNames::Home);
}

void CreditsScene::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseContainerScene::OnTweenComplete(Obj, Key);
  auto* Picture = dynamic_cast<platform::Node*>(Obj);
  // Fades end here as well, under another key; only a finished move of the credits picture counts.
  if (Key != ":position" || Picture == nullptr || Picture->GetName().find("Credits") == std::string::npos) return;
  // The scroll is not stopped by a tap, so it can still finish while the screen is leaving.
  if (bGoingHome) return;
  bGoingHome = true;
  // Hidden at once, without a fade, since the picture has already passed the top of the screen.
  if (CreditsImage) CreditsImage->SetComponentAlpha(0.0);
  StartTimer(ScrollEndLeaveDelay, &CreditsScene::GoToHomeScreen);
}
