/*
 * Hands out the photo album once and starts the tip that explains it. The saved flag HasAlbum
 * decides what Ready loads and which tap answers, and AlbumTip silences both taps while it runs,
 * until the prompt reports "done".
 */
#include "Scripts/Scene/Scenes/Scene11.h"

#include "Platform/Core/Object.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/PromptTooltipUI.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using room::Box;

Scene11::Scene11() {
  SceneNum = 11;
  BackSceneNum = 10;
}

bool Scene11::HasAlbum() const { return room::ReadFlag(*this, "HasAlbum", false); }

void Scene11::Ready() {
  BaseAct0InteriorScenes::Ready();
  const Vector4QVL AlbumBox = Box(0.4, 0.45, 0.6, 0.65);
  if (!HasAlbum()) room::LoadPicture(*this, "scene11_photoalbum.png", AlbumBox, "photoalbum");
  room::LoadHotspot(
      *this, Box(0.1, 0.05, 0.9, 0.95), [this](const std::string& ID) { Scene11Background(ID); },
      "Scene11Background");
  if (!HasAlbum()) {
    room::LoadHotspot(*this, AlbumBox, [this](const std::string& ID) { Scene11Album(ID); }, "Scene11Album");
  }
  // A missing flag counts as true, so the tutorial prompt is linked to this room unless tooltips
  // were turned off.
  if (room::ReadFlag(*this, "TooltipEnabled", true)) {
    if (PromptTooltipUI* Prompt = act0::FindTutorialPrompt(*this)) {
      Prompt->SetReferenceToScene11(platform::Ref<BaseGameScene>(this));
    }
  }
}

void Scene11::Scene11Album(const std::string& /*ComponentID*/) {
  if (AlbumTip.IsRunning() || HasAlbum()) return;
  AnimateMainLabel("INGAMETEXT_737", 4.5);
  // The flag is saved before the icon bar and the objective text are refreshed, and it makes a
  // repeated tap return early.
  room::WriteValue(*this, "HasAlbum", true);
  RemoveComponentByName("photoalbum");
  RemoveComponentByName("Scene11Album");
  if (IconUI* Icons = act0::FindIconBar(*this, "Scene11Album")) {
    Icons->bHasAlbum = true;
    Icons->ShowHideAlbum(true);
  }
  UpdateObjectiveText();
  PlaySound("sfx_item_takebook_05", 0.5);
  AlbumTip.Begin(*this);
}

void Scene11::Scene11Background(const std::string& /*ComponentID*/) {
  // The background's box also covers the album. The two handlers test HasAlbum in opposite ways,
  // so at most one of them answers a tap.
  if (AlbumTip.IsRunning() || !HasAlbum()) return;
  AnimateMainLabel("There's nothing else in here I need.", 3.9, "INGAMETEXT_314");
}

void Scene11::OnPromptEnd(const std::string& ButtonPressed) {
  if (ButtonPressed == "done") AlbumTip.Finish(*this);
}
