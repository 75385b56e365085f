#pragma once

// The four levels, by the names their scene files have; the logo level is the start level.
namespace LevelNames {

inline constexpr const char* CompanyLogo = "Scenes/CompanyLogoScene";
inline constexpr const char* Home = "Scenes/HomeScene";
inline constexpr const char* InGame = "Scenes/InGameScene";
inline constexpr const char* Credits = "Scenes/CreditsScene";

}  // namespace LevelNames
