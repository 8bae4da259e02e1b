/*
 * Tests the task kinds and the winemaker's task list. Fajtak pairs each kind with its expected
 * name, kind value, a factory and, for the three kinds with items, a count getter, so the
 * constructor and SetIdo tests run over every kind alike. The list tests check three things: items
 * keep insertion order without merging equal names, each added task gets a nonzero serial that is
 * never shared, and a removed serial is never found again.
 */
#include "core/model/VinkorClasses.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct TFajta {
  const char* nev;
  TTennivaloFajta fajta; // agrees with the name
  std::function<std::unique_ptr<TTennivalo>(int)> uj;
  std::function<int(const TTennivalo&)> tetelSzam; // null for the plain task
};

// Built once on first use. Each count getter casts by reference, so a factory that returns the
// wrong class fails with std::bad_cast.
const std::vector<TFajta>& Fajtak() {
  static const std::vector<TFajta> fajtak{
      {"Semmilyen", TTennivaloFajta::Semmilyen,
       [](int ido) { return std::make_unique<TTennivalo>(ido); }, nullptr},
      {"Borhozás", TTennivaloFajta::Borhozas,
       [](int ido) { return std::make_unique<TBorthoz>(ido); },
       [](const TTennivalo& t) { return dynamic_cast<const TBorthoz&>(t).BorSzam(); }},
      {"Vásárlás", TTennivaloFajta::Vasarlas,
       [](int ido) { return std::make_unique<TVasarol>(ido); },
       [](const TTennivalo& t) { return dynamic_cast<const TVasarol&>(t).KellekSzam(); }},
      {"Kiszolgálás", TTennivaloFajta::Kiszolgalas,
       [](int ido) { return std::make_unique<TKiszolgal>(ido); },
       [](const TTennivalo& t) { return dynamic_cast<const TKiszolgal&>(t).RendelesSzam(); }},
  };
  return fajtak;
}

TEST(Tennivalo, EachKindHasItsNameAndStartsEmptyWithTheGivenDuration) {
  for (const TFajta& fajta : Fajtak()) {
    // Zero and negative durations pass through the constructor unchanged; only SetIdo changes
    // them.
    for (int ido : {1, 0, -3}) {
      const std::unique_ptr<TTennivalo> t = fajta.uj(ido);
      EXPECT_EQ(t->GetNev(), fajta.nev);
      EXPECT_EQ(t->GetFajta(), fajta.fajta) << fajta.nev;
      EXPECT_EQ(t->GetIdo(), ido) << fajta.nev << ": the constructor does not clamp";
      if (fajta.tetelSzam) {
        EXPECT_EQ(fajta.tetelSzam(*t), 0) << fajta.nev;
      }
    }
  }
  EXPECT_EQ(TKiszolgal(1).GetVendeg(), nullptr);
}

TEST(Tennivalo, SetIdoStoresOneForANegativeDuration) {
  struct TEset {
    int be;
    int ki;
  };
  for (const TFajta& fajta : Fajtak()) {
    const std::unique_ptr<TTennivalo> t = fajta.uj(1);
    // Negative values become 1, while 0 and positives up to INT32_MAX are kept. INT32_MIN checks
    // the far end of the range.
    for (const TEset& e :
         {TEset{-3, 1}, {0, 0}, {7, 7}, {-1, 1}, {INT32_MIN, 1}, {INT32_MAX, INT32_MAX}}) {
      t->SetIdo(e.be);
      EXPECT_EQ(t->GetIdo(), e.ki) << fajta.nev << " SetIdo(" << e.be << ")";
    }
  }
}

