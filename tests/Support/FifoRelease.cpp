/*
 * Waits on a worker thread, then briefly opens a FIFO for writing to wake a blocked reader.
 */
#include "tests/Support/FifoRelease.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>

namespace testing_support {

FifoRelease::FifoRelease(std::filesystem::path fifo, std::chrono::milliseconds after)
    : Worker([fifo = std::move(fifo), after](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        // The predicate stays false, so only the timeout or a stop request ends the wait.
        wake.wait_for(lock, stop, after, [] { return false; });
        if (stop.stop_requested()) return;
        // Without a reader waiting, this fails at once and changes nothing.
        const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        // Closing at once gives the reader an end of file.
        if (fd >= 0) close(fd);
      }) {}

}  // namespace testing_support
