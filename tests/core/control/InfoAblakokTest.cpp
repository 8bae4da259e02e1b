/*
 * Tests the info windows for tasks, guests, things and the inspector. Some tests drive an info
 * object writing into a bare TInfoKep, others a scripted game and its presses. The task window
 * follows one queued task and lays itself out by its kind. The guest window picks a text from
 * place and state, and the thing window shows the last wine or supply pressed. The inspector
 * window writes only on change, which its valtozat counter reveals.
 */
#include "core/control/InfoAblakok.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/control/Kepernyo.h"
#include "tests/core/control/TesztJatek.h"

TEST(TennivaloInfo, LaysTheWindowOutByTheTaskKind) {
  THely seholsem("Seholsem", true);
  TVendeg vendeg("külföldi turista", seholsem);

  // The tasks are owned here and outlive the loop, since each case holds only a reference.
  auto kiszolgal = std::make_unique<TKiszolgal>(3);
  kiszolgal->AddRendeles("Merlot", "liter", 2, 330);
  kiszolgal->AddRendeles("Pezsgő", "liter", 1, 100);
  kiszolgal->SetVendeg(&vendeg);
  auto borthoz = std::make_unique<TBorthoz>(1);
  borthoz->AddBor("Aszú", "liter", 20, 370);
  auto vasarol = std::make_unique<TVasarol>(4);
  vasarol->AddKellek("Terítô", "darab", 20, 670);
  vasarol->AddKellek("Kanna", "darab", 50, 220);
  auto semmilyen = std::make_unique<TTennivalo>(7);

  struct TEset {
    TTennivalo& tennivalo;
    TTennivaloKep kep;
  };
  // Only serving enables the guest field. Serving and fetching show the wine list; shopping and
  // the plain task show the supply list, which only the plain task disables. The second order is
  // listed as " HIBA 1 liter" rather than under its own label.
  const TEset esetek[] = {
      {*kiszolgal,
       {"Kiszolgálás",
        "3",
        "külföldi turista",
        {Cimke("Merlot") + "2 liter", " HIBA 1 liter"},
        true,
        true,
        false,
        true}},
      {*borthoz, {"Borhozás", "1", "", {Cimke("Aszú") + "20 liter"}, false, true, false, true}},
      {*vasarol,
       {"Vásárlás",
        "4",
        "",
        {Cimke("Terítô") + "20 darab", Cimke("Kanna") + "50 darab"},
        false,
        false,
        true,
        true}},
      {*semmilyen, {"Semmilyen", "7", "", {}, false, false, true, false}},
  };
  for (const TEset& e : esetek) {
    TInfoKep<TTennivaloKep> ablak;
    TTennivaloInfo info(ablak);
    info.SetTennivalo(e.tennivalo);
    info.Frissit();
    const TTennivaloKep& k = ablak.kep;
    EXPECT_EQ(k.nev, e.kep.nev);
    EXPECT_EQ(k.ido, e.kep.ido) << e.kep.nev;
    EXPECT_EQ(k.vendeg, e.kep.vendeg) << e.kep.nev;
    EXPECT_EQ(k.lista, e.kep.lista) << e.kep.nev;
    EXPECT_EQ(k.vendegEngedve, e.kep.vendegEngedve) << e.kep.nev;
    EXPECT_EQ(k.bListLathato, e.kep.bListLathato) << e.kep.nev;
    EXPECT_EQ(k.kListLathato, e.kep.kListLathato) << e.kep.nev;
    EXPECT_EQ(k.kListEngedve, e.kep.kListEngedve) << e.kep.nev;
  }
}

