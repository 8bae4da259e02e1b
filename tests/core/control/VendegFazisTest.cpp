// The guest phase, one guest's turn at a time. The games here have one
// guest, "borszakértô"; a step draws G = 99 (no trip), the guest's roll and
// whatever its order or tasting draws, the inspector's 99 and the end roll 99.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/core/control/TesztJatek.h"

namespace {

// Expected log lines shared by several cases; each is compared whole with a line the step returns,
// so a change to the game's wording must be made here as well.
const char* const cBelep = "-B- >> Egy borszakértô lépett a borozóba.";
const char* const cTavozik = "-B- >> A borszakértô távozik az üzletbôl.";
const char* const cRendelnek =
    "-V- >> [borszakértô] >> Nagyon finomak a borai! A következôkbôl rendelnék: ";

// Rolls of a step with the guest's rolls in the middle.
std::vector<std::uint64_t> Lepes(std::initializer_list<std::uint64_t> vendeg) {
  // The guest's rolls go after Inditas({99}) and before the two closing 99s; for example Lepes({7,
  // 0}) yields Inditas({99}) followed by 7, 0, 99, 99.
  std::vector<std::uint64_t> dobasok = Inditas({99});
  dobasok.insert(dobasok.end(), vendeg);
  dobasok.insert(dobasok.end(), {99, 99});
  return dobasok;
}

// The guest count is set before Indit so the started game has the single guest these tests expect;
// callers needing other settings set them before calling this, as the order test does with
// ebIkiszolg.
TJatek& Egyvendeges(TJatek& j) {
  j.beallitasok.Set("ebVSzam", "1");
  j.Indit();
  return j;
}

} // namespace

TEST(VendegFazis, AGuestsTurnByPlaceStateAndRoll) {
  // One row per situation: where the guest starts and in what state, whether the bar is closed,
  // what the step must print after the blank line, and where and in what state the guest ends.
  struct TEset {
    const char* mi;
    bool bent;   // the guest starts in the bar
    int allapot; // its state there
    bool zarva;  // the winemaker is at the cellar, so the bar is closed
    std::vector<std::uint64_t> dobasok;
    TSorok sorok; // after the one-blank line
    bool bentMarad;
    int utanaAllapot;
  };
  // The rolls pin the boundaries: outside, 6 only enters, 7 enters and tastes, 8 stays out;
  // inside, 80 tastes and 81 does nothing. In the order cases the rolls after the first line up
  // with the expected lines as a count less one, then a wine index and an amount less one per
  // item: 0, 3, 4 gives one item of Aszú (index 3), amount 5. A closed bar reads no tasting roll
  // even on 7.
  const TEset esetek[] = {
      {"outside, roll 8", false, -1, false, Lepes({8}), {}, false, -1},
      {"outside, roll 99", false, -1, false, Lepes({99}), {}, false, -1},
      {"closed bar",
       false,
       -1,
       true,
       Lepes({0}),
       {"-V- >> [borszakértô] >> Zárva találtam a borozót..."},
       false,
       -1},
      {"closed bar, roll 7",
       false,
       -1,
       true,
       Lepes({7}),
       {"-V- >> [borszakértô] >> Zárva találtam a borozót..."},
       false,
       -1},
      {"enters only", false, -1, false, Lepes({6}), {cBelep}, true, -1},
      {"enters and tastes a wine the bar has none of",
       false,
       -1,
       false,
       Lepes({7, 0}),
       {cBelep, "-V- >> [borszakértô] >> Merlot-t kóstoltam volna, de sajnos épp kifogyott... :o("},
       true,
       -1},
      {"enters and orders",
       false,
       -1,
       false,
       Lepes({0, 0, 3, 4}),
       {cBelep, cRendelnek, TetelSor(1, "Aszú", 5)},
       true,
       1},
      {"done: leaves whatever the roll", true, 0, false, Lepes({0}), {cTavozik}, false, -1},
      {"six orders waiting: leaves", true, 6, false, Lepes({50}), {cTavozik}, false, -1},
      {"a fifth order waiting: orders a sixth",
       true,
       5,
       false,
       Lepes({5, 1, 5, 0, 1, 2}),
       {cRendelnek, TetelSor(1, "Szamorodni", 1), TetelSor(2, "Bikavér", 3)},
       true,
       6},
      {"in the bar, roll 6", true, -1, false, Lepes({6}), {}, true, -1},
      {"in the bar, roll 81", true, 2, false, Lepes({81}), {}, true, 2},
      {"in the bar, roll 80 tastes",
       true,
       2,
       false,
       Lepes({80, 2}),
       {"-V- >> [borszakértô] >> Kékfrankost kóstoltam volna, de sajnos épp kifogyott... :o("},
       true,
       2},
  };
  for (const TEset& e : esetek) {
    // Each case gets its own game, so nothing carries over between rows.
    TJatek j(e.dobasok);
    Egyvendeges(j);
    TVilag& v = j.Vilag();
    TVendeg& vendeg = j.Vendeg(0);
    // In-bar cases are placed with Megy and a set state instead of by a roll, so the step starts
    // from exactly that position.
    if (e.bent) {
      vendeg.Megy(*v.gUzlet);
      vendeg.SetAllapot(e.allapot);
    }
    // Sending gVinkor to gPince is what closes the bar for this step.
    if (e.zarva)
      v.gVinkor->Megy(*v.gPince);
    // Money is read before the step so a departing guest's payout can be checked as a difference.
    const int penz = vendeg.GetPenz();

    // Every step's output starts with the one-blank line, so it is put in front of each case's
    // lines.
    TSorok elvart{" "};
    elvart.insert(elvart.end(), e.sorok.begin(), e.sorok.end());
    EXPECT_EQ(j.Lep(), elvart) << e.mi;
    // Zero rolls left means the step read every roll the case listed; a case with a roll too many
    // fails here.
    EXPECT_EQ(j.olvaso.MaradtDobas(), 0u) << e.mi;
    // The static_cast gives both arms of the conditional one pointer type; a guest no longer in
    // the bar must be at gSeholsem.
    EXPECT_EQ(&vendeg.GetHely(),
              e.bentMarad ? static_cast<THely*>(v.gUzlet.get()) : v.gSeholsem.get())
        << e.mi;
    // The bar's roster is checked apart from the guest's own place, so both sides of the move must
    // agree.
    EXPECT_EQ(v.gUzlet->VendegIndex("borszakértô") >= 0, e.bentMarad) << e.mi;
    EXPECT_EQ(vendeg.GetAllapot(), e.utanaAllapot) << e.mi;
    // Only a guest who started inside and left is checked, in the two leaving cases: it ends with
    // 1000 more than before the step.
    if (e.bent && !e.bentMarad) {
      EXPECT_EQ(vendeg.GetPenz(), penz + 1000) << e.mi;
    }
  }
}

