// Feeds every file of the given files and folders once to the fuzz target it is linked with, so
// the ordinary test run replays the seed corpus and every input that once broke a reader.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> Inputs;
  for (int Index = 1; Index < argc; ++Index) {
    const std::filesystem::path Argument = argv[Index];
    if (!std::filesystem::is_directory(Argument)) {
      Inputs.push_back(Argument);
      continue;
    }
    for (const auto& Entry : std::filesystem::directory_iterator(Argument)) {
      if (Entry.is_regular_file()) Inputs.push_back(Entry.path());
    }
  }
  std::sort(Inputs.begin(), Inputs.end());
  // An empty corpus would make the replay pass without testing anything.
  if (Inputs.empty()) {
    std::fprintf(stderr, "No inputs to replay\n");
    return 1;
  }
  for (const auto& Input : Inputs) {
    std::ifstream In(Input, std::ios::binary);
    if (!In) {
      std::fprintf(stderr, "Cannot read %s\n", Input.c_str());
      return 1;
    }
    const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
  }
  std::printf("Replayed %zu inputs\n", Inputs.size());
  return 0;
}
