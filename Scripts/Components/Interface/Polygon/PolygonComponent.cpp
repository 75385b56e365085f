/*
 * Gives a component a polygon hit shape, lays it out, and decides whether that shape is the one a
 * press belongs to. Setup stores relative terms, which ResizeComponent passes through the
 * overridable LayOutShape to the screen manager, while the pixel setter writes straight to
 * StaticCollision and the node. Subclasses receive pointer events in OnShapeInput and can ask
 * IsTopMostShapeAt, which picks the shapes under a point and compares the highest with its own.
 */
#include "Scripts/Components/Interface/Polygon/PolygonComponent.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Manager/ScreenManager.h"

using platform::Vec2;

// The base is initialised before NodePrefix, so the prefix is still intact when the node name is
// built and is moved from only afterwards.
PolygonComponent::PolygonComponent(std::string PassedNodePrefix, platform::Ref<Base2D> Screen, const std::string& ID)
    : InterfaceComponent(PassedNodePrefix + ID), NodePrefix(std::move(PassedNodePrefix)) {
  StaticCollision = MakeChild<platform::PickPolygon>("StaticCollision");
  // The shape calls back into this component; it dies with it, so the handle cannot outlive it.
  StaticCollision->SetOnInput([this](platform::InputEvent& Event) { OnShapeInput(Event); });
  // The base version is enough here, because the node already got its prefixed name through the
  // base constructor.
  InterfaceComponent::SetComponentName(ID);
  SetParentReference(std::move(Screen));
}

void PolygonComponent::SetComponentName(const std::string& Name) {
  InterfaceComponent::SetComponentName(Name);
  SetName(NodePrefix + Name);
}

void PolygonComponent::SetupPositionOfPolygon(Vec2 Centre, std::vector<Vec2> Vertices) {
  bUsesConstraints = false;
  ComponentPolygonCenter = Centre;
  VertexPosition = std::move(Vertices);
}

void PolygonComponent::SetSizeAndPositionOfPolygon(Vec2 Point, std::vector<Vec2> Vertices) {
  platform::PickPolygon* Shape = StaticCollision.Get();
  // Leaving before the move keeps shape and place together: without a shape the node stays where
  // it was too.
  if (Shape == nullptr) {
    platform::Log::Line("ERROR: StaticCollision is null in SetSizeAndPositionOfPolygon for " + GetName());
    return;
  }
  Shape->SetPolygon(std::move(Vertices));
  SetComponentToPosition(Point, false);
}

void PolygonComponent::ResizeComponent(bool bShouldUpdatePosition, bool bShouldUpdateScale) {
  if (bDoesUseCustomPlacement) return;
  LayOutShape(bShouldUpdatePosition, bShouldUpdateScale);
}

void PolygonComponent::LayOutShape(bool bShouldUpdatePosition, bool bShouldUpdateScale) {
  const ScreenManager* Manager = RequireScreenManager("ResizeComponent");
  if (Manager == nullptr) return;
  const ScreenBiases Biases = GetOwnerBiases();
  Manager->SetPositionOfPolygonFromPosition(*this, ComponentPolygonCenter, VertexPosition, bShouldUpdatePosition,
                                            bShouldUpdateScale, Biases.XBias, Biases.YBias, Biases.ShiftX,
                                            Biases.ShiftY);
}

void PolygonComponent::LockInteraction() {
  InterfaceComponent::LockInteraction();
  if (platform::PickPolygon* Shape = StaticCollision.Get()) Shape->SetEnabled(false);
}

void PolygonComponent::UnlockInteraction() {
  InterfaceComponent::UnlockInteraction();
  if (platform::PickPolygon* Shape = StaticCollision.Get()) Shape->SetEnabled(true);
}

int PolygonComponent::GetTopMostHitResultIndex(const std::vector<platform::Ref<platform::PickShape>>& Hits) const {
  if (Hits.empty()) {
    platform::Log::Line("ERROR: empty hitresult passed to GetTopMostHitResultIndex");
    return -1;
  }
  // Global draw order, not the index among a parent's children: shapes under different parents
  // have indices that say nothing about which one is drawn above.
  int TopMost = -1;
  for (size_t Index = 0; Index < Hits.size(); ++Index) {
    const platform::PickShape* Hit = Hits[Index].Get();
    if (Hit == nullptr) continue;
    // TopMost only takes the index of a hit that is not null, so the right-hand side has a shape
    // to compare with. For {null, A, B} with B drawn above A, it goes from -1 to 1 to 2. If every
    // hit is null the answer stays -1, without a log line.
    if (TopMost < 0 || platform::SceneTree::IsDrawnAbove(*Hit, *Hits[TopMost].Get())) {
      TopMost = static_cast<int>(Index);
    }
  }
  return TopMost;
}

bool PolygonComponent::IsTopMostShapeAt(Vec2 Point) const {
  const platform::SceneTree* Tree = GetTree();
  if (Tree == nullptr) return false;
  const std::vector<platform::Ref<platform::PickShape>> Hits = Tree->PickPoint(Point);
  const int TopMost = GetTopMostHitResultIndex(Hits);
  // The sign is tested first, since -1 for no usable hit must not become an index.
  return TopMost >= 0 && Hits[TopMost] == StaticCollision.Get();
}

void PolygonComponent::SetCircleShape(Vec2 Point, double Radius, int NumSteps) {
  // The negated comparison also turns away a NaN radius, which a plain Radius <= 0.0 would let
  // through.
  if (NumSteps < 3 || !(Radius > 0.0) || !std::isfinite(Radius)) {
    platform::Log::Line("ERROR: a circle needs 3 sides or more and a positive radius (" + std::to_string(NumSteps) +
                        ", " + std::to_string(Radius) + ") for " + GetName());
    return;
  }
  std::vector<Vec2> Vertices;
  Vertices.reserve(static_cast<size_t>(NumSteps));
  for (int Step = 0; Step < NumSteps; ++Step) {
    // 360.0 keeps the division in floating point. With 4 steps and radius 10 the angles are 0, 90,
    // 180 and 270 degrees, giving about (10, 0), (0, 10), (-10, 0) and (0, -10); the first vertex
    // is not repeated at the end.
    const double Angle = platform::DegToRad(360.0 * Step / NumSteps);
    Vertices.push_back({Radius * std::cos(Angle), Radius * std::sin(Angle)});
  }
  SetSizeAndPositionOfPolygon(Point, std::move(Vertices));
}
