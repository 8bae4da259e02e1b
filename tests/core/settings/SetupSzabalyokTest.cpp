/*
 * Drives the setup dialog's key filters and leave-field clamps directly, without a window. Each
 * key filter takes the field's length in characters and the pressed character, and returns a
 * decision: accept, beep, and an optional replacement text. The clamps shorten a finished field's
 * text.
 */
#include "core/settings/SetupSzabalyok.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace {

enum class TSzuro { Nev, Szam, Jegy, Hangulat };

// The mood filter needs neither length nor character, so its case breaks out of the switch and is
// called after it.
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
  // Names take up to 20 characters, with backspace always allowed. A number field already over six
  // characters is reset to "999999" and the key is dropped silently, even backspace. A digit field
  // takes one character from 0 to 6, and at two characters it is reset to "6" before the key is
  // judged.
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
    // Names the row in any failure, since the table rows are unlabelled.
    const auto leiras = ::testing::Message()
                        << "filter " << static_cast<int>(e.szuro) << ", length " << e.hossz
                        << ", char " << static_cast<unsigned>(e.c);
    EXPECT_EQ(d.elfogad, e.elfogad) << leiras;
    EXPECT_EQ(d.sipol, e.sipol) << leiras;
    EXPECT_EQ(d.ujSzoveg, e.ujSzoveg) << leiras;
  }
}

TEST(SetupSzabalyok, LeavingAFieldBoundsItsLength) {
  // Money over five characters, counted as characters, becomes "99999". Six "é" are clamped while
  // five stay, and empty stays empty.
  const std::pair<const char*, const char*> penz[] = {{"12345", "12345"},  {"123456", "99999"},
                                                      {"999999", "99999"}, {"", ""},
                                                      {"éééééé", "99999"}, {"ééééé", "ééééé"}};
  for (const auto& [be, ki] : penz)
    EXPECT_EQ(SzamKorlatoz(be), ki) << be;
  // A digit field over one character becomes "6", whatever it holds. A single "é" stays.
  const std::pair<const char*, const char*> jegy[] = {{"7", "7"},  {"", ""},    {"é", "é"},
                                                      {"12", "6"}, {"-1", "6"}, {"00", "6"}};
  for (const auto& [be, ki] : jegy)
    EXPECT_EQ(JegyKorlatoz(be), ki) << be;
}
