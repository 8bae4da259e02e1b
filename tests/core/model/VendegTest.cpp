/*
 * Tests the guest: moving between seholsem and the bar, the order he draws and the tasting
 * outcome. Vendeg gives a guest outside and BentiVendeg one already inside. TScriptedRandom feeds
 * exact rolls so each order line and tasting band can be traced, and TNaploRandom records only the
 * order of reseeds and draws. Going home adds cHazaPenz, lowers the alcohol and resets the state
 * to -1, while the bar's list keeps the guest.
 */
#include "core/model/Random.h"
#include "tests/TesztVilag.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// ------------------------------------------------------------ moving

class VendegMegy : public VilagTeszt {};

// A refused entry changes neither the guest's place nor the bar's list.
TEST_F(VendegMegy, ClosedBarIsRefusedAndTheGuestIsNotListed) {
  TVendeg& vendeg = Vendeg();
  uzlet.SetNyitva(false);
  EXPECT_EQ(vendeg.Megy(uzlet), -1);
  EXPECT_EQ(&vendeg.GetHely(), &seholsem);
  EXPECT_EQ(uzlet.VendegSzam(), 0);
}

// A second Megy to the same bar returns 0 and does not list him again. A new guest has state -1
// and 20000 money.
TEST_F(VendegMegy, OpenBarListsTheGuestOnce) {
  TVendeg& vendeg = Vendeg();
  EXPECT_EQ(vendeg.Megy(uzlet), 1);
  EXPECT_EQ(&vendeg.GetHely(), &uzlet);
  EXPECT_EQ(vendeg.Megy(uzlet), 0);
  EXPECT_EQ(uzlet.VendegSzam(), 1);
  EXPECT_EQ(uzlet.GetVendeg(0), &vendeg);
  EXPECT_EQ(vendeg.GetAllapot(), -1);
  EXPECT_EQ(vendeg.GetPenz(), 20000);
}

// A refused move keeps the guest inside with his state and money, so it is not treated as going
// home.
TEST_F(VendegMegy, CellarAndShopAreRefused) {
  TVendeg& vendeg = BentiVendeg();
  vendeg.SetAllapot(3);
  for (THely* hely : {static_cast<THely*>(&pince), static_cast<THely*>(&szakbolt)}) {
    EXPECT_EQ(vendeg.Megy(*hely), -1);
    EXPECT_EQ(&vendeg.GetHely(), &uzlet);
    EXPECT_EQ(vendeg.GetAllapot(), 3);
    EXPECT_EQ(vendeg.GetPenz(), 20000);
  }
}

TEST_F(VendegMegy, GoingHomeSobersEarnsAndResetsTheStateButStaysListed) {
  struct TEset {
    int alkohol;
    int utana;
  };
  TVendeg& vendeg = Vendeg("vendégmunkás", 0);
  int penz = 0;
  // Alcohol drops by 4 on the way home and stops at 0: 10 gives 6, 5 gives 1, and 3 and 4 give 0.
  for (const TEset& e : {TEset{3, 0}, {10, 6}, {4, 0}, {5, 1}, {0, 0}}) {
    ASSERT_EQ(vendeg.Megy(uzlet), 1);
    vendeg.SetAlkohol(e.alkohol);
    vendeg.SetAllapot(6);
    EXPECT_EQ(vendeg.Megy(seholsem), 1);
    penz += cHazaPenz;
    EXPECT_EQ(&vendeg.GetHely(), &seholsem);
    EXPECT_EQ(vendeg.GetAlkohol(), e.utana) << "from " << e.alkohol;
    EXPECT_EQ(vendeg.GetAllapot(), -1);
    EXPECT_EQ(vendeg.GetPenz(), penz);
  }
  EXPECT_EQ(uzlet.VendegSzam(), 1) << "the caller takes the guest off the list";
}

// 99999 plus cHazaPenz gives 100999, so cHazaPenz is 1000 and no cap applies.
TEST_F(VendegMegy, MoneyFromHomeIsNotCappedAt99999) {
  TVendeg& vendeg = BentiVendeg("borszakértô", 99999);
  EXPECT_EQ(vendeg.Megy(seholsem), 1);
  EXPECT_EQ(vendeg.GetPenz(), 100999);
}

