#include "cli/Parancssor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <set>
#include <string_view>

const char* const cHasznalat =
    "usage: vinkor-sim [--steps N] [--seed S | --rolls FILE] [--set NAME=VALUE]... [--stop] "
    "[--state FILE] [--save FILE] [--series FILE [--every K]]\n"
    "       vinkor-sim --load FILE [--steps N] [--stop] [--state FILE] [--save FILE]\n"
    "       vinkor-sim --games N [--first-seed S] [--vary NAME=V1,V2,...]... "
    "[--set NAME=VALUE]...\n"
    "                  [--max-steps M] [--jobs J] [--csv FILE] [--shard I/K]\n"
    "       vinkor-sim --help | --version\n";

namespace {

bool Szam64(const std::string& szoveg, std::uint64_t& ertek) {
  if (szoveg.empty() || !std::isdigit(static_cast<unsigned char>(szoveg.front())))
    return false;
  const auto [vege, hiba] = std::from_chars(szoveg.data(), szoveg.data() + szoveg.size(), ertek);
  return hiba == std::errc() && vege == szoveg.data() + szoveg.size();
}

constexpr std::array<std::string_view, 9> cJatekOpciok{
    "--steps", "--seed", "--rolls", "--stop", "--state", "--load", "--save", "--series", "--every"};
constexpr std::array<std::string_view, 7> cKiserletOpciok{
    "--games", "--first-seed", "--vary", "--max-steps", "--jobs", "--csv", "--shard"};

bool Kiserleti(const std::string& opcio) {
  return std::find(cKiserletOpciok.begin(), cKiserletOpciok.end(), opcio) != cKiserletOpciok.end();
}

std::vector<std::string> Darabol(const std::string& szoveg, char jel) {
  std::vector<std::string> darabok(1);
  for (char c : szoveg) {
    if (c == jel)
      darabok.emplace_back();
    else
      darabok.back() += c;
  }
  return darabok;
}

// The value of an experiment option; false with a reason.
bool KiserletErtek(const std::string& opcio, const std::string& ertek, TOpciok& opciok,
                   std::string& hiba) {
  std::uint64_t szam = 0;
  if (opcio == "--games" || opcio == "--jobs") {
    if (!Szam64(ertek, szam) || szam == 0 ||
        (opcio == "--jobs" && szam > std::numeric_limits<unsigned>::max())) {
      hiba = opcio + " needs a whole number >= 1, not '" + ertek + "'";
      return false;
    }
    if (opcio == "--games")
      opciok.jatekok = szam;
    else
      opciok.szalak = static_cast<unsigned>(szam);
  } else if (opcio == "--first-seed" || opcio == "--max-steps") {
    if (!Szam64(ertek, szam)) {
      hiba = opcio + " needs an unsigned 64-bit number, not '" + ertek + "'";
      return false;
    }
    (opcio == "--first-seed" ? opciok.elsoMag : opciok.maxLepes) = szam;
  } else if (opcio == "--vary") {
    const auto egyenlo = ertek.find('=');
    if (egyenlo == std::string::npos) {
      hiba = "--vary needs NAME=V1,V2,..., not '" + ertek + "'";
      return false;
    }
    opciok.valtozok.emplace_back(ertek.substr(0, egyenlo), Darabol(ertek.substr(egyenlo + 1), ','));
  } else if (opcio == "--csv") {
    opciok.csvFajl = ertek;
  } else if (opcio == "--shard") {
    const std::vector<std::string> ik = Darabol(ertek, '/');
    if (ik.size() != 2 || !Szam64(ik[0], opciok.szelet) || !Szam64(ik[1], opciok.szeletSzam) ||
        opciok.szelet >= opciok.szeletSzam) {
      hiba = "--shard needs I/K with 0 <= I < K, not '" + ertek + "'";
      return false;
    }
  }
  return true;
}

// The options that do not go together with the mode chosen.
bool Osszefer(const std::set<std::string>& adott, const TOpciok& opciok, std::string& hiba) {
  for (const std::string& opcio : adott) {
    if (opciok.jatekok &&
        std::find(cJatekOpciok.begin(), cJatekOpciok.end(), opcio) != cJatekOpciok.end()) {
      hiba = opcio + " does not go with --games";
      return false;
    }
    if (!opciok.jatekok && Kiserleti(opcio)) {
      hiba = opcio + " needs --games";
      return false;
    }
  }
  std::set<std::string> valtozok;
  for (const auto& [nev, ertekek] : opciok.valtozok) {
    if (!valtozok.insert(nev).second) {
      hiba = "--vary " + nev + " is given twice";
      return false;
    }
  }
  if (opciok.jatekok &&
      *opciok.jatekok - 1 > std::numeric_limits<std::uint64_t>::max() - opciok.elsoMag) {
    hiba = "the seeds of --first-seed and --games exceed 64 bits";
    return false;
  }
  return true;
}

} // namespace

bool Ertelmez(const std::vector<std::string>& argumentumok, TOpciok& opciok, std::string& hiba) {
  std::set<std::string> adott;
  for (std::size_t i = 0; i < argumentumok.size(); ++i) {
    std::string opcio = argumentumok[i];
    std::optional<std::string> ertek;
    if (const auto egyenlo = opcio.find('=');
        opcio.starts_with("--") && egyenlo != std::string::npos) {
      ertek = opcio.substr(egyenlo + 1);
      opcio.resize(egyenlo);
    }
    const bool ertekes = opcio == "--steps" || opcio == "--seed" || opcio == "--rolls" ||
                         opcio == "--set" || opcio == "--state" || opcio == "--load" ||
                         opcio == "--save" || opcio == "--series" || opcio == "--every" ||
                         Kiserleti(opcio);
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
    adott.insert(opcio);
    if (Kiserleti(opcio)) {
      if (!KiserletErtek(opcio, *ertek, opciok, hiba))
        return false;
    } else if (opcio == "--steps") {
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
    } else if (opcio == "--load") {
      opciok.betoltFajl = *ertek;
    } else if (opcio == "--save") {
      opciok.mentFajl = *ertek;
    } else if (opcio == "--series") {
      opciok.sorozatFajl = *ertek;
    } else if (opcio == "--every") {
      if (!Szam64(*ertek, opciok.minden) || opciok.minden == 0) {
        hiba = "--every needs a whole number >= 1, not '" + *ertek + "'";
        return false;
      }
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
  if (adott.contains("--every") && !opciok.sorozatFajl) {
    hiba = "--every needs --series";
    return false;
  }
  if (opciok.mag && opciok.dobasFajl) {
    hiba = "--seed and --rolls exclude each other";
    return false;
  }
  // A saved game brings its settings and its random source's state along.
  if (opciok.betoltFajl && (!opciok.beallitasok.empty() || opciok.mag || opciok.dobasFajl)) {
    hiba = "--load excludes --set, --seed and --rolls";
    return false;
  }
  // A series starts with the game it records.
  if (opciok.betoltFajl && opciok.sorozatFajl) {
    hiba = "--load excludes --series";
    return false;
  }
  if (opciok.mentFajl && (opciok.dobasFajl || opciok.leallit)) {
    hiba = "--save excludes --rolls and --stop";
    return false;
  }
  return Osszefer(adott, opciok, hiba);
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
