/*
 * Tests the inspector on the shared test world: where he may go, what an inspection finds and
 * pays, how fines and rewards change the winemaker's money and the mood, and how emptying sends
 * guests home. Most tests use the VilagTeszt members directly. The boundary and reward tests build
 * their own worlds with UjVilag. The outcome table maps the mood before and two findings, a drunk
 * guest and a shortage, to a code, a money change and the mood after.
 */
#include "tests/TesztVilag.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace {

// ------------------------------------------------------------ moving

class EllenorMegy : public VilagTeszt {};

// Megy returns -1 when refused, 1 when the place changes and 0 when he is already there. Entering
// sets the bar's inspector flag, and leaving to seholsem clears it.
TEST_F(EllenorMegy, EntersOnlyAnOpenBarAndLeavesOnlyFromABar) {
  uzlet.SetNyitva(false);
  EXPECT_EQ(ellenor.Megy(uzlet), -1);
  EXPECT_FALSE(uzlet.GetEllenorBent());
  EXPECT_EQ(&ellenor.GetHely(), &seholsem);
  EXPECT_EQ(ellenor.Megy(seholsem), -1) << "not in a bar";

  uzlet.SetNyitva(true);
  EXPECT_EQ(ellenor.Megy(uzlet), 1);
  EXPECT_TRUE(uzlet.GetEllenorBent());
  EXPECT_EQ(&ellenor.GetHely(), &uzlet);
  EXPECT_EQ(ellenor.Megy(uzlet), 0);
  EXPECT_TRUE(uzlet.GetEllenorBent());

  EXPECT_EQ(ellenor.Megy(seholsem), 1);
  EXPECT_FALSE(uzlet.GetEllenorBent());
  EXPECT_EQ(&ellenor.GetHely(), &seholsem);
}

// A refused move leaves both his place and the bar's flag as they were, even when he is already
// inside.
TEST_F(EllenorMegy, CellarAndShopAreRefused) {
  for (THely* hely : {static_cast<THely*>(&pince), static_cast<THely*>(&szakbolt)}) {
    EXPECT_EQ(ellenor.Megy(*hely), -1);
    EXPECT_EQ(&ellenor.GetHely(), &seholsem);
  }
  ASSERT_EQ(ellenor.Megy(uzlet), 1);
  EXPECT_EQ(ellenor.Megy(pince), -1);
  EXPECT_EQ(&ellenor.GetHely(), &uzlet);
  EXPECT_TRUE(uzlet.GetEllenorBent());
}

// ------------------------------------------------------------ inspecting

class Ellenorzes : public VilagTeszt {};

// Outside the bar Ellenoriz returns Kint and changes neither the money, the mood nor the done
// flag.
TEST_F(Ellenorzes, AwayFromTheBarNothingIsInspected) {
  ellenor.SetVegzett(false);
  EXPECT_EQ(ellenor.Ellenoriz(vinkor), TEllenorzesEredmeny::Kint);
  EXPECT_EQ(vinkor.GetPenz(), 40000);
  EXPECT_EQ(ellenor.GetHangulat(), "Hétköznapi");
  EXPECT_FALSE(ellenor.GetVegzett());
}

// One outcome row: the mood before, a drunk guest, a short supply, whether the bar is emptied, the
// change to the winemaker's money, the code and the mood after.
struct TSor {
  const char* hangulat;
  bool reszeg;
  bool hiany;
  bool urit;
  int penzValtozas;
  int kod;
  const char* utana;
};

std::ostream& operator<<(std::ostream& os, const TSor& s) { return os << "outcome " << s.kod; }

class Kimenet : public Ellenorzes, public ::testing::WithParamInterface<TSor> {};

TEST_P(Kimenet, MoodAndFindingsPickTheRow) {
  const TSor& s = GetParam();
  // At 3 nothing is short. Pohár at 2 makes the shortage, and alcohol 8 instead of 7 makes the
  // guest drunk.
  Keszlet(3);
  if (s.hiany)
    Kellek("Pohár").SetMenny(2);
  TVendeg& vendeg = BentiVendeg();
  vendeg.SetAlkohol(s.reszeg ? 8 : 7);
  vendeg.SetAllapot(1);
  // A serving task and a wine-fetching task are queued. An emptying removes only the serving one.
  Rendeles(&vendeg, {{"Merlot", 1}});
  vinkor.AddTennivalo(std::make_unique<TBorthoz>(1));
  ellenor.SetHangulat(s.hangulat);
  ASSERT_EQ(ellenor.Megy(uzlet), 1);
  ellenor.SetVegzett(false);

  EXPECT_EQ(Kod(ellenor.Ellenoriz(vinkor)), s.kod);
  EXPECT_EQ(vinkor.GetPenz(), 40000 + s.penzValtozas);
  EXPECT_EQ(ellenor.GetHangulat(), s.utana);
  EXPECT_TRUE(ellenor.GetVegzett());
  EXPECT_TRUE(uzlet.GetNyitva());
  EXPECT_EQ(&vinkor.GetHely(), &uzlet);
  EXPECT_EQ(&ellenor.GetHely(), &uzlet);
  EXPECT_TRUE(uzlet.GetEllenorBent());
  EXPECT_EQ(vinkor.BorhozasSzam(), 1);
  // An emptying sends the guest to seholsem, resets his state to -1 and drops his serving task.
  // Otherwise all three are untouched.
  if (s.urit) {
    EXPECT_EQ(uzlet.VendegSzam(), 0);
    EXPECT_EQ(&vendeg.GetHely(), &seholsem);
    EXPECT_EQ(vendeg.GetAllapot(), -1);
    EXPECT_EQ(vinkor.KiszolgalasSzam(), 0);
  } else {
    EXPECT_EQ(uzlet.VendegSzam(), 1);
    EXPECT_EQ(vendeg.GetAllapot(), 1);
    EXPECT_EQ(vinkor.KiszolgalasSzam(), 1);
  }
}

