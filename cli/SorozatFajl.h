#pragma once

// The runner's --series file: the recorder writes its rows into a temporary
// file beside it, which takes the file's name only when the run completes.

#include <cstdint>
#include <fstream>
#include <string>

#include "series/CsvIro.h"
#include "series/Felvevo.h"

class TSorozatFajl {
public:
  // Check Jo() before use: the temporary file may not open.
  TSorozatFajl(std::string fajl, std::uint64_t minden);
  ~TSorozatFajl(); // a file not committed is removed

  bool Jo() const { return static_cast<bool>(FKi); }
  ILepesFigyelo& Figyelo() { return FFelvevo; }
  bool Veglegesit(); // false when the file could not be written

private:
  std::string FFajl;
  std::string FIdeiglenes;
  std::ofstream FKi;
  TCsvIro FIro;
  TFelvevo FFelvevo;
  bool FKesz = false;
};
