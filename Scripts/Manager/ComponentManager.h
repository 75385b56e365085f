#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Manager/SpawnableManager.h"
#include "Scripts/Math/Vector4QVL.h"

class Base2D;
class ButtonRectDragComponent;
class ButtonRectTapComponent;
class ButtonRectTextureComponent;
class CircularDragComponent;
class ColoredRectComponent;
class DeviceManager;
class EmptyComponent;
class ImageComponent;
class RectContainerComponent;
class ScreenManager;
class SkeletonComponent;
class SpriteComponent;
class TextRectComponent;
class VideoComponent;

// The one factory of visual and input components. Each loader creates the component with its ID
// (and, for buttons, the handler it calls), records its relative placement on it, attaches it
// under the screen (a location's "back", "main" or "front" layer, or the screen itself), registers
// it by ID, and places it once in pixels. Re-placing on window resizes is the component's own
// business, from the same placement.
//
// Placement kinds:
// - constraints (scene mapping with the screen's biases and shifts), position (a relative point
//   and size, scene mapping), interface constraints, aspect-locked interface constraints, the
//   full-height background by aspect, the full-screen video box;
// - custom ("WithCustomPosition"): attached and registered only; the screen sizes and places the
//   component, also on resizes. These loaders ignore a pivot argument: the component keeps (0, 0)
//   until the screen sets another.
//
// The screen's biases and shifts are read when the loader runs, so a screen sets them before it
// creates its components. An invalid screen, or a location without the layer node, is refused
// with one log line and an empty result; a component whose picture or video is missing reports
// that itself and is still attached, registered and returned.
class ComponentManager : public SpawnableManager {
 public:
  ComponentManager();

  // Whether a skeleton image is built with its bone rig: only where the device profile's graphics
  // interface is not "OpenGL" and the device not "Android" (or there is no profile), else as
  // forced. The profile always reports "OpenGL", so only a forced caller gets bones.
  bool ShouldUseSkeleton(bool bForceSkeleton = false) const;

  // A plain parent for other components; not placed.
  platform::Ref<EmptyComponent> LoadEmptyComponent(platform::Ref<Base2D> NodeRef, const std::string& ComponentID,
                                                   const std::string& PlaceID = "main");

  platform::Ref<ButtonRectTapComponent> LoadTapRectButtonFromConstraints(
      const Vector4QVL& Constraints, platform::Ref<Base2D> NodeRef, TapHandler FunctionRef,
      const std::string& ComponentID, platform::Vec2 PivotOrigin = {}, const std::string& PlaceID = "main");
  // One edge of the constraints is the free edge (Vector4QVL::FreeEdge) that the aspect decides.
  platform::Ref<ButtonRectTapComponent> LoadTapRectButtonFromConstraintsAndAR(
      const Vector4QVL& Constraints, double AR, platform::Ref<Base2D> NodeRef, TapHandler FunctionRef,
      const std::string& ComponentID, platform::Vec2 PivotOrigin = {}, const std::string& PlaceID = "main");
  platform::Ref<ButtonRectTapComponent> LoadTapRectButtonFromPosition(
      platform::Vec2 Position, platform::Vec2 Size, platform::Ref<Base2D> NodeRef, TapHandler FunctionRef,
      const std::string& ComponentID, platform::Vec2 PivotOrigin = {}, const std::string& PlaceID = "main");
  platform::Ref<ButtonRectTapComponent> LoadTapRectButtonWithCustomPosition(platform::Ref<Base2D> NodeRef,
                                                                            TapHandler FunctionRef,
                                                                            const std::string& ComponentID,
                                                                            const std::string& PlaceID = "main");

  // Item drop targets: tap rectangles appended to the screen's ItemRectComponents.
  platform::Ref<ButtonRectTapComponent> LoadItemRectButtonFromConstraints(
      const Vector4QVL& Constraints, platform::Ref<Base2D> NodeRef, TapHandler FunctionRef,
      const std::string& ComponentID, platform::Vec2 PivotOrigin = {}, const std::string& PlaceID = "main");
  platform::Ref<ButtonRectTapComponent> LoadItemRectButtonWithCustomPosition(platform::Ref<Base2D> NodeRef,
                                                                             TapHandler FunctionRef,
                                                                             const std::string& ComponentID,
                                                                             platform::Vec2 PivotOrigin = {},
                                                                             const std::string& PlaceID = "main");

