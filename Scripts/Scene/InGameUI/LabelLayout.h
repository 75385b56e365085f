#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Math/Vector4QVL.h"

// The arithmetic of the message label, kept apart from the screen so that it can be checked on
// its own: which text a message shows in which language, the ladder of text sizes tried when a
// message is fitted, and the boxes of the paper strip between the hint and home icons.
namespace LabelLayout {

// The message a scene asks for, by the game's language rules: a sentence with a translation key
// shows the sentence in English and the key elsewhere; the key "none" or the English-only flag
// keep a message to English. Empty when nothing is to be shown.
std::optional<std::string> ChooseMessage(const std::string& NewText, const std::string& TextForNotEnglish,
                                         std::string_view Language, bool bAnimateForEnglishOnly);

// The size values tried in turn: the single-line size first, then the base size and four
// smaller letter sizes (a larger value gives smaller letters). Values are cut to whole numbers.
std::vector<int> TextSizeLadder(double LabelTextSize);

// The width-to-height ratio of the strip. The touch layout widens the strip on windows wider
// than 16:9, reaching its widest at aspect 2.0.
double StripAspectRatio(bool bIsMobile, double WindowAR);

struct StripBoxes {
  Vector4QVL Strip;
  Vector4QVL Text;
  double AspectRatio = 0.0;
};

// The strip and its text in window pixels, from the hint icon's left edge and width, the home
// icon's right edge and the strip's top.
StripBoxes ComputeStripBoxes(double HintLeft, double HintWidth, double HomeRight, double Top, bool bIsMobile,
                             double WindowAR);

}  // namespace LabelLayout
