// Reading one save file as the game does: the input becomes "MainInventory.save" in a private
// user data folder and a store reads it back through the same checks, Base64 and text form.
// Whatever the store accepts must survive being written and read again, or the next start of
// the game would find a save it cannot read.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "FuzzRequire.h"
#include "Platform/Core/Base64.h"
#include "Platform/Core/UserData.h"
#include "Scripts/Manager/SaveStore/SaveStore.h"
#include "Scripts/Manager/SaveStore/SaveTextForm.h"

namespace {

constexpr const char* FileName = "MainInventory.save";

// One user data folder for the whole run, removed when the process ends normally.
class PrivateUserData {
 public:
  PrivateUserData() {
    std::string Pattern = (std::filesystem::temp_directory_path() / "ranger-fuzz-XXXXXX").string();
    FuzzRequire(::mkdtemp(Pattern.data()) != nullptr, "a temporary user data folder");
    Folder = Pattern;
    platform::UserData::SetRootForTests(Folder);
  }
  ~PrivateUserData() {
    platform::UserData::SetRootForTests("");
    std::error_code Ignored;
    std::filesystem::remove_all(Folder, Ignored);
  }
  PrivateUserData(const PrivateUserData&) = delete;
  PrivateUserData& operator=(const PrivateUserData&) = delete;

 private:
  std::string Folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static PrivateUserData UserDataFolder;
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
  FuzzRequire(platform::UserData::WriteText(FileName, Bytes), "the input is written as a save file");

  SaveStore Store(FileName);
  const SaveStore::ReadOutcome Outcome = Store.ReadFromDisk();
  FuzzRequire((Outcome == SaveStore::ReadOutcome::Empty) == (Size == 0), "only a file of 0 bytes reads as empty");
  FuzzRequire(Outcome != SaveStore::ReadOutcome::Missing, "a written file is never missing");
  // Exactly one Base64 text stands for each byte string.
  if (const auto Decoded = platform::Base64Decode(Bytes)) {
    FuzzRequire(platform::Base64Encode(*Decoded) == Bytes, "accepted Base64 is the canonical encoding");
  }
  if (Outcome != SaveStore::ReadOutcome::Loaded) return 0;

  const SaveDictionary& Values = Store.GetValues();
  const std::string Text = SaveTextForm::WriteDictionary(Values);
  const auto Again = SaveTextForm::ParseDictionary(Text);
  FuzzRequire(Again.has_value(), "a written store parses");
  FuzzRequire(*Again == Values, "a written store reads back with the same values");
  FuzzRequire(Again->GetKeys() == Values.GetKeys(), "a written store keeps its key order");
  FuzzRequire(platform::Base64Decode(platform::Base64Encode(Text)) == Text, "Base64 gives back the written text");
  return 0;
}

#ifdef RANGER_FUZZING
extern "C" size_t LLVMFuzzerMutate(uint8_t* Data, size_t Size, size_t MaxSize);

// Byte mutations of Base64 text rarely decode, so most mutations change the decoded text and
// encode it again: that is how the fuzzer gets past the Base64 layer into the text form. The
// rest mutate the raw bytes, which covers broken Base64 and stray characters around it.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* Data, size_t Size, size_t MaxSize, unsigned int Seed) {
  if (Seed % 4 != 0) {
    if (auto Decoded = platform::Base64Decode(std::string_view(reinterpret_cast<const char*>(Data), Size))) {
      // A decodable input is a multiple of 4 bytes long, so its decoded text always fits the room.
      const size_t Room = MaxSize / 4 * 3;
      const size_t Used = Decoded->size();
      Decoded->resize(Room);
      const size_t Mutated = LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(Decoded->data()), Used, Room);
      Decoded->resize(Mutated);
      const std::string Encoded = platform::Base64Encode(*Decoded);
      if (Encoded.size() <= MaxSize) {
        std::memcpy(Data, Encoded.data(), Encoded.size());
        return Encoded.size();
      }
    }
  }
  return LLVMFuzzerMutate(Data, Size, MaxSize);
}
#endif
