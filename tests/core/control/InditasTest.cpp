/*
 * Tests Start, Stop and the other commands through TJatek, a game fed with scripted rolls. Start
 * reads the settings and either refuses them with one message and no game, or builds the world.
 * The world is the winemaker, the bar, both shops, the inspector and a shuffled, cut guest roster,
 * followed by the greeting lines. The rolls are counted, so tests also check how many the shuffle
 * drew. Stop writes a farewell and empties the windows and panes but keeps the log. A game keeps
 * its settings until it is stopped.
 */
#include "core/control/Szimulacio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control/Kepernyo.h"
#include "core/model/Arlista.h"
#include "tests/core/control/TesztJatek.h"

namespace {

// Guest names in roster order, after the shuffle and the cut.
std::vector<std::string> Nevek(const TVilag& vilag) {
  std::vector<std::string> nevek;
  for (const auto& vendeg : vilag.gVendegek)
    nevek.push_back(vendeg->GetNev());
  return nevek;
}

// The roster as created; with the default rolls the shuffle leaves it in this order.
const std::vector<std::string> cLetrehozva{"borszakértô",      "vendégmunkás",
                                           "szegedi tanár",    "tokaji vinkorkolléga",
                                           "külföldi turista", "környékbeli bácsi"};

// A thing must match its price-list entry in name, unit and price, and hold exactly menny of it.
void ElvartAr(const TDolog& dolog, const TArtetel& ar, int menny) {
  EXPECT_EQ(dolog.GetNev(), ar.nev);
  EXPECT_EQ(dolog.GetEgyseg(), ar.egyseg);
  EXPECT_EQ(dolog.GetAr(), ar.ar);
  EXPECT_EQ(dolog.GetMenny(), menny) << dolog.GetNev();
}

} // namespace

