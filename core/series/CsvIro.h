#pragma once

// The runner's series file: a header line, then the step and each quantity
// at step 0 and every K steps, and at the last step. The inspection column
// lists the outcomes of the inspections since the row before, space-separated.

#include <cstdint>
#include <ostream>
#include <string>

#include "core/series/Minta.h"

class TCsvIro {
public:
  TCsvIro(std::ostream& cel, std::uint64_t minden); // minden >= 1

  void Hozzaad(const TMinta& minta);
  void Zar(); // writes the last sample unless its row is out already

private:
  void Sor(const TMinta& minta);

  std::ostream& FCel;
  std::uint64_t FMinden;
  TMinta FUtolso;
  bool FKiirva = true;
  std::string FEllenorzesek;
};
