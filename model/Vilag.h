#pragma once

#include <memory>
#include <vector>

#include "model/VinkorClasses.h"

// The objects of one game, owned together. The bar's guest list, the persons'
// places and the winemaker's links only refer to what this holds.
struct TVilag {
  std::unique_ptr<THely> gSeholsem;
  std::vector<std::unique_ptr<TVendeg>> gVendegek; // the roster, in roster order
  std::unique_ptr<TVinkor> gVinkor;
  std::unique_ptr<TUzlet> gUzlet;
  std::unique_ptr<TSzakbolt> gSzakbolt;
  std::unique_ptr<TPince> gPince;
  std::unique_ptr<TEllenor> gEllenor;

  TVilag() = default;
  TVilag(const TVilag&) = delete;
  TVilag& operator=(const TVilag&) = delete;

  // Released in the order the game ends: the winemaker with his tasks first,
  // the roster last, since queued orders refer to its guests.
  ~TVilag() {
    gVinkor.reset();
    gUzlet.reset();
    gSzakbolt.reset();
    gPince.reset();
    gEllenor.reset();
    gSeholsem.reset();
    gVendegek.clear();
  }
};
