// The summary's figures from small known tables, its text, and the progress line.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/experiment/Osszegzes.h"

namespace {

TEredmeny Jatek(std::uint64_t lepes, bool vege, std::int64_t penz, std::string hiba = "") {
  TEredmeny e;
  e.lepes = lepes;
  e.vege = vege;
  e.statisztika.vinkorPenz = penz;
  e.hiba = std::move(hiba);
  return e;
}

} // namespace

TEST(Osszegzes, PercentilesInterpolateBetweenRanks) {
  struct TEset {
    std::vector<std::uint64_t> ertekek;
    double p;
    double vart;
  };
  const TEset esetek[] = {
      {{7}, 50, 7},
      {{7}, 90, 7},
      {{30, 10, 20}, 50, 20},
      {{40, 10, 30, 20}, 50, 25},
      {{40, 10, 30, 20}, 90, 37},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 90, 10},
      {{5, 5, 100}, 0, 5},
      {{5, 5, 100}, 100, 100},
  };
  for (TEset e : esetek)
    EXPECT_DOUBLE_EQ(*Percentilis(e.ertekek, e.p), e.vart) << e.p;
  std::vector<std::uint64_t> ures;
  EXPECT_FALSE(Percentilis(ures, 50));
}

// Steps count only for games that ended by themselves, money for every game
// that started; a refused game counts as a game that did not end.
TEST(Osszegzes, FiguresOfOneCombination) {
  TOsszegzo o;
  for (const TEredmeny& e :
       {Jatek(400, true, 500100), Jatek(1000, false, 20000), Jatek(100, true, 500400),
        Jatek(300, true, 501000), Jatek(0, false, 0, "List index out of bounds (6)")})
    o.Hozzaad(e);
  const TOsszegzes s = o.Osszegzes();
  EXPECT_EQ(s.jatek, 5u);
  EXPECT_EQ(s.elutasitott, 1u);
  EXPECT_DOUBLE_EQ(*s.vegeArany, 0.6);
  EXPECT_DOUBLE_EQ(*s.median, 300);
  EXPECT_DOUBLE_EQ(*s.p90, 380);
  EXPECT_DOUBLE_EQ(*s.atlagPenz, 380375);

  TOsszegzo semmi;
  semmi.Hozzaad(Jatek(0, false, 0, "hiba"));
  const TOsszegzes n = semmi.Osszegzes();
  EXPECT_DOUBLE_EQ(*n.vegeArany, 0);
  EXPECT_FALSE(n.median);
  EXPECT_FALSE(n.atlagPenz);
}

// A combination without games (none of them in this shard) has no share either.
TEST(Osszegzes, TableAlignsByCharacters) {
  TOsszegzo ketto, het, ures;
  ketto.Hozzaad(Jatek(10, true, 500000));
  ketto.Hozzaad(Jatek(30, false, 1000));
  het.Hozzaad(Jatek(0, false, 0, "hiba"));
  EXPECT_EQ(OsszegzesTabla({{"ebVSzam", {}}}, {{"2"}, {"Hétköznapi"}, {"3"}},
                           {ketto.Osszegzes(), het.Osszegzes(), ures.Osszegzes()}),
            "ebVSzam     játék  elutasítva  véget ért  medián lépés  90% lépés  átlagos pénz\n"
            "2           2      0           50.0%      10.0          10.0       250500.0\n"
            "Hétköznapi  1      1           0.0%       -             -          -\n"
            "3           0      0           -          -             -          -\n");
}

TEST(Osszegzes, ProgressLine) {
  EXPECT_EQ(HaladasSor(12, 400, 2), "12/400 játék, 6.0 játék/s, hátra 1:04");
  EXPECT_EQ(HaladasSor(0, 400, 0), "0/400 játék, 0.0 játék/s, hátra ?");
}
