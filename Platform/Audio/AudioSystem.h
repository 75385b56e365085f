#pragma once

#include <memory>

#include "Platform/Audio/AudioBackend.h"
#include "Platform/Core/Math.h"

namespace platform {

class AudioPlayer;
class SceneTree;

// The process's sound output and its players. Until a device is opened (or a backend set) the
// silent backend serves, so tests and tools never need a sound card.
class AudioSystem {
 public:
  // Opens the default device. Without one (no sound card, the null driver) the silent backend
  // takes over and one line says so; nothing waits for a device and nothing fails.
  static void OpenDevice();
  // Back to the silent backend, releasing the device.
  static void CloseDevice();
  // Replaces the backend (null: the silent one). Players keep their settings; a playback in
  // progress ends without an end notice.
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
  static AudioBackend& Backend();

  // Once per frame on the frame thread: keeps every player's time, refills streams, then
  // delivers the end notices of the sounds that ended by themselves.
  static void Update(double delta);
  // Drives Update from the tree's frames and follows the window's size, for the tree's life.
  static void AttachTo(SceneTree& tree);

  // The window size positional players pan against (a size without area is refused).
  static void SetWindowSize(Vec2 size);
  static Vec2 GetWindowSize();

 private:
  friend class AudioPlayer;
  static std::unique_ptr<AudioVoice> Register(AudioPlayer* player, const VoiceInfo& info);
  static void Unregister(AudioPlayer* player);
};

}  // namespace platform