// The money from home adds without a bound: it stops at INT_MAX.
TEST_F(VendegMegy, MoneyFromHomeSaturates) {
  // Only returns home lift the money past 99999: 2147384 of them from 99637
  // reach INT_MAX - 10.
  TVendeg& vendeg = Vendeg("borszakértô", 99637);
  // The guest never leaves seholsem, yet each Megy to it adds 1000 and returns 0. 99637 + 2147384
  // × 1000 = 2147483637 = INT_MAX - 10, so the next return is capped at INT_MAX.
  for (int i = 0; i < 2147384; ++i)
    vendeg.Megy(seholsem);
  ASSERT_EQ(vendeg.GetPenz(), INT_MAX - 10);
  EXPECT_EQ(vendeg.Megy(seholsem), 0);
  EXPECT_EQ(vendeg.GetPenz(), INT_MAX);
  vendeg.Megy(seholsem);
  EXPECT_EQ(vendeg.GetPenz(), INT_MAX);
}

// Records the calls made on the random source: 'R' a reseed, 'n' a draw.
class TNaploRandom final : public TRandom {
public:
  // Each draw returns 0, so every choice takes its first option while the log keeps the call
  // order.
  int Random(int) override {
    FNaplo += 'n';
    return 0;
  }
  void Randomize() override { FNaplo += 'R'; }
  std::string FNaplo;
};

class VendegRandom : public VilagTeszt {};

// Orders and tastings reseed the generator once, before their first draw;
// a guest outside the bar touches it not at all.
TEST_F(VendegRandom, OrderAndTastingReseedOnceBeforeRolling) {
  TVendeg& vendeg = Vendeg();
  TNaploRandom random;
  EXPECT_EQ(vendeg.Rendel(random), nullptr);
  vendeg.Kostol(Bor("Merlot"), random);
  EXPECT_EQ(random.FNaplo, "");
  ASSERT_EQ(vendeg.Megy(uzlet), 1);
  EXPECT_NE(vendeg.Rendel(random), nullptr);
  EXPECT_EQ(random.FNaplo, "Rnnn"); // one line: count, wine, liters
  random.FNaplo.clear();
  // A stock of 1 avoids the Kifogyott outcome, so the tasting reseeds and draws once.
  Bor("Merlot").SetMenny(1);
  vendeg.Kostol(Bor("Merlot"), random);
  EXPECT_EQ(random.FNaplo, "Rn");
}

// ------------------------------------------------------------ ordering

class Rendel : public VilagTeszt {};

TEST_F(Rendel, AGuestNotInABarOrdersNothingAndRollsNothing) {
  TVendeg& vendeg = Vendeg();
  TScriptedRandom random({0, 0, 0});
  EXPECT_EQ(vendeg.Rendel(random), nullptr);
  EXPECT_EQ(random.Remaining(), 3u);
  EXPECT_EQ(vendeg.GetAllapot(), -1);
}

TEST_F(Rendel, RollsTheCountThenWineAndLitersPerLine) {
  TVendeg& vendeg = BentiVendeg("szegedi tanár", 0); // money and alcohol are not looked at
  vendeg.SetAlkohol(10);
  vinkor.Leltaroz();
  // 2 lines: Merlot 5 liters, Szamorodni 3 liters.
  TScriptedRandom random({1, 0, 4, 5, 2});
  // The count roll plus one gives the number of lines. Each line then takes a wine roll and a
  // liter roll, with liters equal to roll + 1: 4 + 1 = 5 and 2 + 1 = 3.
  const std::unique_ptr<TKiszolgal> rendeles = vendeg.Rendel(random);
  ASSERT_NE(rendeles, nullptr);
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_EQ(vinkor.TennivaloSzam(), 2) << "the step queues the order";
  EXPECT_EQ(rendeles->GetNev(), "Kiszolgálás");
  EXPECT_EQ(rendeles->GetIdo(), 1);
  EXPECT_EQ(rendeles->GetVendeg(), &vendeg);
  ASSERT_EQ(rendeles->RendelesSzam(), 2);
  const TDolog& elso = rendeles->GetRendeles(0);
  const TDolog& masodik = rendeles->GetRendeles(1);
  EXPECT_EQ(elso.GetNev(), "Merlot");
  EXPECT_EQ(elso.GetEgyseg(), "liter");
  EXPECT_EQ(elso.GetMenny(), 5);
  EXPECT_EQ(elso.GetAr(), 330);
  EXPECT_EQ(masodik.GetNev(), "Szamorodni");
  EXPECT_EQ(masodik.GetMenny(), 3);
  EXPECT_EQ(masodik.GetAr(), 270);
  EXPECT_EQ(vendeg.GetAllapot(), -1) << "the guest phase counts the orders";
}

