#include "core/control/Szimulacio.h"

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/control/Kepernyo.h"
#include "core/control/Lepes.h"
#include "core/control/LepesFigyelo.h"
#include "core/model/Random.h"
#include "core/model/Vilag.h"
#include "core/settings/Beallitasok.h"
#include "core/text/Szoveg.h"

namespace {

constexpr int cVendegMax = 6;

// The status texts, made once: a step sets two of them.
const std::string cFolyamatban = "Folyamatban...";
const std::string cLeptetes = "Léptetés...";
const std::string cLeallitva = "Leállítva...";

constexpr std::array<const char*, cVendegMax> cVendegNevek{
    "borszakértô",          "vendégmunkás",     "szegedi tanár",
    "tokaji vinkorkolléga", "külföldi turista", "környékbeli bácsi"};

// A setting Start cannot use; its text is what the error box shows.
class TIndithiba : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

TIndithiba IndexHiba(long long index) {
  return TIndithiba("List index out of bounds (" + std::to_string(index) + ")");
}

int Szam(const TBeallitasTar& beallitasok, TBeallitasKulcs kulcs) {
  const std::string& szoveg = beallitasok.Szoveg(kulcs);
  int ertek = 0;
  if (!StrToInt(szoveg, ertek))
    throw TIndithiba(NemEgeszSzam(szoveg));
  return ertek;
}

// Empties the roster's entries from position k on and compacts it; the
// dropped guests are released. A negative k has no such position. The bound
// is computed wide: 6 - k overflows an int for the most negative k.
void Vag(std::vector<TSajat<TVendeg>>& vendegek, int k) {
  for (long long j = 1; j <= cVendegMax - static_cast<long long>(k); ++j) {
    const long long index = k + j - 1;
    if (index < 0 || index >= static_cast<long long>(vendegek.size()))
      throw IndexHiba(index);
    vendegek[static_cast<std::size_t>(index)] = nullptr;
  }
  std::erase(vendegek, nullptr);
}

} // namespace

TSzimulacio::TSzimulacio(TRandom& random, TKepernyo& kepernyo)
    : FRandom(random), FKepernyo(kepernyo), FNaplo(kepernyo.naplo),
      FTennivaloInfo(kepernyo.tennivalo), FDologInfo(kepernyo.dolog), FVendegInfo(kepernyo.vendeg),
      FEllenorInfo(kepernyo.ellenor) {}

// What a game reads of its settings once, besides the log's mode.
void TSzimulacio::BeallitasokRogzit() {
  FKepernyo.panelek.SetVilag(FVilag.get(), FBeallitasok.Szoveg(TBeallitasKulcs::VSzam));
  FIdotartamok = Idotartamok(FBeallitasok);
}

bool TSzimulacio::SetBeallitasok(const TBeallitasTar& beallitasok) {
  if (Fut())
    return false;
  FBeallitasok = beallitasok;
  return true;
}

TSzimulacio::~TSzimulacio() = default;

void TSzimulacio::SetStatusz(const std::string& szoveg) {
  FStatuszTar = szoveg;
  SetAllandoStatusz(FStatuszTar);
}

void TSzimulacio::SetAllandoStatusz(const std::string& szoveg) { FKepernyo.statusz = szoveg; }

std::string_view TSzimulacio::Statusz() const { return FKepernyo.statusz; }

void TSzimulacio::Elindit() {
  if (Fut())
    return;
  SetAllandoStatusz(cFolyamatban);
  FTennivaloInfo.Urit();
  FVendegInfo.Urit();
  FDologInfo.Urit();
  FNaplo.Torol();
  FNaplo.SetMod(FBeallitasok.NaploMod());
  FStatisztika = {};
  FLepesSzam = 0;
  FUtolsoEllenorzes.reset();
  try {
    FVilag = Epit();
  } catch (const TIndithiba& hiba) {
    // Nothing is in progress: what was built is already released.
    SetAllandoStatusz(cLeallitva);
    FKepernyo.Uzenet(hiba.what());
    return;
  }
  BeallitasokRogzit();
  if (FFigyelo)
    FFigyelo->Indult(*FVilag, FStatisztika);
  Frissit();
  // The panes show the world as this refresh found it, before the first
  // inventory below queues its tasks, until the first step refreshes them.
  FKepernyo.panelek.Panelek();
  FKepernyo.parancsok = Parancsok(true);
  FNaplo.AddEsemeny({"-B- >> Üdvözlöm! ", FVilag->gVinkor->GetNev(), " vagyok, az Ön vinkorja..."});
  FNaplo.AddEsemeny("-B- >> Lássunk hát munkához!");
  FVilag->gVinkor->Leltaroz();
}

