/*
 * Turns a folder listing into the sound files it stands for. A name is first tried as a
 * descriptor, then as a plain sound file; either way the result is the sound file's own name,
 * which is checked against the entries gathered so far and then split at its dots into name and
 * kind.
 */
#include "Scripts/Controller/Audio/SoundFileListing.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view ImportSuffix = ".import";
constexpr std::string_view SoundExtensions[] = {"mp3", "wav", "ogg"};

// Looks at the text after the last dot, case included: "a.b.ogg" passes, "horn.WAV" and "ogg" do
// not.
bool IsSoundFileName(std::string_view Name) {
  const size_t Dot = Name.rfind('.');
  if (Dot == std::string_view::npos) return false;
  const std::string_view Extension = Name.substr(Dot + 1);
  return std::ranges::find(SoundExtensions, Extension) != std::end(SoundExtensions);
}

// A descriptor "x.wav.import" describes "x.wav"; empty when the name is no sound descriptor.
std::string_view DescribedFileName(std::string_view Name) {
  if (!Name.ends_with(ImportSuffix)) return {};
  const std::string_view Described = Name.substr(0, Name.size() - ImportSuffix.size());
  for (const std::string_view Extension : SoundExtensions) {
    if (Described.ends_with(Extension)) return Described;
  }
  return {};
}

}  // namespace

std::vector<SoundFileEntry> GetSoundFilesOfListing(const std::vector<platform::AssetTree::Entry>& Listing) {
  std::vector<SoundFileEntry> Files;
  for (const platform::AssetTree::Entry& Item : Listing) {
    const std::string_view Name = Item.Name;
    if (Item.bIsFolder || Name.empty() || Name.front() == '.') continue;
    std::string_view FileName = DescribedFileName(Name);
    if (FileName.empty()) {
      if (!IsSoundFileName(Name)) continue;
      FileName = Name;
    }
    // Catches a listing that holds both "horn.wav" and "horn.wav.import"; whichever comes first
    // sets the position.
    const bool bAlreadyListed =
        std::ranges::any_of(Files, [&](const SoundFileEntry& File) { return File.FileName == FileName; });
    if (bAlreadyListed) continue;

    SoundFileEntry File;
    File.FileName = std::string(FileName);
    // With "rain.loop.ogg" the name is "rain" and the kind "loop".
    const size_t FirstDot = FileName.find('.');
    File.SoundName = std::string(FileName.substr(0, FirstDot));
    if (FirstDot != std::string_view::npos) {
      const std::string_view Rest = FileName.substr(FirstDot + 1);
      File.Kind = std::string(Rest.substr(0, Rest.find('.')));
    }
    Files.push_back(std::move(File));
  }
  return Files;
}
