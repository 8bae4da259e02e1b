// The bucketed series: one step per bucket while they fit, then pairwise
// merging that keeps every minimum, maximum and inspection.

#include <gtest/gtest.h>

#include "core/series/VodrosSorozat.h"

namespace {

// Each column is derived from one value so that merges show up in every column: a value of 5 gives
// 5, -5, 10 and 0, making one column's maximum the next one's minimum.
TMinta Minta(std::int64_t lepes, std::int64_t ertek,
             std::optional<TEllenorzesFajta> ellenorzes = std::nullopt) {
  return {lepes, {ertek, -ertek, ertek * 2, 0}, ellenorzes};
}

} // namespace

TEST(VodrosSorozat, KeepsOneStepPerBucketWhileTheyFit) {
  TVodrosSorozat s(8);
  for (int i = 0; i < 8; ++i)
    s.Hozzaad(Minta(i, i * 10));
  ASSERT_EQ(s.Vodrok().size(), 8u);
  EXPECT_EQ(s.Szelesseg(), 1);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(s.Vodrok()[i].tol, i);
    EXPECT_EQ(s.Vodrok()[i].ig, i);
    EXPECT_EQ(s.Vodrok()[i].min, s.Vodrok()[i].max);
  }
}

// A spike in any bucket survives every merge, and the buckets stay bounded.
TEST(VodrosSorozat, MergesNeighboursKeepingMinimaMaximaAndInspections) {
  // With 16 buckets, 10000 steps cannot fit at width 512 (they would need 20 buckets), so the
  // width doubles to 1024, giving 10 buckets with the last one partial.
  constexpr int cLepesek = 10000;
  constexpr int cCsucs = 7777;
  TVodrosSorozat s(16);
  for (int i = 0; i < cLepesek; ++i) {
    const std::int64_t ertek = i == cCsucs ? 1000000 : i == 4321 ? -500 : i % 7;
    std::optional<TEllenorzesFajta> e;
    // Steps 0, 100, …, 9900 hold 100 inspections, and the 34 that are multiples of 300 are
    // rewards, so 66 are fines.
    if (i % 100 == 0)
      e = i % 300 == 0 ? TEllenorzesFajta::Jutalom : TEllenorzesFajta::Buntetes;
    s.Hozzaad(Minta(i, ertek, e));
    ASSERT_LE(s.Vodrok().size(), 16u);
  }
  const auto& v = s.Vodrok();
  EXPECT_EQ(s.Szelesseg(), 1024);
  EXPECT_EQ(v.front().tol, 0);
  EXPECT_EQ(v.back().ig, cLepesek - 1);
  std::int64_t max = 0, min = 0, buntetes = 0, jutalom = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i > 0) {
      EXPECT_EQ(v[i].tol, v[i - 1].ig + 1);
    }
    if (i + 1 < v.size()) {
      EXPECT_EQ(v[i].ig - v[i].tol + 1, s.Szelesseg());
    }
    if (v[i].tol <= cCsucs && cCsucs <= v[i].ig) {
      EXPECT_EQ(v[i].max[0], 1000000);
      // The negated column turns the spike into its minimum.
      EXPECT_EQ(v[i].min[1], -1000000);
      // Every 1024-step bucket passes through i % 7 == 0, so the spike's bucket still keeps 0 as
      // its minimum.
      EXPECT_EQ(v[i].min[0], 0);
    }
    max = std::max(max, v[i].max[0]);
    min = std::min(min, v[i].min[0]);
    buntetes += v[i].ellenorzesek[static_cast<std::size_t>(TEllenorzesFajta::Buntetes)];
    jutalom += v[i].ellenorzesek[static_cast<std::size_t>(TEllenorzesFajta::Jutalom)];
  }
  EXPECT_EQ(max, 1000000);
  EXPECT_EQ(min, -500);
  EXPECT_EQ(buntetes, 66);
  EXPECT_EQ(jutalom, 34);
}

TEST(VodrosSorozat, ClearsAndWritesItsBucketsAsCsv) {
  // The third sample overflows 2 buckets, so steps 0 and 1 merge into one bucket of width 2. The
  // Semmi inspection is counted in that bucket's first count column.
  TVodrosSorozat s(2);
  const std::uint64_t elotte = s.Valtozat();
  s.Hozzaad(Minta(0, 5));
  s.Hozzaad(Minta(1, 3, TEllenorzesFajta::Semmi));
  s.Hozzaad(Minta(2, 9));
  EXPECT_GT(s.Valtozat(), elotte);
  EXPECT_EQ(VodrokCsv(s),
            "lépéstől,lépésig,vinkor pénze min,vinkor pénze max,vendégek pénze min,"
            "vendégek pénze max,bor az üzletben (liter) min,bor az üzletben (liter) max,"
            "bor a pincében (liter) min,bor a pincében (liter) max,semmi,büntetés,jutalom\n"
            "0,1,3,5,-5,-3,6,10,0,0,1,0,0\n"
            "2,2,9,9,-9,-9,18,18,0,0,0,0,0\n");
  // Clearing the buckets also resets the width to 1.
  s.Torol();
  EXPECT_TRUE(s.Vodrok().empty());
  EXPECT_EQ(s.Szelesseg(), 1);
}
