/*
 * Behaviour tests of the winemaker's planning, serving, fetching, shopping, closing and moving,
 * run against the world that the VilagTeszt fixture builds with a bar, a cellar, a shop and a
 * nowhere place, filled through helpers such as Keszlet, Bor, Kellek and Rendeles. Leltaroz reads
 * the bar's stock and queues shopping and fetch tasks. Kiszolgal works through queued orders and
 * reports a TKiszolgalasEredmeny. Borthoz and Vasarol carry out the first task of their kind at
 * the cellar or shop and bring the winemaker back to an open bar, while Bezar and Megy show which
 * guests and orders survive closing and leaving. Expected sums start from the winemaker's 40000
 * and a default guest's 20000.
 */
#include "tests/TesztVilag.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using TNevek = std::vector<std::string>;

// Name and quantity of every item of a fetch or shopping task, in order.
std::vector<TTetel> Tetelek(const TBorthoz& t) {
  std::vector<TTetel> tetelek;
  for (int i = 0; i < t.BorSzam(); ++i)
    tetelek.emplace_back(t.GetBor(i).GetNev(), t.GetBor(i).GetMenny());
  return tetelek;
}

// The same listing for shopping tasks, which name their items through KellekSzam and GetKellek
// instead.
std::vector<TTetel> Tetelek(const TVasarol& t) {
  std::vector<TTetel> tetelek;
  for (int i = 0; i < t.KellekSzam(); ++i)
    tetelek.emplace_back(t.GetKellek(i).GetNev(), t.GetKellek(i).GetMenny());
  return tetelek;
}

// ------------------------------------------------------------ planning

class Tervezes : public VilagTeszt {};

// From the fixture's starting stock, one plan queues a shopping task and then a fetch task, both
// with time 1.
TEST_F(Tervezes, StartOfGameQueuesEverySupplyThenEveryWine) {
  vinkor.Leltaroz();
  ASSERT_EQ(Tennivalok(), (TNevek{"Vásárlás", "Borhozás"}));
  EXPECT_EQ(vinkor.VasarlasSzam(), 1);
  EXPECT_EQ(vinkor.BorhozasSzam(), 1);
  EXPECT_EQ(vinkor.KiszolgalasSzam(), 0);

  const TVasarol& vasarlas = *vinkor.ElsoVasarlas();
  EXPECT_EQ(&vasarlas, &vinkor.GetTennivalo(0));
  EXPECT_EQ(vasarlas.GetIdo(), 1);
  // Jugs are ordered in 50s and the other supplies in 20s, in the order of cKellekLista, with
  // units and prices taken from that list.
  EXPECT_EQ(Tetelek(vasarlas),
            (std::vector<TTetel>{{"Kanna", 50}, {"Sajt", 20}, {"Pohár", 20}, {"Terítô", 20}}));
  for (int i = 0; i < vasarlas.KellekSzam(); ++i) {
    EXPECT_EQ(vasarlas.GetKellek(i).GetEgyseg(), cKellekLista[i].egyseg);
    EXPECT_EQ(vasarlas.GetKellek(i).GetAr(), cKellekLista[i].ar);
  }

  const TBorthoz& borhozas = *vinkor.ElsoBorhozas();
  EXPECT_EQ(&borhozas, &vinkor.GetTennivalo(1));
  ASSERT_EQ(borhozas.BorSzam(), 6);
  for (int i = 0; i < borhozas.BorSzam(); ++i) {
    EXPECT_EQ(borhozas.GetBor(i).GetNev(), cBorLista[i].nev);
    EXPECT_EQ(borhozas.GetBor(i).GetEgyseg(), "liter");
    EXPECT_EQ(borhozas.GetBor(i).GetMenny(), 20);
    EXPECT_EQ(borhozas.GetBor(i).GetAr(), cBorLista[i].ar);
  }
}

// The thresholds are strict: a supply at 9 is bought but one at 10 is not, and a wine at 5 is
// fetched but one at 6 is not. Jugs at 0 are still bought in a lot of 50.
TEST_F(Tervezes, OnlySuppliesBelowTenAndWinesBelowSixAreTaken) {
  Keszlet(50);
  Kellek("Sajt").SetMenny(9);
  Kellek("Pohár").SetMenny(10);
  Kellek("Kanna").SetMenny(0);
  Bor("Merlot").SetMenny(6);
  Bor("Aszú").SetMenny(5);
  vinkor.Leltaroz();
  ASSERT_EQ(vinkor.TennivaloSzam(), 2);
  EXPECT_EQ(Tetelek(*vinkor.ElsoVasarlas()), (std::vector<TTetel>{{"Kanna", 50}, {"Sajt", 20}}));
  EXPECT_EQ(Tetelek(*vinkor.ElsoBorhozas()), (std::vector<TTetel>{{"Aszú", 20}}));
}

// When nothing is below its threshold, no shopping or fetch task is queued, not even an empty one.
TEST_F(Tervezes, NothingLowQueuesNoEmptyTask) {
  Keszlet(10);
  for (int i = 0; i < uzlet.BorSzam(); ++i)
    uzlet.GetBor(i).SetMenny(6);
  vinkor.Leltaroz();
  EXPECT_EQ(vinkor.TennivaloSzam(), 0);
}