TEST(Elindit, BuildsTheWorldFromTheDefaults) {
  TJatek j(Inditas());
  j.Elindit();

  // Start writes only the greeting and the call to work, and raises no message.
  EXPECT_EQ(j.sorok, (std::vector<std::string>{cUdvozles, cMunkahoz}));
  EXPECT_TRUE(j.uzenetek.empty());
  EXPECT_EQ(j.olvaso.MaradtDobas(), 0u) << "the shuffle draws 20 rolls";
  EXPECT_TRUE(j.olvaso.Fut());
  // Fut and Statusz are read twice to show that reading them changes nothing.
  EXPECT_TRUE(j.olvaso.Fut());
  EXPECT_EQ(j.olvaso.Statusz(), "Folyamatban...");
  EXPECT_EQ(j.olvaso.Statusz(), "Folyamatban...");

  const TVilag& v = j.Vilag();
  const TVinkor& vinkor = *v.gVinkor;
  EXPECT_EQ(vinkor.GetNev(), "Borivó Zelmár");
  EXPECT_EQ(&vinkor.GetHely(), v.gUzlet.get());
  // Defaults seen here: 40000 for the winemaker, 20000 for each guest, four guests.
  EXPECT_EQ(vinkor.GetPenz(), 40000);
  EXPECT_EQ(vinkor.GetHatra(), 0);
  EXPECT_EQ(vinkor.GetTevekenyseg(), tvPihen);
  ASSERT_EQ(vinkor.TennivaloSzam(), 2) << "the first inventory queues shopping, then a fetch";
  EXPECT_EQ(vinkor.GetTennivalo(0).GetNev(), "Vásárlás");
  EXPECT_EQ(vinkor.GetTennivalo(1).GetNev(), "Borhozás");

  const TUzlet& uzlet = *v.gUzlet;
  EXPECT_EQ(uzlet.GetNev(), "Zelmár Borozója");
  EXPECT_TRUE(uzlet.GetNyitva());
  EXPECT_EQ(uzlet.VendegSzam(), 0);
  EXPECT_FALSE(uzlet.GetEllenorBent());
  ASSERT_EQ(uzlet.KellekSzam(), 4);
  ASSERT_EQ(uzlet.BorSzam(), 6);
  ASSERT_EQ(v.gSzakbolt->KellekSzam(), 4);
  ASSERT_EQ(v.gPince->BorSzam(), 6);
  for (int i = 0; i < 4; ++i) {
    // The bar starts with none of anything, while the supply shop and the cellar hold 9999 of
    // each.
    ElvartAr(uzlet.GetKellek(i), cKellekLista[static_cast<std::size_t>(i)], 0);
    ElvartAr(v.gSzakbolt->GetKellek(i), cKellekLista[static_cast<std::size_t>(i)], 9999);
  }
  for (int i = 0; i < 6; ++i) {
    ElvartAr(uzlet.GetBor(i), cBorLista[static_cast<std::size_t>(i)], 0);
    ElvartAr(v.gPince->GetBor(i), cBorLista[static_cast<std::size_t>(i)], 9999);
  }
  EXPECT_EQ(v.gSzakbolt->GetNev(), "Vinkorbolt");
  EXPECT_EQ(v.gPince->GetNev(), "Zelmár Pincéje");

  const TEllenor& ellenor = *v.gEllenor;
  EXPECT_EQ(ellenor.GetNev(), "Áentéesz Miska");
  EXPECT_EQ(ellenor.GetHely().GetNev(), "Seholsem");
  EXPECT_EQ(ellenor.GetHangulat(), "Hétköznapi");
  EXPECT_TRUE(ellenor.GetVegzett());

  // The default count of four keeps the first four of the unshuffled roster.
  EXPECT_EQ(Nevek(v), std::vector<std::string>(cLetrehozva.begin(), cLetrehozva.begin() + 4));
  for (const auto& vendeg : v.gVendegek) {
    // Every guest starts nowhere, sober and in state -1.
    EXPECT_EQ(&vendeg->GetHely(), v.gSeholsem.get());
    EXPECT_EQ(vendeg->GetPenz(), 20000);
    EXPECT_EQ(vendeg->GetAlkohol(), 0);
    EXPECT_EQ(vendeg->GetAllapot(), -1);
  }

  // The panes were refreshed before the first inventory queued its tasks.
  const TPanelek& p = j.olvaso.Panelek();
  EXPECT_TRUE(p.tennivalok.empty());
  EXPECT_EQ(p.bNev, "Borivó Zelmár");
  EXPECT_EQ(p.bHolvan, "Zelmár Borozója");
  EXPECT_EQ(p.bPenz, "40000");
  EXPECT_EQ(p.uvSzam, "4");
  EXPECT_EQ(p.borok.size(), 6u);
}

// Shuffle rolls come in pairs, each pair (a, b) exchanging positions 1 + a mod 5 and 1 + b mod 5,
// so position 0 never moves. E.g. {0, 1, 1, 2} swaps 1 and 2, then 2 and 3, giving szegedi tanár,
// tokaji vinkorkolléga, vendégmunkás after borszakértô. A pair of equal rolls swaps a position
// with itself.
TEST(Elindit, ShufflesPositionsOneToFiveOnly) {
  struct TEset {
    std::vector<std::uint64_t> csere; // the first rolls of the shuffle, the rest 0
    std::vector<std::string> sorrend;
  };
  const TEset esetek[] = {
      {{}, cLetrehozva},
      {{0, 4},
       {"borszakértô", "környékbeli bácsi", "szegedi tanár", "tokaji vinkorkolléga",
        "külföldi turista", "vendégmunkás"}},
      {{5, 9}, // v mod 5: the same exchange as 0, 4
       {"borszakértô", "környékbeli bácsi", "szegedi tanár", "tokaji vinkorkolléga",
        "külföldi turista", "vendégmunkás"}},
      {{0, 1, 1, 2},
       {"borszakértô", "szegedi tanár", "tokaji vinkorkolléga", "vendégmunkás", "külföldi turista",
        "környékbeli bácsi"}},
  };
  for (const TEset& e : esetek) {
    std::vector<std::uint64_t> dobasok = Inditas();
    std::copy(e.csere.begin(), e.csere.end(), dobasok.begin());
    TJatek j(dobasok);
    // All six guests are kept so the whole order can be compared.
    j.beallitasok.Set("ebVSzam", "6");
    j.Elindit();
    ASSERT_TRUE(j.olvaso.Fut());
    EXPECT_EQ(Nevek(j.Vilag()), e.sorrend);
  }
}

