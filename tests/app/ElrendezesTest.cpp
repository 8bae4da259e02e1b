/*
 * Checks that Elrendez places every window by the screen width in three bands: 800 to 1023, 1024
 * to 1279, and 1280 upward. Each band is tried at both ends. Below 800 KicsiKepernyo warns and no
 * layout is given.
 */
#include <gtest/gtest.h>

#include "app/Elrendezes.h"

namespace {

// Distinct sizes, so a position taken from the wrong window shows.
const TAblakMeretek cMeretek{{497, 600}, {300, 250}, {280, 200}, {290, 230}};

struct TEset {
  int szelesseg;
  TElrendezes vart;
};

class ElrendezesTest : public testing::TestWithParam<TEset> {};

TEST_P(ElrendezesTest, PlacesEveryWindowByTheScreenWidth) {
  const TEset& eset = GetParam();
  EXPECT_FALSE(KicsiKepernyo(eset.szelesseg));
  const std::optional<TElrendezes> e = Elrendez(eset.szelesseg, cMeretek);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->fo, eset.vart.fo);
  EXPECT_EQ(e->dolog, eset.vart.dolog);
  EXPECT_EQ(e->tennivalo, eset.vart.tennivalo);
  EXPECT_EQ(e->setup, eset.vart.setup);
  EXPECT_EQ(e->vendeg, eset.vart.vendeg);
  EXPECT_EQ(e->ellenor, eset.vart.ellenor);
}

const TElrendezes cKozepes{{0, 0}, {497, 0}, {497, 0}, {133, 138}, {497, 250}, {497, 250}};
const TElrendezes cNagy{{250, 77}, {-30, 327}, {-50, 77}, {209, 149}, {747, 77}, {747, 307}};
const TElrendezes cOrias{{409, 163}, {129, 413}, {109, 163}, {359, 357}, {906, 163}, {906, 393}};

// Both ends of each band, so an off-by-one at 1024 or 1280 picks the neighbouring layout and
// fails.
INSTANTIATE_TEST_SUITE_P(Szelessegek, ElrendezesTest,
                         testing::Values(TEset{800, cKozepes}, TEset{1023, cKozepes},
                                         TEset{1024, cNagy}, TEset{1279, cNagy},
                                         TEset{1280, cOrias}, TEset{2560, cOrias}));

TEST(Elrendezes, BelowEightHundredWarnsAndMovesNothing) {
  EXPECT_TRUE(KicsiKepernyo(799));
  EXPECT_FALSE(Elrendez(799, cMeretek));
  // A zero width is below 800 as well, so it also gives no layout.
  EXPECT_FALSE(Elrendez(0, cMeretek));
}

} // namespace
