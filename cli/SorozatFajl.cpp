#include "cli/SorozatFajl.h"

#include <unistd.h>

#include <cstdio>

TSorozatFajl::TSorozatFajl(std::string fajl, std::uint64_t minden)
    : FFajl(std::move(fajl)), FIdeiglenes(FFajl + ".tmp-" + std::to_string(getpid())),
      FKi(FIdeiglenes, std::ios::binary | std::ios::trunc), FIro(FKi, minden),
      FFelvevo([this](const TMinta& minta) { FIro.Hozzaad(minta); }) {}

TSorozatFajl::~TSorozatFajl() {
  if (!FKesz) {
    FKi.close();
    std::remove(FIdeiglenes.c_str());
  }
}

bool TSorozatFajl::Veglegesit() {
  FIro.Zar();
  FKi.close();
  if (!FKi || std::rename(FIdeiglenes.c_str(), FFajl.c_str()) != 0)
    return false;
  FKesz = true;
  return true;
}
