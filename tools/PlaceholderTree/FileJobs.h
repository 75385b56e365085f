#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

// Writes files on worker threads while the caller goes on. A job answers whether its file was
// written; a failed one is named in Failures() once Finish has returned.
namespace PlaceholderTree {

class FileJobs {
 public:
  explicit FileJobs(unsigned Workers);
  ~FileJobs();
  FileJobs(const FileJobs&) = delete;
  FileJobs& operator=(const FileJobs&) = delete;

  void Add(std::string File, std::function<bool()> Write);
  // Waits for every job added so far and stops the workers.
  void Finish();

  int Written() const { return WrittenCount; }
  const std::vector<std::string>& Failures() const { return Failed; }

 private:
  void Work();

  std::mutex Lock;
  std::condition_variable Wake;
  std::queue<std::pair<std::string, std::function<bool()>>> Pending;
  bool bFinishing = false;
  int WrittenCount = 0;
  std::vector<std::string> Failed;
  std::vector<std::thread> Threads;
};

}  // namespace PlaceholderTree
