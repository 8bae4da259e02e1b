// vinkor-sim: plays a game without windows. Standard output gets every event
// line as the log receives it and every message box as "MSG: " + its text;
// diagnostics go to standard error.
//
// Exit codes: 0 run completed, 1 Start refused, 2 usage error (nothing run),
// 3 the scripted rolls ran out.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Beallitasok.h"
#include "app/HeadlessAblakok.h"
#include "app/Szimulacio.h"
#include "cli/AllapotJson.h"
#include "cli/Parancssor.h"
#include "model/Random.h"

namespace {

constexpr int cKeszKod = 0;
constexpr int cElutasitvaKod = 1;
constexpr int cHasznalatKod = 2;
constexpr int cElfogyottKod = 3;

int HasznalatiHiba(const std::string& hiba) {
  std::cerr << "vinkor-sim: " << hiba << "\n" << cHasznalat;
  return cHasznalatKod;
}

void Kiir(const std::string& sor) {
  std::fwrite(sor.data(), 1, sor.size(), stdout);
  std::fputc('\n', stdout);
}

// The whole file, or nothing when it cannot be read. A directory opens but
// does not read, so the read itself is checked.
std::optional<std::string> FajlTartalom(const std::string& nev) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> fajl(std::fopen(nev.c_str(), "rb"),
                                                             &std::fclose);
  if (!fajl)
    return std::nullopt;
  std::string tartalom;
  char puffer[4096];
  while (const std::size_t n = std::fread(puffer, 1, sizeof puffer, fajl.get()))
    tartalom.append(puffer, n);
  if (std::ferror(fajl.get()))
    return std::nullopt;
  return tartalom;
}

// The state file is written beside itself and renamed over the old one, so
// it is never left half written.
std::string IdeiglenesUt(const std::string& ut) {
  return ut + ".uj";
}

bool Ir(const std::string& ut, const std::string& tartalom) {
  {
    std::ofstream fajl(IdeiglenesUt(ut), std::ios::binary | std::ios::trunc);
    if (!(fajl << tartalom).flush())
      return false;
  }
  std::error_code hiba;
  std::filesystem::rename(IdeiglenesUt(ut), ut, hiba);
  return !hiba;
}

// Whether the state file can be written, checked before the run and leaving
// nothing behind.
bool Irhato(const std::string& ut) {
  const bool ok = static_cast<bool>(std::ofstream(IdeiglenesUt(ut), std::ios::binary));
  std::error_code hiba;
  std::filesystem::remove(IdeiglenesUt(ut), hiba);
  return ok;
}

std::unique_ptr<TRandom> Veletlen(const TOpciok& opciok, std::string& hiba) {
  if (opciok.mag)
    return std::make_unique<TGeneratorRandom>(*opciok.mag);
  if (!opciok.dobasFajl)
    return std::make_unique<TGeneratorRandom>();
  const std::optional<std::string> tartalom = FajlTartalom(*opciok.dobasFajl);
  if (!tartalom) {
    hiba = "cannot read '" + *opciok.dobasFajl + "'";
    return nullptr;
  }
  std::vector<std::uint64_t> dobasok;
  if (!DobasokOlvas(*tartalom, dobasok, hiba)) {
    hiba = *opciok.dobasFajl + ": " + hiba;
    return nullptr;
  }
  return std::make_unique<TScriptedRandom>(std::move(dobasok));
}

} // namespace

int main(int argc, char** argv) {
  TOpciok opciok;
  std::string hiba;
  if (!Ertelmez(std::vector<std::string>(argv + 1, argv + argc), opciok, hiba))
    return HasznalatiHiba(hiba);
  if (opciok.sugo) {
    std::cout << cHasznalat;
    return cKeszKod;
  }
  if (opciok.verzio) {
    std::cout << "vinkor-sim " VINKOR_VERSION "\n";
    return cKeszKod;
  }
  TBeallitasTar beallitasok;
  for (const auto& [nev, ertek] : opciok.beallitasok)
    if (!beallitasok.Beallit(nev, ertek))
      return HasznalatiHiba("cannot set '" + nev + "' to '" + ertek + "'");
  std::unique_ptr<TRandom> random = Veletlen(opciok, hiba);
  if (!random)
    return HasznalatiHiba(hiba);
  if (opciok.allapotFajl && !Irhato(*opciok.allapotFajl))
    return HasznalatiHiba("cannot write '" + *opciok.allapotFajl + "'");

  THeadlessAblakok ablakok(Kiir, [](const std::string& szoveg) { Kiir("MSG: " + szoveg); });
  TSzimulacio szimulacio(beallitasok, *random,
                         {ablakok.fo, ablakok.naplo, ablakok.tennivalo, ablakok.dolog,
                          ablakok.vendeg, ablakok.ellenor});
  int kod = cKeszKod;
  try {
    szimulacio.Elindit();
    if (!szimulacio.Fut())
      kod = cElutasitvaKod;
    for (std::uint64_t i = 0; i < opciok.lepesek && szimulacio.Fut(); ++i)
      szimulacio.Leptet();
    if (opciok.leallit)
      szimulacio.Leallit();
  } catch (const TRollsExhausted&) {
    std::fflush(stdout);
    std::cerr << "vinkor-sim: the scripted rolls ran out\n";
    return cElfogyottKod;
  }
  if (opciok.allapotFajl) {
    const std::string allapot =
        AllapotJson(szimulacio).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!Ir(*opciok.allapotFajl, allapot + '\n')) {
      std::cerr << "vinkor-sim: cannot write '" << *opciok.allapotFajl << "'\n";
      return cHasznalatKod;
    }
  }
  return kod;
}
