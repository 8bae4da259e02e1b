/*
 * Builds the text of the main window's winemaker and bar panes from a world. PanelekKiszamol
 * rewrites each field and list of a TPanelek in place, and TListaIro reuses the list lines, so a
 * refresh of the same game keeps its string storage. TPanelForras holds the world and guest-count
 * text given by SetVilag. SetVilag and Valtozott mark the values stale, and Panelek recomputes
 * them only at the next ask.
 */
#include "core/control/Panelek.h"

#include <array>
#include <utility>
#include <vector>

#include "core/labels/Feliratok.h"
#include "core/model/Vilag.h"
#include "core/text/Szoveg.h"

const char* TevekenysegSzoveg(int kod) {
  constexpr std::array<const char*, 5> cSzovegek{"Pihizik...", "Leltáraz...", "Kiszolgál...",
                                                 "Borthoz...", "Vásárol..."};
  // Codes 0 to 4 pick a text; any other code, such as 5 or -1, gets the error text.
  if (kod >= 0 && kod < static_cast<int>(cSzovegek.size()))
    return cSzovegek[static_cast<std::size_t>(kod)];
  return "-ERROR- Rosszalkodik! :o)";
}

namespace {

// Rewrites a list line by line: each line is emptied but keeps its storage,
// and Vag drops the lines left over from a longer list.
class TListaIro {
public:
  explicit TListaIro(std::vector<std::string>& lista) : FLista(lista) {}

  // The list grows only once the writer passes its end; clear empties a reused line but keeps its
  // capacity. For example, a five-line list rewritten with three lines reuses three, and Vag then
  // drops the other two.
  std::string& Kovetkezo() {
    if (FDb == FLista.size())
      FLista.emplace_back();
    std::string& sor = FLista[FDb++];
    sor.clear();
    return sor;
  }
  void Vag() { FLista.resize(FDb); }

private:
  std::vector<std::string>& FLista;
  std::size_t FDb = 0;
};

void VendegSor(std::string& sor, const TVendeg& vendeg) {
  sor.append(vendeg.GetNev());
  // A state of -1 or 0 is a named state; any other value is an order count, so 2 gives "  2
  // rendelés".
  switch (vendeg.GetAllapot()) {
  case -1:
    sor.append("  kóstolgat");
    break;
  case 0:
    sor.append("  távozóban");
    break;
  default:
    sor.append("  ");
    SzamHozzafuz(sor, vendeg.GetAllapot());
    sor.append(" rendelés");
  }
}

// A label, then the quantity and unit, or `nincs` when there is none.
void KeszletSor(std::string& sor, const std::string& felirat, const TDolog& dolog,
                const char* nincs) {
  sor.append(felirat);
  // A zero quantity shows the `nincs` text rather than a zero with its unit.
  if (dolog.GetMenny() == 0) {
    sor.append(nincs);
    return;
  }
  SzamHozzafuz(sor, dolog.GetMenny());
  sor.append(" ").append(dolog.GetEgyseg());
}

void Tennivalok(const TVinkor& vinkor, std::vector<std::string>& lista) {
  TListaIro iro(lista);
  for (int i = 0; i < vinkor.TennivaloSzam(); ++i)
    iro.Kovetkezo().assign(vinkor.GetTennivalo(i).GetNev());
  iro.Vag();
}

void Vendegek(const TUzlet& uzlet, std::vector<std::string>& lista) {
  TListaIro iro(lista);
  for (int i = 0; i < uzlet.VendegSzam(); ++i)
    if (const TVendeg* vendeg = uzlet.GetVendeg(i))
      VendegSor(iro.Kovetkezo(), *vendeg);
  iro.Vag();
}

void Borok(const TUzlet& uzlet, std::vector<std::string>& lista) {
  TListaIro iro(lista);
  for (int i = 0; i < uzlet.BorSzam(); ++i) {
    const TDolog& bor = uzlet.GetBor(i);
    KeszletSor(iro.Kovetkezo(), BorFelirat(bor.GetNev()), bor, "  Nincs");
  }
  iro.Vag();
}

void Kellekek(const TUzlet& uzlet, std::vector<std::string>& lista) {
  TListaIro iro(lista);
  for (int i = 0; i < uzlet.KellekSzam(); ++i) {
    const TDolog& kellek = uzlet.GetKellek(i);
    KeszletSor(iro.Kovetkezo(), KellekFelirat(kellek.GetNev()), kellek, "     Nincs");
  }
  iro.Vag();
}

} // namespace

void PanelekKiszamol(const TVilag& vilag, const std::string& vendegSzam, TPanelek& p) {
  const TVinkor& vinkor = *vilag.gVinkor;
  const TUzlet& uzlet = *vilag.gUzlet;
  p.bNev.assign(vinkor.GetNev());
  p.bHolvan.assign(vinkor.GetHely().GetNev());
  // SzamHozzafuz appends, so the field is emptied first.
  p.bPenz.clear();
  SzamHozzafuz(p.bPenz, vinkor.GetPenz());
  Tennivalok(vinkor, p.tennivalok);
  p.uNev.assign(uzlet.GetNev());
  p.uvSzam.assign(vendegSzam);
  p.bCsinal.assign(TevekenysegSzoveg(vinkor.GetTevekenyseg()));
  p.bLepes.clear();
  // With no steps left the field stays empty; 3 steps left gives "még 3 lépésig".
  if (vinkor.GetHatra() != 0) {
    p.bLepes.append("még ");
    SzamHozzafuz(p.bLepes, vinkor.GetHatra());
    p.bLepes.append(" lépésig");
  }
  p.uNyitva.assign(uzlet.GetNyitva() ? "Nyitva" : "Zárva");
  p.ellenor.assign(uzlet.GetEllenorBent() ? "Üzletben van" : "Sehol senki");
  Vendegek(uzlet, p.vendegek);
  Borok(uzlet, p.borok);
  Kellekek(uzlet, p.kellekek);
}

void TPanelForras::SetVilag(const TVilag* vilag, std::string vendegSzam) {
  FVilag = vilag;
  FVendegSzam = std::move(vendegSzam);
  // Marked stale even for the same world, so the next Panelek call recomputes.
  FElavult = true;
}

const TPanelek& TPanelForras::Panelek() const {
  // The cache fields are mutable so this const call can refill them. With no world they become an
  // empty value.
  if (FElavult) {
    if (FVilag)
      PanelekKiszamol(*FVilag, FVendegSzam, FPanelek);
    else
      FPanelek = {};
    FElavult = false;
  }
  return FPanelek;
}