TEST_F(Rendel, EveryWineNumberGivesItsWineAndRepeatsStaySeparate) {
  TVendeg& vendeg = BentiVendeg();
  // 5 lines; wine by v mod 6 (9 wraps to Aszú), liters by v mod 5 + 1.
  TScriptedRandom random({4, 1, 0, 2, 6, 9, 3, 4, 4, 8, 2});
  const std::unique_ptr<TKiszolgal> uj = vendeg.Rendel(random);
  const TKiszolgal& rendeles = *uj;
  const std::vector<TTetel> vart{
      {"Bikavér", 1}, {"Kékfrankos", 2}, {"Aszú", 4}, {"Olaszrizling", 5}, {"Kékfrankos", 3}};
  ASSERT_EQ(rendeles.RendelesSzam(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rendeles.GetRendeles(i).GetNev(), vart[i].first) << i;
    EXPECT_EQ(rendeles.GetRendeles(i).GetMenny(), vart[i].second) << i;
    EXPECT_EQ(rendeles.GetRendeles(i).GetAr(), ListaAr(vart[i].first)) << i;
  }
}

// Over 300 seeded orders, every order stays within 1 to 5 lines of 1 to 5 liters at list price,
// and each line count from 1 to 5 occurs. Index 0 of hossz stays false.
TEST_F(Rendel, OrdersAlwaysHoldOneToFiveLinesOfOneToFiveLiters) {
  TVendeg& vendeg = BentiVendeg();
  TGeneratorRandom random(2024);
  std::vector<bool> hossz(6, false);
  for (int k = 0; k < 300; ++k) {
    const std::unique_ptr<TKiszolgal> uj = vendeg.Rendel(random);
    const TKiszolgal& rendeles = *uj;
    ASSERT_GE(rendeles.RendelesSzam(), 1);
    ASSERT_LE(rendeles.RendelesSzam(), 5);
    hossz[static_cast<std::size_t>(rendeles.RendelesSzam())] = true;
    for (int i = 0; i < rendeles.RendelesSzam(); ++i) {
      ASSERT_GE(rendeles.GetRendeles(i).GetMenny(), 1);
      ASSERT_LE(rendeles.GetRendeles(i).GetMenny(), 5);
      ASSERT_EQ(rendeles.GetRendeles(i).GetAr(), ListaAr(rendeles.GetRendeles(i).GetNev()));
    }
  }
  EXPECT_EQ(hossz, (std::vector<bool>{false, true, true, true, true, true}));
}

// ------------------------------------------------------------ tasting

class Kostolas : public VilagTeszt {
protected:
  // Everything starts at 10, so a used supply shows as 9 and the tasted wine stays 10.
  void SetUp() override { Keszlet(10); }
};

// Outside the bar the result is NemBorozo, and no roll, alcohol or supply is touched.
TEST_F(Kostolas, AGuestNotInABarTastesNothing) {
  TVendeg& vendeg = Vendeg();
  TScriptedRandom random({30});
  EXPECT_EQ(vendeg.Kostol(Bor("Merlot"), random), TKostolasEredmeny::NemBorozo);
  EXPECT_EQ(vendeg.GetAlkohol(), 0);
  EXPECT_EQ(Kellek("Sajt").GetMenny(), 10);
  EXPECT_EQ(random.Remaining(), 1u);
}

