/*
 * Turns the experiment's games into CSV text: CsvFejlec gives the header and CsvSor one game's
 * row, text fields going through Mezo for quoting and numbers through Szam, which puts the comma
 * before each. A row's columns must stay in the header's order.
 */
#include "core/experiment/Csv.h"

namespace {

// A field with a comma, a quote or a line break goes in quotes, its quotes doubled.
void Mezo(std::string& sor, const std::string& szoveg) {
  // A field needing no quotes goes in bare; one like a"b comes out as "a""b".
  if (szoveg.find_first_of(",\"\r\n") == std::string::npos) {
    sor += szoveg;
    return;
  }
  sor += '"';
  for (char c : szoveg) {
    if (c == '"')
      sor += '"';
    sor += c;
  }
  sor += '"';
}

template <typename T> void Szam(std::string& sor, T szam) {
  sor += ',';
  sor += std::to_string(szam);
}

} // namespace

std::string CsvFejlec(const std::vector<TValtozo>& valtozok) {
  std::string sor = "jatek";
  for (const TValtozo& valtozo : valtozok) {
    sor += ',';
    Mezo(sor, valtozo.nev);
  }
  sor += ",mag,lepes,veget_ert,vinkor_penz,vendeg_penz,ellenor_latogatas,buntetes_penz,"
         "jutalom_penz,kiszolgalt_liter,elmaradt_rendeles,hiba\n";
  return sor;
}

std::string CsvSor(const TKombinacio& kombinacio, const TEredmeny& eredmeny) {
  std::string sor = std::to_string(eredmeny.index);
  for (const std::string& ertek : kombinacio) {
    sor += ',';
    Mezo(sor, ertek);
  }
  Szam(sor, eredmeny.mag);
  Szam(sor, eredmeny.lepes);
  Szam(sor, eredmeny.vege ? 1 : 0);
  if (eredmeny.hiba.empty()) {
    const TStatisztika& s = eredmeny.statisztika;
    for (std::int64_t ertek : {s.vinkorPenz, s.vendegPenz, s.ellenorLatogatas, s.buntetesPenz,
                               s.jutalomPenz, s.kiszolgaltLiter, s.elmaradtRendeles})
      Szam(sor, ertek);
    sor += ",\n";
    return sor;
  }
  // Eight commas: seven empty statistics columns, then the separator before the error text.
  sor += ",,,,,,,,";
  Mezo(sor, eredmeny.hiba);
  sor += '\n';
  return sor;
}
