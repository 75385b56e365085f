/*
 * Builds the background and foreground tap areas of a story close-up and forwards their taps to
 * the scene's own two handlers. The buttons are kept in the scene, which can unlock them later.
 */
#include "Scripts/Scene/Scenes/StoryCloseUps.h"

#include <string>

#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using platform::Ref;

namespace storycloseups {

// The handlers hold a Ref and test it at each tap, as they outlive this call.
void LoadCloseUpAreas(BaseStoryElementScene& Scene, const Vector4QVL& ForegroundBox) {
  const Ref<BaseStoryElementScene> SceneRef(&Scene);
  Scene.BackgroundButton = room::LoadHotspot(
      Scene, room::Box(0.005, 0.005, 0.995, 0.995),
      [SceneRef](const std::string& ID) {
        if (BaseStoryElementScene* Self = SceneRef.Get()) Self->SceneStoryBackground(ID);
      },
      "SceneStoryBackground");
  Scene.ForegroundButton = room::LoadHotspot(
      Scene, ForegroundBox,
      [SceneRef](const std::string& ID) {
        if (BaseStoryElementScene* Self = SceneRef.Get()) Self->SceneStoryForeground(ID);
      },
      "SceneStoryForeground");
  // The list copies the Refs, not the buttons, so the lock reaches the scene's own buttons. One
  // that failed to load is skipped.
  for (const Ref<ButtonRectTapComponent>& Each : {Scene.BackgroundButton, Scene.ForegroundButton}) {
    if (ButtonRectTapComponent* Area = Each.Get()) Area->LockInteraction();
  }
}

}  // namespace storycloseups
