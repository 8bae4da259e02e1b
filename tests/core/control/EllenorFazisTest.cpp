// The inspector phase: arriving, inspecting and leaving, with what the
// inspector window's stand-in shows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/core/control/TesztJatek.h"

namespace {

// Puts the inspector straight into the bar and sets his done flag, so a test can skip the arrival
// roll and begin at either the inspection step (false) or the leaving step (true).
void Bent(TVilag& v, bool vegzett) {
  v.gEllenor->Megy(*v.gUzlet);
  v.gEllenor->SetVegzett(vegzett);
}

} // namespace

TEST(EllenorFazis, ArrivesAtAnOpenBar) {
  TJatek j(Inditas({99, 4, 0}));
  j.beallitasok.Set("ebVSzam", "0");
  j.Indit();
  // Stale texts are planted here so that the empty values checked below show that arriving clears
  // the findings and the action.
  j.olvaso.EllenorAblak().talalt = "egy korábbi látogatás";
  j.olvaso.EllenorAblak().csinal = "egy korábbi látogatás";

  // The end roll 0 starts no inventory: the inspector is in the bar.
  EXPECT_EQ(j.Lep(), (TSorok{" ", cJonapot}));
  // No scripted roll may be left unread, so the step used exactly the rolls the test supplied.
  EXPECT_EQ(j.olvaso.MaradtDobas(), 0u);
  TVilag& v = j.Vilag();
  // Compares addresses, so the inspector must be at that very bar object and not at an equal copy.
  EXPECT_EQ(&v.gEllenor->GetHely(), v.gUzlet.get());
  EXPECT_TRUE(v.gUzlet->GetEllenorBent());
  EXPECT_FALSE(v.gEllenor->GetVegzett());
  EXPECT_EQ(v.gVinkor->GetTevekenyseg(), tvPihen);
  EXPECT_TRUE(j.olvaso.Latszik(TInfo::Ellenor));
  EXPECT_EQ(j.olvaso.EllenorAblak().nev, "Áentéesz Miska");
  EXPECT_EQ(j.olvaso.EllenorAblak().holvan, "Zelmár Borozója");
  EXPECT_EQ(j.olvaso.EllenorAblak().hangulat, "Hétköznapi");
  EXPECT_EQ(j.olvaso.EllenorAblak().talalt, "");
  EXPECT_EQ(j.olvaso.EllenorAblak().csinal, "");
  EXPECT_EQ(j.olvaso.Panelek().ellenor, "Üzletben van");
  // Arriving counts as a visit but not yet as an inspection, which comes on a later step.
  EXPECT_EQ(j.olvaso.Statisztika().ellenorLatogatas, 1);
  EXPECT_EQ(j.olvaso.Statisztika().ellenorzes, 0);
}

TEST(EllenorFazis, StaysAwayOnAHighRollOrAClosedBar) {
  struct TEset {
    std::uint64_t j;
    bool zarva;
  };
  // Rolls 5, 99 and 105 with the bar open, and the arrival roll 0 with the bar closed; none of
  // them may bring him in.
  for (const TEset& e : {TEset{5, false}, TEset{99, false}, TEset{0, true}, TEset{105, false}}) {
    TJatek j(Inditas({99, e.j, 99}));
    j.beallitasok.Set("ebVSzam", "0");
    j.Indit();
    if (e.zarva)
      j.Vilag().gVinkor->Megy(*j.Vilag().gPince);
    // Streaming the roll into each expectation tells a failure which case it came from.
    EXPECT_EQ(j.Lep(), TSorok{" "}) << e.j;
    EXPECT_EQ(j.olvaso.MaradtDobas(), 0u) << e.j;
    EXPECT_EQ(&j.Vilag().gEllenor->GetHely(), j.Vilag().gSeholsem.get()) << e.j;
    EXPECT_FALSE(j.olvaso.Latszik(TInfo::Ellenor)) << e.j;
  }
}

