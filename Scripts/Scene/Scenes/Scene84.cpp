/*
 * Draws the mailbox from stored keys and writes none of them. Until "2_Mailbox" reads "open" the
 * scene offers only a remark and the exit to the puzzle. After that LoadParcel draws the parcel by
 * its state, by the string and by the dart taken, and the same area leads to scene 85, where those
 * change.
 */
#include "Scripts/Scene/Scenes/Scene84.h"

#include <string>

#include "Scripts/Scene/Scenes/Act2GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL ParcelBox = room::Box(0.35, 0.45, 0.65, 0.75);

// Each dart is 0.04 wide with a gap of 0.02 to the next: index 1 runs from 0.48 to 0.52.
Vector4QVL DartBox(int Index) { return room::Box(0.42 + 0.06 * Index, 0.5, 0.46 + 0.06 * Index, 0.62); }

}  // namespace

Scene84::Scene84() {
  SceneNum = 84;
  BackSceneNum = 83;
  // The base picture depends on the mailbox's state, so Ready loads it instead.
  bShouldAutoLoadImage = false;
}

void Scene84::Ready() {
  BaseAct2ExteriorScenes::Ready();
  const bool bIsOpen = room::IsKey(*this, "2_Mailbox", "open");
  room::LoadBasePicture(*this, bIsOpen ? "scene84_open.png" : "scene84_closed.png");
  room::LoadPicture(*this, "scene84_mailbox_sign_" + room::GetLanguageName(*this) + ".png",
                    room::Box(0.4, 0.1, 0.6, 0.18), "mailboxsign");
  if (!bIsOpen) {
    room::LoadLook(*this, room::Box(0.2, 0.2, 0.8, 0.9), "Scene84Mailbox", "INGAMETEXT_793", 3.8);
    room::LoadExit(*this, room::Box(0.6, 0.4, 0.72, 0.55), MailboxPuzzle, "Scene84To22");
    return;
  }
  // Plays only on arrival from the puzzle; coming back from the parcel's close-up is silent.
  if (CameFromWhichScene == MailboxPuzzle) PlaySound("sfx_hatch_metalopen_03", 0.5, false, 0.0, 1.12);
  LoadParcel();
  room::LoadExit(*this, ParcelBox, 85, "Scene84To85");
}

void Scene84::LoadParcel() {
  const std::string Parcel = room::ReadKey(*this, "2_Parcel");
  // "no" means that the string has not been taken yet.
  const bool bStringThere = room::IsKey(*this, "2_String", "no");
  if (Parcel == "closed") {
    room::LoadPicture(*this, "scene84_parcel_closed.png", ParcelBox, "parcel_closed");
    return;
  }
  if (Parcel == "cut") {
    if (bStringThere) {
      room::LoadPicture(*this, "scene84_parcel_closed_string_cut.png", ParcelBox, "parcel_closed_string_cut");
    } else {
      room::LoadPicture(*this, "scene84_parcel_unlocked.png", ParcelBox, "parcel_unlocked");
    }
    return;
  }
  // Any state other than "closed" and "cut" is drawn as the open parcel.
  room::LoadPicture(*this, "scene84_parcel_open.png", ParcelBox, "parcel_open");
  if (bStringThere) room::LoadPicture(*this, "scene84_parcel_open_stringcut.png", ParcelBox, "parcel_open_stringcut");
  const std::string Taken = act2grounds::TakenDartColour(*this);
  for (int Index = 0; Index < static_cast<int>(act2grounds::DartColours.size()); ++Index) {
    const std::string Colour = act2grounds::DartColours[Index];
    // The taken dart is loaded too, but invisible: with "red" taken, dart_red gets 0.0 and the
    // others 1.0.
    room::LoadPicture(*this, "scene84_dart_" + Colour + ".png", DartBox(Index), "dart_" + Colour,
                      Colour == Taken ? 0.0 : 1.0);
  }
}
