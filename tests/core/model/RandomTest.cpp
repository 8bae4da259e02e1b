#include "core/model/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

TEST(GeneratorRandom, StaysInRangeAndReachesEveryValue) {
  TGeneratorRandom random(7);
  std::vector<int> seen(6, 0);
  for (int i = 0; i < 6000; ++i) {
    const int v = random.Random(6);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    ++seen[static_cast<std::size_t>(v)];
  }
  for (int count : seen)
    EXPECT_GT(count, 800);
  EXPECT_EQ(random.Random(0), 0);
}

TEST(GeneratorRandom, SameSeedRepeatsAndReseedsDiffer) {
  TGeneratorRandom a(42), b(42);
  std::vector<int> first, second;
  for (int i = 0; i < 20; ++i) {
    first.push_back(a.Random(1000));
    second.push_back(b.Random(1000));
  }
  EXPECT_EQ(first, second);
  a.Randomize();
  b.Randomize();
  EXPECT_EQ(a.Random(1 << 30), b.Random(1 << 30));

  // A fixed seed keeps the base, as two clock reseeds in one tick do: only
  // the reseed counter makes the sequence after a reseed a new one.
  TGeneratorRandom c(42);
  c.Randomize();
  std::vector<int> ujra;
  for (int i = 0; i < 20; ++i)
    ujra.push_back(c.Random(1000));
  EXPECT_NE(ujra, first);
}

// Reseeding from the clock many times in a row, as a step does, must not hand
// out the same sequence twice even when the clock has not moved.
TEST(GeneratorRandom, ClockReseedsInOneTickGiveDifferentSequences) {
  TGeneratorRandom random;
  std::set<int> firsts;
  for (int i = 0; i < 1000; ++i) {
    random.Randomize();
    firsts.insert(random.Random(1 << 30));
  }
  EXPECT_GT(firsts.size(), 990u);
}

TEST(ScriptedRandom, YieldsValuesModuloAndIgnoresReseeds) {
  TScriptedRandom random({7, 250, 3});
  EXPECT_EQ(random.Random(5), 2);
  random.Randomize();
  EXPECT_EQ(random.Random(100), 50);
  EXPECT_EQ(random.Remaining(), 1u);
  EXPECT_EQ(random.Random(10), 3);
  EXPECT_THROW(random.Random(10), TRollsExhausted);
}

TEST(GeneratorRandom, ImportedStateGoesOnExactlyAndKeepsTheSeedKind) {
  TGeneratorRandom eredeti(42);
  eredeti.Randomize();
  eredeti.Random(100);
  TGeneratorRandom folytatas; // clock-seeded until the state arrives
  folytatas.SetAllapot(eredeti.GetAllapot());
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(folytatas.Random(1 << 30), eredeti.Random(1 << 30));
    eredeti.Randomize();
    folytatas.Randomize();
  }
  EXPECT_TRUE(folytatas.GetAllapot().fix);

  TGeneratorRandom oras;
  TGeneratorRandom masik(1);
  masik.SetAllapot(oras.GetAllapot());
  masik.Randomize(); // reads the clock again instead of repeating a base
  EXPECT_FALSE(masik.GetAllapot().fix);
  EXPECT_NE(masik.GetAllapot().alap, oras.GetAllapot().alap);
}
