/*
 * Runs the logo screen as a chain of waits and fades. Ready loads the logo invisible and starts
 * the first wait, which leads to the fade-in. The end of each fade arrives in OnTweenComplete,
 * which reads the logo's alpha to choose the next wait: the hold before the fade-out, or the short
 * pause before the home level. No step is stored, so the alpha alone tells where the chain stands.
 */
#include "Scripts/Scene/CompanyScene/CompanyScene.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Math/Vector4QVL.h"

namespace {

// The logo's alpha at or below which a finished fade counts as the fade-out.
constexpr double FadedOutAlpha = 0.01;

}  // namespace

CompanyScene::CompanyScene() : BaseContainerScene("CompanyLogoScene") {
  SceneMode = 1;
  AssetPath = "";
}

void CompanyScene::Ready() {
  BaseContainerScene::Ready();
  AnimateWorldEnvironment(0.1, 0.1);

  if (ComponentManager* Factory = ComponentManagerRef.Get()) {
    // With ImageLeading 0.2 and ImageTop 0.335 the box is 0.2, 1.25, 0.335 and about 1.504.
    const Vector4QVL LogoBox(ImageLeading, 1.0 / (1.0 - ImageLeading), ImageTop, 1.0 / (1.0 - ImageTop));
    CompanyLogoImage = Factory->LoadImageFromConstraints(LogoImagePath, LogoBox, this, "CompanyLogo");
    // Without this the logo would stand fully visible during the first wait and the fade-in would
    // have nothing to show.
    if (CompanyLogoImage) CompanyLogoImage->SetComponentAlpha(0.0);
  } else {
    platform::Log::Line("ERROR: ComponentManagerRef is null in CompanyScene");
  }

  RestoreStoredWindow();
  if (DeviceManagerRef && DeviceManagerRef->DeviceName == "MacOS") {
    platform::Window::Backend().SetCursorImage(MouseCursorMacOSImage);
  }
  // With the default times the screen lasts about 4.9 seconds: 0.85 + 0.75 + 2.5 + 0.75 + 0.05.
  StartTimer(TimeBetweenStartOfFade, &CompanyScene::StartLogoFadeIn);
}

void CompanyScene::RestoreStoredWindow() {
  // An unknown device is treated like a mobile one: the window is left as it is.
  if (!DeviceManagerRef || DeviceManagerRef->bIsMobile) return;
  if (!ScreenManagerRef || ScreenManagerRef->bIsFullScreen || !InventoryManagerRef) return;
  const platform::Variant Stored = InventoryManagerRef->GetValueFromConfig("ScreenResolution");
  // A value of any other type also leaves the window unchanged.
  if (!Stored.IsVec2i()) return;
  // The stored size comes from a file: one that no longer fits this display (or never could)
  // must not put the window out of reach.
  const platform::DisplayArea Placed = platform::Window::CentredOnDisplay(Stored.AsVec2i());
  platform::WindowBackend& Window = platform::Window::Backend();
  Window.SetSize(Placed.Size);
  Window.SetPosition(Placed.Position);
}

void CompanyScene::StartTimer(double Seconds, void (CompanyScene::*Action)()) {
  if (platform::SceneTree* Tree = GetTree()) Tree->Delay(this, Seconds, [this, Action] { (this->*Action)(); });
}

void CompanyScene::FadeLogo(double NewAlpha) {
  if (!EffectManagerRef) {
    platform::Log::Line("ERROR: EffectManagerRef is null in CompanyScene");
    return;
  }
  EffectManagerRef->AlphaFadeImage(this, platform::Ref<platform::CanvasItem>(CompanyLogoImage.Get()), NewAlpha,
                                   AlphFadeTime);
}

void CompanyScene::StartLogoFadeIn() { FadeLogo(1.0); }

void CompanyScene::StartLogoFadeOut() { FadeLogo(0.0); }

void CompanyScene::GoToHomeScreen() {
  if (platform::SceneTree* Tree = GetTree()) Tree->ChangeLevel(LevelNames::Home);
}

void CompanyScene::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseContainerScene::OnTweenComplete(Obj, Key);
  auto* Logo = dynamic_cast<platform::CanvasItem*>(Obj);
  // Other tweens may end here too; only a colour fade of the logo moves the chain on. The name is
  // searched, not compared, so a longer name that contains "CompanyLogo" still matches.
  if (Key != ":modulate" || Logo == nullptr || Logo->GetName().find("CompanyLogo") == std::string::npos) return;
  // After the fade-in the alpha is near 1, so the hold starts; after the fade-out it is near 0, so
  // the screen leaves.
  if (Logo->GetModulate().a <= FadedOutAlpha) {
    StartTimer(TimeToGoToHomeScene, &CompanyScene::GoToHomeScreen);
  } else {
    StartTimer(TimeThatLogoStaysVisible, &CompanyScene::StartLogoFadeOut);
  }
}
