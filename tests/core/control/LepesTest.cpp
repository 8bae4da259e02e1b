// The step's frame, the winemaker's phases and the end-of-game test, one step
// at a time. Most games here have no guests, so a step draws only the
// winemaker's roll G, the inspector's roll and, with the countdown at 0, the
// end roll K.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/control/Kepernyo.h"
#include "tests/core/control/TesztJatek.h"

namespace {

const char* const cVasaroltam = "-B- >> Vásároltam amit kellett. Amennyire a pénzembôl futotta.";

// Starts the game with `vendegSzam` guests.
void Indit(TJatek& j, const char* vendegSzam) {
  j.beallitasok.Set("ebVSzam", vendegSzam);
  j.Indit();
  ASSERT_TRUE(j.olvaso.Fut());
}

void Rendeles(TVinkor& vinkor, TVendeg& vendeg, const char* bor, int menny, int ar) {
  auto rendeles = std::make_unique<TKiszolgal>(1);
  rendeles->AddRendeles(bor, "liter", menny, ar);
  rendeles->SetVendeg(&vendeg);
  vinkor.AddTennivalo(std::move(rendeles));
}

void Torol(TVinkor& vinkor, const char* nev) {
  for (int i = vinkor.TennivaloSzam() - 1; i >= 0; --i)
    if (vinkor.GetTennivalo(i).GetNev() == nev)
      vinkor.TorolTennivalo(i);
}

} // namespace

TEST(Leptet, TripBandsAndQueuedTasks) {
  struct TEset {
    std::uint64_t g;
    const char* torlendo; // a task kind taken off the list first, or null
    const char* sor;      // the trip's line, or null for no trip
  };
  const TEset esetek[] = {
      {0, nullptr, cBorert},     {39, nullptr, cBorert},    {40, nullptr, nullptr},
      {41, nullptr, cVasarolni}, {79, nullptr, cVasarolni}, {80, nullptr, nullptr},
      {99, nullptr, nullptr},    {39, "Borhozás", nullptr}, {41, "Vásárlás", nullptr},
      {139, nullptr, cBorert}, // v mod 100
  };
  for (const TEset& e : esetek) {
    // No trip leaves the countdown at 0, so the end roll K is drawn too.
    TJatek j(e.sor ? Inditas({e.g, 99}) : Inditas({e.g, 99, 99}));
    Indit(j, "0");
    TVinkor& vinkor = *j.Vilag().gVinkor;
    if (e.torlendo)
      Torol(vinkor, e.torlendo);
    const auto leiras = ::testing::Message() << "G=" << e.g << (e.torlendo ? " without " : "")
                                             << (e.torlendo ? e.torlendo : "");
    const TSorok sorok = j.Lep();
    EXPECT_EQ(j.olvaso.MaradtDobas(), 0u) << leiras;
    if (!e.sor) {
      EXPECT_EQ(sorok, TSorok{" "}) << leiras;
      EXPECT_EQ(&vinkor.GetHely(), j.Vilag().gUzlet.get()) << leiras;
      continue;
    }
    EXPECT_EQ(sorok, (TSorok{" ", e.sor})) << leiras;
    const bool borert = e.sor == cBorert;
    EXPECT_EQ(vinkor.GetTevekenyseg(), borert ? tvBorthoz : tvVasarol) << leiras;
    EXPECT_EQ(vinkor.GetHatra(), borert ? 3 : 4) << leiras;
    EXPECT_EQ(&vinkor.GetHely(), borert ? static_cast<THely*>(j.Vilag().gPince.get())
                                        : static_cast<THely*>(j.Vilag().gSzakbolt.get()))
        << leiras;
    EXPECT_FALSE(j.Vilag().gUzlet->GetNyitva()) << leiras;
  }
}

// The end roll K starts an inventory below 10 when no one is in the bar, and
// a serving below 75 when an order waits.
TEST(Leptet, EndRollBoundaries) {
  struct TEset {
    std::uint64_t k;
    bool rendeles; // a guest in the bar with an order
    const char* sor;
  };
  for (const TEset& e : {TEset{9, false, cLeltar}, TEset{10, false, nullptr},
                         TEset{74, true, cKiszolgalok}, TEset{75, true, nullptr}}) {
    // G = 99: no trip; the guest's roll 99 does nothing; no inspector.
    TJatek j(e.rendeles ? Inditas({99, 99, 99, e.k}) : Inditas({99, 99, e.k}));
    Indit(j, e.rendeles ? "1" : "0");
    if (e.rendeles) {
      TVendeg& vendeg = j.Vendeg(0);
      vendeg.Megy(*j.Vilag().gUzlet);
      vendeg.SetAllapot(1);
      Rendeles(*j.Vilag().gVinkor, vendeg, "Merlot", 1, 330);
    }
    const TSorok sorok = j.Lep();
    EXPECT_EQ(j.olvaso.MaradtDobas(), 0u) << "K=" << e.k;
    EXPECT_EQ(sorok, (e.sor ? TSorok{" ", e.sor} : TSorok{" "})) << "K=" << e.k;
  }
}

