#pragma once

#include <experimental/propagate_const>
#include <memory>
#include <vector>

#include "model/VinkorClasses.h"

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
