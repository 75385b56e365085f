#include "tests/Playthrough/Walkthroughs.h"

namespace playthrough {

class PlaythroughTest : public Player {};

TEST_F(PlaythroughTest, ANewGamePlaysThroughTheActsByInputAlone) {
  ASSERT_EQ(StartNewGame(), "");
  Play("Act 0", Act0Walkthrough());
  Play("Act 1", Act1Walkthrough());
}

}  // namespace playthrough
