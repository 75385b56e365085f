#include "benchmarks/BenchUserData.h"

#include <cstdlib>
#include <filesystem>

#include "Platform/Core/UserData.h"

namespace bench {

BenchUserData::BenchUserData() {
  // Beside the build, not in /tmp: tmpfs would make every fsync free and the figures meaningless.
  std::filesystem::create_directories("bench-data");
  std::string pattern = std::filesystem::absolute("bench-data/run-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) Root = pattern;
  platform::UserData::SetRootForTests(Root);
}

BenchUserData::~BenchUserData() {
  platform::UserData::SetRootForTests("");
  std::error_code ignored;
  std::filesystem::remove_all(Root, ignored);
}

}  // namespace bench
