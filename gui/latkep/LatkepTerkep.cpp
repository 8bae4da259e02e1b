#include "gui/latkep/LatkepTerkep.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr double cCimSav = 28;       // a card's title band
constexpr double cUtcaHely = 104;    // the street's least width per person
constexpr double cNevSzeles = 104;   // a name's width outside the street
constexpr double cLabAlatt = 22;     // from a spot's feet to its cell's bottom
constexpr double cUtcaLabAlatt = 32; // in the street: room for the inspector's two lines
constexpr int cUlesOszlopok = 3;     // the bar's seats: three tables a row
constexpr int cHordoOszlopok = 3;    // the cellar's barrels
constexpr double cAjtoBeljebb = 58;  // the door, from the bar's left wall
constexpr double cKartyaKoz = 10;    // between two places' cards

int Felfele(int a, int b) { return (a + b - 1) / b; }

} // namespace

TLatkepTerkep::TLatkepTerkep(bool fekvo, int ulesek, int nevsor)
    : FFekvo(fekvo), FUlesek(std::clamp(ulesek, 0, 6)), FNevsor(std::max(nevsor, 0)) {
  const auto nagyvilag = static_cast<std::size_t>(THelyFajta::Nagyvilag);
  const auto uzlet = static_cast<std::size_t>(THelyFajta::Uzlet);
  const auto pince = static_cast<std::size_t>(THelyFajta::Pince);
  const auto szakbolt = static_cast<std::size_t>(THelyFajta::Szakbolt);
  if (fekvo) {
    FVaszon = {0, 0, 960, 712};
    FJelmagyarazat = {10, 640, 940, 64};
    FHelyek[nagyvilag] = {10, 44, 940, 140};
    FHelyek[uzlet] = {10, 194, 620, 436};
    FHelyek[pince] = {640, 194, 310, 236};
    FHelyek[szakbolt] = {640, 440, 310, 190};
  } else {
    FVaszon = {0, 0, 460, 1240};
    FJelmagyarazat = {10, 1080, 440, 152};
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
  const QRectF bolt = FHelyek[szakbolt];
  FBolt = {bolt.left() + 8, bolt.top() + cCimSav, bolt.width() - 16, 92};
}

QRectF TLatkepTerkep::Hely(THelyFajta hely) const {
  return FHelyek[static_cast<std::size_t>(hely)];
}

QRectF TLatkepTerkep::Belseje(THelyFajta hely) const {
  return Hely(hely).adjusted(0, cCimSav, 0, 0);
}

int TLatkepTerkep::UtcaOszlopok() const {
  const double szeles = Hely(THelyFajta::Nagyvilag).width() - 20;
  return std::clamp(static_cast<int>(szeles / cUtcaHely), 1, FNevsor + 1);
}

double TLatkepTerkep::NevSzeles(const TAlak& alak) const {
  if (alak.hely != THelyFajta::Nagyvilag)
    return cNevSzeles;
  return std::min(cNevSzeles, (Hely(THelyFajta::Nagyvilag).width() - 20) / UtcaOszlopok() - 6);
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

QRectF TLatkepTerkep::Bolt(int index) const { return Racs(FBolt, 4, 1, index); }

QRectF TLatkepTerkep::JelmagyarazatSor(int index) const {
  const int oszlopok = FFekvo ? 3 : 1;
  const QRectF terulet = FJelmagyarazat.adjusted(10, 4, -10, -4);
  return Racs(terulet, oszlopok, Felfele(static_cast<int>(std::size(cJelmagyarazat)) + 1, oszlopok),
              index);
}

// Out of a place to the path round the bar: from the bar through its door
// and along the gap under the street to the bar's side; from the cellar or
// the shop straight into the gap beside (landscape) or above (portrait) them.
std::vector<QPointF> TLatkepTerkep::Kijarat(THelyFajta hely, QPointF lab) const {
  const QRectF bar = Hely(THelyFajta::Uzlet);
  constexpr double koz = cKartyaKoz / 2;
  if (hely != THelyFajta::Uzlet)
    return {FFekvo ? QPointF(bar.right() + koz, lab.y()) : QPointF(lab.x(), bar.bottom() + koz)};
  const double utca = bar.top() - koz;
  std::vector<QPointF> ut{Ajto() + QPointF(0, 20), {Ajto().x(), utca}};
  if (FFekvo) {
    ut.emplace_back(bar.right() + koz, utca);
  } else {
    ut.emplace_back(bar.left() - koz, utca);
    ut.emplace_back(bar.left() - koz, bar.bottom() + koz);
  }
  return ut;
}

std::vector<QPointF> TLatkepTerkep::Ut(THelyFajta honnan, QPointF eleje, THelyFajta hova,
                                       QPointF vege) const {
  std::vector<QPointF> ut{eleje};
  if (honnan == THelyFajta::Nagyvilag || hova == THelyFajta::Nagyvilag) {
    if (honnan == THelyFajta::Uzlet || hova == THelyFajta::Uzlet)
      ut.push_back(Ajto() + QPointF(0, 20));
  } else if (honnan != hova) {
    const std::vector<QPointF> ki = Kijarat(honnan, eleje), be = Kijarat(hova, vege);
    ut.insert(ut.end(), ki.begin(), ki.end());
    ut.insert(ut.end(), be.rbegin(), be.rend());
  }
  ut.push_back(vege);
  return ut;
}

QPointF TLatkepTerkep::Ajto() const {
  const QRectF bar = Hely(THelyFajta::Uzlet);
  return {bar.left() + cAjtoBeljebb, bar.top()};
}

QPointF TLatkepTerkep::Alak(const TAlak& alak, int nevsor) const {
  const QRectF hely = Hely(alak.hely);
  if (alak.hely == THelyFajta::Nagyvilag) {
    // Every guest of the roster has his spot in the street, the inspector the last.
    const int helyek = FNevsor + 1;
    const int oszlopok = UtcaOszlopok();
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
