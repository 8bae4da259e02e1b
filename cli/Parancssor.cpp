/*
 * Turns vinkor-sim's arguments into TOpciok. Ertelmez walks them through Argumentum, which looks
 * each option up in cOpciok and takes its value after '=' or from the next argument. Argumentum
 * also counts the option by name and calls its setter. Osszefer then checks the given options
 * against each other, and only after that does a --plan file fill in the experiment fields.
 * Hasznalat prints the same table grouped by mode, and DobasokOlvas reads a rolls text.
 */
#include "cli/Parancssor.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <map>

#include "core/experiment/KiserletTerv.h"
#include "core/settings/Beallitasok.h"
#include "core/text/Szoveg.h"

namespace {

// Only plain decimal digits pass: an empty string or a leading sign fails the first check. A value
// above 2^64-1 gives result_out_of_range, and trailing characters such as "12x" fail the end
// check.
bool Szam64(const std::string& szoveg, std::uint64_t& ertek) {
  if (szoveg.empty() || !std::isdigit(static_cast<unsigned char>(szoveg.front())))
    return false;
  const auto [vege, hiba] = std::from_chars(szoveg.data(), szoveg.data() + szoveg.size(), ertek);
  return hiba == std::errc() && vege == szoveg.data() + szoveg.size();
}

// There is always at least one piece: "" gives {""}, and "a,,b" gives {"a","","b"}. A trailing
// separator adds an empty last piece.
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

bool Szam(const char* opcio, const std::string& ertek, std::uint64_t& szam, std::string& hiba) {
  if (Szam64(ertek, szam))
    return true;
  hiba = std::string("A(z) ") + opcio +
         " nemnegatív egész számot vár (legfeljebb 64 bites), nem ezt: '" + ertek + "'.";
  return false;
}

// Zero parses but is refused, so --every, --games and --jobs get at least 1.
bool Pozitiv(const char* opcio, const std::string& ertek, std::uint64_t& szam, std::string& hiba) {
  if (Szam64(ertek, szam) && szam > 0)
    return true;
  hiba = std::string("A(z) ") + opcio + " pozitív egész számot vár, nem ezt: '" + ertek + "'.";
  return false;
}

// NAME=VALUE's halves; false with the reason, naming the form wanted.
bool NevErtek(const char* opcio, const char* alak, const std::string& ertek, std::string& nev,
              std::string& utana, std::string& hiba) {
  // Only the first '=' splits, so "x=a=b" gives name "x" and value "a=b"; an empty name or value
  // is not refused here.
  const auto egyenlo = ertek.find('=');
  if (egyenlo == std::string::npos) {
    hiba =
        std::string("A(z) ") + opcio + " " + alak + " alakú értéket vár, nem ezt: '" + ertek + "'.";
    return false;
  }
  nev = ertek.substr(0, egyenlo);
  utana = ertek.substr(egyenlo + 1);
  return true;
}

bool Beallithato(const std::string& nev, const std::string& ertek, std::string& hiba) {
  // BeallitasHiba returns an empty string when the setting accepts the value.
  hiba = BeallitasHiba(nev, ertek);
  return hiba.empty();
}

bool Lepesek(const std::string& e, TOpciok& o, std::string& h) {
  return Szam("--steps", e, o.lepesek, h);
}
bool Mag(const std::string& e, TOpciok& o, std::string& h) {
  std::uint64_t mag = 0;
  if (!Szam("--seed", e, mag, h))
    return false;
  o.mag = mag;
  return true;
}
bool Dobasok(const std::string& e, TOpciok& o, std::string&) {
  o.dobasFajl = e;
  return true;
}
bool Beallitas(const std::string& e, TOpciok& o, std::string& h) {
  std::string nev, ertek;
  if (!NevErtek("--set", "NÉV=ÉRTÉK", e, nev, ertek, h) || !Beallithato(nev, ertek, h))
    return false;
  o.beallitasok.emplace_back(nev, ertek);
  return true;
}
bool Leallit(const std::string&, TOpciok& o, std::string&) {
  o.leallit = true;
  return true;
}
bool Allapot(const std::string& e, TOpciok& o, std::string&) {
  o.allapotFajl = e;
  return true;
}
bool Betolt(const std::string& e, TOpciok& o, std::string&) {
  o.betoltFajl = e;
  return true;
}
bool Ment(const std::string& e, TOpciok& o, std::string&) {
  o.mentFajl = e;
  return true;
}
bool Sorozat(const std::string& e, TOpciok& o, std::string&) {
  o.sorozatFajl = e;
  return true;
}
bool Minden(const std::string& e, TOpciok& o, std::string& h) {
  return Pozitiv("--every", e, o.minden, h);
}
bool Jatekok(const std::string& e, TOpciok& o, std::string& h) {
  std::uint64_t szam = 0;
  if (!Pozitiv("--games", e, szam, h))
    return false;
  o.jatekok = szam;
  return true;
}
bool ElsoMag(const std::string& e, TOpciok& o, std::string& h) {
  return Szam("--first-seed", e, o.elsoMag, h);
}
bool Valtozo(const std::string& e, TOpciok& o, std::string& h) {
  std::string nev, ertekek;
  if (!NevErtek("--vary", "NÉV=É1,É2,...", e, nev, ertekek, h))
    return false;
  // Every listed value is checked before anything is stored, so one bad value leaves
  // opciok.valtozok unchanged. An empty value list "x=" yields one empty value to check.
  std::vector<std::string> lista = Darabol(ertekek, ',');
  for (const std::string& ertek : lista)
    if (!Beallithato(nev, ertek, h))
      return false;
  o.valtozok.emplace_back(nev, std::move(lista));
  return true;
}
bool MaxLepes(const std::string& e, TOpciok& o, std::string& h) {
  return Szam("--max-steps", e, o.maxLepes, h);
}
bool Szalak(const std::string& e, TOpciok& o, std::string& h) {
  std::uint64_t szam = 0;
  if (!Pozitiv("--jobs", e, szam, h))
    return false;
  // The count must fit an unsigned, the type of opciok.szalak.
  if (szam > std::numeric_limits<unsigned>::max()) {
    h = "A(z) --jobs értéke túl nagy: '" + e + "'.";
    return false;
  }
  o.szalak = static_cast<unsigned>(szam);
  return true;
}
bool Csv(const std::string& e, TOpciok& o, std::string&) {
  o.csvFajl = e;
  return true;
}
bool Szelet(const std::string& e, TOpciok& o, std::string& h) {
  // "3/4" selects shard 3 of 4; "4/4", "5/2" and "1/2/3" are refused.
  const std::vector<std::string> ik = Darabol(e, '/');
  if (ik.size() != 2 || !Szam64(ik[0], o.szelet) || !Szam64(ik[1], o.szeletSzam) ||
      o.szelet >= o.szeletSzam) {
    h = "A(z) --shard I/K alakú értéket vár, ahol 0 <= I < K, nem ezt: '" + e + "'.";
    return false;
  }
  return true;
}
bool Terv(const std::string& e, TOpciok& o, std::string&) {
  o.tervFajl = e;
  return true;
}
bool Sugo(const std::string&, TOpciok& o, std::string&) {
  o.sugo = true;
  return true;
}
bool Verzio(const std::string&, TOpciok& o, std::string&) {
  o.verzio = true;
  return true;
}

using enum TOpcioMod;

// Pairs of options that cannot be given together.
constexpr std::pair<const char*, const char*> cKizarasok[] = {
    {"--seed", "--rolls"}, {"--load", "--set"},        {"--load", "--seed"},
    {"--load", "--rolls"}, {"--load", "--series"},     {"--save", "--rolls"},
    {"--save", "--stop"},  {"--plan", "--games"},      {"--plan", "--vary"},
    {"--plan", "--set"},   {"--plan", "--first-seed"}, {"--plan", "--max-steps"},
};

// "-h" matches the entry whose setter is Sugo, so the short form shares --help's table entry and
// its repeat count.
const TOpcio* Keres(const std::string& nev) {
  for (const TOpcio& opcio : cOpciok)
    if (nev == opcio.nev || (nev == "-h" && opcio.beallit == Sugo))
      return &opcio;
  return nullptr;
}

// One argument (with the next, when it holds the value); false with the reason.
bool Argumentum(const std::vector<std::string>& argumentumok, std::size_t& i, TOpciok& opciok,
                std::map<std::string, int>& adott, std::string& hiba) {
  std::string nev = argumentumok[i];
  std::optional<std::string> ertek;
  // Only long options take "=VALUE": "--steps=5" splits into "--steps" and "5", while "-h=1" stays
  // whole and is unknown.
  if (const auto egyenlo = nev.find('='); nev.starts_with("--") && egyenlo != std::string::npos) {
    ertek = nev.substr(egyenlo + 1);
    nev.resize(egyenlo);
  }
  const TOpcio* opcio = Keres(nev);
  if (!opcio) {
    hiba = nev.starts_with("-") ? "Ismeretlen kapcsoló: '" + nev + "'."
                                : "Váratlan argumentum: '" + nev + "'.";
    return false;
  }
  if (opcio->ertek && !ertek) {
    if (i + 1 >= argumentumok.size()) {
      hiba = "Hiányzik az érték a(z) '" + nev + "' után.";
      return false;
    }
    // The next argument is taken as the value even if it starts with '-', and i advances so the
    // loop skips it.
    ertek = argumentumok[++i];
  } else if (!opcio->ertek && ertek) {
    hiba = "Váratlan érték a(z) '" + nev + "' után.";
    return false;
  }
  // Counting under the table's name makes "--steps 5 --steps=6" a repeat; only --vary and --set
  // may be repeated.
  if (adott[opcio->nev]++ > 0 && !opcio->ismetelheto) {
    hiba = std::string("A(z) ") + opcio->nev + " kapcsoló többször szerepel.";
    return false;
  }
  // An option without a value gets an empty string, which its setter ignores.
  return opcio->beallit(ertek.value_or(""), opciok, hiba);
}

// What the options given ask of each other.
bool Osszefer(const std::map<std::string, int>& adott, const TOpciok& opciok, std::string& hiba) {
  const bool terv = adott.contains("--plan");
  for (const TOpcio& opcio : cOpciok) {
    if (!adott.contains(opcio.nev))
      continue;
    // Options of mode Jatek are refused beside --games or --plan, options of mode Kiserlet need
    // one of them, and Mindketto and Egyeb options pass either way.
    if ((opciok.jatekok || terv) && opcio.mod == Jatek) {
      hiba = std::string("A(z) ") + opcio.nev + " nem adható meg a " +
             (terv ? "--plan" : "--games") + " mellett.";
      return false;
    }
    if (!opciok.jatekok && !terv && opcio.mod == Kiserlet) {
      hiba = std::string("A(z) ") + opcio.nev + " csak a --games vagy a --plan mellett adható meg.";
      return false;
    }
  }
  // Pairs are checked in table order, and the first pair found is the one reported.
  for (const auto& [a, b] : cKizarasok) {
    if (adott.contains(a) && adott.contains(b)) {
      hiba = std::string("A(z) ") + a + " és a(z) " + b + " kizárja egymást.";
      return false;
    }
  }
  if (adott.contains("--every") && !opciok.sorozatFajl) {
    hiba = "A(z) --every csak a --series mellett adható meg.";
    return false;
  }
  // Each --vary name is compared only with the earlier ones, so the second occurrence is the one
  // reported.
  for (auto it = opciok.valtozok.begin(); it != opciok.valtozok.end(); ++it) {
    if (std::any_of(opciok.valtozok.begin(), it,
                    [&](const auto& elotte) { return elotte.first == it->first; })) {
      hiba = "A(z) --vary " + it->first + " kétszer szerepel.";
      return false;
    }
  }
  // The last game's seed is elsoMag + jatekok - 1. Comparing jatekok - 1 with the room left below
  // 2^64-1 avoids the overflow itself, and Pozitiv keeps jatekok at least 1. For example, a first
  // seed of 2^64-1 with --games 2 is refused.
  if (opciok.jatekok &&
      *opciok.jatekok - 1 > std::numeric_limits<std::uint64_t>::max() - opciok.elsoMag) {
    hiba = "A --first-seed és a --games magjai túllépik a 64 bitet.";
    return false;
  }
  return true;
}

// The plan file's experiment in place of --games and its options.
bool TervbolKiserlet(TOpciok& opciok, std::string& hiba) {
  // Osszefer has already refused --games, --vary, --set, --first-seed and --max-steps beside
  // --plan, so overwriting these fields discards nothing the user gave.
  TKiserletTerv terv;
  if (!TervBetolt(*opciok.tervFajl, terv, hiba))
    return false;
  const TKiserlet& k = terv.kiserlet;
  opciok.beallitasok = k.beallitasok;
  for (const TValtozo& v : k.valtozok)
    opciok.valtozok.emplace_back(v.nev, v.ertekek);
  opciok.jatekok = k.jatekSzam;
  opciok.elsoMag = k.elsoMag;
  opciok.maxLepes = k.maxLepes;
  return true;
}

} // namespace

