/*
 * Pins down how SaveDictionary keeps key order, compares its contents and turns away real numbers
 * that are not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Scripts/Manager/SaveStore/SaveDictionary.h"

using platform::Variant;

namespace {

TEST(SaveDictionaryTest, KeysKeepTheirFirstPlace) {
  SaveDictionary Values;
  Values.Set("b", 1);
  Values.Set("a", 2);
  Values.Set("b", "changed");
  EXPECT_EQ(Values.GetKeys(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(Values.Get("b"), Variant("changed"));
  EXPECT_TRUE(Values.Get("absent").IsNull());
  EXPECT_FALSE(Values.Contains("absent"));
}

TEST(SaveDictionaryTest, EqualityIgnoresOrderButNotKindOrNullKeys) {
  SaveDictionary First, Second;
  First.Set("a", 1);
  First.Set("b", 2.0);
  Second.Set("b", 2.0);
  Second.Set("a", 1);
  EXPECT_EQ(First, Second);
  // The integer 1 and the real 1.0 count as different values, so the kind of a value is part of
  // equality.
  Second.Set("a", 1.0);
  EXPECT_FALSE(First == Second);
  Second.Set("a", 1);
  // Get gives null for an absent key too, so a comparison by Get alone would miss this extra key.
  Second.Set("c", nullptr);
  EXPECT_FALSE(First == Second);
}

TEST(SaveDictionaryTest, NonFiniteRealsAreRefused) {
  SaveDictionary Values;
  Values.Set("v", 0.5);
  for (const double Bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(Values.Set("v", Bad));
    EXPECT_FALSE(Values.Set("new", Bad));
  }
  EXPECT_EQ(Values.Get("v"), Variant(0.5));
  EXPECT_FALSE(Values.Contains("new"));
}

}  // namespace
