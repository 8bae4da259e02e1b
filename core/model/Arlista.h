#pragma once

// The one price list of the game: the only prices there are. Names are matched
// exactly everywhere, so they are written once, here.

#include <array>
#include <string_view>

struct TArtetel {
  std::string_view nev;
  std::string_view egyseg;
  int ar;
};

inline constexpr int cArMerlot = 330;
inline constexpr int cArBikaver = 210;
inline constexpr int cArKekfrankos = 110;
inline constexpr int cArAszu = 370;
inline constexpr int cArOlaszrizling = 150;
inline constexpr int cArSzamorodni = 270;
inline constexpr int cArKanna = 220;
inline constexpr int cArSajt = 430;
inline constexpr int cArPohar = 510;
inline constexpr int cArTerito = 670;

// What the cellar and the supply shop start with, and refill to.
inline constexpr int cKeszlet = 9999;

inline constexpr std::string_view cKanna = "Kanna";
inline constexpr std::string_view cSajt = "Sajt";
inline constexpr std::string_view cPohar = "Pohár";
inline constexpr std::string_view cTerito = "Terítô";

// The six wines in the order of their numbers 1..6.
inline constexpr std::array<TArtetel, 6> cBorLista{{
    {"Merlot", "liter", cArMerlot},
    {"Bikavér", "liter", cArBikaver},
    {"Kékfrankos", "liter", cArKekfrankos},
    {"Aszú", "liter", cArAszu},
    {"Olaszrizling", "liter", cArOlaszrizling},
    {"Szamorodni", "liter", cArSzamorodni},
}};

// The four supplies in stocking order.
inline constexpr std::array<TArtetel, 4> cKellekLista{{
    {cKanna, "darab", cArKanna},
    {cSajt, "kiló", cArSajt},
    {cPohar, "darab", cArPohar},
    {cTerito, "darab", cArTerito},
}};
