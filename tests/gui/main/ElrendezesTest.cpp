#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "gui/main/Elrendezes.h"

void PrintTo(const TTeglalap& t, std::ostream* os) {
  *os << t.left << ',' << t.top << ' ' << t.width << 'x' << t.height;
}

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

// An extra window among the windows as Elrendez puts them (frames of the
// sizes above; the chart 900 x 600 at most and 600 x 250 at least), with the
// extra windows already open.
struct TExtraEset {
  const char* nev;
  TMeret kepernyo;
  std::vector<TTeglalap> extrak;
  TMeret kivant, legkisebb;
  TTeglalap vart;
  enum { Semmitol, Extraktol, FotolIs, Mindentol } szabad; // what it keeps clear of
};

class ExtraHelyTest : public testing::TestWithParam<TExtraEset> {};

TEST_P(ExtraHelyTest, BesideTheMainWindowOnTheScreenClearOfTheOtherExtras) {
  const TExtraEset& eset = GetParam();
  const TElrendezes e = *Elrendez(eset.kepernyo.width, cMeretek);
  const TAblakHelyek ablakok{{e.fo.left, e.fo.top, 497, 600},
                             {{e.tennivalo.left, e.tennivalo.top, 300, 250},
                              {e.dolog.left, e.dolog.top, 280, 200},
                              {e.vendeg.left, e.vendeg.top, 290, 230},
                              {e.ellenor.left, e.ellenor.top, 290, 230}},
                             eset.extrak};
  const TTeglalap hely = ExtraHely(eset.kepernyo, ablakok, eset.kivant, eset.legkisebb);
  EXPECT_EQ(hely, eset.vart);
  const auto fedi = [&](const TTeglalap& a) {
    return hely.left < a.left + a.width && a.left < hely.left + hely.width &&
           hely.top < a.top + a.height && a.top < hely.top + hely.height;
  };
  for (const TTeglalap& extra : eset.extrak)
    EXPECT_TRUE(eset.szabad < TExtraEset::Extraktol || !fedi(extra));
  EXPECT_TRUE(eset.szabad < TExtraEset::FotolIs || !fedi(ablakok.fo));
  for (const TTeglalap& info : ablakok.infok)
    EXPECT_TRUE(eset.szabad < TExtraEset::Mindentol || !fedi(info));
  EXPECT_GE(hely.left, 0);
  EXPECT_GE(hely.top, 0);
  EXPECT_LE(hely.left + hely.width, eset.kepernyo.width);
  EXPECT_LE(hely.top + hely.height, eset.kepernyo.height);
}

const TTeglalap cGrafikon1280{380, 763, 900, 261};

INSTANTIATE_TEST_SUITE_P(
    Kepernyok, ExtraHelyTest,
    testing::Values(
        // The chart: no room beside the main window, so over it, screen-sized.
        TExtraEset{
            "800", {800, 600}, {}, {900, 600}, {600, 250}, {0, 0, 800, 600}, TExtraEset::Semmitol},
        TExtraEset{"1024",
                   {1024, 768},
                   {},
                   {900, 600},
                   {600, 250},
                   {124, 77, 900, 600},
                   TExtraEset::Semmitol},
        // Under the main window, clear of every info place, as wide as wanted.
        TExtraEset{
            "1280", {1280, 1024}, {}, {900, 600}, {600, 250}, cGrafikon1280, TExtraEset::Mindentol},
        // Of two places as large, the one touching the main window.
        TExtraEset{"2560",
                   {2560, 1600},
                   {},
                   {900, 600},
                   {600, 250},
                   {409, 763, 900, 600},
                   TExtraEset::Mindentol},
        // A second extra window: clear of everything where there is room (under
        // the info places, left of the chart), else over the info places rather
        // than over the chart; over it only where the chart fills the screen.
        TExtraEset{"1280, second",
                   {1280, 1024},
                   {cGrafikon1280},
                   {500, 400},
                   {300, 300},
                   {0, 613, 380, 400},
                   TExtraEset::Mindentol},
        TExtraEset{"1280, second, larger",
                   {1280, 1024},
                   {cGrafikon1280},
                   {500, 500},
                   {400, 450},
                   {0, 163, 409, 500},
                   TExtraEset::FotolIs},
        TExtraEset{"800, second",
                   {800, 600},
                   {{0, 0, 800, 600}},
                   {500, 400},
                   {300, 300},
                   {0, 0, 500, 400},
                   TExtraEset::Semmitol}),
    [](const testing::TestParamInfo<TExtraEset>& param) {
      std::string nev = param.param.nev;
      std::replace_if(
          nev.begin(), nev.end(), [](char c) { return !std::isalnum(c); }, '_');
      return nev;
    });