// Scripted rolls that note every reseed, with the status shown at that
// moment, and every draw.
class TNaplozoRandom final : public TRandom {
public:
  TNaplozoRandom(std::vector<std::uint64_t> dobasok, const TKepernyo& kepernyo)
      : FDobasok(std::move(dobasok)), FKepernyo(kepernyo) {}
  int Random(int n) override {
    esemenyek.push_back("dobás");
    return FDobasok.Random(n);
  }
  void Randomize() override { esemenyek.push_back("újravetés " + std::string(FKepernyo.statusz)); }

  std::vector<std::string> esemenyek;

private:
  TScriptedRandom FDobasok;
  const TKepernyo& FKepernyo;
};

// Start reseeds before its shuffle, and every step before its first roll,
// with "Léptetés..." already in the status panel.
TEST(Leptet, ReseedsAtTheShuffleAndAtTheStartOfEveryStep) {
  TNyersBeallitasok beallitasok;
  beallitasok.Set("ebVSzam", "0");
  TKepernyo k;
  TNaplozoRandom random(Inditas({99, 99, 99}), k);
  TSzimulacio sim(random, k);
  sim.SetBeallitasok(beallitasok);
  sim.Elindit();
  ASSERT_EQ(random.esemenyek.size(), 21u);
  EXPECT_EQ(random.esemenyek.front().rfind("újravetés", 0), 0u);
  EXPECT_EQ(random.esemenyek.back(), "dobás");

  random.esemenyek.clear();
  sim.Leptet();
  EXPECT_EQ(random.esemenyek,
            (std::vector<std::string>{"újravetés Léptetés...", "dobás", "dobás", "dobás"}));
  EXPECT_EQ(k.statusz, "Folyamatban...");
}

// Leaving closes the bar, which sends its guests home.
TEST(Leptet, TwoGuestsInTheBarKeepTheWinemakerIn) {
  for (int bent : {1, 2}) {
    TJatek j(bent == 1 ? Inditas({0, 99, 99, 99}) : Inditas({0, 99, 99, 99, 99}));
    Indit(j, "2");
    for (int i = 0; i < bent; ++i)
      j.Vendeg(static_cast<std::size_t>(i)).Megy(*j.Vilag().gUzlet);
    const TSorok sorok = j.Lep();
    EXPECT_EQ(j.olvaso.MaradtDobas(), 0u) << bent;
    if (bent == 1) {
      EXPECT_EQ(sorok, (TSorok{" ", cBorert}));
      EXPECT_EQ(j.Vilag().gUzlet->VendegSzam(), 0);
      EXPECT_EQ(&j.Vendeg(0).GetHely(), j.Vilag().gSeholsem.get());
    } else {
      EXPECT_EQ(sorok, TSorok{" "});
      EXPECT_EQ(j.Vilag().gUzlet->VendegSzam(), 2);
    }
  }
}

TEST(Leptet, TheInspectorInTheBarBlocksTripsAndInventoryButNotServing) {
  {
    TJatek j(Inditas({0, 99, 0}));
    Indit(j, "0");
    j.Vilag().gEllenor->Megy(*j.Vilag().gUzlet);
    j.Vilag().gEllenor->SetVegzett(false);
    EXPECT_EQ(j.Lep(), (TSorok{" ", cVizsgalat}));
    EXPECT_EQ(j.Vilag().gVinkor->GetTevekenyseg(), tvPihen);
    EXPECT_EQ(j.olvaso.MaradtDobas(), 0u);
  }
  {
    TJatek j(Inditas({0, 99, 99, 0}));
    Indit(j, "1");
    TVendeg& vendeg = j.Vendeg(0);
    vendeg.Megy(*j.Vilag().gUzlet);
    vendeg.SetAllapot(1);
    Rendeles(*j.Vilag().gVinkor, vendeg, "Merlot", 1, 330);
    j.Vilag().gEllenor->Megy(*j.Vilag().gUzlet);
    j.Vilag().gEllenor->SetVegzett(false);
    EXPECT_EQ(j.Lep(), (TSorok{" ", cVizsgalat, cKiszolgalok}));
    EXPECT_EQ(j.Vilag().gVinkor->GetTevekenyseg(), tvKiszolgal);
  }
}