TEST(Elindit, CutsTheShuffledRosterToTheGuestCount) {
  struct TEset {
    const char* szam;
    std::vector<std::string> vendegek;
  };
  // The count is read as a signed integer, so a leading plus or a leading zero is accepted.
  const TEset esetek[] = {
      {"0", {}},
      {"1", {"borszakértô"}},
      {"2", {"borszakértô", "környékbeli bácsi"}},
      {"+3", {"borszakértô", "környékbeli bácsi", "szegedi tanár"}},
      {"06",
       {"borszakértô", "környékbeli bácsi", "szegedi tanár", "tokaji vinkorkolléga",
        "külföldi turista", "vendégmunkás"}},
  };
  for (const TEset& e : esetek) {
    std::vector<std::uint64_t> dobasok = Inditas();
    dobasok[1] = 4; // exchanges positions 1 and 5
    TJatek j(dobasok);
    j.beallitasok.Set("ebVSzam", e.szam);
    j.Elindit();
    ASSERT_TRUE(j.olvaso.Fut()) << e.szam;
    EXPECT_EQ(Nevek(j.Vilag()), e.vendegek) << e.szam;
  }
}

// With no guests the guests' money is never read, so no text there stops Start.
TEST(Elindit, NoGuestsLeaveTheGuestMoneyUnread) {
  TJatek j(Inditas());
  j.beallitasok.Set("ebVSzam", "0");
  j.beallitasok.Set("ebVPenz", "sok");
  j.Elindit();
  EXPECT_TRUE(j.olvaso.Fut());
  EXPECT_TRUE(j.uzenetek.empty());
}

TEST(Elindit, TakesMoneyMoodAndNamesThroughTheSetters) {
  struct TEset {
    const char* nev;
    const char* szoveg;
    int vinkorPenz;
    int vendegPenz;
    const char* hangulat;
  };
  // Guest money is held within 0..99999, and the winemaker's is raised to at least zero, with
  // 600000 kept. The mood is taken only on an exact match, so "jókedvű" and an empty text leave it
  // Hétköznapi.
  const TEset esetek[] = {
      {"ebVPenz", "99999", 40000, 99999, "Hétköznapi"},
      {"ebVPenz", "100000", 40000, 99999, "Hétköznapi"},
      {"ebVPenz", "-5", 40000, 0, "Hétköznapi"},
      {"ebBPenz", "0", 0, 20000, "Hétköznapi"},
      {"ebBPenz", "-1", 0, 20000, "Hétköznapi"},
      {"ebBPenz", "600000", 600000, 20000, "Hétköznapi"},
      {"cbEHangulat", "Rosszkedvű", 40000, 20000, "Rosszkedvű"},
      {"cbEHangulat", "Jókedvű", 40000, 20000, "Jókedvű"},
      {"cbEHangulat", "jókedvű", 40000, 20000, "Hétköznapi"},
      {"cbEHangulat", "", 40000, 20000, "Hétköznapi"},
  };
  for (const TEset& e : esetek) {
    TJatek j(Inditas());
    j.beallitasok.Set(e.nev, e.szoveg);
    j.Elindit();
    ASSERT_TRUE(j.olvaso.Fut()) << e.nev << "=" << e.szoveg;
    EXPECT_EQ(j.Vilag().gVinkor->GetPenz(), e.vinkorPenz) << e.nev << "=" << e.szoveg;
    for (const auto& vendeg : j.Vilag().gVendegek)
      EXPECT_EQ(vendeg->GetPenz(), e.vendegPenz) << e.nev << "=" << e.szoveg;
    EXPECT_EQ(j.Vilag().gEllenor->GetHangulat(), e.hangulat) << e.nev << "=" << e.szoveg;
  }
}

