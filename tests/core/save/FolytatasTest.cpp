// Resuming is exact: N steps, save, load into a fresh program, M more steps
// print the same and end in the same state as N + M steps straight.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <random>

#include "core/model/Vilag.h"
#include "core/series/Minta.h"
#include "tests/core/save/TesztJatekok.h"

namespace {

constexpr int cJatekok = 3000;
constexpr int cReszek = 4; // ctest runs the parts side by side
constexpr unsigned cMaxLepes = 300;

// Loads the document into the session; the lines it brings are not printed.
void Betolt(TFelvettJatek& j, const std::string& szoveg) {
  std::string hiba;
  ASSERT_TRUE(j.menet.BetoltSzoveg(szoveg, "teszt.vinkor", hiba)) << hiba;
}

// The moments worth resuming at, counted so that the test shows it met them.
struct TLefedes {
  int ellenorErkezett = 0; // the inspector arrived in the step just played
  int rendelesVar = 0;     // a guest's order is queued
  int naploVagott = 0;     // the log has dropped lines
};

void Szamol(const TFelvettJatek& j, TLefedes& lefedes) {
  const TVilag& v = *j.olvaso.Vilag();
  if (&v.gEllenor->GetHely() == v.gUzlet.get() && !v.gEllenor->GetVegzett())
    ++lefedes.ellenorErkezett;
  if (v.gVinkor->KiszolgalasSzam() > 0)
    ++lefedes.rendelesVar;
  const TNaploMod mod = j.olvaso.Beallitasok().NaploMod();
  if (mod != nmOsszes &&
      static_cast<std::size_t>(j.olvaso.NaploSorSzam()) >= (mod == nmOldal ? 19u : 100u))
    ++lefedes.naploVagott;
}

class FolytatasResz : public ::testing::TestWithParam<int> {};

TEST_P(FolytatasResz, ResumedGamesPlayOnExactlyAsIfNeverStopped) {
  TLefedes lefedes;
  for (int jatek = GetParam(); jatek < cJatekok; jatek += cReszek) {
    std::mt19937_64 g(static_cast<unsigned>(jatek));
    const unsigned n = static_cast<unsigned>(g() % (cMaxLepes + 1));
    const unsigned m = static_cast<unsigned>(g() % (cMaxLepes + 1));
    TFelvettJatek egyben(static_cast<std::uint64_t>(jatek));
    TFelvettJatek elotte(static_cast<std::uint64_t>(jatek));
    std::mt19937_64 g2 = g;
    VeletlenBeallitasok(egyben.beallitasok, g);
    VeletlenBeallitasok(elotte.beallitasok, g2);

    egyben.Elindit();
    egyben.Lep(n + m);
    elotte.Elindit();
    elotte.Lep(n);
    if (!elotte.olvaso.Fut())
      continue; // ended by itself before the save: nothing to resume
    Szamol(elotte, lefedes);

    TFelvettJatek utana(999); // another seed, default settings
    Betolt(utana, elotte.Mentes());
    utana.Lep(m);
    ASSERT_EQ(elotte.Kimenet() + utana.Kimenet(), egyben.Kimenet()) << "game " << jatek;
    ASSERT_EQ(utana.olvaso.Fut(), egyben.olvaso.Fut()) << "game " << jatek;
    if (egyben.olvaso.Fut()) {
      ASSERT_EQ(utana.Mentes(), egyben.Mentes()) << "game " << jatek;
    }
    ASSERT_EQ(utana.olvaso.NaploSorok(), egyben.olvaso.NaploSorok()) << "game " << jatek;
    ASSERT_EQ(utana.olvaso.Panelek().tennivalok, egyben.olvaso.Panelek().tennivalok);
  }
  EXPECT_GT(lefedes.ellenorErkezett, 0);
  EXPECT_GT(lefedes.rendelesVar, 0);
  EXPECT_GT(lefedes.naploVagott, 0);
}

INSTANTIATE_TEST_SUITE_P(Folytatas, FolytatasResz, ::testing::Range(0, cReszek));

// The load itself shows the game as it was: panes, status, commands, log
// view, settings; the info windows start closed.
TEST(Folytatas, LoadShowsTheGameAsItWasSaved) {
  TFelvettJatek elotte(5);
  elotte.beallitasok.Beallit("ebVSzam", "6");
  elotte.beallitasok.Beallit("rbSzaz", "1");
  elotte.beallitasok.Beallit("ebBNev", "Mentő Mátyás");
  elotte.Elindit();
  elotte.Lep(150);
  ASSERT_TRUE(elotte.olvaso.Fut());
  elotte.menet.VendegValaszt(0);

  TFelvettJatek utana(1);
  utana.Elindit();
  utana.menet.TennivaloValaszt(0);
  utana.menet.Leallit();
  Betolt(utana, elotte.Mentes());
  EXPECT_TRUE(utana.olvaso.Fut());
  EXPECT_EQ(utana.olvaso.Statusz(), "Folyamatban...");
  EXPECT_EQ(utana.olvaso.Panelek().bNev, "Mentő Mátyás");
  EXPECT_EQ(utana.olvaso.Panelek().vendegek, elotte.olvaso.Panelek().vendegek);
  EXPECT_EQ(utana.olvaso.Panelek().uvSzam, "6");
  EXPECT_EQ(utana.olvaso.NaploSorSzam(), elotte.olvaso.NaploSorSzam());
  EXPECT_EQ(utana.olvaso.NaploFelso(), elotte.olvaso.NaploFelso());
  // The loaded settings are the game's, and the next Start's.
  EXPECT_EQ(utana.olvaso.Beallitasok(), elotte.beallitasok);
  EXPECT_EQ(utana.olvaso.Beallitasok().Szoveg(TBeallitasKulcs::BNev), "Mentő Mátyás");
  EXPECT_EQ(utana.olvaso.Statisztika().ellenorLatogatas,
            elotte.olvaso.Statisztika().ellenorLatogatas);
  EXPECT_FALSE(utana.olvaso.Latszik(TInfo::Tennivalo));
  EXPECT_FALSE(utana.olvaso.Latszik(TInfo::Vendeg));
  EXPECT_FALSE(utana.olvaso.Latszik(TInfo::Ellenor));
}

// The chart's recorder starts afresh at a load: the loaded point is its
// step 0, whatever it had recorded before, and the steps count on from there.
TEST(Folytatas, LoadStartsTheSeriesAfreshAtTheLoadedPoint) {
  TFelvettJatek elotte(5);
  elotte.Elindit();
  elotte.Lep(150);
  ASSERT_TRUE(elotte.olvaso.Fut());

  TFelvettJatek utana(1);
  utana.Elindit();
  utana.Lep(40);
  utana.menet.Leallit();
  Betolt(utana, elotte.Mentes());
  const TVodrosSorozat& sorozat = utana.olvaso.Sorozat();
  ASSERT_EQ(sorozat.Vodrok().size(), 1u);
  const TVodor& pont = sorozat.Vodrok()[0];
  EXPECT_EQ(pont.tol, 0);
  EXPECT_EQ(pont.ig, 0);
  EXPECT_EQ(pont.min, Mennyisegek(*elotte.olvaso.Vilag()));
  EXPECT_EQ(pont.max, pont.min);
  utana.Lep(1);
  EXPECT_EQ(sorozat.Vodrok().size(), 2u);
  EXPECT_EQ(sorozat.Vodrok().back().tol, 1);
}

// The step number goes with the game and counts on; a file saved before
// steps were counted loads and counts from 0.
TEST(Folytatas, TheStepNumberGoesWithTheGame) {
  TFelvettJatek elotte(5);
  elotte.Elindit();
  elotte.Lep(150);
  ASSERT_TRUE(elotte.olvaso.Fut());
  const std::string mentes = elotte.Mentes();
  EXPECT_EQ(nlohmann::json::parse(mentes)["lepes"], 150);

  TFelvettJatek utana(1);
  Betolt(utana, mentes);
  EXPECT_EQ(utana.olvaso.LepesSzam(), 150);
  utana.Lep(1);
  EXPECT_EQ(utana.olvaso.LepesSzam(), 151);

  nlohmann::json regi = nlohmann::json::parse(mentes);
  regi.erase("lepes");
  TFelvettJatek regiJatek(1);
  Betolt(regiJatek, regi.dump(2));
  EXPECT_EQ(regiJatek.olvaso.LepesSzam(), 0);
  regiJatek.Lep(2);
  EXPECT_EQ(regiJatek.olvaso.LepesSzam(), 2);
}

} // namespace
