/*
 * Converts between fractions of a virtual screen and window pixels, and keeps the layout in step
 * with the window. UpdateScreen derives the cached sizes, ratios and offsets from the window size;
 * conversions that depend on the window read that cache, so it must be filled first. An offset is
 * the part of the virtual screen beyond the window's edge, or, when negative, the margin beside
 * it. ResizeViewport refreshes the cache, then the registered screens, then the positional sounds.
 * While components animate, that work is put off until the animation count is back at zero.
 */
#include "Scripts/Manager/ScreenManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/SystemInfo.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/Audio/PositionalSFXComponent.h"
#include "Scripts/Components/Interface/Polygon/PolygonComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Level/BaseLevel.h"

using platform::Log;
using platform::Vec2;

ScreenManager::ScreenManager(bool bStartInFullScreen)
    : BaseManager("ScreenManager"), bIsFullScreen(bStartInFullScreen) {
  // The wish for full screen is remembered on every platform but applied to the window only on
  // these two.
  const std::string& PlatformName = platform::SystemInfo::Get().PlatformName;
  if (PlatformName == "PC" || PlatformName == "MacOS") platform::Window::SetFullscreen(bIsFullScreen);
}

void ScreenManager::Ready() {
  platform::Window::AddResizeListener(this, [this](Vec2) { ResizeViewport(); });
  platform::Window::Backend().SetMinimumSize(MinimumWindowSize);
  InventoryManagerRef = dynamic_cast<InventoryManager*>(FindManager("InventoryManager"));
  DeviceManagerRef = dynamic_cast<DeviceManager*>(FindManager("DeviceManager"));
  UpdateScreen(platform::Window::GetSize());
  if (!DeviceManagerRef) {
    Log::Line("ERROR: DeviceManagerRef is null in ScreenManager");
    return;
  }
  // The exact comparison is sound because clamp returns MaxAR itself for a screen at least that
  // wide. It relies on the UpdateScreen call above having set ViewableAR.
  if (DeviceManagerRef->DeviceName == "iOS" && ViewableAR == MaxAR) ScreenGlobalShiftX = WideScreenDeviceShift;
}

// Gives null outside the tree, without a level, or when the child is not found; FindManager passes
// that null on, so callers test the result only once.
platform::Node* ScreenManager::FindLevelChild(std::string_view Name) const {
  platform::Node* Level = IsInsideTree() ? GetTree()->GetLevel() : nullptr;
  return Level != nullptr ? Level->FindChild(Name) : nullptr;
}

platform::Node* ScreenManager::FindManager(std::string_view Name) const {
  platform::Node* Managers = FindLevelChild("ManagerNode");
  return Managers != nullptr ? Managers->FindChild(Name) : nullptr;
}

void ScreenManager::SetReferencesToRootSceneNodes() {
  platform::Node* Container = FindLevelChild("RootSceneContainer");
  RootSceneContainerRef = dynamic_cast<platform::ViewportContainer*>(Container);
  RootSceneNodeRef =
      Container != nullptr ? dynamic_cast<platform::Viewport*>(Container->FindChild("RootSceneNode")) : nullptr;
  // Run again so that the viewport and container just found get the current window size at once
  // instead of at the next resize.
  UpdateScreen(platform::Window::GetSize());
}

