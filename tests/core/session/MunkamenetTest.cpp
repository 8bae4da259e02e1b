// The session plays as the runner does: the same lines and message boxes for
// the same seed and settings, however its steps are batched, across a save
// and a load; a refusal changes nothing; a message box holds the game where
// it was raised until it is answered; and what a front-end must repaint is
// told by numbers that grow.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/reader/Olvaso.h"
#include "core/session/Munkamenet.h"
#include "core/settings/Beallitasok.h"

namespace {

const std::string cVege = "JÓÓÓMI?! Addig nyomtad az entert amíg a vinkor meg nem gazdagodott. "
                          "Próbáld ki a programot más beállításokkal is... Ennek a játéknak most "
                          "vége!";

// The transcript's lines since the last call.
std::vector<std::string> Sorok(TMunkamenet& menet) {
  std::vector<std::string> sorok;
  const std::string& kimenet = TOlvaso(menet).Kimenet();
  for (std::size_t eleje = 0, vege; (vege = kimenet.find('\n', eleje)) != std::string::npos;
       eleje = vege + 1)
    sorok.emplace_back(kimenet, eleje, vege - eleje);
  menet.KimenetUrit();
  return sorok;
}

// What the runner prints for `lepesek` steps of the seeded game, one step a
// command, each message box answered at once.
std::vector<std::string> Futtato(std::uint64_t mag, const char* nev, const char* ertek,
                                 int lepesek) {
  TMunkamenet menet(mag);
  menet.SetKimenet(true);
  EXPECT_TRUE(menet.Beallit(nev, ertek));
  menet.Elindit();
  for (int i = 0; i < lepesek && TOlvaso(menet).Fut(); ++i) {
    menet.Leptet();
    while (TOlvaso(menet).VanUzenet())
      menet.UzenetNyugtaz();
  }
  return Sorok(menet);
}

void Hozzafuz(std::vector<std::string>& ide, const std::vector<std::string>& sorok) {
  ide.insert(ide.end(), sorok.begin(), sorok.end());
}

TEST(Munkamenet, BatchedStepsPrintWhatSingleStepsPrint) {
  const std::vector<std::string> vart = Futtato(7, "ebVSzam", "6", 3000);
  TMunkamenet menet(7);
  menet.SetKimenet(true);
  ASSERT_TRUE(menet.Beallit("ebVSzam", "6"));
  menet.Elindit();
  std::uint64_t lepes = 0;
  for (std::uint64_t adag : {1, 2, 500, 1, 2496})
    lepes += menet.LeptetTobb(adag);
  EXPECT_EQ(lepes, 3000u);
  EXPECT_EQ(Sorok(menet), vart);
  const TOlvaso o(menet);
  ASSERT_EQ(o.NaploSorSzam(), static_cast<int>(TEsemenyNaplo::cOldalSor));
  EXPECT_EQ(o.NaploSor(o.NaploSorSzam() - 1), vart.back());
  EXPECT_EQ(o.Vodrok().back().ig, 3000);
}

TEST(Munkamenet, ASavedGameLoadedPlaysOnAsIfNeverStopped) {
  const std::vector<std::string> vart = Futtato(11, "rbOsszes", "1", 900);
  TMunkamenet elotte(11);
  elotte.SetKimenet(true);
  ASSERT_TRUE(elotte.Beallit("rbOsszes", "1"));
  elotte.Elindit();
  elotte.LeptetTobb(400);
  std::vector<std::string> sorok = Sorok(elotte);
  std::string szoveg, hiba;
  ASSERT_TRUE(elotte.MentSzoveg("a.vinkor", szoveg, hiba)) << hiba;

  TMunkamenet utana; // clock-seeded, default settings: the document brings both
  utana.SetKimenet(true);
  ASSERT_TRUE(utana.BetoltSzoveg(szoveg, "a.vinkor", hiba)) << hiba;
  EXPECT_TRUE(Sorok(utana).empty()) << "the loaded lines were printed by the run that saved";
  EXPECT_EQ(TOlvaso(utana).NaploSorSzam(), TOlvaso(elotte).NaploSorSzam());
  EXPECT_EQ(TOlvaso(utana).Beallitas("rbOsszes"), "1");
  utana.LeptetTobb(500);
  Hozzafuz(sorok, Sorok(utana));
  EXPECT_EQ(sorok, vart);
}

// A game keeping every line, 400 steps into seed `mag`, as a page keeps it:
// the lines it printed, its document without its lines, and the whole one.
struct TLapraMentett {
  explicit TLapraMentett(std::uint64_t mag) : menet(mag) {
    menet.SetKimenet(true);
    EXPECT_TRUE(menet.Beallit("rbOsszes", "1"));
    menet.Elindit();
    menet.LeptetTobb(400);
    sorok = Sorok(menet);
    std::string hiba;
    EXPECT_TRUE(menet.MentSzoveg("a.vinkor", dok, hiba, false)) << hiba;
    EXPECT_TRUE(menet.MentSzoveg("a.vinkor", egesz, hiba)) << hiba;
  }
  // The loaded game saves as this one did and plays on as `vart` says.
  void Folytatodik(TMunkamenet& utana, const std::vector<std::string>& vart) const {
    std::string ujra, hiba;
    ASSERT_TRUE(utana.MentSzoveg("a.vinkor", ujra, hiba)) << hiba;
    EXPECT_EQ(ujra, egesz);
    utana.LeptetTobb(500);
    std::vector<std::string> mind = sorok;
    Hozzafuz(mind, Sorok(utana));
    EXPECT_EQ(mind, vart);
  }

