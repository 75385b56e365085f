/*
 * Runs the furnace close-up in three steps: fit the handle, open the door, take the topaz. Each
 * step is stored in its own key, 2_FurnaceHandle, 2_Furnace and 2_Gemstone6, and Ready rebuilds
 * the view from them. The pictures for both door states are loaded together and switched by alpha,
 * so opening is a fade. OpenFurnace holds the room until OnTweenComplete sees the open door's fade
 * end and releases it.
 */
#include "Scripts/Scene/Scenes/Scene65.h"

#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL FurnaceBox = room::Box(0.2, 0.1, 0.8, 0.95);
const Vector4QVL TopazBox = room::Box(0.45, 0.55, 0.55, 0.68);
const Vector4QVL SocketBox = room::Box(0.66, 0.42, 0.74, 0.58);
const Vector4QVL HandleBox = room::Box(0.64, 0.4, 0.76, 0.6);

// An ID without a component is skipped. Ready relies on this: with the topaz already taken,
// Scene65Topaz is never loaded, yet the open branch still unlocks it.
void SetLocked(BaseGameScene& Scene, const std::string& ID, bool bLocked) {
  BaseComponent* Component = Scene.GetComponentByName(ID);
  if (Component == nullptr) return;
  if (bLocked) {
    Component->LockInteraction();
  } else {
    Component->UnlockInteraction();
  }
}

}  // namespace

Scene65::Scene65() {
  SceneNum = 65;
  BackSceneNum = 64;
}

void Scene65::Ready() {
  BaseAct2InteriorScenes::Ready();
  bIsColorBlind = room::IsColorBlind(*this);
  room::LoadPicture(*this, "scene65_furnace_closed.png", FurnaceBox, "furnace_closed");
  room::LoadHotspot(*this, FurnaceBox, room::Bind(this, &Scene65::Scene65FurnaceButton), "Scene65FurnaceButton");
  room::LoadPicture(*this, "scene65_furnace_open.png", FurnaceBox, "furnace_open");
  // Any value other than "no" counts as taken.
  bTopazTaken = !room::IsKey(*this, "2_Gemstone6", "no");
  if (!bTopazTaken) {
    // The topaz starts invisible and locked, since the door may still be closed; the open branch
    // below or the end of the opening fade releases it.
    room::LoadPicture(*this, bIsColorBlind ? "scene65_topaz_cb.png" : "scene65_topaz.png", TopazBox, "topaz", 0.0);
    room::LoadHotspot(*this, TopazBox, room::Bind(this, &Scene65::Scene65Topaz), "Scene65Topaz");
    SetLocked(*this, "Scene65Topaz", true);
  }
  if (room::IsKey(*this, "2_Furnace", "open")) {
    room::SetAlpha(*this, "furnace_closed", 0.0);
    room::SetAlpha(*this, "topaz", 1.0);
    SetLocked(*this, "Scene65Topaz", false);
    // An open furnace needs neither the handle socket nor the handle picture, so both are left
    // out.
    return;
  }
  room::LoadItemTarget(*this, SocketBox, room::Bind(this, &Scene65::UseFurnaceHandle), "UseFurnaceHandle");
  room::SetAlpha(*this, "furnace_open", 0.0);
  // The handle picture is loaded even before the handle is fitted, so that UseFurnaceHandle only
  // has to raise its alpha.
  room::LoadPicture(*this, "scene65_furnace_handle.png", HandleBox, "furnace_handle", 0.0);
  if (room::IsKey(*this, "2_FurnaceHandle", "placed")) {
    room::SetAlpha(*this, "furnace_handle", 1.0);
    SetLocked(*this, "UseFurnaceHandle", true);
  }
}

void Scene65::UseFurnaceHandle(const std::string& /*ComponentID*/) {
  // An item dropped on the socket reaches it even while it is locked.
  if (!room::IsKey(*this, "2_Furnace", "closed") || room::IsKey(*this, "2_FurnaceHandle", "placed")) return;
  switch (room::OfferedItem(*this, "item_furnacehandle")) {
    case room::ItemOffer::None:
      room::ShowRemark(*this, "INGAMETEXT_133", 3.9, "The furnace door has no handle. I can't open it like this.");
      break;
    case room::ItemOffer::Right:
      SetLocked(*this, "UseFurnaceHandle", true);
      RemoveSelectedItem();
      PlaySound("sfx_item_takemetal_02", 0.6);
      // Fitting the handle does not open the door; that takes a separate tap on the furnace, which
      // finds this value.
      room::WriteKey(*this, "2_FurnaceHandle", "placed");
      room::SetAlpha(*this, "furnace_handle", 1.0);
      break;
    case room::ItemOffer::Wrong:
      break;
  }
}

void Scene65::Scene65FurnaceButton(const std::string& /*ComponentID*/) {
  if (room::IsKey(*this, "2_Furnace", "open")) {
    room::ShowRemark(*this, "INGAMETEXT_779", 4.2);
  } else if (room::IsKey(*this, "2_FurnaceHandle", "placed")) {
    OpenFurnace();
  } else {
    room::ShowRemark(*this, "INGAMETEXT_41", 3.0, "It won't open without a handle.");
  }
}

void Scene65::OpenFurnace() {
  // The room's own hold rather than the timed lock: a transition timer still running from the
  // way in cannot release it halfway, and it ends with the room at the latest.
  LockSceneTransition();
  DisableInteractionOfComponents();
  PlaySound("sfx_hatch_metalopen_03", 0.5);
  // The key is written before the fades start, so a room set up again before they end shows the
  // open furnace.
  room::WriteKey(*this, "2_Furnace", "open");
  room::SetAlpha(*this, "furnace_open", 0.0);
  // The handle is gone after 0.5 * 0.75 = 0.375 seconds, before the door has fully appeared at
  // 0.5.
  room::FadeComponent(*this, "furnace_handle", 0.0, OpenFadeTime * HandleFadeShare);
  room::FadeComponent(*this, "topaz", 1.0, OpenFadeTime);
  // The end of this fade is what releases the room, so its ID must stay in step with the test in
  // OnTweenComplete.
  room::FadeComponent(*this, "furnace_open", 1.0, OpenFadeTime);
}

void Scene65::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct2InteriorScenes::OnTweenComplete(Obj, Key);
  // OpenFurnace starts several fades; the ends of the others must not release the room early.
  if (!room::IsFadeEndOf(Obj, Key, "_furnace_open")) return;
  SetLocked(*this, "Scene65Topaz", false);
  // Only the topaz and the furnace get their taps back here; the socket has done its work and
  // stays locked.
  SetLocked(*this, "Scene65FurnaceButton", false);
  UnlockSceneTransition();
}

void Scene65::Scene65Topaz(const std::string& /*ComponentID*/) {
  // The flag stops a second tap from taking the topaz twice. It holds the result of TakeItem, so
  // after a false result another tap may try again.
  if (!room::IsKey(*this, "2_Furnace", "open") || bTopazTaken) return;
  bTopazTaken = room::TakeItem(*this, {.ItemName = bIsColorBlind ? "item_gemstone6_cb" : "item_gemstone6",
                                       .RemoveIDs = {"topaz", "Scene65Topaz"},
                                       .Key = "2_Gemstone6",
                                       .SoundName = "sfx_item_takesmall_04",
                                       .Volume = 0.5,
                                       .RemarkKey = "INGAMETEXT_670",
                                       .RemarkSeconds = 3.5,
                                       .RemarkEnglish = "A yellow gemstone, hidden in the furnace. I'll take it."});
}
