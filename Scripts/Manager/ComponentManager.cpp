/*
 * Creates the buttons, images, sprites, skeletons, videos, texts and rectangles of a screen,
 * attaches them to it and gives them their first position. Each loader only picks a component
 * type, a Placement and a small function that constructs the component; the shared Spawn template
 * does the rest and answers an empty reference when the target check or the attaching fails.
 * PlaceOnce then hands the box to the screen manager, whose reference, like the device manager's,
 * is taken from the level when this manager enters the tree, so loaders belong after that moment.
 */
#include "Scripts/Manager/ComponentManager.h"

#include <type_traits>
#include <utility>

#include "Platform/Core/Log.h"
#include "Scripts/Components/General/EmptyComponent.h"
#include "Scripts/Components/Interface/Polygon/CircularDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/RectContainerComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Components/Media/Skeleton/SkeletonComponent.h"
#include "Scripts/Components/Media/Video/VideoComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/Base2D.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

// How a loader places its component once, and how the component re-places itself later.
struct ComponentManager::Placement {
  // Constraints and Position go through the scene placement with the screen's biases and shifts,
  // the two UI kinds through the interface placement without them. FullscreenVideo lets the video
  // position itself, Custom only marks the component as placed by other code, and None neither
  // places nor marks it.
  enum class Kind { Constraints, Position, UIConstraints, UIConstraintsAndAR, FullscreenVideo, Custom, None };

  // The kind defaults to scene placement; the interface loaders pass UIConstraints with the same
  // sort of box. A kind passed here has to be one that UsesConstraints accepts, otherwise the box
  // is stored but never read.
  static Placement FromConstraints(const Vector4QVL& Constraints, Vec2 Pivot, Kind PassedKind = Kind::Constraints) {
    Placement Made;
    Made.PlacementKind = PassedKind;
    Made.Constraints = Constraints;
    Made.Pivot = Pivot;
    return Made;
  }
  // The constraints keep their default value, because this kind reads Position and Size instead,
  // both when the component records its placement and when PlaceOnce positions it.
  static Placement FromPosition(Vec2 Position, Vec2 Size, Vec2 Pivot) {
    Placement Made;
    Made.PlacementKind = Kind::Position;
    Made.Position = Position;
    Made.Size = Size;
    Made.Pivot = Pivot;
    return Made;
  }
  // This is an interface placement whatever the calling loader is named: a ratio exists for no
  // scene kind, so a component made through here is flagged as a UI component and ignores the
  // screen's biases and shifts.
  static Placement FromConstraintsAndAR(const Vector4QVL& Constraints, double AR, Vec2 Pivot) {
    Placement Made = FromConstraints(Constraints, Pivot, Kind::UIConstraintsAndAR);
    Made.AR = AR;
    return Made;
  }
  // For the kinds that need no box: Custom, FullscreenVideo and None. A kind that does need one
  // would be placed with the default box, as nothing but the kind is set here.
  static Placement Of(Kind PassedKind) {
    Placement Made;
    Made.PlacementKind = PassedKind;
    return Made;
  }

  // Decides whether the component records its constraints before it is attached. Position is left
  // out because it is recorded through SetupPosition, so the two recording calls in Spawn exclude
  // each other.
  bool UsesConstraints() const {
    return PlacementKind == Kind::Constraints || PlacementKind == Kind::UIConstraints ||
           PlacementKind == Kind::UIConstraintsAndAR;
  }
  // A new interface kind has to be added here as well as in UsesConstraints and PlaceOnce; without
  // it the component would be placed once as interface but miss its bIsUIComponent flag.
  bool IsInterface() const { return PlacementKind == Kind::UIConstraints || PlacementKind == Kind::UIConstraintsAndAR; }

  // A Placement whose kind is never set therefore places nothing.
  Kind PlacementKind = Kind::None;
  Vector4QVL Constraints;
  Vec2 Position;
  Vec2 Size;
  // Reaches the component only through SetupConstraints or SetupPosition; the placing calls in
  // PlaceOnce do not take it, so it has to be recorded before them.
  Vec2 Pivot;
  // Read only for UIConstraintsAndAR, where FromConstraintsAndAR has replaced the -1 with the
  // loader's ratio.
  double AR = -1.0;
};

// Rectangles and media: they keep a relative placement and are fitted to pixel boxes.
template <class T>
concept PlaceableComponent = requires(T& Each, const Vector4QVL& Box) {
  // These expressions are only checked to compile, never run. A type that lacks one of them still
  // builds, but Spawn then skips both recording and placing for it without any message, so
  // renaming one of these members in a component silently switches its placement off.
  Each.SetupConstraints(Box, Vec2{});
  Each.SetupPosition(Vec2{}, Vec2{}, Vec2{});
  Each.SetDimensionOfRect(Box, true, true);
  Each.TargetAR = 1.0;
};

