/*
 * Builds a new world and stocks its places from the price lists. Seholsem is created first,
 * because the winemaker and the inspector keep a reference to it. The winemaker is linked to the
 * bar, supply shop and cellar only after all three exist.
 */
#include "core/model/Vilag.h"

#include <utility>

#include "core/model/Arlista.h"

std::unique_ptr<TVilag> VilagEpit(TVilagNevek nevek) {
  auto vilag = std::make_unique<TVilag>();
  vilag->gSeholsem = std::make_unique<THely>("Seholsem", true);
  THely& seholsem = *vilag->gSeholsem;
  // Reserves room for the roster up front; each guest lives behind its own pointer, so the guest
  // objects themselves never move.
  vilag->gVendegek.reserve(cVendegKapacitas);
  vilag->gVinkor = std::make_unique<TVinkor>(std::move(nevek.vinkor), seholsem);
  vilag->gUzlet = std::make_unique<TUzlet>(std::move(nevek.uzlet), false);
  vilag->gSzakbolt = std::make_unique<TSzakbolt>(std::move(nevek.szakbolt), true);
  vilag->gPince = std::make_unique<TPince>(std::move(nevek.pince), true);
  vilag->gEllenor = std::make_unique<TEllenor>(std::move(nevek.ellenor), seholsem);
  TVinkor& vinkor = *vilag->gVinkor;
  vinkor.SetUzlet(*vilag->gUzlet);
  vinkor.SetSzakbolt(*vilag->gSzakbolt);
  vinkor.SetPince(*vilag->gPince);
  return vilag;
}

void KeszletFeltolt(TVilag& vilag) {
  // The bar starts with 0 of every item, which lies below the limits of 10 and 6 in Leltaroz. The
  // first inventory in the bar therefore plans to buy every supply and fetch every wine.
  for (const TArtetel& kellek : cKellekLista)
    vilag.gUzlet->AddKellek(kellek.nev, kellek.egyseg, 0, kellek.ar);
  for (const TArtetel& bor : cBorLista)
    vilag.gUzlet->AddBor(bor.nev, bor.egyseg, 0, bor.ar);
  for (const TArtetel& kellek : cKellekLista)
    vilag.gSzakbolt->AddKellek(kellek.nev, kellek.egyseg, cKeszlet, kellek.ar);
  for (const TArtetel& bor : cBorLista)
    vilag.gPince->AddBor(bor.nev, bor.egyseg, cKeszlet, bor.ar);
}
