#pragma once

#include <string_view>

#include "Platform/Core/Math.h"
#include "Scripts/Math/Vector4QVL.h"

// Where the parts of the cinematic screen lie, in window pixels, on the box of the full-screen
// video (left, top, right, bottom).
namespace CinematicLayout {

// Band "center" is the middle of the picture, anything else its bottom; Alignment "left" starts
// further left, anything else is centred.
Vector4QVL GetSubtitleBox(const Vector4QVL& VideoBox, std::string_view Band, std::string_view Alignment);
// The skip text and the skip button, at the bottom right of the picture.
Vector4QVL GetSkipBox(const Vector4QVL& VideoBox);
// From the window's left edge to its bottom-right corner, its top a little above the video's
// bottom edge: it hides the video's last rows and anything below the video.
Vector4QVL GetBottomBarBox(const Vector4QVL& VideoBox, platform::Vec2 WindowCorner);

}  // namespace CinematicLayout
