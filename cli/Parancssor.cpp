#include "cli/Parancssor.h"

#include <cctype>
#include <charconv>

const char* const cHasznalat =
    "usage: vinkor-sim [--steps N] [--seed S | --rolls FILE] [--set NAME=VALUE]... [--stop] "
    "[--state FILE]\n"
    "       vinkor-sim --help | --version\n";

namespace {

bool Szam64(const std::string& szoveg, std::uint64_t& ertek) {
  if (szoveg.empty() || !std::isdigit(static_cast<unsigned char>(szoveg.front())))
    return false;
  const auto [vege, hiba] = std::from_chars(szoveg.data(), szoveg.data() + szoveg.size(), ertek);
  return hiba == std::errc() && vege == szoveg.data() + szoveg.size();
}

} // namespace

bool Ertelmez(const std::vector<std::string>& argumentumok, TOpciok& opciok, std::string& hiba) {
  for (std::size_t i = 0; i < argumentumok.size(); ++i) {
    std::string opcio = argumentumok[i];
    std::optional<std::string> ertek;
    if (const auto egyenlo = opcio.find('='); opcio.starts_with("--") && egyenlo != std::string::npos) {
      ertek = opcio.substr(egyenlo + 1);
      opcio.resize(egyenlo);
    }
    const bool ertekes = opcio == "--steps" || opcio == "--seed" || opcio == "--rolls" ||
                         opcio == "--set" || opcio == "--state";
    if (ertekes && !ertek) {
      if (i + 1 >= argumentumok.size()) {
        hiba = opcio + " needs a value";
        return false;
      }
      ertek = argumentumok[++i];
    } else if (!ertekes && ertek) {
      hiba = opcio + " takes no value";
      return false;
    }
    if (opcio == "--steps") {
      if (!Szam64(*ertek, opciok.lepesek)) {
        hiba = "--steps needs a whole number >= 0, not '" + *ertek + "'";
        return false;
      }
    } else if (opcio == "--seed") {
      std::uint64_t mag = 0;
      if (!Szam64(*ertek, mag)) {
        hiba = "--seed needs an unsigned 64-bit number, not '" + *ertek + "'";
        return false;
      }
      opciok.mag = mag;
    } else if (opcio == "--rolls") {
      opciok.dobasFajl = *ertek;
    } else if (opcio == "--set") {
      const auto egyenlo = ertek->find('=');
      if (egyenlo == std::string::npos) {
        hiba = "--set needs NAME=VALUE, not '" + *ertek + "'";
        return false;
      }
      opciok.beallitasok.emplace_back(ertek->substr(0, egyenlo), ertek->substr(egyenlo + 1));
    } else if (opcio == "--state") {
      opciok.allapotFajl = *ertek;
    } else if (opcio == "--stop") {
      opciok.leallit = true;
    } else if (opcio == "--help" || opcio == "-h") {
      opciok.sugo = true;
    } else if (opcio == "--version") {
      opciok.verzio = true;
    } else {
      hiba = "unknown option '" + opcio + "'";
      return false;
    }
  }
  if (opciok.mag && opciok.dobasFajl) {
    hiba = "--seed and --rolls exclude each other";
    return false;
  }
  return true;
}

bool DobasokOlvas(const std::string& szoveg, std::vector<std::uint64_t>& dobasok,
                  std::string& hiba) {
  std::size_t i = 0;
  while (i < szoveg.size()) {
    if (std::isspace(static_cast<unsigned char>(szoveg[i]))) {
      ++i;
      continue;
    }
    std::size_t vege = i;
    while (vege < szoveg.size() && !std::isspace(static_cast<unsigned char>(szoveg[vege])))
      ++vege;
    const std::string szo = szoveg.substr(i, vege - i);
    std::uint64_t ertek = 0;
    if (!Szam64(szo, ertek)) {
      hiba = "not a whole number of 64 bits: '" + szo + "'";
      return false;
    }
    dobasok.push_back(ertek);
    i = vege;
  }
  return true;
}
