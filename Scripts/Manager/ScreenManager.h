#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Variant.h"
#include "Platform/Core/Viewport.h"
#include "Scripts/Manager/BaseManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Math/Vector4QVL.h"

class PolygonComponent;
class PositionalSFXComponent;
class SoundController;

// Rectangles and pictures: placed by a pixel box (left, top, right, bottom).
template <class T>
concept PlacedByBox = requires(T& Component, const Vector4QVL& Box) { Component.SetDimensionOfRect(Box, true, true); };

// The layout model. Every place and size of the game is written in fractions of one virtual
// screen of aspect VisibleAR; this manager measures the window, sizes the virtual screen to it
// and converts between fractions and window pixels. It owns the window's start mode and minimum
// size, stores the window size while windowed, and re-lays out all screens when the window
// changes size, waiting while counted tweens run.
//
// Conversions with XBias/YBias use the biased virtual screen: a bias scales how far the virtual
// screen overflows the window (1.0 all of it, 0.0 none). ShiftX/ShiftY move scene content by
// fractions of the biased virtual width and height. ScreenGlobalShiftX is the device's own shift,
// added on top by most conversions. The placement operations hand the places they compute to the
// components, which is how the factory and the components' own re-layout place everything.
class ScreenManager : public BaseManager {
 public:
  static constexpr double VisibleAR = 1.777777;
  static constexpr double MinAR = 1.6;
  static constexpr double MaxAR = 2.0;
  static constexpr double FullscreenComponentAR = 1.7777777;
  static constexpr platform::Vec2i MinimumWindowSize{350, 200};
  // The right shift of content on wide iOS screens, as a fraction of a width.
  static constexpr double WideScreenDeviceShift = 0.035;

  // On desktop systems the window is switched to full screen or to a window as asked; phones and
  // tablets keep their own mode.
  explicit ScreenManager(bool bStartInFullScreen = true);

  // Takes RootSceneContainer and its RootSceneNode from the level and sizes both to the window.
  void SetReferencesToRootSceneNodes();
  // Takes the level's sound controller, which is built after this manager.
  void SetNodeReferences();
  // Measures a window of the given size (a zero width or height is refused; the old values stay).
  void UpdateScreen(platform::Vec2 WindowSize);
  // The resize path: stores the size while windowed, then re-lays out at once or, while counted
  // tweens run, once they have all ended.
  void ResizeViewport();

  // Called by the animation manager: the count of running counted tweens rose above zero.
  void OnAnimationCountAboveZero();
  // Called by the animation manager: the count fell to zero. A resize that waited runs now, with
  // the window size of this moment.
  void OnAnimationCountReachedZero();
  bool IsAnimatingComponents() const { return bIsAnimatingComponents; }
  bool NeedsToResizeScreen() const { return bNeedToResizeScreen; }

  // The resize list: each screen adds itself when it enters the tree and removes itself when it
  // is deleted. After every re-layout HandleResize runs for each live screen in the order of
  // adding. A screen freed without removing itself is dropped; adding a listed screen again keeps
  // its first place.
  void AddBase2D(platform::Object& Screen, std::function<void()> HandleResize);
  void RemoveBase2D(const platform::Object& Screen);

  // Scene placement of a point in fractions; interface placement when bIsUIComponent.
  platform::Vec2 GetXYForLeadingTop(platform::Vec2 LeadingTop, bool bIsUIComponent = false, double XBias = 1.0,
                                    double YBias = 1.0, double ShiftX = 0.0, double ShiftY = 0.0) const;
  platform::Vec2 GetLeadingTopForXY(platform::Vec2 XY, bool bIsUIComponent = false, double XBias = 1.0,
                                    double YBias = 1.0, double ShiftX = 0.0, double ShiftY = 0.0) const;
  // Interface placement: held on the window, then the device shift is added.
  platform::Vec2 GetUIXYForLeadingTop(platform::Vec2 LeadingTop) const;
  // A point off the window: 0.0 before the near edge, the window size in pixels past the far
  // edge (so placing it again holds it on that edge); the device shift is then taken off x.
  platform::Vec2 GetLeadingTopForUIXY(platform::Vec2 XY) const;
  // The home screen's placement: inside the aspect range laid from the window's top-left corner.
  platform::Vec2 GetScreenSpaceXYForLeadingTop(platform::Vec2 LeadingTop) const;
  // Fractions of the window itself.
  platform::Vec2 GetGlobalXYForLeadingTop(platform::Vec2 LeadingTop, bool bIgnoreGlobalShift = false) const;
  // Fractions of a pixel box.
  static platform::Vec2 GetXYForLeadingTopFromBoundingBox(platform::Vec2 LeadingTop, const Vector4QVL& BoundingBox);
  platform::Vec2 GetCenterOfScreen() const;

