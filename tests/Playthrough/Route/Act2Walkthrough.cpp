#include <initializer_list>
#include <string>

#include "tests/Playthrough/Route/Walkthroughs.h"

namespace playthrough {

namespace {

// The mirror box's inside, and where in it each gemstone sits in its setting (fractions of the
// screen).
constexpr double BoxLeft = 0.23633, BoxRight = 0.8065, BoxTop = 0.1086, BoxBottom = 0.89803;
struct Setting {
  int Gemstone;
  double X, Y;
};

// Each gemstone dropped into the box at its setting, in the order they were found.
Walkthrough SetGemstones(std::initializer_list<Setting> Settings) {
  Walkthrough Steps;
  for (const Setting& Each : Settings) {
    const std::string Number = std::to_string(Each.Gemstone);
    Steps.push_back({19,
                     DropAt("item_gemstone" + Number, "PlaceGemstone", (Each.X - BoxLeft) / (BoxRight - BoxLeft),
                            (Each.Y - BoxTop) / (BoxBottom - BoxTop)),
                     {MainIs("2_Gemstone" + Number, "placed"), Lacks("item_gemstone" + Number)}});
  }
  return Steps;
}

// The keypad's keys, the viewfinder's reel and the office dials each move for a moment after a tap.
constexpr double KeyPause = 0.2;
constexpr double SlideTurnPause = 0.6;
constexpr double DialPause = 0.2;

// The cash register's number keys, pressed one after the other.
Walkthrough PressKeys(std::initializer_list<int> Keys) {
  Walkthrough Steps;
  for (const int Key : Keys) Steps.push_back({23, TapTimes("Button_" + std::to_string(Key), 1, KeyPause), {}});
  return Steps;
}

}  // namespace

Walkthrough Act2Walkthrough() {
  return Joined({
      {
        // The trailhead, whose trail waits for the office note; the kiosk: the cupboard opened, the
        // amethyst from beside the magazine.
        {81, Tap("Scene81To87"), {InScene(87), ObjectiveIs("")}},
        {87, Tap("Scene87HikingTrail"), {InScene(87), MainIs("Act", 2)}},
        {87, Tap("Scene87To88"), {InScene(88), MainIs("2_HikingTrailSeen", "yes")}},
        {88, Tap("Scene88To90"), {MainIs("2_KioskCupboard", "open")}},
        {88, Tap("Scene88To90"), {InScene(90)}},
        {90, Tap("Scene90Gemstone"), {Holds("item_gemstone2"), MainIs("2_Gemstone2", "yes")}},
      },
      BackThrough({90, 88, 87, 81}),
      {
        // Into the visitor centre; the agate from the cabinet's lower right drawer.
        {81, Tap("Scene81To82"), {InScene(82)}},
        {82, Tap("Scene82To83"), {InScene(83)}},
        {83, Tap("Scene83To57"), {InScene(57), MainIs("2_InsideSeen", "yes"), ObjectiveIs("OBJECTIVE4_TITLE")}},
        {57, Tap("Scene57To58"), {InScene(58), MainIs("2_DrawersSeen", "yes")}},
        {58, Tap("Scene58To59"), {InScene(59)}},
        {59, Tap("Button_scene59_drawer6_closed"), {}},
        // The cabinet takes no tap for a quarter second after each drawer moves.
        {59, Wait(0.3), {}},
        {59, Tap("agatebutton"), {Holds("item_gemstone1"), MainIs("2_Gemstone1", "yes")}},
        {59, Back(), {InScene(58), MainIs("2_Drawer6", "open")}},
        // The display case's rail lock, skipped; the stibnite and the pocket knife.
        {58, Tap("Scene58To60"), {InScene(60)}},
        {60, Tap("Scene60To20"), {InScene(20)}},
        {20, HintSkip(), {MainIs("2_DisplayCase", "open"), InScene(60)}},
        {60, Tap("TapOnSilicite"), {Holds("item_gemstone5"), MainIs("2_Gemstone5", "yes")}},
        {60, Tap("TapOnKnife"), {Holds("item_knife"), MainIs("2_Knife", "yes")}},
      },
      BackThrough({60, 58, 57}),
      {
        // The pyrite on the rabbit display case.
        {57, Tap("Scene57To61"), {InScene(61)}},
        {61, Tap("Scene61To62"), {InScene(62)}},
        {62, Tap("Scene62Pyrite"), {Holds("item_gemstone3"), MainIs("2_Gemstone3", "yes")}},
      },
      BackThrough({62, 61, 57, 83}),
      {
        // The mailbox's half-tiles, each dragged onto the one it swaps with until every knob shows
        // its pair.
        {83, Tap("Scene83To84"), {InScene(84)}},
        {84, Tap("Scene84To22"), {InScene(22)}},
        {22, DragFromTo("Piece_1", "Piece_7"), {}},
        {22, DragFromTo("Piece_7", "Piece_5"), {}},
        {22, DragFromTo("Piece_5", "Piece_11"), {}},
        {22, DragFromTo("Piece_3", "Piece_9"), {}},
        {22, DragFromTo("Piece_4", "Piece_8"), {}},
        {22, DragFromTo("Piece_8", "Piece_12"), {}},
        {22, DragFromTo("Piece_12", "Piece_10"), {MainIs("2_Mailbox", "open"), InScene(84)}},
        // The parcel's string cut with the knife, the box opened, the string and the blue dart
        // taken and tied together.
        {84, Tap("Scene84To85"), {InScene(85)}},
        {85, Drop("item_knife", "Scene85Parcel"), {MainIs("2_Parcel", "cut"), Lacks("item_knife")}},
        {85, Tap("Scene85Parcel"), {MainIs("2_Parcel", "open")}},
        // The string where it hangs beside the box: the darts and the box's edges lie over the rest.
        {85, TapAt("Scene85String", 0.05, 0.5), {Holds("item_string"), MainIs("2_String", "yes")}},
        {85, Tap("dart_button_blue"), {Holds("item_dart_blue"), MainIs("2_Dart", "yes_blue")}},
        {85,
         Combine("item_dart_blue", "item_string"),
         {Holds("item_dart_string_blue"), Lacks("item_string"), MainIs("2_Dart", "combined_blue")}},
      },
      BackThrough({85, 84, 83, 82}),
      {
        // The storm drain lit by the flashlight, the key fished up with the dart on its string.
        {82, Tap("Scene82To86"), {InScene(86), MainIs("2_StormDrainSeen", "yes")}},
        {86,
         Drop("item_flashlight_off", "KeyBottom"),
         {MainIs("2_StormDrainFlashlight", "yes"), Holds("item_flashlight_on")}},
        // The game left and started again here keeps the drain lit and the flashlight on.
        {86, RestartFromSaveFiles(), {InScene(86), Holds("item_flashlight_on")}},
        {86,
         Drop("item_dart_string_blue", "KeyBottom"),
         {MainIs("2_GiftShopKey", "no"), Lacks("item_dart_string_blue")}},
        {86, Tap("KeyTop"), {Holds("item_giftshopkey"), MainIs("2_GiftShopKey", "yes")}},
        {86, Back(), {InScene(82), Holds("item_flashlight_off")}},
        // Through the hall to the back room: the gift-shop door unlocked with the key, opened, entered.
        {82, Tap("Scene82To83"), {InScene(83)}},
        {83, Tap("Scene83To57"), {InScene(57)}},
        {57, Tap("Scene57To61"), {InScene(61)}},
        {61, Tap("Scene61To64"), {InScene(64)}},
        {64, Tap("Scene64To68"), {InScene(68), MainIs("2_BackroomSeen", "yes")}},
        {68,
         Drop("item_giftshopkey", "Scene68To70"),
         {MainIs("2_GiftShopDoor", "unlocked"), Lacks("item_giftshopkey")}},
        {68, Tap("Scene68To70"), {MainIs("2_GiftShopDoor", "open")}},
        {68, Tap("Scene68To70"), {InScene(70)}},
        // The quartz on the shelf, the fish, and the furnace handle among the books.
        {70, Tap("Scene70To71"), {InScene(71)}},
        {71, Tap("TapOnGemstone"), {Holds("item_gemstone4"), MainIs("2_Gemstone4", "yes")}},
        {71, Tap("Scene71To72"), {InScene(72), MainIs("2_FishSeen", "yes")}},
        {72, Tap("TapOnFish"), {}},
      },
      BackThrough({72, 71, 70}),
      {
        {70, Tap("Scene70To74"), {InScene(74)}},
        {74, Tap("Scene74To75"), {InScene(75)}},
        {75, Tap("Scene75FurnaceHandle"), {Holds("item_furnacehandle"), MainIs("2_FurnaceHandle", "yes")}},
      },
      BackThrough({75, 74, 70, 68, 64}),
      {
        // The handle fitted to the furnace, the door opened, the topaz taken.
        {64, Tap("Scene64To65"), {InScene(65)}},
        {65,
         Drop("item_furnacehandle", "UseFurnaceHandle"),
         {MainIs("2_FurnaceHandle", "placed"), Lacks("item_furnacehandle")}},
        {65, Tap("Scene65FurnaceButton"), {MainIs("2_Furnace", "open")}},
        {65, Tap("Scene65Topaz"), {Holds("item_gemstone6"), MainIs("2_Gemstone6", "yes")}},
        {65, Back(), {InScene(64)}},
        // Five gemstones set into the mirror box at their settings; the topaz dropped in the middle
        // and glided onto its setting by the hint.
        {64, Tap("Scene64To66"), {InScene(66)}},
        {66, Tap("Scene66To19"), {InScene(19)}},
      },
      SetGemstones({{2, 0.52, 0.267}, {1, 0.433, 0.748}, {5, 0.436, 0.516}, {3, 0.343, 0.268}, {4, 0.696, 0.266}}),
      {
        // Left and started again: the five stay on their settings, so one hint press finishes the box.
        {19, RestartFromSaveFiles(), {InScene(19)}},
        {19,
         Drop("item_gemstone6", "PlaceGemstone"),
         {MainIs("2_Gemstone6", "placed"), MainIs("2_GemstonePuzzle", "unsolved")}},
        {19, HintSkip(), {MainIs("2_GemstonePuzzle", "solved")}},
      },
      BackThrough({19, 66, 64}),
      {
        {64, Tap("Scene64To68"), {InScene(68)}},
        {68, Tap("Scene68To70"), {InScene(70)}},
        {70, Tap("Scene70To71"), {InScene(71)}},
        // The cash register's keypad, pressed to the code the gemstones showed; the coins and the
        // viewfinder disc inside.
        {71, Tap("Scene71To73"), {InScene(73)}},
        {73, Tap("Scene73To23"), {InScene(23)}},
      },
      PressKeys({4, 1, 6, 2, 5, 3}),
      {
        {23, Tap("Button_7"), {MainIs("2_CashRegister", "open"), InScene(73)}},
        {73, Tap("TapOnCoins"), {Holds("item_coins"), MainIs("2_Coins", "yes")}},
        {73, Tap("TapOnViewfinderDisc"), {Holds("item_viewfinderdisc"), MainIs("2_ViewfinderDisc", "yes")}},
      },
      BackThrough({73, 71, 70, 68}),
      {
        // A soda bought with the coins, and its can looked at.
        {68, Tap("Scene68To69"), {InScene(69)}},
        {69, Drop("item_coins", "coinslot"), {MainIs("2_Coins", "placed"), Lacks("item_coins")}},
        {69, Tap("button1"), {MainIs("2_VendingMachine", "yes")}},
        {69, Tap("TapOnSodaCan"), {MainIs("2_SodaSeen", "yes")}},
        {69, TapAt("SceneStoryBackground", 0.97, 0.5), {CloseUpShut()}},
        {69, Back(), {InScene(68)}},
        // The disc into the viewfinder, and its slides turned through by the arrows.
        {68, Tap("Scene68To70"), {InScene(70)}},
        {70, Tap("Scene70To74"), {InScene(74)}},
        {74, Tap("Scene74To76"), {InScene(76)}},
        {76,
         Drop("item_viewfinderdisc", "Scene76ViewfinderDisc"),
         {MainIs("2_ViewfinderDisc", "placed"), Lacks("item_viewfinderdisc")}},
        {76, Tap("Scene76ViewfinderDisc"), {InScene(94), MainIs("2_ViewfinderSeen", "yes")}},
        {94, TapTimes("RightArrowButton", 5, SlideTurnPause), {}},
        {94, TapTimes("LeftArrowButton", 2, SlideTurnPause), {}},
      },
      BackThrough({94, 76, 74, 70, 68, 64, 61}),
      {
        // The office door's six dials turned to the code the four sights gave.
        {61, Tap("Scene61To63"), {InScene(63)}},
        {63, Tap("Scene63To21"), {InScene(21)}},
        {21, TapTimes("Dial_0", 8, DialPause), {}},
        {21, TapTimes("Dial_1", 5, DialPause), {}},
        {21, TapTimes("Dial_2", 2, DialPause), {}},
        // Half turned, left, the game started again: the dials keep their digits.
        {21, Back(), {InScene(63)}},
        {63, RestartFromSaveFiles(), {InScene(63)}},
        {63, Tap("Scene63To21"), {InScene(21)}},
        {21, TapTimes("Dial_3", 6, DialPause), {}},
        {21, TapTimes("Dial_4", 3, DialPause), {}},
        {21, TapTimes("Dial_5", 3, DialPause), {MainIs("2_OfficeDoor", "open"), InScene(63)}},
        // The note by the fax machine, read.
        {63, Tap("Scene63To78"), {InScene(92)}},
        {92, Tap("Scene92To93"), {InScene(93)}},
        {93, Tap("TapOnSceneStoryElement"), {MainIs("2_NoteSeen", "yes")}},
        {93, TapAt("SceneStoryBackground", 0.97, 0.5), {CloseUpShut()}},
        {93, Back(), {InScene(92), MainIs("2_JustLeftNoteInOffice", "yes"), ObjectiveIs("OBJECTIVE5_TITLE")}},
      },
      BackThrough({92, 63, 61, 57, 83, 82, 81}),
      {
        // Up the hiking trail: Act 3 begins at its trailhead.
        {81, Tap("Scene81To87"), {InScene(87)}},
        {87, Tap("Scene87HikingTrail"), {MainIs("Act", 3), MainIs("Scene", 95)}},
        {87, SkipCinematic(), {InScene(95)}},
        {95,
         Wait(0.5),
         {MainIs("Act", 3), MainIs("Scene", 95), MainIs("2_NoteSeen", "yes"),
          HoldsOnly({"item_flashlight_off"}), ObjectiveIs(""), OnDisk("Act", 3), OnDisk("Scene", 95)}},
        {95, RestartFromSaveFiles(), {InScene(95), MainIs("Act", 3), HoldsOnly({"item_flashlight_off"})}},
      },
  });
}

}  // namespace playthrough
