#include "gui/latkep/LatkepTerkep.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double cCimSav = 28;       // a card's title band
constexpr double cUtcaHely = 112;    // the street's width per person
constexpr double cLabAlatt = 22;     // from a spot's feet to its cell's bottom
constexpr double cUtcaLabAlatt = 32; // in the street: room for the inspector's two lines
constexpr int cUlesOszlopok = 3;     // the bar's seats: three tables a row
constexpr int cHordoOszlopok = 3;    // the cellar's barrels
constexpr double cAjtoBeljebb = 58;  // the door, from the bar's left wall

int Felfele(int a, int b) { return (a + b - 1) / b; }

} // namespace

TLatkepTerkep::TLatkepTerkep(bool fekvo, int ulesek, int nevsor)
    : FFekvo(fekvo), FUlesek(std::clamp(ulesek, 0, 6)), FNevsor(std::max(nevsor, 0)) {
  const auto nagyvilag = static_cast<std::size_t>(THelyFajta::Nagyvilag);
  const auto uzlet = static_cast<std::size_t>(THelyFajta::Uzlet);
  const auto pince = static_cast<std::size_t>(THelyFajta::Pince);
  const auto szakbolt = static_cast<std::size_t>(THelyFajta::Szakbolt);
  if (fekvo) {
    FVaszon = {0, 0, 960, 640};
    FHelyek[nagyvilag] = {10, 44, 940, 140};
    FHelyek[uzlet] = {10, 194, 620, 436};
    FHelyek[pince] = {640, 194, 310, 236};
    FHelyek[szakbolt] = {640, 440, 310, 190};
  } else {
    FVaszon = {0, 0, 460, 1080};
    FHelyek[nagyvilag] = {10, 44, 440, 220};
    FHelyek[uzlet] = {10, 274, 440, 560};
    FHelyek[pince] = {10, 844, 216, 226};
    FHelyek[szakbolt] = {234, 844, 216, 226};
  }
  FFejlec = {0, 0, FVaszon.width(), 40};
  const QRectF bar = FHelyek[uzlet];
  // Landscape: a column by the door for the inspector, the tables beside
  // it, one counter row; portrait: the tables across, two counter rows.
  const double oldal = fekvo ? 110 : 0;
  FUlesTerulet = {bar.left() + oldal, bar.top() + cCimSav, bar.width() - oldal, 222};
  const double pultMagas = fekvo ? 112 : 200;
  FPult = {bar.left() + 10, bar.bottom() - pultMagas - 8, bar.width() - 20, pultMagas};
  if (fekvo) {
    FPalackok = {FPult.left() + 6, FPult.top(), FPult.width() * 0.56, FPult.height()};
    FKellekek = {FPalackok.right(), FPult.top(), FPult.right() - FPalackok.right() - 6,
                 FPult.height()};
  } else {
    FPalackok = {FPult.left() + 6, FPult.top(), FPult.width() - 12, FPult.height() / 2};
    FKellekek = {FPult.left() + 6, FPalackok.bottom(), FPult.width() - 12, FPult.height() / 2};
  }
  const QRectF cellar = FHelyek[pince];
  // The winemaker and his note stand under the barrels.
  FHordok = {cellar.left() + 8, cellar.top() + cCimSav, cellar.width() - 16,
             cellar.height() - cCimSav - 64};
}

QRectF TLatkepTerkep::Hely(THelyFajta hely) const {
  return FHelyek[static_cast<std::size_t>(hely)];
}

// Cell `index` of a grid over `terulet`, filled row by row.
QRectF TLatkepTerkep::Racs(const QRectF& terulet, int oszlopok, int sorok, int index) const {
  const double w = terulet.width() / oszlopok, h = terulet.height() / std::max(sorok, 1);
  return {terulet.left() + (index % oszlopok) * w, terulet.top() + (index / oszlopok) * h, w, h};
}

QRectF TLatkepTerkep::Ules(int ules) const {
  return Racs(FUlesTerulet, cUlesOszlopok, Felfele(std::max(FUlesek, 1), cUlesOszlopok), ules);
}

QRectF TLatkepTerkep::Palack(int index) const { return Racs(FPalackok, 6, 1, index); }
QRectF TLatkepTerkep::Kellek(int index) const { return Racs(FKellekek, 4, 1, index); }
QRectF TLatkepTerkep::Hordo(int index) const { return Racs(FHordok, cHordoOszlopok, 2, index); }

QPointF TLatkepTerkep::Ajto() const {
  const QRectF bar = Hely(THelyFajta::Uzlet);
  return {bar.left() + cAjtoBeljebb, bar.top()};
}

QPointF TLatkepTerkep::Alak(const TAlak& alak, int nevsor) const {
  const QRectF hely = Hely(alak.hely);
  if (alak.hely == THelyFajta::Nagyvilag) {
    // Every guest of the roster has his spot in the street, the inspector the last.
    const int helyek = FNevsor + 1;
    const int oszlopok = std::clamp(static_cast<int>((hely.width() - 20) / cUtcaHely), 1, helyek);
    const QRectF terulet(hely.left() + 10, hely.top() + cCimSav, hely.width() - 20,
                         hely.height() - cCimSav);
    const int index = alak.fajta == TAlakFajta::Vendeg ? std::clamp(nevsor, 0, FNevsor) : FNevsor;
    const QRectF cella = Racs(terulet, oszlopok, Felfele(helyek, oszlopok), index);
    return {cella.center().x(), cella.bottom() - cUtcaLabAlatt};
  }
  if (alak.fajta == TAlakFajta::Vendeg) {
    const QRectF cella = Ules(std::clamp(alak.ules, 0, 5));
    return {cella.center().x() - 14, cella.bottom() - cLabAlatt};
  }
  if (alak.fajta == TAlakFajta::Ellenor)
    return {hely.left() + cAjtoBeljebb, FPult.top() - (FFekvo ? 40 : 30)};
  // The winemaker stands at the right, his note to his left.
  const double alja = alak.hely == THelyFajta::Uzlet ? FPult.top() - 12 : hely.bottom() - 14;
  return {hely.right() - 30, alja};
}
