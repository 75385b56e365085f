#include <gtest/gtest.h>

#include "Scripts/Controller/Audio/SoundFileListing.h"

namespace {

using Entry = platform::AssetTree::Entry;

std::vector<std::string> Describe(const std::vector<SoundFileEntry>& files) {
  std::vector<std::string> lines;
  for (const SoundFileEntry& file : files) lines.push_back(file.FileName + " -> " + file.SoundName + " / " + file.Kind);
  return lines;
}

TEST(SoundFileListing, NamingRulesDecideWhichFilesCountAndHowTheyAreNamed) {
  struct Case {
    std::vector<Entry> Listing;
    std::vector<std::string> Expected;
  };
  const std::vector<Case> cases = {
      {{{"sfx_door_01.wav"}, {"sfx_door_01.ogg"}, {"song.mp3"}},
       {"sfx_door_01.wav -> sfx_door_01 / wav", "sfx_door_01.ogg -> sfx_door_01 / ogg", "song.mp3 -> song / mp3"}},
      // Hidden files, other kinds, folders and upper-case extensions do not count.
      {{{".sfx_hidden.wav"}, {"readme.txt"}, {"sfx_folder.wav", true}, {"LOUD.WAV"}, {"noextension"}}, {}},
      // A packaged tree lists descriptors in place of the sound files they describe.
      {{{"ambience_birds_02.ogg.import"}, {"sfx_a.wav.import"}, {"sfx_b.png.import"}},
       {"ambience_birds_02.ogg -> ambience_birds_02 / ogg", "sfx_a.wav -> sfx_a / wav"}},
      // A file listed beside its own descriptor is one sound, loaded once.
      {{{"sfx_a.wav"}, {"sfx_a.wav.import"}}, {"sfx_a.wav -> sfx_a / wav"}},
      // The name ends at the first dot, the kind is the part after it.
      {{{"sfx_take.02.wav"}}, {"sfx_take.02.wav -> sfx_take / 02"}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Describe(GetSoundFilesOfListing(test.Listing)), test.Expected)
        << "first entry: " << (test.Listing.empty() ? "" : test.Listing.front().Name);
  }
}

}  // namespace
