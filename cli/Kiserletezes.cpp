/*
 * Runs the --games experiment. It turns the options into a TKiserlet and builds a TTerv for the
 * chosen shard, then opens the CSV target. It writes the header and lets the plan run on the
 * chosen number of threads. Every CSV row goes through TCsvKimenet and every progress count
 * through THaladas. The progress line is cleared before the CSV is closed, and the summary reaches
 * standard error only when closing succeeded.
 */
#include "cli/Kiserletezes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <thread>

#include "cli/Parancssor.h"
#include "core/experiment/Osszegzes.h"
#include "core/experiment/Terv.h"
#include "core/file/FajlIro.h"

namespace {

// The CSV goes through a file writer, or to standard output.
class TCsvKimenet {
public:
  // With no file, nothing is opened and FFajl stays empty; Ir and Zar use that emptiness to choose
  // standard output.
  bool Nyit(const std::optional<std::string>& fajl, std::string& hiba) {
    if (!fajl)
      return true;
    FFajl = *fajl;
    if (FIro.Nyit(*fajl, hiba))
      return true;
    // The writer's own reason is kept inside the message, after the file's name.
    hiba = "Nem írható: '" + *fajl + "' (" + hiba + ").";
    return false;
  }
  void Ir(const std::string& szoveg) {
    std::ostream& ki = FFajl.empty() ? std::cout : FIro.Folyam();
    ki.write(szoveg.data(), static_cast<std::streamsize>(szoveg.size()));
  }
  // Standard output is only flushed and checked; a file is closed through TFajlIro::Lezar, whose
  // failure is reported with the file's name.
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
  // Equal st_rdev means both descriptors are the same terminal device. Standard output must be a
  // terminal first, so two non-terminals whose st_rdev happen to match do not count.
  return isatty(STDOUT_FILENO) == 1 && fstat(STDOUT_FILENO, &ki) == 0 &&
         fstat(STDERR_FILENO, &hiba) == 0 && ki.st_rdev == hiba.st_rdev;
}

// The progress line, rewritten in place a few times a second; only on a
// terminal, and not on the one the CSV's rows go to, where it would mix in.
class THaladas {
public:
  // csvKimenetre is true when no --csv file was given. The line is then hidden if standard error
  // is the very terminal the rows are printed on.
  THaladas(std::uint64_t osszes, bool csvKimenetre)
      : FOsszes(osszes),
        FLatszik(isatty(STDERR_FILENO) == 1 && !(csvKimenetre && UgyanazATerminal())) {}

  void Mutat(std::uint64_t kesz) {
    if (!FLatszik)
      return;
    const auto most = std::chrono::steady_clock::now();
    // Calls within 200 ms of the last shown line are dropped, so the terminal is rewritten at most
    // about five times a second.
    if (most - FUtolso < std::chrono::milliseconds(200))
      return;
    FUtolso = most;
    const std::chrono::duration<double> eltelt = most - FKezdet;
    // "\r" returns to the start of the line and "\033[K" erases what an earlier, longer line left
    // to the right.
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

TKiserlet KiserletLeiras(const TOpciok& opciok) {
  TKiserlet kiserlet;
  kiserlet.beallitasok = opciok.beallitasok;
  for (const auto& [nev, ertekek] : opciok.valtozok)
    kiserlet.valtozok.push_back({nev, ertekek});
  // jatekok is dereferenced here; Ertelmez sets it from --games or from the plan file.
  kiserlet.jatekSzam = *opciok.jatekok;
  kiserlet.elsoMag = opciok.elsoMag;
  kiserlet.maxLepes = opciok.maxLepes;
  return kiserlet;
}

unsigned Szalak(const TOpciok& opciok) {
  if (opciok.szalak)
    return *opciok.szalak;
  // hardware_concurrency may answer 0 when unknown; the max keeps at least one thread.
  return std::max(std::thread::hardware_concurrency(), 1u);
}

} // namespace

bool Kiserletez(const TOpciok& opciok, std::string& hiba) {
  const std::optional<TTerv> terv =
      TTerv::Keszit(KiserletLeiras(opciok), {opciok.szelet, opciok.szeletSzam}, hiba);
  if (!terv)
    return false;
  TCsvKimenet csv;
  if (!csv.Nyit(opciok.csvFajl, hiba))
    return false;
  THaladas haladas(terv->JatekSzam(), !opciok.csvFajl);
  csv.Ir(terv->CsvFejlec());
  const std::string osszegzes = terv->Futtat(
      Szalak(opciok), [&](const std::string& sor) { csv.Ir(sor); },
      [&](std::uint64_t kesz) { haladas.Mutat(kesz); });
  haladas.Torol();
  // A failed close returns false before the summary is printed.
  if (!csv.Zar(hiba))
    return false;
  std::fputs(osszegzes.c_str(), stderr);
  return true;
}
