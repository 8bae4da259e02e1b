#include "core/reader/Olvaso.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control/Kepernyo.h"
#include "core/model/Vilag.h"
#include "core/session/Munkamenet.h"
#include "core/settings/Beallitasok.h"
#include "tests/core/control/TesztJatek.h"

namespace {

// A seeded game session and its reader.
struct TOlvasottJatek {
  TOlvasottJatek() {
    menet.Beallit("ebVSzam", "6");
    menet.Beallit("rbSzaz", "1");
  }

  TMunkamenet menet{7};
  TOlvaso olvaso{menet};
};

constexpr TLista cListak[] = {TLista::Tennivalok, TLista::Vendegek, TLista::Borok,
                              TLista::Kellekek};

// A started game of two guests whose world is then set by hand: the second
// guest in the bar with money, drink and two orders, the stock of one wine
// and one supply, the winemaker's money and the inspector's mood.
struct TKeszJatek {
  TKeszJatek() {
    j.beallitasok.Set("ebVSzam", "2");
    j.Indit();
    TVilag& v = j.Vilag();
    TVendeg& vendeg = j.Vendeg(1);
    vendeg.Megy(*v.gUzlet);
    vendeg.SetPenz(777);
    vendeg.SetAlkohol(3);
    vendeg.SetAllapot(2);
    v.gUzlet->KeresBor("Merlot")->SetMenny(12);
    v.gUzlet->KeresKellek("Sajt")->SetMenny(3);
    v.gVinkor->SetPenz(12345);
    v.gEllenor->SetHangulat("Jókedvű");
  }

  // After Start's shuffle every roll is 99: the guests neither order nor
  // taste, and nobody comes.
  static std::vector<std::uint64_t> Dobasok() {
    std::vector<std::uint64_t> dobasok = Inditas();
    dobasok.resize(dobasok.size() + 200, 99);
    return dobasok;
  }

  TJatek j{Dobasok()};
};

} // namespace

// What the rows show and what a press on each would open, read from the
// world as it was set.
TEST(Olvaso, ShowsAHandBuiltWorld) {
  TKeszJatek k;
  TJatek& j = k.j;
  const TOlvaso& o = j.olvaso;
  EXPECT_TRUE(o.VendegInfo(0) == (TVendegKep{"vendégmunkás", "Zelmár Borozója", "3", "777",
                                             "Már két rendelést is feladott..."}));
  EXPECT_TRUE(o.BorInfo(0) == (TDologKep{"Merlot", "liter", "330", "12"}));
  EXPECT_TRUE(o.KellekInfo(1) == (TDologKep{"Sajt", "kiló", "430", "3"}));
  EXPECT_TRUE(o.EllenorInfo() == (TEllenorKep{"Áentéesz Miska", "Seholsem", "Jókedvű"}));
  EXPECT_EQ(o.TennivaloInfo(1).nev, "Borhozás");

  // The panes follow at the next step.
  j.Lep();
  const TPanelek p = o.Panelek();
  EXPECT_EQ(p.bPenz, "12345");
  EXPECT_EQ(p.uvSzam, "2");
  EXPECT_EQ(o.Sorok(TLista::Vendegek), (TSorok{"vendégmunkás  2 rendelés"}));
  EXPECT_EQ(o.Sor(TLista::Borok, 0), Cimke("Merlot") + "12 liter");
  EXPECT_EQ(o.Sor(TLista::Kellekek, 1), Cimke("Sajt") + "3 kiló");
  EXPECT_EQ(o.SorSzam(TLista::Tennivalok), static_cast<int>(p.tennivalok.size()));
}

// The info windows follow the objects pressed, as the game changes them;
// "Bezár" hides a window and keeps its object, Stop empties and closes all.
TEST(Olvaso, InfoWindowsFollowTheirObjects) {
  TKeszJatek k;
  TJatek& j = k.j;
  const TOlvaso& o = j.olvaso;
  EXPECT_FALSE(o.Latszik(TInfo::Dolog));
  j.menet.BorValaszt(0);
  j.menet.VendegValaszt(0);
  EXPECT_TRUE(o.Latszik(TInfo::Dolog));
  EXPECT_TRUE(o.Latszik(TInfo::Vendeg));
  j.Vilag().gUzlet->KeresBor("Merlot")->SetMenny(5);
  j.Vendeg(1).SetPenz(700);
  j.Lep();
  EXPECT_TRUE(o.DologAblak() == (TDologKep{"Merlot", "liter", "330", "5"}));
  EXPECT_EQ(o.VendegAblak().penz, "700");

  EXPECT_TRUE(j.menet.InfoBezar("dolog"));
  EXPECT_FALSE(o.Latszik(TInfo::Dolog));
  EXPECT_EQ(o.DologAblak().menny, "5");
  EXPECT_FALSE(j.menet.InfoBezar("grafikon"));

  j.menet.Leallit();
  for (TInfo info : {TInfo::Tennivalo, TInfo::Dolog, TInfo::Vendeg, TInfo::Ellenor})
    EXPECT_FALSE(o.Latszik(info));
  EXPECT_TRUE(o.DologAblak() == TDologKep{});
  EXPECT_TRUE(o.VendegAblak() == TVendegKep{});
}