// Planning happens only in the bar; at the cellar Leltaroz queues nothing.
TEST_F(Tervezes, AwayFromTheBarPlansNothing) {
  ASSERT_EQ(vinkor.Megy(pince), 1);
  vinkor.Leltaroz();
  EXPECT_EQ(vinkor.TennivaloSzam(), 0);
}

TEST_F(Tervezes, AtMostThreeOfEachKindAndTheKindsAreCountedApart) {
  EXPECT_EQ(vinkor.ElsoVasarlas(), nullptr);
  EXPECT_EQ(vinkor.ElsoBorhozas(), nullptr);
  // The queued order does not count toward the limit, so four plans add three pairs and the fourth
  // adds nothing.
  Rendeles(nullptr, {{"Merlot", 1}});
  for (int i = 0; i < 4; ++i)
    vinkor.Leltaroz();
  EXPECT_EQ(Tennivalok(), (TNevek{"Kiszolgálás", "Vásárlás", "Borhozás", "Vásárlás", "Borhozás",
                                  "Vásárlás", "Borhozás"}));
  EXPECT_EQ(vinkor.VasarlasSzam(), 3);
  EXPECT_EQ(vinkor.BorhozasSzam(), 3);
  EXPECT_EQ(vinkor.KiszolgalasSzam(), 1);
  // ElsoVasarlas and ElsoBorhozas skip the order at index 0 and return the first task of their own
  // kind.
  EXPECT_EQ(vinkor.ElsoVasarlas(), &vinkor.GetTennivalo(1));
  EXPECT_EQ(vinkor.ElsoBorhozas(), &vinkor.GetTennivalo(2));
}

// Three shopping tasks do not block a fetch task, because each kind has its own limit of three.
TEST_F(Tervezes, ThreeShoppingTasksStillLeaveRoomForAFetch) {
  for (int i = 0; i < 3; ++i)
    vinkor.AddTennivalo(std::make_unique<TVasarol>(1));
  vinkor.Leltaroz();
  EXPECT_EQ(Tennivalok(), (TNevek{"Vásárlás", "Vásárlás", "Vásárlás", "Borhozás"}));
}

// ------------------------------------------------------------ serving

class Kiszolgalas : public VilagTeszt {
protected:
  // Every serving test starts with 50 of each wine and supply, so stock decides nothing unless a
  // test lowers it.
  void SetUp() override { Keszlet(50); }
};

// Tasks that are not orders are neither served nor removed by Kiszolgal.
TEST_F(Kiszolgalas, NothingToServeGivesMinusOne) {
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::Nincs);
  Keszlet(0);
  vinkor.Leltaroz();
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::Nincs);
  EXPECT_EQ(vinkor.TennivaloSzam(), 2);
}

// Away from the bar the order stays queued for later.
TEST_F(Kiszolgalas, AwayFromTheBarGivesMinusOneAndKeepsTheOrder) {
  TVendeg& vendeg = BentiVendeg();
  ASSERT_EQ(vinkor.Megy(pince), 1);
  Rendeles(&vendeg, {{"Merlot", 1}});
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::Nincs);
  EXPECT_EQ(vinkor.KiszolgalasSzam(), 1);
}

TEST_F(Kiszolgalas, ServedOrderIsPaidPouredAndUsesAJugPerLine) {
  TVendeg& vendeg = BentiVendeg("vendégmunkás", 20000);
  vendeg.SetAllapot(2);
  // Merlot comes to 2 + 1 = 3 liters and Aszú to 3, so the guest pays 3 × 330 + 3 × 370 = 2100.
  // Each wine drops from 50 to 47, and the three order lines use three jugs, 50 to 47.
  Rendeles(&vendeg, {{"Merlot", 2}, {"Aszú", 3}, {"Merlot", 1}});
  TKiszolgal& masik = Rendeles(&vendeg, {{"Bikavér", 1}});
  const int osszeg = 3 * 330 + 3 * 370;

  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::Kiszolgalva);
  EXPECT_EQ(vendeg.GetPenz(), 20000 - osszeg);
  EXPECT_EQ(vinkor.GetPenz(), 40000 + osszeg);
  EXPECT_EQ(Bor("Merlot").GetMenny(), 47);
  EXPECT_EQ(Bor("Aszú").GetMenny(), 47);
  EXPECT_EQ(Bor("Bikavér").GetMenny(), 50);
  EXPECT_EQ(Kellek("Kanna").GetMenny(), 47);
  // Only the first order is served per call; the guest's state moves from 2 to 1, and the Bikavér
  // order stays queued.
  EXPECT_EQ(vendeg.GetAllapot(), 1);
  ASSERT_EQ(vinkor.TennivaloSzam(), 1); // one order per call
  EXPECT_EQ(&vinkor.GetTennivalo(0), &masik);
}

