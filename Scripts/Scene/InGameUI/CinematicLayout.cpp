/*
 * Turns the fixed fractions below into window-pixel boxes within whatever video box it is given
 * and keeps no state, so CinematicUI::LayOutComponents asks again whenever the window, the
 * subtitle band or the alignment changes.
 */
#include "Scripts/Scene/InGameUI/CinematicLayout.h"

#include "Scripts/Manager/ScreenManager.h"

namespace {

// Constraints within the video box: left, reciprocal of the right, top, reciprocal of the bottom.
constexpr Vector4QVL BottomCentred{0.115, 1.0 / 0.885, 0.71, 1.0};
constexpr Vector4QVL BottomLeft{0.065, 1.0 / 0.885, 0.745, 1.0};
// The last value is a reciprocal: 1 / 1.5 puts the bottom edge at about 0.67 of the height, so
// this band runs from 0.4 to 0.67.
constexpr Vector4QVL MiddleCentred{0.115, 1.0 / 0.885, 0.4, 1.5};
constexpr Vector4QVL MiddleLeft{0.065, 1.0 / 0.885, 0.4, 1.5};
constexpr Vector4QVL SkipConstraints{0.825, 1.0175, 0.885, 1.035};
// Of the video's height.
constexpr double BottomBarOverlap = 0.0085;

}  // namespace

Vector4QVL CinematicLayout::GetSubtitleBox(const Vector4QVL& VideoBox, std::string_view Band,
                                           std::string_view Alignment) {
  const bool bLeft = Alignment == "left";
  const Vector4QVL& Constraints =
      Band == "center" ? (bLeft ? MiddleLeft : MiddleCentred) : (bLeft ? BottomLeft : BottomCentred);
  return ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(Constraints, VideoBox);
}

Vector4QVL CinematicLayout::GetSkipBox(const Vector4QVL& VideoBox) {
  return ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(SkipConstraints, VideoBox);
}

Vector4QVL CinematicLayout::GetBottomBarBox(const Vector4QVL& VideoBox, platform::Vec2 WindowCorner) {
  // W is the bottom edge: for a video 1000 pixels high that ends at 1040, the bar starts at
  // 1031.5.
  const double Top = VideoBox.W - BottomBarOverlap * VideoBox.GetSize().y;
  return {0.0, Top, WindowCorner.x, WindowCorner.y};
}
