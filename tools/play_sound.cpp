// Developer tool: plays one sound file through the platform's audio layer, as the game would.
//   play_sound FILE [--loop] [--db DB] [--pitch SCALE] [--from SECONDS] [--pan -1..1] [--seconds MAX]
// Prints the playback position twice a second and how the sound ended.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "Platform/Audio/AudioPlayer2D.h"
#include "Platform/Audio/AudioStream.h"
#include "Platform/Audio/AudioSystem.h"

namespace {

// The settings of one run; the defaults hold for options left out. Without a Pan the player's
// position is not touched.
struct Options {
  std::string File;
  bool bLoop = false;
  double Db = 0.0;
  double Pitch = 1.0;
  double From = 0.0;
  std::optional<double> Pan;
  double MaxSeconds = 30.0;
};

// An option with a value takes the next argument by advancing i. One that stands last without its
// value falls through to the end and fails, since its leading dashes keep it from being taken as
// the file. A second file name fails too.
bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const bool bHasValue = i + 1 < argc;
    if (argument == "--loop") {
      options.bLoop = true;
    } else if (argument == "--db" && bHasValue) {
      // The next argument is taken whatever it looks like, so "--db -6" works; text that is not a
      // number reads as 0.
      options.Db = std::atof(argv[++i]);
    } else if (argument == "--pitch" && bHasValue) {
      options.Pitch = std::atof(argv[++i]);
    } else if (argument == "--from" && bHasValue) {
      options.From = std::atof(argv[++i]);
    } else if (argument == "--pan" && bHasValue) {
      options.Pan = std::atof(argv[++i]);
    } else if (argument == "--seconds" && bHasValue) {
      options.MaxSeconds = std::atof(argv[++i]);
    } else if (options.File.empty() && argument.rfind("--", 0) != 0) {
      options.File = argument;
    } else {
      return false;
    }
  }
  return !options.File.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s FILE [--loop] [--db DB] [--pitch SCALE] [--from SECONDS] [--pan -1..1] [--seconds MAX]\n",
                 argv[0]);
    return 2;
  }
  // A file that cannot be opened gives empty bytes, with no message here; FromBytes decides
  // whether they make a stream.
  std::ifstream file(options.File, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto stream = platform::AudioStream::FromBytes(options.File, std::move(bytes));
  if (!stream) {
    std::fprintf(stderr, "cannot load %s\n", options.File.c_str());
    return 1;
  }
  std::printf("%s: %.3f s, %d Hz, %d channel(s), %s\n", options.File.c_str(), stream->GetLength(),
              stream->GetSampleRate(), stream->GetChannels(), stream->IsStreamed() ? "streamed" : "decoded whole");

  platform::AudioSystem::OpenDevice();
  // Declared outside the block because the callback writes to it and it is read once the player is
  // gone.
  bool bEnded = false;
  {
    // The block ends the player's life before the device is closed.
    platform::AudioPlayer2D player("PlaySound");
    const platform::Vec2 window = platform::AudioSystem::GetWindowSize();
    // Maps -1..1 onto the window's width, at mid height: in a window 1280 wide, -1 is 0, 0.5 is
    // 960 and 1 is 1280.
    if (options.Pan) player.SetPosition({(*options.Pan + 1.0) / 2.0 * window.x, window.y / 2.0});
    player.SetOnFinished(nullptr, [&] { bEnded = true; });
    player.SetVolumeDb(options.Db);
    player.SetPitchScale(options.Pitch);
    player.SetStream(stream);
    player.SetLooping(options.bLoop);
    player.Play(options.From);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    double nextReport = 0.0;
    // This loop drives the audio system itself, as there is no game loop to do so.
    while (player.IsPlaying()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
      const auto now = Clock::now();
      // Passes the time measured since the last pass, as a sleep may last longer than the 15 ms
      // asked for.
      platform::AudioSystem::Update(std::chrono::duration<double>(now - last).count());
      last = now;
      const double elapsed = std::chrono::duration<double>(now - start).count();
      // Asks again whether it plays, because the update just made may have ended the sound.
      if (elapsed >= nextReport && player.IsPlaying()) {
        std::printf("%6.2f s  position %.3f\n", elapsed, player.GetPlaybackPosition());
        std::fflush(stdout);
        // Steps by a fixed half second instead of counting from now, so late passes do not add up
        // to a drift.
        nextReport += 0.5;
      }
      // Bounds a looping sound as well; the loop condition then ends the run.
      if (elapsed > options.MaxSeconds) player.Stop();
    }
  }
  if (bEnded) {
    std::printf("ended by itself\n");
  } else {
    std::printf("stopped after %.1f s\n", options.MaxSeconds);
  }
  platform::AudioSystem::CloseDevice();
  return 0;
}
