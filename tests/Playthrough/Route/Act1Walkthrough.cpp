#include <string>

#include "tests/Playthrough/Route/Walkthroughs.h"

namespace playthrough {

namespace {

// The circuit board's hint slides one bridge piece per press; five presses place all five.
Action Hints(int Times) {
  return {"the hint " + std::to_string(Times) + " times", [=](Player& Game) {
            for (int Press = 0; Press < Times; ++Press) {
              if (std::string Problem = Game.TakeHint(); !Problem.empty()) return Problem;
              Game.WaitSeconds(1.5);
            }
            return std::string();
          }};
}

// The pins of the hallway door's lock, and the toggle grid and the string box, take a moment
// to move between taps.
constexpr double PinPause = 1.5;
constexpr double ButtonPause = 0.2;
constexpr double DialPause = 0.3;

}  // namespace

Walkthrough Act1Walkthrough() {
  return Joined({
      {
        // Into the station; the coffee pot from the office desk.
        {15, Tap("Scene15To16"), {InScene(16)}},
        {16, Tap("Scene16To80"), {InScene(80)}},
        {80, Tap("Scene80To25"), {InScene(25), MainIs("1_InsideSeen", "yes")}},
        {25, Tap("Scene25To37"), {MainIs("1_OfficeDoor", "open")}},
        {25, Tap("Scene25To37"), {InScene(37)}},
        {37, Tap("Scene37To39"), {InScene(39)}},
        {39, Tap("Scene39CoffeePot"), {Holds("item_coffeepot"), MainIs("1_CoffeePot", "yes")}},
        {39, Back(), {InScene(37)}},
        {37, Back(), {InScene(25)}},
        // The coffee from the cabinet, brewed: the power fails with the fax half printed.
        {25, Tap("Scene25To32"), {InScene(32)}},
        {32, Tap("Scene32to33"), {InScene(33)}},
        {33, Tap("Scene33To34"), {InScene(34)}},
        {34, Tap("Scene34CabinetDoor"), {MainIs("1_Cabinet", "open")}},
        {34, Tap("Scene34Coffee"), {Holds("item_coffee"), MainIs("1_Coffee", "yes")}},
        {34, Tap("Scene34To49"), {InScene(49), MainIs("1_Missing4Seen", "yes")}},
        {49, Back(), {InScene(34)}},
        {34, Back(), {InScene(33)}},
        {33, Tap("Scene33To35"), {InScene(35)}},
        {35, Tap("Scene35To36"), {InScene(36)}},
        {36, Tap("Scene36CoffeeMachineLid"), {MainIs("1_CoffeeMachineLid", "open")}},
        {36, Drop("item_coffee", "Scene36CoffeeMachineLid"), {MainIs("1_Coffee", "placed"), Lacks("item_coffee")}},
        {36, Drop("item_coffeepot", "Scene36CoffeePotPlace"), {MainIs("1_CoffeePot", "placed")}},
        {36, Tap("Scene36CoffeeMachineButton"), {MainIs("1_CoffeeMachine", "on")}},
        {36, WaitForScene(35), {MainIs("1_FaxMachine", "half"), MainIs("1_PowerOn", "no")}},
        {35, Wait(18.0), {MainIs("1_CoffeeMachine", "off")}},
        // In the dark the poster shows the locker's code.
        {35, Back(), {InScene(33)}},
        {33, Back(), {InScene(32)}},
        {32, Tap("Scene32to50"), {InScene(50), MainIs("1_PosterInDarkSeen", "yes")}},
        {50, Back(), {InScene(32)}},
        {32, Back(), {InScene(25)}},
        // The locker's joystick lock, through its hints; the flashlight and the hair pin inside.
        {25, Tap("Scene25To37"), {InScene(37)}},
        {37, Tap("Scene37To38"), {InScene(38)}},
        {38, Tap("Scene38To53"), {InScene(53)}},
        {53, HintSkip(), {MainIs("1_Locker", "open"), InScene(38)}},
        {38, Tap("Scene37Flashlight"), {Holds("item_flashlight_off"), MainIs("1_Flashlight", "yes")}},
        {38, Tap("TapOnSceneStoryElement"), {MainIs("1_LockerNoteSeen", "yes")}},
        {38, Wait(0.5), {}},
        {38, Tap("Scene38HairPin"), {Holds("item_hairpin"), MainIs("1_HairPin", "yes")}},
        {38, TapAt("SceneStoryBackground", 0.97, 0.5), {CloseUpShut()}},
        {38, Back(), {InScene(37)}},
        {37, Back(), {InScene(25)}},
        // The first missing person's paper; the tweezers from the pencil case.
        {25, Tap("Scene25To26"), {InScene(26)}},
        {26, Tap("Scene26To31"), {InScene(31)}},
        {31, Tap("TapOnSceneStoryElement"), {MainIs("1_Missing1Seen", "yes")}},
        {31, TapAt("SceneStoryBackground", 0.97, 0.5), {CloseUpShut()}},
        {31, Tap("Scene31To141"), {MainIs("1_PencilCase", "open")}},
        {31, Tap("Scene31To141"), {InScene(141)}},
        {141, Tap("Scene141Tweezers"), {Holds("item_tweezers"), MainIs("1_Tweezers", "yes")}},
        {141, Back(), {InScene(31)}},
        {31, Back(), {InScene(26)}},
        // The stuck key out with the tweezers, the hair pin in, and the lock picked pin by pin.
        {26, Tap("Scene26To27"), {InScene(27)}},
        {27, Tap("Scene27To30"), {InScene(30)}},
        {30, Tap("Scene30To139"), {InScene(139)}},
        {139, Drop("item_tweezers", "Scene139KeyHole"), {MainIs("1_OfficeKey", "out"), Lacks("item_tweezers")}},
        {139, Drop("item_hairpin", "Scene139KeyHole"), {MainIs("1_HairPin", "placed"), InScene(140)}},
        {140, TapTimes("dialbutton_0", 2, PinPause), {}},
        {140, TapTimes("dialbutton_1", 4, PinPause), {}},
        {140, TapTimes("dialbutton_2", 1, PinPause), {}},
        {140, TapTimes("dialbutton_3", 4, PinPause), {}},
        {140, TapTimes("dialbutton_4", 3, PinPause), {MainIs("1_HallwayDoor", "open"), InScene(30)}},
        // The second missing person's paper; the desk drawer's toggle grid, pressed to its code;
        // the fuse-box key and the screwdriver.
        {30, Back(), {InScene(27)}},
        {27, Tap("Scene27To28"), {InScene(28)}},
        {28, Tap("TapOnSceneStoryElement"), {MainIs("1_Missing2Seen", "yes")}},
        {28, TapAt("SceneStoryBackground", 0.97, 0.5), {CloseUpShut()}},
        {28, Tap("Scene28To54"), {InScene(54)}},
        {54, TapTimes("Button_1", 1, ButtonPause), {}},
        {54, TapTimes("Button_4", 1, ButtonPause), {}},
        {54, TapTimes("Button_6", 1, ButtonPause), {}},
        {54, TapTimes("Button_7", 1, ButtonPause), {}},
        {54, TapTimes("Button_9", 1, ButtonPause), {}},
        {54, TapTimes("Button_10", 1, ButtonPause), {}},
        {54, TapTimes("Button_15", 1, ButtonPause), {}},
        {54, TapTimes("Button_16", 1, ButtonPause), {MainIs("1_Drawer", "open"), InScene(29)}},
        {29, Tap("Scene29TakeFuseboxKey"), {Holds("item_fuseboxkey"), MainIs("1_FuseboxKey", "yes")}},
        {29, Tap("Scene29TakeScrewdriver"), {Holds("item_screwdriver"), MainIs("1_Screwdriver", "yes")}},
        {29, Back(), {InScene(28)}},
        {28, Back(), {InScene(27)}},
        // Into the dark tunnel by flashlight: the screwdriver bit, the complete screwdriver, the
        // door panel unscrewed and opened, the electrical box unlocked and opened.
        {27, Tap("Scene27To30"), {InScene(30)}},
        {30, Tap("Scene30Door"), {InScene(40), Holds("item_flashlight_on")}},
        {40, Tap("Scene40To42"), {InScene(42)}},
        {42, Tap("Scene42To43"), {InScene(43)}},
        {43, Tap("Scene43ScrewdriverBit"), {Holds("item_screwdriverbit"), MainIs("1_Bit", "yes")}},
        {43,
         Combine("item_screwdriver", "item_screwdriverbit"),
         {Holds("item_screwdrivercomplete"), Lacks("item_screwdriver"), Lacks("item_screwdriverbit")}},
        {43, Back(), {InScene(42)}},
        {42, Tap("Scene42To44"), {InScene(44)}},
        {44, Tap("Scene44To52"), {InScene(52)}},
        {52,
         Drop("item_screwdrivercomplete", "Scene52Hatch"),
         {MainIs("1_ElectronicDoorPuzzle", "closed"), Holds("item_screwdrivercomplete")}},
        {52, Tap("Scene52Hatch"), {MainIs("1_ElectronicDoorPuzzle", "open")}},
      },
      BackThrough({52, 44, 42, 40}),
      {
        {40, Tap("Scene40To41"), {InScene(41)}},
        {41,
         Drop("item_fuseboxkey", "Scene40FuseBoxLock"),
         {MainIs("1_Fusebox", "unlocked"), Lacks("item_fuseboxkey")}},
        {41, Tap("Scene40FuseBox"), {MainIs("1_Fusebox", "open")}},
      },
      // Out past the third missing person's poster to the phone booth for the fuse: unscrewed,
      // opened, taken.
      BackThrough({41, 40}),
      {
        {40, Back(), {InScene(30), Holds("item_flashlight_off")}},
      },
      BackThrough({30, 27, 26, 25, 80, 16}),
      {
        {16, Tap("Scene16To17"), {InScene(17)}},
        {17, Tap("Scene17To18"), {InScene(18)}},
        {18, Tap("Scene18To51"), {InScene(51), MainIs("1_Missing3Seen", "yes")}},
        {51, Back(), {InScene(18)}},
        {18, Tap("Scene18To77"), {InScene(77)}},
        {77, Tap("Scene77To78"), {InScene(78)}},
        {78,
         Drop("item_screwdrivercomplete", "Scene78Hatch"),
         {MainIs("1_TelephoneHatch", "closed"), Lacks("item_screwdrivercomplete")}},
        {78, Tap("Scene78Hatch"), {MainIs("1_TelephoneHatch", "open")}},
        {78, Tap("Scene78Hatch"), {Holds("item_fuse"), MainIs("1_Fuse", "yes")}},
      },
      BackThrough({78, 77, 18, 17, 16}),
      {
        // Back to the electrical box: the blown fuse out, the new one in, the fuses sorted.
        {16, Tap("Scene16To80"), {InScene(80)}},
        {80, Tap("Scene80To25"), {InScene(25)}},
        {25, Tap("Scene25To26"), {InScene(26)}},
        {26, Tap("Scene26To27"), {InScene(27)}},
        {27, Tap("Scene27To30"), {InScene(30)}},
        {30, Tap("Scene30Door"), {InScene(40), Holds("item_flashlight_on")}},
        {40, Tap("Scene40To41"), {InScene(41)}},
        {41, Tap("Scene40ToPuzzle"), {InScene(45)}},
        {45, DragFromTo("Fuse_7_Button", "PlaceFuseButton"), {MainIs("1_FirstFuse", "removed")}},
        {45, Drop("item_fuse", "PlaceFuseButton"), {MainIs("1_Fuse", "placed"), Lacks("item_fuse")}},
        {45, HintsUntil(MainIs("1_PowerOn", "yes"), 10), {MainIs("1_Fusebox", "solved")}},
        {45, Back(), {InScene(41), Holds("item_flashlight_off")}},
      },
      // With the lights back, the fax printed in full.
      BackThrough({41, 40, 30, 27, 26, 25}),
      {
        {25, Tap("Scene25To32"), {InScene(32)}},
        {32, Tap("Scene32to33"), {InScene(33)}},
        {33, Tap("Scene33To35"), {InScene(35)}},
        {35, Tap("Scene35To91"), {InScene(91)}},
        {91, Tap("Scene91FaxMachineButton"), {MainIs("1_FaxMachine", "yes")}},
        {91, Back(), {InScene(35), MainIs("1_JustLeftFax", "no")}},
      },
      BackThrough({35, 33, 32, 25}),
      {
        // Down the tunnel again: the circuit behind the door panel, the report in the archival room,
        // the photo map with every clue read, the string box opened to the map's code, the truck's
        // keys.
        {25, Tap("Scene25To26"), {InScene(26)}},
        {26, Tap("Scene26To27"), {InScene(27)}},
        {27, Tap("Scene27To30"), {InScene(30)}},
        {30, Tap("Scene30Door"), {InScene(40)}},
        {40, Tap("Scene40To42"), {InScene(42)}},
        {42, Tap("Scene42To44"), {InScene(44)}},
        {44, Tap("Scene44To52"), {InScene(24)}},
        {24, Hints(5), {}},
        {24, Back(), {InScene(44), MainIs("1_ElectronicDoorPuzzle", "solved")}},
        {44, Tap("Scene44Door"), {MainIs("1_ElectronicDoor", "open")}},
        {44, Tap("Scene44Door"), {InScene(46)}},
        {46, Tap("Scene46To47"), {InScene(47)}},
        {47, Tap("Scene46To48"), {InScene(48), MainIs("1_Missing5Seen", "yes")}},
        {48, Back(), {InScene(47)}},
        {47, Back(), {InScene(46)}},
        {46, Tap("Scene46To55"), {InScene(55)}},
        {55, HintsUntil(MainIs("1_MapSolved", "yes"), 8), {}},
        {55, Back(), {InScene(46)}},
        {46, Tap("Scene46To47"), {InScene(47)}},
        {47, Tap("Scene47To56"), {InScene(56)}},
        {56, TapTimes("Dial_1", 3, DialPause), {}},
        {56, TapTimes("Dial_2", 8, DialPause), {}},
        {56, TapTimes("Dial_3", 9, DialPause), {}},
        {56, TapTimes("Dial_4", 4, DialPause), {MainIs("1_StringBox", "open"), InScene(47)}},
        {47, Tap("Scene47CarKeys"), {Holds("item_rangerkeys"), MainIs("1_CarKeys", "yes")}},
        // Out of the tunnel and the station.
      },
      BackThrough({47, 46, 44, 42, 40, 30, 27, 26, 25}),
      {
        // To the truck, unlocked with its keys, and away to Act 2.
        {25, Back(), {InScene(80)}},
        {80, Back(), {InScene(16)}},
        {16, Tap("Scene16To17"), {InScene(17)}},
        {17, Tap("Scene17To79"), {InScene(79)}},
        {79, Drop("item_rangerkeys", "Scene79Car"), {MainIs("1_CarKeys", "used"), Lacks("item_rangerkeys")}},
        {79, Tap("Scene79Car"), {MainIs("Act", 2), MainIs("Scene", 81)}},
        {79, SkipCinematic(), {InScene(81)}},
        {81,
         Wait(0.5),
         {MainIs("Act", 2), MainIs("Scene", 81), MainIs("1_FaxMachine", "yes"), MainIs("1_PowerOn", "yes"),
          OnDisk("Act", 2), OnDisk("Scene", 81)}},
        {81, RestartFromSaveFiles(), {InScene(81), MainIs("Act", 2)}},
      },
  });
}

}  // namespace playthrough
