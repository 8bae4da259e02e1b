// Resuming is exact: N steps, save, load into a fresh program, M more steps
// print the same and end in the same state as N + M steps straight.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <random>

#include "core/model/Vilag.h"
#include "core/save/MentesFormatum.h"
#include "tests/core/save/TesztJatekok.h"

namespace {

constexpr int cJatekok = 3000;
constexpr int cReszek = 4; // ctest runs the parts side by side
constexpr unsigned cMaxLepes = 300;

std::string Mentes(const TFelvettJatek& j) { return MentesSzoveg(j.sz, j.random.GetAllapot()); }

void Leptet(TFelvettJatek& j, unsigned lepesek) {
  for (unsigned i = 0; i < lepesek && j.sz.Fut(); ++i)
    j.sz.Leptet();
}

// The moments worth resuming at, counted so that the test shows it met them.
struct TLefedes {
  int ellenorErkezett = 0; // the inspector arrived in the step just played
  int rendelesVar = 0;     // a guest's order is queued
  int naploVagott = 0;     // the log has dropped lines
};

void Szamol(const TFelvettJatek& j, TLefedes& lefedes) {
  const TVilag& v = *j.sz.Vilag();
  if (&v.gEllenor->GetHely() == v.gUzlet.get() && !v.gEllenor->GetVegzett())
    ++lefedes.ellenorErkezett;
  if (v.gVinkor->KiszolgalasSzam() > 0)
    ++lefedes.rendelesVar;
  if (j.sz.JatekBeallitasok().NaploMod() != nmOsszes &&
      j.sz.Naplo().Sorok().size() >= (j.sz.JatekBeallitasok().NaploMod() == nmOldal ? 19u : 100u))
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
    Leptet(egyben, n + m);
    elotte.Elindit();
    Leptet(elotte, n);
    if (!elotte.sz.Fut())
      continue; // ended by itself before the save: nothing to resume
    Szamol(elotte, lefedes);

    TFelvettJatek utana(999); // another seed, default settings
    utana.mentes.Folytat(MentesOlvas(Mentes(elotte)));
    utana.kimenet.clear(); // the restored lines, printed once already
    Leptet(utana, m);
    ASSERT_EQ(elotte.kimenet + utana.kimenet, egyben.kimenet) << "game " << jatek;
    ASSERT_EQ(utana.sz.Fut(), egyben.sz.Fut()) << "game " << jatek;
    if (egyben.sz.Fut()) {
      ASSERT_EQ(Mentes(utana), Mentes(egyben)) << "game " << jatek;
    }
    ASSERT_EQ(utana.sz.Naplo().Sorok(), egyben.sz.Naplo().Sorok()) << "game " << jatek;
    ASSERT_EQ(utana.ablakok.fo.panelek.tennivalok, egyben.ablakok.fo.panelek.tennivalok);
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
  Leptet(elotte, 150);
  ASSERT_TRUE(elotte.sz.Fut());
  elotte.sz.VendegValaszt(0);

  TFelvettJatek utana(1);
  utana.Elindit();
  utana.sz.TennivaloValaszt(0);
  utana.sz.Leallit();
  utana.mentes.Folytat(MentesOlvas(Mentes(elotte)));
  EXPECT_TRUE(utana.ablakok.fo.fut);
  EXPECT_EQ(utana.ablakok.fo.statusz, "Folyamatban...");
  EXPECT_EQ(utana.ablakok.fo.panelek.bNev, "Mentő Mátyás");
  EXPECT_EQ(utana.ablakok.fo.panelek.vendegek, elotte.ablakok.fo.panelek.vendegek);
  EXPECT_EQ(utana.ablakok.fo.panelek.uvSzam, "6");
  EXPECT_EQ(utana.ablakok.naplo.sorSzam, static_cast<int>(elotte.sz.Naplo().Sorok().size()));
  EXPECT_EQ(utana.ablakok.naplo.felsoSor, elotte.ablakok.naplo.felsoSor);
  // The loaded settings are the game's, and the next Start's.
  EXPECT_EQ(utana.sz.JatekBeallitasok(), elotte.beallitasok);
  EXPECT_EQ(utana.sz.GetBeallitasok(), elotte.beallitasok);
  EXPECT_EQ(utana.sz.JatekBeallitasok().Szoveg(TBeallitasKulcs::BNev), "Mentő Mátyás");
  EXPECT_EQ(utana.sz.Statisztika().ellenorLatogatas, elotte.sz.Statisztika().ellenorLatogatas);
  EXPECT_FALSE(utana.ablakok.tennivalo.latszik);
  EXPECT_FALSE(utana.ablakok.vendeg.latszik);
  EXPECT_FALSE(utana.ablakok.ellenor.latszik);
}

// The step number goes with the game and counts on; a file saved before
// steps were counted loads and counts from 0.
TEST(Folytatas, TheStepNumberGoesWithTheGame) {
  TFelvettJatek elotte(5);
  elotte.Elindit();
  Leptet(elotte, 150);
  ASSERT_TRUE(elotte.sz.Fut());
  const std::string mentes = Mentes(elotte);
  EXPECT_EQ(nlohmann::json::parse(mentes)["lepes"], 150);

  TFelvettJatek utana(1);
  utana.mentes.Folytat(MentesOlvas(mentes));
  EXPECT_EQ(utana.sz.LepesSzam(), 150);
  Leptet(utana, 1);
  EXPECT_EQ(utana.sz.LepesSzam(), 151);

  nlohmann::json regi = nlohmann::json::parse(mentes);
  regi.erase("lepes");
  TFelvettJatek regiJatek(1);
  regiJatek.mentes.Folytat(MentesOlvas(regi.dump(2)));
  EXPECT_EQ(regiJatek.sz.LepesSzam(), 0);
  Leptet(regiJatek, 2);
  EXPECT_EQ(regiJatek.sz.LepesSzam(), 2);
}

} // namespace