// Names are taken as typed: an empty winemaker name leaves two blanks in the greeting, and inner
// and trailing blanks stay in the bar's name.
TEST(Elindit, TakesNamesUnchangedEvenEmpty) {
  TJatek j(Inditas());
  j.beallitasok.Set("ebBNev", "");
  j.beallitasok.Set("ebUNev", "A  bár ");
  j.Elindit();
  EXPECT_EQ(j.sorok.front(), "-B- >> Üdvözlöm!  vagyok, az Ön vinkorja...");
  EXPECT_EQ(j.Vilag().gUzlet->GetNev(), "A  bár ");
}

// A refused Start leaves nothing running: the idle commands, an empty log,
// the cleared info windows closed and the status "Leállítva...".
TEST(Elindit, ARefusedStartBeginsNoGame) {
  struct TEset {
    const char* nev;
    const char* szoveg;
    const char* uzenet;
  };
  // A count above six reports index 6, the first position past the roster, while a negative count
  // reports itself. Blanks, a sign alone, hex, exponents, non-ASCII digits and values outside a
  // 32-bit int are not integers.
  const TEset esetek[] = {
      {"ebVSzam", "7", "List index out of bounds (6)"},
      {"ebVSzam", "12", "List index out of bounds (6)"},
      {"ebVSzam", "2147483647", "List index out of bounds (6)"},
      {"ebVSzam", "-1", "List index out of bounds (-1)"},
      {"ebVSzam", "-2147483648", "List index out of bounds (-2147483648)"},
      {"ebVSzam", "", "'' is not a valid integer value"},
      {"ebVSzam", " 4", "' 4' is not a valid integer value"},
      {"ebVSzam", "2147483648", "'2147483648' is not a valid integer value"},
      {"ebVPenz", "2x", "'2x' is not a valid integer value"},
      {"ebVPenz", "", "'' is not a valid integer value"},
      {"ebBPenz", "", "'' is not a valid integer value"},
      {"ebBPenz", "+", "'+' is not a valid integer value"},
      {"ebBPenz", "-", "'-' is not a valid integer value"},
      {"ebBPenz", "0x10", "'0x10' is not a valid integer value"},
      {"ebBPenz", "1e3", "'1e3' is not a valid integer value"},
      {"ebBPenz", "４", "'４' is not a valid integer value"},
      {"ebBPenz", "-2147483649", "'-2147483649' is not a valid integer value"},
  };
  for (const TEset& e : esetek) {
    TJatek j(Inditas());
    j.beallitasok.Set(e.nev, e.szoveg);
    j.Elindit();
    const auto leiras = ::testing::Message() << e.nev << "=" << e.szoveg;
    EXPECT_EQ(j.uzenetek, std::vector<std::string>{e.uzenet}) << leiras;
    EXPECT_FALSE(j.olvaso.Fut()) << leiras;
    // No world remains, so nothing is left for the panes and windows to show.
    EXPECT_EQ(j.olvaso.Vilag(), nullptr) << leiras;
    EXPECT_FALSE(j.olvaso.Fut()) << leiras;
    EXPECT_EQ(j.olvaso.Statusz(), "Leállítva...") << leiras;
    EXPECT_EQ(j.olvaso.Statusz(), "Leállítva...") << leiras;
    EXPECT_TRUE(j.sorok.empty()) << leiras;
    EXPECT_TRUE(j.olvaso.NaploSorok().empty()) << leiras;
    EXPECT_FALSE(j.olvaso.Latszik(TInfo::Tennivalo) || j.olvaso.Latszik(TInfo::Dolog) ||
                 j.olvaso.Latszik(TInfo::Vendeg))
        << leiras;
    EXPECT_TRUE(j.olvaso.Panelek().bNev.empty()) << leiras;
  }
}