// Regression: a window that remembers its task by address alone shows a new
// task made where a served one had been. The window shows a task only while
// that very task is queued.
TEST(TennivaloInfo, DropsAServedTaskEvenWhenANewOneTakesItsPlace) {
  TJatek j(Inditas({99, 0, 0, 0, 0, 99, 0,     // the guest orders; K: serving
                    99, 0, 0, 0, 0, 99, 99})); // served; he orders again
  j.beallitasok.Set("ebVSzam", "1");
  j.Indit();
  // The guest is placed in the bar in state 2, and the bar is given 10 Merlot before the step.
  j.Vendeg(0).Megy(*j.Vilag().gUzlet);
  j.Vendeg(0).SetAllapot(2);
  j.Vilag().gUzlet->KeresBor("Merlot")->SetMenny(10);
  j.Lep();
  // Index 2 is the serving task, after shopping and fetching.
  j.menet.TennivaloValaszt(2);
  ASSERT_EQ(j.olvaso.TennivaloAblak().nev, "Kiszolgálás");

  EXPECT_EQ(j.Lep()[1], "-B- >> Váljék egészségére! Köszönöm a vásárlást!");
  // A new serving task is queued in place of the served one, yet the window stays closed and
  // empty.
  ASSERT_EQ(j.olvaso.Panelek().tennivalok.back(), "Kiszolgálás");
  EXPECT_FALSE(j.olvaso.Latszik(TInfo::Tennivalo));
  EXPECT_EQ(j.olvaso.TennivaloAblak().nev, "");
  EXPECT_TRUE(j.olvaso.TennivaloAblak().lista.empty());
  EXPECT_EQ(j.olvaso.MaradtDobas(), 0u);
}

TEST(TennivaloInfo, FollowsItsTaskWhileHiddenAndShowsAgainOnAPress) {
  TJatek j(Inditas({99, 99, 99, 99, 99, 0, 0, 0, 0, 99, 99}));
  j.beallitasok.Set("ebVSzam", "1");
  j.Indit();
  j.Lep();
  j.menet.TennivaloValaszt(0);
  ASSERT_TRUE(j.olvaso.Latszik(TInfo::Tennivalo));
  EXPECT_EQ(j.olvaso.TennivaloAblak().ido, "1");
  // Closing hides the window, but it goes on following its task.
  j.menet.InfoBezar("tennivalo");

  j.Lep(); // the guest's order sets every queued task's duration
  EXPECT_FALSE(j.olvaso.Latszik(TInfo::Tennivalo));
  EXPECT_EQ(j.olvaso.TennivaloAblak().nev, "Vásárlás");
  // The duration moves from 1 to 4 while hidden, and the hidden window already shows the new
  // value.
  EXPECT_EQ(j.olvaso.TennivaloAblak().ido, "4");
  j.menet.TennivaloValaszt(0);
  EXPECT_TRUE(j.olvaso.Latszik(TInfo::Tennivalo));
}

TEST(VendegInfo, StateTexts) {
  struct TEset {
    bool bent;
    int allapot;
    const char* szoveg;
  };
  // States 6 and up share one text, and state 0 reads the same in the bar and outside, while -1
  // outside reads as being away.
  const TEset esetek[] = {
      {true, -1, "Nemrég érkezett és még kóstolgat..."},
      {true, 0, "Már fizetett. Épp távozóban..."},
      {true, 1, "Kiszolgálásra vár..."},
      {true, 2, "Már két rendelést is feladott..."},
      {true, 3, "Hármat is rendelt, vár türelmesen..."},
      {true, 4, "Sokszor rendelt már, idegeskedik..."},
      {true, 5, "Tele a hócipôje a várakozással..."},
      {true, 6, "Ordibál a vinkorral, jogosan..."},
      {true, 7, "Ordibál a vinkorral, jogosan..."},
      {false, -1, "Dolgát intézi vhol a nagyvilágban..."},
      {false, 0, "Már fizetett. Épp távozóban..."},
  };
  for (const TEset& e : esetek) {
    THely seholsem("Seholsem", true);
    TUzlet uzlet("Zelmár Borozója", true);
    TVendeg vendeg("szegedi tanár", seholsem);
    if (e.bent)
      vendeg.Megy(uzlet);
    vendeg.SetAllapot(e.allapot);
    vendeg.SetAlkohol(3);
    vendeg.SetPenz(1234);
    TInfoKep<TVendegKep> ablak;
    TVendegInfo info(ablak);
    info.SetVendeg(vendeg);
    info.Frissit(seholsem);
    EXPECT_EQ(ablak.kep.allapot, e.szoveg) << e.allapot << (e.bent ? " in the bar" : " outside");
    EXPECT_EQ(ablak.kep.nev, "szegedi tanár");
    EXPECT_EQ(ablak.kep.holvan, e.bent ? "Zelmár Borozója" : "Seholsem");
    EXPECT_EQ(ablak.kep.aszint, "3");
    EXPECT_EQ(ablak.kep.penz, "1234");
  }
}