// Both flags default to false, so a loader passes empty braces and names just the flag it needs.
// Designated initializers must follow the order of declaration, which matters if a flag is added
// or moved.
struct ComponentManager::SpawnOptions {
  // Has an effect only for tap buttons and types derived from them; for other types the branch
  // that reads it is not compiled.
  bool bIsItemTarget = false;
  // Handed on unchanged to AddObjectToNodeRef when the component is registered; the skeleton
  // loader is the one that sets it.
  bool bShouldBeClearedManually = false;
};

ComponentManager::ComponentManager() : SpawnableManager("ComponentManager") {}

// Copies the level's references once on entry. They are not refreshed by the loaders, so the level
// must have its screen and device managers set by then.
void ComponentManager::EnterTree() {
  BaseLevel* Level = BaseLevel::Of(*this);
  // Without a level both references stay as they were, normally null. Loaders can still create
  // components then, but PlaceOnce logs an error instead of positioning them, and
  // ShouldUseSkeleton answers true.
  if (Level == nullptr) {
    Log::Line("ERROR: RootNode is null for " + GetName());
    return;
  }
  ScreenManagerRef = Level->ScreenManagerNode;
  DeviceManagerRef = Level->DeviceManagerNode;
}

// Gives the skeleton component its choice between using the skeleton and not. The caller's wish
// counts only on OpenGL or Android; elsewhere the answer is true even when bForceSkeleton is
// false.
bool ComponentManager::ShouldUseSkeleton(bool bForceSkeleton) const {
  const DeviceManager* Device = DeviceManagerRef.Get();
  // An unknown device is treated like one without restrictions.
  if (Device == nullptr) return true;
  // Either condition is enough. An Android device with another graphics API and bForceSkeleton
  // false gets false, and so does a device of another name running on OpenGL; with bForceSkeleton
  // true both get true.
  if (Device->GraphicsAPI == "OpenGL" || Device->DeviceName == "Android") return bForceSkeleton;
  return true;
}

// Builds the box for a background that fills the height and is centred across the visible width,
// whatever its own aspect ratio. The result depends on the visible ratio at the moment of the
// call, so it is a snapshot and does not follow a later change of VisibleAR.
Vector4QVL ComponentManager::GetBackgroundConstraintsForAR(double ImageAR) {
  // The share of the visible width left free on each side. With VisibleAR 2.0 and ImageAR 1.5 it
  // is 0.5 / 4.0 = 0.125, so the image takes the middle 0.75. An image wider than the view gives a
  // negative share: ImageAR 3.0 yields -0.25 and the image reaches past both sides.
  const double Left = (ScreenManager::VisibleAR - ImageAR) / (2.0 * ScreenManager::VisibleAR);
  // The second value is the reciprocal of what remains after Left: 0.125 gives 1 / 0.875, about
  // 1.143, and equal ratios give the plain box 0, 1, 0, 1. For positive ratios Left stays below
  // one half, so the divisor cannot reach zero.
  return {Left, 1.0 / (1.0 - Left), 0.0, 1.0};
}

