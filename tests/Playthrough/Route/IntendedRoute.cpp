/*
 * Lists the parts in playing order, which matters because the second Act 3 part starts from saves
 * the first keeps.
 */
#include "tests/Playthrough/Route/Walkthroughs.h"

namespace playthrough {

std::vector<RoutePart> IntendedRoute() {
  return {
      {"Act 0", Act0Walkthrough()},
      {"Act 1", Act1Walkthrough()},
      {"Act 2", Act2Walkthrough()},
      {"Act 3, the shed's shelf first", Act3ShedShelfFirstWalkthrough()},
      {"Act 3, the washroom's pipe first", Act3WashroomPipeFirstWalkthrough()},
  };
}

}  // namespace playthrough
