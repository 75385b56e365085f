#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class DecoderPool;
class Texture;
}  // namespace platform

// What the game's process holds around its levels: the memory policy, the picture decoder pool,
// the log, the window with its GL renderer and the sound device, and how the process ends. Main
// and the start-up and memory benchmarks open the process through it, so they measure what the
// game does.
class GameProcess {
 public:
  // Told as each step of the opening is done: "window", "renderer", "audio".
  using StepDone = std::function<void(const char* Step)>;

  // The memory policy and the decoder pool.
  GameProcess();
  // Closes what Open opened (the GL context before the window it was made on), then joins the
  // decoder pool's workers.
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Opens the log, the window, the GL renderer and the sound device; the logo decodes on the
  // pool meanwhile. From here on a quit signal or a lost display ends the process through the
  // process-end listeners. False (logged) when there is no window or no GL context.
  bool Open(const char* Argv0, const StepDone& Done = {});
  // The logo level holds the logo from its start on; the process lets go of its own hold.
  void ReleaseStartPictures() { StartPictures.clear(); }

 private:
  std::unique_ptr<platform::DecoderPool> Decoders;
  std::vector<std::shared_ptr<platform::Texture>> StartPictures;
  bool bOpened = false;
};
