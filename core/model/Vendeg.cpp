/*
 * Handles a guest's moves, orders and tastings. Megy lets the guest into an open bar or sends him
 * home and turns every other place down. Going home resets his state and adds his home money.
 * Rendel and Kostol act only while the guest stands in a bar, and both reseed the random source
 * before drawing.
 */
#include "core/model/Vendeg.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/model/Arlista.h"
#include "core/model/Random.h"
#include "core/model/Tennivalok.h"

namespace {

// The limits of a guest's money and drunkenness.
constexpr int cVendegPenzMax = 99999;
constexpr int cAlkoholMax = 10;

} // namespace

TVendeg::TVendeg(std::string nev, THely& seholsem) : TEmber(std::move(nev), seholsem) {}

std::string TVendeg::Leiras() const { return "Ez bizony egy TVendeg"; }

void TVendeg::SetPenz(int penz) { FPenz = std::clamp(penz, 0, cVendegPenzMax); }

void TVendeg::SetAlkohol(int szint) { FAlkohol = std::clamp(szint, 0, cAlkoholMax); }

// A state of -1 is kept, while -5 becomes 0.
void TVendeg::SetAllapot(int allapot) { FAllapot = allapot < -1 ? 0 : allapot; }

int TVendeg::Megy(THely& hely) {
  // Entering an open bar first adds the guest to its guest list and only then moves him; a closed
  // bar returns -1 and changes nothing.
  if (TUzlet* uzlet = hely.MintUzlet()) {
    if (!uzlet->GetNyitva())
      return -1;
    uzlet->AddVendeg(*this);
    return TEmber::Megy(hely);
  }
  // Going home sets money with a saturating sum and sobers him up: money 99500 becomes 100500,
  // alcohol 6 becomes 2, and alcohol 3 becomes 0.
  if (&hely == &Seholsem()) {
    FAllapot = -1;
    FPenz = TelitettOsszeg(FPenz, cHazaPenz); // not capped at 99999
    if (FAlkohol > 0)
      FAlkohol = std::max(FAlkohol - cHazaJozanodas, 0);
    return TEmber::Megy(hely);
  }
  return -1;
}

std::unique_ptr<TKiszolgal> TVendeg::Rendel(TRandom& random) {
  if (!GetHely().MintUzlet())
    return nullptr;
  random.Randomize();
  auto rendeles = std::make_unique<TKiszolgal>(1);
  // Draws 1..5 lines, each naming one of the first six wines of cBorLista in an amount of 1..5.
  // Nothing stops the same wine from appearing on two lines.
  const int tetelek = random.Random(5) + 1;
  for (int k = 0; k < tetelek; ++k) {
    const TArtetel& bor = cBorLista[static_cast<std::size_t>(random.Random(6))];
    const int menny = random.Random(5) + 1;
    rendeles->AddRendeles(bor.nev, bor.egyseg, menny, bor.ar);
  }
  rendeles->SetVendeg(this);
  return rendeles;
}

TKostolasEredmeny TVendeg::Kostol(const TDolog& bor, TRandom& random) {
  TUzlet* uzlet = GetHely().MintUzlet();
  if (!uzlet)
    return TKostolasEredmeny::NemBorozo;
  random.Randomize();
  const TDolog* keszlet = uzlet->KeresBor(bor.GetNev());
  // A missing or empty wine returns before any draw, so the guest's alcohol stays unchanged,
  // though the source has already been reseeded.
  if (!keszlet || keszlet->GetMenny() <= 0)
    return TKostolasEredmeny::Kifogyott;
  // With each chance at 25, r in 0..24 gives Sima, 25..49 Sajt, 50..74 Terito and 75..99 Pohar;
  // the last case takes everything at or above the sum of the three chances.
  const int r = random.Random(100);
  auto eredmeny = TKostolasEredmeny::Sima;
  if (r < cSimaEsely) {
    eredmeny = TKostolasEredmeny::Sima;
  } else if (r < cSimaEsely + cSajtEsely) {
    Csokkent(uzlet->ElsoSajt(), 1);
    eredmeny = TKostolasEredmeny::Sajt;
  } else if (r < cSimaEsely + cSajtEsely + cTeritoEsely) {
    Csokkent(uzlet->ElsoTerito(), 1);
    eredmeny = TKostolasEredmeny::Terito;
  } else {
    Csokkent(uzlet->ElsoPohar(), 1);
    eredmeny = TKostolasEredmeny::Pohar;
  }
  // Raises alcohol once per tasting, clamped at 10.
  SetAlkohol(FAlkohol + 1);
  return eredmeny;
}
