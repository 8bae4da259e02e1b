/*
 * Implements the places. Only TUzlet passes true for the bar flag, which is what makes MintUzlet's
 * static cast valid. A bar's guest list holds non-owning pointers. Removing a guest first nulls
 * the slot, then compacts the list, so VendegSzam counts holes only between SetVendeg(i, nullptr)
 * and PackVendegek.
 */
#include "core/model/Helyek.h"

#include <algorithm>
#include <utility>

#include "core/model/Arlista.h"
#include "core/model/Vendeg.h"

// Every place built through the public constructor is not a bar, including cellar and supply shop.
THely::THely(std::string nev, bool nyitva) : THely(std::move(nev), nyitva, false) {}

THely::THely(std::string nev, bool nyitva, bool borozo)
    : FNev(std::move(nev)), FNyitva(nyitva), FBorozo(borozo) {}

TUzlet::TUzlet(std::string nev, bool nyitva) : THely(std::move(nev), nyitva, true) {
  FVendegek.reserve(cVendegKapacitas);
}

// None exactly when no entry has that name, so the search alone answers.
int TUzlet::KannaSzam() const { return GetKellekek().NevSzam(cKanna); }
int TUzlet::SajtSzam() const { return GetKellekek().NevSzam(cSajt); }
int TUzlet::TeritoSzam() const { return GetKellekek().NevSzam(cTerito); }
int TUzlet::PoharSzam() const { return GetKellekek().NevSzam(cPohar); }

const TDolog* TUzlet::ElsoKanna() const { return KeresKellek(cKanna); }
const TDolog* TUzlet::ElsoSajt() const { return KeresKellek(cSajt); }
const TDolog* TUzlet::ElsoTerito() const { return KeresKellek(cTerito); }
const TDolog* TUzlet::ElsoPohar() const { return KeresKellek(cPohar); }
TDolog* TUzlet::ElsoKanna() { return const_cast<TDolog*>(std::as_const(*this).ElsoKanna()); }
TDolog* TUzlet::ElsoSajt() { return const_cast<TDolog*>(std::as_const(*this).ElsoSajt()); }
TDolog* TUzlet::ElsoTerito() { return const_cast<TDolog*>(std::as_const(*this).ElsoTerito()); }
TDolog* TUzlet::ElsoPohar() { return const_cast<TDolog*>(std::as_const(*this).ElsoPohar()); }

// Compares addresses, so a different guest with the same name is not found.
bool TUzlet::VanVendeg(const TVendeg& vendeg) const {
  return std::find(FVendegek.begin(), FVendegek.end(), &vendeg) != FVendegek.end();
}

// Skips null slots; with two guests of one name, the lower index wins.
int TUzlet::VendegIndex(std::string_view nev) const {
  for (std::size_t i = 0; i < FVendegek.size(); ++i)
    if (FVendegek[i] && FVendegek[i]->GetNev() == nev)
      return static_cast<int>(i);
  return -1;
}

// Adding a guest already in the list is ignored, so no pointer appears twice.
void TUzlet::AddVendeg(TVendeg& vendeg) {
  if (!VanVendeg(vendeg))
    FVendegek.push_back(&vendeg);
}

// Throws std::out_of_range for a bad index. Compacting shifts later guests down, e.g. removing
// index 1 of [A, B, C] leaves C at index 1.
void TUzlet::TorolVendeg(int index) {
  SetVendeg(index, nullptr);
  PackVendegek();
}

void TUzlet::SetVendeg(int index, TVendeg* vendeg) {
  FVendegek.at(static_cast<std::size_t>(index)) = vendeg;
}

// Drops every null slot while keeping order: [A, null, B, null] becomes [A, B].
void TUzlet::PackVendegek() { std::erase(FVendegek, nullptr); }

TPince::TPince(std::string nev, bool nyitva) : THely(std::move(nev), nyitva) {}

TSzakbolt::TSzakbolt(std::string nev, bool nyitva) : THely(std::move(nev), nyitva) {}
