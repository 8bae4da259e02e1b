#include "cli/Kiserletezes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "cli/Parancssor.h"
#include "experiment/Csv.h"
#include "experiment/Kiserlet.h"
#include "experiment/Osszegzes.h"
#include "experiment/Utemezo.h"

namespace {

// A bound on the combinations, each of which keeps its settings in memory.
constexpr std::size_t cMaxKombinacio = 100000;

using TFajl = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A regular file gets the CSV through a temporary file next to it (next to
// its target, for a link), renamed to it once complete, so a run cut short
// leaves it as it was. Anything else that exists (a device, a pipe) is
// written directly, never replaced.
class TCsvKimenet {
public:
  bool Nyit(const std::optional<std::string>& fajl, std::string& hiba) {
    if (!fajl)
      return true;
    hiba = "cannot write '" + *fajl + "'";
    std::error_code ec;
    const std::filesystem::path cel = std::filesystem::weakly_canonical(*fajl, ec);
    if (ec)
      return false;
    const std::filesystem::file_status allapot = std::filesystem::status(cel, ec);
    if (std::filesystem::exists(allapot) && !std::filesystem::is_regular_file(allapot)) {
      FFajl.reset(std::fopen(fajl->c_str(), "wb"));
      return FFajl != nullptr;
    }
    FCel = cel.string();
    FIdeiglenes = FCel + ".XXXXXX";
    const int leiro = mkstemp(FIdeiglenes.data());
    if (leiro < 0)
      return false;
    const mode_t maszk = umask(0);
    umask(maszk);
    fchmod(leiro, 0666 & ~maszk);
    FFajl.reset(fdopen(leiro, "wb"));
    return true;
  }
  ~TCsvKimenet() {
    if (FFajl && !FIdeiglenes.empty()) {
      FFajl.reset();
      std::remove(FIdeiglenes.c_str());
    }
  }
  void Ir(const std::string& szoveg) {
    std::fwrite(szoveg.data(), 1, szoveg.size(), FFajl ? FFajl.get() : stdout);
  }
  bool Zar(std::string& hiba) {
    std::FILE* fajl = FFajl ? FFajl.get() : stdout;
    bool jo = std::fflush(fajl) == 0 && !std::ferror(fajl);
    if (FFajl)
      jo = std::fclose(FFajl.release()) == 0 && jo;
    if (jo && !FIdeiglenes.empty() && std::rename(FIdeiglenes.c_str(), FCel.c_str()) != 0)
      jo = false;
    if (!jo) {
      if (!FIdeiglenes.empty())
        std::remove(FIdeiglenes.c_str());
      hiba = "cannot write the CSV";
    }
    return jo;
  }

private:
  std::string FCel, FIdeiglenes; // empty for standard output or a file that is not regular
  TFajl FFajl{nullptr, &std::fclose};
};

// The progress line, rewritten in place a few times a second; only on a terminal.
class THaladas {
public:
  explicit THaladas(std::uint64_t osszes) : FOsszes(osszes), FLatszik(isatty(STDERR_FILENO) == 1) {}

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
  if (KombinacioSzam(kiserlet.valtozok) > cMaxKombinacio) {
    hiba = "more than " + std::to_string(cMaxKombinacio) + " combinations";
    return false;
  }
  const std::vector<TKombinacio> kombinaciok = Kombinaciok(kiserlet.valtozok);
  if (kiserlet.jatekSzam > std::numeric_limits<std::uint64_t>::max() / kombinaciok.size()) {
    hiba = "too many games";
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
  THaladas haladas(db);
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