// Each completion writes the line for its result, then the winemaker is
// idle; only inventory and serving refresh the queued tasks' durations.
TEST(Leptet, CompletingAnActivity) {
  enum class TEloke {
    Semmi,        // the game as Start left it
    Rendeles,     // a guest in the bar ordered 2 liters of Merlot, the bar holds 10
    BorHiany,     // the same, but the bar holds only 2
    PenzHiany,    // the same, but the guest has 1 less than the 660 it costs
    VendegElment, // the same order, but the guest is no longer in the bar
    NincsFeladat, // no task of the activity's kind is queued
    UresFeladat,  // the first task of the activity's kind has no items
  };
  struct TEset {
    const char* mi;
    int tevekenyseg;
    TEloke eloke;
    TSorok sorok; // after the one-blank line
    bool idokFrissitve;
    int liter = 0;    // wine counted as served
    int elmaradt = 0; // orders counted as dropped for want of wine
  };
  const TEset esetek[] = {
      {"served",
       tvKiszolgal,
       TEloke::Rendeles,
       {"-B- >> Váljék egészségére! Köszönöm a vásárlást!"},
       true,
       2},
      {"short of wine",
       tvKiszolgal,
       TEloke::BorHiany,
       {"-B- >> Sajnos nincs elég bor a raktáron! Ideje lenne elmennem a pincémbe..."},
       true,
       0,
       1},
      {"refused",
       tvKiszolgal,
       TEloke::PenzHiany,
       {"-B- >> Részegeket nem szolgálunk ki! Ha pedig nem vagy részeg, legyen elég pénzed! Nnna ",
        "kifelé! :o)"},
       true},
      {"the guest has gone",
       tvKiszolgal,
       TEloke::VendegElment,
       {"-B-ERROR >> Furcsamód csak olyan rendeléseket találtam, amelyekhez már nincs itt a "
        "vendég."},
       true},
      {"no order", tvKiszolgal, TEloke::Semmi, {}, true},
      {"fetched", tvBorthoz, TEloke::Semmi, {cHoztam}, false},
      {"no fetch task", tvBorthoz, TEloke::NincsFeladat, {}, false},
      {"an empty fetch task",
       tvBorthoz,
       TEloke::UresFeladat,
       {"-B-ERROR >> Furcsamód üres borhozás került a tennivalólistába!"},
       false},
      {"shopped", tvVasarol, TEloke::Semmi, {cVasaroltam}, false},
      {"no shopping task", tvVasarol, TEloke::NincsFeladat, {}, false},
      {"an empty shopping task",
       tvVasarol,
       TEloke::UresFeladat,
       {"-B-ERROR >> Furcsamód üres vásárlás került a tennivalólistába!"},
       false},
      {"inventory", tvLeltar, TEloke::Semmi, {}, true},
  };
  for (const TEset& e : esetek) {
    // G=99 starts no trip; the guest rolls 99 and does nothing; K=99 starts nothing.
    TJatek j(Inditas({99, 99, 99, 99}));
    Indit(j, "1");
    TVinkor& vinkor = *j.Vilag().gVinkor;
    TUzlet& uzlet = *j.Vilag().gUzlet;
    TVendeg& vendeg = j.Vendeg(0);
    switch (e.eloke) {
    case TEloke::Rendeles:
    case TEloke::BorHiany:
    case TEloke::PenzHiany:
    case TEloke::VendegElment:
      if (e.eloke != TEloke::VendegElment)
        vendeg.Megy(uzlet);
      vendeg.SetAllapot(2); // stays in the bar after one order is dealt with
      uzlet.KeresBor("Merlot")->SetMenny(e.eloke == TEloke::BorHiany ? 2 : 10);
      if (e.eloke == TEloke::PenzHiany)
        vendeg.SetPenz(659);
      Rendeles(vinkor, vendeg, "Merlot", 2, 330);
      break;
    case TEloke::NincsFeladat:
    case TEloke::UresFeladat:
      Torol(vinkor, e.tevekenyseg == tvBorthoz ? "Borhozás" : "Vásárlás");
      if (e.eloke == TEloke::NincsFeladat)
        break;
      if (e.tevekenyseg == tvBorthoz)
        vinkor.AddTennivalo(std::make_unique<TBorthoz>(1));
      else
        vinkor.AddTennivalo(std::make_unique<TVasarol>(1));
      break;
    case TEloke::Semmi:
      break;
    }
    vinkor.NovelHatra(1);
    vinkor.SetTevekenyseg(e.tevekenyseg);

    TSorok elvart{" "};
    elvart.insert(elvart.end(), e.sorok.begin(), e.sorok.end());
    EXPECT_EQ(j.Lep(), elvart) << e.mi;
    EXPECT_EQ(vinkor.GetTevekenyseg(), tvPihen) << e.mi;
    EXPECT_EQ(j.olvaso.MaradtDobas(), 0u) << e.mi;
    EXPECT_EQ(j.olvaso.Statisztika().kiszolgaltLiter, e.liter) << e.mi;
    EXPECT_EQ(j.olvaso.Statisztika().elmaradtRendeles, e.elmaradt) << e.mi;
    for (int i = 0; i < vinkor.TennivaloSzam(); ++i) {
      const TTennivalo& t = vinkor.GetTennivalo(i);
      const int beallitott = t.GetNev() == "Borhozás" ? 3 : 4;
      if (t.GetNev() != "Kiszolgálás") {
        EXPECT_EQ(t.GetIdo(), e.idokFrissitve ? beallitott : 1) << e.mi << ": " << t.GetNev();
      }
    }
  }
}

