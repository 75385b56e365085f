/*
 * Draws a six-drawer cabinet and a display case from saved keys, with exits to their close-ups.
 * Ready turns the drawer keys into six flags, DrawerOrder turns the flags into picture names, and
 * DrawerPlaces gives each name its box. Pictures are loaded in that order, which decides what
 * covers what. The gems depend on their own keys.
 */
#include "Scripts/Scene/Scenes/Scene58.h"

#include <map>

#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

std::string Drawer(int Number) { return "scene58_drawer" + std::to_string(Number); }

// Each picture of the cabinet has its own place; an open upper drawer covers its lower partner.
const std::map<std::string, Vector4QVL>& DrawerPlaces() {
  // Built once, on first use. The names must match those DrawerOrder makes, letter for letter,
  // because Ready looks them up with at(), which throws on an unknown one.
  static const std::map<std::string, Vector4QVL> Places = [] {
    std::map<std::string, Vector4QVL> Made;
    for (int Upper = 1; Upper <= 3; ++Upper) {
      const double Left = 0.05 + 0.07 * (Upper - 1);
      const double Right = Left + 0.07;
      Made[Drawer(Upper) + "_closed"] = room::Box(Left, 0.5, Right, 0.6);
      Made[Drawer(Upper + 3) + "_closed"] = room::Box(Left, 0.6, Right, 0.7);
      Made[Drawer(Upper + 3) + "_open"] = room::Box(Left - 0.01, 0.6, Right + 0.01, 0.78);
      Made[Drawer(Upper) + "_open" + "_drawer" + std::to_string(Upper + 3) + "_closed"] =
          room::Box(Left - 0.01, 0.5, Right + 0.01, 0.72);
      Made[Drawer(Upper) + "_open" + "_drawer" + std::to_string(Upper + 3) + "_open"] =
          room::Box(Left - 0.01, 0.5, Right + 0.01, 0.8);
    }
    return Made;
  }();
  return Places;
}

}  // namespace

Scene58::Scene58() : ClockRoom({0.85, 0.2}, 0.125) {
  SceneNum = 58;
  BackSceneNum = 57;
}

// Columns go from right to left. With drawer 2 alone open the result is 6 closed, 3 closed, 4
// closed, 1 closed, then the picture of 2 open over 5 closed; the last round adds nothing, since 4
// and 1 are already marked as drawn.
std::vector<std::string> Scene58::DrawerOrder(const std::array<bool, 6>& bIsOpen) {
  const auto Open = [&bIsOpen](int Number) { return bIsOpen[static_cast<size_t>(Number - 1)]; };
  std::array<bool, 6> bDrawn{};
  const auto Drawn = [&bDrawn](int Number) -> bool& { return bDrawn[static_cast<size_t>(Number - 1)]; };
  std::vector<std::string> Order;
  for (const int Upper : {3, 2, 1}) {
    const int Lower = Upper + 3;
    if (Open(Upper)) {
      // The open middle drawer hangs over the closed fronts to its left, so they go first.
      if (Upper == 2) {
        for (const int Neighbour : {4, 1}) {
          if (!Open(Neighbour)) {
            Order.push_back(Drawer(Neighbour) + "_closed");
            Drawn(Neighbour) = true;
          }
        }
      }
      Order.push_back(Drawer(Upper) + "_open_drawer" + std::to_string(Lower) + (Open(Lower) ? "_open" : "_closed"));
      // The combined picture already shows the lower drawer, so neither single picture of this
      // column is added.
      continue;
    }
    if (!Drawn(Lower)) Order.push_back(Drawer(Lower) + (Open(Lower) ? "_open" : "_closed"));
    if (!Drawn(Upper)) Order.push_back(Drawer(Upper) + "_closed");
  }
  return Order;
}

void Scene58::Ready() {
  ClockRoom::Ready();
  room::MarkSeen(*this, "2_DrawersSeen");
  std::array<bool, 6> bIsOpen{};
  for (int Number = 1; Number <= 6; ++Number) {
    // Any value but "open" counts as closed.
    bIsOpen[static_cast<size_t>(Number - 1)] = room::IsKey(*this, "2_Drawer" + std::to_string(Number), "open");
  }
  for (const std::string& Name : DrawerOrder(bIsOpen)) room::LoadPicture(*this, Name + ".png", DrawerPlaces().at(Name), Name);
  if (room::IsKey(*this, "2_Gemstone3", "no")) {
    room::LoadPicture(*this, "scene58_pyrite.png", room::Box(0.9, 0.45, 0.92, 0.48), "pyrite");
  }
  const Vector4QVL Case = room::Box(0.45, 0.2, 0.75, 0.6);
  if (room::IsKey(*this, "2_DisplayCase", "open")) {
    room::LoadPicture(*this, "scene58_displaycase_open.png", Case, "displaycase_open");
    // Checked inside the open branch, so a closed case never shows the gem, whatever its key says.
    if (room::IsKey(*this, "2_Gemstone5", "no")) {
      room::LoadPicture(*this, "scene58_silicite.png", room::Box(0.55, 0.4, 0.58, 0.44), "silicite");
    }
  } else {
    room::LoadPicture(*this, "scene58_displaycase_closed.png", Case, "displaycase_closed");
  }
  // This box encloses the cabinet in every state: the pulled drawers reach from 0.04 to 0.27
  // across and down to 0.8.
  room::LoadExit(*this, room::Box(0.04, 0.48, 0.27, 0.8), 59, "Scene58To59");
  room::LoadExit(*this, Case, 60, "Scene58To60");
  room::LoadLamp(*this, "scene58_light1.png", room::Box(0.1, 0.0, 0.2, 0.1), "light1", 0.92);
  room::LoadLamp(*this, "scene58_light2.png", room::Box(0.3, 0.0, 0.4, 0.1), "light2", 0.925);
  room::LoadLamp(*this, "scene58_light3.png", room::Box(0.5, 0.0, 0.6, 0.1), "light3", 0.93);
  room::LoadLamp(*this, "scene58_light4.png", room::Box(0.7, 0.0, 0.8, 0.1), "light4", 0.935);
  room::StartDust(*this, {.NumParticles = 26,
                          .CenterXY = {0.39219, 0.08959},
                          .ExtendRadius = 0.0285,
                          .ParticleSize = 0.002,
                          .BaseAlpha = 1.0,
                          .LayerColor = platform::Color(1.5, 1.5, 1.5, 1.0)});
}
