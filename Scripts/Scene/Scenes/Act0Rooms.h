#pragma once

#include <functional>
#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Math/Vector4QVL.h"

class BaseGameScene;
class ButtonRectTapComponent;
class IconUI;
class ImageComponent;
class InventoryUI;
class PromptTooltipUI;

// What the rooms and close-ups of the ranger's house share: reading and writing their progress
// keys, placing their pictures and hotspots, the dust in the sunlit rooms, and the camera and
// album tips of the first playthrough's tutorial.
namespace act0 {

// Progress keys of the house. Stored values come from a file: one of the wrong kind counts as
// the key's default, so a damaged save shows the untouched house rather than a broken one.
std::string ReadProgress(const BaseGameScene& Scene, const std::string& Key, const std::string& Default = "no");
bool ReadFlag(const BaseGameScene& Scene, const std::string& Key, bool bDefault = false);
void WriteProgress(BaseGameScene& Scene, const std::string& Key, const platform::Variant& Value);
// The configured language name ("English", ...), which picks the pictures with writing on them.
std::string GetLanguageName(const BaseGameScene& Scene);

// A constraint rectangle from the four edges as fractions of the virtual screen.
Vector4QVL Box(double Left, double Top, double Right, double Bottom);
// A picture of the scene's own folder.
platform::Ref<ImageComponent> LoadPicture(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where,
                                          const std::string& ID);
platform::Ref<ButtonRectTapComponent> LoadHotspot(BaseGameScene& Scene, const Vector4QVL& Where, TapHandler Handler,
                                                  const std::string& ID);
// Fades a registered component of the scene; a component that is gone by then is left alone.
void FadeComponent(BaseGameScene& Scene, const std::string& ID, double NewAlpha, double Seconds);
// A step of a timed sequence; dropped when the scene has been deleted meanwhile.
void AfterDelay(BaseGameScene& Scene, double Seconds, std::function<void()> Step);

// The dust floating in a sunbeam, started at once. The fields not given keep their defaults.
struct DustSettings {
  int NumParticles = 10;
  double BaseAlpha = 1.0;
  platform::Vec2 CenterXY{0.5, 0.5};
  double ExtendRadius = 0.1;
  double ParticleSize = 0.0025;
};
void StartDust(BaseGameScene& Scene, const DustSettings& Settings);

// The in-game interface, or null with one log line naming the operation.
IconUI* FindIconBar(BaseGameScene& Scene, const char* Operation);
InventoryUI* FindInventory(BaseGameScene& Scene, const char* Operation);
// The tutorial prompt exists only in a new game of the first playthrough; null otherwise.
PromptTooltipUI* FindTutorialPrompt(BaseGameScene& Scene);

// The one-step tip that follows taking the camera or the album. While "TooltipEnabled" holds,
// the scene and the whole icon bar stay locked until the prompt's "done"; without tips (or
// without the prompt) the tip ends at once.
class PickUpTip {
 public:
  enum class Kind { Camera, Album };

  explicit PickUpTip(Kind Which) : Which(Which) {}

  void Begin(BaseGameScene& Scene);
  void Finish(BaseGameScene& Scene);
  bool IsRunning() const { return bIsAnimatingTutorial; }

  bool bIsAnimatingTutorial = false;

 private:
  Kind Which;
};

}  // namespace act0