// Every loader runs these steps in this order: check the screen, create, record the placement,
// attach and register, set the flags of its kind, place once. Placing comes after attaching
// because a component takes its manager references when it enters the tree.
template <class T, class MakeFunction>
Ref<T> ComponentManager::Spawn(std::string_view Operation, const Ref<Base2D>& NodeRef, const std::string& ID,
                               const std::string& PlaceID, const Placement& Where, MakeFunction&& Make,
                               const SpawnOptions& Options) {
  // Checked before Make runs, so a bad screen or place costs no construction and leaves the
  // caller's handler unmoved. The later dereference of NodeRef relies on this check too.
  if (GetTargetNode(NodeRef, PlaceID, Operation, ID) == nullptr) return {};
  // The one call of Make. The loaders' functions move their handler into the component, so a
  // second call would build a component with a moved-from handler.
  std::unique_ptr<T> Made = Make();
  // Recorded while the component is still detached, so the relative placement is already there
  // when it enters the tree and can be used again whenever it re-places itself.
  if constexpr (PlaceableComponent<T>) {
    if (Where.UsesConstraints()) Made->SetupConstraints(Where.Constraints, Where.Pivot);
    if (Where.PlacementKind == Placement::Kind::Position) {
      Made->SetupPosition(Where.Position, Where.Size, Where.Pivot);
    }
  }

  // Ownership passes on here; from this point the raw pointer only observes the component. Made is
  // empty afterwards and must not be used again.
  T* Component =
      AddObjectToNodeRef(std::move(Made), NodeRef, ID, PlaceID, "component", Options.bShouldBeClearedManually);
  // Attaching can fail although the target was found. Returning here keeps the flags, the item
  // list and the placing from touching a component that is not there.
  if (Component == nullptr) return {};
  const Ref<T> Result(Component);
  Base2D& Screen = *NodeRef;
  // Set before PlaceOnce but after attaching, so code that runs while the component enters the
  // tree cannot rely on it yet. It is outside the compile-time branches, which means every spawned
  // type must have this member.
  if (Where.IsInterface()) Component->bIsUIComponent = true;
  if constexpr (PlaceableComponent<T>) {
    // The component keeps the ratio for its later re-placing, while PlaceOnce takes the same value
    // from Where; both have to agree or the box would change shape at the next re-placing.
    if (Where.PlacementKind == Placement::Kind::UIConstraintsAndAR) Component->TargetAR = Where.AR;
  }
  // Marks the component as positioned by other code. PlaceOnce returns at once for this kind, so
  // the component keeps whatever position it has until that code sets one.
  if (Where.PlacementKind == Placement::Kind::Custom) Component->bDoesUseCustomPlacement = true;
  // The test on the type has to be a compile-time one: the other component types need not have
  // bIsItemRectButton nor convert to a tap button reference.
  if constexpr (std::is_base_of_v<ButtonRectTapComponent, T>) {
    if (Options.bIsItemTarget) {
      Component->bIsItemRectButton = true;
      // The screen gets a second, typed list of its item targets besides the usual registration.
      // The entry is added only after attaching has succeeded, so the list gains no empty
      // references from here.
      Screen.ItemRectComponents.push_back(Ref<ButtonRectTapComponent>(Component));
    }
  }
  if constexpr (std::is_base_of_v<VideoComponent, T>) {
    // Takes the place of PlaceOnce for this kind. It comes after attaching because the video may
    // need the manager references it takes on entering the tree.
    if (Where.PlacementKind == Placement::Kind::FullscreenVideo) Component->UpdatePositonOfFullScreenVideo();
  }
  if constexpr (PlaceableComponent<T>) PlaceOnce(*Component, Where, Screen);
  return Result;
}

// Asks the screen manager for the first position of a component that is already attached. The
// template is defined in this source file, as is Spawn, so both can be used only where their
// definitions are visible; new loaders belong here.
template <class T>
void ComponentManager::PlaceOnce(T& Component, const Placement& Where, const Base2D& Screen) const {
  using Kind = Placement::Kind;
  // This test comes before the manager is looked up, so custom, full-screen and unplaced
  // components raise no error line when there is no screen manager. A new kind that needs placing
  // has to be added both here and in the switch.
  if (Where.PlacementKind != Kind::Constraints && Where.PlacementKind != Kind::Position &&
      Where.PlacementKind != Kind::UIConstraints && Where.PlacementKind != Kind::UIConstraintsAndAR) {
    return;
  }
  const ScreenManager* Manager = ScreenManagerRef.Get();
  // The failure is only logged: the component stays attached and registered, and Spawn still
  // returns a valid reference to it, just without a first position.
  if (Manager == nullptr) {
    Log::Line("ERROR: ScreenManagerRef is null in ComponentManager for " + Component.GetName());
    return;
  }
  // Read from the screen at the moment of spawning. Later changes of the biases or shifts are not
  // picked up here. The interface calls below do not receive them, which keeps UI components
  // independent of the scene's offsets.
  const double XBias = Screen.ScreenOffsetXBias;
  const double YBias = Screen.ScreenOffsetYBias;
  const double ShiftX = Screen.ScreenGlobalShiftX;
  const double ShiftY = Screen.ScreenGlobalShiftY;
  switch (Where.PlacementKind) {
    case Kind::Constraints:
      Manager->SetPositionOfRectFromConstraints(Component, Where.Constraints, true, true, XBias, YBias, ShiftX,
                                                ShiftY);
      break;
    case Kind::Position:
      Manager->SetPositionOfRectFromPosition(Component, Where.Position, Where.Size, true, true, XBias, YBias, ShiftX,
                                             ShiftY);
      break;
    case Kind::UIConstraints:
      Manager->SetPositionOfUIRectFromConstraints(Component, Where.Constraints);
      break;
    // After the test above only UIConstraintsAndAR can arrive here. A kind added to that test
    // without its own case would end up here and be fitted with an AR of -1 unless it sets one.
    default:
      Manager->SetPositionOfUIRectFromConstraintsAndAR(Component, Where.Constraints, Where.AR);
      break;
  }
}

