/*
 * Turns a screen reference and a layer name into a parent node, then hangs a new object there and
 * records it with the screen. Everything that can be refused is tested before the object is moved
 * into the tree, so a refusal logs one line and leaves the screen's children and registries
 * unchanged. After the move the tree owns the object, and the screen's maps and lists hold plain
 * pointers to it.
 */
#include "Scripts/Manager/SpawnableManager.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Scene/Base2D.h"
#include "Scripts/Scene/BaseContainerScene.h"

using platform::Log;

namespace {

// A location's three layers are its children of these names, drawn back to front.
const char* LayerNameFor(std::string_view WhichNode) {
  // The match is exact and case-sensitive: "Back" or an empty value ends up on MainNode without a
  // log line.
  if (WhichNode == "back") return "BackNode";
  if (WhichNode == "front") return "FrontNode";
  return "MainNode";
}

void LogRefusal(std::string_view Operation, std::string_view ObjectID, const std::string& Reason) {
  Log::Line("ERROR: " + std::string(Operation) + " refused " + std::string(ObjectID) + ": " + Reason);
}

}  // namespace

platform::Node* SpawnableManager::GetTargetNode(const platform::Ref<Base2D>& NodeRef, std::string_view WhichNode,
                                                std::string_view Operation, std::string_view ObjectID) {
  Base2D* Screen = NodeRef.Get();
  if (Screen == nullptr) {
    LogRefusal(Operation, ObjectID, "the screen is null or freed");
    return nullptr;
  }
  // A component takes its manager references as it enters the tree, so a screen outside it
  // would leave the component unable to lay itself out.
  if (!Screen->IsInsideTree()) {
    LogRefusal(Operation, ObjectID, Screen->GetName() + " is not in the scene tree");
    return nullptr;
  }
  // With a nonzero SceneMode the layer name is never looked at, so "front" gives the screen
  // itself.
  if (Screen->SceneMode != 0) return Screen;
  const char* LayerName = LayerNameFor(WhichNode);
  platform::Node* Layer = Screen->FindChild(LayerName);
  if (Layer == nullptr) LogRefusal(Operation, ObjectID, Screen->GetName() + " has no " + LayerName);
  return Layer;
}

bool SpawnableManager::AttachObject(std::unique_ptr<platform::Node> Object, const platform::Ref<Base2D>& NodeRef,
                                    const std::string& ObjectID, std::string_view WhichNode,
                                    std::string_view ObjectType,
                                    bool bShouldObjectBeManuallyClearedUponParentSceneDeletion) {
  constexpr std::string_view Operation = "AddObjectToNodeRef";
  if (Object == nullptr) {
    LogRefusal(Operation, ObjectID, "there is no object");
    return false;
  }
  platform::Node* Target = GetTargetNode(NodeRef, WhichNode, Operation, ObjectID);
  if (Target == nullptr) return false;
  // A non-null target proves that the reference held a live screen, so it can be dereferenced
  // without another test.
  Base2D& Screen = *NodeRef;
  // The casts must come before the move below, which empties Object; these pointers then serve the
  // owner and registry steps.
  auto* Component = dynamic_cast<BaseComponent*>(Object.get());
  auto* AnimationScreen = dynamic_cast<Base2D*>(Object.get());
  auto* Container = dynamic_cast<BaseContainerScene*>(&Screen);
  if (ObjectType == "component" && Component == nullptr) {
    LogRefusal(Operation, ObjectID, Object->GetName() + " is not a component");
    return false;
  }
  // The container test here is what allows the animation branch below to use Container without
  // checking it again.
  if (ObjectType == "animation" && (AnimationScreen == nullptr || Container == nullptr)) {
    LogRefusal(Operation, ObjectID, "an animation needs an animation screen and a container screen");
    return false;
  }
  if (bShouldObjectBeManuallyClearedUponParentSceneDeletion && Component == nullptr) {
    LogRefusal(Operation, ObjectID, "only components are cleared manually");
    return false;
  }

  Target->AddChild(std::move(Object));
  // After entering the tree: the object cannot use its owner in its own start-up.
  if (Component != nullptr) Component->SetParentReference(NodeRef);
  // Ownership follows the object's real class, not ObjectType, so an object of an unregistered
  // kind still learns its screen.
  if (AnimationScreen != nullptr) AnimationScreen->ParentNodeRef = NodeRef;

  if (ObjectType == "component" || ObjectType == "animation") {
    // Looked up before the assignment, since operator[] replaces an existing entry silently: a
    // second "door" would take over the key with no trace in the log.
    const bool bInUse =
        ObjectType == "component" ? Screen.Components.contains(ObjectID) : Container->Animations.contains(ObjectID);
    if (bInUse) {
      Log::Line("WARNING: " + ObjectID + " already registered in " + Screen.GetName() +
                "; the earlier one stays on screen without its ID");
    }
    if (ObjectType == "component") {
      Screen.Components[ObjectID] = Component;
    } else {
      Container->Animations[ObjectID] = AnimationScreen;
    }
  }
  if (bShouldObjectBeManuallyClearedUponParentSceneDeletion) {
    // Component cannot be null here, because manual clearing of anything else was refused above.
    Screen.ComponentsToBeClearedManually.push_back(Component);
  }
  return true;
}
