/*
 * Runs the fade of a close-up picture over a location and keeps taps in step with it. A hook that
 * starts a fade sets bIsTransitioningStoryElement, ShowOrHideStoryElement hands the pictures to
 * the effect manager, and OnTweenComplete, at the end of the main picture's fade, locks or unlocks
 * the two tap areas and clears the mark. While the mark is set, the hooks and GoBackScene refuse.
 * SetupStoryElementImage has to come before the first fade, and the page arrows are built just
 * when the scene asks for them.
 */
#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"

#include <algorithm>
#include <utility>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/ScreenManager.h"

using platform::Log;
using platform::Ref;

namespace {

constexpr const char* ModulateKey = ":modulate";
constexpr const char* MainPictureKey = "main";
constexpr const char* OpenThresholdKey = "base";
constexpr double DefaultOpenThreshold = 0.95;
// A fade may stop a hair short of its target.
constexpr double OpenThresholdSlack = 0.01;
constexpr const char* ArrowFolder = "Assets/UI/InGame/Album/AlbumArrow_";

}  // namespace

void BaseStoryElementScene::Ready() {
  BaseGameScene::Ready();
  // Read once here, so a paged close-up sets it before the scene is ready. Set later, it builds no
  // arrows, and the show and hide methods log an error.
  if (!bLoadLeftRightArrows) return;
  LeftArrowButton = LoadStoryArrow(LeftArrowButtonID, "Left", LeftArrowButtonPosition);
  RightArrowButton = LoadStoryArrow(RightArrowButtonID, "Right", RightArrowButtonPosition);
  HideLeftStoryElementArrow();
  HideRightStoryElementArrow();
}

Ref<ButtonRectTextureComponent> BaseStoryElementScene::LoadStoryArrow(const std::string& ID, const std::string& Side,
                                                                      platform::Vec2 Position) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " gets no " + ID);
    return {};
  }
  // Both buttons get the same lambda, and the virtual call inside takes the tap to a subclass's
  // override; the ID tells the two apart.
  Ref<ButtonRectTextureComponent> Arrow = Factory->LoadTextureButtonFromPosition(
      Position, ArrowButtonSize, Ref<Base2D>(this), [this](const std::string& Tapped) { TapOnStoryArrow(Tapped); },
      ID, {0.0, 0.0}, "front");
  if (ButtonRectTextureComponent* Button = Arrow.Get()) {
    // For "Left" the normal picture is AlbumArrow_Left_Normal.png, so Side has to match the
    // spelling of the file names.
    const std::string Stem = ArrowFolder + Side;
    Button->SetNormalTexture(Stem + "_Normal.png");
    Button->SetDisabledTexture(Stem + "_Disabled.png");
    Button->SetHoverTexture(Stem + "_Hover.png");
    Button->SetPressedTexture(Stem + "_Pressed.png");
  }
  return Arrow;
}

// Pictures

void BaseStoryElementScene::SetupStoryElementImage(const std::string& ImageName, int WhichStoryElement) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " loads no story element " + ImageName);
    return;
  }
  // This method removes no earlier picture itself: a scene changing its close-up calls
  // RemoveComponentByName first, which also empties StoryElementImage.
  StoryElementImage = Factory->LoadBaseImageByAR(GetAssetPath() + ImageName, ScreenManager::VisibleAR,
                                                 Ref<Base2D>(this), StoryElementImageID, {0.0, 0.0}, "main", true);
  if (ImageComponent* Picture = StoryElementImage.Get()) Picture->SetComponentAlpha(0.0);
  LoadedStoryElement = WhichStoryElement;
}

