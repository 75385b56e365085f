/*
 * Applies moves, turns, scales, fades and draw-order changes to a component's node and hands them
 * down to its tethered followers, which hand them on to their own. That recursion ends only
 * because AddTetheredComponent refuses cycles. ForEachTethered is the common path for it and also
 * clears out followers that have been freed. Moves travel as deltas, so spacing is kept, while
 * SetComponentRotation, SetComponentScale and SetComponentAlpha pass the same absolute value down.
 * EnterTree fetches the manager references that RequireScreenManager and WritePlaceBack rely on.
 */
#include "Scripts/Components/General/BaseComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/Core/Log.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/ScreenManager.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

BaseComponent::BaseComponent(std::string NodeName) : Node2D(std::move(NodeName)) {}

// Takes the manager references from the level the node has just entered. Without a level they keep
// their previous values, so on a first entry RequireScreenManager goes on returning null.
void BaseComponent::EnterTree() {
  BaseLevel* Level = BaseLevel::Of(*this);
  if (Level == nullptr) {
    Log::Line("ERROR: RootNode is null for " + GetName());
    return;
  }
  ScreenManagerRef = Level->ScreenManagerNode;
  DeviceManagerRef = Level->DeviceManagerNode;
}

void BaseComponent::SetComponentName(const std::string& Name) { ComponentID = Name; }

void BaseComponent::SetParentReference(Ref<Base2D> Screen) { ParentNodeRef = std::move(Screen); }

void BaseComponent::ResizeComponent(bool /*bShouldUpdatePosition*/, bool /*bShouldUpdateScale*/) {}

void BaseComponent::UpdatePositionOfComponent() {}

// Searches the whole chain below this component, not just the direct followers. If A carries B and
// B carries C, A.IsFollowedBy(C) is true through B, which is why C.AddTetheredComponent(A) is
// refused. The list must already be free of cycles for the search to end.
bool BaseComponent::IsFollowedBy(const BaseComponent& Component) const {
  for (const Ref<BaseComponent>& Each : TetheredComponents) {
    const BaseComponent* Follower = Each.Get();
    if (Follower == nullptr) continue;
    if (Follower == &Component || Follower->IsFollowedBy(Component)) return true;
  }
  return false;
}

void BaseComponent::AddTetheredComponent(Ref<BaseComponent> Component) {
  BaseComponent* Follower = Component.Get();
  if (Follower == nullptr) {
    Log::Line("WARNING: TetheredComponent is missing in AddTetheredComponent for " + GetName());
    return;
  }
  const bool bAlreadyIn = std::any_of(TetheredComponents.begin(), TetheredComponents.end(),
                                      [&](const Ref<BaseComponent>& Each) { return Each.Get() == Follower; });
  if (bAlreadyIn) {
    Log::Line("WARNING: TetheredComponent " + Follower->GetName() + " already in TetheredComponents");
    return;
  }
  // A cycle would pass every move round and round without end.
  if (Follower == this || Follower->IsFollowedBy(*this)) {
    Log::Line("ERROR: TetheredComponent " + Follower->GetName() + " would follow itself through " + GetName());
    return;
  }
  // TetheredComponents is public, and a direct push there would skip the null, duplicate and cycle
  // checks above.
  TetheredComponents.push_back(std::move(Component));
}

void BaseComponent::RemoveTetheredComponent(Ref<BaseComponent> Component) {
  BaseComponent* Follower = Component.Get();
  if (Follower == nullptr) {
    Log::Line("ERROR: TetheredComponent is missing in RemoveTetheredComponent for " + GetName());
    return;
  }
  auto Found = std::find_if(TetheredComponents.begin(), TetheredComponents.end(),
                            [&](const Ref<BaseComponent>& Each) { return Each.Get() == Follower; });
  if (Found == TetheredComponents.end()) {
    Log::Line("ERROR: " + Follower->GetName() + " not in tethered Components for " + GetName());
    return;
  }
  TetheredComponents.erase(Found);
}

void BaseComponent::RemoveAllTetheredComponents() { TetheredComponents.clear(); }

