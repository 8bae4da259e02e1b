#include "core/model/Vinkor.h"

#include <algorithm>
#include <utility>

#include "core/model/Arlista.h"
#include "core/model/Vendeg.h"

namespace {

// Limits of the winemaker's planning and trips.
constexpr int cTervMax = 3;            // at most this many tasks of one kind
constexpr int cKellekHatar = 10;       // a bar supply below this is bought
constexpr int cBorHatar = 6;           // a bar wine below this is fetched
constexpr int cKannaVetel = 50;        // jugs bought at once
constexpr int cEgyebVetel = 20;        // of every other supply, and of every wine
constexpr int cReszegHatar = 8;        // above this a guest is not served
constexpr int cUtantoltesHatar = 5000; // below this the cellar or shop refills

void Novel(TDolog* dolog, int menny) {
  if (dolog)
    dolog->SetMenny(TelitettOsszeg(dolog->GetMenny(), menny));
}

void Utantolt(TDolog* dolog) {
  if (dolog && dolog->GetMenny() < cUtantoltesHatar)
    dolog->SetMenny(cKeszlet);
}

// The order's lines of that wine together.
long long Igeny(const TKiszolgal& rendeles, std::string_view bor) {
  long long menny = 0;
  for (int k = 0; k < rendeles.RendelesSzam(); ++k)
    if (rendeles.GetRendeles(k).GetNev() == bor)
      menny += rendeles.GetRendeles(k).GetMenny();
  return menny;
}

bool Rendeli(const TKiszolgal& rendeles, std::string_view bor) {
  for (int k = 0; k < rendeles.RendelesSzam(); ++k)
    if (rendeles.GetRendeles(k).GetNev() == bor)
      return true;
  return false;
}

} // namespace

TVinkor::TVinkor(std::string nev, THely& seholsem) : TEmber(std::move(nev), seholsem) {
  FTennivalok.reserve(50);
}

TVinkor::~TVinkor() = default;

std::string TVinkor::Leiras() const { return "Ez pedig TVinkor"; }

void TVinkor::SetPenz(int penz) { FPenz = std::max(penz, 0); }

const TTennivalo* TVinkor::KeresTennivalo(std::uint64_t azonosito) const {
  for (const auto& t : FTennivalok)
    if (t->GetAzonosito() == azonosito)
      return t.get();
  return nullptr;
}

TTennivalo* TVinkor::KeresTennivalo(std::uint64_t azonosito) {
  return const_cast<TTennivalo*>(std::as_const(*this).KeresTennivalo(azonosito));
}

TTennivalo& TVinkor::AddTennivalo(std::unique_ptr<TTennivalo> tennivalo) {
  tennivalo->FAzonosito = ++FUtolsoAzonosito;
  FTennivalok.push_back(std::move(tennivalo));
  return *FTennivalok.back();
}

bool TVinkor::VanTennivalo(const TTennivalo& tennivalo) const {
  for (const auto& sajat : FTennivalok)
    if (sajat.get() == &tennivalo)
      return true;
  return false;
}

void TVinkor::TorolTennivalo(int index) {
  FTennivalok.at(static_cast<std::size_t>(index)); // range check
  FTennivalok.erase(FTennivalok.begin() + index);
}

void TVinkor::TorolTennivalo(const TTennivalo& tennivalo) {
  std::erase_if(FTennivalok, [&](const auto& t) { return t.get() == &tennivalo; });
}

void TVinkor::NovelHatra(int n) { FHatra = TelitettOsszeg(FHatra, std::max(n, 0)); }

void TVinkor::CsokkentHatra(int n) { FHatra = std::max(FHatra - std::max(n, 0), 0); }

void TVinkor::SetTevekenyseg(int kod) { FTevekenyseg = std::max(kod, 0); }

void TVinkor::Nyit() {
  if (FUzlet)
    FUzlet->SetNyitva(true);
}

int TVinkor::FajtaSzam(TTennivaloFajta fajta) const {
  return static_cast<int>(std::count_if(FTennivalok.begin(), FTennivalok.end(),
                                        [fajta](const auto& t) { return t->GetFajta() == fajta; }));
}

const TTennivalo* TVinkor::ElsoFajta(TTennivaloFajta fajta) const {
  for (const auto& t : FTennivalok)
    if (t->GetFajta() == fajta)
      return t.get();
  return nullptr;
}

int TVinkor::VasarlasSzam() const { return FajtaSzam(TTennivaloFajta::Vasarlas); }
int TVinkor::BorhozasSzam() const { return FajtaSzam(TTennivaloFajta::Borhozas); }
int TVinkor::KiszolgalasSzam() const { return FajtaSzam(TTennivaloFajta::Kiszolgalas); }

