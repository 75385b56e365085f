/*
 * Turns the platform's system information into the names and flags of the device profile, logs
 * that profile when the node enters the tree, and switches the frame-rate cap on request. The
 * constructor depends on its own order, because the store name and the age flag are derived from
 * the device name. The static helpers work on plain strings and touch no member. CurrFPS is shared
 * by both cap setters and lets a repeated request end early.
 */
#include "Scripts/Manager/DeviceManager.h"

#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SystemInfo.h"
#include "Platform/Core/Translation.h"

namespace {

// The version of the game's own platform layer, reported beside the game's version.
constexpr const char* PlatformVersionText = "1.0.0.stable";

}  // namespace

DeviceManager::DeviceManager() : BaseManager("DeviceManager") {
  const platform::SystemInfo& Info = platform::SystemInfo::Get();
  DeviceName = DeviceNameForPlatform(Info.PlatformName);
  // Needs the device name set just above. With the preset "Google Play", a PC ends up with "Steam"
  // and a warning, while Android keeps the preset silently.
  StoreName = MakeStoreNameValid(DeviceName, PresetStoreName);
  bIsOldDevice = DeviceName == "Android" || (DeviceName == "iOS" && IsEarlyAppleChip(GPUName));
  bTouchScreenIsAvailable = Info.bHasTouchScreen;
}

std::string DeviceManager::DeviceNameForPlatform(std::string_view PlatformName) {
  // The comparison is exact and case-sensitive, so any other spelling falls through to "iOS".
  if (PlatformName == "PC" || PlatformName == "MacOS" || PlatformName == "Android") return std::string(PlatformName);
  return "iOS";
}

std::string DeviceManager::MakeStoreNameValid(std::string_view PassedDeviceName, std::string_view PassedStoreName) {
  if (PassedDeviceName == "PC") {
    if (PassedStoreName == "Steam") return std::string(PassedStoreName);
    platform::Log::Line("WARNING: Device is PC, but StoreName was not: Steam");
    return "Steam";
  }
  if (PassedDeviceName == "Android") {
    if (PassedStoreName == "Google Play" || PassedStoreName == "Amazon") return std::string(PassedStoreName);
    platform::Log::Line("WARNING: Device is Android, and StoreName was not: Google Play or Amazon");
    return "Google Play";
  }
  if (PassedDeviceName == "MacOS") {
    if (PassedStoreName == "Steam" || PassedStoreName == "Mac App Store") return std::string(PassedStoreName);
    platform::Log::Line("WARNING: Device is MacOS, and StoreName was not: Steam or Mac App Store");
    return "Mac App Store";
  }
  // Reached for each device name but the three above, which matches the "iOS" fallback of
  // DeviceNameForPlatform.
  if (PassedStoreName == "iOS App Store") return std::string(PassedStoreName);
  platform::Log::Line("WARNING: Device is iOS, but StoreName was not: iOS App Store");
  return "iOS App Store";
}

bool DeviceManager::IsEarlyAppleChip(std::string_view PassedGPUName) {
  constexpr std::string_view Prefix = "Apple A";
  // Every occurrence of the prefix is tried, since an earlier one may be followed by something
  // other than a chip number.
  for (size_t Start = PassedGPUName.find(Prefix); Start != std::string_view::npos;
       Start = PassedGPUName.find(Prefix, Start + 1)) {
    const std::string_view Rest = PassedGPUName.substr(Start + Prefix.size());
    // "Apple A9 GPU" leaves "9 GPU" and matches on the space; "Apple A9X GPU" matches on the "X"
    // and the space after it. "Apple A12 GPU" has a second digit and is passed over, as is a name
    // that ends right after its digit.
    if (Rest.size() < 2 || Rest[0] < '0' || Rest[0] > '9') continue;
    if (Rest[1] == ' ') return true;
    if (Rest.size() >= 3 && Rest[1] == 'X' && Rest[2] == ' ') return true;
  }
  return false;
}

void DeviceManager::EnterTree() {
  // The report holds fixed lines on every call, so it is never empty and pop_back has a final line
  // feed to remove.
  std::string Text = GetDeviceInfo();
  Text.pop_back();  // the log ends each line itself
  platform::Log::Line(Text);
}

void DeviceManager::SetMinTargetFPS() { ApplyFrameRateCap(TargetMinFPS); }

void DeviceManager::SetMaxTargetFPS() { ApplyFrameRateCap(TargetMaxFPS); }

void DeviceManager::ApplyFrameRateCap(int TargetFPS) {
  // CurrFPS starts at -1, so the first request for 30 or 60 always gets through.
  if (CurrFPS == TargetFPS) return;
  CurrFPS = TargetFPS;
  platform::FrameLoop::SetMaxFps(TargetFPS);
}

std::string DeviceManager::GetDeviceInfo() const {
  const platform::SystemInfo& Info = platform::SystemInfo::Get();
  std::string Text;
  const auto AddLine = [&Text](const std::string& Line) { Text += Line + "\n"; };
  AddLine("Game version: " + GameVersionMajor + "(" + GameVersionMinor + "), build date: " + BuildDate);
  AddLine(std::string("Platform version: ") + PlatformVersionText);
  AddLine("Device model: " + Info.DeviceModel);
  AddLine("OS name: " + Info.OsName);
  AddLine("OS version: " + Info.OsVersion);
  AddLine("CPU name: " + Info.ProcessorName);
  // The renderer draws through OpenGL ES without a separate rendering device.
  AddLine("Graphics API: OpenGL");
  AddLine("Video adapter name: " + Info.VideoAdapterName);
  AddLine("Video adapter vendor: " + Info.VideoAdapterVendor);
  AddLine("Video api version: " + Info.VideoApiVersion);
  // OpenGL does not tell the kind of adapter.
  AddLine("Video adapter type: Other");
  AddLine("Local language: " + platform::Translation::SystemLanguageCode());
  AddLine("Store: " + StoreName);
  AddLine(bIsOldDevice ? "is old device" : "is not old device");
  AddLine(bTouchScreenIsAvailable ? "touch screen available" : "touch screen not available");
  AddLine("Min fps: " + std::to_string(TargetMinFPS) + ", max: " + std::to_string(TargetMaxFPS));
  return Text;
}
