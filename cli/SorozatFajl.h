#pragma once

// The runner's --series file: the session's recorder writes its rows through
// a file writer, so the file takes its new content only when the run completes.

#include <cstdint>
#include <string>

#include "core/file/FajlIro.h"
#include "core/series/CsvIro.h"

class TSorozatFajl {
public:
  // Check Jo() before use: the file may not be writable.
  TSorozatFajl(const std::string& fajl, std::uint64_t minden);

  bool Jo() const { return FJo; }
  const std::string& Hiba() const { return FHiba; } // why not Jo(), or why Veglegesit failed
  TCsvIro& Csv() { return FCsv; }
  bool Veglegesit(); // false when the file could not be written

private:
  TFajlIro FIro;
  std::string FHiba;
  bool FJo; // opened before the CSV writer writes its header
  TCsvIro FCsv;
};
