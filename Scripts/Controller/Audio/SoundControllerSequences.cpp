// Sound sequences, random repeated sounds and the scrubbable sound of the sound controller.
#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Audio/ScrubbableSFXComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"

using platform::Log;

namespace {

// Vertical position of the random sounds as a fraction of the window; only their x position is
// drawn.
constexpr double RandomSoundHeight = 0.5;
// The first play of a random sequence comes after half a wait, so that a location does not
// stay quiet for the whole first wait.
constexpr double FirstRandomWaitFactor = 0.5;

// Equal bounds return at once, without taking a number from the shared random generator.
double DrawDelay(double MinDelay, double MaxDelay) {
  return MinDelay == MaxDelay ? MinDelay : platform::Random::Global().Real(MinDelay, MaxDelay);
}

}  // namespace

// Negative seconds count as 0. The wait is set before Start so that this run already uses it.
void SoundController::StartTimer(platform::Timer& Timer, double Seconds) {
  // A zero wait fires on the next frame rather than falling back to the timer's old wait.
  Timer.SetWaitTime(std::max(Seconds, 0.0));
  Timer.Start();
}

// The first sound starts within this call: three names with both delays at 0.5 start at 0, 0.5 and
// 1.0 seconds. Only the copy is shuffled, so the caller's list keeps its order.
void SoundController::PlaySoundSequence(const std::vector<std::string>& SoundNames, double MinDelay, double MaxDelay,
                                        bool bShouldRandomizeSounds, double VolumeMult, bool /*bShouldLoop*/,
                                        double FadeInTime, double PitchScale) {
  std::vector<std::string> Order = SoundNames;
  if (bShouldRandomizeSounds) platform::Random::Global().Shuffle(Order);
  PlaySoundSequenceStep(std::move(Order), 0, MinDelay, MaxDelay, VolumeMult, FadeInTime, PitchScale);
}

// Plays one sound and schedules the next step, so the delay is drawn afresh for each gap. The
// result of PlaySound is ignored: a sound that cannot play leaves a silence, and the rest still
// follow.
void SoundController::PlaySoundSequenceStep(std::vector<std::string> Order, size_t Step, double MinDelay,
                                            double MaxDelay, double VolumeMult, double FadeInTime,
                                            double PitchScale) {
  if (Step >= Order.size()) return;
  PlaySound(Order[Step], VolumeMult, false, FadeInTime, PitchScale);
  if (Step + 1 >= Order.size() || !IsInsideTree()) return;
  // The delay belongs to the controller: it dies with the level, never calling into a freed one.
  GetTree()->Delay(this, DrawDelay(MinDelay, MaxDelay),
                   [this, Order = std::move(Order), Step, MinDelay, MaxDelay, VolumeMult, FadeInTime, PitchScale] {
                     // The captured Order is const inside this lambda, so each step hands on a
                     // copy.
                     PlaySoundSequenceStep(Order, Step + 1, MinDelay, MaxDelay, VolumeMult, FadeInTime, PitchScale);
                   });
}

// A name already in a slot leaves the running sequence and its settings untouched; to change them,
// cancel it first. Name, data and timer of a sequence share one slot index, and the timer passes
// that index to ContinueRandomRepeatedDelayedSound.
void SoundController::PlayRandomRepeatedDelayedSound(const std::string& RandomSequenceName,
                                                     const std::vector<std::string>& RandomSounds,
                                                     double DelayTimeMin, double DelayTimeMax,
                                                     const std::vector<double>& VolumeAdjustArr,
                                                     const std::vector<double>& RelPosXMin,
                                                     const std::vector<double>& RelPosXMax, double FadeInTime,
                                                     double PitchScale, double VolumeVariance) {
  if (std::ranges::find(RandomRepeatedDelayedSoundNames, RandomSequenceName) !=
      RandomRepeatedDelayedSoundNames.end()) {
    return;
  }
  // A cleared name marks a free slot, as Ready and CancelRandomRepeatedDelayedSound leave it.
  const auto FreeSlot = std::ranges::find(RandomRepeatedDelayedSoundNames, std::string());
  // With every slot taken the first one is given up to the newcomer.
  const size_t Slot =
      FreeSlot == RandomRepeatedDelayedSoundNames.end() ? 0 : FreeSlot - RandomRepeatedDelayedSoundNames.begin();
  RandomRepeatedDelayedSoundNames[Slot] = RandomSequenceName;
  RandomRepeatedDelayedSoundsData[Slot] =
      RandomRepeatedDelayedSoundData{RandomSounds, DelayTimeMin, DelayTimeMax, VolumeAdjustArr, RelPosXMin,
                                     RelPosXMax,   FadeInTime,   PitchScale,   VolumeVariance};
  if (platform::Timer* SlotTimer = RandomDelayTimers[Slot].Get()) {
    // Bounds of 10 and 20 give a first wait between 5 and 10 seconds; later waits are not halved.
    StartTimer(*SlotTimer, platform::Random::Global().Real(DelayTimeMin, DelayTimeMax) * FirstRandomWaitFactor);
  }
}