// Jug stock stays at 0 rather than going negative, and an order is still served with no jugs in
// stock.
TEST_F(Kiszolgalas, JugsAtZeroStillServeAndStayAtZero) {
  TVendeg& vendeg = BentiVendeg();
  Kellek("Kanna").SetMenny(0);
  Rendeles(&vendeg, {{"Merlot", 1}, {"Aszú", 1}});
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::Kiszolgalva);
  EXPECT_EQ(Kellek("Kanna").GetMenny(), 0);
}

// One row of the payment table: guest money, guest alcohol and the expected result code from Kod.
struct TFizetes {
  int penz;
  int alkohol;
  int eredmeny;
};

// Lets gtest print a row in failure messages.
std::ostream& operator<<(std::ostream& os, const TFizetes& e) {
  return os << "money " << e.penz << " alcohol " << e.alkohol << " -> " << e.eredmeny;
}

class Fizetes : public Kiszolgalas, public ::testing::WithParamInterface<TFizetes> {};

// An order of 3 liters of Merlot costs 990.
TEST_P(Fizetes, MoneyAndAlcoholDecideBeforeTheStock) {
  // Merlot is also left short at 1, so a refusal for money or alcohol must be reported before the
  // shortage. For the served case, 4 liters are strictly more than the 3 ordered, which leaves 1.
  const TFizetes& e = GetParam();
  Bor("Merlot").SetMenny(1); // short as well: a refusal must win over it
  if (e.eredmeny == 3)
    Bor("Merlot").SetMenny(4);
  TVendeg& vendeg = BentiVendeg("szegedi tanár", e.penz);
  vendeg.SetAlkohol(e.alkohol);
  vendeg.SetAllapot(1);
  Rendeles(&vendeg, {{"Merlot", 3}});
  const int borElotte = Bor("Merlot").GetMenny();

  // The codes compared are 3 for served and 1 for refused; in every case the order is removed and
  // the guest's state goes from 1 to 0.
  EXPECT_EQ(Kod(vinkor.Kiszolgal()), e.eredmeny);
  EXPECT_EQ(vinkor.TennivaloSzam(), 0) << "no fetch task after a refusal";
  EXPECT_EQ(vendeg.GetAllapot(), 0);
  if (e.eredmeny == 3) {
    EXPECT_EQ(vendeg.GetPenz(), e.penz - 990);
    EXPECT_EQ(vinkor.GetPenz(), 40000 + 990);
    EXPECT_EQ(Bor("Merlot").GetMenny(), 1);
  } else {
    EXPECT_EQ(vendeg.GetPenz(), e.penz);
    EXPECT_EQ(vinkor.GetPenz(), 40000);
    EXPECT_EQ(Bor("Merlot").GetMenny(), borElotte);
    EXPECT_EQ(Kellek("Kanna").GetMenny(), 50);
  }
}

// 990 pays exactly and leaves 0, and 989 is one short. Alcohol 8 is still served, while 9 and 10
// are refused.
INSTANTIATE_TEST_SUITE_P(Kiszolgalas, Fizetes,
                         ::testing::Values(TFizetes{990, 0, 3}, // exactly the total: served, 0 left
                                           TFizetes{989, 0, 1}, // one short
                                           TFizetes{0, 0, 1},   //
                                           TFizetes{20000, 8, 3},  // alcohol 8 is still served
                                           TFizetes{20000, 9, 1},  //
                                           TFizetes{20000, 10, 1}, //
                                           TFizetes{989, 9, 1}));

// One row of the shortage table: the bar's Merlot stock, the liters of each Merlot line and the
// expected code, with 2 for short and 3 for served.
struct THiany {
  int keszlet;
  std::vector<int> literek; // lines of Merlot
  int eredmeny;
};

std::ostream& operator<<(std::ostream& os, const THiany& e) {
  os << "stock " << e.keszlet << " lines";
  for (int l : e.literek)
    os << ' ' << l;
  return os << " -> " << e.eredmeny;
}

class BorKeszlet : public Kiszolgalas, public ::testing::WithParamInterface<THiany> {};

// Enough wine: for every wine the order names, the bar holds strictly more
// than the sum of that wine's lines. An equal quantity is not enough.
TEST_P(BorKeszlet, LinesOfOneWineAreSummedBeforeComparing) {
  const THiany& e = GetParam();
  TVendeg& vendeg = BentiVendeg();
  Bor("Merlot").SetMenny(e.keszlet);
  // The order is built by hand so that one wine can appear on several lines.
  auto rendeles = std::make_unique<TKiszolgal>(1);
  int liter = 0;
  for (int l : e.literek) {
    rendeles->AddRendeles("Merlot", "liter", l, 330);
    liter += l;
  }
  rendeles->SetVendeg(&vendeg);
  vinkor.AddTennivalo(std::move(rendeles));

  EXPECT_EQ(Kod(vinkor.Kiszolgal()), e.eredmeny);
  EXPECT_EQ(Bor("Merlot").GetMenny(), e.eredmeny == 3 ? e.keszlet - liter : e.keszlet);
  EXPECT_EQ(vendeg.GetPenz(), e.eredmeny == 3 ? 20000 - 330 * liter : 20000);
}

