#pragma once

// The display labels as the game must show them, written out once for every
// test that checks a label: literal texts, never the program's own table.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

struct TTesztFelirat {
  const char* nev;
  const char* felirat;
  std::size_t hossz; // in characters: an accented letter counts as one
  std::size_t zaro;  // trailing blanks
};

inline constexpr TTesztFelirat cTesztBorFeliratok[] = {
    {"Merlot", " Merlotból            ", 22, 12},     {"Bikavér", " Bikavérbôl          ", 21, 10},
    {"Kékfrankos", " Kékfrankosból    ", 18, 4},      {"Aszú", " Aszúból               ", 23, 15},
    {"Olaszrizling", " Olaszrizlingbôl     ", 21, 5}, {"Szamorodni", " Szamorodniból    ", 18, 4},
};

inline constexpr TTesztFelirat cTesztKellekFeliratok[] = {
    {"Kanna", " Kannából   ", 12, 3},
    {"Sajt", " Sajtból       ", 15, 7},
    {"Pohár", " Pohárból    ", 13, 4},
    {"Terítô", " Terítôbôl    ", 14, 4},
};

// The label of a wine or supply name; " HIBA " for any other name.
inline std::string Cimke(std::string_view nev) {
  using TTabla = std::span<const TTesztFelirat>;
  for (TTabla tabla : {TTabla(cTesztBorFeliratok), TTabla(cTesztKellekFeliratok)})
    for (const TTesztFelirat& f : tabla)
      if (f.nev == nev)
        return f.felirat;
  return " HIBA ";
}