  platform::Ref<ButtonRectDragComponent> LoadDragRectButtonFromConstraints(
      const Vector4QVL& Constraints, platform::Ref<Base2D> NodeRef, DragHandler FunctionRef,
      const std::string& ComponentID, platform::Vec2 PivotOrigin = {}, const std::string& PlaceID = "main");
  platform::Ref<ButtonRectDragComponent> LoadDragRectButtonFromPosition(
      platform::Vec2 Position, platform::Vec2 Size, platform::Ref<Base2D> NodeRef, DragHandler FunctionRef,
      const std::string& ComponentID, platform::Vec2 PivotOrigin = {}, const std::string& PlaceID = "main");
  platform::Ref<ButtonRectDragComponent> LoadDragRectButtonWithCustomPosition(platform::Ref<Base2D> NodeRef,
                                                                              DragHandler FunctionRef,
                                                                              const std::string& ComponentID,
                                                                              const std::string& PlaceID = "main");
  // The hit area is a regular polygon of NumSides sides once the screen places it.
  platform::Ref<CircularDragComponent> LoadDragCircleButtonWithCustomPosition(platform::Ref<Base2D> NodeRef,
                                                                              DragHandler FunctionRef,
                                                                              const std::string& ComponentID,
                                                                              const std::string& PlaceID = "main",
                                                                              int NumSides = 32);

  platform::Ref<ButtonRectTextureComponent> LoadTextureButtonFromPosition(
      platform::Vec2 Position, platform::Vec2 Size, platform::Ref<Base2D> NodeRef, TapHandler FunctionRef,
      const std::string& ComponentID, platform::Vec2 PivotOrigin = {}, const std::string& PlaceID = "main");
  platform::Ref<ButtonRectTextureComponent> LoadTextureButtonWithCustomPosition(platform::Ref<Base2D> NodeRef,
                                                                                TapHandler FunctionRef,
                                                                                const std::string& ComponentID,
                                                                                platform::Vec2 PivotOrigin = {},
                                                                                const std::string& PlaceID = "main");

  // ImageName is the full asset path of the picture.
  platform::Ref<ImageComponent> LoadImageFromConstraints(const std::string& ImageName, const Vector4QVL& Constraints,
                                                         platform::Ref<Base2D> NodeRef, const std::string& ImageID,
                                                         platform::Vec2 PivotOrigin = {},
                                                         const std::string& PlaceID = "main");
  platform::Ref<ImageComponent> LoadImageFromPosition(const std::string& ImageName, platform::Vec2 Position,
                                                      platform::Vec2 Size, platform::Ref<Base2D> NodeRef,
                                                      const std::string& ImageID, platform::Vec2 PivotOrigin = {},
                                                      const std::string& PlaceID = "main");
  platform::Ref<ImageComponent> LoadImageWithCustomPosition(const std::string& ImageName, platform::Ref<Base2D> NodeRef,
                                                            const std::string& ImageID,
                                                            const std::string& PlaceID = "main");
  // No picture yet: the screen gives it one before placing it.
  platform::Ref<ImageComponent> LoadEmptyImageWithCustomPosition(platform::Ref<Base2D> NodeRef,
                                                                 const std::string& ImageID,
                                                                 const std::string& PlaceID = "main");
  // Fills the virtual screen's height, centred horizontally at the picture's own aspect.
  platform::Ref<ImageComponent> LoadBaseImageByAR(const std::string& ImageName, double ImageAR,
                                                  platform::Ref<Base2D> NodeRef, const std::string& ImageID,
                                                  platform::Vec2 PivotOrigin = {}, const std::string& PlaceID = "main",
                                                  bool bIsStoryElement = false);
  platform::Ref<ImageComponent> LoadUIImageFromConstraints(const std::string& ImageName, const Vector4QVL& Constraints,
                                                           platform::Ref<Base2D> NodeRef, const std::string& ImageID,
                                                           platform::Vec2 PivotOrigin = {},
                                                           const std::string& PlaceID = "main");
  platform::Ref<ImageComponent> LoadUIImageFromConstraintsAndAR(
      const std::string& ImageName, const Vector4QVL& Constraints, double AR, platform::Ref<Base2D> NodeRef,
      const std::string& ImageID, platform::Vec2 PivotOrigin = {}, const std::string& PlaceID = "main");

