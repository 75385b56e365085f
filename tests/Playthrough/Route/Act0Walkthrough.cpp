#include <string>

#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/PromptTooltipUI.h"
#include "tests/Playthrough/Route/Walkthroughs.h"

namespace playthrough {

namespace {

// The first playthrough's tutorial prompt shows this step (or "none" once it has closed).
Check TutorialAt(const std::string& Step) {
  return {"the tutorial at \"" + Step + "\"", [Step](const Player& Game) {
            const InGameUIManager* UI = Game.Interface();
            const PromptTooltipUI* Prompt = UI != nullptr ? UI->PromptTooltipUINode.Get() : nullptr;
            return Prompt != nullptr && Prompt->CurrentTutorial == Step;
          }};
}

}  // namespace

Walkthrough Act0Walkthrough() {
  return {
      // The opening film watched to its end, then the bedroom with the opening messages and the
      // tutorial, accepted and read to its end.
      {AnyScene, WatchCinematic(), {InScene(1), MainIs("Starting", false)}},
      {1, Tap("PromptButton1"), {TutorialAt("inventory")}},
      {1, Tap("PromptButton1"), {TutorialAt("combine")}},
      {1, Tap("PromptButton1"), {TutorialAt("objective")}},
      {1, Tap("PromptButton1"), {TutorialAt("hint")}},
      {1, Tap("PromptButton1"), {TutorialAt("back")}},
      {1, Tap("PromptButton1"), {TutorialAt("none")}},
      // The camera on the desk, with its tip.
      {1, Tap("Scene1To2"), {InScene(2)}},
      {2, Tap("Scene2Polaroid"), {MainIs("HasCamera", true), TutorialAt("polaroid")}},
      {2, Tap("PromptButton1"), {TutorialAt("none")}},
      {2, Back(), {InScene(1)}},
      // The uniform by the shower.
      {1, Tap("Scene1To3"), {InScene(3)}},
      {3, Tap("Scene3to4"), {InScene(4)}},
      {4, Tap("Scene4Uniform"), {MainIs("0_Uniform", "yes")}},
      {4, Back(), {InScene(3)}},
      // Downstairs: the protein bar on the kitchen table.
      {3, Tap("Scene3to5"), {InScene(5)}},
      {5, Tap("Scene5To6"), {InScene(6)}},
      {6, Tap("Scene6To7"), {InScene(7)}},
      {7, Tap("Scene7To8"), {InScene(8)}},
      {8, Tap("Scene8ProteinBar"), {MainIs("0_ProteinBar", "yes"), Holds("item_proteinbar")}},
      {8, Back(), {InScene(7)}},
      {7, Back(), {InScene(6)}},
      // The car keys under the couch cushion.
      {6, Tap("Scene6To9"), {InScene(9)}},
      {9, Tap("Scene9Cushion"), {MainIs("0_Cushion", "yes")}},
      {9, Tap("Scene9CarKeys"), {MainIs("0_CarKeys", "yes"), Holds("item_carkeys")}},
      {9, Back(), {InScene(6)}},
      // The front door refuses while the album is missing; the album is in the closet.
      {6, Tap("Scene6To10"), {InScene(10)}},
      {10, Tap("Scene10Door"), {InScene(10)}},
      {10, Tap("Scene10To11"), {MainIs("0_Closet", "open"), InScene(10)}},
      {10, Tap("Scene10To11"), {InScene(11)}},
      {11, Tap("Scene11Album"), {MainIs("HasAlbum", true), TutorialAt("album")}},
      {11, Tap("PromptButton1"), {TutorialAt("none")}},
      {11, Back(), {InScene(10)}},
      // Out to the car, unlocked with its keys, and away.
      {10, Tap("Scene10Door"), {InScene(13)}},
      {13, Tap("Scene13To14"), {InScene(14)}},
      {14, Drop("item_carkeys", "Scene14Car"), {MainIs("0_CarKeys", "used"), Lacks("item_carkeys")}},
      {14, Tap("Scene14Car"), {MainIs("Scene", 15)}},
      {14, SkipCinematic(), {InScene(15)}},
      // Act 1 begins at the station's car park.
      {15,
       Wait(0.5),
       {MainIs("Act", 1), MainIs("Scene", 15), Lacks("item_proteinbar"), MainIs("HasCamera", true),
        MainIs("HasAlbum", true), MainIs("0_CarKeys", "used"), OnDisk("Act", 1)}},
      {15, RestartFromSaveFiles(), {InScene(15), MainIs("Act", 1), Lacks("item_proteinbar"), Lacks("item_carkeys")}},
  };
}

}  // namespace playthrough
