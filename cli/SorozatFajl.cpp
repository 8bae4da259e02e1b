#include "cli/SorozatFajl.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

// A device or a pipe (/dev/null, say) is written into, never replaced.
std::string Ideiglenes(const std::string& fajl) {
  std::error_code ec;
  const auto allapot = std::filesystem::status(fajl, ec);
  if (std::filesystem::exists(allapot) && !std::filesystem::is_regular_file(allapot))
    return fajl;
  return fajl + ".tmp-" + std::to_string(getpid());
}

} // namespace

TSorozatFajl::TSorozatFajl(std::string fajl, std::uint64_t minden)
    : FFajl(std::move(fajl)), FIdeiglenes(Ideiglenes(FFajl)),
      FKi(FIdeiglenes, std::ios::binary | std::ios::trunc), FIro(FKi, minden),
      FFelvevo([this](const TMinta& minta) { FIro.Hozzaad(minta); }) {}

TSorozatFajl::~TSorozatFajl() {
  if (!FKesz && FIdeiglenes != FFajl) {
    FKi.close();
    std::remove(FIdeiglenes.c_str());
  }
}

bool TSorozatFajl::Veglegesit() {
  FIro.Zar();
  FKi.close();
  if (!FKi || (FIdeiglenes != FFajl && std::rename(FIdeiglenes.c_str(), FFajl.c_str()) != 0))
    return false;
  FKesz = true;
  return true;
}
