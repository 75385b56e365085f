#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Object.h"
#include "Platform/Core/Timer.h"
#include "Platform/Core/Tween.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIPopupScene.h"

class ButtonRectTapComponent;
class ButtonRectTextureComponent;
class ImageComponent;
class InventoryUI;

// The item-combining window: four ingredient quadrants, a result slot, a build button (the
// hammer) and a large X that shows for a moment when the ingredients make nothing. Items put into
// the quadrants stay in the inventory, shown faded there, until a build consumes them; closing
// the window only empties the quadrants. A build that matches a recipe removes its ingredients,
// stores its progress value and hands the result to the inventory, where it waits on the result
// slot and then flies into its place.
class CombineUI : public BaseInGameUIPopupScene {
 public:
  static constexpr int NumberOfCombineItems = 4;
  static constexpr const char* EmptyQuadrant = "none";
  // The result waits this long on the result slot before it flies into the inventory.
  static constexpr double CombineWaitTime = 1.5;
  // How long the X stays before it fades, and the fade.
  static constexpr double XShowTime = 1.0;
  static constexpr double XFadeTime = 0.85;
  static constexpr double XShownAlpha = 0.8;

  CombineUI();

  // Refused (false) while the inventory's items slide, and by the popup base while a fade or a
  // hand-over runs. When the close begins the inventory shows every picture opaque again.
  bool FadeOutWindow() override;
  // The popup base's handling; at the end of a closing fade the quadrants are emptied.
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;
  void HandleResize() override;

  // Puts the item into the quadrant whose target a drop hit last.
  void HandleItemDragEvent(const std::string& ItemName);
  // Puts the item into the first empty quadrant; false when all four are full (or the item
  // already lies in the window).
  bool AddItemToCombinePositions(const std::string& ItemName);
  // The result slot's pixel box.
  Vector4QVL GetPositionForLastCombineQuad() const;

  void SetPositionAndSizeOfCombineElements();
  void SetPositionAndSizeOfItemQuadrant(int Quadrant, bool bOnlyUpdateImage = false);

  // Handlers of the window's buttons.
  void CombineQuadrant(const std::string& ButtonID);
  void CombineXButton(const std::string& ButtonID);
  void CombineBuildButton(const std::string& ButtonID);

  // 0, 1 or 2 when the ID contains "_0", "_1" or "_2", else 3.
  static int GetIntForCombineQuadrantID(std::string_view ID);

  void SetItemInCombinePosition(const std::string& ItemName, int Quadrant);
  // The first empty quadrant in the order 0 to 3, or -1.
  int GetNextFreeCombinePosition() const;
  // False for an empty quadrant (or one out of range).
  bool RemoveCombineItemAtPosition(int Quadrant);
  void RemoveAllCombineItems();
  // Tries the recipes in order; true when one matched (whether or not it could be built).
  bool QueryCombineItemsOnCombine();
  // Whether the filled quadrants hold exactly these items (in any quadrants and order) and the
  // others are empty. Unless only checking, a match consumes the items from the inventory,
  // hides the X and locks the build button.
  bool CheckIfItemsAreLoadedInCombine(const std::vector<std::string>& ItemsToCheck,
                                      bool bOnlyCheckIfItemsAreLoaded = false);
  // The result into the inventory, onto the result slot; the flight starts when CombineTimer
  // runs out.
  void TakeItemOnCombineComplete(const std::string& ItemName);
  void BeginMovingCombinedItem();
  void XTimerOnEnd();

  platform::Ref<ImageComponent> CombineImage;
  platform::Ref<ImageComponent> CombineImageBack1;
  platform::Ref<ImageComponent> CombineImageBack2;
  platform::Ref<ImageComponent> CombineImageBack3;
  platform::Ref<ImageComponent> CombineImageBack4;
  platform::Ref<ImageComponent> CombineImageBack5;
  platform::Ref<ButtonRectTextureComponent> HammerImage;
  platform::Ref<ImageComponent> XImage;
  // Five constraint rectangles inside the frame: the quadrants 0 to 3, then the result slot.
  std::array<double, 20> QuadrantPositions{};
  std::array<std::string, NumberOfCombineItems> LoadedCombineItems;
  int LatestQuadPosition = -1;
  platform::Ref<platform::Timer> CombineTimer;
  platform::Ref<platform::Timer> XTimer;

 protected:
  void Ready() override;

 private:
  // The inventory through the in-game UI manager, or null with one log line.
  InventoryUI* RequireInventory(std::string_view Operation);
  bool IsQuadrantInRange(int Quadrant, std::string_view Operation) const;
  bool IsItemInWindow(const std::string& ItemName) const;
  // The box of a constraint rectangle inside the frame; empty without the frame.
  Vector4QVL GetBoxInFrame(const Vector4QVL& Constraints) const;
  Vector4QVL GetQuadrantConstraints(int Index) const;
  void ShowX();
  void StopXFade();
  void PlaceForegroundButton();

  platform::TweenHandle XFadeHandle;
};
