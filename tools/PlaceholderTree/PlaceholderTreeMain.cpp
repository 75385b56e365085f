// make_placeholder_tree OUTPUT-FOLDER: a stand-in asset tree for machines without the real one.
// It tours the game headless, collects the pictures it asks for and writes a placeholder for
// each, so the interface has its sizes and hit areas and every location can be seen and played.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/PlaceholderTree/PlaceholderPictures.h"
#include "tools/PlaceholderTree/PlaceholderTour.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '\0') {
    std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  std::error_code Error;
  const fs::path WorkFolder = fs::temp_directory_path(Error) / ("placeholder-tour-" + std::to_string(::getpid()));
  fs::create_directories(WorkFolder, Error);
  if (Error) {
    std::fprintf(stderr, "placeholder tree: cannot make %s\n", WorkFolder.c_str());
    return 1;
  }
  const auto Asked = PlaceholderTree::TourTheGame(WorkFolder.string());
  fs::remove_all(WorkFolder, Error);
  const int Written = PlaceholderTree::WritePlaceholderPictures(Asked, argv[1]);
  std::printf("placeholder tree: %d pictures of %zu asset paths asked for, in %s\n", Written, Asked.size(), argv[1]);
  return Written > 0 ? 0 : 1;
}
