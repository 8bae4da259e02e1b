/*
 * Each task class passes its fixed kind and name to the protected constructor; a plain TTennivalo
 * has kind Semmilyen.
 */
#include "core/model/Tennivalok.h"

TTennivalo::TTennivalo(int ido) : TTennivalo(TTennivaloFajta::Semmilyen, cSemmilyenNev, ido) {}

TTennivalo::TTennivalo(TTennivaloFajta fajta, const char* nev, int ido)
    : FNev(nev), FFajta(fajta), FIdo(ido) {}

// Only negatives are replaced: -3 stores 1, while 0 stays 0.
void TTennivalo::SetIdo(int ido) { FIdo = ido < 0 ? 1 : ido; }

TBorthoz::TBorthoz(int ido) : TTennivalo(TTennivaloFajta::Borhozas, cBorhozasNev, ido) {}

TVasarol::TVasarol(int ido) : TTennivalo(TTennivaloFajta::Vasarlas, cVasarlasNev, ido) {}

TKiszolgal::TKiszolgal(int ido) : TTennivalo(TTennivaloFajta::Kiszolgalas, cKiszolgalasNev, ido) {}

void TKiszolgal::AddRendeles(std::string_view nev, std::string_view egyseg, int menny, int ar) {
  FRendeles.Add(nev, egyseg, menny, ar);
}