INSTANTIATE_TEST_SUITE_P(Kiszolgalas, BorKeszlet,
                         ::testing::Values(THiany{3, {3}, 2},       // equal is not enough
                                           THiany{4, {3}, 3},       //
                                           THiany{5, {3, 4}, 2},    // each line alone would fit
                                           THiany{7, {3, 4}, 2},    //
                                           THiany{8, {3, 4}, 3},    //
                                           THiany{9, {5, 5, 2}, 2}, //
                                           THiany{13, {5, 5, 2}, 3}));

// The fetch queued on a shortage holds the wine that fell short even when
// its stock is 6 or more, so it is never an empty task.
TEST_F(Kiszolgalas, ShortageFetchHoldsTheShortWineEvenAtSixOrMore) {
  // Merlot at 9 is not low, since the threshold is 6, but it is short for 5 + 5 + 2 = 12. The
  // fetch queued on the refusal must still carry Merlot in a lot of 20, at its unit and price,
  // with time 1.
  TVendeg& vendeg = BentiVendeg();
  vendeg.SetAllapot(1);
  Bor("Merlot").SetMenny(9);
  Rendeles(&vendeg, {{"Merlot", 5}, {"Merlot", 5}, {"Merlot", 2}});
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::KevesBor);
  EXPECT_EQ(vendeg.GetAllapot(), 0);
  ASSERT_EQ(Tennivalok(), (TNevek{"Borhozás"}));
  const TBorthoz& borhozas = *vinkor.ElsoBorhozas();
  ASSERT_EQ(Tetelek(borhozas), (std::vector<TTetel>{{"Merlot", 20}}));
  EXPECT_EQ(borhozas.GetBor(0).GetEgyseg(), "liter");
  EXPECT_EQ(borhozas.GetBor(0).GetAr(), 330);
  EXPECT_EQ(borhozas.GetIdo(), 1);
}

// The fetch follows the bar's wine order: Merlot and Szamorodni because they are low, and Bikavér
// because 8 is not more than 4 + 4. Aszú at 50 is neither, so it is left out.
TEST_F(Kiszolgalas, ShortageFetchListsLowAndShortWinesOnceInBarOrder) {
  TVendeg& vendeg = BentiVendeg();
  Bor("Szamorodni").SetMenny(2); // low, not ordered
  Bor("Merlot").SetMenny(5);     // low, not ordered
  Bor("Bikavér").SetMenny(8);    // short for 4 + 4
  Rendeles(&vendeg, {{"Bikavér", 4}, {"Aszú", 1}, {"Bikavér", 4}});
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::KevesBor);
  ASSERT_EQ(vinkor.BorhozasSzam(), 1);
  EXPECT_EQ(Tetelek(*vinkor.ElsoBorhozas()),
            (std::vector<TTetel>{{"Merlot", 20}, {"Bikavér", 20}, {"Szamorodni", 20}}));
  // A shortage on one line refuses the whole order, so the Aszú line that alone would fit pours
  // nothing.
  EXPECT_EQ(Bor("Aszú").GetMenny(), 50); // nothing poured
}

TEST_F(Kiszolgalas, ShortageQueuesNoFetchWhenThreeAreQueued) {
  TVendeg& vendeg = BentiVendeg();
  // Two plans from empty stock queue two fetch tasks. The first shortage adds a third, and the
  // second shortage finds the limit reached and adds none. Both orders are removed.
  Keszlet(0);
  vinkor.Leltaroz();
  vinkor.Leltaroz();
  Rendeles(&vendeg, {{"Merlot", 1}});
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::KevesBor);
  EXPECT_EQ(vinkor.BorhozasSzam(), 3) << "the third is made by the shortage";
  Rendeles(&vendeg, {{"Merlot", 1}});
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::KevesBor);
  EXPECT_EQ(vinkor.BorhozasSzam(), 3);
  EXPECT_EQ(vinkor.KiszolgalasSzam(), 0);
}

TEST_F(Kiszolgalas, OrdersOfGuestsNotInTheBarAreDroppedUntilOneIsPresent) {
  TVendeg& elment = BentiVendeg("külföldi turista");
  TVendeg& kint = Vendeg("környékbeli bácsi");
  TVendeg& bent = BentiVendeg("vendégmunkás");
  // The queue is: the order of the guest who left, a fetch, an order of a guest outside, an order
  // with no guest, bent's order for 51 Aszú, and another order of the guest who left. The departed
  // guest is then taken off the bar's list.
  Rendeles(&elment, {{"Merlot", 1}});
  vinkor.AddTennivalo(std::make_unique<TBorthoz>(1));
  Rendeles(&kint, {{"Merlot", 1}});
  Rendeles(nullptr, {{"Merlot", 1}});
  Rendeles(&bent, {{"Aszú", 51}}); // short, but affordable
  TKiszolgal& hatul = Rendeles(&elment, {{"Merlot", 1}});
  uzlet.TorolVendeg(uzlet.VendegIndex("külföldi turista"));

  // The orders ahead of bent's are dropped and the fetch is kept. Bent's order is affordable but
  // 51 exceeds the stock of 50, so the result is short; it is removed and a fetch is added at the
  // end, while the last order behind it is untouched.
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::KevesBor);
  ASSERT_EQ(Tennivalok(), (TNevek{"Borhozás", "Kiszolgálás", "Borhozás"}));
  EXPECT_EQ(&vinkor.GetTennivalo(1), &hatul);
}

