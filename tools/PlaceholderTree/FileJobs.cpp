/*
 * Runs write jobs on a pool of threads: Add queues a job and wakes a worker, Work takes jobs in
 * order and records their outcomes, and Finish joins the threads.
 */
#include "tools/PlaceholderTree/FileJobs.h"

#include <algorithm>

namespace PlaceholderTree {

FileJobs::FileJobs(unsigned Workers) {
  for (unsigned Each = 0; Each < std::max(1u, Workers); ++Each) Threads.emplace_back([this] { Work(); });
}

// After an explicit Finish, Threads is empty and nothing is joined twice.
FileJobs::~FileJobs() { Finish(); }

void FileJobs::Add(std::string File, std::function<bool()> Write) {
  {
    std::lock_guard Guard(Lock);
    Pending.emplace(std::move(File), std::move(Write));
  }
  Wake.notify_one();
}

void FileJobs::Finish() {
  {
    std::lock_guard Guard(Lock);
    bFinishing = true;
  }
  Wake.notify_all();
  for (std::thread& Thread : Threads) Thread.join();
  Threads.clear();
}

void FileJobs::Work() {
  for (;;) {
    std::pair<std::string, std::function<bool()>> Job;
    {
      std::unique_lock Guard(Lock);
      Wake.wait(Guard, [this] { return bFinishing || !Pending.empty(); });
      // Finishing alone does not end a worker; pending jobs run first.
      if (Pending.empty()) return;
      Job = std::move(Pending.front());
      Pending.pop();
    }
    const bool bWritten = Job.second();
    std::lock_guard Guard(Lock);
    if (bWritten) {
      ++WrittenCount;
    } else {
      Failed.push_back(std::move(Job.first));
    }
  }
}

}  // namespace PlaceholderTree
