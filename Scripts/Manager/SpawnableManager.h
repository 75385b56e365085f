#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/Node.h"
#include "Platform/Core/Object.h"
#include "Scripts/Manager/BaseManager.h"

class Base2D;

// The base of the two managers that make objects for screens: the component factory and the
// animation manager.
class SpawnableManager : public BaseManager {
 public:
  using BaseManager::BaseManager;

  // Attaches a component or an animation screen under a screen and registers it there:
  // 1. last child of the location's layer for "back" or "front" and of its main layer for any
  //    other value (SceneMode 0), or last child of the screen itself whatever the value; it
  //    enters the tree at once;
  // 2. the screen becomes its owner (SetParentReference; an animation screen's ParentNodeRef);
  // 3. "component" registers it in Components and "animation" in the container's Animations,
  //    under the ID; an ID in use is overwritten (the earlier object stays on screen, only no
  //    longer found by that ID); any other kind registers nothing;
  // 4. with manual clearing it is listed in ComponentsToBeClearedManually.
  // Returns the attached object. A freed screen, a location without that layer, a screen outside
  // the tree, a "component" that is not a component, an "animation" that is not a screen or whose
  // screen holds no animations, and manual clearing of anything but a component are refused
  // with one log line: the object is dropped and null returned.
  template <class T>
  T* AddObjectToNodeRef(std::unique_ptr<T> Object, const platform::Ref<Base2D>& NodeRef, const std::string& ObjectID,
                        std::string_view WhichNode, std::string_view ObjectType = "component",
                        bool bShouldObjectBeManuallyClearedUponParentSceneDeletion = false) {
    T* Raw = Object.get();
    const bool bAttached = AttachObject(std::unique_ptr<platform::Node>(std::move(Object)), NodeRef, ObjectID,
                                        WhichNode, ObjectType, bShouldObjectBeManuallyClearedUponParentSceneDeletion);
    return bAttached ? Raw : nullptr;
  }

  // The node a screen's object goes under (step 1 above); null, with one log line naming the
  // operation and the ID, when there is none.
  static platform::Node* GetTargetNode(const platform::Ref<Base2D>& NodeRef, std::string_view WhichNode,
                                       std::string_view Operation, std::string_view ObjectID);

 private:
  bool AttachObject(std::unique_ptr<platform::Node> Object, const platform::Ref<Base2D>& NodeRef,
                    const std::string& ObjectID, std::string_view WhichNode, std::string_view ObjectType,
                    bool bShouldObjectBeManuallyClearedUponParentSceneDeletion);
};
