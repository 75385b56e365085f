/*
 * Shows the kiosk cupboard in its saved state and opens it on the first tap. Ready loads the
 * closed, open and gemstone pictures into one box and lets alpha choose between them. Scene88To90
 * reads 2_KioskCupboard: "closed" leads to OpenCupboard, anything else to scene 90. The opening
 * ends in OnTweenComplete, which clears the flag that OpenCupboard set.
 */
#include "Scripts/Scene/Scenes/Scene88.h"

#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL CupboardBox = room::Box(0.3, 0.55, 0.7, 0.95);

void SetPictureAlpha(const platform::Ref<ImageComponent>& Picture, double Alpha) {
  if (ImageComponent* Image = Picture.Get()) Image->SetComponentAlpha(Alpha);
}

}  // namespace

Scene88::Scene88() {
  SceneNum = 88;
  BackSceneNum = 87;
}

void Scene88::Ready() {
  BaseAct2ExteriorScenes::Ready();
  room::MarkSeen(*this, "2_HikingTrailSeen");
  room::LoadHotspot(*this, CupboardBox, room::Bind(this, &Scene88::Scene88To90), "Scene88To90");
  room::LoadExit(*this, room::Box(0.25, 0.1, 0.75, 0.5), 89, "Scene88To89");
  const std::string Language = room::GetLanguageName(*this);
  room::LoadPicture(*this, "scene88_map_" + Language + ".png", room::Box(0.28, 0.12, 0.72, 0.48), "map");
  room::LoadPicture(*this, "scene88_sign_" + Language + ".png", room::Box(0.35, 0.02, 0.65, 0.1), "sign");
  // All three pictures are loaded in either state, because OpenCupboard fades the last two in by
  // ID and needs them to exist.
  CupboardClosed = room::LoadPicture(*this, "scene88_closed.png", CupboardBox, "closed");
  CupboardOpen = room::LoadPicture(*this, "scene88_open.png", CupboardBox, "open");
  GemstoneImage =
      room::LoadPicture(*this, room::ColorBlindFile(*this, "scene88_open_gemstone"), CupboardBox, "open_gemstone");
  const bool bIsClosed = room::IsKey(*this, "2_KioskCupboard", "closed");
  // Alphas for closed, open and gemstone: 1, 0, 0 while closed; 0, 1, 1 once open; 0, 1, 0 after
  // the stone is taken.
  SetPictureAlpha(CupboardClosed, bIsClosed ? 1.0 : 0.0);
  SetPictureAlpha(CupboardOpen, bIsClosed ? 0.0 : 1.0);
  SetPictureAlpha(GemstoneImage, !bIsClosed && room::IsKey(*this, "2_Gemstone2", "no") ? 1.0 : 0.0);
}

void Scene88::Scene88To90(const std::string& /*ComponentID*/) {
  if (room::IsKey(*this, "2_KioskCupboard", "closed")) {
    OpenCupboard();
  } else {
    TransitionToScene(90);
  }
}

void Scene88::OpenCupboard() {
  bManuallyLockScene = true;
  PlaySound("sfx_hatch_woodenopen_03", 0.5, false, 0.0, 0.9);
  room::WriteKey(*this, "2_KioskCupboard", "open");
  // Nobody can have taken the gemstone from a cupboard that was closed until now.
  room::FadeComponent(*this, "open", 1.0, CupboardFadeTime);
  room::FadeComponent(*this, "open_gemstone", 1.0, CupboardFadeTime);
}

void Scene88::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct2ExteriorScenes::OnTweenComplete(Obj, Key);
  if (!room::IsFadeEndOf(Obj, Key, "open_gemstone")) return;
  // The closed picture stays in place until the fade has ended, so that no gap shows through the
  // half-faded open one.
  room::RemoveComponents(*this, {"closed"});
  bManuallyLockScene = false;
}
