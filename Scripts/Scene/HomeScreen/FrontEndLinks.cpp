/*
 * Composes the store, maker and social addresses of the front end and opens them. The store
 * functions compare device and store names by exact text, pick an address builder and feed it the
 * constants of the game in question, with a last return that catches unmatched names. Choosing an
 * address and opening it are separate steps, so a choice can be checked without leaving the
 * program. OpenLink passes the address to the platform unless a test opener has been set.
 */
#include "Scripts/Scene/HomeScreen/FrontEndLinks.h"

#include <cstdio>
#include <utility>

#include "Platform/Display/Window/System.h"

namespace FrontEndLinks {

namespace {

// One opener shared by OpenLink and SetLinkOpenerForTests. It starts out empty, which OpenLink
// takes as a sign to use the platform.
LinkOpener& TestOpener() {
  static LinkOpener Opener;
  return Opener;
}

std::string Join(std::string_view First, std::string_view Second) { return std::string(First) + std::string(Second); }

// Names go into queries as they are written ("Example Studio"); the platform opens no link with
// a blank in it, so everything but the unreserved characters is percent-encoded.
std::string EncodeQueryValue(std::string_view Value) {
  std::string Encoded;
  for (const char Character : Value) {
    // Plain char can be signed, and a byte above 127 would then reach the format as a negative
    // number and print more than two digits. As an unsigned byte, the UTF-8 letter é gives
    // "%C3%A9".
    const auto Byte = static_cast<unsigned char>(Character);
    if ((Byte >= 'A' && Byte <= 'Z') || (Byte >= 'a' && Byte <= 'z') || (Byte >= '0' && Byte <= '9') ||
        Character == '-' || Character == '_' || Character == '.' || Character == '~') {
      Encoded += Character;
    } else {
      // Room for the percent sign, two hexadecimal digits and the terminating zero. A blank
      // becomes "%20".
      char Escape[4];
      std::snprintf(Escape, sizeof(Escape), "%%%02X", Byte);
      Encoded += Escape;
    }
  }
  return Encoded;
}

std::string SteamApp(std::string_view AppID) { return Join("https://store.steampowered.com/app/", AppID); }

std::string SteamMakerSearch() {
  return "https://store.steampowered.com/search/?developer=" + EncodeQueryValue(MakerCompanyName);
}

std::string MacAppStoreApp(std::string_view AppID) { return Join("macappstore://apps.apple.com/app/id", AppID); }

std::string AppleApp(std::string_view AppID) { return Join("https://apps.apple.com/app/id", AppID); }

// Edition is empty or a country path such as "us/".
std::string AppleMakerPage(std::string_view Edition) {
  // Edition is inserted as it stands and so must bring its own trailing slash. The page name is
  // not encoded either and must already be fit for a path.
  return "https://apps.apple.com/" + std::string(Edition) + "developer/" + std::string(MakerApplePageName) + "/id" +
         std::string(MakerAppleDeveloperID);
}

std::string AmazonApp(std::string_view PackageName) { return Join("amzn://apps/android?p=", PackageName); }

std::string AmazonMakerSearch() {
  return "https://www.amazon.com/s?rh=" +
         EncodeQueryValue(std::string(AmazonAppStoreCategory) + ",p_4:" + std::string(MakerCompanyName)) +
         "&ref=" + EncodeQueryValue(AmazonReference);
}

std::string GooglePlayApp(std::string_view PackageName) { return Join("market://details?id=", PackageName); }

std::string GooglePlayMakerPage() {
  return "https://play.google.com/store/apps/developer?id=" + EncodeQueryValue(MakerGooglePlayName);
}

}  // namespace

std::string GetGameStorePage(std::string_view DeviceName, std::string_view StoreName) {
  if (DeviceName == "PC") return SteamApp(SteamAppID);
  // Only the exact name "Mac App Store" selects that store; any other store name on macOS gets the
  // Steam page.
  if (DeviceName == "MacOS") return StoreName == "Mac App Store" ? MacAppStoreApp(AppleAppID) : SteamApp(SteamAppID);
  if (DeviceName == "Android") {
    return StoreName == "Amazon" ? Join("https://www.amazon.com/gp/mas/dl/android?p=", AndroidPackageName)
                                 : GooglePlayApp(AndroidPackageName);
  }
  // Reached by iOS and by any device name not tested above.
  return AppleApp(AppleAppID);
}

std::string GetNextChapterSteamPage() { return SteamApp(NextChapterSteamAppID); }

std::string GetNextChapterLink(std::string_view DeviceName, std::string_view StoreName) {
  // macOS knows only two stores: anything but Steam is the Mac App Store.
  if (DeviceName == "PC" || (DeviceName == "MacOS" && StoreName == "Steam")) return SteamApp(NextChapterSteamAppID);
  if (DeviceName == "MacOS") return MacAppStoreApp(NextChapterAppleAppID);
  if (DeviceName == "Android") {
    return StoreName == "Amazon" ? AmazonApp(NextChapterPackageName) : GooglePlayApp(NextChapterPackageName);
  }
  // Every device name other than the three above ends here, iOS among them.
  return AppleApp(NextChapterAppleAppID);
}

std::string GetMoreGamesLink(std::string_view DeviceName, std::string_view StoreName) {
  // The Mac App Store gets the maker page without a country path, while iOS below uses the "us/"
  // edition.
  if (DeviceName == "MacOS" && StoreName == "Mac App Store") return AppleMakerPage("");
  if (DeviceName == "Android") return StoreName == "Amazon" ? AmazonMakerSearch() : GooglePlayMakerPage();
  if (DeviceName == "iOS") return AppleMakerPage("us/");
  // The PC, and macOS through Steam.
  return SteamMakerSearch();
}

std::string GetOtherGameLink(std::string_view DeviceName, std::string_view StoreName) {
  if (DeviceName == "PC") return SteamApp(OtherGameSteamAppID);
  if (DeviceName == "Android") {
    return StoreName == "Amazon" ? AmazonApp(OtherGamePackageName) : GooglePlayApp(OtherGamePackageName);
  }
  // macOS and iOS: the game's page on Apple's app store.
  return AppleApp(OtherGameAppleAppID);
}

// Matches the full component ID of the button. Any other ID gives an empty string, so a caller
// should check for that before opening the result.
std::string GetSocialPageForButton(std::string_view ComponentID) {
  if (ComponentID == "socialicon0_button") return std::string(FacebookPage);
  if (ComponentID == "socialicon1_button") return std::string(TwitterPage);
  if (ComponentID == "socialicon2_button") return std::string(InstagramPage);
  if (ComponentID == "socialicon3_button") return std::string(YouTubePage);
  return {};
}

bool OpenLink(std::string_view Url) {
  // A set opener replaces the platform call entirely, and its result becomes the result of
  // OpenLink.
  if (const LinkOpener& Opener = TestOpener()) return Opener(Url);
  return platform::System::OpenUrl(Url);
}

// Stays in force for all later links until it is replaced; passing an empty opener brings the
// platform call back.
void SetLinkOpenerForTests(LinkOpener Opener) { TestOpener() = std::move(Opener); }

}  // namespace FrontEndLinks
