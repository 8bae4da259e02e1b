#include "core/control/InfoAblakok.h"

#include <array>

#include "core/labels/Feliratok.h"
#include "core/model/VinkorClasses.h"

namespace {

std::string Tetelsor(const std::string& felirat, const TDolog& tetel) {
  return felirat + std::to_string(tetel.GetMenny()) + " " + tetel.GetEgyseg();
}

TTennivaloKep KiszolgalasKep(const TKiszolgal& rendeles) {
  TTennivaloKep kep;
  kep.vendegEngedve = true;
  kep.bListLathato = true;
  if (const TVendeg* vendeg = rendeles.GetVendeg())
    kep.vendeg = vendeg->GetNev();
  for (int i = 0; i < rendeles.RendelesSzam(); ++i) {
    const TDolog& tetel = rendeles.GetRendeles(i);
    kep.lista.push_back(Tetelsor(BorFelirat(tetel.GetNev()), tetel));
  }
  return kep;
}

TTennivaloKep BorhozasKep(const TBorthoz& borhozas) {
  TTennivaloKep kep;
  kep.bListLathato = true;
  for (int i = 0; i < borhozas.BorSzam(); ++i) {
    const TDolog& tetel = borhozas.GetBor(i);
    kep.lista.push_back(Tetelsor(BorFelirat(tetel.GetNev()), tetel));
  }
  return kep;
}

TTennivaloKep VasarlasKep(const TVasarol& vasarlas) {
  TTennivaloKep kep;
  kep.kListLathato = true;
  for (int i = 0; i < vasarlas.KellekSzam(); ++i) {
    const TDolog& tetel = vasarlas.GetKellek(i);
    kep.lista.push_back(Tetelsor(KellekFelirat(tetel.GetNev()), tetel));
  }
  return kep;
}

TTennivaloKep SemmilyenKep() {
  TTennivaloKep kep;
  kep.kListLathato = true;
  kep.kListEngedve = false;
  return kep;
}

std::string AllapotSzoveg(const TVendeg& vendeg, const THely& seholsem) {
  constexpr std::array<const char*, 7> cSzovegek{"Nemrég érkezett és még kóstolgat...",
                                                 "Már fizetett. Épp távozóban...",
                                                 "Kiszolgálásra vár...",
                                                 "Már két rendelést is feladott...",
                                                 "Hármat is rendelt, vár türelmesen...",
                                                 "Sokszor rendelt már, idegeskedik...",
                                                 "Tele a hócipôje a várakozással..."};
  const int allapot = vendeg.GetAllapot();
  if (allapot == -1 && &vendeg.GetHely() == &seholsem)
    return "Dolgát intézi vhol a nagyvilágban...";
  if (allapot >= -1 && allapot <= 5)
    return cSzovegek[static_cast<std::size_t>(allapot + 1)];
  return "Ordibál a vinkorral, jogosan...";
}

} // namespace

// A task's name is fixed by its class's constructor, so the name tells the
// class; the base class is the task of no kind.
TTennivaloKep TennivaloKep(const TTennivalo& tennivalo) {
  const std::string& nev = tennivalo.GetNev();
  TTennivaloKep kep;
  if (nev == cKiszolgalasNev)
    kep = KiszolgalasKep(static_cast<const TKiszolgal&>(tennivalo));
  else if (nev == cBorhozasNev)
    kep = BorhozasKep(static_cast<const TBorthoz&>(tennivalo));
  else if (nev == cVasarlasNev)
    kep = VasarlasKep(static_cast<const TVasarol&>(tennivalo));
  else
    kep = SemmilyenKep();
  kep.nev = nev;
  kep.ido = std::to_string(tennivalo.GetIdo());
  return kep;
}

TDologKep DologKep(const TDolog& dolog) {
  return {dolog.GetNev(), dolog.GetEgyseg(), std::to_string(dolog.GetAr()),
          std::to_string(dolog.GetMenny())};
}

TVendegKep VendegKep(const TVendeg& vendeg, const THely& seholsem) {
  return {vendeg.GetNev(), vendeg.GetHely().GetNev(), std::to_string(vendeg.GetAlkohol()),
          std::to_string(vendeg.GetPenz()), AllapotSzoveg(vendeg, seholsem)};
}

TEllenorKep EllenorKep(const TEllenor& ellenor) {
  return {ellenor.GetNev(), ellenor.GetHely().GetNev(), ellenor.GetHangulat()};
}

void TTennivaloInfo::SetTennivalo(const TTennivalo& tennivalo) {
  FTennivalo = &tennivalo;
  FAzonosito = tennivalo.GetAzonosito();
}

void TTennivaloInfo::Urit() {
  FTennivalo = nullptr;
  FAzonosito = 0;
  FAblak.MezokUrit();
  FAblak.Bezar();
}

// With nothing remembered, the window is already empty and closed (Urit left
// it so): the refresh has nothing to do.
void TTennivaloInfo::UritHaNincs(const TVinkor& vinkor) {
  if (!FTennivalo)
    return;
  const TTennivalo* sorban = vinkor.KeresTennivalo(FAzonosito);
  if (sorban)
    FTennivalo = sorban;
  else
    Urit();
}

void TTennivaloInfo::Frissit() {
  if (FTennivalo)
    FAblak.Kiir(TennivaloKep(*FTennivalo));
}

TTennivaloKep TTennivaloInfo::Kep(const TVinkor& vinkor) const {
  if (!FTennivalo)
    return {};
  const TTennivalo* sorban = vinkor.KeresTennivalo(FAzonosito);
  return sorban ? TennivaloKep(*sorban) : TTennivaloKep{};
}

void TDologInfo::Urit() {
  FDolog = nullptr;
  FAblak.Kiir({});
  FAblak.Bezar();
}

void TDologInfo::Frissit() {
  if (FDolog)
    FAblak.Kiir(DologKep(*FDolog));
}

TDologKep TDologInfo::Kep() const { return FDolog ? DologKep(*FDolog) : TDologKep{}; }

void TVendegInfo::Urit() {
  FVendeg = nullptr;
  FAblak.Kiir({});
  FAblak.Bezar();
}

void TVendegInfo::Frissit(const THely& seholsem) {
  if (FVendeg)
    FAblak.Kiir(VendegKep(*FVendeg, seholsem));
}

TVendegKep TVendegInfo::Kep(const THely& seholsem) const {
  return FVendeg ? VendegKep(*FVendeg, seholsem) : TVendegKep{};
}

void TEllenorInfo::Urit() {
  FEllenor = nullptr;
  FAblak.SetEllenor("", "", "");
  FAblak.SetEredmeny("", "");
}

void TEllenorInfo::FrissitEllenor(const TEllenor& ellenor) {
  if (&ellenor == FEllenor && &ellenor.GetHely() == FHely && ellenor.GetHangulat() == FHangulat)
    return;
  FEllenor = &ellenor;
  FHely = &ellenor.GetHely();
  FHangulat = ellenor.GetHangulat();
  FAblak.SetEllenor(ellenor.GetNev(), FHely->GetNev(), FHangulat);
}