// The kind None means that nothing is recorded or positioned and that, unlike with custom
// placement, bDoesUseCustomPlacement stays untouched.
Ref<EmptyComponent> ComponentManager::LoadEmptyComponent(Ref<Base2D> NodeRef, const std::string& ComponentID,
                                                         const std::string& PlaceID) {
  return Spawn<EmptyComponent>("LoadEmptyComponent", NodeRef, ComponentID, PlaceID,
                               Placement::Of(Placement::Kind::None),
                               [&] { return std::make_unique<EmptyComponent>(ComponentID); }, {});
}

Ref<ButtonRectTapComponent> ComponentManager::LoadTapRectButtonFromConstraints(
    const Vector4QVL& Constraints, Ref<Base2D> NodeRef, TapHandler FunctionRef, const std::string& ComponentID,
    Vec2 PivotOrigin, const std::string& PlaceID) {
  // The function captures by reference and moves the handler out, which works because Spawn runs
  // it at most once and before this loader returns. It must not be stored for later, as the
  // captured parameters would be gone.
  return Spawn<ButtonRectTapComponent>(
      "LoadTapRectButtonFromConstraints", NodeRef, ComponentID, PlaceID,
      Placement::FromConstraints(Constraints, PivotOrigin),
      [&] { return std::make_unique<ButtonRectTapComponent>(NodeRef, std::move(FunctionRef), ComponentID); }, {});
}

// Although the name does not say so, this makes an interface button: the kind behind it sets
// bIsUIComponent and leaves out the screen's biases and shifts. With an AR of 1.5, the button
// keeps 1.5 as TargetAR and is fitted with that same value.
Ref<ButtonRectTapComponent> ComponentManager::LoadTapRectButtonFromConstraintsAndAR(
    const Vector4QVL& Constraints, double AR, Ref<Base2D> NodeRef, TapHandler FunctionRef,
    const std::string& ComponentID, Vec2 PivotOrigin, const std::string& PlaceID) {
  return Spawn<ButtonRectTapComponent>(
      "LoadTapRectButtonFromConstraintsAndAR", NodeRef, ComponentID, PlaceID,
      Placement::FromConstraintsAndAR(Constraints, AR, PivotOrigin),
      [&] { return std::make_unique<ButtonRectTapComponent>(NodeRef, std::move(FunctionRef), ComponentID); }, {});
}

// A scene placement: the given position is still subject to the screen's biases and shifts, so the
// button need not end up exactly where Position says.
Ref<ButtonRectTapComponent> ComponentManager::LoadTapRectButtonFromPosition(Vec2 Position, Vec2 Size,
                                                                            Ref<Base2D> NodeRef, TapHandler FunctionRef,
                                                                            const std::string& ComponentID,
                                                                            Vec2 PivotOrigin,
                                                                            const std::string& PlaceID) {
  return Spawn<ButtonRectTapComponent>(
      "LoadTapRectButtonFromPosition", NodeRef, ComponentID, PlaceID,
      Placement::FromPosition(Position, Size, PivotOrigin),
      [&] { return std::make_unique<ButtonRectTapComponent>(NodeRef, std::move(FunctionRef), ComponentID); }, {});
}

// No box is taken, so the button has no first position of its own; other code has to place it
// before it can be expected where the player taps.
Ref<ButtonRectTapComponent> ComponentManager::LoadTapRectButtonWithCustomPosition(Ref<Base2D> NodeRef,
                                                                                  TapHandler FunctionRef,
                                                                                  const std::string& ComponentID,
                                                                                  const std::string& PlaceID) {
  return Spawn<ButtonRectTapComponent>(
      "LoadTapRectButtonWithCustomPosition", NodeRef, ComponentID, PlaceID, Placement::Of(Placement::Kind::Custom),
      [&] { return std::make_unique<ButtonRectTapComponent>(NodeRef, std::move(FunctionRef), ComponentID); }, {});
}

// Differs from the plain tap button only in its option: the button is marked as an item button and
// also listed in the screen's ItemRectComponents.
Ref<ButtonRectTapComponent> ComponentManager::LoadItemRectButtonFromConstraints(
    const Vector4QVL& Constraints, Ref<Base2D> NodeRef, TapHandler FunctionRef, const std::string& ComponentID,
    Vec2 PivotOrigin, const std::string& PlaceID) {
  return Spawn<ButtonRectTapComponent>(
      "LoadItemRectButtonFromConstraints", NodeRef, ComponentID, PlaceID,
      Placement::FromConstraints(Constraints, PivotOrigin),
      [&] { return std::make_unique<ButtonRectTapComponent>(NodeRef, std::move(FunctionRef), ComponentID); },
      {.bIsItemTarget = true});
}

