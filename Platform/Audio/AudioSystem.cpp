#include "Platform/Audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Audio/OpenAlBackend.h"
#include "Platform/Audio/SilentBackend.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Window.h"

namespace platform {

namespace {

struct AudioState {
  std::unique_ptr<AudioBackend> Output;
  std::vector<AudioPlayer*> Players;
  Vec2 WindowSize{1920.0, 1080.0};
};

// Never destroyed: players that outlive static destruction must still find their registry.
AudioState& State() {
  static AudioState* state = new AudioState();
  return *state;
}

}  // namespace

void AudioSystem::OpenDevice() {
  // One OpenAL device at a time: the old one goes before the new one is opened.
  SetBackend(nullptr);
  std::unique_ptr<OpenAlBackend> device = OpenAlBackend::Open();
  if (!device) {
    Log::Line("WARNING: no audio device, sound is silent");
    SetBackend(nullptr);
    return;
  }
  Log::Line("Audio device: " + device->GetDeviceName());
  SetBackend(std::move(device));
}

void AudioSystem::CloseDevice() { SetBackend(nullptr); }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  AudioState& state = State();
  // Voices die before the backend that made them.
  for (AudioPlayer* player : state.Players) player->DetachVoice();
  state.Output.reset();
  state.Output = backend ? std::move(backend) : std::make_unique<SilentBackend>();
  for (AudioPlayer* player : state.Players) {
    player->AttachVoice(state.Output->CreateVoice(VoiceInfo{player, player->GetName(), player->bIsPositional}));
  }
}

AudioBackend& AudioSystem::Backend() {
  AudioState& state = State();
  if (!state.Output) state.Output = std::make_unique<SilentBackend>();
  return *state.Output;
}

void AudioSystem::AttachTo(SceneTree& tree) {
  Node* root = tree.GetRoot();
  tree.AddFrameListener(root, [](double delta) { Update(delta); });
  SetWindowSize(Window::GetSize());
  Window::AddResizeListener(root, [](Vec2 size) { SetWindowSize(size); });
}

void AudioSystem::Update(double delta) {
  if (!(delta > 0.0)) delta = 0.0;
  std::vector<Ref<AudioPlayer>> ended;
  for (AudioPlayer* player : State().Players) {
    if (player->Advance(delta)) ended.emplace_back(player);
  }
  // Notices run after every player has moved on: a notice may start, stop or free any player.
  for (const Ref<AudioPlayer>& player : ended) {
    if (AudioPlayer* alive = player.Get()) alive->NotifyFinished();
  }
}

void AudioSystem::SetWindowSize(Vec2 size) {
  if (!(size.x > 0.0) || !(size.y > 0.0)) {
    Log::Line("ERROR: AudioSystem::SetWindowSize needs a size with area");
    return;
  }
  AudioState& state = State();
  state.WindowSize = size;
  for (AudioPlayer* player : state.Players) player->OnWindowResized();
}

Vec2 AudioSystem::GetWindowSize() { return State().WindowSize; }

std::unique_ptr<AudioVoice> AudioSystem::Register(AudioPlayer* player, const VoiceInfo& info) {
  State().Players.push_back(player);
  return Backend().CreateVoice(info);
}

void AudioSystem::Unregister(AudioPlayer* player) { std::erase(State().Players, player); }

}  // namespace platform