  double GetAbsWidthForRelWidth(double RelWidth, double XBias = 1.0, double YBias = 1.0) const;
  double GetAbsHeightForRelHeight(double RelHeight, double XBias = 1.0, double YBias = 1.0) const;
  platform::Vec2 GetAbsWidthHeightForRelWidthHeight(platform::Vec2 RelSize, double XBias = 1.0,
                                                    double YBias = 1.0) const;
  double GetRelWidthForAbsWidth(double AbsWidth, double XBias = 1.0, double YBias = 1.0) const;
  double GetRelHeightForAbsHeight(double AbsHeight, double XBias = 1.0, double YBias = 1.0) const;
  platform::Vec2 GetRelWidthHeightForAbsWidthHeight(platform::Vec2 AbsSize, double XBias = 1.0,
                                                    double YBias = 1.0) const;
  // Interface sizes: of the virtual screen, but never more than the window.
  double GetUIAbsWidthForRelWidth(double RelWidth) const;
  double GetUIAbsHeightForRelHeight(double RelHeight) const;
  platform::Vec2 GetUIAbsWidthHeightForRelWidthHeight(platform::Vec2 RelSize) const;
  double GetScreenSpaceAbsWidthForRelWidth(double RelWidth) const;
  double GetScreenSpaceAbsHeightForRelHeight(double RelHeight) const;
  platform::Vec2 GetScreenSpaceAbsWidthHeightForRelWidthHeight(platform::Vec2 RelSize) const;
  static platform::Vec2 GetWidthHeightForCustomXY(platform::Vec2 Fractions, platform::Vec2 Size);

  // Pixel boxes (left, top, right, bottom) for constraint rectangles.
  Vector4QVL GetBoundingBoxForConstraints(const Vector4QVL& Constraints, double XBias = 1.0, double YBias = 1.0,
                                          double ShiftX = 0.0, double ShiftY = 0.0) const;
  Vector4QVL GetUIBoundingBoxForConstraints(const Vector4QVL& Constraints) const;
  // One edge, marked below Vector4QVL::FreeEdgeLimit in X, Y or Z (tested in this order; else
  // the bottom edge), follows from the other three and the aspect ratio AR.
  Vector4QVL GetUIBoundingBoxForConstraintsAndAR(const Vector4QVL& Constraints, double AR) const;
  static Vector4QVL GetBoundingBoxForConstraintsFromBoundingBox(const Vector4QVL& Constraints,
                                                                const Vector4QVL& BoundingBox);
  // A box of aspect AR centred on the screen, filling its height on windows wider than the
  // virtual screen and its width otherwise.
  Vector4QVL GetBoundingBoxForFullscreenComponent(double AR = FullscreenComponentAR) const;