// Item marking and custom placement are independent: the button enters ItemRectComponents right
// away, before any code has positioned it, so readers of that list can meet it unplaced.
Ref<ButtonRectTapComponent> ComponentManager::LoadItemRectButtonWithCustomPosition(Ref<Base2D> NodeRef,
                                                                                   TapHandler FunctionRef,
                                                                                   const std::string& ComponentID,
                                                                                   Vec2 /*PivotOrigin*/,
                                                                                   const std::string& PlaceID) {
  return Spawn<ButtonRectTapComponent>(
      "LoadItemRectButtonWithCustomPosition", NodeRef, ComponentID, PlaceID, Placement::Of(Placement::Kind::Custom),
      [&] { return std::make_unique<ButtonRectTapComponent>(NodeRef, std::move(FunctionRef), ComponentID); },
      {.bIsItemTarget = true});
}

// The item option has no counterpart here. Dragging differs from tapping in the handler type and
// the component class; the box is recorded and placed in the same way.
Ref<ButtonRectDragComponent> ComponentManager::LoadDragRectButtonFromConstraints(
    const Vector4QVL& Constraints, Ref<Base2D> NodeRef, DragHandler FunctionRef, const std::string& ComponentID,
    Vec2 PivotOrigin, const std::string& PlaceID) {
  return Spawn<ButtonRectDragComponent>(
      "LoadDragRectButtonFromConstraints", NodeRef, ComponentID, PlaceID,
      Placement::FromConstraints(Constraints, PivotOrigin),
      [&] { return std::make_unique<ButtonRectDragComponent>(NodeRef, std::move(FunctionRef), ComponentID); }, {});
}

// Position, size and pivot are recorded before attaching, so a later re-placing starts from these
// original values and not from where a drag has left the component.
Ref<ButtonRectDragComponent> ComponentManager::LoadDragRectButtonFromPosition(
    Vec2 Position, Vec2 Size, Ref<Base2D> NodeRef, DragHandler FunctionRef, const std::string& ComponentID,
    Vec2 PivotOrigin, const std::string& PlaceID) {
  return Spawn<ButtonRectDragComponent>(
      "LoadDragRectButtonFromPosition", NodeRef, ComponentID, PlaceID,
      Placement::FromPosition(Position, Size, PivotOrigin),
      [&] { return std::make_unique<ButtonRectDragComponent>(NodeRef, std::move(FunctionRef), ComponentID); }, {});
}

// The handler is bound at construction although the position comes later, so the drag target
// exists in full except for its box.
Ref<ButtonRectDragComponent> ComponentManager::LoadDragRectButtonWithCustomPosition(Ref<Base2D> NodeRef,
                                                                                    DragHandler FunctionRef,
                                                                                    const std::string& ComponentID,
                                                                                    const std::string& PlaceID) {
  return Spawn<ButtonRectDragComponent>(
      "LoadDragRectButtonWithCustomPosition", NodeRef, ComponentID, PlaceID, Placement::Of(Placement::Kind::Custom),
      [&] { return std::make_unique<ButtonRectDragComponent>(NodeRef, std::move(FunctionRef), ComponentID); }, {});
}

// The one loader whose component is adjusted between construction and attaching, because the
// number of sides is a member and not a constructor argument.
Ref<CircularDragComponent> ComponentManager::LoadDragCircleButtonWithCustomPosition(Ref<Base2D> NodeRef,
                                                                                    DragHandler FunctionRef,
                                                                                    const std::string& ComponentID,
                                                                                    const std::string& PlaceID,
                                                                                    int NumSides) {
  return Spawn<CircularDragComponent>(
      "LoadDragCircleButtonWithCustomPosition", NodeRef, ComponentID, PlaceID, Placement::Of(Placement::Kind::Custom),
      [&] {
        auto Made = std::make_unique<CircularDragComponent>(NodeRef, std::move(FunctionRef), ComponentID);
        // Before attaching: the shape is built from it as soon as the screen places the circle.
        Made->NumSteps = NumSides;
        // Returned as a unique_ptr to the exact type T, which Spawn stores directly.
        return Made;
      },
      {});
}

// Takes a tap handler like the plain tap button but builds the textured class. No texture is named
// here, so the caller works with the returned reference to provide one.
Ref<ButtonRectTextureComponent> ComponentManager::LoadTextureButtonFromPosition(
    Vec2 Position, Vec2 Size, Ref<Base2D> NodeRef, TapHandler FunctionRef, const std::string& ComponentID,
    Vec2 PivotOrigin, const std::string& PlaceID) {
  return Spawn<ButtonRectTextureComponent>(
      "LoadTextureButtonFromPosition", NodeRef, ComponentID, PlaceID,
      Placement::FromPosition(Position, Size, PivotOrigin),
      [&] { return std::make_unique<ButtonRectTextureComponent>(NodeRef, std::move(FunctionRef), ComponentID); }, {});
}