TEST(Elindit, ARefusedStartEmptiesTheLastGamesLogAndTheNextStartBuildsAnew) {
  std::vector<std::uint64_t> dobasok = Inditas();
  // Extra zero rolls give a later Start enough to shuffle with.
  dobasok.resize(60, 0);
  TJatek j(dobasok);
  j.Elindit();
  // The game is stopped first, as Start does nothing while one runs.
  j.menet.Leallit();
  j.beallitasok.Set("ebBPenz", "");
  j.Elindit();
  EXPECT_TRUE(j.olvaso.NaploSorok().empty());
  EXPECT_EQ(j.olvaso.NaploSorSzam(), 0);
  j.beallitasok.Set("ebBPenz", "7");
  // Reads out the lines written so far, so the next UjSorok returns only those of the new Start.
  j.UjSorok();
  j.Elindit();
  ASSERT_TRUE(j.olvaso.Fut());
  EXPECT_EQ(j.UjSorok(), (std::vector<std::string>{cUdvozles, cMunkahoz}));
  EXPECT_EQ(j.Vilag().gVinkor->GetPenz(), 7);
  EXPECT_EQ(j.olvaso.MaradtDobas(), 0u) << "every Start shuffles with 20 rolls";
}

// Stop appends the farewell to the lines already logged and keeps them all, while every window and
// pane is emptied.
TEST(Leallit, WritesTheFarewellClosesTheWindowsAndKeepsTheLog) {
  TJatek j(Inditas({99, 99, 99, 99, 99, 0, 99}));
  j.Elindit();
  j.menet.Leptet(); // G, four guests, the inspector walks in, the end roll
  j.menet.TennivaloValaszt(0);
  j.menet.BorValaszt(0);
  // Puts the first guest in the bar so the guest window has someone to show.
  j.Vendeg(0).Megy(*j.Vilag().gUzlet);
  j.menet.VendegValaszt(0);
  ASSERT_TRUE(j.olvaso.Latszik(TInfo::Ellenor) && !j.olvaso.EllenorAblak().nev.empty());
  ASSERT_TRUE(j.olvaso.Latszik(TInfo::Tennivalo) && j.olvaso.Latszik(TInfo::Dolog) &&
              j.olvaso.Latszik(TInfo::Vendeg));

  j.menet.Leallit();

  const auto& sorok = j.olvaso.NaploSorok();
  EXPECT_EQ(std::vector<std::string>(sorok.begin(), sorok.end()),
            (std::vector<std::string>{cUdvozles, cMunkahoz, " ", cJonapot, cViszlat}));
  EXPECT_FALSE(j.olvaso.Fut());
  EXPECT_FALSE(j.olvaso.Fut());
  EXPECT_EQ(j.olvaso.Statusz(), "Leállítva...");
  EXPECT_FALSE(j.olvaso.Latszik(TInfo::Tennivalo) || j.olvaso.Latszik(TInfo::Dolog) ||
               j.olvaso.Latszik(TInfo::Vendeg) || j.olvaso.Latszik(TInfo::Ellenor));
  EXPECT_TRUE(j.olvaso.TennivaloAblak().nev.empty() && j.olvaso.TennivaloAblak().lista.empty());
  EXPECT_TRUE(j.olvaso.DologAblak().nev.empty());
  EXPECT_TRUE(j.olvaso.VendegAblak().nev.empty());
  EXPECT_TRUE(j.olvaso.EllenorAblak().nev.empty() && j.olvaso.EllenorAblak().talalt.empty() &&
              j.olvaso.EllenorAblak().csinal.empty());
  const TPanelek& p = j.olvaso.Panelek();
  EXPECT_TRUE(p.bNev.empty() && p.uNev.empty() && p.uvSzam.empty() && p.bCsinal.empty());
  EXPECT_TRUE(p.tennivalok.empty() && p.borok.empty() && p.kellekek.empty());
}

