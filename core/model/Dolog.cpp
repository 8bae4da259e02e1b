/*
 * Stock items and their owning list. SetMenny keeps quantities from going below zero, and takes go
 * through a saturating sum so they clamp rather than wrap.
 */
#include "core/model/Dolog.h"

#include <algorithm>
#include <climits>
#include <utility>

int TelitettOsszeg(int a, long long b) {
  // b is long long, so a is widened before adding; e.g. a = INT_MAX, b = 1 gives 2147483648,
  // clamped back to INT_MAX.
  const long long osszeg = a + b;
  return static_cast<int>(std::clamp<long long>(osszeg, INT_MIN, INT_MAX));
}

TDolog::TDolog(std::string_view nev, std::string_view egyseg, int menny, int ar)
    : FNev(nev), FEgyseg(egyseg), FMenny(menny), FAr(ar) {}

// Only this setter clamps; the constructor stores menny as given.
void TDolog::SetMenny(int menny) { FMenny = std::max(menny, 0); }

TDologLista::TDologLista(int hely) { FElemek.reserve(static_cast<std::size_t>(hely)); }

const TDolog* TDologLista::Keres(std::string_view nev) const {
  for (const TDolog& elem : FElemek)
    if (elem.GetNev() == nev)
      return &elem;
  return nullptr;
}

TDolog* TDologLista::Keres(std::string_view nev) {
  // Reuses the const search; the cast only drops the const that as_const added to a non-const
  // object.
  return const_cast<TDolog*>(std::as_const(*this).Keres(nev));
}

int TDologLista::NevSzam(std::string_view nev) const {
  int szam = 0;
  for (const TDolog& elem : FElemek)
    szam += elem.GetNev() == nev;
  return szam;
}

void TDologLista::Add(std::string_view nev, std::string_view egyseg, int menny, int ar) {
  FElemek.emplace_back(nev, egyseg, menny, ar);
}