// The caller receives a registered button without texture name or box; both are matters for after
// this call.
Ref<ButtonRectTextureComponent> ComponentManager::LoadTextureButtonWithCustomPosition(Ref<Base2D> NodeRef,
                                                                                      TapHandler FunctionRef,
                                                                                      const std::string& ComponentID,
                                                                                      Vec2 /*PivotOrigin*/,
                                                                                      const std::string& PlaceID) {
  return Spawn<ButtonRectTextureComponent>(
      "LoadTextureButtonWithCustomPosition", NodeRef, ComponentID, PlaceID, Placement::Of(Placement::Kind::Custom),
      [&] { return std::make_unique<ButtonRectTextureComponent>(NodeRef, std::move(FunctionRef), ComponentID); }, {});
}

// The image name goes to the component unchecked; what Spawn reports as failure concerns the
// screen, the place and the attaching, so a valid reference says nothing about the image itself.
Ref<ImageComponent> ComponentManager::LoadImageFromConstraints(const std::string& ImageName,
                                                               const Vector4QVL& Constraints, Ref<Base2D> NodeRef,
                                                               const std::string& ImageID, Vec2 PivotOrigin,
                                                               const std::string& PlaceID) {
  return Spawn<ImageComponent>("LoadImageFromConstraints", NodeRef, ImageID, PlaceID,
                               Placement::FromConstraints(Constraints, PivotOrigin),
                               [&] { return std::make_unique<ImageComponent>(ImageName, ImageID); }, {});
}

// Position and Size replace the constraints; the image's own proportions play no part in choosing
// them here.
Ref<ImageComponent> ComponentManager::LoadImageFromPosition(const std::string& ImageName, Vec2 Position, Vec2 Size,
                                                            Ref<Base2D> NodeRef, const std::string& ImageID,
                                                            Vec2 PivotOrigin, const std::string& PlaceID) {
  return Spawn<ImageComponent>("LoadImageFromPosition", NodeRef, ImageID, PlaceID,
                               Placement::FromPosition(Position, Size, PivotOrigin),
                               [&] { return std::make_unique<ImageComponent>(ImageName, ImageID); }, {});
}

// ImageName selects the picture and ImageID the name under which it is registered, so one picture
// can be loaded several times under different IDs.
Ref<ImageComponent> ComponentManager::LoadImageWithCustomPosition(const std::string& ImageName, Ref<Base2D> NodeRef,
                                                                  const std::string& ImageID,
                                                                  const std::string& PlaceID) {
  return Spawn<ImageComponent>("LoadImageWithCustomPosition", NodeRef, ImageID, PlaceID,
                               Placement::Of(Placement::Kind::Custom),
                               [&] { return std::make_unique<ImageComponent>(ImageName, ImageID); }, {});
}

// Passes a third constructor argument that the other image loaders leave at its default.
Ref<ImageComponent> ComponentManager::LoadEmptyImageWithCustomPosition(Ref<Base2D> NodeRef, const std::string& ImageID,
                                                                       const std::string& PlaceID) {
  return Spawn<ImageComponent>("LoadEmptyImageWithCustomPosition", NodeRef, ImageID, PlaceID,
                               Placement::Of(Placement::Kind::Custom),
                               [&] { return std::make_unique<ImageComponent>("", ImageID, true); }, {});
}

// The caller gives only the picture's aspect ratio; the box is worked out from it and from the
// visible ratio and then treated as ordinary scene constraints, biases and shifts included. The
// component keeps those computed constraints, so re-placing it from them uses the visible ratio of
// the time of loading.
Ref<ImageComponent> ComponentManager::LoadBaseImageByAR(const std::string& ImageName, double ImageAR,
                                                        Ref<Base2D> NodeRef, const std::string& ImageID,
                                                        Vec2 PivotOrigin, const std::string& PlaceID,
                                                        bool /*bIsStoryElement*/) {
  return Spawn<ImageComponent>("LoadBaseImageByAR", NodeRef, ImageID, PlaceID,
                               Placement::FromConstraints(GetBackgroundConstraintsForAR(ImageAR), PivotOrigin),
                               [&] { return std::make_unique<ImageComponent>(ImageName, ImageID); }, {});
}

// Same box as the scene variant, but the kind makes it an interface image, which therefore does
// not move with the screen's biases and shifts.
Ref<ImageComponent> ComponentManager::LoadUIImageFromConstraints(const std::string& ImageName,
                                                                 const Vector4QVL& Constraints, Ref<Base2D> NodeRef,
                                                                 const std::string& ImageID, Vec2 PivotOrigin,
                                                                 const std::string& PlaceID) {
  return Spawn<ImageComponent>("LoadUIImageFromConstraints", NodeRef, ImageID, PlaceID,
                               Placement::FromConstraints(Constraints, PivotOrigin, Placement::Kind::UIConstraints),
                               [&] { return std::make_unique<ImageComponent>(ImageName, ImageID); }, {});
}

