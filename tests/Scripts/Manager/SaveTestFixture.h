/*
 * Points the user data root and the log at test settings while a save test runs. SetUp has to come
 * first, as Root and Outside are empty until then, and TearDown resets the shared settings before
 * it deletes the folder. The helpers work on files below Root, either as raw bytes or through the
 * Base64 and text form steps that turn a SaveDictionary into a save and back.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "Platform/Core/Base64.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/UserData.h"
#include "Scripts/Manager/SaveStore/SaveDictionary.h"
#include "Scripts/Manager/SaveStore/SaveTextForm.h"
#include "tests/Support/ScopedEnv.h"

using testing_support::ScopedEnv;

// Each test gets its own empty user data folder "<temp>/user" (the temp folder around it stands
// for "outside the user data folder"), an English system locale and captured log lines.
class SaveFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string Pattern = (std::filesystem::temp_directory_path() / "savetest-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and makes the folder, so Pattern must be writable and
    // holds the real path afterwards.
    ASSERT_NE(::mkdtemp(Pattern.data()), nullptr);
    Outside = Pattern;
    Root = Outside / "user";
    std::filesystem::create_directories(Root);
    platform::UserData::SetRootForTests(Root.string());
    platform::Log::SetEchoToStdout(false);
    platform::Log::SetCapture(true);
    platform::Log::ClearCaptured();
  }

  void TearDown() override {
    platform::Log::SetCapture(false);
    platform::Log::ClearCaptured();
    platform::Log::SetEchoToStdout(true);
    platform::UserData::SetRootForTests("");
    // The error code overload keeps a failed clean-up from throwing out of TearDown.
    std::error_code Ignored;
    std::filesystem::remove_all(Outside, Ignored);
  }

  std::filesystem::path PathOf(std::string_view Name) const { return Root / Name; }
  bool FileExists(std::string_view Name) const { return std::filesystem::exists(PathOf(Name)); }

  std::string ReadRaw(std::string_view Name) const {
    std::ifstream In(PathOf(Name), std::ios::binary);
    std::stringstream Buffer;
    Buffer << In.rdbuf();
    return Buffer.str();
  }
  void WriteRaw(std::string_view Name, std::string_view Bytes) const {
    std::ofstream Out(PathOf(Name), std::ios::binary | std::ios::trunc);
    Out << Bytes;
  }

  // A save file as the game reads it: Base64 of the text form.
  std::optional<SaveDictionary> ReadSave(std::string_view Name) const {
    const auto Decoded = platform::Base64Decode(ReadRaw(Name));
    // An empty result means either bad Base64 or a text the parser refuses; callers cannot tell
    // which.
    if (!Decoded) return std::nullopt;
    return SaveTextForm::ParseDictionary(*Decoded);
  }
  void WriteSave(std::string_view Name, const SaveDictionary& Values) const {
    WriteRaw(Name, platform::Base64Encode(SaveTextForm::WriteDictionary(Values)));
  }

  // Matches a whole captured line, while LoggedContaining takes a fragment.
  static bool Logged(std::string_view Line) {
    const auto& Lines = platform::Log::Captured();
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
  }
  static bool LoggedContaining(std::string_view Fragment) { return platform::Log::ContainsCaptured(Fragment); }

  std::filesystem::path Outside;
  std::filesystem::path Root;
  ScopedEnv Locale{"LC_ALL", "en_US.UTF-8"};
};