// Builds a new world from the game's settings, reading each when it is needed.
std::unique_ptr<TVilag> TSzimulacio::Epit() const {
  auto vilag = VilagEpit(
      {FBeallitasok.Szoveg(TBeallitasKulcs::BNev), FBeallitasok.Szoveg(TBeallitasKulcs::UNev),
       FBeallitasok.Szoveg(TBeallitasKulcs::SzNev), FBeallitasok.Szoveg(TBeallitasKulcs::PNev),
       FBeallitasok.Szoveg(TBeallitasKulcs::ENev)});
  for (const char* nev : cVendegNevek)
    vilag->gVendegek.push_back(std::make_unique<TVendeg>(nev, *vilag->gSeholsem));
  Kever(vilag->gVendegek);
  const int vendegSzam = Szam(FBeallitasok, TBeallitasKulcs::VSzam);
  Vag(vilag->gVendegek, vendegSzam);
  for (int i = 0; i < vendegSzam; ++i) {
    const int penz = Szam(FBeallitasok, TBeallitasKulcs::VPenz);
    if (i >= static_cast<int>(vilag->gVendegek.size()))
      throw IndexHiba(i);
    vilag->gVendegek[static_cast<std::size_t>(i)]->SetPenz(penz);
  }
  vilag->gVinkor->Megy(*vilag->gUzlet);
  vilag->gVinkor->SetPenz(Szam(FBeallitasok, TBeallitasKulcs::BPenz));
  vilag->gEllenor->SetHangulat(FBeallitasok.Szoveg(TBeallitasKulcs::EHangulat));
  KeszletFeltolt(*vilag);
  return vilag;
}

// Position 0 never moves: the first guest is always the same.
void TSzimulacio::Kever(std::vector<TSajat<TVendeg>>& vendegek) const {
  FRandom.Randomize();
  for (int i = 0; i < 10; ++i) {
    const auto p = static_cast<std::size_t>(FRandom.Random(5) + 1);
    const auto q = static_cast<std::size_t>(FRandom.Random(5) + 1);
    if (p < vendegek.size() && q < vendegek.size())
      std::swap(vendegek[p], vendegek[q]);
  }
}

void TSzimulacio::Leptet() {
  if (!Fut() || FVegeFuggo)
    return;
  if (FLepesSzam < std::numeric_limits<std::int64_t>::max())
    ++FLepesSzam;
  SetAllandoStatusz(cLeptetes);
  FNaplo.AddEsemeny(" ");
  FRandom.Randomize();
  const int lepesDobas = FRandom.Random(100);
  TLepes lepes(*FVilag, FNaplo, FIdotartamok, FRandom, FEllenorInfo, FStatisztika);
  lepes.VinkorFazis(lepesDobas);
  if (FVilag->gVinkor->GetPenz() >= cJatekVegePenz) {
    if (FFigyelo)
      FFigyelo->Lepett(*FVilag, FStatisztika);
    FVegeFuggo = true;
    FKepernyo.Uzenet(
        "JÓÓÓMI?! Addig nyomtad az entert amíg a vinkor meg nem gazdagodott. Próbáld ki "
        "a programot más beállításokkal is... Ennek a játéknak most vége!");
    return;
  }
  lepes.VendegFazis();
  lepes.EllenorFazis();
  if (lepes.Ellenorzes()) {
    FUtolsoEllenorzes = lepes.Ellenorzes();
    FUtolsoEllenorzes->lepes = FLepesSzam;
  }
  lepes.KovetkezoTevekenyseg();
  if (FFigyelo)
    FFigyelo->Lepett(*FVilag, FStatisztika);
  if (FNezetlen)
    FKepernyo.panelek.Valtozott(); // for the views that read the panes unasked
  else
    Frissit();
  SetAllandoStatusz(cFolyamatban);
}

void TSzimulacio::UzenetUtan() {
  if (!FVegeFuggo)
    return;
  FVegeFuggo = false;
  Leallit();
}

void TSzimulacio::Leallit() {
  if (!Fut() || FVegeFuggo)
    return;
  InfoAblakokBezar();
  FNaplo.AddEsemeny("-B- >> Borban az igazság! Viszlát!");
  Zar(*FVilag);
  FKepernyo.panelek.SetVilag(nullptr);
  FVilag.reset();
  ++FKepernyo.panelValtozat;
  FKepernyo.parancsok = Parancsok(false);
  SetAllandoStatusz(cLeallitva);
}

void TSzimulacio::InfoAblakokBezar() {
  FTennivaloInfo.Urit();
  FDologInfo.Urit();
  FVendegInfo.Urit();
  FEllenorInfo.Urit();
  FKepernyo.ellenor.Bezar();
}