TEST(VendegFazis, AnOrderQueuesItsTaskAndSetsEveryTaskDuration) {
  // Roll 0 orders, then 1 makes two items: Merlot (index 0) with 1 + 1 = 2 and Bikavér (index 1)
  // with 4 + 1 = 5.
  TJatek j(Lepes({0, 1, 0, 1, 1, 4}));
  // Set before Egyvendeges, hence before Indit, so the new order task takes its duration 2 from
  // it.
  j.beallitasok.Set("ebIkiszolg", "2");
  Egyvendeges(j);
  TVendeg& vendeg = j.Vendeg(0);
  vendeg.Megy(*j.Vilag().gUzlet);
  EXPECT_EQ(j.Lep(),
            (TSorok{" ", cRendelnek, TetelSor(1, "Merlot", 2), TetelSor(2, "Bikavér", 5)}));

  const TVinkor& vinkor = *j.Vilag().gVinkor;
  // Two tasks are on the list before the step; the order is appended as the third.
  ASSERT_EQ(vinkor.TennivaloSzam(), 3);
  EXPECT_EQ(vinkor.GetTennivalo(0).GetIdo(), 4);
  EXPECT_EQ(vinkor.GetTennivalo(1).GetIdo(), 3);
  // The reference dynamic_cast throws std::bad_cast if the third task is not a TKiszolgal, failing
  // the test rather than reading the wrong type.
  const auto& rendeles = dynamic_cast<const TKiszolgal&>(vinkor.GetTennivalo(2));
  EXPECT_EQ(rendeles.GetIdo(), 2);
  // The order keeps a pointer back to the guest who placed it.
  EXPECT_EQ(rendeles.GetVendeg(), &vendeg);
  ASSERT_EQ(rendeles.RendelesSzam(), 2);
  EXPECT_EQ(rendeles.GetRendeles(1).GetNev(), "Bikavér");
  EXPECT_EQ(rendeles.GetRendeles(1).GetAr(), 210);
}

