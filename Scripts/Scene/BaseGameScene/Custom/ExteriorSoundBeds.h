#pragma once

#include <string>
#include <vector>

class Base2D;

// One named sequence of a place's sound bed: after each random wait one of its sounds plays at a
// random horizontal place within the sequence's range, at its own volume.
struct RandomSoundSequence {
  std::string Name;
  std::vector<std::string> Sounds;
  double DelayTimeMin = 0.0;
  double DelayTimeMax = 0.0;
  // One per sound.
  std::vector<double> Volumes;
  double RelPosXMin = 0.2;
  double RelPosXMax = 0.8;
  double PitchScale = 1.0;
};

// The crows and birds of the Act 1 and Act 2 grounds.
const std::vector<RandomSoundSequence>& GetAct1And2ExteriorSequences();
// The birds, owl, chipmunks, crows and creaking trees of the Act 3 grounds, at their volumes
// before the Act 3 outdoor factors.
const std::vector<RandomSoundSequence>& GetAct3ExteriorSequences();

// Starts each sequence through the screen's sound controller, every volume times VolumeFactor. A
// sequence whose name already runs keeps its old settings, so walking from one outdoor place to
// the next never restarts the bed.
void PlayRandomSoundSequences(Base2D& Scene, const std::vector<RandomSoundSequence>& Sequences,
                              double VolumeFactor = 1.0);
void CancelRandomSoundSequences(Base2D& Scene, const std::vector<RandomSoundSequence>& Sequences);