void ScreenManager::UpdateScreen(Vec2 WindowSize) {
  // Written as a negated "greater than" so that NaN is refused too, since each comparison with NaN
  // is false. A height of zero would otherwise be a divisor below.
  if (!(WindowSize.x > 0.0 && WindowSize.y > 0.0)) {
    Log::Line("WARNING: Ignoring a window size of " + std::to_string(WindowSize.x) + " by " +
              std::to_string(WindowSize.y) + " (UpdateScreen)");
    return;
  }
  ScreenWidth = WindowSize.x;
  ScreenHeight = WindowSize.y;
  ScreenAR = ScreenWidth / ScreenHeight;
  // Only this copy is held within the limits. ScreenAR stays as it is, so the margins of a very
  // wide or very narrow window can still be computed.
  ViewableAR = std::clamp(ScreenAR, MinAR, MaxAR);
  // Reads the four members set just above, so it has to come after them. With both biases at 1.0
  // the result is the plain screen that the interface conversions use.
  const VirtualScreen Plain = GetBiasedVirtualScreen(1.0, 1.0);
  ScreenOffsetX = Plain.OffsetX;
  ScreenOffsetY = Plain.OffsetY;
  ScreenVirtualWidth = Plain.Width;
  ScreenVirtualHeight = Plain.Height;

  // A missing viewport or container is only logged; the cached numbers are already new, so
  // conversions work without them.
  if (platform::Viewport* RootScene = RootSceneNodeRef.Get()) {
    RootScene->SetSize(WindowSize);
  } else {
    Log::Line("ERROR is null RootSceneNodeRef");
  }
  if (platform::ViewportContainer* RootContainer = RootSceneContainerRef.Get()) {
    RootContainer->SetSize(WindowSize);
  } else {
    Log::Line("ERROR is null RootSceneContainerRef");
  }
}

void ScreenManager::ResizeViewport() {
  const platform::Vec2i WindowSize = platform::Window::Backend().GetSize();
  // Returning this early keeps an empty size out of the saved "ScreenResolution" and leaves the
  // last good layout standing.
  if (WindowSize.x <= 0 || WindowSize.y <= 0) {
    Log::Line("WARNING: The window has no area; the layout waits for its next size (ResizeViewport)");
    return;
  }
  if (InventoryManager* Inventory = InventoryManagerRef.Get()) {
    const platform::Variant Fullscreen = Inventory->GetValueFromConfig("Fullscreen");
    // Recorded only for a windowed game, so the size of the full screen does not replace the
    // chosen window size. IsBool comes first because the setting may be absent or of another kind.
    // This happens even when the layout itself is put off below.
    if (Fullscreen.IsBool() && !Fullscreen.AsBool()) Inventory->SetValueInConfig("ScreenResolution", WindowSize);
  }
  // Several resizes during one animation collapse into a single flag. The size is read anew when
  // the work is finally done, so the last one counts.
  if (bIsAnimatingComponents) {
    bNeedToResizeScreen = true;
    return;
  }
  // The cache must be new before the screens' handlers run, as they place their parts through the
  // conversions that read it.
  UpdateScreen({static_cast<double>(WindowSize.x), static_cast<double>(WindowSize.y)});
  ResizeAllBase2D();
  SoundController* Sound = SoundControllerRef.Get();
  if (Sound == nullptr) {
    Log::Line("ERROR: SoundControllerRef is null!");
    return;
  }
  Sound->ResizeAllPositionalAudioComponents();
}

// Without a BaseLevel the reference becomes null, and ResizeViewport then still lays out the
// screens but skips the sounds.
void ScreenManager::SetNodeReferences() {
  BaseLevel* Level = BaseLevel::Of(*this);
  SoundControllerRef = Level ? Level->SoundControllerNode : nullptr;
}

void ScreenManager::OnAnimationCountAboveZero() { bIsAnimatingComponents = true; }

void ScreenManager::OnAnimationCountReachedZero() {
  // Cleared before ResizeViewport is called, which would otherwise just set the waiting flag again
  // and return.
  bIsAnimatingComponents = false;
  if (!bNeedToResizeScreen) return;
  // Cleared before the call and not after it, so that a resize put off again during the call is
  // not forgotten.
  bNeedToResizeScreen = false;
  ResizeViewport();
}

bool ScreenManager::IsInBase2DArray(const platform::Object* Screen) const {
  return std::any_of(Base2DArray.begin(), Base2DArray.end(),
                     [Screen](const Base2DEntry& Entry) { return Entry.ScreenRef.Get() == Screen; });
}

// A second registration of the same screen is ignored and the first handler stays; to change the
// handler, remove the screen first. An empty handler is refused because calling it would throw.
void ScreenManager::AddBase2D(platform::Object& Screen, std::function<void()> HandleResize) {
  if (!HandleResize || IsInBase2DArray(&Screen)) return;
  Base2DArray.push_back({platform::Ref<platform::Object>(&Screen), std::move(HandleResize)});
}

