#pragma once

// Pieces of the world as JSON, shared by the saved game and the runner's
// state file.

#include <nlohmann/json.hpp>

#include "model/VinkorClasses.h"

inline nlohmann::ordered_json TetelJson(const TDolog& dolog) {
  return {{"nev", dolog.GetNev()},
          {"egyseg", dolog.GetEgyseg()},
          {"menny", dolog.GetMenny()},
          {"ar", dolog.GetAr()}};
}

// The `szam` items `(lista.*get)(0 .. szam-1)` as an array.
template <typename TLista>
nlohmann::ordered_json TetelekJson(int szam, const TLista& lista,
                                   const TDolog& (TLista::*get)(int) const) {
  nlohmann::ordered_json tetelek = nlohmann::ordered_json::array();
  for (int i = 0; i < szam; ++i)
    tetelek.push_back(TetelJson((lista.*get)(i)));
  return tetelek;
}

// The names of the guests in the bar, in the bar's order.
inline nlohmann::ordered_json UzletVendegekJson(const TUzlet& uzlet) {
  nlohmann::ordered_json vendegek = nlohmann::ordered_json::array();
  for (int i = 0; i < uzlet.VendegSzam(); ++i)
    if (const TVendeg* vendeg = uzlet.GetVendeg(i))
      vendegek.push_back(vendeg->GetNev());
  return vendegek;
}