// A task's kind is fixed by its class's constructor, so the kind tells the class.
const TVasarol* TVinkor::ElsoVasarlas() const {
  return static_cast<const TVasarol*>(ElsoFajta(TTennivaloFajta::Vasarlas));
}

TVasarol* TVinkor::ElsoVasarlas() {
  return const_cast<TVasarol*>(std::as_const(*this).ElsoVasarlas());
}

const TBorthoz* TVinkor::ElsoBorhozas() const {
  return static_cast<const TBorthoz*>(ElsoFajta(TTennivaloFajta::Borhozas));
}

TBorthoz* TVinkor::ElsoBorhozas() {
  return const_cast<TBorthoz*>(std::as_const(*this).ElsoBorhozas());
}

void TVinkor::Leltaroz() {
  if (!FUzlet || &GetHely() != FUzlet)
    return;
  if (VasarlasSzam() < cTervMax) {
    auto vasarlas = std::make_unique<TVasarol>(1);
    for (int i = 0; i < FUzlet->KellekSzam(); ++i) {
      const TDolog& kellek = FUzlet->GetKellek(i);
      if (kellek.GetMenny() < cKellekHatar)
        vasarlas->AddKellek(kellek.GetNev(), kellek.GetEgyseg(),
                            kellek.GetNev() == cKanna ? cKannaVetel : cEgyebVetel, kellek.GetAr());
    }
    if (vasarlas->KellekSzam() > 0)
      AddTennivalo(std::move(vasarlas));
  }
  if (BorhozasSzam() < cTervMax)
    BorhozastTervez(nullptr);
}

// Queues a fetch task for every bar wine below the limit and, given an order,
// every wine it falls short of, in the bar's list order; an empty task is not
// queued.
void TVinkor::BorhozastTervez(const TKiszolgal* rendeles) {
  auto borhozas = std::make_unique<TBorthoz>(1);
  for (int i = 0; i < FUzlet->BorSzam(); ++i) {
    const TDolog& bor = FUzlet->GetBor(i);
    const bool fogyott =
        rendeles && Rendeli(*rendeles, bor.GetNev()) && Fogyott(*rendeles, bor.GetNev());
    if (bor.GetMenny() < cBorHatar || fogyott)
      borhozas->AddBor(bor.GetNev(), bor.GetEgyseg(), cEgyebVetel, bor.GetAr());
  }
  if (borhozas->BorSzam() > 0)
    AddTennivalo(std::move(borhozas));
}

// Whether the bar's first wine of that name holds no more than the order's
// lines of it ask for together.
bool TVinkor::Fogyott(const TKiszolgal& rendeles, std::string_view bor) const {
  const TDolog* keszlet = FUzlet->KeresBor(bor);
  return !keszlet || keszlet->GetMenny() <= Igeny(rendeles, bor);
}

// Enough wine means: for every wine the order names, the bar holds strictly
// more than the order's lines of that wine ask for together.
bool TVinkor::ElegBor(const TKiszolgal& rendeles) const {
  for (int k = 0; k < rendeles.RendelesSzam(); ++k)
    if (Fogyott(rendeles, rendeles.GetRendeles(k).GetNev()))
      return false;
  return true;
}

