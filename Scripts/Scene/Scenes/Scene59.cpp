/*
 * Runs the close-up of a six-drawer cabinet with a gem in drawer 6. DrawersState is the shared
 * record: Ready fills it from the save, TapOnDrawer changes it, and ExecuteOnLeaveScene writes it
 * back. After each change UpdateDrawers asks ComputeDrawerPictures which pictures belong on
 * screen, then sets tap areas, stacking and alpha to match. All drawer pictures are loaded at the
 * start, so a tap loads nothing.
 */
#include "Scripts/Scene/Scenes/Scene59.h"

#include <algorithm>
#include <array>

#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

constexpr int NumDrawers = 6;
// Above this an open picture or shadow is left as it is.
constexpr double ShownAlpha = 0.95;

std::string Drawer(int Number) { return "scene59_drawer" + std::to_string(Number); }
// One picture for a whole column with its upper drawer open: Pair(2, true) gives
// "scene59_drawer2_open_drawer5_open".
std::string Pair(int Upper, bool bLowerOpen) {
  return Drawer(Upper) + "_open_drawer" + std::to_string(Upper + 3) + (bLowerOpen ? "_open" : "_closed");
}
// TapOnDrawer reads both the number and the state back out of this name, so the two must change
// together.
std::string Area(int Number, const char* State) { return "Button_" + Drawer(Number) + "_" + State; }

struct Picture {
  std::string Name;
  Vector4QVL Where;
};

// Upper drawers span 0.3 to 0.5 of the height, lower ones 0.5 to 0.7; pulled out, an upper
// drawer hangs down over the whole lower one, a lower drawer reaches down to 0.9.
double ColumnLeft(int Column) { return 0.2 + 0.2 * Column; }
// Drawers 1 to 3 are the upper row and 4 to 6 the lower. Drawer 5 falls in column 1, so its front
// spans 0.4 to 0.6 across and 0.5 to 0.7 down.
Vector4QVL Front(int Number) {
  const int Column = (Number - 1) % 3;
  const double Top = Number <= 3 ? 0.3 : 0.5;
  return room::Box(ColumnLeft(Column), Top, ColumnLeft(Column) + 0.2, Top + 0.2);
}
Vector4QVL Pulled(int Number) {
  const int Column = (Number - 1) % 3;
  const double Top = Number <= 3 ? 0.3 : 0.5;
  return room::Box(ColumnLeft(Column) - 0.01, Top, ColumnLeft(Column) + 0.21, Number <= 3 ? 0.85 : 0.9);
}
// Lies below the front of drawer 6, which ends at 0.7, and inside its pulled box, which ends at
// 0.9. The pulled box of drawer 3 reaches 0.85 and covers it, which is why the gem can't be taken
// while drawer 3 is open.
const Vector4QVL AgateBox = room::Box(0.65, 0.72, 0.75, 0.8);

// In creation order: the closed fronts with each drawer's open pictures, the both-open
// pictures, then the three shadows.
std::vector<Picture> AllPictures() {
  std::vector<Picture> Pictures;
  for (int Number = 1; Number <= NumDrawers; ++Number) {
    Pictures.push_back({Drawer(Number) + "_closed", Front(Number)});
    Pictures.push_back({Number <= 3 ? Pair(Number, false) : Drawer(Number) + "_open", Pulled(Number)});
  }
  for (int Upper = 1; Upper <= 3; ++Upper) Pictures.push_back({Pair(Upper, true), Pulled(Upper)});
  Pictures.push_back({Pair(2, false) + "_shadow", Front(1)});
  Pictures.push_back({Pair(2, true) + "_shadow", Front(1)});
  Pictures.push_back({Drawer(5) + "_open_shadow", Front(4)});
  return Pictures;
}

// The nine pictures of open drawers, whose alpha follows the drawer states.
std::vector<std::string> OpenPictures() {
  std::vector<std::string> Names;
  for (int Upper = 1; Upper <= 3; ++Upper) {
    Names.push_back(Pair(Upper, false));
    Names.push_back(Pair(Upper, true));
    Names.push_back(Drawer(Upper + 3) + "_open");
  }
  return Names;
}

// Spelled out here, but they must equal the names AllPictures builds, or UpdateDrawers would look
// for shadows that were never loaded.
const std::array<std::string, 3> ShadowNames = {"scene59_drawer2_open_drawer5_closed_shadow",
                                                "scene59_drawer2_open_drawer5_open_shadow",
                                                "scene59_drawer5_open_shadow"};

