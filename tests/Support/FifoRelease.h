#pragma once

#include <chrono>
#include <filesystem>
#include <thread>

namespace testing_support {

// Opens the writing end of a FIFO after a while, should a reader still wait for one then: a
// reader that blocks on the FIFO fails its test on time instead of hanging the suite.
class FifoRelease {
 public:
  explicit FifoRelease(std::filesystem::path fifo, std::chrono::milliseconds after = std::chrono::seconds(2));

 private:
  std::jthread Worker;  // stopped and joined with the release
};

}  // namespace testing_support