// The order here sets each group's order in the help. Each entry holds the name, the value's
// placeholder (nullptr for a flag), the mode, whether it may repeat, the help text and the setter.
const std::vector<TOpcio> cOpciok = {
    {"--steps", "N", Jatek, false,
     "Start után N lépés (alapból 100; kevesebb, ha a játék véget ér).", Lepesek},
    {"--seed", "S", Jatek, false, "A véletlen számok S magból indulnak: a futás megismételhető.",
     Mag},
    {"--rolls", "FÁJL", Jatek, false,
     "A FÁJL dobásait játssza le (egész számok szóközzel elválasztva).", Dobasok},
    {"--stop", nullptr, Jatek, false, "A lépések után Leállít, ha a játék még fut.", Leallit},
    {"--state", "FÁJL", Jatek, false, "A végén a játék állapota JSON-ként a FÁJL-ba.", Allapot},
    {"--load", "FÁJL", Jatek, false, "Start helyett a FÁJL mentett játékát folytatja.", Betolt},
    {"--save", "FÁJL", Jatek, false, "A végén a még futó játékot a FÁJL-ba menti.", Ment},
    {"--series", "FÁJL", Jatek, false, "A grafikon mennyiségei CSV-ként a FÁJL-ba.", Sorozat},
    {"--every", "K", Jatek, false, "A --series sora minden K. lépésnél (alapból 1).", Minden},
    {"--games", "N", Kiserlet, false,
     "Kísérlet: minden kombinációval N játék, játékonként egy CSV-sor.", Jatekok},
    {"--first-seed", "S", Kiserlet, false,
     "Az első játék magja (alapból 1), a többié S+1, S+2, ...", ElsoMag},
    {"--vary", "NÉV=É1,É2,...", Kiserlet, true, "A NÉV beállítás értékei; a kombinációk szorzata.",
     Valtozo},
    {"--max-steps", "M", Kiserlet, false, "Egy játék legfeljebb M lépés (alapból 1000000).",
     MaxLepes},
    {"--jobs", "J", Kiserlet, false, "J szálon játszik (alapból a magok száma).", Szalak},
    {"--csv", "FÁJL", Kiserlet, false, "A CSV a FÁJL-ba (alapból a szabványos kimenetre).", Csv},
    {"--plan", "FÁJL", Kiserlet, false,
     "A FÁJL kísérlettervét játssza (a Kísérlet ablakból), a --games helyett.", Terv},
    {"--shard", "I/K", Kiserlet, false, "Csak a játékok I. K-ad részét játssza (0 <= I < K).",
     Szelet},
    {"--set", "NÉV=ÉRTÉK", Mindketto, true, "A NÉV beállítás (vezérlőnév) értéke ÉRTÉK.",
     Beallitas},
    {"--help", nullptr, Egyeb, false, "Kiírja ezt a súgót, és kilép (-h is).", Sugo},
    {"--version", nullptr, Egyeb, false, "Kiírja a program változatát, és kilép.", Verzio},
};

