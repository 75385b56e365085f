#pragma once

#include <string>

namespace bench {

// A figure compares one benchmark against the physical limit measured in the same run, so the
// ratio holds on a noisy shared machine where absolute times do not.
struct Figure {
  std::string Title;
  std::string Measured;  // benchmark name
  std::string Limit;     // benchmark name of the limit
  double Goal;           // the ratio to stay under
  // For shares (a part of the limit), the goal is a fraction rather than a multiple.
  bool bIsShare = false;
  // When set, the figure compares these counters of the two runs instead of their times.
  std::string MeasuredCounter = {};
  std::string LimitCounter = {};
  std::string CounterUnit = "Mi";
  // When above 0, the goal is instead a budget: how far the measured time may exceed the limit.
  double BudgetUs = 0.0;
};

// Registers a figure; benchmarks register theirs at static initialisation.
bool AddFigure(Figure figure);

}  // namespace bench