// The findings and the action go into the window whether it shows or not.
TEST(EllenorFazis, InspectsAndWritesTheOutcomeTexts) {
  struct TEset {
    const char* hangulat;
    bool reszeg;
    bool hiany;
    const char* talalt;
    const char* csinal;
    const char* utana; // the mood afterwards
    int penz;          // the fine (below 0) or reward counted
  };
  const TEset esetek[] = {
      {"Jókedvű", true, true, "hiányosságokat és ittas egyént is",
       "KIÜRÍTTET és BÜNTET 1000 pénzre", "Jókedvű", -1000},
      {"Jókedvű", true, false, "néhány részeget", "BÜNTET 4500 pénzre", "Jókedvű", -4500},
      {"Jókedvű", false, true, "csak hiányosságokat", "BÜNTET 500 pénzre", "Jókedvű", -500},
      {"Jókedvű", false, false, "semmit az ég világon", "JUTALMAZ 1500 pénzt", "Hétköznapi", 1500},
      {"Hétköznapi", true, true, "hiányosságokat és ittas egyént is",
       "KIÜRÍTTET és BÜNTET 2000 pénzre", "Jókedvű", -2000},
      {"Hétköznapi", true, false, "ittas egyéneket", "KIÜRÍTTET", "Hétköznapi", 0},
      {"Hétköznapi", false, true, "hiányosságokat", "BÜNTET 2000 pénzre", "Jókedvű", -2000},
      {"Hétköznapi", false, false, "semmit, de semmit", "JUTALMAZ 1000 pénzt", "Rosszkedvű", 1000},
      {"Rosszkedvű", true, true, "részegeket és hiányosságokat", "KIÜRÍTTET és BÜNTET 3000 pénzre",
       "Hétköznapi", -3000},
      {"Rosszkedvű", true, false, "részegeket", "KIÜRÍTTET", "Rosszkedvű", 0},
      {"Rosszkedvű", false, true, "hiányosságokat", "BÜNTET 2500 pénzre", "Hétköznapi", -2500},
      {"Rosszkedvű", false, false, "semmit szerencsére", "JUTALMAZ 500 pénzt", "Rosszkedvű", 500},
  };
  for (const TEset& e : esetek) {
    // This step takes four rolls; MaradtDobas below checks that all of them were read.
    TJatek j(Inditas({99, 99, 99, 99}));
    // The helper sets the mood, the drunk and shortage flags, and returns the world that the
    // expectations inspect.
    TVilag& v = EllenorzesEset(j, e.hangulat, e.reszeg, e.hiany);
    // Done is false, so the next step inspects instead of leaving.
    Bent(v, false);
    const auto leiras = ::testing::Message()
                        << e.hangulat << (e.reszeg ? ", drunk" : "") << (e.hiany ? ", short" : "");
    EXPECT_EQ(j.Lep(), (TSorok{" ", cVizsgalat})) << leiras;
    EXPECT_EQ(j.olvaso.EllenorAblak().talalt, e.talalt) << leiras;
    EXPECT_EQ(j.olvaso.EllenorAblak().csinal, e.csinal) << leiras;
    EXPECT_FALSE(j.olvaso.Latszik(TInfo::Ellenor)) << leiras;
    EXPECT_EQ(j.olvaso.EllenorAblak().hangulat, e.utana) << leiras;
    EXPECT_TRUE(v.gEllenor->GetVegzett()) << leiras;
    EXPECT_EQ(j.olvaso.MaradtDobas(), 0u) << leiras;
    const TStatisztika& s = j.olvaso.Statisztika();
    EXPECT_EQ(s.ellenorzes, 1) << leiras;
    // The sign of penz selects the counter: for the first case, -1000 gives one fine of 1000 and
    // no reward.
    EXPECT_EQ(s.buntetesSzam, e.penz < 0 ? 1 : 0) << leiras;
    EXPECT_EQ(s.jutalomSzam, e.penz > 0 ? 1 : 0) << leiras;
    EXPECT_EQ(s.buntetesPenz, e.penz < 0 ? -e.penz : 0) << leiras;
    EXPECT_EQ(s.jutalomPenz, e.penz > 0 ? e.penz : 0) << leiras;
    // A zero amount means neither a fine nor a reward, as in the drunk-only KIÜRÍTTET cases.
    const TEllenorzesFajta fajta = e.penz < 0   ? TEllenorzesFajta::Buntetes
                                   : e.penz > 0 ? TEllenorzesFajta::Jutalom
                                                : TEllenorzesFajta::Semmi;
    // The outcome stores the amount as a positive number, so -4500 is expected as Buntetes 4500
    // with a count of 1.
    EXPECT_EQ(j.olvaso.Jelenet().ellenorzes, (TEllenorzesKimenet{fajta, std::abs(e.penz), 1}))
        << leiras;
  }
}

