#include "core/control/Panelek.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control/Kepernyo.h"
#include "tests/core/control/TesztJatek.h"

TEST(Panelek, ShowTheWinemakerAndTheBar) {
  TJatek j(Inditas());
  j.beallitasok.Set("ebVSzam", "6");
  j.Indit();
  TVilag& v = j.Vilag();
  TUzlet& uzlet = *v.gUzlet;
  for (std::size_t i = 0; i < 5; ++i)
    j.Vendeg(i).Megy(uzlet);
  j.Vendeg(1).SetAllapot(0);
  j.Vendeg(2).SetAllapot(1);
  j.Vendeg(3).SetAllapot(6);
  uzlet.SetVendeg(4, nullptr); // an empty entry gives no line
  uzlet.KeresBor("Merlot")->SetMenny(12);
  uzlet.KeresKellek("Sajt")->SetMenny(3);
  uzlet.AddBor("Tokaji", "liter", 3, 500);
  uzlet.SetEllenorBent(true);
  uzlet.SetNyitva(false);
  v.gVinkor->NovelHatra(3);
  v.gVinkor->SetTevekenyseg(tvBorthoz);

  // The guest count shows as the field holds it.
  TPanelek p;
  PanelekKiszamol(v, "4x", p);

  EXPECT_EQ(p.bNev, "Borivó Zelmár");
  EXPECT_EQ(p.bHolvan, "Zelmár Borozója");
  EXPECT_EQ(p.bPenz, "40000");
  EXPECT_EQ(p.bCsinal, "Borthoz...");
  EXPECT_EQ(p.bLepes, "még 3 lépésig");
  EXPECT_EQ(p.tennivalok, (TSorok{"Vásárlás", "Borhozás"}));
  EXPECT_EQ(p.uNev, "Zelmár Borozója");
  EXPECT_EQ(p.uNyitva, "Zárva");
  EXPECT_EQ(p.ellenor, "Üzletben van");
  EXPECT_EQ(p.uvSzam, "4x");
  EXPECT_EQ(p.vendegek, (TSorok{"borszakértô  kóstolgat", "vendégmunkás  távozóban",
                                "szegedi tanár  1 rendelés", "tokaji vinkorkolléga  6 rendelés"}));
  ASSERT_EQ(p.borok.size(), 7u);
  EXPECT_EQ(p.borok[0], Cimke("Merlot") + "12 liter");
  EXPECT_EQ(p.borok[1], Cimke("Bikavér") + "  Nincs");
  EXPECT_EQ(p.borok[6], " HIBA 3 liter");
  ASSERT_EQ(p.kellekek.size(), 4u);
  EXPECT_EQ(p.kellekek[0], Cimke("Kanna") + "     Nincs");
  EXPECT_EQ(p.kellekek[1], Cimke("Sajt") + "3 kiló");

  // A second refresh into the same values leaves nothing of the first.
  for (int i = 0; i < uzlet.VendegSzam(); ++i)
    uzlet.SetVendeg(i, nullptr);
  uzlet.KeresBor("Merlot")->SetMenny(0);
  v.gVinkor->CsokkentHatra(3);
  PanelekKiszamol(v, "", p);
  EXPECT_TRUE(p.vendegek.empty());
  EXPECT_EQ(p.borok[0], Cimke("Merlot") + "  Nincs");
  EXPECT_EQ(p.bLepes, "");
  EXPECT_EQ(p.uvSzam, "");
}

TEST(Panelek, ActivityTextsAndAnEmptyCountdown) {
  const std::pair<int, const char*> esetek[] = {{0, "Pihizik..."},
                                                {1, "Leltáraz..."},
                                                {2, "Kiszolgál..."},
                                                {3, "Borthoz..."},
                                                {4, "Vásárol..."},
                                                {5, "-ERROR- Rosszalkodik! :o)"},
                                                {99, "-ERROR- Rosszalkodik! :o)"}};
  TJatek j(Inditas());
  j.Indit();
  TVilag& v = j.Vilag();
  v.gVinkor->SetPenz(0);
  TPanelek p;
  for (const auto& [kod, szoveg] : esetek) {
    v.gVinkor->SetTevekenyseg(kod);
    PanelekKiszamol(v, "4", p);
    EXPECT_EQ(p.bCsinal, szoveg) << kod;
    EXPECT_EQ(p.bLepes, "");
    EXPECT_EQ(p.bPenz, "0");
    EXPECT_EQ(p.uNyitva, "Nyitva");
    EXPECT_EQ(p.ellenor, "Sehol senki");
    EXPECT_TRUE(p.vendegek.empty());
  }
}

// The values are computed at the first ask after a change and kept until the
// next change; with no game they are empty.
TEST(PanelForras, ComputesAtTheFirstAskAfterAChange) {
  TJatek j(Inditas());
  j.Indit();
  TPanelForras forras;
  EXPECT_TRUE(forras.Panelek().bNev.empty());
  forras.SetVilag(&j.Vilag(), "4");
  EXPECT_EQ(forras.Panelek().bPenz, "40000");
  j.Vilag().gVinkor->SetPenz(5);
  EXPECT_EQ(forras.Panelek().bPenz, "40000");
  forras.Valtozott();
  EXPECT_EQ(forras.Panelek().bPenz, "5");
  EXPECT_EQ(forras.Panelek().uvSzam, "4");
  forras.SetVilag(nullptr);
  EXPECT_TRUE(forras.Panelek().tennivalok.empty());
}

// Start and every step note a change; a window that reads after two steps
// sees the second, one that never reads costs no pane text.
TEST(PanelForras, AWindowReadsThePanesWhenItChooses) {
  TScriptedRandom random(Inditas({99, 99, 99, 99, 99, 99, 99, 0, 99, 99, 99, 99, 99, 99}));
  TKepernyo k;
  TSzimulacio sim(random, k);
  sim.Elindit();
  sim.Leptet();
  sim.Leptet(); // G = 0: off to fetch wine
  EXPECT_EQ(k.panelValtozat, 3u);
  EXPECT_EQ(k.panelek.Panelek().bCsinal, "Borthoz...");
  sim.Leallit();
  EXPECT_TRUE(k.panelek.Panelek().bNev.empty());
}
