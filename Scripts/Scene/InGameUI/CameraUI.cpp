/*
 * Photographs the level and files the result for the album. TakeScreenshot leads the way: it
 * checks that a photo is possible, finds a free identifier, cuts and scales the captured viewport,
 * saves the PNG and only then writes the records to the main store, so a failed save leaves the
 * count as it was. NumberOfScreenshots mirrors the stored count and doubles as the zero-based
 * index of the next photo.
 */
#include "Scripts/Scene/InGameUI/CameraUI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/UserData.h"
#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Render/Renderer.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/ScreenshotFiles.h"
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
constexpr int64_t RandomPartCount = 1000000;
// Has to equal AlbumUI::PhotosPerPage, since the stored AlbumPosition is worked out with it.
constexpr int PhotosPerPage = 4;
// Scaled sizes that land on a whole number up to rounding noise stay on it.
constexpr double SizeNoise = 1e-6;

// Tenths in their shortest form: "0.3", "-0.7", "0".
std::string TenthsText(int Tenths) {
  if (Tenths == 0) return "0";
  const int Whole = std::abs(Tenths) / 10;
  const int Fraction = std::abs(Tenths) % 10;
  // The sign is taken from Tenths itself, because the whole part alone can't carry it: -7 has the
  // whole part 0 and becomes "-0.7".
  std::string Text = (Tenths < 0 ? "-" : "") + std::to_string(Whole);
  if (Fraction != 0) Text += "." + std::to_string(Fraction);
  return Text;
}

std::string FileNameFor(const std::string& Identifier) {
  // The camera's identifiers always have the stored form; the album and the reset find the file
  // by the same rule.
  return ScreenshotFiles::FileNameForHash(platform::Variant(Identifier)).value_or(std::string());
}

}  // namespace

CameraUI::CameraUI() : BaseInGameUIPopupScene("CameraUI") {
  AssetPath = "InGame/";
  // Set here because the base's Ready already applies it to the backdrop.
  BlackRectTargetAlpha = 0.5;
  FadeTime = 0.35;
}

void CameraUI::Ready() {
  BaseInGameUIPopupScene::Ready();
  if (const InventoryManager* Store = InventoryManagerRef.Get()) {
    // Kept in 64 bits until it is clamped, so an oversized stored count can't wrap when narrowed
    // to int.
    const int64_t Stored = Store->GetValueFromMain("NumberOfScreenshots").AsInt(0);
    // A count outside the album's range would name records that cannot exist.
    NumberOfScreenshots = static_cast<int>(std::clamp<int64_t>(Stored, 0, MaxScreenshots));
    if (NumberOfScreenshots != Stored) {
      Log::Line("WARNING: NumberOfScreenshots " + std::to_string(Stored) + " is out of range, the camera counts " +
                std::to_string(NumberOfScreenshots));
    }
  }
  DisableInteractionOfComponents();
}

void CameraUI::SetReferenceToInventoryStack(platform::Ref<InventoryUI> InventoryScreen) {
  InventoryStackRef = std::move(InventoryScreen);
}

// Besides a window fade, the BusyTime that follows each stored photo blocks the next one.
bool CameraUI::CanTakeScreenshot() const { return !bIsAnimatingWindow && !bIsAnimatingCamera; }

// Puts the lowest digit in first and each higher one before it: 1000 is 31 * 32 + 8 and gives
// "v8". Zero and negative values give an empty text.
std::string CameraUI::ConvertIntToBase32(int64_t Value) {
  static constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuv";
  std::string Text;
  for (; Value > 0; Value /= 32) Text.insert(Text.begin(), Digits[Value % 32]);
  return Text;
}

std::optional<std::string> CameraUI::MakeScreenshotIdentifier(int64_t UnixTime, platform::Random& Draw,
                                                              const std::function<bool(std::string_view)>& bIsTaken) {
  const std::string TimePart = ConvertIntToBase32(UnixTime);
  for (int Attempt = 0; Attempt < IdentifierAttempts; ++Attempt) {
    if (Attempt > 0) Log::Line("WARNING: NumAttempts > 0 for hash generation! " + std::to_string(Attempt));
    // The time part stays the same over all attempts and only the random part is drawn anew.
    // Adding 1 keeps a drawn 0 from becoming an empty text.
    std::string Identifier = TimePart + "-" + ConvertIntToBase32(1 + Draw.Index(RandomPartCount));
    // The file name is tested, not the identifier, because the file is what a repeat would
    // overwrite. Without a test function the first identifier is accepted.
    if (!bIsTaken || !bIsTaken(FileNameFor(Identifier))) return Identifier;
  }
  return std::nullopt;
}

// Finds the largest 16:10 box the window holds, in window pixels. With no global shift, a 1000 x
// 1000 window gives 1000 x 625 at top 187; a 2000 x 1000 window gives 1600 x 1000, whose left edge
// moves from 200 to 340.
CameraUI::PixelBox CameraUI::GetScreenshotRegion(double WindowWidth, double WindowHeight, double GlobalShiftX) {
  // The negated tests also turn away NaN, ahead of the division.
  if (!(WindowWidth > 0.0) || !(WindowHeight > 0.0)) return {};
  const double AR = WindowWidth / WindowHeight;
  // An exact 16:9 window counts as wider: the limit has six decimals.
  const bool bIsWide = AR > ScreenManager::VisibleAR;
  const double BoxWidth = bIsWide ? WindowHeight * PhotoAR : WindowWidth;
  const double BoxHeight = bIsWide ? WindowHeight : WindowWidth / PhotoAR;
  double Left = WindowWidth * (0.5 + GlobalShiftX) - BoxWidth / 2.0;
  const double Top = WindowHeight / 2.0 - BoxHeight / 2.0;
  if (bIsWide) {
    const double Widest = std::min(AR, ScreenManager::MaxAR);
    // Grows from 0 at VisibleAR to 1 at MaxAR, so the box doesn't jump when a window crosses the
    // limit, and stays at 1 beyond.
    const double Amount = (Widest - ScreenManager::VisibleAR) / (ScreenManager::MaxAR - ScreenManager::VisibleAR);
    Left += Amount * WideShift * WindowHeight * Widest;
  }
  return {static_cast<int>(Left), static_cast<int>(Top), static_cast<int>(BoxWidth), static_cast<int>(BoxHeight)};
}

