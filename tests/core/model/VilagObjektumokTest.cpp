/*
 * Unit tests for the model types on their own, each built directly without the shared world. They
 * cover the clamping setters of stock items, TVendeg and TVinkor, the winemaker's countdown and
 * task list, the TEllenor mood, moving between places with the class descriptions, and the bar's
 * supply, wine and guest lists. Objects live on the stack beside a THely to start from, so getters
 * that hand out references or pointers can be compared by address, which proves identity and not
 * just equal content. The last two tests pin the price table to literal rows and check at compile
 * time that const access paths yield only const objects.
 */
#include "core/model/VinkorClasses.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/model/Arlista.h"
#include "core/model/Vilag.h"

namespace {

// One row of a clamping table: the value passed to a setter and the value the getter must report
// afterwards.
struct TClamp {
  int be;
  int ki;
};

// The constructor keeps a negative quantity as given (-5 stays -5); only SetMenny clamps, and only
// from below, since INT_MAX is stored unchanged.
TEST(Dolog, ConstructorStoresValuesUnchangedAndSetMennyClampsAtZero) {
  TDolog dolog("Merlot", "liter", -5, 330);
  EXPECT_EQ(dolog.GetNev(), "Merlot");
  EXPECT_EQ(dolog.GetEgyseg(), "liter");
  EXPECT_EQ(dolog.GetMenny(), -5);
  EXPECT_EQ(dolog.GetAr(), 330);
  for (const TClamp& c : {TClamp{-5, 0}, {INT_MIN, 0}, {0, 0}, {7, 7}, {INT_MAX, INT_MAX}}) {
    dolog.SetMenny(c.be);
    EXPECT_EQ(dolog.GetMenny(), c.ki) << "SetMenny(" << c.be << ")";
  }
}

// A fresh TVendeg starts with money 0, alcohol 0 and state -1, at the place it was built with.
TEST(Vendeg, StartsAtNowhereWithNothingAndSettersClamp) {
  THely seholsem("Seholsem", true);
  TVendeg vendeg("vendégmunkás", seholsem);
  EXPECT_EQ(&vendeg.GetHely(), &seholsem);
  EXPECT_EQ(vendeg.GetPenz(), 0);
  EXPECT_EQ(vendeg.GetAlkohol(), 0);
  EXPECT_EQ(vendeg.GetAllapot(), -1);

  // Money is clamped into 0..99999: 100000 and INT_MAX both become 99999, while -1 and INT_MIN
  // become 0.
  for (const TClamp& c : {TClamp{100000, 99999},
                          {99999, 99999},
                          {INT_MAX, 99999},
                          {-1, 0},
                          {INT_MIN, 0},
                          {250, 250}}) {
    vendeg.SetPenz(c.be);
    EXPECT_EQ(vendeg.GetPenz(), c.ki) << "SetPenz(" << c.be << ")";
  }
  // Alcohol is clamped into 0..10, so 11 becomes 10 and -3 becomes 0.
  for (const TClamp& c : {TClamp{11, 10}, {10, 10}, {-3, 0}, {0, 0}, {8, 8}}) {
    vendeg.SetAlkohol(c.be);
    EXPECT_EQ(vendeg.GetAlkohol(), c.ki) << "SetAlkohol(" << c.be << ")";
  }
  // State -1 is kept, but anything lower, such as -2 or INT_MIN, becomes 0 rather than -1; 7 shows
  // there is no upper clamp within that range.
  for (const TClamp& c : {TClamp{-1, -1}, {-2, 0}, {INT_MIN, 0}, {7, 7}, {0, 0}, {6, 6}}) {
    vendeg.SetAllapot(c.be);
    EXPECT_EQ(vendeg.GetAllapot(), c.ki) << "SetAllapot(" << c.be << ")";
  }
}

// With no bar linked, Kiszolgal has nothing to work on and returns Nincs instead of failing.
TEST(Vinkor, StartsIdleAndSettersClamp) {
  THely seholsem("Seholsem", true);
  TVinkor vinkor("Borivó Zelmár", seholsem);
  EXPECT_EQ(&vinkor.GetHely(), &seholsem);
  EXPECT_EQ(vinkor.GetPenz(), 0);
  EXPECT_EQ(vinkor.GetHatra(), 0);
  EXPECT_EQ(vinkor.GetTevekenyseg(), tvPihen);
  EXPECT_EQ(vinkor.TennivaloSzam(), 0);
  EXPECT_EQ(vinkor.GetUzlet(), nullptr);
  EXPECT_EQ(vinkor.Kiszolgal(), TKiszolgalasEredmeny::Nincs) << "no bar linked yet";

  // The winemaker's money is clamped only at 0; unlike a guest's, it has no 99999 cap.
  for (const TClamp& c : {TClamp{500000, 500000}, {INT_MAX, INT_MAX}, {-1, 0}, {0, 0}}) {
    vinkor.SetPenz(c.be);
    EXPECT_EQ(vinkor.GetPenz(), c.ki) << "SetPenz(" << c.be << ")";
  }
  // A negative activity falls back to tvPihen, and a value of 7 is accepted as it stands.
  for (const TClamp& c :
       {TClamp{-1, tvPihen}, {tvVasarol, tvVasarol}, {7, 7}, {INT_MIN, tvPihen}}) {
    vinkor.SetTevekenyseg(c.be);
    EXPECT_EQ(vinkor.GetTevekenyseg(), c.ki) << "SetTevekenyseg(" << c.be << ")";
  }
}

// Negative arguments to NovelHatra and CsokkentHatra are ignored. A decrease stops at 0 and an
// increase stops at INT_MAX. Trace: 3, then -2 is ignored (3), -1 is ignored (3), minus 1 gives 2,
// minus 5 gives 0, and two additions of INT_MAX give INT_MAX, not a wrapped value.
TEST(Vinkor, CountdownNeverGoesBelowZeroNorOverflows) {
  THely seholsem("Seholsem", true);
  TVinkor vinkor("Borivó Zelmár", seholsem);
  vinkor.NovelHatra(3);
  vinkor.NovelHatra(-2);
  EXPECT_EQ(vinkor.GetHatra(), 3);
  vinkor.CsokkentHatra(-1);
  EXPECT_EQ(vinkor.GetHatra(), 3);
  vinkor.CsokkentHatra(1);
  EXPECT_EQ(vinkor.GetHatra(), 2);
  vinkor.CsokkentHatra(5);
  EXPECT_EQ(vinkor.GetHatra(), 0);
  vinkor.NovelHatra(INT_MAX);
  vinkor.NovelHatra(INT_MAX);
  EXPECT_EQ(vinkor.GetHatra(), INT_MAX);
  vinkor.CsokkentHatra(INT_MAX);
  EXPECT_EQ(vinkor.GetHatra(), 0);
}

// AddTennivalo returns a reference to the task it now owns, so each later lookup can be checked by
// address.
TEST(Vinkor, TaskListKeepsOrderAndRemovalCompacts) {
  THely seholsem("Seholsem", true);
  TVinkor vinkor("Borivó Zelmár", seholsem);
  TTennivalo& a = vinkor.AddTennivalo(std::make_unique<TVasarol>(1));
  TTennivalo& b = vinkor.AddTennivalo(std::make_unique<TBorthoz>(1));
  TTennivalo& c = vinkor.AddTennivalo(std::make_unique<TKiszolgal>(1));
  ASSERT_EQ(vinkor.TennivaloSzam(), 3);
  EXPECT_EQ(&vinkor.GetTennivalo(0), &a);
  EXPECT_EQ(&vinkor.GetTennivalo(2), &c);
  EXPECT_TRUE(vinkor.VanTennivalo(b));

  // Removing index 1 shifts the later task down, so c moves from index 2 to index 1 and the order
  // is kept.
  vinkor.TorolTennivalo(1);
  ASSERT_EQ(vinkor.TennivaloSzam(), 2);
  EXPECT_EQ(&vinkor.GetTennivalo(0), &a);
  EXPECT_EQ(&vinkor.GetTennivalo(1), &c);

  TKiszolgal kint(1); // equal in kind and content, but not queued
  // VanTennivalo matches by identity: a task of the same kind and content that was never queued is
  // not found.
  EXPECT_FALSE(vinkor.VanTennivalo(kint));
}

// Indexes past the end and negative indexes both throw std::out_of_range, and a failed removal
// leaves the single task in place.
TEST(Vinkor, TaskIndexOutsideTheListThrowsAndLosesNothing) {
  THely seholsem("Seholsem", true);
  TVinkor vinkor("Borivó Zelmár", seholsem);
  vinkor.AddTennivalo(std::make_unique<TVasarol>(1));
  EXPECT_THROW(vinkor.GetTennivalo(1), std::out_of_range);
  EXPECT_THROW(vinkor.GetTennivalo(-1), std::out_of_range);
  EXPECT_THROW(vinkor.TorolTennivalo(1), std::out_of_range);
  EXPECT_THROW(vinkor.TorolTennivalo(-1), std::out_of_range);
  EXPECT_EQ(vinkor.TennivaloSzam(), 1);
}

// A new TEllenor starts with the mood "Hétköznapi" and done set to true.
TEST(Ellenor, StartsEverydayAndDoneAndTakesOnlyTheThreeMoods) {
  THely seholsem("Seholsem", true);
  TEllenor ellenor("Áentéesz Miska", seholsem);
  EXPECT_EQ(ellenor.GetHangulat(), "Hétköznapi");
  EXPECT_TRUE(ellenor.GetVegzett());

  // Only these three exact strings are accepted as moods.
  for (const char* hangulat : {"Jókedvű", "Rosszkedvű", "Hétköznapi"}) {
    ellenor.SetHangulat(hangulat);
    EXPECT_EQ(ellenor.GetHangulat(), hangulat);
  }
  // Lower-case first letter, o circumflex for the double acute, trailing blank, empty.
  for (const char* rossz : {"jókedvű", "Jókedvû", "Rosszkedvű ", ""}) {
    // The loop above ends on "Hétköznapi", so these checks show that the mood is still that value
    // after each rejected string, without telling a reset apart from an ignored call.
    ellenor.SetHangulat(rossz);
    EXPECT_EQ(ellenor.GetHangulat(), "Hétköznapi") << rossz;
  }
  ellenor.SetVegzett(false);
  EXPECT_FALSE(ellenor.GetVegzett());
}

// Megy returns 1 and moves only when the target differs from the current place; moving to the
// current place returns 0 and changes nothing.
TEST(Ember, MovesOnlyToAnotherPlaceAndDescribesItsClass) {
  THely seholsem("Seholsem", true);
  THely masik("Máshol", false);
  TEmber ember("Valaki", seholsem);
  EXPECT_EQ(ember.Megy(seholsem), 0);
  EXPECT_EQ(&ember.GetHely(), &seholsem);
  EXPECT_EQ(ember.Megy(masik), 1);
  EXPECT_EQ(&ember.GetHely(), &masik);
  EXPECT_EQ(ember.Megy(masik), 0);

  TVinkor vinkor("b", seholsem);
  TVendeg vendeg("v", seholsem);
  TEllenor ellenor("e", seholsem);
  // Leiras is called through const TEmber pointers, so the four different strings show that it is
  // chosen by the object's dynamic type.
  const std::vector<std::pair<const TEmber*, std::string>> leirasok{
      {&ember, "Ez egy sima TEmber"},
      {&vinkor, "Ez pedig TVinkor"},
      {&vendeg, "Ez bizony egy TVendeg"},
      {&ellenor, "Ez a gonosz TEllenor"},
  };
  for (const auto& [kicsoda, leiras] : leirasok)
    EXPECT_EQ(kicsoda->Leiras(), leiras);
}

TEST(Hely, KeepsNameAndOpenFlag) {
  THely hely("Seholsem", true);
  EXPECT_EQ(hely.GetNev(), "Seholsem");
  EXPECT_TRUE(hely.GetNyitva());
  hely.SetNyitva(false);
  EXPECT_FALSE(hely.GetNyitva());
  // A new bar has empty supply, wine and guest lists and no TEllenor inside, whatever the open
  // flag it was given.
  TUzlet uzlet("Zelmár Borozója", false);
  EXPECT_FALSE(uzlet.GetNyitva());
  EXPECT_FALSE(uzlet.GetEllenorBent());
  EXPECT_EQ(uzlet.KellekSzam() + uzlet.BorSzam() + uzlet.VendegSzam(), 0);
}

// Two "Kanna" entries are added; the first has quantity 0, so the lookups below show that the
// first name match wins regardless of stock.
TEST(Uzlet, LookupsTakeTheFirstExactNameAndNamedCountsCountEntries) {
  TUzlet uzlet("Zelmár Borozója", true);
  EXPECT_EQ(uzlet.ElsoKanna(), nullptr);
  EXPECT_EQ(uzlet.KannaSzam(), 0);
  uzlet.AddKellek("Sajt", "kiló", 4, 430);
  uzlet.AddKellek("Kanna", "darab", 0, 220);
  uzlet.AddKellek("Kanna", "darab", 9, 220);
  uzlet.AddKellek("Terítô", "darab", 1, 670);
  uzlet.AddKellek("Pohár", "darab", 2, 510);

  EXPECT_EQ(uzlet.ElsoKanna(), &uzlet.GetKellek(1));
  EXPECT_EQ(uzlet.KeresKellek("Kanna"), &uzlet.GetKellek(1));
  EXPECT_EQ(uzlet.ElsoSajt(), &uzlet.GetKellek(0));
  EXPECT_EQ(uzlet.ElsoTerito(), &uzlet.GetKellek(3));
  EXPECT_EQ(uzlet.ElsoPohar(), &uzlet.GetKellek(4));
  // The named counts count entries: two Kanna lines give 2, although their quantities add up to 9.
  EXPECT_EQ(uzlet.KannaSzam(), 2); // entries, not quantities
  EXPECT_EQ(uzlet.SajtSzam(), 1);
  EXPECT_EQ(uzlet.TeritoSzam(), 1);
  EXPECT_EQ(uzlet.PoharSzam(), 1);
  // Lookups compare names exactly, including case and each accented letter.
  EXPECT_EQ(uzlet.KeresKellek("kanna"), nullptr);
  EXPECT_EQ(uzlet.KeresKellek("Terítő"), nullptr); // o double acute is another name

  // The wine and supply lists are searched separately, so a supply name is never found among the
  // wines.
  uzlet.AddBor("Merlot", "liter", 1, 330);
  EXPECT_EQ(uzlet.KeresBor("Merlot"), &uzlet.GetBor(0));
  EXPECT_EQ(uzlet.KeresBor("merlot"), nullptr);
  EXPECT_EQ(uzlet.KeresBor("Kanna"), nullptr);
  EXPECT_THROW(uzlet.GetBor(1), std::out_of_range);
}

TEST(Uzlet, WineListGrowsBeyondItsReservedRoom) {
  TUzlet uzlet("Zelmár Borozója", true);
  // The loop runs cBorKapacitas + 1 times, and the count of 7 shows that cBorKapacitas is 6; the
  // seventh wine must still land intact at index 6.
  for (int i = 0; i <= cBorKapacitas; ++i)
    uzlet.AddBor("Bor" + std::to_string(i), "liter", i, 100);
  ASSERT_EQ(uzlet.BorSzam(), 7);
  EXPECT_EQ(uzlet.GetBor(6).GetNev(), "Bor6");
  EXPECT_EQ(uzlet.GetBor(6).GetMenny(), 6);

  TPince pince("Zelmár Pincéje", true);
  TSzakbolt szakbolt("Vinkorbolt", true);
  // The cellar and the shop also keep duplicate names as separate entries, and lookups return the
  // first one, added with quantity 0.
  for (int i = 0; i < 8; ++i) {
    pince.AddBor("Merlot", "liter", i, 330);
    szakbolt.AddKellek("Kanna", "darab", i, 220);
  }
  EXPECT_EQ(pince.BorSzam(), 8);
  EXPECT_EQ(pince.KeresBor("Merlot")->GetMenny(), 0);
  EXPECT_EQ(szakbolt.KellekSzam(), 8);
  EXPECT_EQ(szakbolt.KeresKellek("Kanna")->GetMenny(), 0);
}

TEST(Uzlet, GuestListAddsOnceAndEmptiesThenCompacts) {
  THely seholsem("Seholsem", true);
  TUzlet uzlet("Zelmár Borozója", true);
  TVendeg a("borszakértô", seholsem), b("vendégmunkás", seholsem), c("szegedi tanár", seholsem);
  // Adding the same guest object twice keeps one entry, so four calls leave three guests.
  uzlet.AddVendeg(a);
  uzlet.AddVendeg(b);
  uzlet.AddVendeg(a);
  uzlet.AddVendeg(c);
  ASSERT_EQ(uzlet.VendegSzam(), 3);
  EXPECT_EQ(uzlet.VendegIndex("szegedi tanár"), 2);
  EXPECT_EQ(uzlet.VendegIndex("külföldi turista"), -1);
  EXPECT_TRUE(uzlet.VanVendeg(b));

  // Emptied entries count until the list is packed and are skipped by lookups.
  uzlet.SetVendeg(0, nullptr);
  EXPECT_EQ(uzlet.VendegSzam(), 3);
  EXPECT_EQ(uzlet.GetVendeg(0), nullptr);
  EXPECT_FALSE(uzlet.VanVendeg(a));
  EXPECT_EQ(uzlet.VendegIndex("borszakértô"), -1);
  EXPECT_EQ(uzlet.VendegIndex("vendégmunkás"), 1);
  // With slots 0 and 2 emptied, packing drops both empty slots, leaving b alone at index 0.
  uzlet.SetVendeg(2, nullptr);
  uzlet.PackVendegek();
  ASSERT_EQ(uzlet.VendegSzam(), 1);
  EXPECT_EQ(uzlet.GetVendeg(0), &b);

  // The list becomes b, c, a; removing index 1 drops c and shifts a down to index 1.
  uzlet.AddVendeg(c);
  uzlet.AddVendeg(a);
  uzlet.TorolVendeg(1);
  ASSERT_EQ(uzlet.VendegSzam(), 2);
  EXPECT_EQ(uzlet.GetVendeg(0), &b);
  EXPECT_EQ(uzlet.GetVendeg(1), &a);
  // Out-of-range access throws, and a failed removal keeps both guests.
  EXPECT_THROW(uzlet.GetVendeg(2), std::out_of_range);
  EXPECT_THROW(uzlet.TorolVendeg(2), std::out_of_range);
  EXPECT_EQ(uzlet.VendegSzam(), 2);
}

TEST(Uzlet, GuestListHasNoLimit) {
  THely seholsem("Seholsem", true);
  TUzlet uzlet("Zelmár Borozója", true);
  // The guests are owned by this vector, so their addresses stay fixed while the bar refers to
  // them.
  std::vector<std::unique_ptr<TVendeg>> vendegek;
  // cVendegKapacitas + 2 guests are added; the expected count of 8 shows that cVendegKapacitas is
  // 6 and that none past it are dropped.
  for (int i = 0; i < cVendegKapacitas + 2; ++i) {
    vendegek.push_back(std::make_unique<TVendeg>("v" + std::to_string(i), seholsem));
    uzlet.AddVendeg(*vendegek.back());
  }
  EXPECT_EQ(uzlet.VendegSzam(), 8);
  EXPECT_EQ(uzlet.VendegIndex("v7"), 7);
}

} // namespace

