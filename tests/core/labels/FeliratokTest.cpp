/*
 * Checks the wine and supply label lookups against the expected tables. Each label must match
 * exactly, have the listed length in characters and the listed number of trailing spaces, and
 * begin with a space. Unknown, differently cased or differently accented names give " HIBA ".
 */
#include "core/labels/Feliratok.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "tests/TesztFeliratok.h"

namespace {

// Characters, not bytes: an accented letter counts as one.
std::size_t Betuk(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80)
      ++n;
  return n;
}

std::size_t ZaroSzokozok(std::string_view s) {
  const std::size_t utolso = s.find_last_not_of(' ');
  // An all-space label counts every byte as trailing. For " ab " the last non-space is at 2,
  // giving 4 - 2 - 1 = 1.
  return utolso == std::string_view::npos ? s.size() : s.size() - utolso - 1;
}

void Ellenoriz(const std::string& (*fv)(std::string_view), std::span<const TTesztFelirat> tabla) {
  for (const TTesztFelirat& f : tabla) {
    const std::string felirat = fv(f.nev);
    EXPECT_EQ(felirat, f.felirat) << f.nev;
    EXPECT_EQ(Betuk(felirat), f.hossz) << f.nev;
    EXPECT_EQ(ZaroSzokozok(felirat), f.zaro) << f.nev;
    EXPECT_EQ(felirat.front(), ' ') << f.nev;
  }
}

TEST(Felirat, EveryWineHasItsPaddedLabel) { Ellenoriz(BorFelirat, cTesztBorFeliratok); }

TEST(Felirat, EverySupplyHasItsPaddedLabel) { Ellenoriz(KellekFelirat, cTesztKellekFeliratok); }

TEST(Felirat, UnknownOrMisspelledNamesGiveHiba) {
  for (const char* nev : {"merlot", "Bikaver", "Kanna", "", "Merlot "})
    EXPECT_EQ(BorFelirat(nev), " HIBA ") << nev;
  // Each function knows only its own names; "ő" is not "ô".
  for (const char* nev : {"Merlot", "Terítő", "kanna", ""})
    EXPECT_EQ(KellekFelirat(nev), " HIBA ") << nev;
}

} // namespace