// A guest who leaves angry leaves his orders queued: the winemaker skips
// them when he serves, but they stay on his list.
TEST(VendegFazis, OrdersOfADepartingGuestStayQueued) {
  TJatek j(Lepes({50}));
  Egyvendeges(j);
  TVendeg& vendeg = j.Vendeg(0);
  vendeg.Megy(*j.Vilag().gUzlet);
  // State 6 is the table's departure case: with six orders waiting, roll 50 makes the guest leave.
  vendeg.SetAllapot(6);
  TVinkor& vinkor = *j.Vilag().gVinkor;
  // Six orders for this guest are queued by hand, as if already placed.
  for (int i = 0; i < 6; ++i) {
    auto rendeles = std::make_unique<TKiszolgal>(1);
    rendeles->AddRendeles("Merlot", "liter", 1, 330);
    rendeles->SetVendeg(&vendeg);
    vinkor.AddTennivalo(std::move(rendeles));
  }
  EXPECT_EQ(j.Lep(), (TSorok{" ", cTavozik}));
  // KiszolgalasSzam still reports all six after the guest has gone.
  EXPECT_EQ(vinkor.KiszolgalasSzam(), 6);
  // Eight tasks: the six added here plus the two the list holds from the start, as in the order
  // test above.
  EXPECT_EQ(vinkor.TennivaloSzam(), 8);
}

TEST(VendegFazis, GuestsTakeTheirTurnsInRosterOrder) {
  // Both 6 rolls make a guest enter; the expected lines require the roster's first guest to act
  // before the second.
  std::vector<std::uint64_t> dobasok = Inditas({99, 6, 6, 99, 99, 99, 99});
  dobasok[1] = 2; // exchanges positions 1 and 3
  TJatek j(dobasok);
  j.Indit();
  EXPECT_EQ(j.Lep(), (TSorok{" ", "-B- >> Egy borszakértô lépett a borozóba.",
                             "-B- >> Egy tokaji vinkorkolléga lépett a borozóba."}));
  EXPECT_EQ(j.olvaso.MaradtDobas(), 0u);
}