// A shortage moves the mood one step toward Jókedvű, a clean bar one step toward Rosszkedvű, and a
// drunk guest alone leaves it. For example, row 4 (Jókedvű, nothing found) pays 1500 and drops the
// mood to Hétköznapi.
INSTANTIATE_TEST_SUITE_P(
    Ellenorzes, Kimenet,
    ::testing::Values(TSor{"Jókedvű", true, true, true, -1000, 1, "Jókedvű"},
                      TSor{"Jókedvű", true, false, false, -4500, 2, "Jókedvű"},
                      TSor{"Jókedvű", false, true, false, -500, 3, "Jókedvű"},
                      TSor{"Jókedvű", false, false, false, 1500, 4, "Hétköznapi"},
                      TSor{"Hétköznapi", true, true, true, -2000, 5, "Jókedvű"},
                      TSor{"Hétköznapi", true, false, true, 0, 6, "Hétköznapi"},
                      TSor{"Hétköznapi", false, true, false, -2000, 7, "Jókedvű"},
                      TSor{"Hétköznapi", false, false, false, 1000, 8, "Rosszkedvű"},
                      TSor{"Rosszkedvű", true, true, true, -3000, 9, "Hétköznapi"},
                      TSor{"Rosszkedvű", true, false, true, 0, 10, "Rosszkedvű"},
                      TSor{"Rosszkedvű", false, true, false, -2500, 11, "Hétköznapi"},
                      TSor{"Rosszkedvű", false, false, false, 500, 12, "Rosszkedvű"}));

// Where exactly a shortage and a drunk guest begin; "Hétköznapi" tells all
// four combinations apart (5, 6, 7, 8).
TEST_F(Ellenorzes, ShortageIsBelowThreeAndDrunkIsAboveSeven) {
  struct TEset {
    const char* mit;
    int kellek; // the last supply; the others are at 3
    int bor;    // the last wine; the others are at 3
    int alkohol;
    int kod;
  };
  // From the row-8 baseline, one item at 2 gives code 7 and alcohol 8 gives code 6, which pins
  // both thresholds.
  for (const TEset& e : {TEset{"all at 3, alcohol 7", 3, 3, 7, 8},
                         {"a supply at 2", 2, 3, 7, 7},
                         TEset{"a wine at 2", 3, 2, 7, 7},
                         {"alcohol 8", 3, 3, 8, 6}}) {
    auto sajat = UjVilag();
    TUzlet& bar = *sajat->gUzlet;
    for (int i = 0; i < bar.KellekSzam(); ++i)
      bar.GetKellek(i).SetMenny(i + 1 == bar.KellekSzam() ? e.kellek : 3);
    for (int i = 0; i < bar.BorSzam(); ++i)
      bar.GetBor(i).SetMenny(i + 1 == bar.BorSzam() ? e.bor : 3);
    auto& vendeg = sajat->gVendegek.emplace_back(std::make_unique<TVendeg>("v", *sajat->gSeholsem));
    ASSERT_EQ(vendeg->Megy(bar), 1);
    vendeg->SetAlkohol(e.alkohol);
    ASSERT_EQ(sajat->gEllenor->Megy(bar), 1);
    EXPECT_EQ(Kod(sajat->gEllenor->Ellenoriz(*sajat->gVinkor)), e.kod) << e.mit;
  }
}

// The world as built is short of stock, so the default Hétköznapi inspection fines 2000: 40000
// becomes 38000.
TEST_F(Ellenorzes, TheStartOfGameBarIsShort) {
  ASSERT_EQ(ellenor.Megy(uzlet), 1);
  EXPECT_EQ(ellenor.Ellenoriz(vinkor), TEllenorzesEredmeny::HetkoznapiHiany);
  EXPECT_EQ(vinkor.GetPenz(), 38000);
}