void BaseStoryElementScene::AddAdditionalStoryElementImage(const std::string& ImageName,
                                                           const std::string& AdditionalImageID,
                                                           const Vector4QVL& ImageConstraints) {
  if (DoesComponentExistByName(AdditionalImageID)) {
    Log::Line("WARNING: Component already exists with name " + AdditionalImageID);
    return;
  }
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " loads no story element " + AdditionalImageID);
    return;
  }
  Ref<ImageComponent> Picture = Factory->LoadImageFromConstraints(GetAssetPath() + ImageName, ImageConstraints,
                                                                  Ref<Base2D>(this), AdditionalImageID);
  // A load that gives no picture adds nothing, so no empty reference enters the list here.
  if (ImageComponent* Added = Picture.Get()) {
    Added->SetComponentAlpha(0.0);
    AdditionalStoryElementImages.push_back(std::move(Picture));
  }
}

double BaseStoryElementScene::GetStoryElementAlpha(const std::string& Key) const {
  const auto Found = StoryElementAlphas.find(Key);
  return Found != StoryElementAlphas.end() ? Found->second : 1.0;
}

bool BaseStoryElementScene::ShouldHandleTransition(const std::string& Key) const {
  const auto Found = StoryElementShouldHandleTransitions.find(Key);
  return Found == StoryElementShouldHandleTransitions.end() || Found->second;
}

void BaseStoryElementScene::FadeStoryElementPicture(ImageComponent& Picture, double NewAlpha) {
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef == null, " + GetName() + " cannot fade " + Picture.GetComponentName());
    return;
  }
  Effects->AlphaFadeComponent(Ref<Base2D>(this), Ref<BaseComponent>(&Picture), NewAlpha, StoryElementTransitionTime);
}

void BaseStoryElementScene::ShowOrHideStoryElement(bool bShouldShow, bool bShouldFadeAdditionalStoryElements) {
  // Share scales the target: a picture with target 0.6 goes to 1.0 * 0.6 = 0.6 on showing and to
  // 0.0 on hiding.
  const double Share = bShouldShow ? 1.0 : 0.0;
  if (bShouldFadeAdditionalStoryElements) {
    for (const Ref<ImageComponent>& Each : AdditionalStoryElementImages) {
      ImageComponent* Picture = Each.Get();
      if (Picture == nullptr) {
        Log::Line("WARNING: an additional story element picture of " + GetName() + " is missing");
        continue;
      }
      const std::string& ID = Picture->GetComponentName();
      if (!ShouldHandleTransition(ID)) continue;
      FadeStoryElementPicture(*Picture, Share * GetStoryElementAlpha(ID));
    }
  }
  // With "main" mapped to false the scene has to fade the main picture itself, since the end of
  // that fade is what sets the tap areas and clears bIsTransitioningStoryElement.
  if (!ShouldHandleTransition(MainPictureKey)) return;
  ImageComponent* Main = StoryElementImage.Get();
  if (Main == nullptr) {
    Log::Line("ERROR: StoryElementImage == null in ShowOrHideStoryElement of " + GetName());
    // No fade of it will ever end the transition, which would refuse the way back for good.
    bIsTransitioningStoryElement = false;
    return;
  }
  FadeStoryElementPicture(*Main, Share * GetStoryElementAlpha(MainPictureKey));
}

// Hooks

bool BaseStoryElementScene::TapOnSceneStoryElement(const std::string& /*ComponentID*/) {
  // The first tap finds the mark clear, sets it and gets true; another one during the fade, 0.25
  // by default, gets false and so cannot start a second opening.
  if (bIsTransitioningStoryElement) return false;
  bIsTransitioningStoryElement = true;
  return true;
}

bool BaseStoryElementScene::SceneStoryForeground(const std::string& /*ComponentID*/) {
  return !bIsTransitioningStoryElement;
}

bool BaseStoryElementScene::SceneStoryBackground(const std::string& /*ComponentID*/,
                                                 bool bShouldFadeAdditionalStoryElements) {
  if (bIsTransitioningStoryElement) return false;
  // Marked before the fade is asked for: with no main picture ShowOrHideStoryElement clears the
  // mark again, and the other order would leave it set with no fade to end it.
  bIsTransitioningStoryElement = true;
  ShowOrHideStoryElement(false, bShouldFadeAdditionalStoryElements);
  return true;
}