// The price list against the prices as printed, not against itself.
TEST(Arlista, PricesAndUnitsOfEveryWineAndSupply) {
  using TSor = std::tuple<std::string_view, std::string_view, int>;
  // The expected rows are written out literally, so a change of name, unit, price or order in the
  // price table fails here.
  const std::vector<TSor> borok{{"Merlot", "liter", 330},       {"Bikavér", "liter", 210},
                                {"Kékfrankos", "liter", 110},   {"Aszú", "liter", 370},
                                {"Olaszrizling", "liter", 150}, {"Szamorodni", "liter", 270}};
  const std::vector<TSor> kellekek{{"Kanna", "darab", 220},
                                   {"Sajt", "kiló", 430},
                                   {"Pohár", "darab", 510},
                                   {"Terítô", "darab", 670}};
  // Copying each table entry into a tuple lets one vector comparison check name, unit, price and
  // order together.
  std::vector<TSor> vanBor, vanKellek;
  for (const TArtetel& t : cBorLista)
    vanBor.emplace_back(t.nev, t.egyseg, t.ar);
  for (const TArtetel& t : cKellekLista)
    vanKellek.emplace_back(t.nev, t.egyseg, t.ar);
  EXPECT_EQ(vanBor, borok);
  EXPECT_EQ(vanKellek, kellekek);
}

