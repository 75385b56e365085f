/*
 * Takes the parcel through the stored states "closed", "cut" and "open", while "2_String" and
 * "2_Dart" record what was taken from it. Ready rebuilds the view for the stored state; CutString
 * and OpenBox make the same change live, fading in the next base picture from alpha 0. Both write
 * the new state before the fade and set bManuallyLockScene, which OnTweenComplete clears when the
 * fade ends. A picture or area added to one route is needed in the other as well, or a return
 * visit would differ from the live change.
 */
#include "Scripts/Scene/Scenes/Scene85.h"

#include <array>

#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Scene/Scenes/Act2GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

// Reaches beyond ParcelBox on all four sides, so the string has an area of its own around the
// parcel.
const Vector4QVL StringBox = room::Box(0.15, 0.1, 0.85, 0.95);
const Vector4QVL ParcelBox = room::Box(0.25, 0.25, 0.75, 0.8);
const Vector4QVL StringPictureBox = room::Box(0.2, 0.15, 0.8, 0.9);
// 1 to 3 cover the open box's walls, 4 to 6 the flaps of the unlocked parcel.
const std::array<Vector4QVL, 6> BlockerBoxes = {
    room::Box(0.25, 0.25, 0.75, 0.35), room::Box(0.25, 0.35, 0.32, 0.8), room::Box(0.68, 0.35, 0.75, 0.8),
    room::Box(0.25, 0.25, 0.4, 0.4),   room::Box(0.6, 0.25, 0.75, 0.4),  room::Box(0.25, 0.7, 0.75, 0.8)};

// Each dart is 0.08 wide with a gap of 0.02: index 2 runs from 0.57 to 0.65. All three fit between
// the side walls, which end at 0.32 and begin at 0.68.
Vector4QVL DartBox(int Index) { return room::Box(0.37 + 0.1 * Index, 0.42, 0.45 + 0.1 * Index, 0.68); }

}  // namespace

Scene85::Scene85() {
  SceneNum = 85;
  BackSceneNum = 84;
  bShouldAutoLoadImage = false;
}

void Scene85::Ready() {
  BaseAct2ExteriorScenes::Ready();
  // The string and parcel areas are loaded in every state; their handlers read the keys to decide
  // what a tap does.
  room::LoadHotspot(*this, StringBox, room::Bind(this, &Scene85::Scene85String), "Scene85String");
  MainParcelButton = room::LoadItemTarget(*this, ParcelBox, room::Bind(this, &Scene85::Scene85Parcel), "Scene85Parcel");
  const std::string Parcel = room::ReadKey(*this, "2_Parcel");
  const bool bStringThere = room::IsKey(*this, "2_String", "no");
  if (Parcel == "closed") {
    room::LoadBasePicture(*this, "scene85_closed.png", "Base_closed");
    return;
  }
  if (Parcel == "cut") {
    room::LoadBasePicture(*this, "scene85_unlocked.png", "Base_unlocked");
    if (bStringThere) {
      room::LoadPicture(*this, "scene85_parcel_unlocked_stringcut.png", StringPictureBox, "parcel_unlocked_stringcut");
    }
    LoadBlockers(4, 6);
    return;
  }
  room::LoadBasePicture(*this, "scene85_open.png", "Base_open");
  if (bStringThere) {
    room::LoadPicture(*this, "scene85_open_string1.png", StringPictureBox, "open_string1");
    room::LoadPicture(*this, "scene85_open_string2.png", StringPictureBox, "open_string2");
  }
  LoadDarts(1.0);
  // All six are needed here. In a live opening, 4 to 6 are already there from the cut state and
  // OpenBox adds 1 to 3.
  LoadBlockers(1, 6);
  LoadDartButtons();
  const std::string Taken = act2grounds::TakenDartColour(*this);
  // LoadDarts gives all darts the same alpha, so the taken one is hidden afterwards.
  if (!Taken.empty()) room::SetAlpha(*this, "dart_" + Taken, 0.0);
}

