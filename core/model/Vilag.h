#pragma once

#include <experimental/propagate_const>
#include <memory>
#include <string>
#include <vector>

#include "core/model/VinkorClasses.h"

// Owns one object of the game; through a const world it is const too, so a
// `const TVilag&` only lets its holder read.
template <class T> using TSajat = std::experimental::propagate_const<std::unique_ptr<T>>;

// The objects of one game, owned together. The bar's guest list, the persons'
// places and the winemaker's links only refer to what this holds.
struct TVilag {
  TSajat<THely> gSeholsem;
  std::vector<TSajat<TVendeg>> gVendegek; // the roster, in roster order
  TSajat<TVinkor> gVinkor;
  TSajat<TUzlet> gUzlet;
  TSajat<TSzakbolt> gSzakbolt;
  TSajat<TPince> gPince;
  TSajat<TEllenor> gEllenor;

  TVilag() = default;
  TVilag(const TVilag&) = delete;
  TVilag& operator=(const TVilag&) = delete;

  // Released in the order the game ends: the winemaker with his tasks first,
  // the roster last, since queued orders refer to its guests.
  ~TVilag() {
    gVinkor = nullptr;
    gUzlet = nullptr;
    gSzakbolt = nullptr;
    gPince = nullptr;
    gEllenor = nullptr;
    gSeholsem = nullptr;
    gVendegek.clear();
  }
};

// The names a new world's winemaker, places and inspector get.
struct TVilagNevek {
  std::string vinkor;
  std::string uzlet;
  std::string szakbolt;
  std::string pince;
  std::string ellenor;
};

// A new world as every game's begins: everybody at "Seholsem", the
// winemaker linked to his bar, cellar and supply shop, the bar closed until
// he walks in, no guests and no stock yet.
std::unique_ptr<TVilag> VilagEpit(TVilagNevek nevek);

// Stocks the places from the price list as a new game has them: the bar's
// wines and supplies at 0, the supply shop's and the cellar's at cKeszlet.
void KeszletFeltolt(TVilag& vilag);
