#include "Scripts/Scene/InGameUI/CameraUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/UserData.h"
#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Render/Renderer.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"

using platform::Log;

namespace {

// Photos are 16:10, the shape of an album slot.
constexpr double PhotoAR = 1.6;
constexpr double PhotoScale = 0.75;
constexpr double MaxPhotoWidth = 1200.0;
// On windows wider than 16:9 the box moves right with the scene, up to this share of the
// virtual width at aspect 2.0.
constexpr double WideShift = 0.07;
constexpr int IdentifierAttempts = 5;
constexpr int PhotosPerPage = 4;

std::string ToBase32(uint64_t Value) {
  static constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuv";
  std::string Text;
  for (; Value > 0; Value /= 32) Text.insert(Text.begin(), Digits[Value % 32]);
  return Text;
}

std::string FileNameFor(const std::string& Identifier) { return "Screenshot-" + Identifier + ".png"; }

// Tenths in their shortest form: "0.3", "-0.7", "0".
std::string TenthsText(int Tenths) {
  if (Tenths == 0) return "0";
  const int Whole = std::abs(Tenths) / 10;
  const int Fraction = std::abs(Tenths) % 10;
  std::string Text = (Tenths < 0 ? "-" : "") + std::to_string(Whole);
  if (Fraction != 0) Text += "." + std::to_string(Fraction);
  return Text;
}

}  // namespace

CameraUI::CameraUI() : BaseInGameUIPopupScene("CameraUI") {
  AssetPath = "InGame/";
  BlackRectTargetAlpha = 0.5;
  FadeTime = 0.35;
}

void CameraUI::Ready() {
  BaseInGameUIPopupScene::Ready();
  if (const InventoryManager* Store = InventoryManagerRef.Get()) {
    NumberOfScreenshots = static_cast<int>(Store->GetValueFromMain("NumberOfScreenshots").AsInt(0));
  }
  DisableInteractionOfComponents();
}

void CameraUI::SetReferenceToInventoryStack(platform::Ref<BaseInGameScene> InventoryScreen) {
  InventoryStackRef = std::move(InventoryScreen);
}

bool CameraUI::CanTakeScreenshot() const { return !bIsAnimatingWindow && !bIsAnimatingCamera; }

std::string CameraUI::MakeScreenshotIdentifier() const {
  const std::string TimePart = ToBase32(static_cast<uint64_t>(std::max<int64_t>(0, platform::Clock::UnixTime())));
  std::string Identifier;
  for (int Attempt = 0; Attempt < IdentifierAttempts; ++Attempt) {
    if (Attempt > 0) Log::Line("WARNING: NumAttempts > 0 for hash generation! " + std::to_string(Attempt));
    const auto RandomPart = static_cast<uint64_t>(1 + platform::Random::Global().Index(1000000));
    Identifier = TimePart + "-" + ToBase32(RandomPart);
    if (!platform::UserData::Exists(FileNameFor(Identifier))) break;
  }
  return Identifier;
}

std::string CameraUI::MakeScreenshotData() {
  platform::Random& Draw = platform::Random::Global();
  // A tilt in tenths of a degree, halves rounded up.
  const int Tenths = static_cast<int>(std::floor(Draw.Real(-0.75, 0.75) * 10.0 + 0.5));
  const int64_t Attachment = 1 + Draw.Index(7);
  const int64_t Frame = 1 + Draw.Index(3);
  return TenthsText(Tenths) + "," + std::to_string(Attachment) + "," + std::to_string(Frame);
}

void CameraUI::TakeScreenshot() {
  if (!CanTakeScreenshot()) {
    Log::Line("WARNING: Can't take screenshot");
    return;
  }
  if (NumberOfScreenshots >= MaxScreenshots) {
    // The label tells the player the album is full; nothing is written.
    AnimateMainLabel("INGAMETEXT_678", AlbumFullMessageTime);
    return;
  }
  const ScreenManager* Screens = RequireScreenManager("TakeScreenshot");
  const BaseLevel* Level = BaseLevel::Of(*this);
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Screens == nullptr || Level == nullptr || !Level->RootSceneNode || Store == nullptr) {
    Log::Line("ERROR: CameraUI has no viewport or save store; no screenshot is taken");
    return;
  }
  const std::string Identifier = MakeScreenshotIdentifier();

  const double Width = Screens->ScreenWidth;
  const double Height = Screens->ScreenHeight;
  const double AR = Width / Height;
  const bool bIsWide = AR > ScreenManager::VisibleAR;
  const double BoxWidth = bIsWide ? Height * PhotoAR : Width;
  const double BoxHeight = bIsWide ? Height : Width / PhotoAR;
  double Left = Width * (0.5 + Screens->ScreenGlobalShiftX) - BoxWidth / 2.0;
  const double Top = Height / 2.0 - BoxHeight / 2.0;
  if (bIsWide) {
    const double Widest = std::min(AR, ScreenManager::MaxAR);
    const double Amount = (Widest - ScreenManager::VisibleAR) / (ScreenManager::MaxAR - ScreenManager::VisibleAR);
    Left += Amount * WideShift * Height * Widest;
  }
  const int RegionWidth = static_cast<int>(BoxWidth);
  const int RegionHeight = static_cast<int>(BoxHeight);
  const platform::Image Picture = platform::Renderer::Get().CaptureViewport(*Level->RootSceneNode);
  const platform::Image Region =
      Picture.CopyRegion(static_cast<int>(Left), static_cast<int>(Top), RegionWidth, RegionHeight);
  double Factor = PhotoScale;
  if (PhotoScale * RegionWidth > MaxPhotoWidth) Factor *= MaxPhotoWidth / (PhotoScale * RegionWidth);
  const platform::Image Photo = Region.ScaledBilinear(static_cast<int>(std::ceil(RegionWidth * Factor)),
                                                      static_cast<int>(std::ceil(RegionHeight * Factor)));
  if (!platform::ImageCodec::SaveUserPng(Photo, FileNameFor(Identifier))) {
    Log::Line("ERROR: can't save screenshot! " + FileNameFor(Identifier));
    return;
  }

  const int Count = NumberOfScreenshots + 1;
  const std::string Index = std::to_string(Count - 1);
  Store->SetValueInMain("NumberOfScreenshots", Count);
  Store->SetValueInMain("AlbumPosition", (Count - 1) / PhotosPerPage);
  Store->SetValueInMain("S" + Index + "Data", MakeScreenshotData());
  Store->SetValueInMain("S" + Index + "Hash", Identifier);
  Store->SetValueInMain("NumberOfScreenshots", Count);
  NumberOfScreenshots = Count;

  bIsAnimatingCamera = true;
  if (platform::SceneTree* Tree = GetTree()) Tree->Delay(this, BusyTime, [this] { bIsAnimatingCamera = false; });
}
