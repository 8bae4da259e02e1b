#include "core/reader/Olvaso.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control/HeadlessAblakok.h"
#include "core/control/Panelek.h"
#include "core/control/Szimulacio.h"
#include "core/model/Vilag.h"
#include "core/session/Munkamenet.h"
#include "core/settings/Beallitasok.h"

namespace {

// A seeded game session, whose windows' stand-ins keep what the windows
// were told; the reader must show the same.
struct TOlvasottJatek {
  TOlvasottJatek() {
    menet.Beallit("ebVSzam", "6");
    menet.Beallit("rbSzaz", "1");
  }

  TMunkamenet menet{7};
  const THeadlessAblakok& a = menet.Ablakok();
  const TSzimulacio& sim = menet.Szimulacio();
  TOlvaso olvaso{menet};
};

// The panes as the game computes them.
TPanelek Panelek(const TSzimulacio& sim) { return sim.PanelForras().Panelek(); }

const std::vector<std::string>& Lista(const TPanelek& p, TLista lista) {
  switch (lista) {
  case TLista::Tennivalok:
    return p.tennivalok;
  case TLista::Vendegek:
    return p.vendegek;
  case TLista::Borok:
    return p.borok;
  case TLista::Kellekek:
    break;
  }
  return p.kellekek;
}

constexpr TLista cListak[] = {TLista::Tennivalok, TLista::Vendegek, TLista::Borok,
                              TLista::Kellekek};

// Presses every row of a list: the reader's texts of each row are what the
// press showed in `ablak`, and the rows just outside have none.
template <class TKep>
void MindenSor(TOlvasottJatek& j, TLista lista, void (TMunkamenet::*valaszt)(int),
               TKep (TOlvaso::*info)(int) const, const TKep& ablak) {
  const int n = j.olvaso.SorSzam(lista);
  ASSERT_GT(n, 0);
  for (int sor = 0; sor < n; ++sor) {
    (j.menet.*valaszt)(sor);
    EXPECT_TRUE((j.olvaso.*info)(sor) == ablak) << "row " << sor;
    EXPECT_FALSE(ablak.nev.empty()) << "row " << sor;
  }
  EXPECT_TRUE((j.olvaso.*info)(-1) == TKep{});
  EXPECT_TRUE((j.olvaso.*info)(n) == TKep{});
}

} // namespace

// Step after step the reader shows what the game told its windows: the log's
// lines, the status, the panes and lists, the info windows' objects.
TEST(Olvaso, ShowsWhatTheWindowsAreTold) {
  TOlvasottJatek j;
  j.menet.Elindit();
  j.menet.BorValaszt(0);
  j.menet.KellekValaszt(1);
  for (int lepes = 0; lepes < 400 && j.sim.Fut(); ++lepes) {
    j.menet.Leptet();
    if (Panelek(j.sim).tennivalok.size() > 1)
      j.menet.TennivaloValaszt(1);
    if (!Panelek(j.sim).vendegek.empty())
      j.menet.VendegValaszt(0);
    const TOlvaso& o = j.olvaso;
    ASSERT_EQ(o.NaploSorSzam(), static_cast<int>(j.sim.Naplo().Sorok().size()));
    const TNaploSorok& sorok = j.sim.Naplo().Sorok();
    for (int i = 0; i < o.NaploSorSzam(); ++i)
      ASSERT_EQ(o.NaploSor(i), sorok[static_cast<std::size_t>(i)]);
    ASSERT_EQ(o.Statusz(), j.sim.Statusz());
    ASSERT_TRUE(o.Panelek() == Panelek(j.sim));
    const TPanelek panelek = Panelek(j.sim);
    for (TLista lista : cListak) {
      const std::vector<std::string>& vart = Lista(panelek, lista);
      ASSERT_EQ(o.Sorok(lista), vart);
      ASSERT_EQ(o.SorSzam(lista), static_cast<int>(vart.size()));
      for (int i = 0; i < o.SorSzam(lista); ++i)
        ASSERT_EQ(o.Sor(lista, i), vart[static_cast<std::size_t>(i)]);
    }
    // A closed task window keeps its layout, which nobody sees, but no text.
    const TTennivaloKep tennivalo = o.TennivaloAblak();
    if (j.a.tennivalo.latszik)
      ASSERT_TRUE(tennivalo == j.a.tennivalo.kep) << "step " << lepes;
    else
      ASSERT_TRUE(tennivalo.nev.empty() && tennivalo.lista.empty()) << "step " << lepes;
    ASSERT_TRUE(o.DologAblak() == j.a.dolog.kep);
    ASSERT_TRUE(o.VendegAblak() == j.a.vendeg.kep);
    const TEllenorKep ellenor = o.EllenorInfo();
    ASSERT_EQ(ellenor.nev, j.a.ellenor.nev);
    ASSERT_EQ(ellenor.holvan, j.a.ellenor.holvan);
    ASSERT_EQ(ellenor.hangulat, j.a.ellenor.hangulat);
  }
  EXPECT_EQ(j.olvaso.NaploSorSzam(), 100); // the log keeps 100 lines
}

// A row's info texts are what a press on it opens, for every row.
TEST(Olvaso, ShowsTheTextsOfEveryRowsObject) {
  TOlvasottJatek j;
  j.menet.Elindit();
  for (int lepes = 0; lepes < 60; ++lepes)
    j.menet.Leptet();
  MindenSor(j, TLista::Tennivalok, &TMunkamenet::TennivaloValaszt, &TOlvaso::TennivaloInfo,
            j.a.tennivalo.kep);
  MindenSor(j, TLista::Borok, &TMunkamenet::BorValaszt, &TOlvaso::BorInfo, j.a.dolog.kep);
  MindenSor(j, TLista::Kellekek, &TMunkamenet::KellekValaszt, &TOlvaso::KellekInfo, j.a.dolog.kep);
  MindenSor(j, TLista::Vendegek, &TMunkamenet::VendegValaszt, &TOlvaso::VendegInfo, j.a.vendeg.kep);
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
  EXPECT_EQ(j.olvaso.VodorSzelesseg(), j.menet.Sorozat().Szelesseg());
  EXPECT_GT(j.olvaso.SorozatValtozat(), kezdet);
  EXPECT_EQ(vodrok.back().max[0], j.sim.Vilag()->gVinkor->GetPenz());

  // A session that shows no chart records none.
  TMunkamenet sorozatNelkul(7);
  sorozatNelkul.SetSorozat(false);
  sorozatNelkul.Elindit();
  sorozatNelkul.LeptetTobb(30);
  EXPECT_TRUE(TOlvaso(sorozatNelkul).Vodrok().empty());
}