// The ratio given is the one the box is fitted to and need not be that of the image file; nothing
// here compares the two.
Ref<ImageComponent> ComponentManager::LoadUIImageFromConstraintsAndAR(const std::string& ImageName,
                                                                      const Vector4QVL& Constraints, double AR,
                                                                      Ref<Base2D> NodeRef, const std::string& ImageID,
                                                                      Vec2 PivotOrigin, const std::string& PlaceID) {
  return Spawn<ImageComponent>("LoadUIImageFromConstraintsAndAR", NodeRef, ImageID, PlaceID,
                               Placement::FromConstraintsAndAR(Constraints, AR, PivotOrigin),
                               [&] { return std::make_unique<ImageComponent>(ImageName, ImageID); }, {});
}

// HFrames and VFrames describe the grid of the sheet and NumFrames how many are played. They are
// passed on without a check, so a caller should keep NumFrames within the grid: a sheet of 4 by 3
// has room for 12.
Ref<SpriteComponent> ComponentManager::LoadSpriteFromConstraints(const std::string& ImageName,
                                                                 const Vector4QVL& Constraints, int HFrames,
                                                                 int VFrames, int NumFrames, double AnimLength,
                                                                 Ref<Base2D> NodeRef, const std::string& ImageID,
                                                                 bool bIsLooping, Vec2 PivotOrigin,
                                                                 const std::string& PlaceID) {
  return Spawn<SpriteComponent>("LoadSpriteFromConstraints", NodeRef, ImageID, PlaceID,
                                Placement::FromConstraints(Constraints, PivotOrigin),
                                [&] {
                                  return std::make_unique<SpriteComponent>(ImageName, HFrames, VFrames, NumFrames,
                                                                           AnimLength, ImageID, bIsLooping);
                                },
                                {});
}

// Only the first placing differs from the constraints variant; grid, length and looping are fixed
// at construction in the same order of arguments.
Ref<SpriteComponent> ComponentManager::LoadSpriteWithCustomPosition(const std::string& ImageName, int HFrames,
                                                                    int VFrames, int NumFrames, double AnimLength,
                                                                    Ref<Base2D> NodeRef, const std::string& ImageID,
                                                                    bool bIsLooping, Vec2 /*PivotOrigin*/,
                                                                    const std::string& PlaceID) {
  return Spawn<SpriteComponent>("LoadSpriteWithCustomPosition", NodeRef, ImageID, PlaceID,
                                Placement::Of(Placement::Kind::Custom),
                                [&] {
                                  return std::make_unique<SpriteComponent>(ImageName, HFrames, VFrames, NumFrames,
                                                                           AnimLength, ImageID, bIsLooping);
                                },
                                {});
}

// The skeleton choice is made inside the construction function, so it uses the device as known at
// the time of loading and is not revisited if the device manager changes later.
Ref<SkeletonComponent> ComponentManager::LoadSkeletonFromConstraints(const std::string& ImageName,
                                                                     const Vector4QVL& Constraints, Ref<Base2D> NodeRef,
                                                                     const std::string& SkeletonID,
                                                                     const std::string& WhichSkeleton, Vec2 PivotOrigin,
                                                                     const std::string& PlaceID, bool bForceSkeleton) {
  return Spawn<SkeletonComponent>("LoadSkeletonFromConstraints", NodeRef, SkeletonID, PlaceID,
                                  Placement::FromConstraints(Constraints, PivotOrigin),
                                  [&] {
                                    // The last argument is the result for this device and not
                                    // bForceSkeleton itself: passing false still gives true
                                    // outside OpenGL and Android.
                                    return std::make_unique<SkeletonComponent>(
                                        ImageName, SkeletonID, WhichSkeleton, false, ShouldUseSkeleton(bForceSkeleton));
                                  },
                                  {.bShouldBeClearedManually = true});
}

// Neither constraints nor a box are recorded. The component works out its own full-screen position
// in Spawn, after it has been attached, and PlaceOnce leaves it alone.
Ref<VideoComponent> ComponentManager::LoadFullscreenVideo(const std::string& VideoName, Ref<Base2D> NodeRef,
                                                          const std::string& VideoID, double /*VideoAR*/,
                                                          bool bIsLooping, Vec2 /*PivotOrigin*/,
                                                          const std::string& PlaceID) {
  return Spawn<VideoComponent>("LoadFullscreenVideo", NodeRef, VideoID, PlaceID,
                               Placement::Of(Placement::Kind::FullscreenVideo),
                               [&] {
                                 auto Made = std::make_unique<VideoComponent>(VideoName, VideoID, bIsLooping);
                                 // Set before attaching, so it already holds when the video enters
                                 // the tree and when Spawn asks it for its full-screen position.
                                 Made->bIsFullScreenVideo = true;
                                 return Made;
                               },
                               {});
}