  // Placement: each computes a place as its conversion above does and hands it to the component.
  // Rectangles and pictures take a pixel box through their SetDimensionOfRect with the two flags
  // (whether the place and the size change).
  template <PlacedByBox Component>
  void SetPositionOfRectFromConstraints(Component& Rect, const Vector4QVL& Constraints,
                                        bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true,
                                        double XBias = 1.0, double YBias = 1.0, double ShiftX = 0.0,
                                        double ShiftY = 0.0) const {
    Rect.SetDimensionOfRect(GetBoundingBoxForConstraints(Constraints, XBias, YBias, ShiftX, ShiftY),
                            bShouldUpdatePosition, bShouldUpdateScale);
  }
  template <PlacedByBox Component>
  void SetPositionOfUIRectFromConstraints(Component& Rect, const Vector4QVL& Constraints,
                                          bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true) const {
    Rect.SetDimensionOfRect(GetUIBoundingBoxForConstraints(Constraints), bShouldUpdatePosition, bShouldUpdateScale);
  }
  template <PlacedByBox Component>
  void SetPositionOfUIRectFromConstraintsAndAR(Component& Rect, const Vector4QVL& Constraints, double AR,
                                               bool bShouldUpdatePosition = true,
                                               bool bShouldUpdateScale = true) const {
    Rect.SetDimensionOfRect(GetUIBoundingBoxForConstraintsAndAR(Constraints, AR), bShouldUpdatePosition,
                            bShouldUpdateScale);
  }
  // The box from the scene placement of the point to that point plus the size.
  template <PlacedByBox Component>
  void SetPositionOfRectFromPosition(Component& Rect, platform::Vec2 Position, platform::Vec2 Size,
                                     bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true,
                                     double XBias = 1.0, double YBias = 1.0, double ShiftX = 0.0,
                                     double ShiftY = 0.0) const {
    const platform::Vec2 Point = GetXYForLeadingTop(Position, false, XBias, YBias, ShiftX, ShiftY);
    const platform::Vec2 PixelSize = GetAbsWidthHeightForRelWidthHeight(Size, XBias, YBias);
    Rect.SetDimensionOfRect({Point.x, Point.y, Point.x + PixelSize.x, Point.y + PixelSize.y},
                            bShouldUpdatePosition, bShouldUpdateScale);
  }
  // The centre by the scene placement, the radius as a fraction of the biased virtual width, so
  // the circle stays round. Place and size always change.
  template <class Circle>
  void SetPositionOfCircleFromPosition(Circle& Component, platform::Vec2 Centre, double Radius,
                                       bool /*bShouldUpdatePosition*/ = true, bool /*bShouldUpdateScale*/ = true,
                                       double XBias = 1.0, double YBias = 1.0, double ShiftX = 0.0,
                                       double ShiftY = 0.0) const {
    Component.SetSizeAndPositionOfCircle(GetXYForLeadingTop(Centre, false, XBias, YBias, ShiftX, ShiftY),
                                         GetAbsWidthForRelWidth(Radius, XBias, YBias));
  }
  // The node by the scene placement of the offset, each vertex converted as a size. Place and
  // size always change.
  void SetPositionOfPolygonFromPosition(PolygonComponent& Component, platform::Vec2 Offset,
                                        const std::vector<platform::Vec2>& Vertices,
                                        bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true,
                                        double XBias = 1.0, double YBias = 1.0, double ShiftX = 0.0,
                                        double ShiftY = 0.0) const;
  // Window fractions: positional sound players.
  void SetGlobalPositionOfNodeFromPosition(PositionalSFXComponent& Component, platform::Vec2 Position) const;

  // The measured window, written by UpdateScreen only.
  double ScreenWidth = 0.0;
  double ScreenHeight = 0.0;
  double ScreenAR = 0.0;
  double ViewableAR = 0.0;
  double ScreenVirtualWidth = 0.0;
  double ScreenVirtualHeight = 0.0;
  double ScreenOffsetX = 0.0;
  double ScreenOffsetY = 0.0;
  // The device shift, decided once when the manager starts.
  double ScreenGlobalShiftX = 0.0;

  bool bIsFullScreen = true;
  double BlackRectFadeInTime = 1.0;

 protected:
  void Ready() override;

 private:
  // The virtual screen with the overflow scaled by the biases.
  struct VirtualScreen {
    double OffsetX;
    double OffsetY;
    double Width;
    double Height;
  };
  struct Base2DEntry {
    platform::Ref<platform::Object> ScreenRef;
    std::function<void()> HandleResize;
  };

  VirtualScreen GetBiasedVirtualScreen(double XBias, double YBias) const;
  platform::Node* FindLevelChild(std::string_view Name) const;
  platform::Node* FindManager(std::string_view Name) const;
  bool IsInBase2DArray(const platform::Object* Screen) const;
  void ResizeAllBase2D();

  std::vector<Base2DEntry> Base2DArray;
  bool bIsAnimatingComponents = false;
  bool bNeedToResizeScreen = false;
  platform::Ref<platform::Viewport> RootSceneNodeRef;
  platform::Ref<platform::ViewportContainer> RootSceneContainerRef;
  platform::Ref<InventoryManager> InventoryManagerRef;
  platform::Ref<SoundController> SoundControllerRef;
  platform::Ref<DeviceManager> DeviceManagerRef;
};
