#pragma once

#include <string>

#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"

// A desk close-up of the Act 1 station with a paper about a missing person: a tap on the paper
// fades in its full-screen picture, in the lit or the dark version and the player's language,
// with a patch that shows what has been opened on the desk (the drawer, the pencil case), decided
// each time the picture opens, so a case opened in this visit shows open; a tap on its middle
// gives a remark and a tap elsewhere fades it out. The scene fades the patch itself, a little
// after the picture on the way out, so both are gone together.
class Act1DeskCloseUpScene : public BaseStoryElementScene {
 public:
  using BaseStoryElementScene::BaseStoryElementScene;

  bool TapOnSceneStoryElement(const std::string& ComponentID) override;
  bool SceneStoryForeground(const std::string& ComponentID) override;
  bool SceneStoryBackground(const std::string& ComponentID, bool bShouldFadeAdditionalStoryElements = true) override;

 protected:
  void Ready() override;
  // The close-up's two tap areas, made after every other one and locked until it is open.
  void CreateCloseUpButtons();

  // Set by the scene before its entry.
  std::string StoryElementFile;
  // The patch shows while PatchKey reads "open" at the moment the picture opens.
  std::string PatchKey;
  std::string PatchFile;
  std::string PatchID;
  Vector4QVL PatchRect;
  // Shares of the close-up's fade time.
  double PatchFadeInShare = 1.0;
  double PatchFadeOutDelayShare = 0.0;
  double PatchFadeOutShare = 1.0;
  std::string SeenKey;
  std::string OpenSound;
  double OpenSoundVolume = 1.0;
  std::string RemarkKey;
  double RemarkTime = 3.5;
};