// Also drops entries whose screen no longer exists, so the list is tidied in passing.
void ScreenManager::RemoveBase2D(const platform::Object& Screen) {
  std::erase_if(Base2DArray, [&Screen](const Base2DEntry& Entry) {
    return !Entry.ScreenRef.IsValid() || Entry.ScreenRef.Get() == &Screen;
  });
}

void ScreenManager::ResizeAllBase2D() {
  std::erase_if(Base2DArray, [](const Base2DEntry& Entry) { return !Entry.ScreenRef.IsValid(); });
  // A screen's resize may add or remove screens: walk a copy and skip those removed meanwhile.
  const std::vector<Base2DEntry> Screens = Base2DArray;
  for (const Base2DEntry& Entry : Screens) {
    // Asked anew for each entry, because an earlier handler may have destroyed this screen.
    // Screens added during the walk are not in the copy and wait for the next resize.
    const platform::Object* Screen = Entry.ScreenRef.Get();
    if (Screen != nullptr && IsInBase2DArray(Screen)) Entry.HandleResize();
  }
}

// A window wider than VisibleAR uses only YBias, any other only XBias. Bias 0 fits the virtual
// screen inside the window; bias 1 enlarges it until it reaches ViewableAR, letting its edges hang
// over. Take a 2000 by 1000 window within the limits, with ViewableAR / VisibleAR at 1.2. YBias 1
// gives OffsetY 100, Height 1200, Width 2000 and OffsetX 0. YBias 0 gives Height 1000, Width about
// 1667 and OffsetX about -167, a margin on each side.
ScreenManager::VirtualScreen ScreenManager::GetBiasedVirtualScreen(double XBias, double YBias) const {
  VirtualScreen Result{};
  if (ScreenAR > VisibleAR) {
    Result.OffsetY = YBias * ScreenHeight * (ViewableAR / VisibleAR - 1.0) / 2.0;
    Result.Height = ScreenHeight + 2.0 * Result.OffsetY;
    Result.Width = Result.Height * VisibleAR;
    Result.OffsetX = -(ScreenWidth - Result.Width) / 2.0;
  } else {
    Result.OffsetX = XBias * ScreenWidth * (VisibleAR / ViewableAR - 1.0) / 2.0;
    Result.Width = ScreenWidth + 2.0 * Result.OffsetX;
    Result.Height = Result.Width / VisibleAR;
    Result.OffsetY = -(ScreenHeight - Result.Height) / 2.0;
  }
  return Result;
}

// Scales by the virtual screen, then takes off the part beyond the window's edge. With Height 1200
// and OffsetY 100, a top of 0.5 gives 500, and 0.0 gives -100, above the window; nothing is
// clamped. Interface components ignore the biases and the ShiftX and ShiftY arguments.
Vec2 ScreenManager::GetXYForLeadingTop(Vec2 LeadingTop, bool bIsUIComponent, double XBias, double YBias, double ShiftX,
                                       double ShiftY) const {
  if (bIsUIComponent) return GetUIXYForLeadingTop(LeadingTop);
  const VirtualScreen Biased = GetBiasedVirtualScreen(XBias, YBias);
  return {LeadingTop.x * Biased.Width - Biased.OffsetX + (ShiftX + ScreenGlobalShiftX) * Biased.Width,
          LeadingTop.y * Biased.Height - Biased.OffsetY + ShiftY * Biased.Height};
}

// Undoes GetXYForLeadingTop when given the same biases and shifts: 500 with Height 1200 and
// OffsetY 100 gives 600 / 1200 = 0.5. The shifts are fractions, so they come off after the
// division.
Vec2 ScreenManager::GetLeadingTopForXY(Vec2 XY, bool bIsUIComponent, double XBias, double YBias, double ShiftX,
                                       double ShiftY) const {
  if (bIsUIComponent) return GetLeadingTopForUIXY(XY);
  const VirtualScreen Biased = GetBiasedVirtualScreen(XBias, YBias);
  return {(XY.x + Biased.OffsetX) / Biased.Width - ShiftX - ScreenGlobalShiftX,
          (XY.y + Biased.OffsetY) / Biased.Height - ShiftY};
}