TEST(Tennivalo, ItemsKeepTheirOrderAndSameNamesStaySeparate) {
  TBorthoz borhozas(1);
  borhozas.AddBor("Merlot", "liter", 20, 330);
  borhozas.AddBor("Aszú", "liter", 5, 370);
  borhozas.AddBor("Merlot", "liter", 3, 330);
  ASSERT_EQ(borhozas.BorSzam(), 3);
  EXPECT_EQ(borhozas.GetBor(0).GetMenny(), 20);
  EXPECT_EQ(borhozas.GetBor(1).GetNev(), "Aszú");
  EXPECT_EQ(borhozas.GetBor(2).GetNev(), "Merlot");
  EXPECT_EQ(borhozas.GetBor(2).GetMenny(), 3);

  TVasarol vasarlas(1);
  vasarlas.AddKellek("Kanna", "darab", 50, 220);
  vasarlas.AddKellek("Sajt", "kiló", 20, 430);
  ASSERT_EQ(vasarlas.KellekSzam(), 2);
  EXPECT_EQ(vasarlas.GetKellek(1).GetEgyseg(), "kiló");
  EXPECT_EQ(vasarlas.GetKellek(1).GetAr(), 430);

  THely seholsem("Seholsem", true);
  TVendeg vendeg("borszakértô", seholsem);
  TKiszolgal kiszolgalas(1);
  // The loop runs cBorKapacitas + 1 times, 7 here, with amounts 0 to 6, so the last line holds 6.
  for (int i = 0; i <= cBorKapacitas; ++i)
    kiszolgalas.AddRendeles("Bikavér", "liter", i, 210);
  kiszolgalas.SetVendeg(&vendeg);
  ASSERT_EQ(kiszolgalas.RendelesSzam(), 7); // the reserved room is not a limit
  EXPECT_EQ(kiszolgalas.GetRendeles(6).GetMenny(), 6);
  EXPECT_EQ(kiszolgalas.GetVendeg(), &vendeg);
}

// Tasks of every kind, some removed on the way: no two ever share a number.
TEST(Tennivalo, SerialNumbersAreNeverShared) {
  THely seholsem("Seholsem", true);
  TVinkor vinkor("Borivó Zelmár", seholsem);
  // A task outside any list reports serial 0, so no serial handed out by AddTennivalo may be 0.
  EXPECT_EQ(Fajtak().front().uj(1)->GetAzonosito(), 0u) << "a task in no list has none";
  std::set<std::uint64_t> azonositok;
  for (int i = 0; i < 50; ++i) {
    for (const TFajta& fajta : Fajtak())
      EXPECT_TRUE(azonositok.insert(vinkor.AddTennivalo(fajta.uj(1)).GetAzonosito()).second);
    // Each round removes an index between 0 and count - 1, so tasks are freed while new ones keep
    // arriving.
    vinkor.TorolTennivalo(i % vinkor.TennivaloSzam());
  }
  EXPECT_EQ(azonositok.count(0), 0u);
}

// A removed task's serial number must never lead to a task again, even when a
// new task is made afterwards (and may well take the freed address).
TEST(Tennivalo, RemovedTaskSerialIsNeverFoundAgain) {
  THely seholsem("Seholsem", true);
  TVinkor vinkor("Borivó Zelmár", seholsem);
  vinkor.AddTennivalo(std::make_unique<TVasarol>(1));
  const std::uint64_t regi = vinkor.AddTennivalo(std::make_unique<TKiszolgal>(1)).GetAzonosito();
  // AddTennivalo appends, so the second task sits at index 1.
  EXPECT_EQ(vinkor.KeresTennivalo(regi), &vinkor.GetTennivalo(1));
  vinkor.TorolTennivalo(1);
  EXPECT_EQ(vinkor.KeresTennivalo(regi), nullptr);

  for (int i = 0; i < 20; ++i) {
    // The new task may occupy the freed storage, yet the old serial must still find nothing.
    // Removing it again keeps index 1 free for the next round.
    TTennivalo& uj = vinkor.AddTennivalo(std::make_unique<TKiszolgal>(1));
    EXPECT_NE(uj.GetAzonosito(), regi);
    EXPECT_EQ(vinkor.KeresTennivalo(regi), nullptr);
    EXPECT_EQ(vinkor.KeresTennivalo(uj.GetAzonosito()), &uj);
    vinkor.TorolTennivalo(1);
  }
  // Only the first, Vásárlás task remains.
  EXPECT_EQ(vinkor.TennivaloSzam(), 1);
}

} // namespace
