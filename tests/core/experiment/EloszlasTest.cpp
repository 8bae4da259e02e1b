// The box of a combination from hand-made columns: quartiles as the runner's
// summary interpolates them, Tukey's whiskers and outliers with their games,
// refused starts apart, and the same figures whatever order the rows came in.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/experiment/Eloszlas.h"

namespace {

TEredmeny Sor(std::uint64_t index, std::int64_t penz, bool vege = true) {
  TEredmeny e;
  e.index = index;
  e.mag = 100 + index;
  e.vege = vege;
  e.statisztika.vinkorPenz = penz;
  return e;
}

TEredmeny Elutasitott(std::uint64_t index) {
  TEredmeny e = Sor(index, 0, false);
  e.hiba = "List index out of bounds (6)";
  return e;
}

TDoboz Doboz(const std::vector<TEredmeny>& sorok) {
  TEloszlas eloszlas(TKimenet::VinkorPenz);
  for (const TEredmeny& sor : sorok)
    eloszlas.Hozzaad(sor);
  return eloszlas.Doboz();
}

} // namespace

TEST(Eloszlas, BoxesOfHandMadeColumns) {
  struct TEset {
    const char* nev;
    std::vector<std::int64_t> penzek;
    TDobozAbra vart;
    std::vector<std::uint64_t> kiugrok; // by index
  };
  const TEset esetek[] = {
      {"one game", {7}, {7, 7, 7, 7, 7, 7, 7, 7}, {}},
      {"all tied", {5, 5, 5, 5}, {5, 5, 5, 5, 5, 5, 5, 5}, {}},
      // Q1 = 2, Q3 = 4, fences -1 and 7: 100 is out, the whisker stops at 4.
      {"one high outlier", {1, 2, 3, 4, 100}, {1, 2, 3, 4, 100, 22, 1, 4}, {4}},
      // Ties at both quartiles; -50 and 90 beyond the fences of 10 +- 0.
      {"ties and both sides",
       {10, 10, 10, 10, 10, -50, 90},
       {-50, 10, 10, 10, 90, 90.0 / 7, 10, 10},
       {5, 6}},
      // Interpolated quartiles 2.5 and 7.75: fences -5.375 and 15.625 keep all.
      {"interpolated", {1, 2, 4, 7, 8, 14}, {1, 2.5, 5.5, 7.75, 14, 6, 1, 14}, {}},
  };
  for (const TEset& eset : esetek) {
    std::vector<TEredmeny> sorok;
    for (std::size_t i = 0; i < eset.penzek.size(); ++i)
      sorok.push_back(Sor(i, eset.penzek[i]));
    const TDoboz d = Doboz(sorok);
    ASSERT_TRUE(d.abra) << eset.nev;
    const TDobozAbra& a = *d.abra;
    const TDobozAbra& v = eset.vart;
    EXPECT_DOUBLE_EQ(a.min, v.min) << eset.nev;
    EXPECT_DOUBLE_EQ(a.also, v.also) << eset.nev;
    EXPECT_DOUBLE_EQ(a.median, v.median) << eset.nev;
    EXPECT_DOUBLE_EQ(a.felso, v.felso) << eset.nev;
    EXPECT_DOUBLE_EQ(a.max, v.max) << eset.nev;
    EXPECT_DOUBLE_EQ(a.atlag, v.atlag) << eset.nev;
    EXPECT_DOUBLE_EQ(a.bajuszAlso, v.bajuszAlso) << eset.nev;
    EXPECT_DOUBLE_EQ(a.bajuszFelso, v.bajuszFelso) << eset.nev;
    std::vector<std::uint64_t> kiugrok;
    for (const TPont& p : d.kiugrok) {
      EXPECT_EQ(p.mag, 100 + p.index);
      kiugrok.push_back(p.index);
    }
    EXPECT_EQ(kiugrok, eset.kiugrok) << eset.nev;
  }
}

TEST(Eloszlas, RefusedStartsCountAsGamesButHaveNoOutcome) {
  const TDoboz mind = Doboz({Elutasitott(0), Elutasitott(1)});
  EXPECT_EQ(mind.jatek, 2u);
  EXPECT_EQ(mind.elutasitott, 2u);
  EXPECT_EQ(mind.vegeArany, 0.0);
  EXPECT_FALSE(mind.abra);
  EXPECT_FALSE(TEloszlas(TKimenet::Lepes).Doboz().vegeArany);

  const TDoboz resz = Doboz({Sor(0, 30), Elutasitott(1), Sor(2, 10, false), Sor(3, 20)});
  EXPECT_EQ(resz.jatek, 4u);
  EXPECT_EQ(resz.elutasitott, 1u);
  EXPECT_DOUBLE_EQ(*resz.vegeArany, 0.5);
  EXPECT_DOUBLE_EQ(resz.abra->median, 20);

  TEloszlas vege(TKimenet::VegetErt);
  for (const TEredmeny& sor : {Sor(0, 0), Sor(1, 0, false), Sor(2, 0), Sor(3, 0)})
    vege.Hozzaad(sor);
  EXPECT_DOUBLE_EQ(vege.Doboz().abra->atlag, 0.75);
}

// Rows arrive in any order and between draws: the figures and the points are
// those of all rows at once.
TEST(Eloszlas, OrderAndArrivalInBatchesChangeNothing) {
  std::vector<TEredmeny> sorok;
  for (std::uint64_t i = 0; i < 200; ++i)
    sorok.push_back(Sor(i, static_cast<std::int64_t>((i * 7919) % 101) - (i % 13 == 0 ? 900 : 0)));
  const TDoboz egyben = Doboz(sorok);

  std::reverse(sorok.begin(), sorok.end());
  TEloszlas reszenkent(TKimenet::VinkorPenz);
  for (std::size_t i = 0; i < sorok.size(); ++i) {
    reszenkent.Hozzaad(sorok[i]);
    if (i % 37 == 0)
      reszenkent.Doboz();
  }
  const TDoboz& d = reszenkent.Doboz();
  EXPECT_EQ(d.abra->atlag, egyben.abra->atlag);
  EXPECT_EQ(d.abra->median, egyben.abra->median);
  EXPECT_EQ(d.kiugrok, egyben.kiugrok);
  EXPECT_FALSE(d.kiugrok.empty());
  EXPECT_TRUE(std::is_sorted(reszenkent.Pontok().begin(), reszenkent.Pontok().end(),
                             [](const TPont& a, const TPont& b) { return a.ertek < b.ertek; }));
}
