// make_placeholder_tree OUTPUT-FOLDER: a stand-in asset tree for machines without the real one.
// It tours the game headless and writes a placeholder for everything the game asked for and every
// sound its code names: named pictures, quiet tones, cinematic clips with a clock, and copies of
// installed fonts.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/PlaceholderTree/PlaceholderTreeWriter.h"

namespace {

namespace fs = std::filesystem;

// The tour writes its saves at every change of scene; in memory that costs nothing.
fs::path ScratchFolder() {
  std::error_code Error;
  const fs::path Memory = "/dev/shm";
  const fs::path Base = fs::is_directory(Memory, Error) && ::access(Memory.c_str(), W_OK) == 0
                            ? Memory
                            : fs::temp_directory_path(Error);
  return Base / ("placeholder-tour-" + std::to_string(::getpid()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '\0') {
    std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  std::error_code Error;
  const fs::path WorkFolder = ScratchFolder();
  fs::create_directories(WorkFolder, Error);
  if (Error) {
    std::fprintf(stderr, "placeholder tree: cannot make %s\n", WorkFolder.c_str());
    return 1;
  }
  const PlaceholderTree::TreeSummary Summary = PlaceholderTree::WriteTree(argv[1], WorkFolder.string());
  fs::remove_all(WorkFolder, Error);
  for (const std::string& Path : Summary.Failures) std::fprintf(stderr, "placeholder tree: cannot write %s\n", Path.c_str());
  for (const std::string& Path : Summary.Skipped) std::printf("placeholder tree: no placeholder for %s\n", Path.c_str());
  std::printf("placeholder tree: %d files for %zu asset paths asked for, in %s\n", Summary.FilesWritten,
              Summary.AssetPaths, argv[1]);
  return Summary.Failures.empty() && Summary.FilesWritten > 0 ? 0 : 1;
}
