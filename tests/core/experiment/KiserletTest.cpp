// The experiment's games and rows: the combinations, a quiet game against the
// same game played with every line and pane, and the CSV lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/experiment/Csv.h"
#include "core/experiment/Kiserlet.h"
#include "core/reader/Olvaso.h"
#include "core/session/Munkamenet.h"

namespace {

// The same game with its log in every mode's full form and its panes read
// after every step, as the desktop program shows it.
TEredmeny HangosJatek(const TBeallitasTar& beallitasok, std::uint64_t index,
                      const TKiserlet& kiserlet, std::size_t& sorSzam) {
  const std::uint64_t mag = kiserlet.elsoMag + index % kiserlet.jatekSzam;
  TMunkamenet menet(mag);
  menet.SetKimenet(true);
  menet.SetBeallitasok(beallitasok);
  TEredmeny eredmeny = *Lejatszik(menet, kiserlet.maxLepes);
  const std::string& kimenet = TOlvaso(menet).Kimenet();
  sorSzam += static_cast<std::size_t>(std::count(kimenet.begin(), kimenet.end(), '\n'));
  eredmeny.index = index;
  eredmeny.kombinacio = index / kiserlet.jatekSzam;
  eredmeny.mag = mag;
  return eredmeny;
}

} // namespace

TEST(Kiserlet, CombinationsAreTheProductLastFastestAsTheFieldsKeepThem) {
  EXPECT_EQ(Kombinaciok({}), std::vector<TKombinacio>{{}});
  const std::vector<TKombinacio> vart{{"2", "99999"}, {"2", "500"},   {"6", "99999"},
                                      {"6", "500"},   {"6", "99999"}, {"6", "500"}};
  EXPECT_EQ(Kombinaciok({{"ebVSzam", {"2", "6", "10"}}, {"ebBPenz", {"123456", "500"}}}), vart);
  EXPECT_EQ(Kombinaciok({{"rbSzaz", {"1"}}}), std::vector<TKombinacio>{{"1"}});
}

TEST(Kiserlet, CombinationSettingsApplyFixedThenVaried) {
  TKiserlet k;
  k.beallitasok = {{"ebVSzam", "2"}, {"ebENev", "Kiss"}};
  k.valtozok = {{"ebVSzam", {"5"}}};
  TBeallitasTar b;
  std::string hiba;
  ASSERT_TRUE(KombinacioBeallitasok(k, {"5"}, b, hiba));
  EXPECT_EQ(b.Szoveg(TBeallitasKulcs::VSzam), "5");
  EXPECT_EQ(b.Szoveg(TBeallitasKulcs::ENev), "Kiss");

  k.valtozok = {{"ebNincs", {"1"}}};
  EXPECT_FALSE(KombinacioBeallitasok(k, {"1"}, b, hiba));
  EXPECT_EQ(hiba, "Nem állítható be: ebNincs='1'.");
}

// Values the field turns into one text would be two combinations alike.
TEST(Kiserlet, ValuesTheSettingKeepsAlikeAreFound) {
  EXPECT_EQ(EgybeesoErtekek({{"ebVSzam", {"2", "6"}}, {"ebBPenz", {"123456", "500"}}}), "");
  EXPECT_EQ(EgybeesoErtekek({{"ebVSzam", {"2", "12", "3", "-1"}}}),
            "A(z) --vary ebVSzam értékei közül '12' és '-1' ugyanazt adja: '6'.");
  EXPECT_EQ(EgybeesoErtekek({{"ebBNev", {"Kiss", "Kiss"}}}),
            "A(z) --vary ebBNev értékei közül 'Kiss' és 'Kiss' ugyanazt adja: 'Kiss'.");
}

// The quiet game formats no line and reads no pane, yet plays the same game:
// every row equals the row of the game played with full output. The six
// guests with much money end most games by themselves within the limit.
TEST(Kiserlet, QuietGamesGiveTheRowsOfGamesPlayedWithFullOutput) {
  TKiserlet k;
  k.jatekSzam = 5;
  k.elsoMag = 11;
  k.maxLepes = 20000;
  k.valtozok = {{"ebVSzam", {"6", "1", "7"}}, {"ebVPenz", {"99999"}}};
  const std::vector<TKombinacio> kombinaciok = Kombinaciok(k.valtozok);
  int vegetErt = 0;
  for (std::uint64_t index = 0; index < k.jatekSzam * kombinaciok.size(); ++index) {
    TBeallitasTar b;
    std::string hiba;
    ASSERT_TRUE(KombinacioBeallitasok(k, kombinaciok[index / k.jatekSzam], b, hiba));
    b.SetNaploMod(nmOsszes);
    std::size_t sorSzam = 0;
    const TEredmeny hangos = HangosJatek(b, index, k, sorSzam);
    const TEredmeny csendes = *CsendesJatek(b, index, k);
    const TKombinacio& kombinacio = kombinaciok[csendes.kombinacio];
    EXPECT_EQ(CsvSor(kombinacio, csendes), CsvSor(kombinacio, hangos));
    if (hangos.hiba.empty()) {
      EXPECT_GT(sorSzam, hangos.lepes); // a blank line at least per step
    }
    vegetErt += csendes.vege;
  }
  EXPECT_GE(vegetErt, 3);
}

TEST(Kiserlet, RowsForEveryKindOfGame) {
  TKiserlet k;
  k.jatekSzam = 2;
  k.elsoMag = 7;
  k.maxLepes = 50;
  TBeallitasTar b;
  const TEredmeny megy = *CsendesJatek(b, 3, k);
  EXPECT_EQ(megy.kombinacio, 1u);
  EXPECT_EQ(megy.mag, 8u);
  EXPECT_EQ(megy.lepes, 50u);
  EXPECT_FALSE(megy.vege);
  EXPECT_GT(megy.statisztika.vinkorPenz, 0);

  b.Beallit("ebVSzam", "7");
  const TEredmeny elutasitva = *CsendesJatek(b, 0, k);
  EXPECT_EQ(CsvSor({"7", "a,\"b\""}, elutasitva),
            "0,7,\"a,\"\"b\"\"\",7,0,0,,,,,,,,List index out of bounds (6)\n");

  TEredmeny kesz;
  kesz.index = 12;
  kesz.mag = 3;
  kesz.lepes = 4567;
  kesz.vege = true;
  kesz.statisztika = {1, 1, 1, 0, 500, 0, 9, 2, 500100, 34000};
  EXPECT_EQ(CsvSor({"4"}, kesz), "12,4,3,4567,1,500100,34000,1,500,0,9,2,\n");
  EXPECT_EQ(CsvFejlec({{"ebVSzam", {}}, {"cbEHangulat", {}}}),
            "jatek,ebVSzam,cbEHangulat,mag,lepes,veget_ert,vinkor_penz,vendeg_penz,"
            "ellenor_latogatas,buntetes_penz,jutalom_penz,kiszolgalt_liter,elmaradt_rendeles,"
            "hiba\n");
}