TEST_F(Kiszolgalas, NoGuestPresentGivesMinusTwoAndLeavesNoOrder) {
  TVendeg& kint = Vendeg();
  // With no present guest among the orders, both are removed and Torolve is returned. The shopping
  // task, the winemaker's money and the outside guest's state of -1 stay as they were.
  vinkor.Leltaroz(); // nothing low: no task
  vinkor.AddTennivalo(std::make_unique<TVasarol>(1));
  Rendeles(&kint, {{"Merlot", 1}});
  Rendeles(&kint, {{"Aszú", 2}});
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::Torolve);
  EXPECT_EQ(Tennivalok(), (TNevek{"Vásárlás"}));
  EXPECT_EQ(vinkor.GetPenz(), 40000);
  EXPECT_EQ(kint.GetAllapot(), -1);
}

// Serving leaves the guest in state 0 even when it started at -1.
TEST_F(Kiszolgalas, OldOrderOfAGuestBackAgainLeavesItInStateZero) {
  TVendeg& vendeg = BentiVendeg();
  Rendeles(&vendeg, {{"Merlot", 1}});
  ASSERT_EQ(vendeg.GetAllapot(), -1);
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::Kiszolgalva);
  EXPECT_EQ(vendeg.GetAllapot(), 0);
}

TEST_F(Kiszolgalas, PayingLeavesAGuestWithinTheMoneyCap) {
  // Going home while already there still returns 0 but raises the guest's money from 99999 to
  // 100999, above the setter's cap. Paying 330 would leave 100669, yet 99999 is expected, so the
  // amount after payment is capped.
  TVendeg& vendeg = Vendeg("borszakértô", 99999);
  ASSERT_EQ(vendeg.Megy(seholsem), 0);
  ASSERT_EQ(vendeg.GetPenz(), 100999);
  ASSERT_EQ(vendeg.Megy(uzlet), 1);
  Rendeles(&vendeg, {{"Merlot", 1}});
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::Kiszolgalva);
  EXPECT_EQ(vendeg.GetPenz(), 99999);
}

// The winemaker's takings add without a bound: they stop at INT_MAX.
TEST_F(Kiszolgalas, WinemakerTakingsSaturate) {
  // INT_MAX - 100 plus 990 would overflow, so the winemaker's money stops at INT_MAX while the
  // guest still pays 990.
  TVendeg& vendeg = BentiVendeg();
  vinkor.SetPenz(INT_MAX - 100);
  Rendeles(&vendeg, {{"Merlot", 3}});
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::Kiszolgalva);
  EXPECT_EQ(vinkor.GetPenz(), INT_MAX);
  EXPECT_EQ(vendeg.GetPenz(), 20000 - 990);
}

// A total beyond the 32-bit range must be compared as it is, not wrapped.
TEST_F(Kiszolgalas, OrderTotalBeyondIntRangeIsRefused) {
  TVendeg& vendeg = BentiVendeg("borszakértô", 99999);
  auto rendeles = std::make_unique<TKiszolgal>(1);
  // Two lines of INT_MAX liters at 330 each total far more than an int holds. The order must be
  // refused for money, with the guest's money unchanged.
  rendeles->AddRendeles("Merlot", "liter", INT_MAX, 330);
  rendeles->AddRendeles("Merlot", "liter", INT_MAX, 330);
  rendeles->SetVendeg(&vendeg);
  vinkor.AddTennivalo(std::move(rendeles));
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::Elutasitva);
  EXPECT_EQ(vendeg.GetPenz(), 99999);
}

// Paying must not overflow the guest's money, even for an order the game never
// makes: a line of negative liters, which the stock item takes unchanged.
TEST_F(Kiszolgalas, PayingNeverOverflowsTheGuestsMoney) {
  TVendeg& vendeg = BentiVendeg("borszakértô", 99999);
  // Each trip home adds money, and this loop ends only because that money stops at INT_MAX.
  while (vendeg.GetPenz() < INT_MAX) // only going home lifts money past 99999
    vendeg.Megy(seholsem);
  ASSERT_EQ(vendeg.Megy(uzlet), 1);
  // A line of -1 liter costs -330. The guest's money after paying is still capped at 99999, the
  // winemaker loses 330, and the Merlot stock grows from 50 to 51.
  Rendeles(&vendeg, {{"Merlot", -1}});
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::Kiszolgalva);
  EXPECT_EQ(vendeg.GetPenz(), 99999);
  EXPECT_EQ(vinkor.GetPenz(), 40000 - 330);
  EXPECT_EQ(Bor("Merlot").GetMenny(), 51);
}

// ------------------------------------------------------------ fetching

class Borhozas : public VilagTeszt {};