void TSzimulacio::Folytat(const TBeallitasTar& beallitasok, std::unique_ptr<TVilag> vilag,
                          TNaploSorok naplo, const TStatisztika& statisztika,
                          std::int64_t lepesSzam, const std::string& statusz) {
  if (Fut())
    return;
  InfoAblakokBezar();
  FBeallitasok = beallitasok;
  FNaplo.SetMod(FBeallitasok.NaploMod());
  FNaplo.Visszaallit(std::move(naplo));
  FStatisztika = statisztika;
  FLepesSzam = lepesSzam;
  FUtolsoEllenorzes.reset();
  FVilag = std::move(vilag);
  BeallitasokRogzit();
  // The resumed game is recorded from where it was saved.
  if (FFigyelo)
    FFigyelo->Indult(*FVilag, FStatisztika);
  Frissit();
  FKepernyo.parancsok = Parancsok(true);
  SetStatusz(statusz);
}

void TSzimulacio::Kilep() {
  if (Fut())
    return;
  SetStatusz("Kilépés...");
  FKepernyo.bezarva = true;
}

void TSzimulacio::BeallitasokNyit() {
  if (Fut())
    return;
  SetStatusz("Beállítások...");
}

void TSzimulacio::BeallitasokBezart(const TBeallitasTar& beallitasok) {
  if (!SetBeallitasok(beallitasok))
    return;
  SetAllandoStatusz(cLeallitva);
}

// Keeps the money at the game's end, when the world goes.
void TSzimulacio::Zar(const TVilag& vilag) {
  FStatisztika.vinkorPenz = vilag.gVinkor->GetPenz();
  for (const auto& vendeg : vilag.gVendegek)
    FStatisztika.vendegPenz += vendeg->GetPenz();
}

// Tells the main window its panes changed, then brings the info windows up to date; the task
// window first drops a task that has left the winemaker's list.
void TSzimulacio::Frissit() {
  FKepernyo.panelek.Valtozott();
  ++FKepernyo.panelValtozat;
  FTennivaloInfo.UritHaNincs(*FVilag->gVinkor);
  FTennivaloInfo.Frissit();
  FVendegInfo.Frissit(*FVilag->gSeholsem);
  FDologInfo.Frissit();
  FEllenorInfo.FrissitEllenor(*FVilag->gEllenor);
}

template <class TKep> void TSzimulacio::Megmutat(TInfoKep<TKep>& ablak) {
  if (!ablak.latszik)
    ablak.Megjelenit();
}

void TSzimulacio::TennivaloValaszt(int index) {
  if (!Fut() || index < 0 || index >= FVilag->gVinkor->TennivaloSzam())
    return;
  FTennivaloInfo.SetTennivalo(FVilag->gVinkor->GetTennivalo(index));
  FTennivaloInfo.Frissit();
  Megmutat(FTennivaloInfo.Ablak());
}

void TSzimulacio::BorValaszt(int index) {
  if (!Fut() || index < 0 || index >= FVilag->gUzlet->BorSzam())
    return;
  FDologInfo.SetDolog(FVilag->gUzlet->GetBor(index));
  FDologInfo.Frissit();
  Megmutat(FDologInfo.Ablak());
}

void TSzimulacio::KellekValaszt(int index) {
  if (!Fut() || index < 0 || index >= FVilag->gUzlet->KellekSzam())
    return;
  FDologInfo.SetDolog(FVilag->gUzlet->GetKellek(index));
  FDologInfo.Frissit();
  Megmutat(FDologInfo.Ablak());
}

void TSzimulacio::VendegValaszt(int index) {
  if (!Fut() || index < 0 || index >= FVilag->gUzlet->VendegSzam())
    return;
  const TVendeg* vendeg = FVilag->gUzlet->GetVendeg(index);
  if (!vendeg)
    return;
  FVendegInfo.SetVendeg(*vendeg);
  FVendegInfo.Frissit(*FVilag->gSeholsem);
  Megmutat(FVendegInfo.Ablak());
}

void TSzimulacio::NevsorVendegValaszt(int index) {
  if (!Fut() || index < 0 || index >= static_cast<int>(FVilag->gVendegek.size()))
    return;
  FVendegInfo.SetVendeg(*FVilag->gVendegek[static_cast<std::size_t>(index)]);
  FVendegInfo.Frissit(*FVilag->gSeholsem);
  Megmutat(FVendegInfo.Ablak());
}

// His window comes with his visit; a click brings it back while he stays.
void TSzimulacio::EllenorValaszt() {
  if (!Fut() || &FVilag->gEllenor->GetHely() != FVilag->gUzlet.get())
    return;
  if (!FKepernyo.ellenor.latszik)
    FEllenorInfo.Megjelenit();
  FEllenorInfo.FrissitEllenor(*FVilag->gEllenor);
}
