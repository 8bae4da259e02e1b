/*
 * Turns a task, item, guest or inspector into the plain strings its info window shows, and keeps
 * each window in step with the object it follows. The info classes remember the object shown,
 * write its picture through Kiir or straight into the window's fields, and empty the window on
 * Urit. The task window also keeps the task's id, so it can find the task again in TVinkor or let
 * it go.
 */
#include "core/control/InfoAblakok.h"

#include <array>

#include "core/control/Kepernyo.h"
#include "core/labels/Feliratok.h"
#include "core/model/VinkorClasses.h"

namespace {

// The label, then the quantity, a blank and the unit: quantity 3 with unit "l" gives the label
// followed by "3 l".
std::string Tetelsor(const std::string& felirat, const TDolog& tetel) {
  return felirat + std::to_string(tetel.GetMenny()) + " " + tetel.GetEgyseg();
}

// Only a serving task lets the guest field be used; the guest's name is filled only when the order
// has a guest.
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

// The task of no kind shows the second list, but disabled and empty.
TTennivaloKep SemmilyenKep() {
  TTennivaloKep kep;
  kep.kListLathato = true;
  kep.kListEngedve = false;
  return kep;
}

// A state from -1 to 5 picks entry state+1, so state 2 gives the fourth text. State -1 at the
// nowhere place is checked first and gets its own text; any state below -1 or above 5 gets the
// last text.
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

// A task's kind is fixed by its class's constructor, so the kind tells the
// class; the base class is the task of no kind.
TTennivaloKep TennivaloKep(const TTennivalo& tennivalo) {
  // Name and time are set after the switch, so every kind gets them on top of its own picture.
  TTennivaloKep kep;
  switch (tennivalo.GetFajta()) {
  case TTennivaloFajta::Kiszolgalas:
    kep = KiszolgalasKep(static_cast<const TKiszolgal&>(tennivalo));
    break;
  case TTennivaloFajta::Borhozas:
    kep = BorhozasKep(static_cast<const TBorthoz&>(tennivalo));
    break;
  case TTennivaloFajta::Vasarlas:
    kep = VasarlasKep(static_cast<const TVasarol&>(tennivalo));
    break;
  case TTennivaloFajta::Semmilyen:
    kep = SemmilyenKep();
    break;
  }
  kep.nev = tennivalo.GetNev();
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

// The id is kept beside the pointer so later refreshes can look the task up again instead of
// trusting the pointer.
void TTennivaloInfo::SetTennivalo(const TTennivalo& tennivalo) {
  FTennivalo = &tennivalo;
  FAzonosito = tennivalo.GetAzonosito();
}

void TTennivaloInfo::Urit() {
  FTennivalo = nullptr;
  FAzonosito = 0;
  // The fields empty; the labels keep the layout of the task last shown.
  TTennivaloKep& kep = FAblak.kep;
  kep.nev.clear();
  kep.ido.clear();
  kep.vendeg.clear();
  kep.lista.clear();
  FAblak.Bezar();
}

// With nothing remembered, the window is already empty and closed (Urit left
// it so): the refresh has nothing to do.
void TTennivaloInfo::UritHaNincs(const TVinkor& vinkor) {
  // The pointer is moved to the task found by the id; when no task has that id any more, the
  // window is emptied and closed.
  if (!FTennivalo)
    return;
  const TTennivalo* sorban = vinkor.KeresTennivalo(FAzonosito);
  if (sorban)
    FTennivalo = sorban;
  else
    Urit();
}

// Uses the stored pointer as it is; UritHaNincs is what moves it to the task found by id.
void TTennivaloInfo::Frissit() {
  if (FTennivalo)
    FAblak.Kiir(TennivaloKep(*FTennivalo));
}

// Looks the task up by id and never reads through the stored pointer; an id no longer found gives
// an empty picture.
TTennivaloKep TTennivaloInfo::Kep(const TVinkor& vinkor) const {
  if (!FTennivalo)
    return {};
  const TTennivalo* sorban = vinkor.KeresTennivalo(FAzonosito);
  return sorban ? TennivaloKep(*sorban) : TTennivaloKep{};
}

// An empty picture is written before closing, so a reopened window shows no stale values.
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

// Only the picture is emptied; whether the window is shown stays as it was.
void TEllenorInfo::Urit() {
  FEllenor = nullptr;
  FAblak.Kiir({});
}

// The findings are cleared only when the window was hidden; one already showing keeps them.
void TEllenorInfo::Megjelenit() {
  if (!FAblak.latszik) {
    FAblak.kep.talalt.clear();
    FAblak.kep.csinal.clear();
  }
  FAblak.Megjelenit();
}

void TEllenorInfo::SetEredmeny(const std::string& talalt, const std::string& csinal) {
  FAblak.kep.talalt = talalt;
  FAblak.kep.csinal = csinal;
  ++FAblak.valtozat;
}

// The inspector and its place are compared by address, the mood by value: only when one of them
// differs is the picture rewritten and the version raised. An inspector that moved to another
// place, for instance, fails the place check and gets the new place's name.
void TEllenorInfo::FrissitEllenor(const TEllenor& ellenor) {
  if (&ellenor == FEllenor && &ellenor.GetHely() == FHely && ellenor.GetHangulat() == FHangulat)
    return;
  FEllenor = &ellenor;
  FHely = &ellenor.GetHely();
  FHangulat = ellenor.GetHangulat();
  TEllenorAblakKep& kep = FAblak.kep;
  kep.nev = ellenor.GetNev();
  kep.holvan = FHely->GetNev();
  kep.hangulat = FHangulat;
  ++FAblak.valtozat;
}