TEST_F(Borhozas, NoTaskGivesMinusOneAndAnEmptyTaskIsDroppedWithMinusTwo) {
  // The queue becomes a shopping task, an empty fetch, then the shopping and fetch tasks from
  // planning. Borthoz reaches the empty fetch first, removes it and returns Torolve, with no trip
  // back and the cellar untouched.
  EXPECT_EQ(vinkor.Borthoz(), TMunkaEredmeny::Nincs);
  vinkor.AddTennivalo(std::make_unique<TVasarol>(1));
  vinkor.AddTennivalo(std::make_unique<TBorthoz>(1));
  vinkor.Leltaroz(); // a full fetch task behind the empty one
  ASSERT_EQ(vinkor.Megy(pince), 1);

  EXPECT_EQ(vinkor.Borthoz(), TMunkaEredmeny::Torolve);
  EXPECT_EQ(&vinkor.GetHely(), &pince) << "an empty task is no trip back";
  EXPECT_EQ(pince.KeresBor("Merlot")->GetMenny(), cKeszlet);
  EXPECT_EQ(Tennivalok(), (TNevek{"Vásárlás", "Vásárlás", "Borhozás"}));
}

TEST_F(Borhozas, BringsTheFirstTasksWinesAndReopensTheBar) {
  // Two plans queue shopping, fetch, shopping, fetch; index 3 is the second fetch, which becomes
  // the first after this one is done.
  vinkor.Leltaroz();
  vinkor.Leltaroz();
  ASSERT_EQ(vinkor.Megy(pince), 1);
  ASSERT_FALSE(uzlet.GetNyitva());
  const TTennivalo* masodik = &vinkor.GetTennivalo(3);

  // A finished fetch moves 20 of each wine from the cellar to the bar, brings the winemaker back,
  // reopens the bar and costs no money.
  EXPECT_EQ(vinkor.Borthoz(), TMunkaEredmeny::Kesz);
  EXPECT_EQ(&vinkor.GetHely(), &uzlet);
  EXPECT_TRUE(uzlet.GetNyitva());
  for (const TArtetel& b : cBorLista) {
    EXPECT_EQ(Bor(b.nev).GetMenny(), 20) << b.nev;
    EXPECT_EQ(pince.KeresBor(b.nev)->GetMenny(), cKeszlet - 20) << b.nev;
  }
  EXPECT_EQ(Tennivalok(), (TNevek{"Vásárlás", "Vásárlás", "Borhozás"}));
  EXPECT_EQ(vinkor.ElsoBorhozas(), masodik);
  EXPECT_EQ(vinkor.GetPenz(), 40000);
}

TEST_F(Borhozas, CellarIsRefilledOnlyWhenItFallsBelow5000) {
  struct TEset {
    int pince;
    int liter;
    int utana;
  };
  // Each row gives the cellar stock, the liters fetched and the cellar stock afterwards. 5010 - 20
  // = 4990 is below 5000, so the cellar goes back to cKeszlet; 5020 - 20 = 5000 is not below and
  // stays; 5019 gives 4999 and is refilled. From 10, the 20 liters still reach the bar.
  for (const TEset& e :
       {TEset{5010, 20, cKeszlet}, TEset{5020, 20, 5000}, TEset{5019, 20, cKeszlet},
        TEset{10, 20, cKeszlet}, TEset{cKeszlet, 0, cKeszlet}}) {
    pince.KeresBor("Kékfrankos")->SetMenny(e.pince);
    Bor("Kékfrankos").SetMenny(1);
    auto borhozas = std::make_unique<TBorthoz>(1);
    borhozas->AddBor("Kékfrankos", "liter", e.liter, 110);
    vinkor.AddTennivalo(std::move(borhozas));
    EXPECT_EQ(vinkor.Borthoz(), TMunkaEredmeny::Kesz);
    EXPECT_EQ(pince.KeresBor("Kékfrankos")->GetMenny(), e.utana) << e.pince;
    EXPECT_EQ(Bor("Kékfrankos").GetMenny(), 1 + e.liter) << "the cellar is never checked first";
  }
}

// Adding 20 to INT_MAX - 5 stops at INT_MAX instead of wrapping.
TEST_F(Borhozas, BarStockSaturates) {
  Bor("Merlot").SetMenny(INT_MAX - 5);
  auto borhozas = std::make_unique<TBorthoz>(1);
  borhozas->AddBor("Merlot", "liter", 20, 330);
  vinkor.AddTennivalo(std::move(borhozas));
  EXPECT_EQ(vinkor.Borthoz(), TMunkaEredmeny::Kesz);
  EXPECT_EQ(Bor("Merlot").GetMenny(), INT_MAX);
}

// ------------------------------------------------------------ shopping

class Vasarlas : public VilagTeszt {
protected:
  // Queues a shopping task for the given items, with unit "darab" and prices copied from the bar's
  // own entries of those names.
  void Vasarlast(std::initializer_list<TTetel> tetelek) {
    auto vasarlas = std::make_unique<TVasarol>(1);
    for (const auto& [nev, menny] : tetelek)
      vasarlas->AddKellek(std::string(nev), "darab", menny, uzlet.KeresKellek(nev)->GetAr());
    vinkor.AddTennivalo(std::move(vasarlas));
  }
};

