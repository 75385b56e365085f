/*
 * Finds something a player could tap to get on from the present state, or says what holds the
 * player. FindWayOut goes through the layers from the top: film, prompts and windows, black cover,
 * scene transitions, then the home icon, the back arrow and the exits. The first layer that blocks
 * decides, so a dead window is not excused by a working icon beneath it. TakesTaps is the shared
 * test of whether a component would react, and each answer fills either the way found or the
 * reason for holding, not both.
 */
#include "tests/Monkey/MonkeyWayOut.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "Platform/Core/Window.h"
#include "Scripts/Components/Interface/Polygon/PolygonDragComponent.h"
#include "Scripts/Components/Interface/Polygon/PolygonTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/GeneralUI/PromptUI.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIPopupScene.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/CombineUI.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"
#include "Scripts/Scene/InGameUI/PromptTooltipUI.h"

namespace Monkey {

namespace {

// Above this the black cover hides the screen: a player sees nothing to tap.
constexpr double CoverDownAlpha = 0.5;

// "Scene13To14", "Scene3to4", "Scene105To108_zapper": the rooms name their exits so.
bool IsExitID(std::string_view ID) {
  if (!ID.starts_with("Scene")) return false;
  // Starts behind the five letters of "Scene". In "Scene13To14" the digits end at 7, "To" stands
  // at 7 and 8, and the digit at 9 settles it.
  size_t At = 5;
  const size_t Digits = At;
  while (At < ID.size() && std::isdigit(static_cast<unsigned char>(ID[At]))) ++At;
  // For an ID such as "Scene13" the position equals the length, where substr gives an empty text
  // rather than throwing, so the ID is simply refused.
  if (At == Digits || (ID.substr(At, 2) != "To" && ID.substr(At, 2) != "to")) return false;
  // One digit is enough and the rest is not looked at, which lets a suffix such as "_zapper"
  // through.
  return At + 2 < ID.size() && std::isdigit(static_cast<unsigned char>(ID[At + 2]));
}

// The ID of the first button of the screen that takes taps now; empty when none does.
std::string FirstButtonTakingTaps(const Base2D& Screen) {
  for (const auto& [ID, Entry] : Screen.Components) {
    const BaseComponent* Component = Entry.Get();
    // Pictures and texts are components too, so the kind is tested as well as the ability to take
    // taps.
    if (Component != nullptr && (IsTapButton(*Component) || IsDragButton(*Component)) &&
        TakesTaps(Screen, *Component)) {
      return ID;
    }
  }
  return "";
}

// "AlbumUI, open": what a shown prompt or window is doing, for a report.
std::string Describe(const Base2D& Modal) {
  std::string Text = Modal.GetName();
  if (const auto* Window = dynamic_cast<const BaseInGameUIPopupScene*>(&Modal)) {
    Text += Window->bIsWindowOpen ? ", open" : ", closing";
    if (Window->bIsAnimatingWindow) Text += " and fading";
  }
  if (const auto* Prompt = dynamic_cast<const PromptUI*>(&Modal); Prompt != nullptr && Prompt->bIsPromptFading) {
    Text += ", fading";
  }
  return Text;
}

// Only words the report on a blocked window. It gives "none" both without an icon interface and
// when no icon reacts, so the sentence stays complete.
std::string IconsTakingTaps(const IconUI* Icons) {
  std::string Names;
  if (Icons == nullptr) return "none";
  for (const auto& [ID, Entry] : Icons->Components) {
    if (const BaseComponent* Icon = Entry.Get(); Icon != nullptr && IsTapButton(*Icon) && TakesTaps(*Icons, *Icon)) {
      Names += (Names.empty() ? "" : ", ") + ID;
    }
  }
  return Names.empty() ? "none" : Names;
}

// The modal references have different types; turning each into a base pointer lets them stand in
// one list in FindWayOut.
template <class Screen>
const Base2D* AsScreen(const platform::Ref<Screen>& Node) {
  return Node.Get();
}

}  // namespace

// The casts also accept classes derived from these three, so a specialised button needs no entry
// of its own.
bool IsTapButton(const BaseComponent& Component) {
  return dynamic_cast<const ButtonRectTapComponent*>(&Component) != nullptr ||
         dynamic_cast<const ButtonRectTextureComponent*>(&Component) != nullptr ||
         dynamic_cast<const PolygonTapComponent*>(&Component) != nullptr;
}

bool IsDragButton(const BaseComponent& Component) {
  return dynamic_cast<const ButtonRectDragComponent*>(&Component) != nullptr ||
         dynamic_cast<const PolygonDragComponent*>(&Component) != nullptr;
}

bool TakesTaps(const Base2D& Screen, const BaseComponent& Component) {
  if (Screen.IsQueuedForDeletion() || !Screen.IsVisibleInTree() || !Screen.bCanInteractWithTapComponents) return false;
  if (Component.IsQueuedForDeletion() || !Component.IsVisibleInTree()) return false;
  // Either flag alone is enough to make the component dead to taps.
  if (Component.bLockInteraction || Component.bDisableInteraction) return false;
  const Vector4QVL Box = Component.GetComponentDimension();
  const platform::Vec2 Centre = Box.GetCenter();
  const platform::Vec2 Window = platform::Window::GetSize();
  // X and Y are one corner and Z and W the opposite one. A single infinite or undefined coordinate
  // spoils the sum, so one test covers all four. The centre decides, not the edges: in a window
  // 1280 wide, a button from 1270 to 1300 has its centre at 1285 and does not count.
  return std::isfinite(Box.X + Box.Y + Box.Z + Box.W) && Box.Z - Box.X >= 1.0 && Box.W - Box.Y >= 1.0 &&
         Centre.x >= 0.0 && Centre.y >= 0.0 && Centre.x <= Window.x && Centre.y <= Window.y;
}

WayOut FindWayOut(const BaseLevel& Level) {
  const InGameUIManager* UI = Level.InGameUIManagerNode.Get();
  const SceneManager* Scenes = Level.SceneManagerNode.Get();
  if (UI == nullptr || Scenes == nullptr) return {"", "the level has no interface or scene manager"};

  if (const CinematicUI* Film = UI->CinematicUINode.Get(); Film != nullptr && Film->bIsPlayingCinematic) {
    // A film that cannot be skipped still counts as a way out, because it ends without the
    // player's help.
    if (!Film->bCanSkip) return {"the end of " + Film->CurrentCinematic, ""};
    if (const std::string Button = FirstButtonTakingTaps(*Film); !Button.empty()) {
      return {Film->CurrentCinematic + "'s " + Button, ""};
    }
    return {"", Film->CurrentCinematic + " plays and takes no taps"};
  }
  // The prompts lie above the windows; a shown one holds the player until its buttons let go.
  for (const Base2D* Modal : {AsScreen(UI->PromptTooltipUINode), AsScreen(UI->PromptPuzzleSkipUINode),
                              AsScreen(UI->HintUINode), AsScreen(UI->CombineUINode), AsScreen(UI->AlbumUINode),
                              AsScreen(UI->ObjectiveUINode), AsScreen(UI->CameraUINode)}) {
    // The first modal shown settles the answer, with a button or with a reason, so those after it
    // in the list are not looked at.
    if (Modal == nullptr || !Modal->IsVisibleInTree()) continue;
    if (const std::string Button = FirstButtonTakingTaps(*Modal); !Button.empty()) {
      return {Modal->GetName() + "'s " + Button, ""};
    }
    return {"", Describe(*Modal) + " and none of its buttons takes taps; the icons beneath that do: " +
                    IconsTakingTaps(UI->IconUINode.Get())};
  }

  const OverlayUI* Overlay = UI->OverlayUINode.Get();
  // A cover still fading at 0.4 does not stop the search here; one at 0.6 does, whatever takes
  // taps beneath it.
  if (const ColoredRectComponent* Cover = Overlay != nullptr ? Overlay->BlackRect.Get() : nullptr;
      Cover != nullptr && Cover->IsVisibleInTree() && Cover->GetComponentAlpha() > CoverDownAlpha) {
    return {"", "the black cover is down"};
  }
  // Comes before the icons on purpose: they may still take taps while transitions are locked, but
  // a tap that cannot change the scene leads nowhere.
  if (Scenes->IsTransitioning()) {
    return {"", Scenes->IsHeldByScene() ? "the scene holds transitions" : "transitions are locked"};
  }
  const IconUI* Icons = UI->IconUINode.Get();
  const BaseComponent* Home = Icons != nullptr ? Icons->HomeButton.Get() : nullptr;
  if (Home != nullptr && TakesTaps(*Icons, *Home)) return {"the home icon", ""};
  const BaseGameScene* Scene = Scenes->GetCurrentLoadedScene();
  if (Scene == nullptr) return {"", "no scene is loaded and the home icon takes no taps"};
  // Reached only when the home icon is dead, since that icon counts even in a scene that locks
  // itself. The back arrow and the exits are not tried in such a scene.
  if (Scene->bManuallyLockScene) return {"", "the scene is locked by itself and the home icon takes no taps"};
  if (const BaseComponent* Back = Icons != nullptr ? Icons->BackArrowButton.Get() : nullptr;
      Back != nullptr && TakesTaps(*Icons, *Back)) {
    return {"the back arrow", ""};
  }
  for (const auto& [ID, Entry] : Scene->Components) {
    // The ID singles out the exits; a room's other buttons may take taps without leading out of
    // it.
    if (const BaseComponent* Exit = Entry.Get(); Exit != nullptr && IsExitID(ID) && TakesTaps(*Scene, *Exit)) {
      return {"exit " + ID, ""};
    }
  }
  return {"", "neither the home icon, the back arrow nor an exit takes taps"};
}

}  // namespace Monkey
