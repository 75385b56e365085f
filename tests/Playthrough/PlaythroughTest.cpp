/*
 * Runs the walkthrough tables in order on one game, whose state carries over between them.
 */
#include "tests/Playthrough/Walkthroughs.h"

namespace playthrough {

class PlaythroughTest : public Player {};

TEST_F(PlaythroughTest, ANewGamePlaysThroughTheActsByInputAlone) {
  ASSERT_EQ(StartNewGame(), "");
  Play("Act 0", Act0Walkthrough());
  // Its first row expects scene 15, where Act 0's closing restart ends.
  Play("Act 1", Act1Walkthrough());
  Play("Act 2", Act2Walkthrough());
  Play("Act 3, the shed's shelf first", Act3ShedShelfFirstWalkthrough());
  Play("Act 3, the washroom's pipe first", Act3WashroomPipeFirstWalkthrough());
}

}  // namespace playthrough