// Both ends are included and count from 1: LoadBlockers(4, 6) uses elements 3 to 5 of
// BlockerBoxes. Numbers outside 1 to 6 would read past the array.
void Scene85::LoadBlockers(int First, int Last) {
  for (int Number = First; Number <= Last; ++Number) {
    room::LoadHotspot(*this, BlockerBoxes[static_cast<size_t>(Number - 1)],
                      room::Bind(this, &Scene85::Scene85BoxBlocker), "Scene85BoxBlocker" + std::to_string(Number));
  }
}

// Ready passes 1.0 for a box already open; OpenBox passes 0.0 and then fades the darts in by the
// names given here.
void Scene85::LoadDarts(double Alpha) {
  for (size_t Index = 0; Index < act2grounds::DartColours.size(); ++Index) {
    const std::string Colour = act2grounds::DartColours[Index];
    room::LoadPicture(*this, "scene85_dart_" + Colour + ".png", DartBox(static_cast<int>(Index)), "dart_" + Colour,
                      Alpha);
  }
}

// Scene85TapOnDart reads the colour back from these button names, so the two must change together.
void Scene85::LoadDartButtons() {
  for (size_t Index = 0; Index < act2grounds::DartColours.size(); ++Index) {
    room::LoadHotspot(*this, DartBox(static_cast<int>(Index)), room::Bind(this, &Scene85::Scene85TapOnDart),
                      std::string("dart_button_") + act2grounds::DartColours[Index]);
  }
}

void Scene85::Scene85String(const std::string& /*ComponentID*/) {
  if (!room::IsKey(*this, "2_String", "no")) return;
  const std::string Parcel = room::ReadKey(*this, "2_Parcel");
  room::PickUp String{.ItemName = "item_string",
                      .RemoveIDs = {},
                      .Key = "2_String",
                      .SoundName = "sfx_item_takesmall_02",
                      .Volume = 0.3,
                      .RemarkKey = "INGAMETEXT_676",
                      .RemarkSeconds = 3.9,
                      .RemarkEnglish = {}};
  // The loose string is one picture on the cut parcel but two in the open box, so the state
  // decides which names are removed. On a closed parcel it is still tied and cannot be taken.
  if (Parcel == "cut") {
    String.RemoveIDs = {"parcel_unlocked_stringcut"};
  } else if (Parcel == "open") {
    String.RemoveIDs = {"open_string1", "open_string2"};
  } else {
    return;
  }
  room::TakeItem(*this, String);
}

void Scene85::Scene85Parcel(const std::string& /*ComponentID*/) {
  const std::string Parcel = room::ReadKey(*this, "2_Parcel");
  if (Parcel == "cut") {
    // Whatever item is held opens the cut parcel, and stays in the inventory.
    OpenBox();
    return;
  }
  if (Parcel != "closed") return;
  // An empty hand gets a hint and the knife cuts; for a wrong item this method adds nothing.
  switch (room::OfferedItem(*this, "item_knife")) {
    case room::ItemOffer::None:
      room::ShowRemark(*this, "INGAMETEXT_794", 3.9);
      break;
    case room::ItemOffer::Right:
      CutString();
      break;
    case room::ItemOffer::Wrong:
      break;
  }
}

void Scene85::CutString() {
  // Stored before the animation, so a game left during the fade comes back to the cut parcel.
  room::WriteKey(*this, "2_Parcel", "cut");
  RemoveSelectedItem();
  room::LoadBasePicture(*this, "scene85_unlocked.png", "Base_unlocked");
  room::SetAlpha(*this, "Base_unlocked", 0.0);
  room::LoadPicture(*this, "scene85_parcel_unlocked_stringcut.png", StringPictureBox, "parcel_unlocked_stringcut", 0.0);
  PlaySound("sfx_item_takewrapper_05", 0.65, false, 0.0, 1.2);
  PlaySound("sfx_paper_crumple_03", 0.65);
  PlaySound("sfx_action_snip_03", 0.5);
  // Held until OnTweenComplete sees one of the two fades below end.
  bManuallyLockScene = true;
  room::FadeComponent(*this, "Base_unlocked", 1.0, FadeTime);
  room::FadeComponent(*this, "parcel_unlocked_stringcut", 1.0, FadeTime);
  LoadBlockers(4, 6);
  // The whole parcel takes taps from now on.
  if (ButtonRectTapComponent* Parcel = MainParcelButton.Get()) Parcel->RaiseComponent();
}

