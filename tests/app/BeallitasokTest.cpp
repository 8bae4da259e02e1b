/*
 * Tests the settings store and the setup dialog's rules. They cover the default text of each named
 * text setting, and how a stored value is bounded the way a dialog field is once it is left. They
 * also cover how the radio buttons pick the log mode, what each key filter decides from the
 * field's length and the key, and how leaving a field clips its text. The table tests stream each
 * case into the failure message, so the failing row shows.
 */
#include "app/Beallitasok.h"
#include "dialogs/SetupSzabalyok.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Each name must map to a key and back again through Beallitas(key).nev, and read its default
// text.
TEST(BeallitasTar, StartsAtTheDefaults) {
  const TBeallitasTar tar;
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
  // Page mode is the default log mode.
  EXPECT_EQ(tar.NaploMod(), nmOldal);
  EXPECT_FALSE(BeallitasKulcs("ebNincsIlyen"));
  // Radio button names have no text key.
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
  // Money texts longer than five characters become "99999", counted in characters: "ééééé" stays
  // but "123456" does not. "x1234567" becomes "99999" by its length alone, since letters are not
  // refused here. ebVSzam turns "12" and "-1" into "6" and keeps "7". Names and the mood keep any
  // text, even past twenty letters. Unknown and radio names are refused.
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
    TBeallitasTar tar;
    EXPECT_EQ(tar.Beallit(e.nev, e.ertek), e.elfogad) << e.nev << "=" << e.ertek;
    // Refused names have no key, so there is no stored text to compare.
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
  // Any value but "1" is refused, and the mode stays as it was.
  EXPECT_FALSE(tar.Beallit("rbOldal", "igen"));
  EXPECT_EQ(tar.NaploMod(), nmOsszes);
  ASSERT_TRUE(tar.Beallit("rbOldal", "1"));
  EXPECT_EQ(tar.NaploMod(), nmOldal);
}

namespace {

// Picks the filter Szur calls; the mood filter takes neither the length nor the key.
enum class TSzuro { Nev, Szam, Jegy, Hangulat };

TBillentyuDontes Szur(TSzuro szuro, std::size_t hossz, char32_t c) {
  switch (szuro) {
  case TSzuro::Nev:
    return NevBillentyu(hossz, c);
  case TSzuro::Szam:
    return SzamBillentyu(hossz, c);
  case TSzuro::Jegy:
    return JegyBillentyu(hossz, c);
  case TSzuro::Hangulat:
    break;
  }
  // Reached by the mood case's break, and by any value outside the enumerators.
  return HangulatBillentyu();
}

} // namespace

TEST(SetupSzabalyok, KeyFilters) {
  struct TEset {
    TSzuro szuro;
    std::size_t hossz; // characters in the field before the key
    char32_t c;
    bool elfogad;
    bool sipol;
    std::optional<std::string> ujSzoveg;
  };
  const auto nincs = std::nullopt;
  // A name field takes a key up to 19 characters and beeps at 20, but backspace always passes. A
  // number field refuses every key, backspace included, at 7 characters, without a beep, and
  // resets the text to "999999". Non-digits beep. A grade field takes 0 and 6 and beeps at 7, 9
  // and letters. At 2 characters it first becomes "6" and then the key is judged. The mood field
  // refuses keys silently.
  const TEset esetek[] = {
      {TSzuro::Nev, 19, U'a', true, false, nincs},
      {TSzuro::Nev, 19, U'ő', true, false, nincs},
      {TSzuro::Nev, 20, U'a', false, true, nincs},
      {TSzuro::Nev, 20, cBackspace, true, false, nincs},
      {TSzuro::Szam, 0, U'0', true, false, nincs},
      {TSzuro::Szam, 6, U'9', true, false, nincs},
      {TSzuro::Szam, 6, cBackspace, true, false, nincs},
      {TSzuro::Szam, 7, U'5', false, false, "999999"},
      {TSzuro::Szam, 7, cBackspace, false, false, "999999"},
      {TSzuro::Szam, 3, U'a', false, true, nincs},
      {TSzuro::Szam, 7, U'-', false, true, nincs},
      {TSzuro::Jegy, 0, U'0', true, false, nincs},
      {TSzuro::Jegy, 0, U'6', true, false, nincs},
      {TSzuro::Jegy, 1, U'7', false, true, nincs},
      {TSzuro::Jegy, 1, U'9', false, true, nincs},
      {TSzuro::Jegy, 0, U'x', false, true, nincs},
      {TSzuro::Jegy, 1, cBackspace, true, false, nincs},
      // Two characters already: the text becomes "6" first, then an
      // accepted key is applied to it.
      {TSzuro::Jegy, 2, U'3', true, false, "6"},
      {TSzuro::Jegy, 2, cBackspace, true, false, "6"},
      {TSzuro::Jegy, 2, U'8', false, true, "6"},
      {TSzuro::Hangulat, 0, U'J', false, false, nincs},
  };
  for (const TEset& e : esetek) {
    const TBillentyuDontes d = Szur(e.szuro, e.hossz, e.c);
    // Built once and shared by the three expectations; the character is printed as a number.
    const auto leiras = ::testing::Message()
                        << "filter " << static_cast<int>(e.szuro) << ", length " << e.hossz
                        << ", char " << static_cast<unsigned>(e.c);
    EXPECT_EQ(d.elfogad, e.elfogad) << leiras;
    EXPECT_EQ(d.sipol, e.sipol) << leiras;
    EXPECT_EQ(d.ujSzoveg, e.ujSzoveg) << leiras;
  }
}

TEST(SetupSzabalyok, LeavingAFieldBoundsItsLength) {
  // Up to five characters stay; more become "99999", also when the characters are accented
  // letters.
  const std::pair<const char*, const char*> penz[] = {{"12345", "12345"},  {"123456", "99999"},
                                                      {"999999", "99999"}, {"", ""},
                                                      {"éééééé", "99999"}, {"ééééé", "ééééé"}};
  for (const auto& [be, ki] : penz)
    EXPECT_EQ(SzamKorlatoz(be), ki) << be;
  // One character stays, even a non-digit such as "é"; any two become "6".
  const std::pair<const char*, const char*> jegy[] = {{"7", "7"},  {"", ""},    {"é", "é"},
                                                      {"12", "6"}, {"-1", "6"}, {"00", "6"}};
  for (const auto& [be, ki] : jegy)
    EXPECT_EQ(JegyKorlatoz(be), ki) << be;
}
