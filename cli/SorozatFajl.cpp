/*
 * Opens the file before the CSV writer starts, and closes them in reverse.
 */
#include "cli/SorozatFajl.h"

TSorozatFajl::TSorozatFajl(const std::string& fajl, std::uint64_t minden)
    : FJo(FIro.Nyit(fajl, FHiba)), FCsv(FIro.Folyam(), minden) {}

bool TSorozatFajl::Veglegesit() {
  FCsv.Zar();
  return FIro.Lezar(FHiba);
}
