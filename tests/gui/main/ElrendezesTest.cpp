#include <gtest/gtest.h>

#include "gui/main/Elrendezes.h"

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

INSTANTIATE_TEST_SUITE_P(Szelessegek, ElrendezesTest,
                         testing::Values(TEset{800, cKozepes}, TEset{1023, cKozepes},
                                         TEset{1024, cNagy}, TEset{1279, cNagy},
                                         TEset{1280, cOrias}, TEset{2560, cOrias}));

TEST(Elrendezes, BelowEightHundredWarnsAndMovesNothing) {
  EXPECT_TRUE(KicsiKepernyo(799));
  EXPECT_FALSE(Elrendez(799, cMeretek));
  EXPECT_FALSE(Elrendez(0, cMeretek));
}

} // namespace

// The chart beside the windows as Elrendez puts them (frames of the sizes
// above), 900 x 600 at most and 400 x 300 at least.
struct TGrafikonEset {
  TMeret kepernyo;
  std::size_t nemFed; // how many windows, main first, it keeps clear of
  TMeret meret;
};

class GrafikonHelyTest : public testing::TestWithParam<TGrafikonEset> {};

TEST_P(GrafikonHelyTest, OnTheScreenBesideTheWindowsWhereThereIsRoom) {
  const TGrafikonEset& eset = GetParam();
  const TElrendezes e = *Elrendez(eset.kepernyo.width, cMeretek);
  const std::vector<TTeglalap> ablakok = {{e.fo.left, e.fo.top, 497, 600},
                                          {e.tennivalo.left, e.tennivalo.top, 300, 250},
                                          {e.dolog.left, e.dolog.top, 280, 200},
                                          {e.vendeg.left, e.vendeg.top, 290, 230},
                                          {e.ellenor.left, e.ellenor.top, 290, 230}};
  const TTeglalap g = GrafikonHely(eset.kepernyo, ablakok, {900, 600}, {400, 300});
  EXPECT_EQ(g.width, eset.meret.width);
  EXPECT_EQ(g.height, eset.meret.height);
  EXPECT_GE(g.left, 0);
  EXPECT_GE(g.top, 0);
  EXPECT_LE(g.left + g.width, eset.kepernyo.width);
  EXPECT_LE(g.top + g.height, eset.kepernyo.height);
  for (std::size_t i = 0; i < eset.nemFed; ++i) {
    const TTeglalap& a = ablakok[i];
    EXPECT_TRUE(g.left + g.width <= a.left || a.left + a.width <= g.left ||
                g.top + g.height <= a.top || a.top + a.height <= g.top)
        << "covers window " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, GrafikonHelyTest,
                         testing::Values(
                             // No room beside the main window: over it, screen-sized.
                             TGrafikonEset{{800, 600}, 0, {800, 600}},
                             TGrafikonEset{{1024, 768}, 0, {900, 600}},
                             // Room for a narrow chart left of the main window only.
                             TGrafikonEset{{1280, 1024}, 1, {409, 600}},
                             // Room beside them all.
                             TGrafikonEset{{2560, 1600}, 5, {900, 600}}));