bool Contains(const std::vector<std::string>& Names, const std::string& Name) {
  return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

// Locks as well as hides, so an area that is out of use doesn't rely on visibility alone to refuse
// taps. Null is accepted because the gem's button isn't loaded once the gem is taken.
void ShowArea(BaseComponent* Area, bool bShow) {
  if (Area == nullptr) return;
  if (bShow) {
    Area->UnlockInteraction();
  } else {
    Area->LockInteraction();
  }
  Area->SetComponentVisibility(bShow);
}

void ShowPicture(BaseComponent* Picture, bool bShow) {
  if (Picture == nullptr) return;
  if (!bShow) {
    Picture->SetComponentAlpha(0.0);
  } else if (Picture->GetComponentAlpha() < ShownAlpha) {
    Picture->SetComponentAlpha(1.0);
  }
}

}  // namespace

Scene59::Scene59() {
  SceneNum = 59;
  BackSceneNum = 58;
}

bool Scene59::IsOpen(int Number) const {
  const auto Found = DrawersState.find(Number);
  return Found != DrawersState.end() && Found->second == "open";
}

// Works from the given states alone; a missing number counts as closed. With drawer 5 alone open,
// Order is 6 closed, 3 closed, 4 closed, 1 closed, 5 open, 2 closed, and Shadows holds the one
// shadow of drawer 5.
Scene59::DrawerPictures Scene59::ComputeDrawerPictures(const std::map<int, std::string>& States) {
  const auto Open = [&States](int Number) {
    const auto Found = States.find(Number);
    return Found != States.end() && Found->second == "open";
  };
  DrawerPictures Result;
  // The middle pair comes last: its open drawer hangs over its neighbours.
  for (const int Upper : {3, 1, 2}) {
    const int Lower = Upper + 3;
    if (Open(Upper)) {
      Result.Order.push_back(Pair(Upper, Open(Lower)));
      if (Upper == 2) Result.Shadows.push_back(Pair(2, Open(Lower)) + "_shadow");
      continue;
    }
    if (Open(Lower)) {
      Result.Order.push_back(Drawer(Lower) + "_open");
      if (Lower == 5) Result.Shadows.push_back(Drawer(5) + "_open_shadow");
    } else {
      Result.Order.push_back(Drawer(Lower) + "_closed");
    }
    Result.Order.push_back(Drawer(Upper) + "_closed");
  }
  return Result;
}

void Scene59::Ready() {
  BaseAct2InteriorScenes::Ready();
  // Any value but "no" counts as taken. This must be known before the gem is loaded below and
  // before UpdateDrawers runs.
  bAgateIsTaken = !room::IsKey(*this, "2_Gemstone1", "no");
  for (int Number = 1; Number <= NumDrawers; ++Number) {
    // Anything but "open" in the save counts as closed.
    DrawersState[Number] = room::IsKey(*this, "2_Drawer" + std::to_string(Number), "open") ? "open" : "closed";
  }
  for (const Picture& Each : AllPictures()) room::LoadPicture(*this, Each.Name + ".png", Each.Where, Each.Name);
  for (int Number = 1; Number <= NumDrawers; ++Number) {
    const auto Handler = room::Bind(this, &Scene59::TapOnDrawer);
    room::LoadHotspot(*this, Front(Number), Handler, Area(Number, "closed"));
    room::LoadHotspot(*this, Pulled(Number), Handler, Area(Number, "open"));
  }
  // The open upper drawers take the taps over the lower drawers they cover; the middle one also
  // over the agate.
  for (const int Upper : {1, 2, 3}) {
    if (BaseComponent* Open = GetComponentByName(Area(Upper, "open"))) Open->RaiseComponent();
  }
  if (!bAgateIsTaken) {
    AgateImage = room::LoadPicture(*this, "scene59_agate.png", AgateBox, "agate");
    AgateButton = room::LoadHotspot(*this, AgateBox, room::Bind(this, &Scene59::TapOnAgate), "agatebutton");
  }
  if (BaseComponent* Open = GetComponentByName(Area(2, "open"))) Open->RaiseComponent();
  UpdateDrawers();
}