// The return from the cellar reopens the bar, and the same step's roll can
// send the winemaker shopping at once.
TEST(Leptet, AFetchCompletesAndShoppingStartsInTheSameStep) {
  TJatek j(Inditas({41, 99}));
  Indit(j, "0");
  TVinkor& vinkor = *j.Vilag().gVinkor;
  vinkor.Megy(*j.Vilag().gPince);
  vinkor.NovelHatra(1);
  vinkor.SetTevekenyseg(tvBorthoz);
  EXPECT_EQ(j.Lep(), (TSorok{" ", cHoztam, cVasarolni}));
  EXPECT_EQ(&vinkor.GetHely(), j.Vilag().gSzakbolt.get());
  EXPECT_FALSE(j.Vilag().gUzlet->GetNyitva());
  EXPECT_EQ(j.Vilag().gUzlet->KeresBor("Merlot")->GetMenny(), 20);
}

// A trip of duration 0 leaves the countdown at 0, so the end of the same
// step can start an inventory that replaces it; the winemaker stays away.
TEST(Leptet, ADurationOfZeroLetsTheNextActivityStartInTheSameStep) {
  TJatek j(Inditas({0, 99, 0}));
  j.beallitasok.Set("ebIborthoz", "0");
  Indit(j, "0");
  EXPECT_EQ(j.Lep(), (TSorok{" ", cBorert, cLeltar}));
  const TVinkor& vinkor = *j.Vilag().gVinkor;
  EXPECT_EQ(vinkor.GetTevekenyseg(), tvLeltar);
  EXPECT_EQ(vinkor.GetHatra(), 5);
  EXPECT_EQ(&vinkor.GetHely(), j.Vilag().gPince.get());
}

// Mended: a duration field holding no whole number (emptied, or text
// pasted into it) counts as 0 both when an activity starts and when the
// queued tasks' durations are set.
TEST(Leptet, DurationWithoutANumberCountsAsZero) {
  struct TEset {
    const char* szoveg;
    int ido; // the tasks' duration afterwards
  };
  const TEset esetek[] = {{"", 0}, {"x", 0}, {"1.5", 0}, {"99999999999", 0}, {"-3", 1}};
  for (const TEset& e : esetek) {
    TJatek j(Inditas({99, 99, 0, 99, 99, 99}));
    for (const char* mezo : {"ebIleltar", "ebIkiszolg", "ebIborthoz", "ebIvasarol"})
      j.beallitasok.Set(mezo, e.szoveg);
    Indit(j, "0");
    const TVinkor& vinkor = *j.Vilag().gVinkor;
    EXPECT_EQ(j.Lep(), (TSorok{" ", cLeltar})) << e.szoveg;
    EXPECT_EQ(vinkor.GetHatra(), 0) << e.szoveg;
    EXPECT_EQ(vinkor.GetTevekenyseg(), tvLeltar) << e.szoveg;
    EXPECT_EQ(j.Lep(), TSorok{" "}) << e.szoveg;
    EXPECT_EQ(vinkor.GetTevekenyseg(), tvPihen) << e.szoveg;
    ASSERT_EQ(vinkor.TennivaloSzam(), 4) << e.szoveg;
    for (int i = 0; i < vinkor.TennivaloSzam(); ++i)
      EXPECT_EQ(vinkor.GetTennivalo(i).GetIdo(), e.ido) << e.szoveg;
    EXPECT_EQ(j.olvaso.MaradtDobas(), 0u) << e.szoveg;
  }
}

