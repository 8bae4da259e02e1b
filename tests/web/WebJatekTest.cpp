// The page's game plays as the runner does: the same lines and message boxes
// for the same seed and settings, however its steps are batched, across a
// save and a load, and a refusal changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control/HeadlessAblakok.h"
#include "core/control/Szimulacio.h"
#include "core/model/Random.h"
#include "core/settings/Beallitasok.h"
#include "web/WebJatek.h"

namespace {

// What the runner prints for `lepesek` steps of the seeded game.
std::vector<std::string> Futtato(std::uint64_t mag, const char* nev, const char* ertek,
                                 int lepesek) {
  // Drives TSzimulacio directly over headless windows. Log lines are collected as they are, and
  // message boxes with an "MSG: " prefix, which is the form the web game's Kimenet() is compared
  // in.
  std::vector<std::string> sorok;
  TBeallitasTar beallitasok;
  // Only one setting is changed; all others keep their defaults.
  beallitasok.Beallit(nev, ertek);
  TGeneratorRandom random(mag);
  THeadlessAblakok a([&](const std::string& sor) { sorok.push_back(sor); },
                     [&](const std::string& szoveg) { sorok.push_back("MSG: " + szoveg); });
  TSzimulacio sz(random, {a.fo, a.naplo, a.tennivalo, a.dolog, a.vendeg, a.ellenor});
  sz.SetBeallitasok(beallitasok);
  sz.Elindit();
  // The loop stops early if the game ends, so fewer than `lepesek` steps may be taken.
  for (int i = 0; i < lepesek && sz.Fut(); ++i)
    sz.Leptet();
  return sorok;
}

// A failing ASSERT inside this void helper returns only from the helper; the calling test goes on.
void Indit(TWebJatek& j, const char* mag, const char* nev, const char* ertek) {
  ASSERT_TRUE(j.MagBeallit(mag));
  ASSERT_TRUE(j.Beallit(nev, ertek));
  // Collection is turned on before Elindit, so the lines printed at start are kept too.
  j.KimenetGyujt(true);
  ASSERT_EQ(j.Elindit(), "");
}

void Hozzafuz(std::vector<std::string>& ide, std::vector<std::string> sorok) {
  ide.insert(ide.end(), sorok.begin(), sorok.end());
}

// The batches add up to 1+2+500+1+2496 = 3000 steps. LeptetTobb returns the steps it took, so any
// batch that falls short shows in the sum.
TEST(WebJatek, BatchedStepsPrintWhatTheRunnerPrints) {
  const std::vector<std::string> vart = Futtato(7, "ebVSzam", "6", 3000);
  TWebJatek j;
  Indit(j, "7", "ebVSzam", "6");
  int lepes = 0;
  for (int adag : {1, 2, 500, 1, 2496})
    lepes += j.LeptetTobb(adag);
  EXPECT_EQ(lepes, 3000);
  EXPECT_EQ(j.Kimenet(), vart);
  const TOlvaso& o = j.Olvaso();
  // In the default one-page mode the log shows exactly cOldalSor rows, and its last row is the
  // last line printed.
  ASSERT_EQ(o.NaploSorSzam(), static_cast<int>(TEsemenyNaplo::cOldalSor));
  EXPECT_EQ(o.NaploSor(o.NaploSorSzam() - 1), vart.back());
  EXPECT_EQ(o.Vodrok().back().ig, 3000);
}

// 400 steps before the save plus 500 after the load must print the same 900-step output as the
// runner.
TEST(WebJatek, ASavedGameLoadedPlaysOnAsIfNeverStopped) {
  const std::vector<std::string> vart = Futtato(11, "rbOsszes", "1", 900);
  TWebJatek elotte;
  Indit(elotte, "11", "rbOsszes", "1");
  elotte.LeptetTobb(400);
  std::vector<std::string> sorok = elotte.Kimenet();
  std::string szoveg, hiba;
  ASSERT_TRUE(elotte.Ment("a.vinkor", szoveg, hiba)) << hiba;

  TWebJatek utana; // clock-seeded, default settings: the document brings both
  utana.KimenetGyujt(true);
  ASSERT_EQ(utana.Betolt(szoveg, "a.vinkor"), "");
  // The loaded game shows as many log rows as the saved one did.
  EXPECT_EQ(utana.Olvaso().NaploSorSzam(), elotte.Olvaso().NaploSorSzam());
  EXPECT_EQ(utana.Beallitas("rbOsszes"), "1");
  utana.LeptetTobb(500);
  Hozzafuz(sorok, utana.Kimenet());
  EXPECT_EQ(sorok, vart);
}

TEST(WebJatek, AGameSavedWithoutItsLinesLoadsWithThemApart) {
  const std::vector<std::string> vart = Futtato(13, "rbOsszes", "1", 900);
  TWebJatek elotte;
  Indit(elotte, "13", "rbOsszes", "1");
  elotte.LeptetTobb(400);
  std::vector<std::string> sorok = elotte.Kimenet();
  std::string dok, egesz, hiba;
  // The false argument saves the document without its lines, which are then passed apart to
  // BetoltNaploval.
  ASSERT_TRUE(elotte.Ment("a.vinkor", dok, hiba, false)) << hiba;
  ASSERT_TRUE(elotte.Ment("a.vinkor", egesz, hiba)) << hiba;
  std::string naplo;
  for (int i = 0; i < elotte.Olvaso().NaploSorSzam(); ++i)
    naplo += elotte.Olvaso().NaploSor(i) + '\n';

  TWebJatek utana;
  // A 96-character line added to the lines is refused, and the message quotes it.
  EXPECT_EQ(utana.BetoltNaploval(dok, naplo + std::string(96, 'x') + '\n', "a.vinkor"),
            "A mentés sérült: a.vinkor (egy 96 karakteres naplósor: " + std::string(96, 'x') + ")");
  // rfind(prefix, 0) == 0 tests that the message starts with the prefix.
  EXPECT_EQ(utana.BetoltNaploval("{}", naplo, "a.vinkor")
                .rfind("A fájl nem Vinkor-mentés: a.vinkor (", 0),
            0u);
  // Neither refused load leaves a game running.
  EXPECT_FALSE(utana.Fut());
  utana.KimenetGyujt(true);
  ASSERT_EQ(utana.BetoltNaploval(dok, naplo, "a.vinkor"), "");
  std::string ujra;
  ASSERT_TRUE(utana.Ment("a.vinkor", ujra, hiba)) << hiba;
  // After loading with the lines apart, saving again must give exactly the whole save.
  EXPECT_EQ(ujra, egesz);
  utana.LeptetTobb(500);
  Hozzafuz(sorok, utana.Kimenet());
  EXPECT_EQ(sorok, vart);
  // A second load is refused while the loaded game runs.
  EXPECT_EQ(utana.BetoltNaploval(dok, naplo, "a.vinkor"),
            "Futó játék mellett nem lehet betölteni; előbb állítsa le.");
}

TEST(WebJatek, RefusalsComeBackAsMessagesAndChangeNothing) {
  TWebJatek j;
  ASSERT_TRUE(j.Beallit("ebVSzam", "7"));
  // Seven guests are refused at start with an error string; no game starts and no message box is
  // queued.
  EXPECT_EQ(j.Elindit(), "List index out of bounds (6)");
  EXPECT_FALSE(j.Fut());
  EXPECT_TRUE(j.Uzenetek().empty());
  EXPECT_FALSE(j.MagBeallit("-1"));
  // 18446744073709551616 is 2^64, one past the largest 64-bit unsigned value, so it is refused; so
  // are negative numbers and trailing characters.
  EXPECT_FALSE(j.MagBeallit("18446744073709551616"));
  EXPECT_FALSE(j.MagBeallit("7x"));

  std::string szoveg, hiba;
  EXPECT_FALSE(j.Ment("a.vinkor", szoveg, hiba));
  EXPECT_EQ(hiba, "Nincs futó játék, amit menteni lehetne.");
  EXPECT_EQ(j.Betolt("{}", "rossz.vinkor").rfind("A fájl nem Vinkor-mentés: rossz.vinkor (", 0),
            0u);
  EXPECT_FALSE(j.Fut());

  ASSERT_TRUE(j.Beallit("ebVSzam", "2"));
  ASSERT_EQ(j.Elindit(), "");
  j.LeptetTobb(50);
  ASSERT_TRUE(j.Ment("a.vinkor", szoveg, hiba));
  // Settings cannot change while a game runs.
  EXPECT_FALSE(j.Beallit("ebVSzam", "3"));
  EXPECT_EQ(j.Betolt(szoveg, "a.vinkor"),
            "Futó játék mellett nem lehet betölteni; előbb állítsa le.");
  std::string utana;
  ASSERT_TRUE(j.Ment("a.vinkor", utana, hiba));
  // The refused load changed nothing: a new save equals the earlier one.
  EXPECT_EQ(utana, szoveg);
}

TEST(WebJatek, InfoWindowsOpenOnAPressAndClose) {
  TWebJatek j;
  ASSERT_TRUE(j.MagBeallit("3"));
  ASSERT_EQ(j.Elindit(), "");
  j.LeptetTobb(20);
  j.TennivaloValaszt(0);
  EXPECT_TRUE(j.InfoLatszik("tennivalo"));
  EXPECT_EQ(j.Olvaso().TennivaloAblak().nev, j.Olvaso().Panelek().tennivalok.at(0));
  // An index past the guest list opens no window.
  j.VendegValaszt(99);
  EXPECT_FALSE(j.InfoLatszik("vendeg"));
  EXPECT_TRUE(j.InfoBezar("tennivalo"));
  EXPECT_FALSE(j.InfoLatszik("tennivalo"));
  // "grafikon" gives false both to close and to visible.
  EXPECT_FALSE(j.InfoBezar("grafikon"));
  EXPECT_FALSE(j.InfoLatszik("grafikon"));
}

TEST(WebJatek, FieldsFilterKeysAndKeepTextsByTheirKind) {
  EXPECT_FALSE(MezoBillentyu("ebBPenz", 0, U'a').elfogad);
  EXPECT_TRUE(MezoBillentyu("ebBPenz", 0, U'5').elfogad);
  EXPECT_TRUE(MezoBillentyu("ebBNev", 0, U'ő').elfogad);
  EXPECT_FALSE(MezoBillentyu("cbEHangulat", 0, U'a').elfogad);
  EXPECT_FALSE(MezoBillentyu("nincsilyen", 0, U'a').elfogad);
  // On leaving, a field's number is capped at its maximum (123456 becomes 99999, 12 becomes 6);
  // names stay as typed.
  EXPECT_EQ(MezoKilepesUtan("ebBPenz", "123456"), "99999");
  EXPECT_EQ(MezoKilepesUtan("ebIleltar", "12"), "6");
  EXPECT_EQ(MezoKilepesUtan("ebBNev", "Bárki"), "Bárki");
}

} // namespace
