// The recorder on scripted games: step 0 at Start, the quantities after each
// step, an inspection by its outcome, and the step that ends the game.

#include <gtest/gtest.h>

#include <vector>

#include "core/control/Kepernyo.h"
#include "core/control/Szimulacio.h"
#include "core/model/Arlista.h"
#include "core/series/Felvevo.h"
#include "tests/core/control/TesztJatek.h"

namespace {

// A game control with scripted rolls that tells the recorder of its steps.
struct TFelvettJatek {
  explicit TFelvettJatek(std::vector<std::uint64_t> dobasok) : random(std::move(dobasok)) {
    sim.SetFigyelo(&felvevo);
  }
  void Indit() {
    sim.SetBeallitasok(beallitasok);
    sim.Elindit();
  }
  void Lep() {
    sim.Leptet();
    sim.UzenetUtan();
  }
  TVilag& Vilag() { return *sim.Vilag(); }
  TVendeg& Vendeg(std::size_t i) { return *Vilag().gVendegek.at(i); }

  TNyersBeallitasok beallitasok;
  TScriptedRandom random;
  TKepernyo a;
  TSzimulacio sim{random, a};
  std::vector<TMinta> mintak;
  int indulas = 0;
  TFelvevo felvevo{[this](const TMinta& m) { mintak.push_back(m); }, [this] { ++indulas; }};
};

} // namespace

TEST(Felvevo, RecordsStepZeroAtStart) {
  TFelvettJatek j(Inditas());
  j.beallitasok.Set("ebVSzam", "3");
  j.beallitasok.Set("ebVPenz", "1234");
  j.Indit();
  ASSERT_EQ(j.mintak.size(), 1u);
  EXPECT_EQ(j.indulas, 1);
  EXPECT_EQ(j.mintak[0].lepes, 0);
  EXPECT_EQ(j.mintak[0].ertekek,
            (std::array<std::int64_t, cMennyisegSzam>{40000, 3 * 1234, 0, 6 * cKeszlet}));
  EXPECT_FALSE(j.mintak[0].ellenorzes);
}

TEST(Felvevo, TellsEachInspectionByItsOutcome) {
  struct TEset {
    const char* hangulat;
    bool reszeg;
    bool hiany;
    TEllenorzesFajta fajta;
    int penz; // the winemaker's money after the step
  };
  const TEset esetek[] = {
      {"Jókedvű", true, false, TEllenorzesFajta::Buntetes, 10000 - 4500},
      {"Jókedvű", false, false, TEllenorzesFajta::Jutalom, 10000 + 1500},
      {"Hétköznapi", true, false, TEllenorzesFajta::Semmi, 10000},
  };
  for (const TEset& e : esetek) {
    TFelvettJatek j(Inditas({99, 99, 99, 99, 99, 99, 99, 99}));
    TVilag& v = EllenorzesEset(j, e.hangulat, e.reszeg, e.hiany);
    v.gEllenor->Megy(*v.gUzlet);
    v.gEllenor->SetVegzett(false);
    j.Lep();
    ASSERT_EQ(j.mintak.size(), 2u) << e.hangulat;
    const TMinta& m = j.mintak[1];
    EXPECT_EQ(m.lepes, 1);
    EXPECT_EQ(m.ellenorzes, e.fajta) << e.hangulat;
    EXPECT_EQ(m.ertekek[0], e.penz) << e.hangulat;
    EXPECT_EQ(m.ertekek[1], j.Vendeg(0).GetPenz());
    EXPECT_EQ(m.ertekek[2], 6 * 3);
    // The next step holds no inspection: he leaves.
    j.Lep();
    ASSERT_EQ(j.mintak.size(), 3u);
    EXPECT_EQ(j.mintak[2].lepes, 2);
    EXPECT_FALSE(j.mintak[2].ellenorzes) << e.hangulat;
  }
}

// The step that makes the winemaker rich is recorded before the world goes.
TEST(Felvevo, RecordsTheStepThatEndsTheGame) {
  TFelvettJatek j(Inditas({99, 0}));
  j.beallitasok.Set("ebVSzam", "0");
  j.Indit();
  j.Vilag().gVinkor->SetPenz(cJatekVegePenz);
  j.Lep();
  EXPECT_FALSE(j.sim.Fut());
  ASSERT_EQ(j.mintak.size(), 2u);
  EXPECT_EQ(j.mintak[1].ertekek[0], cJatekVegePenz);
  EXPECT_EQ(j.felvevo.Lepes(), 1);
  // A new game starts from step 0 again.
  j.random = TScriptedRandom(Inditas());
  j.Indit();
  EXPECT_EQ(j.indulas, 2);
  EXPECT_EQ(j.mintak.back().lepes, 0);
  EXPECT_EQ(j.felvevo.Lepes(), 0);
}
