// Whole games from Start on, every roll scripted, compared line by line
// with what the panes and the info windows show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/control/TesztJatek.h"

// The winemaker fetches wine while the bar stays closed, and comes back.
TEST(Forgatokonyv, AFetchTrip) {
  TJatek j(Inditas({39, 0,  99, 99, 99, 0,         // G, four guests, the inspector
                    99, 99, 99, 99, 99, 99,        //
                    99, 99, 99, 99, 99, 99,        //
                    99, 99, 6,  99, 99, 99, 99})); // the end roll too, once idle
  j.Indit();

  EXPECT_EQ(j.Lep(), (TSorok{" ", cBorert, "-V- >> [borszakértô] >> Zárva találtam a borozót..."}));
  const auto p = [&j] { return j.olvaso.Panelek(); };
  EXPECT_EQ(p().bHolvan, "Zelmár Pincéje");
  EXPECT_EQ(p().bCsinal, "Borthoz...");
  EXPECT_EQ(p().bLepes, "még 3 lépésig");
  EXPECT_EQ(p().uNyitva, "Zárva");
  EXPECT_EQ(p().tennivalok, (TSorok{"Vásárlás", "Borhozás"}));

  EXPECT_EQ(j.Lep(), TSorok{" "});
  EXPECT_EQ(p().bLepes, "még 2 lépésig");
  EXPECT_EQ(j.Lep(), TSorok{" "});
  EXPECT_EQ(j.Lep(), (TSorok{" ", cHoztam, "-B- >> Egy vendégmunkás lépett a borozóba."}));
  EXPECT_EQ(j.olvaso.MaradtDobas(), 0u);

  EXPECT_EQ(p().bHolvan, "Zelmár Borozója");
  EXPECT_EQ(p().bCsinal, "Pihizik...");
  EXPECT_EQ(p().bLepes, "");
  EXPECT_EQ(p().uNyitva, "Nyitva");
  EXPECT_EQ(p().tennivalok, TSorok{"Vásárlás"});
  EXPECT_EQ(p().vendegek, TSorok{"vendégmunkás  kóstolgat"});
  EXPECT_EQ(p().borok.front(), Cimke("Merlot") + "20 liter");
  EXPECT_EQ(p().borok.back(), Cimke("Szamorodni") + "20 liter");
  EXPECT_EQ(j.Vilag().gPince->KeresBor("Merlot")->GetMenny(), 9979);
}

// A guest walks in and orders; the winemaker serves him, he pays and leaves.
TEST(Forgatokonyv, AnOrderServed) {
  TJatek j(Inditas({0, 99, 99,                   // G: a one-step fetch trip
                    99, 0, 1, 0, 1, 1, 4, 99, 0, // enters, orders two items; K: serving
                    99, 50, 99, 99}));           // served; the guest leaves
  j.beallitasok.Set("ebVSzam", "1");
  j.beallitasok.Set("ebIborthoz", "1");
  j.Indit();
  EXPECT_EQ(j.Lep(), (TSorok{" ", cBorert}));
  EXPECT_EQ(j.Lep(), (TSorok{" ", cHoztam, "-B- >> Egy borszakértô lépett a borozóba.",
                             "-V- >> [borszakértô] >> Nagyon finomak a borai! A következôkbôl "
                             "rendelnék: ",
                             TetelSor(1, "Merlot", 2), TetelSor(2, "Bikavér", 5), cKiszolgalok}));
  ASSERT_EQ(j.olvaso.Panelek().tennivalok, (TSorok{"Vásárlás", "Kiszolgálás"}));
  EXPECT_EQ(j.olvaso.Panelek().vendegek, TSorok{"borszakértô  1 rendelés"});

  j.menet.TennivaloValaszt(1);
  j.menet.VendegValaszt(0);
  const TTennivaloKep& feladat = j.olvaso.TennivaloAblak();
  EXPECT_TRUE(j.olvaso.Latszik(TInfo::Tennivalo));
  EXPECT_EQ(feladat.nev, "Kiszolgálás");
  EXPECT_EQ(feladat.ido, "1");
  EXPECT_EQ(feladat.vendeg, "borszakértô");
  EXPECT_EQ(feladat.lista, (TSorok{Cimke("Merlot") + "2 liter", Cimke("Bikavér") + "5 liter"}));
  EXPECT_EQ(j.olvaso.VendegAblak().allapot, "Kiszolgálásra vár...");

  EXPECT_EQ(j.Lep(), (TSorok{" ", "-B- >> Váljék egészségére! Köszönöm a vásárlást!",
                             "-B- >> A borszakértô távozik az üzletbôl."}));
  EXPECT_EQ(j.olvaso.MaradtDobas(), 0u);

  // The served order has left the list, so its window is emptied and closed.
  EXPECT_FALSE(j.olvaso.Latszik(TInfo::Tennivalo));
  EXPECT_EQ(j.olvaso.TennivaloAblak().nev, "");
  EXPECT_TRUE(j.olvaso.Latszik(TInfo::Vendeg));
  EXPECT_EQ(j.olvaso.VendegAblak().holvan, "Seholsem");
  EXPECT_EQ(j.olvaso.VendegAblak().allapot, "Dolgát intézi vhol a nagyvilágban...");
  EXPECT_EQ(j.olvaso.VendegAblak().penz, "19290"); // 20000 - 2 * 330 - 5 * 210 + 1000
  EXPECT_EQ(j.olvaso.Panelek().bPenz, "41710");
  EXPECT_EQ(j.olvaso.Panelek().borok[0], Cimke("Merlot") + "18 liter");
  EXPECT_EQ(j.olvaso.Panelek().borok[1], Cimke("Bikavér") + "15 liter");
}

// The inspector walks in, inspects at the next step and leaves at the one
// after; while he is in, the winemaker neither leaves nor takes inventory.
TEST(Forgatokonyv, TheInspectorsVisit) {
  TJatek j(Inditas({99, 3, 0, 0, 99, 0, 99, 99, 0}));
  j.beallitasok.Set("ebVSzam", "0");
  j.Indit();
  const auto ablak = [&j] { return j.olvaso.EllenorAblak(); };
  const auto latszik = [&j] { return j.olvaso.Latszik(TInfo::Ellenor); };

  EXPECT_EQ(j.Lep(), (TSorok{" ", cJonapot}));
  EXPECT_TRUE(latszik());
  EXPECT_EQ(ablak().nev, "Áentéesz Miska");
  EXPECT_EQ(ablak().holvan, "Zelmár Borozója");
  EXPECT_EQ(ablak().hangulat, "Hétköznapi");
  EXPECT_EQ(ablak().talalt, "");

  EXPECT_EQ(j.Lep(), (TSorok{" ", cVizsgalat}));
  EXPECT_TRUE(latszik());
  EXPECT_EQ(ablak().talalt, "hiányosságokat");
  EXPECT_EQ(ablak().csinal, "BÜNTET 2000 pénzre");
  EXPECT_EQ(ablak().hangulat, "Jókedvű");
  EXPECT_EQ(j.olvaso.Panelek().bPenz, "38000");

  EXPECT_EQ(j.Lep(), (TSorok{" ", "-E- >> Megyek is. A Viszontlátásra!", cLeltar}));
  EXPECT_FALSE(latszik());
  EXPECT_EQ(ablak().holvan, "Seholsem");
  EXPECT_EQ(j.olvaso.Panelek().ellenor, "Sehol senki");
  EXPECT_EQ(j.olvaso.MaradtDobas(), 0u);
}
