#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Level/HomeScreenLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Manager/HomeScreen/HomeScreenManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"
#include "Scripts/Scene/HomeScreen/RequestReviewUI.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"
#include "tests/Playthrough/Walkthroughs.h"

namespace playthrough {

namespace {

// The toolbox's dials turn at once; the shed's take a fifth of a second to step, the pipe tiles
// a little more to turn.
constexpr double ToolboxDialPause = 0.1;
constexpr double ShedDialPause = 0.3;
constexpr double TilePause = 0.35;

// One sliding-block cell of the trash bin's lock, in fractions of the virtual screen: its cell
// points lie 0.0566 of the width apart across and 0.1 of the height down.
constexpr double BlockColumn = (0.77135 - 0.262) / 9.0;
constexpr double BlockRow = (0.6043 - 0.1041) / 5.0;

// The exits from each scene to the next: {95, 96, 97} taps "Scene95To96", then "Scene96To97".
Walkthrough Exits(std::initializer_list<int> Scenes) {
  Walkthrough Steps;
  for (auto From = Scenes.begin(); From != Scenes.end() && std::next(From) != Scenes.end(); ++From) {
    const int To = *std::next(From);
    Steps.push_back({*From, Tap("Scene" + std::to_string(*From) + "To" + std::to_string(To)), {InScene(To)}});
  }
  return Steps;
}

// Each dial tapped its number of times, left to right; the last row is the one that opens.
Walkthrough TurnDials(int SceneNum, const std::string& DialPrefix, int FirstDial, std::initializer_list<int> Taps,
                      double Pause) {
  Walkthrough Steps;
  int Dial = FirstDial;
  for (const int Times : Taps) {
    Steps.push_back({SceneNum, TapTimes(DialPrefix + std::to_string(Dial++), Times, Pause), {}});
  }
  return Steps;
}

// The trash bin's blocks, each dragged by whole cells ({piece, columns, rows}) until the three
// blocks above the dials have risen off the bottom row.
struct BlockMove {
  int Piece;
  int Columns;
  int Rows;
};

Walkthrough SlideBlocks(std::initializer_list<BlockMove> Moves) {
  Walkthrough Steps;
  for (const BlockMove& Move : Moves) {
    Steps.push_back(
        {119, DragBy("Piece_" + std::to_string(Move.Piece), Move.Columns * BlockColumn, Move.Rows * BlockRow), {}});
    // The released block snaps to its cell, which holds the others for at most 0.55 s.
    Steps.push_back({119, Wait(0.6), {}});
  }
  return Steps;
}

// The pipe tiles that start wrong, each turned a quarter at a time ({tile, quarter turns}).
Walkthrough TurnTiles(std::initializer_list<std::pair<int, int>> Turns) {
  Walkthrough Steps;
  for (const auto& [Tile, Times] : Turns) {
    Steps.push_back({120, TapTimes("Piece_" + std::to_string(Tile), Times, TilePause), {}});
  }
  return Steps;
}

// From the viewpoint where the act begins along the trail to the picnic area: the watering can
// and the first clue, carved into the wood.
Walkthrough TrailToTheWateringCan() {
  return Joined({
      Exits({95, 96, 97, 100, 101}),
      {
          {101, Tap("Scene101To102"), {InScene(102), MainIs("3_PicnicAreaSeen", "yes")}},
          {102, Tap("Scene101To103"), {InScene(103)}},
          {103, Tap("Scene103WateringCan"), {Holds("item_wateringcan"), MainIs("3_WateringCan", "yes")}},
          {103, Tap("Scene103To104"), {InScene(104), MainIs("3_Clue1Seen", "yes")}},
      },
      BackThrough({104, 103, 102}),
  });
}

// The toolbox's eight dials turned to the code of the four clues, the pliers inside.
Walkthrough ToolboxPliers() {
  return Joined({
      {
          {102, Tap("Scene101To105"), {InScene(105)}},
          {105, Tap("Scene105To106"), {InScene(106)}},
          {106, Tap("Scene106To99"), {InScene(99)}},
      },
      TurnDials(99, "Scene99Dial_", 1, {9, 6, 2, 8, 2, 9, 2}, ToolboxDialPause),
      {
          {99, TapTimes("Scene99Dial_8", 9, ToolboxDialPause), {MainIs("3_Toolbox", "open"), InScene(107)}},
          {107, Tap("Scene107Pliers"), {Holds("item_pliers"), MainIs("3_Pliers", "yes")}},
          {107, Back(), {InScene(105)}},
          {105, Back(), {InScene(102)}},
      },
  });
}

// The ladder against the zapper's pole, the hatch opened at the top, the battery taken. Before
// the flashlight has died in the washroom's pipe, the combine window keeps the battery out of it.
Walkthrough ZapperBattery(bool bFlashlightStillWorks) {
  Walkthrough Steps{
      {102, Tap("Scene101To105"), {InScene(105)}},
      {105, Drop("item_ladder", "Scene105To108"), {MainIs("3_Ladder", "placed"), Lacks("item_ladder")}},
      {105, Tap("Scene105To108_zapper"), {InScene(108)}},
      {108, Tap("Scene108Hatch"), {MainIs("3_Zapper", "open")}},
      {108, Tap("Scene108Battery"), {Holds("item_battery"), MainIs("3_Battery", "yes")}},
  };
  if (bFlashlightStillWorks) {
    Steps.push_back({108,
                     Combine("item_flashlight_off", "item_battery"),
                     {MainIs("3_Battery", "yes"), Holds("item_battery"), Holds("item_flashlight_off")}});
  }
  Steps.push_back({108, Back(), {InScene(105)}});
  return Steps;
}

// The shed's five dials turned to its code; it opens and the game returns to the shed.
Walkthrough ShedLock() {
  return Joined({
      {
          {133, Tap("Scene133To136"), {InScene(138)}},
          {138, Tap("Scene138To136"), {InScene(136)}},
      },
      TurnDials(136, "Dial_", 0, {3, 6, 1, 2}, ShedDialPause),
      {
          {136, TapTimes("Dial_4", 7, ShedDialPause), {MainIs("3_Shed", "open"), InScene(133)}},
      },
  });
}

// The hex key on the trash bin's hatch: the screws out, the hatch lifted off, the lock panel bare.
Walkthrough TrashBinHatch() {
  return {
      {97, Tap("Scene97To98"), {InScene(98)}},
      {98, Drop("item_hexkey", "Scene98Hatch"), {MainIs("3_GarbageCan", "unscrewed"), Lacks("item_hexkey")}},
      {98, Tap("Scene98Hatch"), {MainIs("3_GarbageCan", "closed")}},
      {98, Tap("Scene98Hatch"), {InScene(119)}},
  };
}

// The washbasin: the can set down, the hose fixed to the tap (in either order), a handle turned,
// and the full can taken.
Walkthrough FillTheCan(bool bHoseFirst) {
  const Step Can{123, Drop("item_wateringcan", "Scene123Sink1"), {MainIs("3_WateringCan", "placed")}};
  const Step Hose{123, Drop("item_hose", "Scene123Sink2"), {MainIs("3_Hose", "placed"), Lacks("item_hose")}};
  Walkthrough Steps{{122, Tap("Scene122To123"), {InScene(123)}}};
  Steps.push_back(bHoseFirst ? Hose : Can);
  Steps.push_back(bHoseFirst ? Can : Hose);
  Steps.push_back({123, Tap("Scene123Handle1"), {MainIs("3_WateringCan", "filled")}});
  Steps.push_back({123,
                   Tap("Scene123Sink1"),
                   {Holds("item_wateringcanfull"), Lacks("item_wateringcan"), MainIs("3_WateringCan", "yes_2")}});
  Steps.push_back({123, Back(), {InScene(122)}});
  return Steps;
}

// The ticks of the objective's check list, 1 for a ticked line.
Check ObjectiveTicks(std::vector<int> Ticks) {
  std::string Text = "the objective's list ticked as";
  for (const int Tick : Ticks) Text += " " + std::to_string(Tick);
  return {Text, [Ticks](const Player& Game) {
            const InGameUIManager* UI = Game.Interface();
            const ObjectiveUI* Window = UI != nullptr ? UI->ObjectiveUINode.Get() : nullptr;
            return Window != nullptr && Window->WhichChecked == Ticks;
          }};
}

// The stall's door opened; the note beside it read and its objective shown on the way back.
Walkthrough StallAndNote() {
  return {
      {121, Tap("Scene121to125"), {InScene(125)}},
      {125, Tap("Scene125To126"), {MainIs("3_StallDoor", "open")}},
      {125, Tap("Scene125To129"), {InScene(129)}},
      {129, Tap("TapOnSceneStoryElement"), {MainIs("3_WashroomNoteSeen", "yes")}},
      {129, TapAt("SceneStoryBackground", 0.97, 0.5), {CloseUpShut()}},
      {129,
       Back(),
       {InScene(125), MainIs("3_JustLeftWashroomNote", "yes"), ObjectiveIs("OBJECTIVE6_TITLE"), ObjectiveTicks({0})}},
  };
}

// Down the open pipe with the light on: the full can poured, the compass taken from the water.
// A game quit with the compass afloat comes back to the lit pipe, the flashlight switched on.
Walkthrough CompassFromThePipe(bool bQuitBeforeTheCompass) {
  Walkthrough Steps{
      {130,
       Drop("item_flashlight_off", "Scene130Pipe"),
       {MainIs("3_PipeFlashlight", "yes"), Holds("item_flashlight_on")}},
      {130,
       Drop("item_wateringcanfull", "Scene130Pipe"),
       {MainIs("3_WashroomPipe", "filled"), Lacks("item_wateringcanfull")}},
  };
  if (bQuitBeforeTheCompass) {
    Steps.push_back(
        {130, RestartFromSaveFiles(), {InScene(130), Holds("item_flashlight_on"), Lacks("item_flashlight_off")}});
  }
  const Walkthrough Rest{
      {130,
       Tap("Scene130Pipe"),
       {Holds("item_compass"), MainIs("3_Compass", "yes"), ObjectiveIs("OBJECTIVE6_TITLE"), ObjectiveTicks({1})}},
      {130, Back(), {InScene(126), Holds("item_flashlight_off")}},
  };
  Steps.insert(Steps.end(), Rest.begin(), Rest.end());
  return Steps;
}

// The first try of the flashlight down the dark pipe: the light rises, flickers and dies.
Step FlashlightDiesInThePipe() {
  return {130,
          Drop("item_flashlight_off", "Scene130Pipe"),
          {MainIs("3_PipeFlashlight", "off"), Holds("item_flashlight_off")}};
}

// The battery from the zapper into the dead flashlight.
Step BatteryIntoTheFlashlight(int SceneNum) {
  return {SceneNum,
          Combine("item_flashlight_off", "item_battery"),
          {MainIs("3_Battery", "combined"), Lacks("item_battery"), Holds("item_flashlight_off")}};
}

// The last film is playing, and offers no skip.
Check LastFilmPlaying() {
  return {"the last film playing without a skip", [](const Player& Game) {
            const InGameUIManager* UI = Game.Interface();
            const CinematicUI* Film = UI != nullptr ? UI->CinematicUINode.Get() : nullptr;
            return Film != nullptr && Film->bIsPlayingCinematic && !Film->bCanSkip;
          }};
}

// The home menu's request for a review after a finished game, shown or gone.
Check ReviewPrompt(bool bShown) {
  return {bShown ? "the review prompt shown" : "the review prompt gone", [bShown](const Player& Game) {
            const auto* Home = dynamic_cast<const HomeScreenLevel*>(Game.Level());
            const HomeScreenManager* Manager = Home != nullptr ? Home->HomeScreenManagerNode.Get() : nullptr;
            const HomeScreenUI* Menu = Manager != nullptr ? Manager->HomeScreenUINode.Get() : nullptr;
            const RequestReviewUI* Prompt = Menu != nullptr ? Menu->RequestReviewNode.Get() : nullptr;
            return Prompt != nullptr && Prompt->IsVisibleInTree() == bShown;
          }};
}

// With the compass, the forest at the end of the trail: the game is finished on disk before the
// last film, which cannot be skipped and leads to the credits; they return to the home menu,
// which puts the game back to its start, counts the playthrough and asks for a review.
Walkthrough IntoTheForest(bool bWatchTheCredits) {
  Walkthrough Steps{
      {137,
       Tap("Scene137Forest"),
       {OnDisk("FinishedGame", true), OnDisk("Act", 3), OnDisk("Scene", 137), LastFilmPlaying()}},
      {AnyScene, WatchCinematic(), {InLevel(LevelNames::Credits)}},
  };
  if (bWatchTheCredits) {
    // The credits scroll for 45 s and leave by themselves.
    Steps.push_back({AnyScene, Wait(46.0), {InLevel(LevelNames::Home)}});
  } else {
    Steps.push_back({AnyScene, Tap("backbutton"), {InLevel(LevelNames::Home)}});
  }
  Steps.push_back({AnyScene,
                   Wait(0.1),
                   {OnDisk("FinishedGame", false), OnDisk("Starting", true), OnDisk("Act", 0),
                    OnDisk("3_Compass", "no"), ConfigOnDisk("NumberOfPlaythroughs", 1), ReviewPrompt(true)}});
  // No review now.
  Steps.push_back({AnyScene, Tap("PromptButton2"), {ReviewPrompt(false)}});
  return Steps;
}

// A game started again after the end begins with the opening film, without the first
// playthrough's tutorial.
Walkthrough NewGameAfterTheEnd() {
  const Check NoTutorial{"no tutorial", [](const Player& Game) {
                           const InGameUIManager* UI = Game.Interface();
                           return UI != nullptr && UI->PromptTooltipUINode.Get() == nullptr;
                         }};
  return {
      {AnyScene, Tap("MainButtonTapRect0"), {}},
      {AnyScene, Tap("StartButtonGoTapRect"), {InLevel(LevelNames::InGame)}},
      {AnyScene, WatchCinematic(), {InScene(1), MainIs("Starting", false), NoTutorial, HoldsOnly({})}},
  };
}

}  // namespace

Walkthrough Act3ShedShelfFirstWalkthrough() {
  return Joined({
      {
          // Both orders start from these very save files.
          {95, KeepSaveFolder("act3-start"), {MainIs("3_JustEnteredAct3", "no")}},
      },
      TrailToTheWateringCan(),
      {
          // The side trail: the sign, the pump, the second and third clues.
          {102, Back(), {InScene(101)}},
          {101, Tap("Scene101To109"), {InScene(109)}},
          {109, Tap("Scene109To110"), {InScene(110), MainIs("3_Clue2Seen", "yes")}},
          {110, Back(), {InScene(109)}},
      },
      Exits({109, 111, 112}),
      {
          {112, Tap("Scene112To114"), {InScene(114), MainIs("3_Clue3Seen", "yes"), MainIs("3_PumpSeen", "yes")}},
          {114, Back(), {InScene(112)}},
          {112, Back(), {InScene(111)}},
      },
      // Past the washroom to the tool shed: the fourth clue on its window; the shed's dials turned,
      // the ladder, the crowbar and the hex key from inside.
      Exits({111, 115, 116, 137, 133}),
      {
          {133, Tap("Scene133To134"), {InScene(134), MainIs("3_Clue4Seen", "yes"), MainIs("3_ShedSeen", "yes")}},
          {134, Back(), {InScene(133)}},
      },
      ShedLock(),
      {
          {133, Tap("Scene133To136"), {InScene(131)}},
          {131, Tap("Scene131Ladder"), {Holds("item_ladder"), MainIs("3_Ladder", "yes")}},
          {131, Tap("Scene131To132"), {InScene(132)}},
          {132, Tap("Scene132Crowbar"), {Holds("item_crowbar"), MainIs("3_Crowbar", "yes")}},
          {132, Tap("Scene132HexKey"), {Holds("item_hexkey"), MainIs("3_HexKey", "yes")}},
      },
      BackThrough({132, 131, 133, 137, 116, 115, 111, 109, 101}),
      {
          {101, Tap("Scene101To102"), {InScene(102)}},
      },
      ZapperBattery(true),
      {
          {105, Back(), {InScene(102)}},
      },
      ToolboxPliers(),
      // The hose freed with the pliers, which the hex key already taken leaves no more use for.
      BackThrough({102, 101}),
      Exits({101, 109, 111, 112, 113}),
      {
          {113, Drop("item_pliers", "Scene113HangingHose"), {MainIs("3_Hose", "unscrewed"), Lacks("item_pliers")}},
          // The inventory refuses the hose while the others slide into the pliers' place.
          {113, Wait(0.5), {}},
          {113, Tap("Scene113FallenHose"), {Holds("item_hose"), MainIs("3_Hose", "yes")}},
      },
      BackThrough({113, 112, 111, 109, 101, 100, 97}),
      // The trash bin's sliding blocks moved until the three dials turn; the washroom key inside.
      TrashBinHatch(),
      SlideBlocks({{6, -1, 0}, {8, -2, 0}, {9, -1, 0}, {12, 0, 1}, {13, 0, -2}, {18, -2, 0}, {10, 0, 2}, {14, -1, 0}}),
      {
          // Half-way the player goes home and comes back: the blocks stay where they were left.
          {119, Tap("HomeIcon"), {InLevel(LevelNames::Home)}},
          {AnyScene, Tap("MainButtonTapRect0"), {InScene(119)}},
      },
      SlideBlocks({{4, 0, 1},
                   {3, 1, 0},
                   {13, 0, -1},
                   {11, 3, 0},
                   {17, 0, -3},
                   {11, -1, 0},
                   {13, 0, 1},
                   {3, -1, 0},
                   {4, 0, -1},
                   {19, 0, -1}}),
      {
          {119, WaitForScene(98), {MainIs("3_GarbageCan", "open")}},
          {98, Tap("Scene98WashroomKey"), {Holds("item_washroomkey"), MainIs("3_WashroomKey", "yes")}},
          {98, Back(), {InScene(97)}},
      },
      // The washroom unlocked; the water hatch's nails pulled with the crowbar, the hatch opened and
      // the pipes behind it turned until the water runs.
      Exits({97, 100, 101, 109, 111, 115, 116, 117}),
      {
          {117,
           Drop("item_washroomkey", "Scene117Door"),
           {MainIs("3_Washroom", "unlocked"), Lacks("item_washroomkey"), MainIs("3_WashroomSeen", "yes")}},
          {117, Tap("Scene117To118"), {InScene(118)}},
          {118, Drop("item_crowbar", "Scene118Hatch"), {MainIs("3_WashroomHatch", "closed"), Holds("item_crowbar")}},
          {118, Tap("Scene118Hatch"), {MainIs("3_WashroomHatch", "open")}},
          {118, Tap("Scene118Hatch"), {InScene(120)}},
      },
      TurnTiles({{0, 1},  {1, 2},  {2, 3},  {3, 3},  {4, 2},  {5, 1},  {6, 2},  {7, 1},  {9, 2},  {10, 1},
                 {13, 3}, {14, 3}, {15, 2}, {16, 2}, {17, 1}, {19, 1}, {20, 3}, {21, 3}, {22, 3}, {23, 2},
                 {24, 1}, {25, 3}, {26, 1}, {27, 1}, {28, 3}, {29, 1}, {31, 3}, {32, 3}, {33, 1}, {34, 3}}),
      {
          {120, Wait(0.5), {MainIs("3_PipePuzzle", "solved")}},
          {120, Back(), {InScene(117)}},
          // Inside: the dispenser's strip pulled, the can filled at the washbasin.
          {117, Tap("Scene117Door"), {InScene(121)}},
          {121, Tap("Scene121to122"), {InScene(122)}},
          {122, Tap("Scene122To124"), {InScene(124), MainIs("3_DispenserSeen", "yes")}},
          {124, DragBy("Dispenser1Button", 0.0, -0.1), {}},
          {124, Back(), {InScene(122), MainIs("3_Dispenser", 2)}},
      },
      FillTheCan(false),
      {
          {122, Back(), {InScene(121)}},
      },
      StallAndNote(),
      {
          // The loose pipe pulled off: the crowbar's last use, the hatch being open.
          {125, Tap("Scene125To126"), {InScene(126)}},
          {126, Tap("Scene126To128"), {InScene(128)}},
          {128, Drop("item_crowbar", "Scene128Pipe"), {MainIs("3_WashroomPipe", "removed"), Lacks("item_crowbar")}},
          {128, Tap("Scene128Pipe"), {InScene(130)}},
          FlashlightDiesInThePipe(),
          BatteryIntoTheFlashlight(130),
      },
      CompassFromThePipe(false),
      BackThrough({126, 125, 121, 117, 116}),
      {
          {116, Tap("Scene116To137"), {InScene(137)}},
      },
      IntoTheForest(true),
  });
}

Walkthrough Act3WashroomPipeFirstWalkthrough() {
  return Joined({
      {
          {AnyScene,
           RestoreSaveFolder("act3-start"),
           {InScene(95), MainIs("Act", 3), HoldsOnly({"item_flashlight_off"})}},
          // This order is played on a phone's wider screen.
          {95, ResizeWindow(2340, 1080), {InScene(95)}},
      },
      TrailToTheWateringCan(),
      ToolboxPliers(),
      {
          // The pliers free the hose first, and stay for the hex key behind the shed's window.
          {102, Back(), {InScene(101)}},
          {101, Tap("Scene101To109"), {InScene(109)}},
          {109, Tap("Scene109To110"), {InScene(110), MainIs("3_Clue2Seen", "yes")}},
          {110, Back(), {InScene(109)}},
      },
      Exits({109, 111, 112, 113}),
      {
          {113, Drop("item_pliers", "Scene113HangingHose"), {MainIs("3_Hose", "unscrewed"), Holds("item_pliers")}},
          {113, Tap("Scene113FallenHose"), {Holds("item_hose"), MainIs("3_Hose", "yes")}},
          {113, Back(), {InScene(112)}},
          {112, Tap("Scene112To114"), {InScene(114), MainIs("3_Clue3Seen", "yes")}},
          {114, Back(), {InScene(112)}},
          {112, Back(), {InScene(111)}},
      },
      Exits({111, 115, 116, 137, 133, 134}),
      {
          {134, Tap("Scene134To135"), {InScene(135)}},
          {135,
           Drop("item_pliers", "Scene135HexKey"),
           {Holds("item_hexkey"), MainIs("3_HexKey", "yes"), Lacks("item_pliers")}},
      },
      BackThrough({135, 134, 133, 137, 116, 115, 111, 109, 101, 100, 97}),
      // The trash bin's lock skipped through the hint's prompt; the washroom key inside.
      TrashBinHatch(),
      {
          {119, HintSkip(), {MainIs("3_GarbageCan", "open"), InScene(98)}},
          {98, Tap("Scene98WashroomKey"), {Holds("item_washroomkey")}},
          {98, Back(), {InScene(97)}},
      },
      Exits({97, 100, 101, 109, 111, 115, 116, 117}),
      {
          // The key picked in the inventory and the door tapped; inside, the dispenser's strip
          // shows the shed's code.
          {117, Select("item_washroomkey"), {}},
          {117, Tap("Scene117Door"), {MainIs("3_Washroom", "unlocked"), Lacks("item_washroomkey")}},
          {117, Tap("Scene117Door"), {InScene(121)}},
          {121, Tap("Scene121to122"), {InScene(122)}},
          {122, Tap("Scene122To124"), {InScene(124), MainIs("3_DispenserSeen", "yes")}},
          {124, DragBy("Dispenser1Button", 0.0, 0.1), {}},
          {124, Back(), {InScene(122), MainIs("3_Dispenser", -2)}},
      },
      BackThrough({122, 121, 117, 116}),
      {
          {116, Tap("Scene116To137"), {InScene(137)}},
          {137, Tap("Scene137To133"), {InScene(133)}},
      },
      ShedLock(),
      {
          // The hex key already gone from the shelf: the ladder and the crowbar.
          {133, Tap("Scene133To136"), {InScene(131)}},
          {131, Tap("Scene131Ladder"), {Holds("item_ladder")}},
          {131, Tap("Scene131To132"), {InScene(132)}},
          {132, Tap("Scene132Crowbar"), {Holds("item_crowbar"), MainIs("3_Crowbar", "yes")}},
      },
      BackThrough({132, 131, 133, 137, 116}),
      {
          // The washroom's loose pipe first: the crowbar stays for the hatch outside. The flashlight
          // tried in the dark pipe dies without a battery.
          {116, Tap("Scene116To117"), {InScene(117)}},
          {117, Tap("Scene117Door"), {InScene(121)}},
      },
      StallAndNote(),
      {
          {125, Tap("Scene125To126"), {InScene(126)}},
          {126, Tap("Scene126To128"), {InScene(128)}},
          {128, Select("item_crowbar"), {}},
          {128, Tap("Scene128Pipe"), {MainIs("3_WashroomPipe", "removed"), Holds("item_crowbar")}},
          {128, Tap("Scene128Pipe"), {InScene(130)}},
          FlashlightDiesInThePipe(),
          {130, Back(), {InScene(126)}},
      },
      BackThrough({126, 125, 121, 117}),
      {
          // The hatch's nails, the crowbar's last use; the pipes turned by the hint, a tile a press.
          {117, Tap("Scene117To118"), {InScene(118)}},
          {118, Select("item_crowbar"), {}},
          {118, Tap("Scene118Hatch"), {MainIs("3_WashroomHatch", "closed"), Lacks("item_crowbar")}},
          {118, Tap("Scene118Hatch"), {MainIs("3_WashroomHatch", "open")}},
          {118, Tap("Scene118Hatch"), {InScene(120)}},
          {120, HintsUntil(MainIs("3_PipePuzzle", "solved"), 35), {}},
          {120, Back(), {InScene(117)}},
      },
      // The zapper's battery with the ladder, into the flashlight on the way back.
      BackThrough({117, 116, 115, 111, 109, 101}),
      {
          {101, Tap("Scene101To102"), {InScene(102)}},
      },
      ZapperBattery(false),
      {
          BatteryIntoTheFlashlight(105),
          {105, Back(), {InScene(102)}},
      },
      BackThrough({102, 101}),
      Exits({101, 109, 111, 115, 116, 117}),
      {
          {117, Tap("Scene117Door"), {InScene(121)}},
          {121, Tap("Scene121to122"), {InScene(122)}},
      },
      // The hose fixed first this time, then the can.
      FillTheCan(true),
      BackThrough({122, 121}),
      {
          {121, Tap("Scene121to125"), {InScene(125)}},
          {125, Tap("Scene125To126"), {InScene(126)}},
          {126, Tap("Scene126To128"), {InScene(130)}},
      },
      CompassFromThePipe(true),
      BackThrough({126, 125, 121, 117, 116}),
      {
          {116, Tap("Scene116To137"), {InScene(137)}},
      },
      IntoTheForest(false),
      NewGameAfterTheEnd(),
  });
}

}  // namespace playthrough
