#pragma once

#include <string>

namespace platform {

// Queries of the system for the device profile and the device report. The display backend fills
// in what only it can know (video adapter); tests may replace any value.
struct SystemInfo {
  std::string PlatformName;   // "PC", "MacOS", "Android" or "iOS"
  std::string OsName;
  std::string OsVersion;
  std::string DeviceModel;
  std::string ProcessorName;
  std::string VideoAdapterName;
  std::string VideoAdapterVendor;
  std::string VideoApiVersion;
  bool bHasTouchScreen = false;
  bool bIsDebugBuild = false;

  static SystemInfo& Get();  // detected once on first use
  static void ResetForTests();
};

}  // namespace platform
