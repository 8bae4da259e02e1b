#pragma once

// What must hold after every command of a game, whatever the settings and
// the rolls: shared by the soak test and the game fuzzer, so it reports
// instead of asserting.

#include <string>
#include <string_view>

#include "app/Beallitasok.h"

class TSzimulacio;

class TInvariansok {
public:
  // Every line the log hands its view; wire it to the view's line handler.
  void SorJott(std::string_view sor);

  // The first rule broken since the last call, or empty when all hold.
  // `mod` is the log mode the game runs with.
  std::string Hiba(const TSzimulacio& szimulacio, TNaploMod mod);

private:
  std::string FSorHiba;
};
