#pragma once

#include <string>
#include <string_view>

// The store pages the home menu opens by itself: the maker's list of games, the next chapter and
// the maker's other game, each in the form of the device profile's platform and store. The
// maker's names and ids are the release's deployment values, like those of FrontEndLinks; until
// a release sets them they name no real page.
namespace HomeMenuStoreLinks {

inline constexpr std::string_view MakerCompanyName = "Example Studio";
inline constexpr std::string_view MakerApplePageName = "example-studio";
inline constexpr std::string_view MakerAppleDeveloperID = "0000000000";
inline constexpr std::string_view MakerGooglePlayName = "Example+Studio";
inline constexpr std::string_view AmazonAppStoreCategory = "n:2350149011";
inline constexpr std::string_view AmazonReference = "bl_sl_s_ap_web_2350149011";
inline constexpr std::string_view NextChapterAppleAppID = "0000000001";
inline constexpr std::string_view NextChapterPackageName = "com.example.ranger2";
inline constexpr std::string_view OtherGameSteamAppID = "0000002";
inline constexpr std::string_view OtherGameAppleAppID = "0000000002";
inline constexpr std::string_view OtherGamePackageName = "com.example.othergame";
// Named in the log-file prompt's help message.
inline constexpr std::string_view SupportEmailAddress = "support@example.com";

// "MainButtonTapRect3".
std::string GetMoreGamesLink(std::string_view DeviceName, std::string_view StoreName);
// The next-chapter icon.
std::string GetNextChapterLink(std::string_view DeviceName, std::string_view StoreName);
// The maker's other game.
std::string GetOtherGameLink(std::string_view DeviceName, std::string_view StoreName);

}  // namespace HomeMenuStoreLinks