// The loader takes no text, only the font, its size and the line mode; the words have to be set
// through the returned reference. The box comes from the constraints and does not depend on the
// length of the text.
Ref<TextRectComponent> ComponentManager::LoadTextFromConstraints(const Vector4QVL& Constraints, Ref<Base2D> NodeRef,
                                                                 const std::string& TextID, int FontSize,
                                                                 const std::string& FontFile, bool bIsMultiLine,
                                                                 Vec2 PivotOrigin, const std::string& PlaceID) {
  return Spawn<TextRectComponent>(
      "LoadTextFromConstraints", NodeRef, TextID, PlaceID, Placement::FromConstraints(Constraints, PivotOrigin),
      [&] { return std::make_unique<TextRectComponent>(NodeRef, TextID, FontSize, FontFile, bIsMultiLine); }, {});
}

// The font settings are complete at construction, while box and text both follow later from other
// code.
Ref<TextRectComponent> ComponentManager::LoadTextWithCustomPosition(Ref<Base2D> NodeRef, const std::string& TextID,
                                                                    int FontSize, const std::string& FontFile,
                                                                    bool bIsMultiLine, Vec2 /*PivotOrigin*/,
                                                                    const std::string& PlaceID) {
  return Spawn<TextRectComponent>(
      "LoadTextWithCustomPosition", NodeRef, TextID, PlaceID, Placement::Of(Placement::Kind::Custom),
      [&] { return std::make_unique<TextRectComponent>(NodeRef, TextID, FontSize, FontFile, bIsMultiLine); }, {});
}

// Takes no colour; the caller sets it on the returned component. The rectangle follows the scene,
// so it shifts together with images placed on the same screen.
Ref<ColoredRectComponent> ComponentManager::LoadColoredRectFromConstraints(const Vector4QVL& Constraints,
                                                                           Ref<Base2D> NodeRef,
                                                                           const std::string& ComponentID,
                                                                           Vec2 PivotOrigin,
                                                                           const std::string& PlaceID) {
  return Spawn<ColoredRectComponent>("LoadColoredRectFromConstraints", NodeRef, ComponentID, PlaceID,
                                     Placement::FromConstraints(Constraints, PivotOrigin),
                                     [&] { return std::make_unique<ColoredRectComponent>(NodeRef, ComponentID); }, {});
}

// Suited to rectangles that must line up with interface images: both use the UIConstraints kind,
// so equal constraints go through the same placing call.
Ref<ColoredRectComponent> ComponentManager::LoadUIColoredRectFromConstraints(const Vector4QVL& Constraints,
                                                                             Ref<Base2D> NodeRef,
                                                                             const std::string& ComponentID,
                                                                             Vec2 PivotOrigin,
                                                                             const std::string& PlaceID) {
  return Spawn<ColoredRectComponent>(
      "LoadUIColoredRectFromConstraints", NodeRef, ComponentID, PlaceID,
      Placement::FromConstraints(Constraints, PivotOrigin, Placement::Kind::UIConstraints),
      [&] { return std::make_unique<ColoredRectComponent>(NodeRef, ComponentID); }, {});
}

// Marked as custom, the rectangle is registered and reachable by its ID at once, even though its
// box is still to be set.
Ref<ColoredRectComponent> ComponentManager::LoadColoredRectWithCustomPosition(Ref<Base2D> NodeRef,
                                                                              const std::string& ComponentID,
                                                                              const std::string& PlaceID) {
  return Spawn<ColoredRectComponent>("LoadColoredRectWithCustomPosition", NodeRef, ComponentID, PlaceID,
                                     Placement::Of(Placement::Kind::Custom),
                                     [&] { return std::make_unique<ColoredRectComponent>(NodeRef, ComponentID); }, {});
}

// The screen reference goes to the constructor and the place ID only to Spawn, so the container
// knows its screen before it is attached but not the layer it will be put in.
Ref<RectContainerComponent> ComponentManager::LoadRectContainerWithCustomPosition(Ref<Base2D> NodeRef,
                                                                                  const std::string& ComponentID,
                                                                                  const std::string& PlaceID) {
  return Spawn<RectContainerComponent>(
      "LoadRectContainerWithCustomPosition", NodeRef, ComponentID, PlaceID, Placement::Of(Placement::Kind::Custom),
      [&] { return std::make_unique<RectContainerComponent>(NodeRef, ComponentID); }, {});
}