void BaseComponent::ForEachTethered(std::string_view Operation, const std::function<void(BaseComponent&)>& Action) {
  // An action may add or remove followers, which could invalidate iterators into the member list.
  // A follower removed by an earlier action is still visited in this pass, and one added is not.
  const std::vector<Ref<BaseComponent>> Followers = TetheredComponents;
  bool bFoundFreed = false;
  for (const Ref<BaseComponent>& Each : Followers) {
    BaseComponent* Follower = Each.Get();
    if (Follower == nullptr) {
      Log::Line("ERROR: TetheredComponent no longer exists in " + std::string(Operation) + " for " + GetName());
      bFoundFreed = true;
      continue;
    }
    Action(*Follower);
  }
  // Dead entries are erased only after the loop, from the member list rather than the copy, so
  // changes made by the actions are kept.
  if (bFoundFreed) {
    std::erase_if(TetheredComponents, [](const Ref<BaseComponent>& Each) { return !Each.IsValid(); });
  }
}

// Turns the target into a delta so that followers shift by the same amount instead of landing on
// the same point. Going from (100, 50) to (130, 50) moves every follower by (30, 0).
void BaseComponent::SetComponentToPosition(Vec2 Point, bool bMoveTethered) {
  SetComponentToPositionByDeltaPos(Point - GetComponentPosition(), bMoveTethered);
}

void BaseComponent::SetComponentToPositionByDeltaPos(Vec2 Delta, bool bMoveTethered) {
  // The delta is added in the space GetComponentPosition reads from, or SetComponentToPosition
  // would miss its target. Each follower chooses by its own bIsGlobalTransform.
  if (bIsGlobalTransform) {
    SetGlobalPosition(GetGlobalPosition() + Delta);
  } else {
    SetPosition(GetPosition() + Delta);
  }
  if (!bMoveTethered) return;
  ForEachTethered("SetComponentToPositionByDeltaPos",
                  [Delta](BaseComponent& Follower) { Follower.SetComponentToPositionByDeltaPos(Delta); });
}

void BaseComponent::SetComponentRotation(double Degrees) {
  SetRotation(platform::DegToRad(Degrees));
  ComponentRotation = Degrees;
  ForEachTethered("SetComponentRotation",
                  [Degrees](BaseComponent& Follower) { Follower.SetComponentRotation(Degrees); });
}

void BaseComponent::AddComponentRotation(double Degrees) {
  SetRotation(GetRotation() + platform::DegToRad(Degrees));
  // Read back from the node instead of adding to the old ComponentRotation, so the field also
  // picks up a rotation set directly on the node.
  ComponentRotation = platform::RadToDeg(GetRotation());
  ForEachTethered("AddComponentRotation", [Degrees](BaseComponent& Follower) { Follower.AddComponentRotation(Degrees); });
}

// Followers get the factor after limiting, so they grow no further than this component did, and
// then apply their own limits of 0.01 and 10. With a scale of (2, 1), a factor of (10, 10) and a
// maximum of 10, x would reach 20, so the factor becomes (5, 10) and the scale ends at (10, 10).
void BaseComponent::MultiplyComponentScale(Vec2 Factor, double MinScale, double MaxScale) {
  const double NewX = ComponentScale.x * Factor.x;
  if (NewX < MinScale) {
    Factor = {MinScale / ComponentScale.x, MinScale / ComponentScale.y};
  } else if (NewX > MaxScale) {
    Factor = {MaxScale / ComponentScale.x, MaxScale / ComponentScale.y};
  }
  // Passing false keeps this absolute scale from the followers; they are scaled by the factor
  // below, relative to their own size.
  SetComponentScale(ComponentScale * Factor, false);
  ForEachTethered("MultiplyComponentScale", [Factor](BaseComponent& Follower) {
    Follower.MultiplyComponentScale(Factor, 0.01, 10.0);
  });
}