// Holds the point on the window before the global shift is added, so the shift can still carry it
// past an edge. With Height 1200 and OffsetY 100, a top of 0.0 gives 0 here, not -100.
Vec2 ScreenManager::GetUIXYForLeadingTop(Vec2 LeadingTop) const {
  return {std::clamp(LeadingTop.x * ScreenVirtualWidth - ScreenOffsetX, 0.0, ScreenWidth) +
              ScreenGlobalShiftX * ScreenVirtualWidth,
          std::clamp(LeadingTop.y * ScreenVirtualHeight - ScreenOffsetY, 0.0, ScreenHeight)};
}

Vec2 ScreenManager::GetLeadingTopForUIXY(Vec2 XY) const {
  // A point off the window becomes the virtual screen's own edge (0.0), or a value so far past
  // the far edge (the window's size in pixels) that the interface placement holds it on the
  // window's edge again.
  double LeadingX = (XY.x + ScreenOffsetX) / ScreenVirtualWidth;
  if (XY.x < 0.0) {
    LeadingX = 0.0;
  } else if (XY.x > ScreenWidth) {
    LeadingX = ScreenWidth;
  }
  double LeadingY = (XY.y + ScreenOffsetY) / ScreenVirtualHeight;
  if (XY.y < 0.0) {
    LeadingY = 0.0;
  } else if (XY.y > ScreenHeight) {
    LeadingY = ScreenHeight;
  }
  return {LeadingX - ScreenGlobalShiftX, LeadingY};
}

Vec2 ScreenManager::GetScreenSpaceXYForLeadingTop(Vec2 LeadingTop) const {
  double PointX = LeadingTop.x * ScreenVirtualWidth;
  double PointY = LeadingTop.y * ScreenVirtualHeight;
  // The offset is taken off only outside the two limits, on the one axis named. Between them it is
  // left out, which is the difference from GetUIXYForLeadingTop.
  if (ScreenAR < MinAR) {
    PointY -= ScreenOffsetY;
  } else if (ScreenAR > MaxAR) {
    PointX -= ScreenOffsetX;
  }
  return {std::clamp(PointX, 0.0, ScreenWidth) + ScreenGlobalShiftX * ScreenVirtualWidth,
          std::clamp(PointY, 0.0, ScreenHeight)};
}

// Uses fractions of the window itself, with no virtual screen, offset or clamp, and the shift is
// scaled by the window's width.
Vec2 ScreenManager::GetGlobalXYForLeadingTop(Vec2 LeadingTop, bool bIgnoreGlobalShift) const {
  const double Shift = bIgnoreGlobalShift ? 0.0 : ScreenGlobalShiftX * ScreenWidth;
  return {LeadingTop.x * ScreenWidth + Shift, LeadingTop.y * ScreenHeight};
}

// Z and W are the right and bottom edges, not a size: the middle (0.5, 0.5) of the box (100, 50,
// 300, 150) is (200, 100).
Vec2 ScreenManager::GetXYForLeadingTopFromBoundingBox(Vec2 LeadingTop, const Vector4QVL& BoundingBox) {
  return {BoundingBox.X + (BoundingBox.Z - BoundingBox.X) * LeadingTop.x,
          BoundingBox.Y + (BoundingBox.W - BoundingBox.Y) * LeadingTop.y};
}

Vec2 ScreenManager::GetCenterOfScreen() const {
  return {ScreenWidth * (0.5 + ScreenGlobalShiftX), ScreenHeight * 0.5};
}

// A size has no origin, so neither offset nor shift enters. Pass the same biases as for the
// position, or the two are scaled by different virtual screens.
double ScreenManager::GetAbsWidthForRelWidth(double RelWidth, double XBias, double YBias) const {
  return RelWidth * GetBiasedVirtualScreen(XBias, YBias).Width;
}

double ScreenManager::GetAbsHeightForRelHeight(double RelHeight, double XBias, double YBias) const {
  return RelHeight * GetBiasedVirtualScreen(XBias, YBias).Height;
}

Vec2 ScreenManager::GetAbsWidthHeightForRelWidthHeight(Vec2 RelSize, double XBias, double YBias) const {
  return {GetAbsWidthForRelWidth(RelSize.x, XBias, YBias), GetAbsHeightForRelHeight(RelSize.y, XBias, YBias)};
}