TEST_F(Vasarlas, StartOfGameWith40000SkipsTheTableclothsItCannotAfford) {
  vinkor.Leltaroz();
  ASSERT_EQ(vinkor.Megy(szakbolt), 1);
  EXPECT_EQ(vinkor.Vasarol(), TMunkaEredmeny::Kesz);
  // 50 × 220 + 20 × 430 + 20 × 510 = 29800 leaves 10200, which is less than 20 × 670 = 13400, so
  // the tablecloths are skipped. The shop keeps its full stock of them.
  EXPECT_EQ(vinkor.GetPenz(), 40000 - 50 * 220 - 20 * 430 - 20 * 510);
  EXPECT_EQ(Kellek("Kanna").GetMenny(), 50);
  EXPECT_EQ(Kellek("Sajt").GetMenny(), 20);
  EXPECT_EQ(Kellek("Pohár").GetMenny(), 20);
  EXPECT_EQ(Kellek("Terítô").GetMenny(), 0);
  EXPECT_EQ(szakbolt.KeresKellek("Kanna")->GetMenny(), cKeszlet - 50);
  EXPECT_EQ(szakbolt.KeresKellek("Terítô")->GetMenny(), cKeszlet);
  // After shopping the winemaker is back in an open bar, and only the fetch task is left.
  EXPECT_EQ(&vinkor.GetHely(), &uzlet);
  EXPECT_TRUE(uzlet.GetNyitva());
  EXPECT_EQ(Tennivalok(), (TNevek{"Borhozás"}));
}

TEST_F(Vasarlas, AnUnaffordableItemIsSkippedAndLaterOnesAreStillTried) {
  struct TEset {
    int penz;
    int maradek;
    int teritok;
    int kannak;
  };
  // Tablecloths 20 x 670 = 13400, then jugs 50 x 220 = 11000.
  for (const TEset& e : {TEset{12000, 1000, 0, 50}, TEset{24400, 0, 20, 50},
                         TEset{24399, 10999, 20, 0}, TEset{0, 0, 0, 0}}) {
    Keszlet(0);
    vinkor.SetPenz(e.penz);
    Vasarlast({{"Terítô", 20}, {"Kanna", 50}});
    EXPECT_EQ(vinkor.Vasarol(), TMunkaEredmeny::Kesz) << e.penz;
    EXPECT_EQ(vinkor.GetPenz(), e.maradek) << e.penz;
    EXPECT_EQ(Kellek("Terítô").GetMenny(), e.teritok) << e.penz;
    EXPECT_EQ(Kellek("Kanna").GetMenny(), e.kannak) << e.penz;
    EXPECT_EQ(vinkor.TennivaloSzam(), 0);
  }
}

TEST_F(Vasarlas, NoTaskGivesMinusOneAndAnEmptyTaskIsDroppedWithMinusTwo) {
  EXPECT_EQ(vinkor.Vasarol(), TMunkaEredmeny::Nincs);
  vinkor.AddTennivalo(std::make_unique<TBorthoz>(1));
  vinkor.AddTennivalo(std::make_unique<TVasarol>(1));
  Vasarlast({{"Sajt", 20}});
  ASSERT_EQ(vinkor.Megy(szakbolt), 1);
  // The empty shopping task ahead is removed with Torolve, leaving the winemaker at the shop with
  // his money unchanged; the next call then carries out the real task.
  EXPECT_EQ(vinkor.Vasarol(), TMunkaEredmeny::Torolve);
  EXPECT_EQ(&vinkor.GetHely(), &szakbolt);
  EXPECT_EQ(vinkor.GetPenz(), 40000);
  EXPECT_EQ(Tennivalok(), (TNevek{"Borhozás", "Vásárlás"}));
  EXPECT_EQ(vinkor.Vasarol(), TMunkaEredmeny::Kesz);
  EXPECT_EQ(Kellek("Sajt").GetMenny(), 20);
}

// Shop stock of 5010 - 20 = 4990 falls below 5000 and is refilled to cKeszlet, while 5020 - 20 =
// 5000 stays.
TEST_F(Vasarlas, ShopIsRefilledOnlyWhenItFallsBelow5000) {
  szakbolt.KeresKellek("Sajt")->SetMenny(5010);
  szakbolt.KeresKellek("Pohár")->SetMenny(5020);
  Vasarlast({{"Sajt", 20}, {"Pohár", 20}});
  EXPECT_EQ(vinkor.Vasarol(), TMunkaEredmeny::Kesz);
  EXPECT_EQ(szakbolt.KeresKellek("Sajt")->GetMenny(), cKeszlet);
  EXPECT_EQ(szakbolt.KeresKellek("Pohár")->GetMenny(), 5000);
}

// ------------------------------------------------------------ closing and moving

class Bezaras : public VilagTeszt {};

TEST_F(Bezaras, TorolKiszolgalasokKeepsTheOtherTasksInOrder) {
  // On an empty list this does nothing. With orders between other tasks, it removes only the
  // orders and keeps the rest in order.
  vinkor.TorolKiszolgalasok();
  EXPECT_EQ(vinkor.TennivaloSzam(), 0);
  Rendeles(nullptr, {{"Merlot", 1}});
  vinkor.AddTennivalo(std::make_unique<TVasarol>(1));
  Rendeles(nullptr, {{"Merlot", 1}});
  vinkor.AddTennivalo(std::make_unique<TBorthoz>(1));
  Rendeles(nullptr, {{"Merlot", 1}});
  vinkor.TorolKiszolgalasok();
  EXPECT_EQ(Tennivalok(), (TNevek{"Vásárlás", "Borhozás"}));
}

