#pragma once

#include <string>
#include <string_view>

#include "Scripts/Manager/BaseManager.h"

// The device profile, decided once at construction: platform, store, graphics interface and the
// flags that screens branch on. Screens and managers read the members directly; only CurrFPS
// changes afterwards. As this build is set up the touch layout is used everywhere and the glow
// is supported nowhere.
class DeviceManager : public BaseManager {
 public:
  // The store this build is preset to; construction makes it valid for the platform.
  static constexpr const char* PresetStoreName = "Google Play";

  DeviceManager();

  // Applies TargetMinFPS as the frame-rate cap, unless it is already the cap last applied.
  void SetMinTargetFPS();
  // The same with TargetMaxFPS.
  void SetMaxTargetFPS();

  // The report shown by the home screen's developer window, one line-feed-ended line each.
  std::string GetDeviceInfo() const;

  // "PC", "MacOS" and "Android" for those platforms; "iOS" for every other name.
  static std::string DeviceNameForPlatform(std::string_view PlatformName);
  // The store name unchanged when it is sold through on the device, else the device's own store,
  // with a warning line.
  static std::string MakeStoreNameValid(std::string_view PassedDeviceName, std::string_view PassedStoreName);
  // True for the early chips ("Apple A" with one digit, then a space or "X" and a space).
  static bool IsEarlyAppleChip(std::string_view PassedGPUName);

  std::string DeviceName;
  std::string StoreName;
  std::string GraphicsAPI = "OpenGL";
  // Read from the rendering device only with a Vulkan interface, which this build never uses.
  std::string GPUName;
  std::string GameVersionMajor = "1.0.6";
  std::string GameVersionMinor = "41";
  std::string BuildDate = "Mar 3, 2026";
  bool bIsOldDevice = false;
  bool bIsMobile = true;
  bool bTouchScreenIsAvailable = false;
  int TargetMinFPS = 30;
  int TargetMaxFPS = 60;
  int CurrFPS = -1;
  bool bSupportsBloom = false;

 protected:
  void EnterTree() override;

 private:
  void ApplyFrameRateCap(int TargetFPS);
};