  TMunkamenet menet;
  std::vector<std::string> sorok;
  std::string dok, egesz;
};

// A document saved without its log's lines loads with the lines apart, as
// the whole document does; bad lines or a bad document are refused.
TEST(Munkamenet, AGameSavedWithoutItsLinesLoadsWithThemApart) {
  const std::vector<std::string> vart = Futtato(13, "rbOsszes", "1", 900);
  TLapraMentett m(13);
  std::string hiba;
  std::string naplo;
  const TOlvaso o(m.menet);
  for (int i = 0; i < o.NaploSorSzam(); ++i)
    naplo += o.NaploSor(i) + '\n';

  TMunkamenet utana;
  utana.SetKimenet(true);
  EXPECT_FALSE(utana.BetoltNaploval(m.dok, naplo + std::string(96, 'x') + '\n', "a.vinkor", hiba));
  EXPECT_EQ(hiba,
            "A mentés sérült: a.vinkor (egy 96 karakteres naplósor: " + std::string(96, 'x') + ")");
  EXPECT_FALSE(utana.BetoltNaploval("{}", naplo, "a.vinkor", hiba));
  EXPECT_EQ(hiba.rfind("A fájl nem Vinkor-mentés: a.vinkor (", 0), 0u);
  EXPECT_FALSE(TOlvaso(utana).Fut());
  ASSERT_TRUE(utana.BetoltNaploval(m.dok, naplo, "a.vinkor", hiba)) << hiba;
  m.Folytatodik(utana, vart);
  EXPECT_FALSE(utana.BetoltNaploval(m.dok, naplo, "a.vinkor", hiba));
  EXPECT_EQ(hiba, "Futó játék mellett nem lehet betölteni; előbb állítsa le.");
}

// The log as a front-end kept it by index comes back as the same log, with
// the same indexes, so that a store of it only grows; an index naming no
// distinct line, or a distinct line the log would never hold, is refused.
TEST(Munkamenet, AGameLoadsWithItsLogAsKeptByIndex) {
  const std::vector<std::string> vart = Futtato(14, "rbOsszes", "1", 900);
  TLapraMentett m(14);
  std::string hiba;
  const TNaploSorok& tartott = TOlvaso(m.menet).NaploSorok();
  ASSERT_TRUE(tartott.Mindet());
  const auto masolat = [&](std::uint32_t tobblet, std::string_view rossz) {
    TNaploSorok uj;
    for (std::uint32_t i = 0; i < tartott.SzotarDb(); ++i)
      uj.SzotarFelvesz(tartott.SzotarSor(i));
    if (!rossz.empty())
      uj.SzotarFelvesz(rossz);
    for (std::size_t i = 0; i < tartott.size(); ++i)
      uj.IndexFelvesz(tartott.Index(i) + (i == 7 ? tobblet : 0));
    return uj;
  };

  TMunkamenet utana;
  utana.SetKimenet(true);
  const std::uint32_t db = static_cast<std::uint32_t>(tartott.SzotarDb());
  EXPECT_FALSE(utana.BetoltSorokkal(m.dok, masolat(db, ""), "a.vinkor", hiba));
  EXPECT_EQ(hiba, "A mentés sérült: a.vinkor (a napló 8. sora nem létező sorra utal (" +
                      std::to_string(tartott.Index(7) + db) + ", csak " + std::to_string(db) +
                      " különböző sor van))");
  EXPECT_FALSE(utana.BetoltSorokkal(m.dok, masolat(0, std::string(96, 'x')), "a.vinkor", hiba));
  EXPECT_EQ(hiba,
            "A mentés sérült: a.vinkor (egy 96 karakteres naplósor: " + std::string(96, 'x') + ")");
  EXPECT_FALSE(utana.BetoltSorokkal(m.egesz, masolat(0, ""), "a.vinkor", hiba));
  EXPECT_EQ(hiba, "A mentés sérült: a.vinkor (a napló sorai a dokumentumban is ott vannak)");
  EXPECT_FALSE(TOlvaso(utana).Fut());

  ASSERT_TRUE(utana.BetoltSorokkal(m.dok, masolat(0, ""), "a.vinkor", hiba)) << hiba;
  m.Folytatodik(utana, vart);
  m.menet.LeptetTobb(500);
  const TNaploSorok& tovabb = TOlvaso(utana).NaploSorok();
  ASSERT_EQ(tovabb.SzotarDb(), TOlvaso(m.menet).NaploSorok().SzotarDb());
  for (std::size_t i = 0; i < tovabb.size(); ++i)
    ASSERT_EQ(tovabb.Index(i), TOlvaso(m.menet).NaploSorok().Index(i)) << "line " << i;
}

TEST(Munkamenet, RefusalsChangeNothing) {
  TMunkamenet menet;
  ASSERT_TRUE(menet.Beallit("ebVSzam", "7"));
  menet.Elindit();
  EXPECT_FALSE(TOlvaso(menet).Fut());
  ASSERT_TRUE(TOlvaso(menet).VanUzenet());
  EXPECT_EQ(TOlvaso(menet).Uzenet(), "List index out of bounds (6)");
  menet.UzenetNyugtaz();
  EXPECT_FALSE(TOlvaso(menet).VanUzenet());
  EXPECT_FALSE(menet.MagBeallit("-1"));
  EXPECT_FALSE(menet.MagBeallit("18446744073709551616"));
  EXPECT_FALSE(menet.MagBeallit("7x"));
  EXPECT_FALSE(menet.Beallit("ebNincs", "1"));
  EXPECT_FALSE(menet.Beallit("rbSzaz", "0"));

  std::string szoveg, hiba;
  EXPECT_FALSE(menet.MentSzoveg("a.vinkor", szoveg, hiba));
  EXPECT_EQ(hiba, "Nincs futó játék, amit menteni lehetne.");
  EXPECT_FALSE(menet.BetoltSzoveg("{}", "rossz.vinkor", hiba));
  EXPECT_EQ(hiba.rfind("A fájl nem Vinkor-mentés: rossz.vinkor (", 0), 0u);
  EXPECT_FALSE(TOlvaso(menet).Fut());

  ASSERT_TRUE(menet.Beallit("ebVSzam", "2"));
  menet.Elindit();
  ASSERT_TRUE(TOlvaso(menet).Fut());
  menet.LeptetTobb(50);
  ASSERT_TRUE(menet.MentSzoveg("a.vinkor", szoveg, hiba));
  EXPECT_FALSE(menet.Beallit("ebVSzam", "3")) << "the settings stay while a game runs";
  EXPECT_FALSE(menet.BetoltSzoveg(szoveg, "a.vinkor", hiba));
  EXPECT_EQ(hiba, "Futó játék mellett nem lehet betölteni; előbb állítsa le.");
  std::string utana;
  ASSERT_TRUE(menet.MentSzoveg("a.vinkor", utana, hiba));
  EXPECT_EQ(utana, szoveg);
}

// Replayed draws are no generator's: such a game neither saves nor loads.
TEST(Munkamenet, ReplayedDrawsNeitherSaveNorLoad) {
  TMunkamenet menet(std::vector<std::uint64_t>(400, 0));
  menet.Elindit();
  ASSERT_TRUE(TOlvaso(menet).Fut());
  std::string szoveg, hiba;
  EXPECT_FALSE(menet.MentSzoveg("a.vinkor", szoveg, hiba));
  EXPECT_NE(hiba, "");
  EXPECT_FALSE(menet.MagBeallit("3"));
}

// The step that makes the winemaker rich shows its message before Stop: the
// game waits, refusing every command, until the message is answered.
TEST(Munkamenet, TheGamesEndWaitsForItsMessage) {
  TMunkamenet menet(11);
  menet.SetKimenet(true);
  ASSERT_TRUE(menet.Beallit("ebVSzam", "6"));
  ASSERT_TRUE(menet.Beallit("ebVPenz", "99999"));
  ASSERT_TRUE(menet.Beallit("ebBPenz", "99999"));
  menet.Elindit();
  const std::uint64_t lepesek = menet.LeptetTobb(1'000'000);
  ASSERT_LT(lepesek, 1'000'000u);
  ASSERT_TRUE(TOlvaso(menet).VanUzenet());
  EXPECT_EQ(TOlvaso(menet).Uzenet(), cVege);
  EXPECT_TRUE(TOlvaso(menet).Fut());
  EXPECT_EQ(Sorok(menet).back(), "MSG: " + cVege);
  const TOlvaso o(menet);
  const std::string utolso = o.NaploSor(o.NaploSorSzam() - 1);

  menet.Leptet();
  menet.Leallit();
  EXPECT_EQ(menet.LeptetTobb(5), 0u);
  EXPECT_TRUE(TOlvaso(menet).Fut());
  EXPECT_EQ(o.NaploSor(o.NaploSorSzam() - 1), utolso);

  menet.UzenetNyugtaz();
  EXPECT_FALSE(TOlvaso(menet).VanUzenet());
  EXPECT_FALSE(TOlvaso(menet).Fut());
  EXPECT_EQ(Sorok(menet), (std::vector<std::string>{"-B- >> Borban az igazság! Viszlát!"}));
  EXPECT_EQ(o.Statusz(), "Leállítva...");
}

// Each number grows with what it stands for, and only then.
TEST(Munkamenet, NumbersTellWhatChanged) {
  TMunkamenet menet(3);
  const TOlvaso o(menet);
  const TValtozatok kezdet = o.Valtozatok();
  menet.Elindit();
  TValtozatok v = o.Valtozatok();
  EXPECT_GT(v.naplo, kezdet.naplo);
  EXPECT_GT(v.panelek, kezdet.panelek);
  EXPECT_GT(v.sorozat, kezdet.sorozat);

  menet.TennivaloValaszt(99); // no such row: nothing opens
  EXPECT_EQ(o.Valtozatok(), v);
  menet.BorValaszt(0);
  EXPECT_GT(o.Valtozatok().ablakok, v.ablakok);
  EXPECT_EQ(o.Valtozatok().naplo, v.naplo);
  EXPECT_TRUE(o.Latszik(TInfo::Dolog));
  v = o.Valtozatok();
  EXPECT_TRUE(menet.InfoBezar("dolog"));
  EXPECT_FALSE(o.Latszik(TInfo::Dolog));
  EXPECT_GT(o.Valtozatok().ablakok, v.ablakok);
  EXPECT_FALSE(menet.InfoBezar("grafikon"));

  v = o.Valtozatok();
  menet.Leptet();
  EXPECT_GT(o.Valtozatok().naplo, v.naplo);
  EXPECT_GT(o.Valtozatok().panelek, v.panelek);
}

// The inspector's window comes and goes with his visits, and what it says
// changes while he stays: each is a change of the windows, also while no
// other info window has ever been opened.
TEST(Munkamenet, TheInspectorsWindowChangingIsAChangeOfTheWindows) {
  TMunkamenet menet(3);
  const TOlvaso o(menet);
  menet.Elindit();
  int jott = 0, ment = 0;
  for (int i = 0; i < 2000 && (jott < 2 || ment < 2) && o.Fut(); ++i) {
    const bool latszott = o.Latszik(TInfo::Ellenor);
    const TEllenorAblakKep elotte = o.EllenorAblak();
    const std::uint64_t ablakok = o.Valtozatok().ablakok;
    menet.Leptet();
    const bool latszik = o.Latszik(TInfo::Ellenor);
    jott += !latszott && latszik;
    ment += latszott && !latszik;
    const bool valtozott = latszik != latszott || !(o.EllenorAblak() == elotte);
    ASSERT_EQ(o.Valtozatok().ablakok > ablakok, valtozott) << "step " << i;
  }
  EXPECT_EQ(jott, 2);
  EXPECT_EQ(ment, 2);
}

TEST(Munkamenet, TheStatusBarTellsTheProgramsState) {
  TMunkamenet menet(3);
  const TOlvaso o(menet);
  menet.Megjelent();
  EXPECT_EQ(o.Statusz(), "Leállítva...");
  menet.BeallitasokNyit();
  EXPECT_EQ(o.Statusz(), "Beállítások...");
  TBeallitasTar beallitasok;
  beallitasok.Beallit("ebVSzam", "2");
  menet.BeallitasokBezart(beallitasok);
  EXPECT_EQ(o.Statusz(), "Leállítva...");
  EXPECT_EQ(TOlvaso(menet).Beallitas("ebVSzam"), "2");
  menet.Elindit();
  menet.SetFolyamatos(true);
  EXPECT_EQ(o.Statusz(), "Folyamatos léptetés...");
  EXPECT_TRUE(o.Folyamatos());
  menet.Leallit();
  EXPECT_FALSE(o.Folyamatos());
  EXPECT_EQ(o.Statusz(), "Leállítva...");
  EXPECT_FALSE(TOlvaso(menet).Kilepett());
  menet.Kilep();
  EXPECT_TRUE(TOlvaso(menet).Kilepett());
  EXPECT_EQ(o.Statusz(), "Kilépés...");
}

// Stepping continuously, a log keeping every line stops before its lines
// pass the bound, with a message that says why; stepping by hand, a log of
// another mode and a session without a bound go on.
TEST(Munkamenet, ALogKeepingEveryLineStopsContinuousSteppingBeforeItsBound) {
  const auto jatek = [](const char* mod, bool folyamatos, std::uint64_t korlat) {
    auto menet = std::make_unique<TMunkamenet>(3);
    EXPECT_TRUE(menet->Beallit(mod, "1"));
    menet->SetNaploKorlat(korlat);
    menet->Elindit();
    menet->SetFolyamatos(folyamatos);
    return menet;
  };
  const std::unique_ptr<TMunkamenet> osszes = jatek("rbOsszes", true, 200'000);
  const std::uint64_t lepesek = osszes->LeptetTobb(1'000'000);
  EXPECT_LT(lepesek, 1'000'000u);
  ASSERT_TRUE(TOlvaso(*osszes).VanUzenet());
  EXPECT_EQ(TOlvaso(*osszes).Uzenet().rfind(
                "A folyamatos léptetés megállt: az eseménylista minden sort", 0),
            0u);
  EXPECT_FALSE(TOlvaso(*osszes).Folyamatos());
  EXPECT_LE(TOlvaso(*osszes).NaploSorok().Bajtok(), 200'000u);
  osszes->UzenetNyugtaz();
  EXPECT_TRUE(TOlvaso(*osszes).Fut());
  EXPECT_EQ(osszes->LeptetTobb(100), 100u) << "by hand it goes on";

  // Continuous stepping on the desktop and the page steps one Leptet() at a
  // time; the bound holds there too.
  const std::unique_ptr<TMunkamenet> egyenkent = jatek("rbOsszes", true, 200'000);
  int lepes = 0;
  while (!TOlvaso(*egyenkent).VanUzenet() && lepes < 1'000'000) {
    egyenkent->Leptet();
    ++lepes;
  }
  EXPECT_EQ(lepes, static_cast<int>(lepesek));
  EXPECT_LE(TOlvaso(*egyenkent).NaploSorok().Bajtok(), 200'000u);

  for (const auto& [mod, folyamatos, korlat] :
       {std::tuple{"rbOsszes", false, 200'000}, {"rbSzaz", true, 2'000}, {"rbOsszes", true, 0}}) {
    const std::unique_ptr<TMunkamenet> menet =
        jatek(mod, folyamatos, static_cast<std::uint64_t>(korlat));
    EXPECT_EQ(menet->LeptetTobb(100'000), 100'000u) << mod << folyamatos << korlat;
    EXPECT_FALSE(TOlvaso(*menet).VanUzenet());
  }
}

TEST(Munkamenet, FieldsFilterKeysAndKeepTextsByTheirKind) {
  EXPECT_FALSE(MezoBillentyu(TMezoFajta::Penz, 0, U'a').elfogad);
  EXPECT_TRUE(MezoBillentyu(TMezoFajta::Penz, 0, U'5').elfogad);
  EXPECT_TRUE(MezoBillentyu(TMezoFajta::Nev, 0, U'ő').elfogad);
  EXPECT_FALSE(MezoBillentyu(TMezoFajta::Hangulat, 0, U'a').elfogad);
  EXPECT_FALSE(MezoBillentyu(TMezoFajta::Jegy, 0, U'7').elfogad);
  EXPECT_EQ(KilepesUtan(TMezoFajta::Penz, "123456"), "99999");
  EXPECT_EQ(KilepesUtan(TMezoFajta::Jegy, "12"), "6");
  EXPECT_EQ(KilepesUtan(TMezoFajta::Nev, "Bárki"), "Bárki");
}

} // namespace
