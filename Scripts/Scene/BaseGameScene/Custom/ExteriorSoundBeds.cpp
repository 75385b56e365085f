/*
 * Holds the tables of random outdoor calls and the two functions that start and cancel them on a
 * scene. Each table is built on first use, kept for the rest of the run and lent out by reference,
 * so starting and cancelling read the same entries. The sequence name is the only link between the
 * two.
 */
#include "Scripts/Scene/BaseGameScene/Custom/ExteriorSoundBeds.h"

#include "Scripts/Scene/Base2D.h"

namespace {

// Each play varies between half and the full volume of its sound.
constexpr double SequenceVolumeVariance = 0.5;

}  // namespace

const std::vector<RandomSoundSequence>& GetAct1And2ExteriorSequences() {
  // Values are given by position in the order of the struct's fields, so reordering those fields
  // would shift them. Entries that stop after the volumes keep the default range of 0.2 to 0.8 and
  // pitch 1.0.
  static const std::vector<RandomSoundSequence> Sequences{
      {"crows", {"sfx_misc_crow_01", "sfx_misc_crow_02"}, 35.0, 80.0, {1.15, 0.0575}},
      {"birds",
       {"sfx_misc_birds1_01", "sfx_misc_birds1_02", "sfx_misc_birds1_03", "sfx_misc_birds1_04", "sfx_misc_birds1_05"},
       15.0,
       35.0,
       {0.9, 0.9, 0.9, 0.9, 0.9}},
  };
  return Sequences;
}

const std::vector<RandomSoundSequence>& GetAct3ExteriorSequences() {
  // "crows" is also a name in the Act 1 and Act 2 table, with other waits. That bed must be
  // cancelled first for the 45 to 90 given here to take effect.
  static const std::vector<RandomSoundSequence> Sequences{
      {"birds2",
       {"sfx_misc_birds2_01", "sfx_misc_birds2_02", "sfx_misc_birds2_03", "sfx_misc_birds2_04", "sfx_misc_birds2_05"},
       12.0,
       30.0,
       {0.35, 0.35, 0.35, 0.35, 0.35}},
      {"owl1", {"sfx_misc_owl1_01", "sfx_misc_owl1_02", "sfx_misc_owl1_03"}, 45.0, 100.0, {0.5, 1.0, 1.1}, 0.2, 0.65},
      {"chipmunk1",
       {"sfx_misc_chipmunk1_01", "sfx_misc_chipmunk1_02", "sfx_misc_chipmunk2_01"},
       30.0,
       75.0,
       {0.25, 0.25, 0.25},
       0.2,
       0.65},
      {"crows", {"sfx_misc_crow_01", "sfx_misc_crow_02"}, 45.0, 90.0, {1.15, 0.0575}},
      {"treecreak",
       {"sfx_misc_treecreak_01", "sfx_misc_treecreak_02", "sfx_misc_treecreak_03", "sfx_misc_treecreak_04"},
       20.0,
       35.0,
       {0.065, 0.065, 0.065, 0.065},
       0.2,
       0.8,
       0.75},
  };
  return Sequences;
}

void PlayRandomSoundSequences(Base2D& Scene, const std::vector<RandomSoundSequence>& Sequences,
                              double VolumeFactor) {
  for (const RandomSoundSequence& Sequence : Sequences) {
    std::vector<double> Volumes;
    Volumes.reserve(Sequence.Volumes.size());
    // Scaling goes into a copy because the table is shared: with a factor of 0.5 the owl's 0.5,
    // 1.0 and 1.1 become 0.25, 0.5 and 0.55.
    for (const double Volume : Sequence.Volumes) Volumes.push_back(Volume * VolumeFactor);
    // The controller takes a range for each sound, so the sequence's single one is repeated: owl1
    // gives 0.2 three times here and 0.65 three times below.
    const std::vector<double> RelPosXMin(Sequence.Sounds.size(), Sequence.RelPosXMin);
    const std::vector<double> RelPosXMax(Sequence.Sounds.size(), Sequence.RelPosXMax);
    Scene.PlayRandomRepeatedDelayedSound(Sequence.Name, Sequence.Sounds, Sequence.DelayTimeMin,
                                         Sequence.DelayTimeMax, Volumes, RelPosXMin, RelPosXMax, 0.0,
                                         Sequence.PitchScale, SequenceVolumeVariance);
  }
}

void CancelRandomSoundSequences(Base2D& Scene, const std::vector<RandomSoundSequence>& Sequences) {
  for (const RandomSoundSequence& Sequence : Sequences) Scene.CancelRandomRepeatedDelayedSound(Sequence.Name);
}
