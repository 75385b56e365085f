/*
 * Finds where a scene takes taps and which of those areas no picture stands for, and places them
 * relative to the scene's ground picture. TapAreasOf gathers the outlines, and its result is
 * passed on to ReadGround. That walks the visible pictures, drops the areas that are tethered to a
 * picture or share their place with one, and turns the rest into fractions of the ground's box.
 * Pictures of the scene and of the interface are converted by the same ground, so all the results
 * share one scale.
 */
#include "tools/PlaceholderTree/GroundAreas.h"

#include <algorithm>
#include <optional>

#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/Buttons.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Scripts/Components/Interface/Polygon/PolygonTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/Base2D.h"
#include "tools/PlaceholderTree/ScreenBoxes.h"
#include "tools/PlaceholderTree/TourRecorder.h"

namespace PlaceholderTree {

namespace {

// Visits a parent before its children and siblings in index order, leaving out the starting node.
// PicturesBelow depends on this order: the first covering picture it meets becomes the ground.
template <class Visit>
void WalkBelow(const platform::Node& Node, Visit&& Each) {
  for (size_t Index = 0; Index < Node.GetChildCount(); ++Index) {
    const platform::Node& Child = *Node.GetChild(Index);
    Each(Child);
    WalkBelow(Child, Each);
  }
}

// A location's dust: specks that show no thing of the scene.
bool IsDust(const platform::Node& Node, const platform::Node& Scene) {
  // Starts at the parent and stops short of Scene, so the types of the node itself and of the
  // scene do not count.
  for (const platform::Node* Each = Node.GetParent(); Each != nullptr && Each != &Scene; Each = Each->GetParent()) {
    if (dynamic_cast<const DustParticleAnimationScene*>(Each) != nullptr) return true;
  }
  return false;
}

// Looks below the component, not at the component itself, and does not ask about visibility, so a
// hidden picture counts too.
bool DrawsAPicture(const platform::Node& Component) {
  bool bDraws = false;
  WalkBelow(Component, [&](const platform::Node& Each) {
    const auto* Image = dynamic_cast<const platform::ImageNode*>(&Each);
    bDraws = bDraws || (Image != nullptr && Image->GetTexture() != nullptr);
  });
  return bDraws;
}

// True in two cases: a component that follows the area draws a picture, or the area follows a
// leader and both of them draw one.
bool IsTetheredToAPicture(const Base2D& Scene, const BaseComponent& Area) {
  // With Only null any follower that draws will do; otherwise it must be that one.
  const auto DrawingFollower = [](const BaseComponent& Leader, const BaseComponent* Only) {
    return std::any_of(Leader.TetheredComponents.begin(), Leader.TetheredComponents.end(),
                       [&](const platform::Ref<BaseComponent>& Follower) {
                         const BaseComponent* Each = Follower.Get();
                         return Each != nullptr && (Only == nullptr || Each == Only) && DrawsAPicture(*Each);
                       });
  };
  if (DrawingFollower(Area, nullptr)) return true;
  return std::any_of(Scene.Components.begin(), Scene.Components.end(), [&](const auto& Entry) {
    const BaseComponent* Leader = Entry.second.Get();
    return Leader != nullptr && Leader != &Area && DrawingFollower(*Leader, &Area) && DrawsAPicture(*Leader);
  });
}

// The pictures a screen shows: the lowest that covers the window is its ground, the others'
// boxes lie over it (a location's dust left out).
struct PicturesShown {
  const platform::ImageNode* Ground = nullptr;
  std::vector<PictureOver> Boxes;  // in window pixels
};

PicturesShown PicturesBelow(const platform::Node& Screen) {
  PicturesShown Shown;
  WalkBelow(Screen, [&](const platform::Node& Each) {
    const auto* Item = dynamic_cast<const platform::CanvasItem*>(&Each);
    // A skipped node does not end the walk: its children are still visited and judged by
    // themselves.
    if (Item == nullptr || !Item->IsVisibleInTree() || ShownAlpha(*Item) <= 0.0 || IsDust(Each, Screen)) return;
    if (const auto* Image = dynamic_cast<const platform::ImageNode*>(&Each); Image != nullptr && Image->GetTexture()) {
      // Once a ground is found, further pictures that cover the window are dropped. Kept as boxes,
      // they would span the window and could pass for the picture of any area in it.
      if (!CoversWindow(UseOf(*Image))) {
        Shown.Boxes.push_back({BoxOnScreen(*Image), Image->GetTexture()->GetAssetPath()});
      } else if (Shown.Ground == nullptr) {
        Shown.Ground = Image;
      }
    } else if (const auto* Button = dynamic_cast<const platform::TextureButton*>(&Each); Button != nullptr) {
      // A button counts by its normal face, over the rectangle from its own origin to its size;
      // without that face it adds no box.
      if (const auto Face = Button->GetFaceTexture(platform::TextureButton::Face::Normal)) {
        Shown.Boxes.push_back(
            {BoxOnScreen(Button->GetGlobalTransform(), {{0.0, 0.0}, Button->GetSize()}), Face->GetAssetPath()});
      }
    }
  });
  return Shown;
}

// Gives nullopt for a component that is locked, hidden, or neither a rectangle nor a usable
// polygon. The two flags start false and are filled in by TapAreasOf.
std::optional<TapArea> AreaOf(const std::string& ID, const BaseComponent& Component) {
  if (Component.IsInteractionLocked() || !Component.IsVisibleInTree()) return std::nullopt;
  TapArea Area{ID, {}, {}, false, false};
  if (dynamic_cast<const ButtonRectTapComponent*>(&Component) != nullptr) {
    const Vector4QVL Box = Component.GetComponentDimension();
    // Z and W are the corner opposite X and Y, not a width and a height; the four points run round
    // the box.
    Area.Outline = {{Box.X, Box.Y}, {Box.Z, Box.Y}, {Box.Z, Box.W}, {Box.X, Box.W}};
  } else if (const auto* Polygon = dynamic_cast<const PolygonTapComponent*>(&Component)) {
    const platform::PickPolygon* Shape = Polygon->StaticCollision.Get();
    // Fewer than three vertices enclose no area, and refusing them also keeps the division below
    // from a zero count.
    if (Shape == nullptr || !Shape->IsEnabled() || Shape->GetPolygon().size() < 3) return std::nullopt;
    const platform::Transform2D Place = Shape->GetGlobalTransform();
    for (const platform::Vec2& Vertex : Shape->GetPolygon()) Area.Outline.push_back(Place.Apply(Vertex));
  } else {
    return std::nullopt;
  }
  platform::Vec2 Sum;
  for (const platform::Vec2& Each : Area.Outline) Sum += Each;
  // The mean of the corners: (0, 0), (4, 0), (4, 2) and (0, 2) give (2, 1). For a concave polygon
  // this point can fall outside the outline.
  Area.Centre = Sum / static_cast<double>(Area.Outline.size());
  return Area;
}

}  // namespace

std::vector<TapArea> TapAreasOf(const Base2D& Scene) {
  std::vector<TapArea> Areas;
  for (const auto& [ID, Registered] : Scene.Components) {
    const BaseComponent* Component = Registered.Get();
    if (Component == nullptr) continue;
    std::optional<TapArea> Area = AreaOf(ID, *Component);
    if (!Area) continue;
    Area->bItemTarget = std::any_of(Scene.ItemRectComponents.begin(), Scene.ItemRectComponents.end(),
                                    [&](const auto& Target) { return Target.Get() == Component; });
    Area->bTethered = IsTetheredToAPicture(Scene, *Component);
    Areas.push_back(std::move(*Area));
  }
  return Areas;
}

GroundReading ReadGround(const Base2D& Scene, int SceneNum, const std::vector<TapArea>& Areas,
                         const platform::Node* Interface) {
  GroundReading Reading;
  const PicturesShown OfScene = PicturesBelow(Scene);
  // Without a ground there is nothing to take fractions of, so the reading comes back empty.
  if (OfScene.Ground == nullptr) return Reading;
  Reading.GroundPicture = OfScene.Ground->GetTexture()->GetAssetPath();
  const platform::Rect2 Ground = BoxOnScreen(*OfScene.Ground);
  std::vector<platform::Rect2> SceneBoxes;
  for (const PictureOver& Each : OfScene.Boxes) SceneBoxes.push_back(Each.Box);
  for (const TapArea& Area : Areas) {
    if (Area.bTethered || HasPictureOfItsOwn(BoundsOf(Area.Outline), SceneBoxes)) continue;
    Reading.Areas.push_back({Area.ID, SceneNum, Area.bItemTarget, InFractionsOf(Ground, Area.Outline)});
  }
  const auto InFractions = [&](const std::vector<PictureOver>& Shown, std::vector<PictureOver>& Into) {
    for (const PictureOver& Each : Shown) {
      // Two corners go in, and two come out unless the ground has no width or height; then the
      // list is empty and the box is skipped.
      const std::vector<platform::Vec2> Corners = InFractionsOf(Ground, {Each.Box.position, Each.Box.End()});
      if (Corners.size() == 2) Into.push_back({{Corners[0], Corners[1] - Corners[0]}, Each.Picture});
    }
  };
  InFractions(OfScene.Boxes, Reading.PicturesOver);
  // Only the boxes are used here; a picture of the interface that covers the window is left out.
  if (Interface != nullptr) InFractions(PicturesBelow(*Interface).Boxes, Reading.InterfaceOver);
  return Reading;
}

// LiesOver is asked with the two boxes in both orders, so either one lying over the other is
// enough.
bool HasPictureOfItsOwn(const platform::Rect2& Area, const std::vector<platform::Rect2>& Pictures) {
  return std::any_of(Pictures.begin(), Pictures.end(), [&](const platform::Rect2& Picture) {
    return LiesOver(Area, Picture) || LiesOver(Picture, Area);
  });
}

// For a ground at (100, 50) of size 800 by 600, the point (300, 200) becomes (0.25, 0.25). Points
// outside the ground are not clamped and give values below 0 or above 1.
std::vector<platform::Vec2> InFractionsOf(const platform::Rect2& Ground, const std::vector<platform::Vec2>& Points) {
  std::vector<platform::Vec2> Fractions;
  // An empty ground gives no points instead of dividing by zero, so the result can be shorter than
  // Points.
  if (Ground.size.x <= 0.0 || Ground.size.y <= 0.0) return Fractions;
  for (const platform::Vec2& Each : Points) {
    Fractions.push_back({(Each.x - Ground.position.x) / Ground.size.x, (Each.y - Ground.position.y) / Ground.size.y});
  }
  return Fractions;
}

}  // namespace PlaceholderTree