double ScreenManager::GetRelWidthForAbsWidth(double AbsWidth, double XBias, double YBias) const {
  return AbsWidth / GetBiasedVirtualScreen(XBias, YBias).Width;
}

double ScreenManager::GetRelHeightForAbsHeight(double AbsHeight, double XBias, double YBias) const {
  return AbsHeight / GetBiasedVirtualScreen(XBias, YBias).Height;
}

Vec2 ScreenManager::GetRelWidthHeightForAbsWidthHeight(Vec2 AbsSize, double XBias, double YBias) const {
  return {GetRelWidthForAbsWidth(AbsSize.x, XBias, YBias), GetRelHeightForAbsHeight(AbsSize.y, XBias, YBias)};
}

// The smaller of the two widths is taken, so interface parts do not grow with the overhang. The
// height works alike: at 1200 virtual and 1000 window pixels, 0.1 gives 100, while the
// screen-space version gives 120.
double ScreenManager::GetUIAbsWidthForRelWidth(double RelWidth) const {
  return RelWidth * std::min(ScreenVirtualWidth, ScreenWidth);
}

double ScreenManager::GetUIAbsHeightForRelHeight(double RelHeight) const {
  return RelHeight * std::min(ScreenVirtualHeight, ScreenHeight);
}

Vec2 ScreenManager::GetUIAbsWidthHeightForRelWidthHeight(Vec2 RelSize) const {
  return {GetUIAbsWidthForRelWidth(RelSize.x), GetUIAbsHeightForRelHeight(RelSize.y)};
}

double ScreenManager::GetScreenSpaceAbsWidthForRelWidth(double RelWidth) const {
  return RelWidth * ScreenVirtualWidth;
}

double ScreenManager::GetScreenSpaceAbsHeightForRelHeight(double RelHeight) const {
  return RelHeight * ScreenVirtualHeight;
}

Vec2 ScreenManager::GetScreenSpaceAbsWidthHeightForRelWidthHeight(Vec2 RelSize) const {
  return {GetScreenSpaceAbsWidthForRelWidth(RelSize.x), GetScreenSpaceAbsHeightForRelHeight(RelSize.y)};
}

Vec2 ScreenManager::GetWidthHeightForCustomXY(Vec2 Fractions, Vec2 Size) {
  return {Size.x * Fractions.x, Size.y * Fractions.y};
}

// Constraints hold left in X and top in Z as fractions, but right in Y and bottom in W as
// reciprocals: a Y of 1.25 puts the right edge at 1 / 1.25 = 0.8. The returned box has another
// order: left, top, right, bottom in pixels. Y and W must not be 0, as the division would give
// infinity.
Vector4QVL ScreenManager::GetBoundingBoxForConstraints(const Vector4QVL& Constraints, double XBias, double YBias,
                                                       double ShiftX, double ShiftY) const {
  const Vec2 TopLeft = GetXYForLeadingTop({Constraints.X, Constraints.Z}, false, XBias, YBias, ShiftX, ShiftY);
  const Vec2 BottomRight =
      GetXYForLeadingTop({1.0 / Constraints.Y, 1.0 / Constraints.W}, false, XBias, YBias, ShiftX, ShiftY);
  return {TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y};
}

Vector4QVL ScreenManager::GetUIBoundingBoxForConstraints(const Vector4QVL& Constraints) const {
  const Vec2 TopLeft = GetUIXYForLeadingTop({Constraints.X, Constraints.Z});
  const Vec2 BottomRight = GetUIXYForLeadingTop({1.0 / Constraints.Y, 1.0 / Constraints.W});
  return {TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y};
}

