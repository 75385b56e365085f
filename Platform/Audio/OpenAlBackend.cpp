/*
 * Opens the OpenAL device and context, makes voices on them and caches one mixer buffer per
 * decoded sound and channel layout. Voices call back into BufferFor when they play a short sound,
 * and their own cleanup needs the context, so they must all be gone before the backend is
 * destroyed.
 */
#include "Platform/Audio/OpenAlBackend.h"

#include "Platform/Audio/OpenAlVoice.h"
#include "Platform/Audio/SilentBackend.h"
#include "Platform/Audio/SoundFile.h"
#include "Platform/Core/Log.h"

namespace platform {

namespace {
// The name OpenAL Soft gives its null driver's output.
constexpr const char* NullOutputName = "No Output";
}  // namespace

bool LogOpenAlError(const char* what) {
  // Reading the error also clears it, so one error is logged once.
  const ALenum error = alGetError();
  if (error == AL_NO_ERROR) return false;
  Log::Line("ERROR: OpenAL error " + std::to_string(error) + " in " + what);
  return true;
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(NullOutput nullOutput) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) return nullptr;
  // The extension's query names the actual output, which the comparison with NullOutputName relies
  // on.
  const ALCenum nameQuery =
      alcIsExtensionPresent(device, "ALC_ENUMERATE_ALL_EXT") ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER;
  const ALCchar* name = alcGetString(device, nameQuery);
  std::string deviceName = name != nullptr ? name : "";
  if (nullOutput == NullOutput::Refuse && deviceName == NullOutputName) {
    alcCloseDevice(device);
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
    if (context != nullptr) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  // Our pan law sets each source's gain itself; OpenAL only turns the direction into pan.
  alDistanceModel(AL_NONE);
  // Drops an error left by the setup, so that a later check does not report it as its own.
  alGetError();
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context, std::move(deviceName)));
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context, std::string deviceName)
    : Device(device), Context(context), DeviceName(std::move(deviceName)) {}

OpenAlBackend::~OpenAlBackend() {
  // Deleting buffers needs the current context, so they go first; the context is then released
  // before it is destroyed, and the device closes last.
  for (auto& [key, cached] : Buffers) alDeleteBuffers(1, &cached.Buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(Context);
  alcCloseDevice(Device);
}

std::unique_ptr<AudioVoice> OpenAlBackend::CreateVoice(const VoiceInfo& info) {
  auto voice = std::make_unique<OpenAlVoice>(*this, info.bPositional);
  if (voice->IsValid()) return voice;
  // Out of mixer sources: the player still keeps its time and its end notices, without sound.
  Log::Line("ERROR: OpenAL has no source left for " + info.Name + "; it plays silently");
  return std::make_unique<SilentVoice>();
}

ALuint OpenAlBackend::BufferFor(const std::shared_ptr<const AudioStream>& stream, bool bMono) {
  // OpenAL places only mono sounds in space, so a positional voice needs stereo mixed down. A mono
  // sound has the same key for both kinds of voice, while a stereo one may end up with two
  // buffers.
  const bool bDownmix = bMono && stream->GetChannels() == 2;
  const auto key = std::make_pair(stream.get(), bDownmix);
  auto found = Buffers.find(key);
  // A new sound can get the address of a freed one, so the pointer in the key is not enough; the
  // weak pointer proves it is the same sound.
  if (found != Buffers.end() && found->second.Stream.lock() == stream) return found->second.Buffer;

  // This also removes a stale entry under the same key, whose buffer would be lost when the entry
  // is overwritten below.
  DropBuffersOfFreedSounds();
  std::vector<int16_t> downmixed;
  if (bDownmix) {
    // Mixed down in a copy, because the sound's samples are shared by its players.
    downmixed = stream->GetSamples();
    DownmixStereoToMono(downmixed);
  }
  const std::vector<int16_t>& samples = bDownmix ? downmixed : stream->GetSamples();
  const ALenum format = (bDownmix || stream->GetChannels() == 1) ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
               stream->GetSampleRate());
  if (LogOpenAlError("BufferFor")) {
    alDeleteBuffers(1, &buffer);
    alGetError();
    return 0;
  }
  Buffers[key] = CachedBuffer{stream, buffer};
  return buffer;
}

void OpenAlBackend::DropBuffersOfFreedSounds() {
  for (auto it = Buffers.begin(); it != Buffers.end();) {
    if (it->second.Stream.expired()) {
      alDeleteBuffers(1, &it->second.Buffer);
      it = Buffers.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
