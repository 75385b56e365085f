/*
 * Holds one process-wide table from service name to named operations, which Register fills and
 * Call searches. A failed lookup is logged and answered with false.
 */
#include "Platform/Core/PlatformServices.h"

#include <utility>

#include "Platform/Core/Log.h"

namespace platform {

namespace {

using ServiceTable = std::map<std::string, std::map<std::string, PlatformServices::Operation, std::less<>>, std::less<>>;

// Built on first use, so a registration made during static initialisation already finds a table.
ServiceTable& Services() {
  static ServiceTable Table;
  return Table;
}

}  // namespace

void PlatformServices::Register(const std::string& ServiceName,
                                std::map<std::string, Operation, std::less<>> Operations) {
  // Registering a name again replaces its whole set of operations; the two sets are not merged.
  Services()[ServiceName] = std::move(Operations);
}

void PlatformServices::Unregister(std::string_view ServiceName) {
  if (const auto Found = Services().find(ServiceName); Found != Services().end()) Services().erase(Found);
}

bool PlatformServices::HasService(std::string_view ServiceName) { return Services().contains(ServiceName); }

bool PlatformServices::Call(std::string_view ServiceName, std::string_view OperationName) {
  const auto Service = Services().find(ServiceName);
  if (Service != Services().end()) {
    const auto Found = Service->second.find(OperationName);
    // An empty function counts as missing, since invoking one would throw.
    if (Found != Service->second.end() && Found->second) {
      // A copy: the operation may unregister its own service.
      const Operation Run = Found->second;
      Run();
      return true;
    }
  }
  Log::Line("ERROR: the platform offers no " + std::string(ServiceName) + "." + std::string(OperationName));
  return false;
}

}  // namespace platform
