/*
 * Plays one sound at a time on an OpenAL source. A short sound attaches the backend's shared
 * buffer; a long one is decoded in chunks, whose buffers go from FreeBuffers to Queued in FillRing
 * and come back in RecycleProcessed. Update must run every frame to keep the ring full and to
 * report the end. An end already known in Play is held in bEndPending until that Update.
 */
#include "Platform/Audio/OpenAlVoice.h"

#include <algorithm>
#include <cmath>

#include "Platform/Audio/Decibels.h"
#include "Platform/Audio/OpenAlBackend.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Math.h"

namespace platform {

OpenAlVoice::OpenAlVoice(OpenAlBackend& backend, bool bPositional) : Backend(backend), bPositional(bPositional) {
  // Clears an older error, so that the check below speaks only for alGenSources.
  alGetError();
  alGenSources(1, &Source);
  if (alGetError() != AL_NO_ERROR) {
    // Source 0 marks a voice that got nothing from OpenAL; the destructor then has nothing to
    // free.
    Source = 0;
    return;
  }
  alGenBuffers(static_cast<ALsizei>(Ring.size()), Ring.data());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteSources(1, &Source);
    Source = 0;
    return;
  }
  FreeBuffers.assign(Ring.begin(), Ring.end());
  // Positions count from the listener, so SetPan can give a plain direction.
  alSourcei(Source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(Source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  // OpenAL holds gains at 1 unless told otherwise; our volumes go up to +24 dB.
  alSourcef(Source, AL_MAX_GAIN, static_cast<ALfloat>(DbToLinear(LoudestDb)));
  LogOpenAlError("OpenAlVoice");
}

OpenAlVoice::~OpenAlVoice() {
  if (Source == 0) return;
  // OpenAL refuses to delete a buffer that is still attached to a source, so the source lets go
  // first.
  Detach();
  alDeleteSources(1, &Source);
  alDeleteBuffers(static_cast<ALsizei>(Ring.size()), Ring.data());
}

void OpenAlVoice::Play(const std::shared_ptr<const AudioStream>& stream, double fromSeconds, bool bLoop) {
  Detach();
  Stream = stream;
  bLooping = bLoop;
  bActive = true;
  bPaused = false;
  bEndPending = false;
  if (fromSeconds >= stream->GetLength()) {
    bEndPending = true;
    return;
  }
  // 1.5 s at 44100 Hz is frame 66150. The upper bound keeps rounding just before the end from
  // giving a frame outside the sound.
  const auto startFrame = std::min(static_cast<int64_t>(fromSeconds * stream->GetSampleRate()),
                                   stream->GetFrameCount() - 1);
  if (stream->IsStreamed()) {
    Decoder = std::make_unique<StreamDecoder>(*stream, bPositional);
    if (!Decoder->IsOpen() || !Decoder->Seek(startFrame)) {
      Log::Line("ERROR: cannot stream " + stream->GetName());
      Decoder.reset();
      bEndPending = true;
      return;
    }
    // OpenAL would repeat only the chunks in the queue; a stream loops through the decoder in
    // FillRing instead.
    alSourcei(Source, AL_LOOPING, AL_FALSE);
    FillRing();
  } else {
    const ALuint buffer = Backend.BufferFor(stream, bPositional);
    if (buffer == 0) {
      bEndPending = true;
      return;
    }
    alSourcei(Source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(Source, AL_LOOPING, bLoop ? AL_TRUE : AL_FALSE);
    alSourcei(Source, AL_SAMPLE_OFFSET, static_cast<ALint>(startFrame));
  }
  alSourcePlay(Source);
  LogOpenAlError("Play");
}

void OpenAlVoice::Stop() {
  Detach();
  bActive = false;
  bPaused = false;
  bEndPending = false;
}

void OpenAlVoice::SetPaused(bool bPause) {
  if (!bActive || bPause == bPaused) return;
  bPaused = bPause;
  // With an end pending nothing was started on the source, so the flag is all there is to change.
  if (bEndPending) return;
  if (bPause) {
    alSourcePause(Source);
    return;
  }
  // A stream that ran dry while paused has stopped; Update decides between resuming and ending.
  ALint state = AL_STOPPED;
  alGetSourcei(Source, AL_SOURCE_STATE, &state);
  if (state == AL_PAUSED) alSourcePlay(Source);
}

void OpenAlVoice::SetLooping(bool bLoop) {
  bLooping = bLoop;
  if (!bActive) return;
  if (Decoder) {
    if (bLoop) bDecoderDone = false;  // a stream that had reached its end goes on from the start
  } else {
    alSourcei(Source, AL_LOOPING, bLoop ? AL_TRUE : AL_FALSE);
  }
}

void OpenAlVoice::SetVolumeDb(double db) {
  VolumeGain = DbToLinear(db);
  ApplyGain();
}

void OpenAlVoice::SetPitchScale(double pitch) { alSourcef(Source, AL_PITCH, static_cast<ALfloat>(pitch)); }

void OpenAlVoice::SetPan(double pan, double gain) {
  PanGain = gain;
  if (bPositional) {
    // Pan 0 gives (0, 0, -1), straight ahead; pan 1 gives (1, 0, 0), fully right; pan 0.5 gives
    // about (0.71, 0, -0.71). The point stays at distance 1.
    const double angle = pan * Pi / 2.0;
    alSource3f(Source, AL_POSITION, static_cast<ALfloat>(std::sin(angle)), 0.0f,
               static_cast<ALfloat>(-std::cos(angle)));
  }
  ApplyGain();
}

bool OpenAlVoice::Update(double) {
  if (!bActive) return false;
  // Tested before the pause, so a pending end is reported even when the player is paused.
  if (bEndPending) {
    Stop();
    return true;
  }
  if (bPaused) return false;
  if (Decoder) {
    // Recycling first lets the buffers just played be refilled in the same frame.
    RecycleProcessed();
    FillRing();
  }
  ALint state = AL_STOPPED;
  alGetSourcei(Source, AL_SOURCE_STATE, &state);
  if (state != AL_STOPPED) return false;
  // On a stopped source all older chunks were recycled above, so what is queued now is new sound.
  // An empty queue means the decoder had no more to give.
  if (Decoder && !Queued.empty()) {
    // The ring ran dry during a long frame: go on where the sound stopped.
    alSourcePlay(Source);
    return false;
  }
  Stop();
  return true;
}

double OpenAlVoice::GetPosition() const {
  if (!bActive || bEndPending) return 0.0;
  ALint offset = 0;
  alGetSourcei(Source, AL_SAMPLE_OFFSET, &offset);
  const double rate = Stream->GetSampleRate();
  if (!Decoder) return offset / rate;
  // A stream's offset counts from the first buffer still queued.
  int64_t frame = offset;
  // With two queued chunks of 22050 frames starting at 88200 and 110250, offset 25000 leaves 2950
  // in the second: frame 113200, about 2.57 s at 44100 Hz. Each chunk carries its own start, so
  // the position stays right across a loop.
  for (const QueuedChunk& chunk : Queued) {
    if (frame < chunk.FrameCount) return static_cast<double>(chunk.StartFrame + frame) / rate;
    frame -= chunk.FrameCount;
  }
  return Queued.empty() ? 0.0 : static_cast<double>(Queued.back().StartFrame + Queued.back().FrameCount) / rate;
}

void OpenAlVoice::Detach() {
  alSourceStop(Source);
  // Works only on a stopped source, and releases the whole queue at once, so every ring buffer is
  // free again.
  alSourcei(Source, AL_BUFFER, 0);
  Queued.clear();
  FreeBuffers.assign(Ring.begin(), Ring.end());
  Decoder.reset();
  bDecoderDone = false;
  Stream.reset();
}

void OpenAlVoice::FillRing() {
  // At least one frame, so that a chunk is never asked to be empty.
  const auto chunkFrames = std::max<int64_t>(1, static_cast<int64_t>(Decoder->GetSampleRate() * ChunkSeconds));
  const ALenum format = Decoder->GetChannels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  while (!FreeBuffers.empty() && !bDecoderDone) {
    if (!Decoder->Next(chunkFrames, bLooping, Scratch)) {
      bDecoderDone = true;
      break;
    }
    const ALuint buffer = FreeBuffers.back();
    FreeBuffers.pop_back();
    // OpenAL copies the samples, so Scratch can be reused for the next chunk.
    alBufferData(buffer, format, Scratch.Samples.data(), static_cast<ALsizei>(Scratch.Samples.size() * sizeof(int16_t)),
                 Decoder->GetSampleRate());
    alSourceQueueBuffers(Source, 1, &buffer);
    Queued.push_back({buffer, Scratch.StartFrame, Scratch.FrameCount});
  }
}

void OpenAlVoice::RecycleProcessed() {
  ALint processed = 0;
  alGetSourcei(Source, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0 && !Queued.empty(); --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(Source, 1, &buffer);
    // Buffers leave the source in the order they were queued, so the front entry is the one just
    // returned.
    Queued.pop_front();
    FreeBuffers.push_back(buffer);
  }
}

// The two gains multiply: -20 dB is 0.1, and with a pan gain of 0.8 the source gets 0.08. Both are
// kept, so changing one does not lose the other.
void OpenAlVoice::ApplyGain() { alSourcef(Source, AL_GAIN, static_cast<ALfloat>(VolumeGain * PanGain)); }

}  // namespace platform