// Through a const world, or a const place or winemaker, only const objects
// come out: a reader cannot change the game by mistake.
template <class T> constexpr bool cKonst = std::is_const_v<std::remove_reference_t<T>>;

TEST(Vilag, AConstWorldHandsOutOnlyConstObjects) {
  using TKonst = const TVilag&;
  // Each member pointer of a const TVilag must dereference to a const object; static_assert makes
  // a breach a compile error, not a test failure.
  static_assert(cKonst<decltype(*std::declval<TKonst>().gVinkor)> &&
                cKonst<decltype(*std::declval<TKonst>().gUzlet)> &&
                cKonst<decltype(*std::declval<TKonst>().gVendegek[0])> &&
                cKonst<decltype(*std::declval<TKonst>().gSeholsem)>);
  // The same path through a non-const world must stay writable, so the check above does not pass
  // merely because everything is const.
  static_assert(!cKonst<decltype(*std::declval<TVilag&>().gVinkor)>);
  // Const TUzlet and TVinkor getters must also return const objects, and the non-const GetBor must
  // not.
  static_assert(cKonst<decltype(std::declval<const TUzlet&>().GetBor(0))> &&
                cKonst<decltype(*std::declval<const TUzlet&>().GetVendeg(0))> &&
                cKonst<decltype(std::declval<const TVinkor&>().GetTennivalo(0))>);
  static_assert(!cKonst<decltype(std::declval<TUzlet&>().GetBor(0))>);
}
