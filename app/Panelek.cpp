/*
 * Builds the main window's pane texts from the world's vinkor and shop in one pass: the vinkor's
 * name, place, money, tasks and activity, then the shop's name, open state, inspector, guests and
 * stock. The helpers turn an activity code, a guest state and a stock quantity into display text,
 * and each list follows the model's index order.
 */
#include "app/Panelek.h"

#include <array>

#include "dialogs/Feliratok.h"
#include "model/Vilag.h"

namespace {

// Codes 0 to 4 pick a text; any other code, negative ones included, gets the error text.
std::string TevekenysegSzoveg(int kod) {
  constexpr std::array<const char*, 5> cSzovegek{"Pihizik...", "Leltáraz...", "Kiszolgál...",
                                                 "Borthoz...", "Vásárol..."};
  if (kod >= 0 && kod < static_cast<int>(cSzovegek.size()))
    return cSzovegek[static_cast<std::size_t>(kod)];
  return "-ERROR- Rosszalkodik! :o)";
}

std::string VendegSor(const TVendeg& vendeg) {
  switch (vendeg.GetAllapot()) {
  case -1:
    return vendeg.GetNev() + "  kóstolgat";
  case 0:
    return vendeg.GetNev() + "  távozóban";
  // Other states count orders: state 3 shows as the name, two blanks and "3 rendelés".
  default:
    return vendeg.GetNev() + "  " + std::to_string(vendeg.GetAllapot()) + " rendelés";
  }
}

// A label, then the quantity and unit, or `nincs` when there is none.
std::string KeszletSor(const std::string& felirat, const TDolog& dolog, const char* nincs) {
  if (dolog.GetMenny() == 0)
    return felirat + nincs;
  return felirat + std::to_string(dolog.GetMenny()) + " " + dolog.GetEgyseg();
}

} // namespace

TPanelek PanelekKiszamol(const TVilag& vilag, const std::string& vendegSzam) {
  const TVinkor& vinkor = *vilag.gVinkor;
  const TUzlet& uzlet = *vilag.gUzlet;
  TPanelek p;
  p.bNev = vinkor.GetNev();
  p.bHolvan = vinkor.GetHely().GetNev();
  p.bPenz = std::to_string(vinkor.GetPenz());
  for (int i = 0; i < vinkor.TennivaloSzam(); ++i)
    p.tennivalok.push_back(vinkor.GetTennivalo(i).GetNev());
  p.uNev = uzlet.GetNev();
  p.uvSzam = vendegSzam;
  p.bCsinal = TevekenysegSzoveg(vinkor.GetTevekenyseg());
  // The remaining-steps text is set only for a nonzero count.
  if (vinkor.GetHatra() != 0)
    p.bLepes = "még " + std::to_string(vinkor.GetHatra()) + " lépésig";
  p.uNyitva = uzlet.GetNyitva() ? "Nyitva" : "Zárva";
  p.ellenor = uzlet.GetEllenorBent() ? "Üzletben van" : "Sehol senki";
  for (int i = 0; i < uzlet.VendegSzam(); ++i)
    if (const TVendeg* vendeg = uzlet.GetVendeg(i))
      p.vendegek.push_back(VendegSor(*vendeg));
  for (int i = 0; i < uzlet.BorSzam(); ++i)
    p.borok.push_back(KeszletSor(BorFelirat(uzlet.GetBor(i).GetNev()), uzlet.GetBor(i), "  Nincs"));
  for (int i = 0; i < uzlet.KellekSzam(); ++i)
    p.kellekek.push_back(
        KeszletSor(KellekFelirat(uzlet.GetKellek(i).GetNev()), uzlet.GetKellek(i), "     Nincs"));
  return p;
}
