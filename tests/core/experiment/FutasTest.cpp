// A run in the background gives the runner's rows for any number of threads,
// after a pause and resume, and, when cancelled, whole rows only.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/experiment/Futas.h"

namespace {

// 2 x 2 combinations of 3 games, short enough for a test; some refused.
TTerv KisTerv(std::uint64_t jatekSzam = 3, std::uint64_t maxLepes = 400) {
  TKiserlet k;
  k.beallitasok = {{"ebBPenz", "5000"}};
  k.valtozok = {{"ebVSzam", {"3", "7"}}, {"cbEHangulat", {"Jókedvű", "Rosszkedvű"}}};
  k.jatekSzam = jatekSzam;
  k.elsoMag = 40;
  k.maxLepes = maxLepes;
  std::string hiba;
  return *TTerv::Keszit(k, {}, hiba);
}

// The rows the runner writes for the plan.
std::vector<std::string> RunnerSorai(const TTerv& terv) {
  std::vector<std::string> sorok;
  terv.Futtat(
      1, [&](const std::string& sor) { sorok.push_back(sor); }, [](std::uint64_t) {});
  return sorok;
}

// Every row until the run ends; the rows come before the end is told.
std::vector<TEredmeny> Vegig(TFutas& futas) {
  std::vector<TEredmeny> sorok;
  for (;;) {
    const bool vege = futas.Haladas().vege;
    for (TEredmeny& e : futas.Atvesz())
      sorok.push_back(std::move(e));
    if (vege)
      return sorok;
    std::this_thread::yield();
  }
}

std::vector<std::string> Csv(const TTerv& terv, const std::vector<TEredmeny>& sorok) {
  std::vector<std::string> csv;
  for (const TEredmeny& e : sorok)
    csv.push_back(terv.CsvSor(e));
  return csv;
}

} // namespace

TEST(Futas, RowsAreTheRunnersForEveryThreadCountAndAfterAPause) {
  const TTerv terv = KisTerv();
  const std::vector<std::string> vart = RunnerSorai(terv);
  ASSERT_EQ(vart.size(), 12u);
  for (unsigned szalak : {1u, 2u, 3u}) {
    TFutas futas(terv, szalak);
    EXPECT_EQ(Csv(terv, Vegig(futas)), vart) << szalak;
    const THaladas h = futas.Haladas();
    EXPECT_EQ(h.kesz, 12u);
    EXPECT_FALSE(h.reszleges);
    EXPECT_EQ(h.HatraMasodperc(), 0.0);
  }
  TFutas futas(terv, 2);
  futas.Szunet();
  EXPECT_TRUE(futas.Haladas().szunetel || futas.Haladas().vege);
  futas.Folytat();
  futas.Szunet();
  futas.Folytat();
  EXPECT_EQ(Csv(terv, Vegig(futas)), vart);
}

// Cancelled with games in play: the rows kept are whole, each the runner's
// row of its game, in game order, and the run says it is partial.
TEST(Futas, ACancelledRunKeepsWholeRowsOnly) {
  const TTerv terv = KisTerv(50, 3000);
  std::map<std::uint64_t, std::string> vart;
  const std::vector<std::string> mind = RunnerSorai(terv);
  for (std::uint64_t i = 0; i < mind.size(); ++i)
    vart[i] = mind[i];

  TFutas futas(terv, 2);
  futas.Szunet();
  futas.Folytat();
  while (futas.Haladas().kesz < 3)
    std::this_thread::yield();
  futas.Megszakit();
  const std::vector<TEredmeny> sorok = Vegig(futas);
  const THaladas h = futas.Haladas();
  EXPECT_TRUE(h.vege);
  EXPECT_TRUE(h.reszleges);
  EXPECT_GE(sorok.size(), 3u);
  EXPECT_LT(sorok.size(), 200u);
  for (std::size_t i = 0; i < sorok.size(); ++i) {
    EXPECT_EQ(terv.CsvSor(sorok[i]), vart[sorok[i].index]);
    if (i > 0) {
      EXPECT_LT(sorok[i - 1].index, sorok[i].index);
    }
  }
}

// A pause holds the games in play too; a cancel wakes a paused run.
TEST(Futas, ACancelEndsAPausedRun) {
  TFutas futas(KisTerv(50, 1000000), 2);
  futas.Szunet();
  futas.Megszakit();
  Vegig(futas);
  EXPECT_TRUE(futas.Haladas().reszleges);
  EXPECT_FALSE(futas.Haladas().szunetel);
}
