#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// Services that only some platforms offer, looked up by name (a phone's store-review request,
// ...). The platform layer registers what it has; the game asks by name and calls an operation
// without arguments. A desktop build registers none, so every lookup answers false there.
class PlatformServices {
 public:
  using Operation = std::function<void()>;

  static void Register(const std::string& ServiceName, std::map<std::string, Operation, std::less<>> Operations);
  static void Unregister(std::string_view ServiceName);
  static bool HasService(std::string_view ServiceName);
  // Runs the operation of the service; false, with one line, when either is missing.
  static bool Call(std::string_view ServiceName, std::string_view OperationName);
};

}  // namespace platform