// The test comes right after the winemaker phase: an ending step draws no
// guest, inspector or end roll and skips the refresh.
TEST(Leptet, TheGameEndsAt500000) {
  for (const int penz : {499999, 500000, 2147483647}) {
    const bool vege = penz >= 500000;
    TJatek j(vege ? Inditas({99}) : Inditas({99, 99, 99, 99, 99, 99, 99}));
    j.Indit();
    j.Vilag().gVinkor->SetPenz(penz);
    const TSorok sorok = j.Lep();
    EXPECT_EQ(j.olvaso.MaradtDobas(), 0u) << penz;
    if (!vege) {
      EXPECT_EQ(sorok, TSorok{" "});
      EXPECT_TRUE(j.olvaso.Fut());
      EXPECT_TRUE(j.uzenetek.empty());
      EXPECT_EQ(j.olvaso.Statusz(), "Folyamatban...");
      continue;
    }
    EXPECT_EQ(sorok, (TSorok{" ", cViszlat})) << penz;
    EXPECT_EQ(j.uzenetek, TSorok{cVege}) << penz;
    EXPECT_FALSE(j.olvaso.Fut());
    EXPECT_FALSE(j.olvaso.Fut());
    EXPECT_EQ(j.olvaso.Statusz(), "Leállítva...");
    EXPECT_TRUE(j.olvaso.Panelek().bNev.empty());
  }
}

TEST(Leptet, MoneyFromServingEndsTheGameInTheSameStep) {
  TJatek j(Inditas({99}));
  Indit(j, "1");
  TVinkor& vinkor = *j.Vilag().gVinkor;
  TVendeg& vendeg = j.Vendeg(0);
  vendeg.Megy(*j.Vilag().gUzlet);
  j.Vilag().gUzlet->KeresBor("Merlot")->SetMenny(10);
  Rendeles(vinkor, vendeg, "Merlot", 2, 330);
  vinkor.SetPenz(499340);
  vinkor.NovelHatra(1);
  vinkor.SetTevekenyseg(tvKiszolgal);
  EXPECT_EQ(j.Lep(), (TSorok{" ", "-B- >> Váljék egészségére! Köszönöm a vásárlást!", cViszlat}));
  EXPECT_EQ(j.uzenetek, TSorok{cVege});
  EXPECT_FALSE(j.olvaso.Fut());
}

// The inspector acts after the test, so his reward ends the game one step later.
TEST(Leptet, ARewardOverTheLimitEndsTheGameAtTheNextStep) {
  TJatek j(Inditas({99, 99, 99, 99}));
  Indit(j, "0");
  TVilag& v = j.Vilag();
  for (int i = 0; i < v.gUzlet->BorSzam(); ++i)
    v.gUzlet->GetBor(i).SetMenny(5);
  for (int i = 0; i < v.gUzlet->KellekSzam(); ++i)
    v.gUzlet->GetKellek(i).SetMenny(5);
  v.gVinkor->SetPenz(499000);
  v.gEllenor->Megy(*v.gUzlet);
  v.gEllenor->SetVegzett(false);
  EXPECT_EQ(j.Lep(), (TSorok{" ", cVizsgalat}));
  EXPECT_EQ(j.olvaso.EllenorAblak().csinal, "JUTALMAZ 1000 pénzt");
  EXPECT_TRUE(j.olvaso.Fut());
  EXPECT_EQ(j.Lep(), (TSorok{" ", cViszlat}));
  EXPECT_FALSE(j.olvaso.Fut());
  EXPECT_EQ(j.olvaso.MaradtDobas(), 0u);
}

// Start counts from 0 and every step adds one, the step that ends the game
// too; the number stays after the game until the next Start.
TEST(Leptet, CountsTheStepsFromStart) {
  std::vector<std::uint64_t> dobasok = Inditas({99, 99, 99, 99, 99, 99, 99});
  const std::vector<std::uint64_t> masodik = Inditas();
  dobasok.insert(dobasok.end(), masodik.begin(), masodik.end());
  TJatek j(dobasok);
  Indit(j, "0");
  EXPECT_EQ(j.olvaso.LepesSzam(), 0);
  j.Lep();
  j.Lep();
  EXPECT_EQ(j.olvaso.LepesSzam(), 2);
  j.Vilag().gVinkor->SetPenz(500000);
  j.Lep();
  EXPECT_FALSE(j.olvaso.Fut());
  EXPECT_EQ(j.olvaso.LepesSzam(), 3);
  Indit(j, "0");
  EXPECT_EQ(j.olvaso.LepesSzam(), 0);
  EXPECT_EQ(j.olvaso.MaradtDobas(), 0u);
}