void BaseComponent::SetComponentScale(Vec2 Scale, bool bShouldSetTetheredScale) {
  SetScale(Scale);
  ComponentScale = Scale;
  if (!bShouldSetTetheredScale) return;
  ForEachTethered("SetComponentScale", [Scale](BaseComponent& Follower) { Follower.SetComponentScale(Scale); });
}

// Changes only the alpha of the tint and keeps its colour. Followers receive the unclamped value
// and clamp it themselves.
void BaseComponent::SetComponentAlpha(double Alpha, bool bShouldSetTetheredComponents) {
  platform::Color Tint = GetModulate();
  Tint.a = std::clamp(Alpha, 0.0, 1.0);
  SetModulate(Tint);
  if (!bShouldSetTetheredComponents) return;
  ForEachTethered("SetComponentAlpha", [Alpha](BaseComponent& Follower) { Follower.SetComponentAlpha(Alpha, true); });
}

double BaseComponent::GetComponentAlpha() const { return GetModulate().a; }

// Replaces the whole tint, alpha included, and does not reach the followers.
void BaseComponent::SetComponentTint(const platform::Color& Colour) { SetModulate(Colour); }

void BaseComponent::SetPositionOffset(Vec2 /*Offset*/) {}

void BaseComponent::SetBlendMode(std::string_view Mode, bool bSetChildToUseParentMaterial) {
  // Must be read before the assignment below, which fills CanvasBlendMode. Children are switched
  // to the parent's material on the first call only; later calls change just the mode, so a child
  // added afterwards is not switched here.
  const bool bIsFirstCall = !CanvasBlendMode.has_value();
  CanvasBlendMode = platform::BlendModeFromName(Mode);
  CanvasItem::SetBlendMode(*CanvasBlendMode);
  if (!bIsFirstCall || !bSetChildToUseParentMaterial) return;
  for (size_t Index = 0; Index < GetChildCount(); ++Index) {
    if (auto* Child = dynamic_cast<platform::CanvasItem*>(GetChild(Index))) Child->SetUseParentMaterial(true);
  }
}

void BaseComponent::SetComponentVisibility(bool bVisible) {
  SetVisible(bVisible);
  for (size_t Index = 0; Index < GetChildCount(); ++Index) {
    if (auto* Child = dynamic_cast<platform::CanvasItem*>(GetChild(Index))) Child->SetVisible(bVisible);
  }
}

Vec2 BaseComponent::GetComponentScale() const { return GetScale(); }

Vec2 BaseComponent::GetComponentPosition() const { return bIsGlobalTransform ? GetGlobalPosition() : GetPosition(); }

Vector4QVL BaseComponent::GetComponentDimension(bool /*bIgnoreGlobalTransform*/) const { return {0.0, 0.0, 0.0, 0.0}; }

Vec2 BaseComponent::GetComponentSize() const { return {0.0, 0.0}; }

double BaseComponent::GetComponentRotation(bool bShouldClampRot) const {
  const double Degrees = platform::RadToDeg(GetRotation());
  if (!bShouldClampRot) return Degrees;
  // fmod keeps the sign of its input, so negative angles need a full turn added: -90 stays -90 and
  // becomes 270, while 450 becomes 90.
  const double Wrapped = std::fmod(Degrees, 360.0);
  return Wrapped < 0.0 ? Wrapped + 360.0 : Wrapped;
}

void BaseComponent::RaiseComponent(bool bRaiseTethered) {
  if (bRaiseTethered) {
    ForEachTethered("RaiseComponent", [](BaseComponent& Follower) { Follower.RaiseComponent(true); });
  }
  // Comes after the followers so that this component ends up above those that share its parent.
  RaiseToTop();
}

void BaseComponent::LowerComponent() {
  // Followers go down first, so this component ends up beneath those that share its parent. They
  // are lowered even when the parent check below fails.
  ForEachTethered("LowerComponent", [](BaseComponent& Follower) { Follower.LowerComponent(); });
  if (GetParent() == nullptr) {
    Log::Line("ERROR: LowerComponent called on " + GetName() + " without a parent");
    return;
  }
  LowerToBottom();
}