void Scene59::UpdateDrawers() {
  const DrawerPictures Pictures = ComputeDrawerPictures(DrawersState);
  for (int Number = 1; Number <= NumDrawers; ++Number) {
    // A closed lower drawer under an open upper one has no entry of its own in Order, so its area
    // goes off and it can't be opened until the upper one is shut.
    ShowArea(GetComponentByName(Area(Number, "closed")), Contains(Pictures.Order, Drawer(Number) + "_closed"));
  }
  // Off first, then on again in the loop when drawer 6 is open, drawer 3 is closed and the gem is
  // still there.
  ShowArea(AgateButton.Get(), false);
  for (int Number = 1; Number <= NumDrawers; ++Number) {
    // A lower drawer also counts as open inside its column's combined picture. With 1 and 4 both
    // open, the area of 4 stays on and reaches 0.05 below that of 1.
    const bool bShownOpen =
        Number <= 3 ? Contains(Pictures.Order, Pair(Number, false)) || Contains(Pictures.Order, Pair(Number, true))
                    : Contains(Pictures.Order, Drawer(Number) + "_open") ||
                          Contains(Pictures.Order, Pair(Number - 3, true));
    ShowArea(GetComponentByName(Area(Number, "open")), bShownOpen);
    if (Number == 6 && bShownOpen && !IsOpen(3) && !bAgateIsTaken) ShowArea(AgateButton.Get(), true);
  }
  for (const std::string& Name : Pictures.Order) {
    if (BaseComponent* Shown = GetComponentByName(Name)) Shown->RaiseComponent();
    // The gem is raised straight after its drawer, so pictures later in Order still come above it.
    if (Name == Drawer(6) + "_open") {
      if (ImageComponent* Agate = AgateImage.Get()) Agate->RaiseComponent();
    }
  }
  for (const std::string& Shadow : ShadowNames) {
    ShowPicture(GetComponentByName(Shadow), Contains(Pictures.Shadows, Shadow));
  }
  ShowPicture(AgateImage.Get(), false);
  for (const std::string& Name : OpenPictures()) ShowPicture(GetComponentByName(Name), Contains(Pictures.Order, Name));
  // Matches drawer 6's single picture, not the combined one, so the gem stays hidden while drawer
  // 3 is open too.
  if (Contains(Pictures.Order, Drawer(6) + "_open")) ShowPicture(AgateImage.Get(), true);
}

void Scene59::TapOnDrawer(const std::string& ComponentID) {
  if (bLockAllDrawers) return;
  int Number = 0;
  for (int Candidate = 1; Candidate <= NumDrawers && Number == 0; ++Candidate) {
    if (ComponentID.find("drawer" + std::to_string(Candidate)) != std::string::npos) Number = Candidate;
  }
  // Leaves before the lock is set, since the delayed call that clears it would not be reached.
  if (Number == 0) return;
  bLockAllDrawers = true;
  // The tapped area decides the new state, rather than a flip of the old one. Repeating the same
  // tap therefore changes nothing and plays no sound.
  if (ComponentID.find("_open") != std::string::npos) {
    if (IsOpen(Number)) PlaySound("sfx_drawer_close_02", 0.98);
    DrawersState[Number] = "closed";
  } else {
    if (!IsOpen(Number)) PlaySound("sfx_drawer_open_03", 1.09);
    DrawersState[Number] = "open";
  }
  UpdateDrawers();
  room::AfterDelay(*this, DrawerAnimFadeTime, [this] { bLockAllDrawers = false; });
}

void Scene59::TapOnAgate(const std::string& /*ComponentID*/) {
  if (bLockAllDrawers || bAgateIsTaken) return;
  if (!room::TakeItem(*this, {.ItemName = "item_gemstone1",
                              .RemoveIDs = {"agatebutton", "agate"},
                              .Key = "2_Gemstone1",
                              .SoundName = "sfx_item_takesmall_01",
                              .Volume = 0.5,
                              .RemarkKey = "INGAMETEXT_670",
                              .RemarkSeconds = 4.2,
                              .RemarkEnglish = "A banded red gemstone. I'll take it with me."})) {
    // A failed take leaves the flag false, so the gem can be tapped again.
    return;
  }
  // From here on UpdateDrawers keeps the gem's button off.
  bAgateIsTaken = true;
}

// The drawers only; the fade-out marks the room as leaving.
void Scene59::ExecuteOnLeaveScene() {
  // Scene58 reads the same six keys to draw its cabinet.
  room::WriteKeysOnce(*this, [this] {
    for (const auto& [Number, State] : DrawersState) room::WriteKey(*this, "2_Drawer" + std::to_string(Number), State);
  });
}