TEST(DologInfo, ShowsTheLastPressedWineOrSupply) {
  TJatek j(Inditas());
  j.Indit();
  j.menet.BorValaszt(0);
  EXPECT_TRUE(j.olvaso.Latszik(TInfo::Dolog));
  EXPECT_EQ(j.olvaso.DologAblak().nev, "Merlot");
  // Supply 1 is cheese, and the bar starts with none of it.
  j.menet.KellekValaszt(1);
  const TDologKep& k = j.olvaso.DologAblak();
  EXPECT_EQ((std::vector<std::string>{k.nev, k.egyseg, k.ar, k.menny}),
            (std::vector<std::string>{"Sajt", "kiló", "430", "0"}));
}

// The inspector's fields are written when his place or mood has changed, and
// again after the window was emptied, never twice with the same values.
TEST(EllenorInfo, WritesTheInspectorOnlyWhenHisPlaceOrMoodChanged) {
  TInfoKep<TEllenorAblakKep> ablak;
  THely seholsem("Seholsem", true);
  TUzlet uzlet("Borozó", true);
  TEllenor ellenor("Miska", seholsem);
  TEllenorInfo info(ablak);
  // What the window shows after each change of it.
  std::vector<std::string> irasok;
  std::uint64_t latott = 0;
  // Records the fields only when valtozat has moved, so a refresh that writes nothing leaves no
  // entry.
  const auto jegyez = [&] {
    if (ablak.valtozat != latott)
      irasok.push_back(ablak.kep.nev + "|" + ablak.kep.holvan + "|" + ablak.kep.hangulat);
    latott = ablak.valtozat;
  };
  const auto frissit = [&] {
    info.FrissitEllenor(ellenor);
    jegyez();
  };

  frissit();
  frissit();
  ellenor.Megy(uzlet);
  frissit();
  ellenor.SetHangulat("Jókedvű");
  frissit();
  frissit();
  // Emptying counts as a change, and afterwards the same inspector is written again in full.
  info.Urit();
  jegyez();
  frissit();
  EXPECT_EQ(irasok,
            (std::vector<std::string>{"Miska|Seholsem|Hétköznapi", "Miska|Borozó|Hétköznapi",
                                      "Miska|Borozó|Jókedvű", "||", "Miska|Borozó|Jókedvű"}));
}

// A press below the last line, or on an empty list, opens nothing.
TEST(Szimulacio, APressWithoutALineOpensNothing) {
  TJatek j(Inditas());
  j.Indit();
  // At start two tasks, six wines and four supplies are listed and no guest is in the bar, so each
  // index here falls outside its list.
  j.menet.TennivaloValaszt(2);
  j.menet.TennivaloValaszt(-1);
  j.menet.BorValaszt(6);
  j.menet.KellekValaszt(4);
  j.menet.VendegValaszt(0);
  EXPECT_FALSE(j.olvaso.Latszik(TInfo::Tennivalo) || j.olvaso.Latszik(TInfo::Dolog) ||
               j.olvaso.Latszik(TInfo::Vendeg));
  j.menet.Leallit();
  // After Stop the lists are empty, so even index 0 opens nothing.
  j.menet.BorValaszt(0);
  EXPECT_FALSE(j.olvaso.Latszik(TInfo::Dolog));
}
