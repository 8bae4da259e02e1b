/*
 * Checks the settings store against its default texts, against setting a field by name the way a
 * left dialog field is kept, and against radio buttons that pick the log mode. BeallitasKulcs
 * turns a field name into a key only for text settings. Szoveg reads a text back by that key,
 * Beallit writes by name and reports whether the name was taken, and NaploMod reports the radio
 * choice.
 */
#include "core/settings/Beallitasok.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(BeallitasTar, StartsAtTheDefaults) {
  const TBeallitasTar tar;
  // For each default, the name must resolve to a key, the key's Beallitas record must carry the
  // same name, and a fresh store must hold the listed text.
  const std::pair<const char*, const char*> alap[] = {{"ebBNev", "Borivó Zelmár"},
                                                      {"ebBPenz", "40000"},
                                                      {"ebVSzam", "4"},
                                                      {"ebVPenz", "20000"},
                                                      {"ebENev", "Áentéesz Miska"},
                                                      {"cbEHangulat", "Hétköznapi"},
                                                      {"ebUNev", "Zelmár Borozója"},
                                                      {"ebPNev", "Zelmár Pincéje"},
                                                      {"ebSzNev", "Vinkorbolt"},
                                                      {"ebIleltar", "5"},
                                                      {"ebIkiszolg", "1"},
                                                      {"ebIborthoz", "3"},
                                                      {"ebIvasarol", "4"}};
  for (const auto& [nev, szoveg] : alap) {
    const std::optional<TBeallitasKulcs> kulcs = BeallitasKulcs(nev);
    ASSERT_TRUE(kulcs) << nev;
    EXPECT_EQ(Beallitas(*kulcs).nev, nev);
    EXPECT_EQ(tar.Szoveg(*kulcs), szoveg) << nev;
  }
  EXPECT_EQ(tar.NaploMod(), nmOldal);
  EXPECT_FALSE(BeallitasKulcs("ebNincsIlyen"));
  EXPECT_FALSE(BeallitasKulcs("rbSzaz")); // a radio button is no text setting
}

// A value is kept as the dialog keeps a field once it is left.
TEST(BeallitasTar, KeepsAValueAsALeftField) {
  struct TEset {
    const char* nev;
    const char* ertek;
    bool elfogad;
    const char* marad; // the text afterwards
  };
  // Money fields over five characters become "99999": "123456" has six and "x1234567" has eight.
  // Characters are counted, not bytes or digits, so five "é" stay. The ebVSzam field over one
  // character becomes "6", while "7" stays. Name and mood fields keep any text.
  const TEset esetek[] = {
      {"ebBPenz", "123456", true, "99999"},
      {"ebBPenz", "12345", true, "12345"},
      {"ebBPenz", "ééééé", true, "ééééé"}, // five characters, ten bytes
      {"ebVPenz", "x1234567", true, "99999"},
      {"ebBPenz", "", true, ""},
      {"ebVSzam", "12", true, "6"},
      {"ebVSzam", "-1", true, "6"},
      {"ebVSzam", "7", true, "7"},
      {"ebIleltar", "a", true, "a"},
      {"ebBNev", "Egy nagyon hosszú név, több mint húsz betű", true,
       "Egy nagyon hosszú név, több mint húsz betű"},
      {"cbEHangulat", "Vidám", true, "Vidám"},
      {"ebNincsIlyen", "1", false, ""},
      {"rbSzaz", "0", false, ""},
  };
  for (const TEset& e : esetek) {
    // A fresh store per case, so no earlier value leaks into the next check.
    TBeallitasTar tar;
    EXPECT_EQ(tar.Beallit(e.nev, e.ertek), e.elfogad) << e.nev << "=" << e.ertek;
    // Rejected names have no key, so their text is not read back.
    if (const std::optional<TBeallitasKulcs> kulcs = BeallitasKulcs(e.nev)) {
      EXPECT_EQ(tar.Szoveg(*kulcs), e.marad) << e.nev << "=" << e.ertek;
    }
  }
}

TEST(BeallitasTar, RadioButtonsSelectTheLogMode) {
  TBeallitasTar tar;
  ASSERT_TRUE(tar.Beallit("rbSzaz", "1"));
  EXPECT_EQ(tar.NaploMod(), nmSzaz);
  ASSERT_TRUE(tar.Beallit("rbOsszes", "1"));
  EXPECT_EQ(tar.NaploMod(), nmOsszes);
  // A value other than "1", such as "igen", is refused and leaves the mode unchanged.
  EXPECT_FALSE(tar.Beallit("rbOldal", "igen"));
  EXPECT_EQ(tar.NaploMod(), nmOsszes);
  ASSERT_TRUE(tar.Beallit("rbOldal", "1"));
  EXPECT_EQ(tar.NaploMod(), nmOldal);
}
