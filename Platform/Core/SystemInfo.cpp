/*
 * Collects facts about the machine on first use and keeps them in one process-wide record that
 * callers may change. The platform names are fixed at compile time, while the rest comes from
 * uname and two Linux system files. A source that cannot be read leaves a fallback text or an
 * empty field, not an error.
 */
#include "Platform/Core/SystemInfo.h"

#include <sys/utsname.h>

#include <fstream>

namespace platform {

namespace {

std::string CpuModelName() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line)) {
    if (line.rfind("model name", 0) == 0) {
      const auto colon = line.find(':');
      if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
    }
  }
  return "Unknown";
}

std::string DeviceModelName() {
  std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
  std::string name;
  if (std::getline(product, name) && !name.empty()) return name;
  return "Generic PC";
}

SystemInfo Detect() {
  SystemInfo info;
#if defined(_WIN32)
  info.PlatformName = "PC";
  info.OsName = "Windows";
#elif defined(__APPLE__)
  info.PlatformName = "MacOS";
  info.OsName = "macOS";
#elif defined(__ANDROID__)
  info.PlatformName = "Android";
  info.OsName = "Android";
#else
  // A Linux desktop is a PC: naming it anything else would switch on another platform's branches.
  info.PlatformName = "PC";
  info.OsName = "Linux";
#endif
  utsname names{};
  if (uname(&names) == 0) info.OsVersion = names.release;
  info.DeviceModel = DeviceModelName();
  info.ProcessorName = CpuModelName();
#ifdef NDEBUG
  info.bIsDebugBuild = false;
#else
  info.bIsDebugBuild = true;
#endif
  return info;
}

SystemInfo& Instance() {
  static SystemInfo info = Detect();
  return info;
}

}  // namespace

SystemInfo& SystemInfo::Get() { return Instance(); }

// Assigns into the same object, so references from Get stay valid while values that others had
// written are replaced by detected ones.
void SystemInfo::ResetForTests() { Instance() = Detect(); }

}  // namespace platform