// Plays one sound of the slot and starts its timer again, which keeps the sequence going until it
// is cancelled or its slot is given away.
void SoundController::ContinueRandomRepeatedDelayedSound(int Slot) {
  if (Slot < 0 || Slot >= NumRandomRepeatedDelayedSounds || !RandomRepeatedDelayedSoundsData[Slot]) return;
  // A copy, so a change to the slot during the play below cannot alter the values in use.
  const RandomRepeatedDelayedSoundData Data = *RandomRepeatedDelayedSoundsData[Slot];
  const size_t Count = Data.RandomSounds.size();
  // One Index picks from all four lists below, so their lengths must agree; a mismatch returns
  // before anything is played or the timer is started again.
  if (Data.VolumeAdjustArr.size() != Count) {
    Log::Line("ERROR: len(VolumeAdjustArr) != len(RandomSounds)");
    return;
  }
  if (Data.RelPosXMin.size() != Count) {
    Log::Line("ERROR: len(RelPosXMin) != len(RandomSounds)");
    return;
  }
  if (Data.RelPosXMax.size() != Count) {
    Log::Line("ERROR: len(RelPosXMax) != len(RandomSounds)");
    return;
  }
  if (Count == 0) {
    Log::Line("ERROR: len(RandomSounds) == 0");
    return;
  }
  platform::Random& Draw = platform::Random::Global();
  const size_t Index = Count == 1 ? 0 : static_cast<size_t>(Draw.Index(static_cast<int64_t>(Count)));
  const double RelPosX = Draw.Real(Data.RelPosXMin[Index], Data.RelPosXMax[Index]);
  // A variance of 0.5 gives a factor between 0.5 and 1.0, so the listed volume is the upper limit;
  // a negative variance turns the variation off.
  const double VolumeFactor = Data.VolumeVariance >= 0.0 ? Draw.Real(1.0 - Data.VolumeVariance, 1.0) : 1.0;
  PlayPositionSound(Data.RandomSounds[Index], {RelPosX, RandomSoundHeight}, Data.VolumeAdjustArr[Index] * VolumeFactor,
                    false, Data.FadeInTime, Data.PitchScale);
  // The next wait counts from this start, whether or not a player was free.
  if (platform::Timer* SlotTimer = RandomDelayTimers[Slot].Get()) {
    StartTimer(*SlotTimer, Draw.Real(Data.DelayTimeMin, Data.DelayTimeMax));
  }
}

void SoundController::CancelRandomRepeatedDelayedSound(const std::string& SoundName) {
  const auto Found = std::ranges::find(RandomRepeatedDelayedSoundNames, SoundName);
  // Free slots hold a cleared name, so an empty SoundName would match one of them; it is turned
  // away like an unknown name.
  if (SoundName.empty() || Found == RandomRepeatedDelayedSoundNames.end()) {
    Log::Line("WARNING: Didn't find any playing random sequenced sounds with name " + SoundName);
    return;
  }
  const size_t Slot = Found - RandomRepeatedDelayedSoundNames.begin();
  RandomRepeatedDelayedSoundNames[Slot].clear();
  // Without data ContinueRandomRepeatedDelayedSound returns at once for this slot. A sound of the
  // sequence that is already playing is not cut off.
  RandomRepeatedDelayedSoundsData[Slot].reset();
  if (platform::Timer* SlotTimer = RandomDelayTimers[Slot].Get()) SlotTimer->Stop();
}

// Prepares the scrubbable player without starting it; PlayScrubbableAudio later plays whatever was
// set up here last.
void SoundController::SetupScrubbableSound(const std::string& SoundName, platform::Vec2 SoundLeadingTop,
                                           double VolumeMult, double PitchScale, double AudioFadeTime,
                                           double LowestAudioFadeVolume) {
  ScrubbableSFXComponent* Player = SoundPlayerScrubbable.Get();
  if (Player == nullptr) {
    Log::Line("ERROR: SoundPlayerScrubbable is null in SetupScrubbableSound");
    return;
  }
  Player->AudioPlayer->SetStream(GetSoundData(SoundName));
  Player->AudioPlayer->SetLooping(false);
  // TargetVolume is in decibels, since SetSoundPlayerVolume answers the level it has just set.
  Player->TargetVolume = SetSoundPlayerVolume(Player, VolumeMult);
  Player->AudioPlayer->SetPitchScale(PitchScale);
  Player->AudioFadeTime = AudioFadeTime;
  Player->LowestAudioFadeVolume = LowestAudioFadeVolume;
  Player->SetupPosition(SoundLeadingTop);
  Player->ResizeComponent();
}

void SoundController::PlayScrubbableAudio(double PlayTime) {
  ScrubbableSFXComponent* Player = SoundPlayerScrubbable.Get();
  if (Player == nullptr) {
    Log::Line("ERROR: SoundPlayerScrubbable is null in PlayScrubbableAudio");
    return;
  }
  Player->PlayScrubbableAudio(PlayTime);
}