std::string Hasznalat() {
  constexpr std::pair<TOpcioMod, const char*> cCsoportok[] = {
      {Jatek, "Egy játék kapcsolói:"},
      {Kiserlet, "Egy kísérlet kapcsolói:"},
      {Mindketto, "Mindkettőé:"},
      {Egyeb, "Egyéb:"},
  };
  std::string szoveg = "Használat: vinkor-sim [kapcsolók]\n"
                       "Egy Vinkor-játék ablakok nélkül: az eseménynapló sorai a szabványos "
                       "kimenetre;\nvagy a --games kísérlete, játékonként egy CSV-sorral.\n";
  for (const auto& [mod, cim] : cCsoportok) {
    szoveg += std::string("\n") + cim + "\n";
    for (const TOpcio& opcio : cOpciok) {
      if (opcio.mod != mod)
        continue;
      std::string bal = std::string("  ") + opcio.nev + (opcio.ertek ? " " : "") +
                        (opcio.ertek ? opcio.ertek : "");
      // The left column is padded to 26 characters as KarakterHossz counts them, so an accented
      // letter counts once. A column of 24 or more gets just two spaces; for example "  --steps
      // N", 11 characters, gets 15.
      bal.append(KarakterHossz(bal) < 24 ? 26 - KarakterHossz(bal) : 2, ' ');
      szoveg += bal + opcio.leiras + "\n";
    }
  }
  return szoveg;
}

bool Ertelmez(const std::vector<std::string>& argumentumok, TOpciok& opciok, std::string& hiba) {
  std::map<std::string, int> adott;
  for (std::size_t i = 0; i < argumentumok.size(); ++i)
    if (!Argumentum(argumentumok, i, opciok, adott, hiba))
      return false;
  // The plan file is loaded only after every argument has parsed and the combination has passed
  // Osszefer.
  return Osszefer(adott, opciok, hiba) && (!opciok.tervFajl || TervbolKiserlet(opciok, hiba));
}

bool DobasokOlvas(const std::string& szoveg, std::vector<std::uint64_t>& dobasok,
                  std::string& hiba) {
  // Words are separated by any whitespace. An empty or blank text yields no rolls and succeeds,
  // and numbers are appended after what dobasok already holds.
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
    // On a bad word the numbers read before it stay in dobasok.
    if (!Szam64(szo, ertek)) {
      hiba = "nem 64 bites nemnegatív egész szám: '" + szo + "'";
      return false;
    }
    dobasok.push_back(ertek);
    i = vege;
  }
  return true;
}