// Every wine has its own line for each outcome of a tasting.
TEST(VendegFazis, TastingLines) {
  // eredmeny -1 means the wine is out of stock; 1 to 4 pick the tasting roll from cKostolas.
  struct TEset {
    const char* bor;
    int eredmeny;
    const char* szoveg;
  };
  const TEset esetek[] = {
      {"Merlot", -1, "] >> Merlot-t kóstoltam volna, de sajnos épp kifogyott... :o("},
      {"Merlot", 1, "] >> Merlot-t kóstoltam. Egészen zamatos!"},
      {"Merlot", 2, "] >> Merlot-t kóstoltam. A sajt kihozza az aromáit!"},
      {"Merlot", 3,
       "] >> Merlot-t kóstoltam, de sajnos eltörtem a poharamat. Kaphatok egy másikat?"},
      {"Merlot", 4, "] >> Merlot-t kóstoltam miközben véletlenül leöntöttem a terítôt. Elnézést!"},
      {"Bikavér", -1, "] >> Bikavért kóstoltam volna, de sajnos épp kifogyott... :o("},
      {"Bikavér", 1, "] >> Bikavért kóstoltam. Nekem kissé száraz! :o("},
      {"Bikavér", 2, "] >> Bikavért kóstoltam egy kis sajttal kísérve."},
      {"Bikavér", 3,
       "] >> Bikavért kóstoltam, de sajnos eltörtem a poharamat. Kaphatok egy másikat?"},
      {"Bikavér", 4,
       "] >> Bikavért kóstoltam miközben véletlenül leöntöttem a terítôt. Elnézést! :o)"},
      {"Kékfrankos", -1, "] >> Kékfrankost kóstoltam volna, de sajnos épp kifogyott... :o("},
      {"Kékfrankos", 1, "] >> Kékfrankost kóstoltam. Nem rossz!"},
      {"Kékfrankos", 2, "] >> Kékfrankost kóstoltam egy kis sajttal. :o)"},
      {"Kékfrankos", 3,
       "] >> Kékfrankost kóstoltam, de sajnos eltörtem a poharamat. Kaphatok egy másikat?"},
      {"Kékfrankos", 4,
       "] >> Kékfrankost kóstoltam miközben véletlenül leöntöttem a terítôt. Elnézést!"},
      {"Aszú", -1, "] >> Aszút kóstoltam volna, de sajnos épp kifogyott... :o("},
      {"Aszú", 1, "] >> Aszút kóstoltam. Túl édes nem gondolja?!"},
      {"Aszú", 2, "] >> Aszút kóstoltam, így sajttal nem volt olyan jó."},
      {"Aszú", 3,
       "] >> Aszút kóstoltam, de sajnos eltörtem a poharamat. Kaphatok egy másikat? :o)"},
      {"Aszú", 4, "] >> Aszút kóstoltam miközben véletlenül leöntöttem a terítôt. Elnézést!"},
      {"Olaszrizling", -1, "] >> Olaszrizlinget kóstoltam volna, de sajnos épp kifogyott... :o("},
      {"Olaszrizling", 1, "] >> Olaszrizlinget kóstoltam. Ez a legjobb! :o)"},
      {"Olaszrizling", 2, "] >> Olaszrizlinget kóstoltam, kérhetek hozzá egy kis sajtot? :o)"},
      {"Olaszrizling", 3,
       "] >> Olaszrizlinget kóstoltam, de sajnos eltörtem a poharamat. Kaphatok egy másikat?"},
      {"Olaszrizling", 4,
       "] >> Olaszrizlinget kóstoltam miközben véletlenül leöntöttem a terítôt. Elnézést!"},
      {"Szamorodni", -1, "] >> Szamorodnit kóstoltam volna, de sajnos épp kifogyott... :o("},
      {"Szamorodni", 1, "] >> Szamorodnit kóstoltam. Ez is finom!"},
      {"Szamorodni", 2, "] >> Szamorodnit kóstoltam és meg is ettem hozzá jó sok sajtot. :o)"},
      {"Szamorodni", 3,
       "] >> Szamorodnit kóstoltam, de sajnos eltörtem a poharamat. Kaphatok egy másikat?"},
      {"Szamorodni", 4,
       "] >> Szamorodnit kóstoltam miközben véletlenül leöntöttem a terítôt. Elnézést! :o)"},
  };
  // The tasting roll of each outcome: 0..24 plain, 25..49 cheese, 50..74
  // tablecloth, 75..99 glass.
  const std::uint64_t cKostolas[] = {0, 0, 25, 75, 50};
  // A wine's position here is the roll that picks it, matching the table above where 0 drew Merlot
  // and 2 Kékfrankos.
  const std::string cBorok[] = {"Merlot", "Bikavér",      "Kékfrankos",
                                "Aszú",   "Olaszrizling", "Szamorodni"};
  for (const TEset& e : esetek) {
    const auto bor = static_cast<std::uint64_t>(
        std::find(std::begin(cBorok), std::end(cBorok), e.bor) - std::begin(cBorok));
    // An out-of-stock tasting reads no outcome roll, so its case lists only 7 and the wine;
    // Bikavér with outcome 3 gives 7, 1, 75.
    TJatek j(e.eredmeny == -1 ? Lepes({7, bor})
                              : Lepes({7, bor, cKostolas[static_cast<std::size_t>(e.eredmeny)]}));
    Egyvendeges(j);
    j.Vendeg(0).Megy(*j.Vilag().gUzlet);
    // Amount 0 forces the out-of-stock line; 5 leaves wine to taste.
    j.Vilag().gUzlet->KeresBor(e.bor)->SetMenny(e.eredmeny == -1 ? 0 : 5);
    // A line of 96 characters or more reaches the log in pieces.
    std::string egyben;
    // All lines, the blank one included, are joined so a long line split over several log lines
    // compares as one.
    for (const std::string& sor : j.Lep())
      egyben += sor;
    // The expected text is the blank line and the guest prefix, followed by the case's tail from
    // the closing bracket on.
    EXPECT_EQ(egyben, " -V- >> [borszakértô" + std::string(e.szoveg)) << e.bor << " " << e.eredmeny;
    EXPECT_EQ(j.olvaso.MaradtDobas(), 0u) << e.bor << " " << e.eredmeny;
  }
}
