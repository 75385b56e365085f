#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"

// A close-up of the ranger's house: the Act 0 lighting, one picture that opens full screen over
// the scene (its file carries the language name), an opening sound, an optional remark on the
// open picture, and at most one extra picture that the scene itself fades in with the opening
// and out a little after the closing began (the camera on the book, the moved cushion).
class Act0CloseUpScene : public BaseStoryElementScene {
 public:
  // The extra picture, faded by the scene rather than by the close-up base.
  struct Overlay {
    std::string ID;
    std::string FileName;
    Vector4QVL Where;
    // Whether it is added and shown on an opening.
    std::function<bool()> ShouldShow;
    // Shares of StoryElementTransitionTime: its fade in, the wait before it fades out when the
    // close-up closes, and that fade.
    double FadeInShare = 0.15;
    double CloseDelayShare = 0.8;
    double FadeOutShare = 0.2;
  };
  struct Remark {
    std::string Text;
    double Seconds = 0.0;
    std::string TextForNotEnglish;
    bool bEnglishOnly = false;
  };

  using BaseStoryElementScene::BaseStoryElementScene;

  bool TapOnSceneStoryElement(const std::string& ComponentID) override;
  bool SceneStoryForeground(const std::string& ComponentID) override;
  bool SceneStoryBackground(const std::string& ComponentID, bool bShouldFadeAdditionalStoryElements = true) override;

  // "scene<N>_storyelement_" + language name + ".png" is the picture.
  std::string CloseUpSound;
  double CloseUpSoundVolume = 1.0;
  std::optional<Remark> ForegroundRemark;
  std::optional<Overlay> CloseUpOverlay;

 protected:
  // The location base's entry and the Act 0 lighting.
  void Ready() override;
  // The close-up's two tap areas, made after every other hotspot and locked until it opens:
  // the whole screen, then the band over the picture.
  void LoadCloseUpAreas(const Vector4QVL& ForegroundBand);
  // "scene<N>_<Stem>_" + language name + ".png", for the pictures with writing on them.
  std::string LanguagePicture(const std::string& Stem) const;
  // Registers the overlay, which the close-up base then leaves to this scene.
  void SetCloseUpOverlay(Overlay Extra);
};
