#include "cli/Kiserletezes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

#include "cli/Parancssor.h"
#include "core/experiment/Csv.h"
#include "core/experiment/Kiserlet.h"
#include "core/experiment/Osszegzes.h"
#include "core/experiment/Utemezo.h"
#include "core/file/FajlIro.h"

namespace {

// A bound on the combinations, each of which keeps its settings in memory.
constexpr std::size_t cMaxKombinacio = 100000;

// The CSV goes through a file writer, or to standard output.
class TCsvKimenet {
public:
  bool Nyit(const std::optional<std::string>& fajl, std::string& hiba) {
    if (!fajl)
      return true;
    FFajl = *fajl;
    if (FIro.Nyit(*fajl, hiba))
      return true;
    hiba = "Nem írható: '" + *fajl + "' (" + hiba + ").";
    return false;
  }
  void Ir(const std::string& szoveg) {
    std::ostream& ki = FFajl.empty() ? std::cout : FIro.Folyam();
    ki.write(szoveg.data(), static_cast<std::streamsize>(szoveg.size()));
  }
  bool Zar(std::string& hiba) {
    if (FFajl.empty()) {
      if (std::cout.flush())
        return true;
      hiba = "A szabványos kimenet nem írható.";
      return false;
    }
    if (FIro.Lezar(hiba))
      return true;
    hiba = "Nem írható: '" + FFajl + "' (" + hiba + ").";
    return false;
  }

private:
  std::string FFajl; // empty for standard output
  TFajlIro FIro;
};

// Whether standard output and standard error are one terminal.
bool UgyanazATerminal() {
  struct stat ki {
  }, hiba{};
  return isatty(STDOUT_FILENO) == 1 && fstat(STDOUT_FILENO, &ki) == 0 &&
         fstat(STDERR_FILENO, &hiba) == 0 && ki.st_rdev == hiba.st_rdev;
}

// The progress line, rewritten in place a few times a second; only on a
// terminal, and not on the one the CSV's rows go to, where it would mix in.
class THaladas {
public:
  THaladas(std::uint64_t osszes, bool csvKimenetre)
      : FOsszes(osszes),
        FLatszik(isatty(STDERR_FILENO) == 1 && !(csvKimenetre && UgyanazATerminal())) {}

  void Mutat(std::uint64_t kesz) {
    if (!FLatszik)
      return;
    const auto most = std::chrono::steady_clock::now();
    if (most - FUtolso < std::chrono::milliseconds(200))
      return;
    FUtolso = most;
    const std::chrono::duration<double> eltelt = most - FKezdet;
    std::fprintf(stderr, "\r%s\033[K", HaladasSor(kesz, FOsszes, eltelt.count()).c_str());
  }
  void Torol() {
    if (FLatszik)
      std::fputs("\r\033[K", stderr);
  }

private:
  std::uint64_t FOsszes;
  bool FLatszik;
  std::chrono::steady_clock::time_point FKezdet = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point FUtolso{};
};

TKiserlet Terv(const TOpciok& opciok) {
  TKiserlet kiserlet;
  kiserlet.beallitasok = opciok.beallitasok;
  for (const auto& [nev, ertekek] : opciok.valtozok)
    kiserlet.valtozok.push_back({nev, ertekek});
  kiserlet.jatekSzam = *opciok.jatekok;
  kiserlet.elsoMag = opciok.elsoMag;
  kiserlet.maxLepes = opciok.maxLepes;
  return kiserlet;
}

std::uint64_t KombinacioSzam(const std::vector<TValtozo>& valtozok) {
  std::uint64_t szam = 1;
  for (const TValtozo& valtozo : valtozok)
    szam = std::min<std::uint64_t>(szam * valtozo.ertekek.size(), cMaxKombinacio + 1);
  return szam;
}

unsigned Szalak(const TOpciok& opciok) {
  if (opciok.szalak)
    return *opciok.szalak;
  return std::max(std::thread::hardware_concurrency(), 1u);
}

} // namespace

bool Kiserletez(const TOpciok& opciok, std::string& hiba) {
  const TKiserlet kiserlet = Terv(opciok);
  if (hiba = EgybeesoErtekek(kiserlet.valtozok); !hiba.empty())
    return false;
  if (KombinacioSzam(kiserlet.valtozok) > cMaxKombinacio) {
    hiba = "Több mint " + std::to_string(cMaxKombinacio) + " kombináció.";
    return false;
  }
  const std::vector<TKombinacio> kombinaciok = Kombinaciok(kiserlet.valtozok);
  if (kiserlet.jatekSzam > std::numeric_limits<std::uint64_t>::max() / kombinaciok.size()) {
    hiba = "Túl sok játék.";
    return false;
  }
  std::vector<TBeallitasTar> beallitasok(kombinaciok.size());
  for (std::size_t k = 0; k < kombinaciok.size(); ++k)
    if (!KombinacioBeallitasok(kiserlet, kombinaciok[k], beallitasok[k], hiba))
      return false;
  TCsvKimenet csv;
  if (!csv.Nyit(opciok.csvFajl, hiba))
    return false;

  const std::uint64_t osszes = kiserlet.jatekSzam * kombinaciok.size();
  const std::uint64_t db =
      osszes > opciok.szelet ? (osszes - opciok.szelet - 1) / opciok.szeletSzam + 1 : 0;
  std::vector<TOsszegzo> osszegzok(kombinaciok.size());
  THaladas haladas(db, !opciok.csvFajl);
  csv.Ir(CsvFejlec(kiserlet.valtozok));
  Utemez({db, Szalak(opciok),
          [&](std::uint64_t j) {
            const std::uint64_t index = opciok.szelet + j * opciok.szeletSzam;
            return CsendesJatek(beallitasok[index / kiserlet.jatekSzam], index, kiserlet);
          },
          [&](const TEredmeny& eredmeny) {
            csv.Ir(CsvSor(kombinaciok[eredmeny.kombinacio], eredmeny));
            osszegzok[eredmeny.kombinacio].Hozzaad(eredmeny);
          },
          [&](std::uint64_t kesz) { haladas.Mutat(kesz); }});
  haladas.Torol();
  if (!csv.Zar(hiba))
    return false;

  std::vector<TOsszegzes> osszegzesek;
  for (const TOsszegzo& osszegzo : osszegzok)
    osszegzesek.push_back(osszegzo.Osszegzes());
  std::fputs(OsszegzesTabla(kiserlet.valtozok, kombinaciok, osszegzesek).c_str(), stderr);
  return true;
}
