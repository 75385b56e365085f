#pragma once

#include <functional>
#include <string>
#include <string_view>

// Every web and store address the front end opens, and the one way it opens them. The maker's
// names, the pages, ids and package names are the release's deployment values, kept here so that
// a release changes one file; until a release sets them they name no real page.
//
// Store links follow the device profile's platform name ("PC", "MacOS", "Android", "iOS") and
// store name ("Steam", "Mac App Store", "Google Play", "Amazon", "iOS App Store").
namespace FrontEndLinks {

// This game.
inline constexpr std::string_view SteamAppID = "0000000";
inline constexpr std::string_view AppleAppID = "0000000000";
inline constexpr std::string_view AndroidPackageName = "com.example.ranger";
// The next chapter.
inline constexpr std::string_view NextChapterSteamAppID = "0000001";
inline constexpr std::string_view NextChapterAppleAppID = "0000000001";
inline constexpr std::string_view NextChapterPackageName = "com.example.ranger2";
// The maker's other game.
inline constexpr std::string_view OtherGameSteamAppID = "0000002";
inline constexpr std::string_view OtherGameAppleAppID = "0000000002";
inline constexpr std::string_view OtherGamePackageName = "com.example.othergame";
// The maker, as each store names it.
inline constexpr std::string_view MakerCompanyName = "Example Studio";
inline constexpr std::string_view MakerApplePageName = "example-studio";
inline constexpr std::string_view MakerAppleDeveloperID = "0000000000";
inline constexpr std::string_view MakerGooglePlayName = "Example Studio";
inline constexpr std::string_view AmazonAppStoreCategory = "n:2350149011";
inline constexpr std::string_view AmazonReference = "bl_sl_s_ap_web_2350149011";

inline constexpr std::string_view FacebookPage = "https://www.facebook.com/example";
inline constexpr std::string_view TwitterPage = "https://twitter.com/example";
inline constexpr std::string_view InstagramPage = "https://www.instagram.com/example";
inline constexpr std::string_view YouTubePage = "https://www.youtube.com/@example";
inline constexpr std::string_view PrivacyPolicyPage = "https://www.example.com/ranger/privacy-policy";
// Named in the log-file prompt's help message.
inline constexpr std::string_view SupportEmailAddress = "support@example.com";

// This game's page in the device's store, for the review request.
std::string GetGameStorePage(std::string_view DeviceName, std::string_view StoreName);
// The next chapter's Steam page, for the regional notice whatever the device.
std::string GetNextChapterSteamPage();
// The next chapter's page in the device's store, for the home menu's next-chapter icon.
std::string GetNextChapterLink(std::string_view DeviceName, std::string_view StoreName);
// The maker's list of games in the device's store, for the home menu's more-games button.
std::string GetMoreGamesLink(std::string_view DeviceName, std::string_view StoreName);
// The maker's other game in the device's store.
std::string GetOtherGameLink(std::string_view DeviceName, std::string_view StoreName);
// The social page of a backdrop icon's tap area ("socialicon0_button" to "socialicon3_button"),
// else empty.
std::string GetSocialPageForButton(std::string_view ComponentID);

// Hands the address to the platform's link opener, which passes only web, mail and store links;
// false (with its log line) when refused or the opener did not start. An opener that fails once
// started logs its line when the event pump hears of its end.
bool OpenLink(std::string_view Url);

// Tests see the addresses instead of a browser opening; an empty function restores the platform.
using LinkOpener = std::function<bool(std::string_view Url)>;
void SetLinkOpenerForTests(LinkOpener Opener);

}  // namespace FrontEndLinks