// The last inspection's outcome is the money it really moved, and stays
// until the next one; a new game has none.
TEST(EllenorFazis, KeepsTheLastInspectionUntilTheNextStart) {
  std::vector<std::uint64_t> dobasok = Inditas({99, 99, 99, 99, 99, 99, 99, 99, 99});
  const std::vector<std::uint64_t> ujra = Inditas();
  // The rolls for the second start are appended so that one scripted sequence serves both games.
  dobasok.insert(dobasok.end(), ujra.begin(), ujra.end());
  TJatek j(dobasok);
  j.beallitasok.Set("ebVSzam", "0");
  j.Indit();
  TVilag& v = j.Vilag();
  // With only 300 money, the recorded fine is the 300 actually taken.
  v.gVinkor->SetPenz(300);
  Bent(v, false);
  j.Lep();
  const TEllenorzesKimenet buntetes{TEllenorzesFajta::Buntetes, 300, 1};
  EXPECT_EQ(j.olvaso.Jelenet().ellenorzes, buntetes);
  j.Lep(); // he leaves
  j.Lep();
  // Leaving and a further step do not clear the stored outcome.
  EXPECT_EQ(j.olvaso.Jelenet().ellenorzes, buntetes);
  j.menet.Leallit();
  j.Indit();
  // After Leallit and a new Indit, the optional outcome is empty.
  EXPECT_FALSE(j.olvaso.Jelenet().ellenorzes);
  EXPECT_EQ(j.olvaso.MaradtDobas(), 0u);
}

TEST(EllenorFazis, LeavesOnceTheInspectionIsDone) {
  for (const bool latszik : {true, false}) {
    // Seen: he walks in (roll 0) and inspects; not seen: put in, done.
    TJatek j(latszik ? Inditas({99, 0, 99, 99, 0, 99, 99, 0, 99}) : Inditas({99, 0, 99}));
    j.beallitasok.Set("ebVSzam", "0");
    j.Indit();
    if (latszik) {
      // The first step brings him in, and the second inspects while his window stays shown.
      j.Lep();
      j.Lep();
      // ASSERT ends the whole test, including the unseen iteration, if the window is hidden.
      ASSERT_TRUE(j.olvaso.Latszik(TInfo::Ellenor));
    } else {
      // Done is true, so the next step makes him leave without an inspection.
      Bent(j.Vilag(), true);
    }
    // A roll of 0 does not bring him back in the step he leaves.
    EXPECT_EQ(j.Lep(), (TSorok{" ", "-E- >> Megyek is. A Viszontlátásra!"})) << latszik;
    EXPECT_EQ(&j.Vilag().gEllenor->GetHely(), j.Vilag().gSeholsem.get());
    EXPECT_FALSE(j.Vilag().gUzlet->GetEllenorBent());
    EXPECT_FALSE(j.olvaso.Latszik(TInfo::Ellenor));
    // The window records where he is even though it is no longer shown.
    EXPECT_EQ(j.olvaso.EllenorAblak().holvan, "Seholsem");
  }
}