// In these worlds the money after the check equals the reward alone.
TEST_F(Ellenorzes, AnEmptyWellStockedBarIsRewardedByMood) {
  struct TEset {
    const char* hangulat;
    int jutalom;
  };
  for (const TEset& e : {TEset{"Jókedvű", 1500}, {"Hétköznapi", 1000}, {"Rosszkedvű", 500}}) {
    auto sajat = UjVilag(0);
    TUzlet& bar = *sajat->gUzlet;
    for (int i = 0; i < bar.KellekSzam(); ++i)
      bar.GetKellek(i).SetMenny(3);
    for (int i = 0; i < bar.BorSzam(); ++i)
      bar.GetBor(i).SetMenny(3);
    sajat->gEllenor->SetHangulat(e.hangulat);
    ASSERT_EQ(sajat->gEllenor->Megy(bar), 1);
    sajat->gEllenor->Ellenoriz(*sajat->gVinkor);
    EXPECT_EQ(sajat->gVinkor->GetPenz(), e.jutalom) << e.hangulat;
  }
}

// ------------------------------------------------------------ fines and rewards

class BuntetJutalmaz : public VilagTeszt {};

// A fine moves the mood toward Jókedvű and a reward toward Rosszkedvű, stopping at the ends. Three
// fines of 100 and three rewards of 100 cancel out.
TEST_F(BuntetJutalmaz, EachMovesTheMoodOneStepAtMost) {
  struct TEset {
    const char* elotte;
    const char* buntetesUtan;
    const char* jutalomUtan;
  };
  for (const TEset& e :
       {TEset{"Jókedvű", "Jókedvű", "Hétköznapi"}, TEset{"Hétköznapi", "Jókedvű", "Rosszkedvű"},
        TEset{"Rosszkedvű", "Hétköznapi", "Rosszkedvű"}}) {
    ellenor.SetHangulat(e.elotte);
    ellenor.Buntet(vinkor, 100);
    EXPECT_EQ(ellenor.GetHangulat(), e.buntetesUtan) << e.elotte;
    ellenor.SetHangulat(e.elotte);
    ellenor.Jutalmaz(vinkor, 100);
    EXPECT_EQ(ellenor.GetHangulat(), e.jutalomUtan) << e.elotte;
  }
  EXPECT_EQ(vinkor.GetPenz(), 40000);
}

// A fine floors at zero: 300 - 4500 gives 0, and INT_MAX taken from 0 stays 0.
TEST_F(BuntetJutalmaz, AFineLargerThanTheMoneyLeavesZero) {
  vinkor.SetPenz(300);
  ellenor.Buntet(vinkor, 4500);
  EXPECT_EQ(vinkor.GetPenz(), 0);
  ellenor.Buntet(vinkor, INT_MAX);
  EXPECT_EQ(vinkor.GetPenz(), 0);
}

// A reward adds without a bound: the money stops at INT_MAX.
TEST_F(BuntetJutalmaz, RewardSaturates) {
  vinkor.SetPenz(INT_MAX - 10);
  ellenor.Jutalmaz(vinkor, 1500);
  EXPECT_EQ(vinkor.GetPenz(), INT_MAX);
  ellenor.Jutalmaz(vinkor, INT_MAX);
  EXPECT_EQ(vinkor.GetPenz(), INT_MAX);
  vinkor.SetPenz(INT_MAX - 1500);
  ellenor.Jutalmaz(vinkor, 1500);
  EXPECT_EQ(vinkor.GetPenz(), INT_MAX);
}

// ------------------------------------------------------------ emptying

class Kiurites : public VilagTeszt {};

// On a closed bar Kiurittet only reopens it; the guest and his serving task stay.
TEST_F(Kiurites, OnAClosedBarOnlyOpensIt) {
  TVendeg& vendeg = BentiVendeg();
  ASSERT_EQ(ellenor.Megy(uzlet), 1);
  uzlet.SetNyitva(false);
  Rendeles(&vendeg, {{"Merlot", 1}});
  ellenor.Kiurittet(vinkor);
  EXPECT_TRUE(uzlet.GetNyitva());
  EXPECT_EQ(uzlet.VendegSzam(), 1);
  EXPECT_EQ(vinkor.KiszolgalasSzam(), 1);
}

// Every guest goes to seholsem, including one with no order. Serving tasks are dropped, and the
// winemaker stays in the bar.
TEST_F(Kiurites, SendsTheGuestsHomeAndReopens) {
  TVendeg& a = BentiVendeg("borszakértô");
  TVendeg& b = BentiVendeg("vendégmunkás");
  Rendeles(&a, {{"Merlot", 1}});
  ASSERT_EQ(ellenor.Megy(uzlet), 1);
  ellenor.Kiurittet(vinkor);
  EXPECT_TRUE(uzlet.GetNyitva());
  EXPECT_EQ(uzlet.VendegSzam(), 0);
  EXPECT_EQ(&a.GetHely(), &seholsem);
  EXPECT_EQ(&b.GetHely(), &seholsem);
  EXPECT_EQ(vinkor.KiszolgalasSzam(), 0);
  EXPECT_EQ(&vinkor.GetHely(), &uzlet);
}

// With the inspector not in the bar, even a closed bar stays closed and the guest stays inside.
TEST_F(Kiurites, AwayFromTheBarDoesNothing) {
  TVendeg& vendeg = BentiVendeg();
  uzlet.SetNyitva(false);
  ellenor.Kiurittet(vinkor);
  EXPECT_FALSE(uzlet.GetNyitva());
  EXPECT_EQ(&vendeg.GetHely(), &uzlet);
}

} // namespace