// Computes the one free edge from the other three and AR, width divided by height. With top 100,
// bottom 300, right 900 and AR 1.5, the left edge is 900 - 200 * 1.5 = 600. The 0.0 passed for a
// free edge only fills the place and is overwritten. X, Y and Z are tested in that order and the
// first free one is used.
Vector4QVL ScreenManager::GetUIBoundingBoxForConstraintsAndAR(const Vector4QVL& Constraints, double AR) const {
  const auto IsFree = [](double Value) { return Value < Vector4QVL::FreeEdgeLimit; };
  Vec2 TopLeft;
  Vec2 BottomRight;
  if (IsFree(Constraints.X)) {
    TopLeft = GetUIXYForLeadingTop({0.0, Constraints.Z});
    BottomRight = GetUIXYForLeadingTop({1.0 / Constraints.Y, 1.0 / Constraints.W});
    TopLeft.x = BottomRight.x - (BottomRight.y - TopLeft.y) * AR;
  } else if (IsFree(Constraints.Y)) {
    TopLeft = GetUIXYForLeadingTop({Constraints.X, Constraints.Z});
    BottomRight = GetUIXYForLeadingTop({0.0, 1.0 / Constraints.W});
    BottomRight.x = TopLeft.x + (BottomRight.y - TopLeft.y) * AR;
  } else if (IsFree(Constraints.Z)) {
    TopLeft = GetUIXYForLeadingTop({Constraints.X, 0.0});
    BottomRight = GetUIXYForLeadingTop({1.0 / Constraints.Y, 1.0 / Constraints.W});
    TopLeft.y = BottomRight.y - (BottomRight.x - TopLeft.x) / AR;
  } else {
    // W is not tested, so constraints with all four edges set also have their bottom edge replaced
    // by the one that follows from AR.
    TopLeft = GetUIXYForLeadingTop({Constraints.X, Constraints.Z});
    BottomRight = GetUIXYForLeadingTop({1.0 / Constraints.Y, 0.0});
    BottomRight.y = TopLeft.y + (BottomRight.x - TopLeft.x) / AR;
  }
  return {TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y};
}

// Reads the constraints in the same way, but as fractions of the given box; the window, the biases
// and the global shift play no part.
Vector4QVL ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(const Vector4QVL& Constraints,
                                                                      const Vector4QVL& BoundingBox) {
  const Vec2 TopLeft = GetXYForLeadingTopFromBoundingBox({Constraints.X, Constraints.Z}, BoundingBox);
  const Vec2 BottomRight =
      GetXYForLeadingTopFromBoundingBox({1.0 / Constraints.Y, 1.0 / Constraints.W}, BoundingBox);
  return {TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y};
}

// ScreenAR against VisibleAR chooses the side to fill, and AR then gives the other. In a 2000 by
// 1000 window wider than VisibleAR, an AR of 1.5 gives 1500 by 1000, from 250 to 1750 when there
// is no global shift.
Vector4QVL ScreenManager::GetBoundingBoxForFullscreenComponent(double AR) const {
  const Vec2 Center = GetCenterOfScreen();
  const bool bFillsHeight = ScreenAR > VisibleAR;
  const double Width = bFillsHeight ? ScreenHeight * AR : ScreenWidth;
  const double Height = bFillsHeight ? ScreenHeight : ScreenWidth / AR;
  return {Center.x - Width / 2.0, Center.y - Height / 2.0, Center.x + Width / 2.0, Center.y + Height / 2.0};
}

void ScreenManager::SetPositionOfPolygonFromPosition(PolygonComponent& Component, Vec2 Offset,
                                                     const std::vector<Vec2>& Vertices,
                                                     bool /*bShouldUpdatePosition*/, bool /*bShouldUpdateScale*/,
                                                     double XBias, double YBias, double ShiftX, double ShiftY) const {
  std::vector<Vec2> PixelVertices;
  PixelVertices.reserve(Vertices.size());
  // Vertices are relative to the polygon's own origin, so they are converted as sizes, without
  // offset or shift; those enter once, through the position of Offset.
  for (const Vec2& Vertex : Vertices) PixelVertices.push_back(GetAbsWidthHeightForRelWidthHeight(Vertex, XBias, YBias));
  Component.SetSizeAndPositionOfPolygon(GetXYForLeadingTop(Offset, false, XBias, YBias, ShiftX, ShiftY),
                                        std::move(PixelVertices));
}

// The position counts as fractions of the whole window, not of the virtual screen, so the biases
// that place pictures do not affect it.
void ScreenManager::SetGlobalPositionOfNodeFromPosition(PositionalSFXComponent& Component, Vec2 Position) const {
  Component.SetPositionOfNodeFromPosition(GetGlobalXYForLeadingTop(Position));
}
