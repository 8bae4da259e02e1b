/*
 * Looks up the display label of a wine or a supply by exact name in one of two fixed name-to-label
 * tables. Any name not in the chosen table gets the shared error label, and every returned
 * reference points at a namespace-scope string.
 */
#include "core/labels/Feliratok.h"

#include <array>
#include <utility>

namespace {

using TFelirat = std::pair<std::string_view, std::string>;

const std::array<TFelirat, 6> cBorFeliratok{{
    {"Merlot", " Merlotból            "},
    {"Bikavér", " Bikavérbôl          "},
    {"Kékfrankos", " Kékfrankosból    "},
    {"Aszú", " Aszúból               "},
    {"Olaszrizling", " Olaszrizlingbôl     "},
    {"Szamorodni", " Szamorodniból    "},
}};

const std::array<TFelirat, 4> cKellekFeliratok{{
    {"Kanna", " Kannából   "},
    {"Sajt", " Sajtból       "},
    {"Pohár", " Pohárból    "},
    {"Terítô", " Terítôbôl    "},
}};

const std::string cHiba = " HIBA ";

template <std::size_t N>
const std::string& Keres(const std::array<TFelirat, N>& tabla, std::string_view nev) {
  // Linear scan of at most six pairs with exact, case-sensitive comparison, so "merlot" falls
  // through to the error label.
  for (const auto& [kulcs, felirat] : tabla)
    if (kulcs == nev)
      return felirat;
  return cHiba;
}

} // namespace

const std::string& BorFelirat(std::string_view nev) { return Keres(cBorFeliratok, nev); }

const std::string& KellekFelirat(std::string_view nev) { return Keres(cKellekFeliratok, nev); }
