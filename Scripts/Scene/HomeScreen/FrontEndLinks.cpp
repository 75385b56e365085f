#include "Scripts/Scene/HomeScreen/FrontEndLinks.h"

#include "Platform/Display/Window/System.h"

namespace FrontEndLinks {

namespace {

LinkOpener& TestOpener() {
  static LinkOpener Opener;
  return Opener;
}

std::string SteamPage(std::string_view AppID) {
  return "https://store.steampowered.com/app/" + std::string(AppID);
}

}  // namespace

std::string GetGameStorePage(std::string_view DeviceName, std::string_view StoreName) {
  if (DeviceName == "PC") return SteamPage(SteamAppID);
  if (DeviceName == "MacOS") {
    if (StoreName == "Mac App Store") return "macappstore://apps.apple.com/app/id" + std::string(AppleAppID);
    return SteamPage(SteamAppID);
  }
  if (DeviceName == "Android") {
    if (StoreName == "Amazon") return "https://www.amazon.com/gp/mas/dl/android?p=" + std::string(AndroidPackageName);
    return "market://details?id=" + std::string(AndroidPackageName);
  }
  return "https://apps.apple.com/app/id" + std::string(AppleAppID);
}

std::string GetNextChapterStorePage() { return SteamPage(NextChapterSteamAppID); }

std::string GetSocialPageForButton(std::string_view ComponentID) {
  if (ComponentID == "socialicon0_button") return std::string(FacebookPage);
  if (ComponentID == "socialicon1_button") return std::string(TwitterPage);
  if (ComponentID == "socialicon2_button") return std::string(InstagramPage);
  if (ComponentID == "socialicon3_button") return std::string(YouTubePage);
  return {};
}

bool OpenLink(std::string_view Url) {
  if (const LinkOpener& Opener = TestOpener()) return Opener(Url);
  return platform::System::OpenUrl(Url);
}

void SetLinkOpenerForTests(LinkOpener Opener) { TestOpener() = std::move(Opener); }

}  // namespace FrontEndLinks
