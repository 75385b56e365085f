/*
 * Puts a logging layer over the silent voice: calls on a voice are appended to one log that the
 * backend's voices share, and those that affect timing then go on to the silent clock. Update runs
 * the clock first and logs an end only if the clock reports one. Voices keep a reference to the
 * backend's log, so the backend must outlive them.
 */
#include "Platform/Audio/RecordingBackend.h"

#include <cstdio>

namespace platform {

namespace {

class RecordingVoice final : public SilentVoice {
 public:
  RecordingVoice(const VoiceInfo& info, std::vector<AudioCall>& log) : Info(info), Log(log) {}

  // The stream must not be null: its name is read without a check.
  void Play(const std::shared_ptr<const AudioStream>& stream, double fromSeconds, bool bLoop) override {
    AudioCall& call = Record(AudioCall::Kind::Play);
    call.Sound = stream->GetName();
    call.Value = fromSeconds;
    call.bLoop = bLoop;
    SilentVoice::Play(stream, fromSeconds, bLoop);
  }
  void Stop() override {
    Record(AudioCall::Kind::Stop);
    SilentVoice::Stop();
  }
  void SetPaused(bool bPause) override {
    Record(bPause ? AudioCall::Kind::Pause : AudioCall::Kind::Resume);
    SilentVoice::SetPaused(bPause);
  }
  void SetLooping(bool bLoop) override {
    Record(AudioCall::Kind::Looping).bLoop = bLoop;
    SilentVoice::SetLooping(bLoop);
  }
  void SetVolumeDb(double db) override { Record(AudioCall::Kind::VolumeDb).Value = db; }
  void SetPitchScale(double pitch) override {
    Record(AudioCall::Kind::Pitch).Value = pitch;
    SilentVoice::SetPitchScale(pitch);
  }
  // Like the volume, pan and gain are only logged, because the silent voice ignores them.
  void SetPan(double pan, double gain) override {
    AudioCall& call = Record(AudioCall::Kind::Pan);
    call.Value = pan;
    call.Gain = gain;
  }
  // A looping sound wraps around without reporting an end, so it leaves no End entry.
  bool Update(double delta) override {
    const bool bEnded = SilentVoice::Update(delta);
    if (bEnded) Record(AudioCall::Kind::End);
    return bEnded;
  }

 private:
  // The returned reference points into the vector and holds only until the next Record or
  // ClearCalls, so callers fill in their fields at once.
  AudioCall& Record(AudioCall::Kind kind) {
    AudioCall& call = Log.emplace_back();
    call.Player = Info.Owner;
    call.PlayerName = Info.Name;
    call.What = kind;
    return call;
  }

  VoiceInfo Info;
  std::vector<AudioCall>& Log;
};

// Keeps six significant digits and drops trailing zeros: 0.0 gives "0", 1.50 gives "1.5".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

std::string AudioCall::ToString() const {
  std::string text = PlayerName + " ";
  switch (What) {
    case Kind::Play: return text + "play " + Sound + " from " + Number(Value) + (bLoop ? " loop" : "");
    case Kind::Stop: return text + "stop";
    case Kind::Pause: return text + "pause";
    case Kind::Resume: return text + "resume";
    case Kind::Looping: return text + "looping " + (bLoop ? "on" : "off");
    case Kind::VolumeDb: return text + "volume_db " + Number(Value);
    case Kind::Pitch: return text + "pitch " + Number(Value);
    case Kind::Pan: return text + "pan " + Number(Value) + " gain " + Number(Gain);
    case Kind::End: return text + "end";
  }
  return text;
}

std::unique_ptr<AudioVoice> RecordingBackend::CreateVoice(const VoiceInfo& info) {
  return std::make_unique<RecordingVoice>(info, Log);
}

std::vector<AudioCall> RecordingBackend::CallsOf(const Object* player) const {
  std::vector<AudioCall> calls;
  for (const AudioCall& call : Log) {
    if (call.Player == player) calls.push_back(call);
  }
  return calls;
}

std::vector<std::string> RecordingBackend::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(Log.size());
  for (const AudioCall& call : Log) lines.push_back(call.ToString());
  return lines;
}

}  // namespace platform
