#pragma once

// Pieces of the world as JSON, shared by the saved game and the runner's
// state file.

#include <nlohmann/json.hpp>

#include "core/model/VinkorClasses.h"

inline nlohmann::ordered_json TetelJson(const TDolog& dolog) {
  return {{"nev", dolog.GetNev()},
          {"egyseg", dolog.GetEgyseg()},
          {"menny", dolog.GetMenny()},
          {"ar", dolog.GetAr()}};
}

// The list's items as an array.
inline nlohmann::ordered_json TetelekJson(const TDologLista& lista) {
  nlohmann::ordered_json tetelek = nlohmann::ordered_json::array();
  for (int i = 0; i < lista.Szam(); ++i)
    tetelek.push_back(TetelJson(lista.Get(i)));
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
