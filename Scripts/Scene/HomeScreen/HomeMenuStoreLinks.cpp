/*
 * Turns a device name and a store name into the address of a store page, as plain text and without
 * opening anything. Small private builders each know the form of one store, and the three public
 * functions choose a builder and hand it the matching id. The names are compared exactly, and each
 * function ends in a default, so an unknown device still gets an address.
 */
#include "Scripts/Scene/HomeScreen/HomeMenuStoreLinks.h"

#include "Scripts/Scene/HomeScreen/FrontEndLinks.h"

namespace HomeMenuStoreLinks {

namespace {

std::string Join(std::string_view First, std::string_view Second) { return std::string(First) + std::string(Second); }

std::string SteamSearch() { return Join("https://store.steampowered.com/search/?developer=", MakerCompanyName); }

std::string SteamApp(std::string_view AppID) { return Join("https://store.steampowered.com/app/", AppID); }

// Edition goes straight into the path and must bring its own slash, as in "us/"; an empty one
// leaves the region out.
std::string AppleDeveloperPage(std::string_view Edition) {
  return "https://apps.apple.com/" + std::string(Edition) + "developer/" + std::string(MakerApplePageName) + "/id" +
         std::string(MakerAppleDeveloperID);
}

// This and the Amazon and Google Play app builders use the store app's own scheme, so the page
// opens in that app and not in a browser.
std::string MacAppStoreApp(std::string_view AppID) { return Join("macappstore://apps.apple.com/app/id", AppID); }

std::string AppleApp(std::string_view AppID) { return Join("https://apps.apple.com/app/id", AppID); }

std::string AmazonApp(std::string_view PackageName) { return Join("amzn://apps/android?p=", PackageName); }

std::string GooglePlayApp(std::string_view PackageName) { return Join("market://details?id=", PackageName); }

}  // namespace

// macOS reaches the first test only with Apple's store; with any other store name it falls through
// to the Steam search.
std::string GetMoreGamesLink(std::string_view DeviceName, std::string_view StoreName) {
  if (DeviceName == "MacOS" && StoreName == "Mac App Store") return AppleDeveloperPage("");
  if (DeviceName == "Android") {
    if (StoreName == "Amazon") {
      return "https://www.amazon.com/s?rh=" + std::string(AmazonAppStoreCategory) + ",p_4:" +
             std::string(MakerCompanyName) + "&ref=" + std::string(AmazonReference);
    }
    // Any Android store other than Amazon is treated as Google Play.
    return Join("https://play.google.com/store/apps/developer?id=", MakerGooglePlayName);
  }
  if (DeviceName == "iOS") return AppleDeveloperPage("us/");
  // The PC, and macOS through Steam.
  return SteamSearch();
}

std::string GetNextChapterLink(std::string_view DeviceName, std::string_view StoreName) {
  if (DeviceName == "PC" || (DeviceName == "MacOS" && StoreName == "Steam")) {
    return SteamApp(FrontEndLinks::NextChapterSteamAppID);
  }
  // Steam on macOS was handled above, so what is left here is Apple's store.
  if (DeviceName == "MacOS") return MacAppStoreApp(NextChapterAppleAppID);
  if (DeviceName == "Android") {
    return StoreName == "Amazon" ? AmazonApp(NextChapterPackageName) : GooglePlayApp(NextChapterPackageName);
  }
  // Reached by iOS and by any device name not tested above.
  return AppleApp(NextChapterAppleAppID);
}

std::string GetOtherGameLink(std::string_view DeviceName, std::string_view StoreName) {
  if (DeviceName == "PC") return SteamApp(OtherGameSteamAppID);
  if (DeviceName == "Android") {
    return StoreName == "Amazon" ? AmazonApp(OtherGamePackageName) : GooglePlayApp(OtherGamePackageName);
  }
  // macOS and iOS: the game's page on Apple's app store.
  return AppleApp(OtherGameAppleAppID);
}

}  // namespace HomeMenuStoreLinks
