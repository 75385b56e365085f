/*
 * Pins down the random source's exact draws, its ranges and its evenness. Fixed seeds make the
 * statistical checks repeatable, so they do not fail now and then by chance. Draws come one after
 * another from the same engine, so adding, removing or moving a call changes the values that
 * follow it.
 */
#include "Platform/Core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::Random;

TEST(RandomTest, DrawsAreTheSameOnEveryStandardLibrary) {
  // The engine's first output for its default seed is fixed by the standard: 14514284786278117030.
  Random standard(5489);
  // The remainder of that output by 1000 is its last three digits, 030.
  EXPECT_EQ(standard.Index(1000), 30);

  Random random(42);
  std::vector<int64_t> indices;
  for (int i = 0; i < 5; ++i) indices.push_back(random.Index(100));
  EXPECT_EQ(indices, (std::vector<int64_t>{6, 24, 50, 62, 81}));
  // These continue the sequence after the five indices above, and the shuffle below continues
  // after them.
  EXPECT_DOUBLE_EQ(random.Real(-1.0, 1.0), -0.81186337647432594);
  EXPECT_DOUBLE_EQ(random.Real(-1.0, 1.0), 0.14914060821652786);
  EXPECT_DOUBLE_EQ(random.Real(-1.0, 1.0), -0.25422460108763034);
  std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
  random.Shuffle(items);
  EXPECT_EQ(items, (std::vector<int>{8, 5, 6, 1, 3, 2, 4, 7}));
}

TEST(RandomTest, SameSeedSameSequenceAndTheGlobalSourceCanBeSeeded) {
  Random a(7), b(7), c(8);
  bool bDiffers = false;
  for (int i = 0; i < 20; ++i) {
    const int64_t drawn = a.Index(1'000'000);
    EXPECT_EQ(drawn, b.Index(1'000'000));
    // Once a difference is found, || stops drawing from c. a and b are drawn in every round, so
    // they stay in step.
    bDiffers = bDiffers || drawn != c.Index(1'000'000);
  }
  EXPECT_TRUE(bDiffers);

  Random::SeedGlobal(99);
  const double first = Random::Global().Real(0.0, 1.0);
  const int64_t second = Random::Global().Index(50);
  // A separate source with the same seed must give the global one's values, provided the draws are
  // made in the same order.
  Random reference(99);
  EXPECT_EQ(first, reference.Real(0.0, 1.0));
  EXPECT_EQ(second, reference.Index(50));
  Random::SeedGlobal(99);  // seeding again starts over
  EXPECT_EQ(Random::Global().Real(0.0, 1.0), first);
}

TEST(RandomTest, RealStaysInItsHalfOpenRange) {
  Random random(1);
  struct Range {
    double Lo, Hi;
  };
  // The last three are the hard ones. Between 1.0 and the next double only 1.0 itself is allowed,
  // so rounding up to hi would show. From -DBL_MAX to DBL_MAX, hi - lo overflows to infinity.
  // Below DBL_MIN there are only zero and subnormal numbers.
  const std::vector<Range> ranges = {
      {0.0, 1.0}, {-5.0, -4.0}, {30.0, 60.0}, {1.0, std::nextafter(1.0, 2.0)}, {-DBL_MAX, DBL_MAX}, {0.0, DBL_MIN},
  };
  for (const auto& [lo, hi] : ranges) {
    for (int i = 0; i < 5000; ++i) {
      const double value = random.Real(lo, hi);
      ASSERT_TRUE(std::isfinite(value));
      ASSERT_GE(value, lo);
      ASSERT_LT(value, hi);
    }
  }
  // An empty or reversed range, or one with an end that is not finite, answers lo.
  EXPECT_EQ(random.Real(2.0, 2.0), 2.0);
  EXPECT_EQ(random.Real(3.0, 1.0), 3.0);
  EXPECT_EQ(random.Real(0.0, INFINITY), 0.0);
  // NaN does not equal itself, so EXPECT_EQ could not check this answer.
  EXPECT_TRUE(std::isnan(random.Real(NAN, 1.0)));

  // Uniform: each tenth of [10, 20) gets about a tenth of the draws.
  std::vector<int> tenths(10, 0);
  // The cast cuts off the fraction, so 13.7 counts in slot 3. As 20 is never drawn, the slot is at
  // most 9.
  for (int i = 0; i < 100'000; ++i) ++tenths[static_cast<size_t>(random.Real(10.0, 20.0) - 10.0)];
  for (const int count : tenths) EXPECT_NEAR(count, 10'000, 500);
}

TEST(RandomTest, IndexCoversItsRangeEvenlyAndToleratesBadCounts) {
  Random random(2);
  // A count of zero or less has no valid index, and the answer is 0.
  for (const int64_t count : {int64_t{0}, int64_t{-1}, INT64_MIN}) EXPECT_EQ(random.Index(count), 0);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Index(1), 0);

  std::vector<int> counts(7, 0);
  for (int i = 0; i < 70'000; ++i) {
    const int64_t index = random.Index(7);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 7);
    ++counts[static_cast<size_t>(index)];
  }
  for (const int count : counts) EXPECT_NEAR(count, 10'000, 500);

  // With a count of 0.8 * 2^63 a plain modulo would hit the lower half three times out of five.
  const int64_t huge = INT64_MAX / 5 * 4;
  int lowerHalf = 0;
  for (int i = 0; i < 20'000; ++i) {
    const int64_t index = random.Index(huge);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, huge);
    lowerHalf += index < huge / 2;
  }
  EXPECT_NEAR(lowerHalf, 10'000, 400);
}

TEST(RandomTest, ShuffleGivesEveryOrderAlike) {
  Random random(3);
  std::vector<int> none;
  random.Shuffle(none);
  EXPECT_TRUE(none.empty());
  std::vector<std::string> one{"only"};
  random.Shuffle(one);
  EXPECT_EQ(one, std::vector<std::string>{"only"});

  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 60'000; ++i) {
    // Starts from the same order each time, so that one shuffle is measured and not the sum of
    // many. Three items have 3! = 6 orders, about 10,000 rounds for each.
    std::vector<int> items{1, 2, 3};
    random.Shuffle(items);
    ++orders[items];
  }
  ASSERT_EQ(orders.size(), 6u);
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 10'000, 500);

  std::vector<int> many(100);
  for (int i = 0; i < 100; ++i) many[static_cast<size_t>(i)] = i;
  std::vector<int> shuffled = many;
  random.Shuffle(shuffled);
  EXPECT_NE(shuffled, many);
  // Sorting must bring back the first list, which shows that no item was lost or doubled.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, many);
}

}  // namespace
