#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

class ButtonRectTapComponent;
class ButtonRectTextureComponent;
class ImageComponent;

// The base of locations that hold a close-up: the player taps an object (a note, a book, a fax)
// and a full-screen picture of it fades in over the location; a tap on the picture gives a
// remark, a tap anywhere else fades it out again.
//
// Closed -> opening -> open -> closing -> closed. A fade of the close-up runs from a hook that
// answered true until its main picture's fade ends; meanwhile every hook answers false and the
// way back is refused. The close-up's two tap areas answer only while it is fully open.
//
// A story scene creates, after all its other tap areas, BackgroundButton (over nearly the whole
// screen, handler SceneStoryBackground) and then ForegroundButton (over the picture, handler
// SceneStoryForeground), and locks both. Made last, they take every tap while unlocked. Its
// overrides of the three hooks call the base first and act only on a true answer.
class BaseStoryElementScene : public BaseGameScene {
 public:
  static constexpr const char* StoryElementImageID = "storyelementbase";
  // The main picture's node name carries its ID after this mark.
  static constexpr const char* StoryElementNodeMark = "_storyelementbase";
  static constexpr const char* LeftArrowButtonID = "LeftArrowButton";
  static constexpr const char* RightArrowButtonID = "RightArrowButton";

  using BaseGameScene::BaseGameScene;

  // Loads the main picture from the scene's asset folder, covering the whole virtual screen,
  // hidden (alpha 0).
  void SetupStoryElementImage(const std::string& ImageName, int WhichStoryElement = 1);
  // A picture from the scene's asset folder faded with the main one. An ID already in use adds
  // nothing (with a warning); the picture under it stays in the fades.
  void AddAdditionalStoryElementImage(const std::string& ImageName, const std::string& AdditionalImageID,
                                      const Vector4QVL& ImageConstraints);
  // Fades the pictures in to their target alphas or out to 0 over StoryElementTransitionTime.
  // Pictures mapped to false in StoryElementShouldHandleTransitions are left to the scene.
  void ShowOrHideStoryElement(bool bShouldShow, bool bShouldFadeAdditionalStoryElements = true);

  // The hooks. Each answers false while a close-up fade runs. The opening one marks the fade
  // started: the scene must then start a fade of the main picture (ShowOrHideStoryElement),
  // whose end alone clears the mark. The closing one marks it and fades the pictures out.
  virtual bool TapOnSceneStoryElement(const std::string& ComponentID);
  virtual bool SceneStoryForeground(const std::string& ComponentID);
  virtual bool SceneStoryBackground(const std::string& ComponentID, bool bShouldFadeAdditionalStoryElements = true);

  // The location base's handling, then the end of the main picture's fade: fully shown opens the
  // close-up's tap areas, anything less locks them.
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;
  // Refused while a close-up fade runs.
  void GoBackScene() override;
  // Also takes the component out of the close-up's pictures.
  bool RemoveComponentByName(const std::string& ComponentName, bool bDeleteChildrenFromComponents = false) override;

  // Handler of both page arrows; a paged close-up turns its pages here.
  virtual void TapOnStoryArrow(const std::string& ComponentID);
  void ShowLeftStoryElementArrow();
  void ShowRightStoryElementArrow();
  void HideLeftStoryElementArrow();
  void HideRightStoryElementArrow();

  platform::Ref<ImageComponent> StoryElementImage;
  std::vector<platform::Ref<ImageComponent>> AdditionalStoryElementImages;
  platform::Ref<ButtonRectTapComponent> ForegroundButton;
  platform::Ref<ButtonRectTapComponent> BackgroundButton;
  bool bIsTransitioningStoryElement = false;
  double StoryElementTransitionTime = 0.25;
  // Target alpha by picture: "main" for the main picture, an ID for an additional one (1.0 when
  // absent); "base" is the alpha the main picture must reach to count as open (0.95 when absent).
  std::map<std::string, double, std::less<>> StoryElementAlphas;
  // "main" or an ID mapped to false: the scene fades that picture itself.
  std::map<std::string, bool, std::less<>> StoryElementShouldHandleTransitions;
  // Which close-up is loaded; scenes with two use 1 and 2.
  int LoadedStoryElement = -1;

  // Set on creation by a paged close-up: build the page arrows.
  bool bLoadLeftRightArrows = false;
  platform::Ref<ButtonRectTextureComponent> LeftArrowButton;
  platform::Ref<ButtonRectTextureComponent> RightArrowButton;
  // Fractions of the virtual width and height.
  platform::Vec2 ArrowButtonSize{0.075, 0.25};
  // Top-left corners on the virtual screen.
  platform::Vec2 LeftArrowButtonPosition{0.0, 0.0};
  platform::Vec2 RightArrowButtonPosition{0.0, 0.0};
  // Kept for the paged close-ups, which turn the pages.
  int LoadedPageNum = 1;
  int MinPage = 1;
  int MaxPage = 1;

 protected:
  void Ready() override;

 private:
  platform::Ref<ButtonRectTextureComponent> LoadStoryArrow(const std::string& ID, const std::string& Side,
                                                           platform::Vec2 Position);
  // The target alpha of a picture when shown, and whether the base fades it.
  double GetStoryElementAlpha(const std::string& Key) const;
  bool ShouldHandleTransition(const std::string& Key) const;
  void FadeStoryElementPicture(ImageComponent& Picture, double NewAlpha);
  // Shown: unlocked at alpha 1; hidden: locked at alpha 0.
  void SetArrowShown(const platform::Ref<ButtonRectTextureComponent>& ArrowRef, const char* ArrowName,
                     bool bShouldShow);
};