bool BaseComponent::CheckIfEventWasPressed(const platform::InputEvent& Event) const {
  return Event.Kind == platform::InputKind::TouchPress ||
         (Event.Kind == platform::InputKind::MousePress && Event.Button == platform::MouseLeft);
}

bool BaseComponent::CheckIfEventWasReleased(const platform::InputEvent& Event) const {
  return Event.Kind == platform::InputKind::TouchRelease ||
         (Event.Kind == platform::InputKind::MouseRelease && Event.Button == platform::MouseLeft);
}

bool BaseComponent::CheckIfEventWasDragged(const platform::InputEvent& Event) const { return Event.IsMove(); }

void BaseComponent::AddChildComponent(Ref<BaseComponent> /*Component*/) {}

void BaseComponent::LockInteraction() { bLockInteraction = true; }

// Clears only the lock; a component with bDisableInteraction set still counts as locked in
// IsInteractionLocked.
void BaseComponent::UnlockInteraction() { bLockInteraction = false; }

void BaseComponent::ClearComponent() {}

ScreenBiases BaseComponent::GetOwnerBiases() const {
  const Base2D* Screen = ParentNodeRef.Get();
  if (Screen == nullptr || !Screen->IsClass("Base2D")) return {};
  return {Screen->ScreenOffsetXBias, Screen->ScreenOffsetYBias, Screen->ScreenGlobalShiftX, Screen->ScreenGlobalShiftY};
}

ScreenManager* BaseComponent::RequireScreenManager(std::string_view Operation) const {
  ScreenManager* Manager = ScreenManagerRef.Get();
  if (Manager == nullptr) Log::Line("ERROR: ScreenManagerRef is null in " + std::string(Operation) + " for " + GetName());
  return Manager;
}

bool BaseComponent::ReparentComponentUnder(platform::Node& NewParent, Ref<BaseComponent> Component,
                                           std::string_view Operation) {
  BaseComponent* Child = Component.Get();
  if (Child == nullptr) {
    Log::Line("ERROR: Component is missing in " + std::string(Operation) + " for " + GetName());
    return false;
  }
  // A component outside any node tree is refused: this moves a node from one parent to another and
  // does not do a first attachment.
  if (Child->GetParent() == nullptr) {
    Log::Line("ERROR: " + Child->GetName() + " has no parent in " + std::string(Operation) + " for " + GetName());
    return false;
  }
  if (!Child->Reparent(&NewParent)) {
    Log::Line("ERROR: " + Child->GetName() + " can't be put under " + NewParent.GetName() + " in " +
              std::string(Operation));
    return false;
  }
  return true;
}

// Writes just one of the two outputs, chosen by bUsesConstraints, and leaves the other untouched;
// on failure neither changes.
bool BaseComponent::WritePlaceBack(Vec2 FirstPoint, Vec2 DrawnSize, Vector4QVL& Constraints, Vec2& Position,
                                   std::string_view Operation) const {
  const ScreenManager* Manager = RequireScreenManager(Operation);
  if (Manager == nullptr) return false;
  const ScreenBiases Biases = GetOwnerBiases();
  const Vec2 LeadingTop = Manager->GetLeadingTopForXY(FirstPoint, bIsUIComponent, Biases.XBias, Biases.YBias,
                                                      Biases.ShiftX, Biases.ShiftY);
  if (!bUsesConstraints) {
    Position = LeadingTop;
    return true;
  }
  const Vec2 RightBottom = Manager->GetLeadingTopForXY(FirstPoint + DrawnSize, bIsUIComponent, Biases.XBias,
                                                       Biases.YBias, Biases.ShiftX, Biases.ShiftY);
  // The order is left, right, top, bottom, unlike pixel boxes, and right and bottom are stored as
  // reciprocals. Relative corners (0.1, 0.2) and (0.5, 0.8) give (0.1, 2, 0.2, 1.25).
  Constraints = Vector4QVL(LeadingTop.x, 1.0 / RightBottom.x, LeadingTop.y, 1.0 / RightBottom.y);
  return true;
}