// Each command acts only where its button is offered.
TEST(Szimulacio, CommandsActOnlyInTheirState) {
  // Before any Start, Step and Stop write nothing and draw none of the 20 rolls.
  TJatek j(Inditas());
  j.menet.Leptet();
  j.menet.Leallit();
  EXPECT_TRUE(j.sorok.empty());
  EXPECT_EQ(j.olvaso.MaradtDobas(), 20u);

  j.Elindit();
  j.UjSorok();
  // While a game runs, a second Start, Exit and Settings change neither the lines nor the status.
  j.Elindit();
  j.menet.Kilep();
  j.menet.BeallitasokNyit();
  EXPECT_TRUE(j.UjSorok().empty());
  EXPECT_EQ(j.olvaso.Statusz(), "Folyamatban...");
  EXPECT_FALSE(j.olvaso.Kilepett());
}

// Opening settings, closing them and Exit each set their own status, and only Exit closes the
// screen.
TEST(Szimulacio, SettingsAndExitSetTheirStatus) {
  TScriptedRandom random({});
  TKepernyo k;
  TSzimulacio sim(random, k);
  sim.BeallitasokNyit();
  EXPECT_EQ(k.statusz, "Beállítások...");
  sim.BeallitasokBezart(TBeallitasTar());
  EXPECT_EQ(k.statusz, "Leállítva...");
  EXPECT_FALSE(k.bezarva);
  sim.Kilep();
  EXPECT_EQ(k.statusz, "Kilépés...");
  EXPECT_TRUE(k.bezarva);
}

// A game keeps the settings it started with, the log mode included:
// settings handed over meanwhile are refused.
TEST(Szimulacio, AGameKeepsTheSettingsItStartedWith) {
  // A seeded generator, so the 50 steps follow the same course on every run.
  TGeneratorRandom random(3);
  TKepernyo k;
  TSzimulacio sim(random, k);
  TBeallitasTar elso;
  elso.Beallit("ebVSzam", "2");
  sim.SetBeallitasok(elso);
  sim.Elindit();
  TBeallitasTar masodik;
  masodik.Beallit("ebVSzam", "5");
  masodik.Beallit("ebBNev", "Más Máté");
  masodik.Beallit("rbOsszes", "1");
  // Settings handed over during a game are refused, and the game runs on with the first ones.
  EXPECT_FALSE(sim.SetBeallitasok(masodik));
  for (int i = 0; i < 50; ++i)
    sim.Leptet();
  EXPECT_EQ(sim.GetBeallitasok(), elso);
  EXPECT_EQ(k.panelek.Panelek().uvSzam, "2");
  EXPECT_EQ(k.panelek.Panelek().bNev, "Borivó Zelmár");
  // With no rbOsszes entry the log holds a single page of lines.
  EXPECT_EQ(sim.Naplo().Sorok().size(), TEsemenyNaplo::cOldalSor);

  sim.Leallit();
  // Once stopped, the same settings are accepted and the next Start uses them, so with rbOsszes
  // set the log grows past a hundred lines.
  EXPECT_TRUE(sim.SetBeallitasok(masodik));
  sim.Elindit();
  for (int i = 0; i < 50; ++i)
    sim.Leptet();
  EXPECT_EQ(sim.GetBeallitasok(), masodik);
  EXPECT_EQ(k.panelek.Panelek().uvSzam, "5");
  EXPECT_EQ(k.panelek.Panelek().bNev, "Más Máté");
  EXPECT_GT(sim.Naplo().Sorok().size(), TEsemenyNaplo::cSzazSor);
}
