/*
 * The inspector's behaviour. Megy lets him into an open bar, out to the nowhere place, and nowhere
 * else. Each move flips the bar's inspector-present flag. Ellenoriz checks his current bar for low
 * stock and drunk guests, then uses the mood and the two findings to pick one row of a twelve-row
 * outcome table. Buntet and Jutalmaz change the winemaker's money with a saturating sum and shift
 * the mood for the next inspection.
 */
#include "core/model/Ellenor.h"

#include <utility>

#include "core/model/Vendeg.h"
#include "core/model/Vinkor.h"

namespace {

// One table row: whether the bar is emptied, then a penalty or a reward; no row has both above
// zero.
struct TKimenet {
  bool urit;
  int buntetes;
  int jutalom;
};

// Rows by mood (cheerful, everyday, grumpy), then drunk/shortage as
// yes-yes, yes-no, no-yes, no-no, in the order of TEllenorzesEredmeny.
constexpr TKimenet cKimenetek[12] = {
    {true, 1000, 0}, {false, 4500, 0}, {false, 500, 0},  {false, 0, 1500},
    {true, 2000, 0}, {true, 0, 0},     {false, 2000, 0}, {false, 0, 1000},
    {true, 3000, 0}, {true, 0, 0},     {false, 2500, 0}, {false, 0, 500},
};

// Any supply or wine below cEllenorHiany counts, so a bar with exactly 3 of everything shows no
// shortage.
bool VanHiany(const TUzlet& uzlet) {
  for (int i = 0; i < uzlet.KellekSzam(); ++i)
    if (uzlet.GetKellek(i).GetMenny() < cEllenorHiany)
      return true;
  for (int i = 0; i < uzlet.BorSzam(); ++i)
    if (uzlet.GetBor(i).GetMenny() < cEllenorHiany)
      return true;
  return false;
}

// Skips empty guest slots; a bar with no guests never shows a drunk.
bool VanReszeg(const TUzlet& uzlet) {
  for (int i = 0; i < uzlet.VendegSzam(); ++i) {
    const TVendeg* vendeg = uzlet.GetVendeg(i);
    if (vendeg && vendeg->GetAlkohol() > cEllenorReszeg)
      return true;
  }
  return false;
}

} // namespace

TEllenor::TEllenor(std::string nev, THely& seholsem) : TEmber(std::move(nev), seholsem) {}

std::string TEllenor::Leiras() const { return "Ez a gonosz TEllenor"; }

void TEllenor::SetHangulat(std::string_view hangulat) {
  if (hangulat == cJokedvu || hangulat == cHetkoznapi || hangulat == cRosszkedvu)
    FHangulat = hangulat;
}

// A closed bar or any other non-bar place is refused with -1 and nothing changes. The flag is set
// before the base move, so re-entering the current bar returns 0 with the flag still true.
int TEllenor::Megy(THely& hely) {
  int eredmeny = -1;
  if (TUzlet* uzlet = hely.MintUzlet(); uzlet && uzlet->GetNyitva()) {
    uzlet->SetEllenorBent(true);
    eredmeny = TEmber::Megy(hely);
  }
  // Leaving to nowhere only works from inside a bar; from anywhere else it returns -1.
  if (&hely == &Seholsem()) {
    if (TUzlet* bent = GetHely().MintUzlet()) {
      bent->SetEllenorBent(false);
      eredmeny = TEmber::Megy(hely);
    }
  }
  return eredmeny;
}

TEllenorzesEredmeny TEllenor::Ellenoriz(TVinkor& vinkor) {
  const TUzlet* uzlet = GetHely().MintUzlet();
  if (!uzlet)
    return TEllenorzesEredmeny::Kint;
  const bool hiany = VanHiany(*uzlet);
  const bool reszeg = VanReszeg(*uzlet);
  int sor = 0;
  if (FHangulat == cJokedvu)
    sor = 0;
  else if (FHangulat == cHetkoznapi)
    sor = 4;
  else if (FHangulat == cRosszkedvu)
    sor = 8;
  else
    return TEllenorzesEredmeny::Kint;
  // Drunk and shortage add 0, 1, 2 or 3 in enum order; e.g. grumpy (8), a drunk guest and no
  // shortage gives 9, row {true, 0, 0}: the bar is emptied, and the result is 10,
  // RosszkedvuReszeg.
  sor += (reszeg ? 0 : 2) + (hiany ? 0 : 1);
  const TKimenet& kimenet = cKimenetek[sor];
  if (kimenet.urit)
    Kiurittet(vinkor);
  if (kimenet.buntetes > 0)
    Buntet(vinkor, kimenet.buntetes);
  if (kimenet.jutalom > 0)
    Jutalmaz(vinkor, kimenet.jutalom);
  // Only reached after a table row was applied; an out-of-bar or unknown-mood return leaves
  // FVegzett as it was.
  FVegzett = true;
  return static_cast<TEllenorzesEredmeny>(sor + 1);
}

// A penalty moves the mood one step toward cheerful, and cheerful stays cheerful.
void TEllenor::Buntet(TVinkor& vinkor, int osszeg) {
  vinkor.SetPenz(TelitettOsszeg(vinkor.GetPenz(), -static_cast<long long>(osszeg)));
  if (FHangulat == cHetkoznapi)
    FHangulat = cJokedvu;
  else if (FHangulat == cRosszkedvu)
    FHangulat = cHetkoznapi;
}

// A reward moves the mood one step toward grumpy, and grumpy stays grumpy.
void TEllenor::Jutalmaz(TVinkor& vinkor, int osszeg) {
  vinkor.SetPenz(TelitettOsszeg(vinkor.GetPenz(), osszeg));
  if (FHangulat == cHetkoznapi)
    FHangulat = cRosszkedvu;
  else if (FHangulat == cJokedvu)
    FHangulat = cHetkoznapi;
}

// Does nothing unless the inspector stands in a bar; then calls Bezar before Nyit on the
// winemaker.
void TEllenor::Kiurittet(TVinkor& vinkor) {
  if (!GetHely().MintUzlet())
    return;
  vinkor.Bezar();
  vinkor.Nyit();
}
