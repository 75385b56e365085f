#pragma once

#include <functional>
#include <string>
#include <string_view>

// The web and store addresses the front end opens, and the one way it opens them. The pages,
// ids and package name are the release's deployment values, kept here so that a release changes
// one file; until a release sets them they name no real page.
namespace FrontEndLinks {

inline constexpr std::string_view SteamAppID = "0000000";
inline constexpr std::string_view NextChapterSteamAppID = "0000001";
inline constexpr std::string_view AppleAppID = "0000000000";
inline constexpr std::string_view AndroidPackageName = "com.example.ranger";

inline constexpr std::string_view FacebookPage = "https://www.facebook.com/example";
inline constexpr std::string_view TwitterPage = "https://twitter.com/example";
inline constexpr std::string_view InstagramPage = "https://www.instagram.com/example";
inline constexpr std::string_view YouTubePage = "https://www.youtube.com/@example";
inline constexpr std::string_view PrivacyPolicyPage = "https://www.example.com/ranger/privacy-policy";

// The game's page in the store of the device profile's platform and store.
std::string GetGameStorePage(std::string_view DeviceName, std::string_view StoreName);
// The next chapter's store page.
std::string GetNextChapterStorePage();
// The social page of a backdrop icon's tap area ("socialicon0_button" to "socialicon3_button"),
// else empty.
std::string GetSocialPageForButton(std::string_view ComponentID);

// Hands the address to the platform's link opener, which passes only web, mail and store links;
// false (with its log line) when refused or not taken.
bool OpenLink(std::string_view Url);

// Tests see the addresses instead of a browser opening; an empty function restores the platform.
using LinkOpener = std::function<bool(std::string_view Url)>;
void SetLinkOpenerForTests(LinkOpener Opener);

}  // namespace FrontEndLinks