// A wine at 0 gives Kifogyott before any roll, so no supply is used.
TEST_F(Kostolas, AWineTheBarLacksIsNotTasted) {
  TVendeg& vendeg = BentiVendeg();
  Bor("Aszú").SetMenny(0);
  TScriptedRandom random({30});
  EXPECT_EQ(vendeg.Kostol(Bor("Aszú"), random), TKostolasEredmeny::Kifogyott);
  EXPECT_EQ(vendeg.GetAlkohol(), 0);
  EXPECT_EQ(random.Remaining(), 1u);
  for (int i = 0; i < uzlet.KellekSzam(); ++i)
    EXPECT_EQ(uzlet.GetKellek(i).GetMenny(), 10);
}

struct TKostolasEset {
  int dobas;
  int eredmeny;
  const char* fogy; // the supply used up, or null
};

std::ostream& operator<<(std::ostream& os, const TKostolasEset& e) {
  return os << "roll " << e.dobas << " -> " << e.eredmeny;
}

class KostolasSav : public Kostolas, public ::testing::WithParamInterface<TKostolasEset> {};

// Every roll raises the alcohol by one, from 4 to 5, and leaves the wine at 10. Only the band's
// supply drops by one.
TEST_P(KostolasSav, TheRollPicksTheBandAndTheWineIsNeverUsed) {
  const TKostolasEset& e = GetParam();
  TVendeg& vendeg = BentiVendeg();
  vendeg.SetAlkohol(4);
  TScriptedRandom random({static_cast<std::uint64_t>(e.dobas)});
  EXPECT_EQ(Kod(vendeg.Kostol(Bor("Bikavér"), random)), e.eredmeny);
  EXPECT_EQ(vendeg.GetAlkohol(), 5);
  EXPECT_EQ(Bor("Bikavér").GetMenny(), 10);
  for (const TArtetel& k : cKellekLista)
    EXPECT_EQ(Kellek(k.nev).GetMenny(), e.fogy && k.nev == e.fogy ? 9 : 10) << k.nev;
}

// Bands of 25: 0 to 24 give code 1, 25 to 49 Sajt, 50 to 74 Terítô (code 4) and 75 to 99 Pohár
// (code 3). 130 mod 100 = 30 lands in the Sajt band.
INSTANTIATE_TEST_SUITE_P(
    Kostolas, KostolasSav,
    ::testing::Values(TKostolasEset{0, 1, nullptr}, TKostolasEset{24, 1, nullptr},
                      TKostolasEset{25, 2, "Sajt"}, TKostolasEset{49, 2, "Sajt"},
                      TKostolasEset{50, 4, "Terítô"}, TKostolasEset{74, 4, "Terítô"},
                      TKostolasEset{75, 3, "Pohár"}, TKostolasEset{99, 3, "Pohár"},
                      TKostolasEset{130, 2, "Sajt"})); // rolls are taken mod 100

// An empty supply stays at 0, yet the outcome is still Sajt and the alcohol still rises.
TEST_F(Kostolas, AnEmptySupplyStillGivesItsOutcomeAndRaisesTheAlcohol) {
  TVendeg& vendeg = BentiVendeg();
  Kellek("Sajt").SetMenny(0);
  TScriptedRandom random({30});
  EXPECT_EQ(vendeg.Kostol(Bor("Merlot"), random), TKostolasEredmeny::Sajt);
  EXPECT_EQ(Kellek("Sajt").GetMenny(), 0);
  EXPECT_EQ(vendeg.GetAlkohol(), 1);
}

// At 10 the alcohol is not raised further.
TEST_F(Kostolas, AlcoholStopsAtTen) {
  TVendeg& vendeg = BentiVendeg();
  vendeg.SetAlkohol(10);
  TScriptedRandom random({0});
  EXPECT_EQ(vendeg.Kostol(Bor("Merlot"), random), TKostolasEredmeny::Sima);
  EXPECT_EQ(vendeg.GetAlkohol(), 10);
}

// This separate item has quantity 0, yet the result is Sima rather than Kifogyott, so the stock is
// looked up by name in the bar.
TEST_F(Kostolas, OnlyTheWinesNameIsUsed) {
  TVendeg& vendeg = BentiVendeg();
  const TDolog masik("Merlot", "hordó", 0, 1); // a different item of the same name
  TScriptedRandom random({0});
  EXPECT_EQ(vendeg.Kostol(masik, random), TKostolasEredmeny::Sima);
  EXPECT_EQ(vendeg.GetAlkohol(), 1);
}

} // namespace
