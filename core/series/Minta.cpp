/*
 * Names the four series quantities for the CSV header and the chart, and reads them from a world:
 * the winemaker's money, all guests' money, and the wine litres in the bar and in the cellar.
 */
#include "core/series/Minta.h"

#include "core/model/Vilag.h"

const std::array<std::string_view, cMennyisegSzam> cMennyisegNevek{
    "vinkor pénze", "vendégek pénze", "bor az üzletben (liter)", "bor a pincében (liter)"};

const TGrafikonFeliratok cGrafikonFeliratok{
    {"Lépés", "Pénz", "Üzlet (liter)", "Pince (liter)"},
    {"Vinkor pénze", "Vendégek pénze", "Bor az üzletben", "Bor a pincében"},
    {"Ellenőrzés: semmi", "Ellenőrzés: büntetés", "Ellenőrzés: jutalom"},
    "Ellenőrzés:"};

namespace {

// Takes any place with BorSzam and GetBor; sums in 64 bits.
template <typename THelyFajta> std::int64_t BorLiter(const THelyFajta& hely) {
  std::int64_t liter = 0;
  for (int i = 0; i < hely.BorSzam(); ++i)
    liter += hely.GetBor(i).GetMenny();
  return liter;
}

} // namespace

std::array<std::int64_t, cMennyisegSzam> Mennyisegek(const TVilag& vilag) {
  std::int64_t vendegPenz = 0;
  for (const auto& vendeg : vilag.gVendegek)
    vendegPenz += vendeg->GetPenz();
  // Keeps the order of cMennyisegNevek, which heads the CSV columns.
  return {vilag.gVinkor->GetPenz(), vendegPenz, BorLiter(*vilag.gUzlet), BorLiter(*vilag.gPince)};
}

// Gives the lowercase words that the CSV inspection column lists.
std::string_view EllenorzesNev(TEllenorzesFajta fajta) {
  switch (fajta) {
  case TEllenorzesFajta::Buntetes:
    return "büntetés";
  case TEllenorzesFajta::Jutalom:
    return "jutalom";
  case TEllenorzesFajta::Semmi:
    break;
  }
  return "semmi";
}