  platform::Ref<SpriteComponent> LoadSpriteFromConstraints(const std::string& ImageName, const Vector4QVL& Constraints,
                                                           int HFrames, int VFrames, int NumFrames, double AnimLength,
                                                           platform::Ref<Base2D> NodeRef, const std::string& ImageID,
                                                           bool bIsLooping = false, platform::Vec2 PivotOrigin = {},
                                                           const std::string& PlaceID = "main");
  platform::Ref<SpriteComponent> LoadSpriteWithCustomPosition(const std::string& ImageName, int HFrames, int VFrames,
                                                              int NumFrames, double AnimLength,
                                                              platform::Ref<Base2D> NodeRef, const std::string& ImageID,
                                                              bool bIsLooping = false, platform::Vec2 PivotOrigin = {},
                                                              const std::string& PlaceID = "main");

  // WhichSkeleton names the prepared sub-scene ("Trees/TreeSkeleton_02"). Every skeleton image is
  // listed for clearing when its screen is deleted.
  platform::Ref<SkeletonComponent> LoadSkeletonFromConstraints(
      const std::string& ImageName, const Vector4QVL& Constraints, platform::Ref<Base2D> NodeRef,
      const std::string& SkeletonID, const std::string& WhichSkeleton, platform::Vec2 PivotOrigin = {},
      const std::string& PlaceID = "main", bool bForceSkeleton = false);

  // The video name "none" makes a player that gets its file later. The box always has the
  // video's own aspect; VideoAR and the pivot are not used.
  platform::Ref<VideoComponent> LoadFullscreenVideo(const std::string& VideoName, platform::Ref<Base2D> NodeRef,
                                                    const std::string& VideoID, double VideoAR = 1.777777,
                                                    bool bIsLooping = false, platform::Vec2 PivotOrigin = {},
                                                    const std::string& PlaceID = "main");

  platform::Ref<TextRectComponent> LoadTextFromConstraints(const Vector4QVL& Constraints, platform::Ref<Base2D> NodeRef,
                                                           const std::string& TextID, int FontSize,
                                                           const std::string& FontFile = "default",
                                                           bool bIsMultiLine = false, platform::Vec2 PivotOrigin = {},
                                                           const std::string& PlaceID = "main");
  platform::Ref<TextRectComponent> LoadTextWithCustomPosition(platform::Ref<Base2D> NodeRef, const std::string& TextID,
                                                              int FontSize, const std::string& FontFile = "default",
                                                              bool bIsMultiLine = false,
                                                              platform::Vec2 PivotOrigin = {},
                                                              const std::string& PlaceID = "main");

  platform::Ref<ColoredRectComponent> LoadColoredRectFromConstraints(const Vector4QVL& Constraints,
                                                                     platform::Ref<Base2D> NodeRef,
                                                                     const std::string& ComponentID,
                                                                     platform::Vec2 PivotOrigin = {},
                                                                     const std::string& PlaceID = "main");
  platform::Ref<ColoredRectComponent> LoadUIColoredRectFromConstraints(const Vector4QVL& Constraints,
                                                                       platform::Ref<Base2D> NodeRef,
                                                                       const std::string& ComponentID,
                                                                       platform::Vec2 PivotOrigin = {},
                                                                       const std::string& PlaceID = "main");
  platform::Ref<ColoredRectComponent> LoadColoredRectWithCustomPosition(platform::Ref<Base2D> NodeRef,
                                                                        const std::string& ComponentID,
                                                                        const std::string& PlaceID = "main");
  // A clipping rectangle for other components.
  platform::Ref<RectContainerComponent> LoadRectContainerWithCustomPosition(platform::Ref<Base2D> NodeRef,
                                                                            const std::string& ComponentID,
                                                                            const std::string& PlaceID = "main");

  // The constraints of the full-height background of a picture of aspect ImageAR:
  // (L, 1 / (1 - L), 0, 1) with L = (VisibleAR - ImageAR) / (2 x VisibleAR).
  static Vector4QVL GetBackgroundConstraintsForAR(double ImageAR);

  platform::Ref<ScreenManager> ScreenManagerRef;
  platform::Ref<DeviceManager> DeviceManagerRef;

 protected:
  void EnterTree() override;

 private:
  struct Placement;
  struct SpawnOptions;

  template <class T, class MakeFunction>
  platform::Ref<T> Spawn(std::string_view Operation, const platform::Ref<Base2D>& NodeRef, const std::string& ID,
                         const std::string& PlaceID, const Placement& Where, MakeFunction&& Make,
                         const SpawnOptions& Options);
  template <class T>
  void PlaceOnce(T& Component, const Placement& Where, const Base2D& Screen) const;
};