TEST_F(Bezaras, SendsEveryGuestHomeDropsTheOrdersAndCloses) {
  TVendeg& a = BentiVendeg("borszakértô", 500);
  TVendeg& b = BentiVendeg("vendégmunkás", 700);
  a.SetAllapot(2);
  b.SetAlkohol(6);
  Rendeles(&a, {{"Merlot", 1}});
  vinkor.AddTennivalo(std::make_unique<TBorthoz>(1));
  Rendeles(&a, {{"Aszú", 1}});

  // Closing sends each guest home: money rises by 1000 (500 to 1500), alcohol falls by 4 (6 to 2)
  // and the state becomes -1. The bar's guest list is emptied, orders are removed, the fetch is
  // kept, and the winemaker stays in the bar.
  vinkor.Bezar();
  EXPECT_FALSE(uzlet.GetNyitva());
  EXPECT_EQ(uzlet.VendegSzam(), 0);
  for (TVendeg* v : {&a, &b}) {
    EXPECT_EQ(&v->GetHely(), &seholsem);
    EXPECT_EQ(v->GetAllapot(), -1);
  }
  EXPECT_EQ(a.GetPenz(), 1500);
  EXPECT_EQ(b.GetPenz(), 1700);
  EXPECT_EQ(b.GetAlkohol(), 2);
  EXPECT_EQ(Tennivalok(), (TNevek{"Borhozás"}));
  EXPECT_EQ(&vinkor.GetHely(), &uzlet) << "closing is not leaving";
}

// Bezar on a bar that is already closed leaves its guests and orders as they were.
TEST_F(Bezaras, ClosedBarChangesNothing) {
  TVendeg& vendeg = BentiVendeg();
  Rendeles(&vendeg, {{"Merlot", 1}});
  uzlet.SetNyitva(false);
  vinkor.Bezar();
  EXPECT_FALSE(uzlet.GetNyitva());
  EXPECT_EQ(uzlet.VendegSzam(), 1);
  EXPECT_EQ(&vendeg.GetHely(), &uzlet);
  EXPECT_EQ(vinkor.KiszolgalasSzam(), 1);
}

class VinkorMegy : public VilagTeszt {};

// The fixture starts the winemaker in his own open bar, linked to it.
TEST_F(VinkorMegy, StartLeavesHimInHisOpenBar) {
  EXPECT_EQ(&vinkor.GetHely(), &uzlet);
  EXPECT_EQ(vinkor.GetUzlet(), &uzlet);
  EXPECT_TRUE(uzlet.GetNyitva());
}

TEST_F(VinkorMegy, NowhereIsRefusedAndChangesNothing) {
  TVendeg& vendeg = BentiVendeg();
  Rendeles(&vendeg, {{"Merlot", 1}});
  // Going nowhere returns -1 and leaves the place, the open bar, its guest and the order
  // unchanged.
  EXPECT_EQ(vinkor.Megy(seholsem), -1);
  EXPECT_EQ(&vinkor.GetHely(), &uzlet);
  EXPECT_TRUE(uzlet.GetNyitva());
  EXPECT_EQ(uzlet.VendegSzam(), 1);
  EXPECT_EQ(vinkor.KiszolgalasSzam(), 1);
}

// Going to his bar while already there returns 0 but still opens it.
TEST_F(VinkorMegy, GoingToHisBarWhileThereOpensItAndGivesZero) {
  uzlet.SetNyitva(false);
  EXPECT_EQ(vinkor.Megy(uzlet), 0);
  EXPECT_TRUE(uzlet.GetNyitva());
}

TEST_F(VinkorMegy, LeavingClosesTheBarAndComingBackOpensIt) {
  TVendeg& vendeg = BentiVendeg();
  Rendeles(&vendeg, {{"Merlot", 1}});
  // Leaving the bar closes it, sends the guests home and removes the orders.
  EXPECT_EQ(vinkor.Megy(pince), 1);
  EXPECT_EQ(&vinkor.GetHely(), &pince);
  EXPECT_FALSE(uzlet.GetNyitva());
  EXPECT_EQ(&vendeg.GetHely(), &seholsem);
  EXPECT_EQ(vinkor.KiszolgalasSzam(), 0);

  // A trip between two places other than the bar leaves the bar's flag alone, and returning to the
  // bar opens it again.
  uzlet.SetNyitva(true); // a trip between two other places leaves the bar alone
  EXPECT_EQ(vinkor.Megy(szakbolt), 1);
  EXPECT_TRUE(uzlet.GetNyitva());
  uzlet.SetNyitva(false);
  EXPECT_EQ(vinkor.Megy(uzlet), 1);
  EXPECT_TRUE(uzlet.GetNyitva());
}

} // namespace