void BaseStoryElementScene::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseGameScene::OnTweenComplete(Obj, Key);
  if (Key != ModulateKey) return;
  const auto* Picture = dynamic_cast<const BaseComponent*>(Obj);
  // The search accepts any node name with the mark in it, so an additional picture must not carry
  // it, or the end of its fade would count as the main picture's.
  if (Picture == nullptr || Picture->GetName().find(StoryElementNodeMark) == std::string::npos) return;
  const auto Threshold = StoryElementAlphas.find(OpenThresholdKey);
  const double OpenAlpha = Threshold != StoryElementAlphas.end() ? Threshold->second : DefaultOpenThreshold;
  // By default 0.95 - 0.01 = 0.94 is enough to count as open. A scene that sets "main" to 0.8 has
  // to lower "base" too, or the finished fade at 0.8 would lock the tap areas.
  const bool bIsOpen = Picture->GetComponentAlpha() >= OpenAlpha - OpenThresholdSlack;
  for (const Ref<ButtonRectTapComponent>& Each : {BackgroundButton, ForegroundButton}) {
    ButtonRectTapComponent* Button = Each.Get();
    // The story scene makes these buttons itself, so either may be absent.
    if (Button == nullptr) continue;
    if (bIsOpen) {
      Button->UnlockInteraction();
    } else {
      Button->LockInteraction();
    }
  }
  // Cleared after opening and closing alike, once the tap areas have their new state.
  bIsTransitioningStoryElement = false;
}

void BaseStoryElementScene::GoBackScene() {
  // The request is dropped, not kept for the end of the fade.
  if (bIsTransitioningStoryElement) return;
  BaseGameScene::GoBackScene();
}

bool BaseStoryElementScene::RemoveComponentByName(const std::string& ComponentName,
                                                  bool bDeleteChildrenFromComponents) {
  // Looked up before the base class removes it, because the pictures are matched by address and
  // not by name.
  if (const BaseComponent* Removed = GetComponentByName(ComponentName)) {
    const auto IsRemoved = [Removed](const Ref<ImageComponent>& Picture) {
      return static_cast<const BaseComponent*>(Picture.Get()) == Removed;
    };
    std::erase_if(AdditionalStoryElementImages, IsRemoved);
    // A scene that drops its main picture to load another must find none until it does.
    if (IsRemoved(StoryElementImage)) StoryElementImage.Reset();
  }
  return BaseGameScene::RemoveComponentByName(ComponentName, bDeleteChildrenFromComponents);
}

// Page arrows

void BaseStoryElementScene::TapOnStoryArrow(const std::string& /*ComponentID*/) {}

void BaseStoryElementScene::SetArrowShown(const Ref<ButtonRectTextureComponent>& ArrowRef, const char* ArrowName,
                                          bool bShouldShow) {
  ButtonRectTextureComponent* Arrow = ArrowRef.Get();
  if (Arrow == nullptr) {
    Log::Line("ERROR: " + std::string(ArrowName) + " == null in " + GetName() + " (bLoadLeftRightArrows is not set)");
    return;
  }
  if (bShouldShow) {
    Arrow->UnlockInteraction();
  } else {
    Arrow->LockInteraction();
  }
  // Hiding goes by alpha, so the button stays in the scene; the lock above is there to keep the
  // unseen arrow from taking taps.
  Arrow->SetComponentAlpha(bShouldShow ? 1.0 : 0.0);
}

void BaseStoryElementScene::ShowLeftStoryElementArrow() { SetArrowShown(LeftArrowButton, "LeftArrowButton", true); }

void BaseStoryElementScene::ShowRightStoryElementArrow() { SetArrowShown(RightArrowButton, "RightArrowButton", true); }

void BaseStoryElementScene::HideLeftStoryElementArrow() { SetArrowShown(LeftArrowButton, "LeftArrowButton", false); }

void BaseStoryElementScene::HideRightStoryElementArrow() {
  SetArrowShown(RightArrowButton, "RightArrowButton", false);
}
