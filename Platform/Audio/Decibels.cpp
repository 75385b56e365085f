/*
 * Converts between decibels and linear gain, with ClampDb bounding both directions.
 */
#include "Platform/Audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace platform {

double ClampDb(double db) {
  if (std::isnan(db)) return SilenceDb;
  return std::clamp(db, SilenceDb, LoudestDb);
}

double LinearToDb(double linear) {
  if (!(linear > 0.0)) return SilenceDb;
  return ClampDb(20.0 * std::log10(linear));
}

double DbToLinear(double db) {
  const double clamped = ClampDb(db);
  // Without this the floor would still sound faintly, at a gain of 0.0001.
  if (clamped <= SilenceDb) return 0.0;
  return std::pow(10.0, clamped / 20.0);
}

}  // namespace platform