// Scales by 0.75, or by less when the width would exceed 1200; both sides share the factor, so the
// shape is kept. 1600 x 1000 gives 1200 x 750, and 1920 x 1200 does too, with the factor lowered
// to 0.625. Fractions round up.
platform::Vec2i CameraUI::GetPhotoSize(int RegionWidth, int RegionHeight) {
  double Factor = PhotoScale;
  if (PhotoScale * RegionWidth > MaxPhotoWidth) Factor *= MaxPhotoWidth / (PhotoScale * RegionWidth);
  return {static_cast<int32_t>(std::ceil(RegionWidth * Factor - SizeNoise)),
          static_cast<int32_t>(std::ceil(RegionHeight * Factor - SizeNoise))};
}

std::string CameraUI::MakeScreenshotData(platform::Random& Draw) {
  // A tilt in tenths of a degree, halves rounded up.
  const int Tenths = static_cast<int>(std::floor(Draw.Real(-0.75, 0.75) * 10.0 + 0.5));
  // Separate statements fix the order of the draws, which operands of one expression would not.
  // The three fields make a text such as "-0.7,4,2".
  const int64_t Attachment = 1 + Draw.Index(7);
  const int64_t Frame = 1 + Draw.Index(3);
  return TenthsText(Tenths) + "," + std::to_string(Attachment) + "," + std::to_string(Frame);
}

// Returns the new photo's zero-based index, or -1 when nothing was recorded.
// AlbumUI::UpdateAlbumOnScreenshot counts photos from 1, so it needs this result plus one.
int CameraUI::TakeScreenshot() {
  if (!CanTakeScreenshot()) {
    Log::Line("WARNING: Can't take screenshot");
    return -1;
  }
  if (NumberOfScreenshots >= MaxScreenshots) {
    // The label tells the player the album is full; nothing is written.
    AnimateMainLabel("INGAMETEXT_678", AlbumFullMessageTime);
    return -1;
  }
  const ScreenManager* Screens = RequireScreenManager("TakeScreenshot");
  const BaseLevel* Level = BaseLevel::Of(*this);
  InventoryManager* Store = InventoryManagerRef.Get();
  // Everything the later steps rely on is checked here, before a name is drawn or a file written.
  if (Screens == nullptr || Level == nullptr || !Level->RootSceneNode || Store == nullptr) {
    Log::Line("ERROR: CameraUI has no viewport or save store; no screenshot is taken");
    return -1;
  }
  platform::Random& Draw = platform::Random::Global();
  const std::optional<std::string> Identifier =
      MakeScreenshotIdentifier(std::max<int64_t>(0, platform::Clock::UnixTime()), Draw,
                               [](std::string_view FileName) { return platform::UserData::Exists(FileName); });
  if (!Identifier) {
    Log::Line("ERROR: no free file name for a screenshot after " + std::to_string(IdentifierAttempts) +
              " attempts; no screenshot is taken");
    return -1;
  }
  const std::string FileName = FileNameFor(*Identifier);

  const PixelBox Region = GetScreenshotRegion(Screens->ScreenWidth, Screens->ScreenHeight, Screens->ScreenGlobalShiftX);
  const platform::Vec2i Size = GetPhotoSize(Region.Width, Region.Height);
  // The crop comes before the scaling because Region is in window pixels. A 1920 x 1200 window is
  // taken whole and stored as 1200 x 750.
  const platform::Image Photo = platform::Renderer::Get()
                                    .CaptureViewport(*Level->RootSceneNode)
                                    .CopyRegion(Region.Left, Region.Top, Region.Width, Region.Height)
                                    .ScaledBilinear(Size.x, Size.y);
  if (!platform::ImageCodec::SaveUserPng(Photo, FileName)) {
    Log::Line("ERROR: can't save screenshot! " + FileName);
    // The name was free before, so whatever a failed write left there is no one's photo.
    if (platform::UserData::Exists(FileName)) platform::UserData::Remove(FileName);
    return -1;
  }

  const int Count = NumberOfScreenshots + 1;
  // The records are numbered from 0: the fifth photo makes Count 5, writes S4Data and S4Hash, and
  // sets AlbumPosition to 4 / 4 = 1, the second page.
  const std::string Index = std::to_string(Count - 1);
  Store->SetValueInMain("NumberOfScreenshots", Count);
  Store->SetValueInMain("AlbumPosition", (Count - 1) / PhotosPerPage);
  Store->SetValueInMain("S" + Index + "Data", MakeScreenshotData(Draw));
  Store->SetValueInMain("S" + Index + "Hash", *Identifier);
  Store->SetValueInMain("NumberOfScreenshots", Count);
  NumberOfScreenshots = Count;

  bIsAnimatingCamera = true;
  if (platform::SceneTree* Tree = GetTree()) Tree->Delay(this, BusyTime, [this] { bIsAnimatingCamera = false; });
  return Count - 1;
}
