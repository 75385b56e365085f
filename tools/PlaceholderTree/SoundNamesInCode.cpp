/*
 * Serves a constant table filled by an include; the returned span stays valid for the whole run.
 */
#include "tools/PlaceholderTree/SoundNamesInCode.h"

namespace PlaceholderTree {

namespace {

constexpr std::string_view Names[] = {
#include "SoundNamesInCode.inc"
};

}  // namespace

std::span<const std::string_view> SoundNamesInCode() { return Names; }

}  // namespace PlaceholderTree