void Scene85::OpenBox() {
  // The name differs from the "Base_open" that Ready loads, and OnTweenComplete uses it to
  // recognise the end of the live opening.
  room::LoadBasePicture(*this, "scene85_open.png", "Base_open_final");
  room::SetAlpha(*this, "Base_open_final", 0.0);
  LoadDarts(0.0);
  room::WriteKey(*this, "2_Parcel", "open");
  // The string may already have been taken from the cut parcel; then there is nothing to show in
  // the box.
  if (room::IsKey(*this, "2_String", "no")) {
    room::LoadPicture(*this, "scene85_open_string1.png", StringPictureBox, "open_string1", 0.0);
    room::LoadPicture(*this, "scene85_open_string2.png", StringPictureBox, "open_string2", 0.0);
    room::FadeComponent(*this, "open_string1", 1.0, FadeTime);
    room::FadeComponent(*this, "open_string2", 1.0, FadeTime);
  }
  PlaySound("sfx_action_openbox_02", 0.5);
  LoadBlockers(1, 3);
  LoadDartButtons();
  bManuallyLockScene = true;
  // No check for a taken dart is needed, as the dart buttons are first loaded with the open box.
  for (const char* Colour : act2grounds::DartColours) {
    room::FadeComponent(*this, std::string("dart_") + Colour, 1.0, FadeTime);
  }
  room::FadeComponent(*this, "Base_open_final", 1.0, FadeTime);
}

// Does nothing, so a tap that lands on a blocker changes no key and shows no remark.
void Scene85::Scene85BoxBlocker(const std::string& /*ComponentID*/) {}

void Scene85::Scene85TapOnDart(const std::string& ComponentID) {
  // Any name other than the green and red buttons counts as blue.
  const std::string Colour = ComponentID == "dart_button_green" ? "green"
                             : ComponentID == "dart_button_red" ? "red"
                                                                : "blue";
  const std::string Dart = room::ReadKey(*this, "2_Dart");
  // With "yes_red" or "combined_red" stored, a tap on the empty red place is ignored, while a tap
  // on green goes on to the remark below, since only one dart may be taken.
  if (Dart == "yes_" + Colour || Dart == "combined_" + Colour) return;
  if (Dart != "no") {
    room::ShowRemark(*this, "INGAMETEXT_795", 3.8);
    return;
  }
  room::TakeItem(*this, {.ItemName = "item_dart_" + Colour,
                         .RemoveIDs = {"dart_" + Colour},
                         .Key = "2_Dart",
                         .KeyValue = "yes_" + Colour,
                         .SoundName = "sfx_item_takecard_03",
                         .Volume = 0.5,
                         .Pitch = 1.2,
                         .RemarkKey = "INGAMETEXT_674",
                         .RemarkSeconds = 3.5,
                         .RemarkEnglish = {}});
}

void Scene85::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct2ExteriorScenes::OnTweenComplete(Obj, Key);
  // The cut string may be taken while it fades in, and a removed picture's fade never ends: the
  // new base picture's fade, which runs alongside, ends the cut as well.
  if (room::IsFadeEndOf(Obj, Key, "parcel_unlocked_stringcut") || room::IsFadeEndOf(Obj, Key, "Base_unlocked")) {
    room::RemoveComponents(*this, {"Base_closed"});
    bManuallyLockScene = false;
  } else if (room::IsFadeEndOf(Obj, Key, "Base_open_final")) {
    // The string's picture goes as well, because the open box shows the string with its own two
    // pictures.
    room::RemoveComponents(*this, {"Base_unlocked", "parcel_unlocked_stringcut"});
    bManuallyLockScene = false;
  }
}
