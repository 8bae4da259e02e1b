/*
 * Writes a header, then a row for each sample whose step is a multiple of FMinden; Zar adds the
 * last sample's row if it is still pending.
 */
#include "core/series/CsvIro.h"

TCsvIro::TCsvIro(std::ostream& cel, std::uint64_t minden) : FCel(cel), FMinden(minden) {
  FCel << "lépés";
  for (std::string_view nev : cMennyisegNevek)
    FCel << ',' << nev;
  FCel << ",ellenőrzés\n";
}

void TCsvIro::Hozzaad(const TMinta& minta) {
  if (minta.ellenorzes) {
    if (!FEllenorzesek.empty())
      FEllenorzesek += ' ';
    FEllenorzesek += EllenorzesNev(*minta.ellenorzes);
  }
  FUtolso = minta;
  FKiirva = false;
  // With FMinden 10, steps 0, 10 and 20 get rows; step 23 waits for Zar.
  if (static_cast<std::uint64_t>(minta.lepes) % FMinden == 0)
    Sor(minta);
}

void TCsvIro::Zar() {
  if (!FKiirva)
    Sor(FUtolso);
}

void TCsvIro::Sor(const TMinta& minta) {
  FCel << minta.lepes;
  for (std::int64_t ertek : minta.ertekek)
    FCel << ',' << ertek;
  FCel << ',' << FEllenorzesek << '\n';
  FEllenorzesek.clear();
  FKiirva = true;
}