// The commands offered idle and running, the settings by control name, and
// the program's end.
TEST(Olvaso, ShowsTheCommandsOfferedAndTheSettings) {
  TJatek j(Inditas());
  const TOlvaso& o = j.olvaso;
  const TParancsok tetlen{true, true, true, true, false, false, false, false};
  const TParancsok futo{false, false, false, false, true, true, true, true};
  EXPECT_TRUE(o.Parancsok() == tetlen);
  j.beallitasok.Set("ebVSzam", "2");
  j.Indit();
  EXPECT_TRUE(o.Parancsok() == futo);
  EXPECT_EQ(o.Beallitas("ebVSzam"), "2");
  EXPECT_EQ(o.Beallitas("rbOldal"), "1");
  EXPECT_EQ(o.Beallitas("rbSzaz"), "0");
  EXPECT_EQ(o.Beallitas("nincs"), "");
  j.menet.Leallit();
  EXPECT_TRUE(o.Parancsok() == tetlen);
  EXPECT_FALSE(o.Kilepett());
  j.menet.Kilep();
  EXPECT_TRUE(o.Kilepett());
}

// Outside the rows, and while no game runs, every read is empty.
TEST(Olvaso, IsEmptyOutsideAndWhileIdle) {
  TOlvasottJatek j;
  const TOlvaso& o = j.olvaso;
  EXPECT_FALSE(o.Fut());
  EXPECT_EQ(o.Statusz(), "Aktuális állapot");
  EXPECT_TRUE(o.Panelek() == TPanelek{});
  EXPECT_TRUE(o.TennivaloInfo(0) == TTennivaloKep{});
  EXPECT_TRUE(o.EllenorInfo() == TEllenorKep{});
  EXPECT_TRUE(o.Vodrok().empty());

  j.menet.Elindit();
  for (int lepes = 0; lepes < 20; ++lepes)
    j.menet.Leptet();
  EXPECT_TRUE(o.Fut());
  for (int index : {-1, o.NaploSorSzam(), 1 << 30})
    EXPECT_EQ(o.NaploSor(index), "") << index;
  for (TLista lista : cListak)
    for (int index : {-1, o.SorSzam(lista)})
      EXPECT_EQ(o.Sor(lista, index), "") << index;
  for (int index : {-1, 1000}) {
    EXPECT_TRUE(o.TennivaloInfo(index) == TTennivaloKep{});
    EXPECT_TRUE(o.BorInfo(index) == TDologKep{});
    EXPECT_TRUE(o.KellekInfo(index) == TDologKep{});
    EXPECT_TRUE(o.VendegInfo(index) == TVendegKep{});
  }

  j.menet.BorValaszt(0);
  j.menet.Leallit();
  EXPECT_FALSE(o.Fut());
  EXPECT_EQ(o.Statusz(), "Leállítva...");
  EXPECT_TRUE(o.Panelek() == TPanelek{});
  EXPECT_TRUE(o.DologAblak() == TDologKep{});
  EXPECT_TRUE(o.BorInfo(0) == TDologKep{});
  // The log and the chart keep the ended game.
  EXPECT_EQ(o.NaploSor(o.NaploSorSzam() - 1), "-B- >> Borban az igazság! Viszlát!");
  EXPECT_EQ(o.Vodrok().back().ig, 20);
}

// The chart's series as the recorder filled it: merged into buckets.
TEST(Olvaso, ShowsTheSeries) {
  TOlvasottJatek j;
  j.menet.Elindit();
  const std::uint64_t kezdet = j.olvaso.SorozatValtozat();
  for (int lepes = 0; lepes < 30; ++lepes)
    j.menet.Leptet();
  const std::vector<TVodor> vodrok = j.olvaso.Vodrok();
  ASSERT_FALSE(vodrok.empty());
  EXPECT_LE(vodrok.size(), 512u);
  EXPECT_EQ(vodrok.front().tol, 0);
  EXPECT_EQ(vodrok.back().ig, 30);
  EXPECT_EQ(j.olvaso.VodorSzelesseg(), j.olvaso.Sorozat().Szelesseg());
  EXPECT_GT(j.olvaso.SorozatValtozat(), kezdet);
  EXPECT_EQ(vodrok.back().max[0], j.olvaso.Vilag()->gVinkor->GetPenz());

  // A session that shows no chart records none.
  TMunkamenet sorozatNelkul(7);
  sorozatNelkul.SetSorozat(false);
  sorozatNelkul.Elindit();
  sorozatNelkul.LeptetTobb(30);
  EXPECT_TRUE(TOlvaso(sorozatNelkul).Vodrok().empty());
}
