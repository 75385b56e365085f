#pragma once

#include <string>

namespace bench {

// A private user data folder for the length of one benchmark, removed afterwards.
class BenchUserData {
 public:
  BenchUserData();
  ~BenchUserData();
  BenchUserData(const BenchUserData&) = delete;
  BenchUserData& operator=(const BenchUserData&) = delete;
  const std::string& Folder() const { return Root; }

 private:
  std::string Root;
};

}  // namespace bench
