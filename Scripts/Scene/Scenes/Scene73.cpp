/*
 * Shows the register in one of two states, chosen in Ready by the "2_CashRegister" key. Closed, it
 * offers remarks and the exit to the keypad scene; open, it offers whichever of the coins and the
 * disc have not been taken. Each item has its own key, and both its picture and its tap area are
 * loaded only while that key is "no". The keys move on in other rooms: scene 69 sets the coins to
 * "placed", scene 76 does so for the disc.
 */
#include "Scripts/Scene/Scenes/Scene73.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

constexpr int Keypad = 23;
const Vector4QVL CoinsBox = room::Box(0.3, 0.55, 0.45, 0.68);
const Vector4QVL DiscBox = room::Box(0.55, 0.52, 0.68, 0.68);
const Vector4QVL TapeBox = room::Box(0.7, 0.75, 0.85, 0.82);

}  // namespace

Scene73::Scene73() {
  SceneNum = 73;
  BackSceneNum = 71;
  // The base picture depends on the register's state, so the two load methods each load their own.
  bShouldAutoLoadImage = false;
}

void Scene73::Ready() {
  BaseAct2GiftShopScenes::Ready();
  if (room::IsKey(*this, "2_CashRegister", "open")) {
    LoadOpenRegister();
  } else {
    LoadClosedRegister();
  }
}

void Scene73::LoadOpenRegister() {
  room::LoadBasePicture(*this, "scene73_open.png");
  // The opening sound plays only on arrival from the keypad; coming back to an open register from
  // scene 71 is silent.
  if (CameFromWhichScene == Keypad) PlaySound("sfx_misc_cashregister_01", 0.45);
  // Comparing with "no" also keeps the coins away once they are "placed" in the vending machine,
  // not just while the player carries them.
  if (room::IsKey(*this, "2_Coins", "no")) {
    room::LoadPicture(*this, "scene73_open_coins.png", CoinsBox, "open_coins");
    room::LoadHotspot(*this, CoinsBox, room::Bind(this, &Scene73::TapOnCoins), "TapOnCoins");
  }
  if (room::IsKey(*this, "2_ViewfinderDisc", "no")) {
    room::LoadPicture(*this, "scene73_open_viewfinderdisc.png", DiscBox, "open_viewfinderdisc");
    room::LoadHotspot(*this, DiscBox, room::Bind(this, &Scene73::TapOnViewfinderDisc), "TapOnViewfinderDisc");
  }
  // The colour-blind tape has its own file and its own component ID, so code that looks the tape
  // up by name must allow for both.
  const bool bColorBlind = room::IsColorBlind(*this);
  room::LoadPicture(*this, room::ColorBlindFile(*this, "scene73_open_tape"), TapeBox,
                    bColorBlind ? "open_tape_cb" : "open_tape");
}

void Scene73::LoadClosedRegister() {
  room::LoadBasePicture(*this, "scene73_closed.png");
  const bool bColorBlind = room::IsColorBlind(*this);
  room::LoadPicture(*this, room::ColorBlindFile(*this, "scene73_closed_tape"), TapeBox,
                    bColorBlind ? "closed_tape_cb" : "closed_tape");
  room::LoadHotspot(*this, room::Box(0.2, 0.15, 0.8, 0.7), room::Bind(this, &Scene73::TapOnCashRegister),
                    "TapOnCashRegister");
  room::LoadHotspot(*this, room::Box(0.15, 0.7, 0.85, 0.95), room::Bind(this, &Scene73::TapOnBase), "TapOnBase");
  // The keypad's box lies inside the register's remark area, which is loaded before it.
  room::LoadExit(*this, room::Box(0.55, 0.3, 0.72, 0.55), Keypad, "Scene73To23");
}

void Scene73::TapOnCashRegister(const std::string& /*ComponentID*/) { room::ShowRemark(*this, "INGAMETEXT_786", 3.9); }

void Scene73::TapOnBase(const std::string& /*ComponentID*/) { room::ShowRemark(*this, "INGAMETEXT_787", 3.9); }

void Scene73::TapOnCoins(const std::string& /*ComponentID*/) {
  // The key is checked again at the tap, since it may have changed after Ready loaded the area.
  if (!room::IsKey(*this, "2_Coins", "no")) return;
  room::TakeItem(*this, {.ItemName = "item_coins",
                         .RemoveIDs = {"open_coins", "TapOnCoins"},
                         .Key = "2_Coins",
                         .SoundName = "sfx_item_takecoin_02",
                         .Volume = 0.3,
                         .Pitch = 1.25,
                         .RemarkKey = "INGAMETEXT_671",
                         .RemarkSeconds = 4.0});
}

void Scene73::TapOnViewfinderDisc(const std::string& /*ComponentID*/) {
  if (!room::IsKey(*this, "2_ViewfinderDisc", "no")) return;
  room::TakeItem(*this, {.ItemName = "item_viewfinderdisc",
                         .RemoveIDs = {"open_viewfinderdisc", "TapOnViewfinderDisc"},
                         .Key = "2_ViewfinderDisc",
                         .SoundName = "sfx_item_takecard_02",
                         .Volume = 1.5,
                         .RemarkKey = "INGAMETEXT_672",
                         .RemarkSeconds = 3.5});
}
