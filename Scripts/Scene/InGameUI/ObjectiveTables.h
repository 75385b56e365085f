#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Variant.h"

// The six objectives of the objective window and the rules that choose one from the story keys
// of the main store. Nothing here is saved: the choice is derived again on every update.
namespace ObjectiveTables {

// Reads a main-store key; an absent key reads as null.
using MainReader = std::function<platform::Variant(std::string_view)>;

// What the window shows for the chosen objective (all texts are translation keys).
struct ObjectiveChoice {
  int Number = 0;
  std::string TitleText;
  std::string MessageText;
  std::vector<std::string> CheckList;
  // 1 for a ticked entry, else 0; one value per check list entry.
  std::vector<int> WhichChecked;

  bool operator==(const ObjectiveChoice&) const = default;
};

// The objective for the main store's "Act" and progress keys, or none when the icon is to be
// hidden. "Act" 0, 1 and 2 have their own rules; any other value (a missing one included) uses
// those of act 3.
std::optional<ObjectiveChoice> ChooseObjective(const MainReader& ReadMain);

// The paper picture (1 to 6) for the depth where the text ends, as a fraction of the box height:
// taller paper for longer texts.
int PaperIndexForMaxY(double MaxY);

// The divisors of the text components (a smaller value gives larger letters).
struct TextSizes {
  int Title = 0;
  int Body = 0;
  int CheckList = 0;

  bool operator==(const TextSizes&) const = default;
};
TextSizes TextSizesFor(bool bIsAsianLanguage, bool bIsMobile);

}  // namespace ObjectiveTables