TKiszolgalasEredmeny TVinkor::Kiszolgal() {
  if (!FUzlet || &GetHely() != FUzlet || KiszolgalasSzam() == 0)
    return TKiszolgalasEredmeny::Nincs;
  for (std::size_t i = 0; i < FTennivalok.size();) {
    if (FTennivalok[i]->GetFajta() != TTennivaloFajta::Kiszolgalas) {
      ++i;
      continue;
    }
    auto& rendeles = static_cast<TKiszolgal&>(*FTennivalok[i]);
    TVendeg* vendeg = rendeles.GetVendeg();
    if (!vendeg || !FUzlet->VanVendeg(*vendeg)) {
      FTennivalok.erase(FTennivalok.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    long long osszeg = 0;
    for (int k = 0; k < rendeles.RendelesSzam(); ++k)
      osszeg += static_cast<long long>(rendeles.GetRendeles(k).GetMenny()) *
                rendeles.GetRendeles(k).GetAr();
    auto eredmeny = TKiszolgalasEredmeny::Kiszolgalva;
    if (vendeg->GetPenz() < osszeg || vendeg->GetAlkohol() > cReszegHatar) {
      eredmeny = TKiszolgalasEredmeny::Elutasitva;
    } else if (!ElegBor(rendeles)) {
      if (BorhozasSzam() < cTervMax)
        BorhozastTervez(&rendeles);
      eredmeny = TKiszolgalasEredmeny::KevesBor;
    } else {
      Kiszolgal(rendeles, *vendeg, osszeg);
    }
    vendeg->SetAllapot(vendeg->GetAllapot() - 1);
    FTennivalok.erase(FTennivalok.begin() + static_cast<std::ptrdiff_t>(i));
    return eredmeny;
  }
  return TKiszolgalasEredmeny::Torolve;
}

// Pours and charges an order the guest can pay for and the bar can fill.
void TVinkor::Kiszolgal(TKiszolgal& rendeles, TVendeg& vendeg, long long osszeg) {
  vendeg.SetPenz(TelitettOsszeg(vendeg.GetPenz(), -osszeg));
  FPenz = TelitettOsszeg(FPenz, osszeg);
  for (int k = 0; k < rendeles.RendelesSzam(); ++k) {
    const TDolog& tetel = rendeles.GetRendeles(k);
    Csokkent(FUzlet->KeresBor(tetel.GetNev()), tetel.GetMenny());
    Csokkent(FUzlet->ElsoKanna(), 1); // a jug for every order line
  }
}

TMunkaEredmeny TVinkor::Borthoz() {
  if (BorhozasSzam() == 0)
    return TMunkaEredmeny::Nincs;
  TBorthoz& borhozas = *ElsoBorhozas();
  if (borhozas.BorSzam() == 0) {
    TorolTennivalo(borhozas);
    return TMunkaEredmeny::Torolve;
  }
  for (int i = 0; i < borhozas.BorSzam(); ++i) {
    const TDolog& tetel = borhozas.GetBor(i);
    TDolog* pinceBor = FPince ? FPince->KeresBor(tetel.GetNev()) : nullptr;
    Csokkent(pinceBor, tetel.GetMenny());
    Novel(FUzlet ? FUzlet->KeresBor(tetel.GetNev()) : nullptr, tetel.GetMenny());
    Utantolt(pinceBor);
  }
  TorolTennivalo(borhozas);
  if (FUzlet)
    Megy(*FUzlet);
  return TMunkaEredmeny::Kesz;
}

TMunkaEredmeny TVinkor::Vasarol() {
  if (VasarlasSzam() == 0)
    return TMunkaEredmeny::Nincs;
  TVasarol& vasarlas = *ElsoVasarlas();
  if (vasarlas.KellekSzam() == 0) {
    TorolTennivalo(vasarlas);
    return TMunkaEredmeny::Torolve;
  }
  for (int i = 0; i < vasarlas.KellekSzam(); ++i) {
    const TDolog& tetel = vasarlas.GetKellek(i);
    const long long ar = static_cast<long long>(tetel.GetMenny()) * tetel.GetAr();
    if (FPenz - ar < 0)
      continue; // cannot pay for this one; the next may still fit
    FPenz = TelitettOsszeg(FPenz, -ar);
    TDolog* boltKellek = FSzakbolt ? FSzakbolt->KeresKellek(tetel.GetNev()) : nullptr;
    Csokkent(boltKellek, tetel.GetMenny());
    Novel(FUzlet ? FUzlet->KeresKellek(tetel.GetNev()) : nullptr, tetel.GetMenny());
    Utantolt(boltKellek);
  }
  TorolTennivalo(vasarlas);
  if (FUzlet)
    Megy(*FUzlet);
  return TMunkaEredmeny::Kesz;
}

void TVinkor::TorolKiszolgalasok() {
  std::erase_if(FTennivalok,
                [](const auto& t) { return t->GetFajta() == TTennivaloFajta::Kiszolgalas; });
}

void TVinkor::Bezar() {
  if (!FUzlet || !FUzlet->GetNyitva())
    return;
  for (int i = 0; i < FUzlet->VendegSzam(); ++i) {
    TVendeg* vendeg = FUzlet->GetVendeg(i);
    if (!vendeg)
      continue;
    vendeg->SetAllapot(0);
    vendeg->Megy(Seholsem());
    FUzlet->SetVendeg(i, nullptr);
  }
  FUzlet->PackVendegek();
  TorolKiszolgalasok();
  FUzlet->SetNyitva(false);
}

int TVinkor::Megy(THely& hely) {
  if (&hely == &Seholsem())
    return -1;
  if (FUzlet && &GetHely() == FUzlet && &hely != FUzlet)
    Bezar();
  if (&hely == FUzlet)
    Nyit();
  return TEmber::Megy(hely);
}
