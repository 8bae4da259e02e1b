#include "gui/chart/Beosztas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int cKozMax = 10;

// The next of 1, 2, 5, 10, 20, ... from x up.
double Kerek(double x) {
  double lepcso = 1;
  while (lepcso < x)
    for (double szorzo : {2.0, 2.5, 2.0})
      if (lepcso < x)
        lepcso *= szorzo;
  return lepcso;
}

struct TEgyseg {
  double tol, ertek; // from which range end on, and its value
  const char* jel;
};

// One unit for every label of an axis, by its range's larger end: ezer (from
// 10 000 on, so that four digits stay as they are), millió, milliárd.
constexpr TEgyseg cEgysegek[] = {{1e9, 1e9, " Mrd"}, {1e6, 1e6, " M"}, {1e4, 1e3, " e"}};

TEgyseg Egyseg(double legnagyobb) {
  for (const TEgyseg& egyseg : cEgysegek)
    if (legnagyobb >= egyseg.tol)
      return egyseg;
  return {1, 1, ""};
}

QString Felirat(double ertek, TEgyseg egyseg) {
  if (ertek == 0)
    return QStringLiteral("0");
  QString szam = QString::number(ertek / egyseg.ertek, 'f', 2);
  while (szam.endsWith('0'))
    szam.chop(1);
  if (szam.endsWith('.'))
    szam.chop(1);
  return szam.replace('.', ',') + QString::fromUtf8(egyseg.jel);
}

TBeosztas Jelek(double also, double felso, double koz) {
  TBeosztas b{also, felso, {}, {}};
  for (double k = std::round(also / koz); k * koz <= felso; ++k)
    b.jelek << k * koz;
  const TEgyseg egyseg = Egyseg(std::max(std::abs(also), std::abs(felso)));
  for (double jel : b.jelek)
    b.feliratok << Felirat(jel, egyseg);
  return b;
}

} // namespace

TBeosztas Beosztas(double min, double max, double hossz, double felul,
                   const std::function<double(const QString&)>& hely) {
  // At most half the axis is kept clear, however short it is.
  const double szabad = hossz > 0 ? std::min(felul / hossz, 0.5) : 0.0;
  const double lent = std::min(min, 0.0);
  for (double koz = Kerek((max - lent) / (1 - szabad) / (cKozMax - 1));; koz = Kerek(koz * 1.5)) {
    const double also = -std::ceil(-lent / koz) * koz;
    const double felso = std::max(koz, std::ceil((max - also * szabad) / (1 - szabad) / koz) * koz);
    TBeosztas b = Jelek(also, felso, koz);
    double kell = 0;
    for (const QString& felirat : b.feliratok)
      kell = std::max(kell, hely(felirat));
    if (koz >= std::max(felso, -also) || hossz * koz / (felso - also) >= kell)
      return b;
  }
}
