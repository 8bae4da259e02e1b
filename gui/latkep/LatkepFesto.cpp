/*
 * Paints a scene's picture in two layers. Hatter draws the places, seats, counter, bottles' glass,
 * supply boxes and barrels into the FHatter pixmap, and Fest copies that pixmap at each frame
 * before painting the sign, the header text, the stock levels and, through Alakok and Kimenet, the
 * persons and the outcome. The helpers in the anonymous namespace share one geometry, so Uveg,
 * KellekDoboz, KellekMerce, Hordo and HordoAblak place both the still shape and the level drawn
 * into it later. FTar.foglalt collects the boxes of painted texts; Hatter's set is kept in
 * FHatterFoglalt and given back to FTar before every frame.
 */
#include "gui/latkep/LatkepFesto.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "gui/latkep/LatkepAlak.h"
#include "gui/latkep/LatkepToll.h"
#include "gui/look/Megjelenes.h"

namespace {

// The wood colour of the chairs' outline.
const QColor cFa(0xa8, 0x80, 0x52);

// A place's fill and its border; the border, darkened, also colours the card's title.
struct THelySzin {
  QColor alap, szel;
};
// By THelyFajta.
const THelySzin cHelySzinek[4] = {
    {QColor(0xe3, 0xec, 0xd9), QColor(0x93, 0xa8, 0x80)},
    {QColor(0xef, 0xe0, 0xc8), QColor(0xa8, 0x80, 0x52)},
    {QColor(0xdd, 0xd6, 0xe8), QColor(0x7d, 0x6e, 0x99)},
    {QColor(0xd8, 0xe5, 0xec), QColor(0x6f, 0x8f, 0xa3)},
};

// The wines' colours in the price list's order.
const QColor cBorSzinek[6] = {QColor(0x7b, 0x12, 0x2e), QColor(0x8e, 0x1b, 0x1b),
                              QColor(0x6e, 0x1f, 0x52), QColor(0xd4, 0x9a, 0x2a),
                              QColor(0xc9, 0xc2, 0x5a), QColor(0xc7, 0x8a, 0x2c)};

// A bottle on the counter, and where its glass starts in its cell.
constexpr double cPalackSzeles = 20, cPalackMagas = 44, cPalackFelul = 20;

// The bottle's glass in its cell; its wine is painted into it.
QRectF Uveg(const QRectF& cella) {
  // Centred on the cell: 20 wide and 44 tall, starting 20 below the cell's top, so a 100-wide cell
  // at x 0 gives x 40 to 60. BorSzint fills inside this same box.
  return {cella.center().x() - cPalackSzeles / 2, cella.top() + cPalackFelul, cPalackSzeles,
          cPalackMagas};
}
// A supply's box: 40 by 32, starting 12 below the cell's top; KellekSzint outlines it with cRossz
// when the item is short.
QRectF KellekDoboz(const QRectF& cella) {
  return {cella.center().x() - 20, cella.top() + 12, 40, 32};
}
// The gauge track under the box, from 50 to 56 below the top; KellekSzint fills its width times
// the fill level.
QRectF KellekMerce(const QRectF& cella) {
  return {cella.center().x() - 20, cella.top() + 50, 40, 6};
}
// A barrel, with room under it for its name and its amount.
QRectF Hordo(const QRectF& cella) {
  // The height is at most 34 and leaves 34 under it for the two text lines: a 60-tall cell gives a
  // 26-tall barrel, with the name at 30 and the amount at 44 from the cell's top.
  return {cella.center().x() - 28, cella.top() + 4, 56, std::min(34.0, cella.height() - 34)};
}
QRectF HordoAblak(const QRectF& hordo) {
  // The window where the wine shows: 10 in from each side and a fifth of the height off the top
  // and the bottom, so a 34-tall barrel has a window about 20.4 tall, which HordoSzint fills from
  // its bottom.
  return hordo.adjusted(10, hordo.height() / 5, -10, -hordo.height() / 5);
}
// A supply's name and amount, from its cell's top.
constexpr double cKellekNev = 62, cKellekMenny = 76;

// A stock item's name or amount, one under the other.
QRectF Mennyiseg(const QRectF& cella, double felul) {
  // Full cell width and 14 tall, at `felul` below the cell's top.
  return {cella.left(), cella.top() + felul, cella.width(), 14};
}

// --------------------------------------------------- what does not move

void Kartya(QPainter& p, TTar& tar, const QRectF& hely, THelyFajta fajta, const QString& cim) {
  // Indexes the four-entry colour table by the place's kind.
  const THelySzin& szin = cHelySzinek[static_cast<std::size_t>(fajta)];
  p.setPen(QPen(szin.szel, 1.5));
  p.setBrush(szin.alap);
  p.drawRoundedRect(hely, 10, 10);
  // The title box stops 110 short of the right edge, leaving room for the sign Tabla puts there in
  // the shop and for the trees Utca puts there in the street.
  Szoveg(p, tar, QRectF(hely.left() + 12, hely.top() + 4, hely.width() - 110, 22), cim,
         Betu(14, true), szin.szel.darker(160), Qt::AlignLeft | Qt::AlignVCenter);
}

// `hol` is the tree's foot: the trunk rises 0.6 of `meret` from it, and the crown, 0.45 of `meret`
// in radius, is centred 0.8 above it.
void Fa(QPainter& p, QPointF hol, double meret) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8a, 0x6a, 0x4a));
  p.drawRect(QRectF(hol.x() - 2, hol.y() - meret * 0.6, 4, meret * 0.6));
  p.setBrush(QColor(0x9b, 0xb9, 0x8a));
  p.drawEllipse(QPointF(hol.x(), hol.y() - meret * 0.8), meret * 0.45, meret * 0.45);
}

void Utca(QPainter& p, TTar& tar, const TLatkepTerkep& t) {
  const QRectF utca = t.Hely(THelyFajta::Nagyvilag);
  Kartya(p, tar, utca, THelyFajta::Nagyvilag, Utf8Bol(cNagyvilag));
  // Two trees beside the title, clear of the persons.
  Fa(p, {utca.right() - 24, utca.top() + 26}, 20);
  Fa(p, {utca.right() - 46, utca.top() + 26}, 17);
}

// A chair and a small round table.
void Ules(QPainter& p, const QRectF& cella) {
  p.setPen(QPen(cFa, 1));
  p.setBrush(QColor(0xe0, 0xc6, 0xa0));
  // The seat sits right of the centre and the table left of it, both measured up from the cell's
  // bottom.
  p.drawEllipse(QPointF(cella.center().x() + 22, cella.bottom() - 34), 17, 12);
  p.setBrush(QColor(0xc9, 0xa4, 0x74));
  p.drawRoundedRect(QRectF(cella.center().x() - 26, cella.bottom() - 52, 24, 30), 4, 4);
}

void Palack(QPainter& p, TTar& tar, const QRectF& cella, const TKeszletSzint& bor) {
  const QRectF test = Uveg(cella);
  p.setPen(QPen(QColor(0x6d, 0x7d, 0x74), 1.2));
  p.setBrush(QColor(0xe6, 0xee, 0xe9));
  // The neck is 8 wide and reaches 16 above the glass, overlapping it by 2. Only the empty glass
  // is cached; the wine is painted over it at each frame.
  p.drawRect(QRectF(test.center().x() - 4, test.top() - 16, 8, 18));
  p.drawRoundedRect(test, 6, 6);
  // The name goes 4 below the glass, 68 from the cell's top; BorSzint writes the amount 14 lower.
  Szoveg(p, tar, Mennyiseg(cella, cPalackFelul + cPalackMagas + 4), Utf8Bol(bor.nev), Betu(11),
         cTinta);
}

void KellekJel(QPainter& p, const QRectF& doboz, std::size_t index) {
  p.setPen(QPen(QColor(0x6d, 0x5a, 0x44), 1.2));
  const QPointF k = doboz.center();
  // The index picks the icon by the supply's position, and any index from 3 up draws the
  // tablecloth.
  switch (index) {
  case 0: { // a jug
    p.setBrush(QColor(0xc9, 0x7b, 0x4a));
    p.drawRoundedRect(QRectF(k.x() - 9, k.y() - 8, 18, 20), 6, 6);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree: starting at -90° and sweeping 180° gives the
    // right half, the jug's handle.
    p.drawArc(QRectF(k.x() + 5, k.y() - 5, 10, 12), -90 * 16, 180 * 16);
    break;
  }
  case 1: { // cheese
    p.setBrush(QColor(0xf0, 0xc8, 0x4a));
    const QPointF csucsok[] = {{k.x() - 12, k.y() + 10},
                               {k.x() + 12, k.y() + 10},
                               {k.x() + 12, k.y() - 2},
                               {k.x() - 12, k.y() + 2}};
    p.drawPolygon(csucsok, 4);
    break;
  }
  case 2: { // a glass
    p.setBrush(QColor(0xe6, 0xee, 0xf4));
    const QPointF csucsok[] = {
        {k.x() - 8, k.y() - 10}, {k.x() + 8, k.y() - 10}, {k.x() + 2, k.y()}, {k.x() - 2, k.y()}};
    p.drawPolygon(csucsok, 4);
    p.drawLine(QPointF(k.x(), k.y()), QPointF(k.x(), k.y() + 9));
    p.drawLine(QPointF(k.x() - 6, k.y() + 10), QPointF(k.x() + 6, k.y() + 10));
    break;
  }
  default: { // a tablecloth
    p.setBrush(QColor(0xf4, 0xf4, 0xf4));
    const QRectF ruha(k.x() - 11, k.y() - 9, 22, 18);
    p.drawRect(ruha);
    p.setPen(QPen(QColor(0xc0, 0x39, 0x2b, 160), 2));
    // Red stripes every 6 units, starting 5 in and stopping before the right edge.
    for (double x = ruha.left() + 5; x < ruha.right(); x += 6)
      p.drawLine(QPointF(x, ruha.top() + 1), QPointF(x, ruha.bottom() - 1));
  }
  }
}

void Kellek(QPainter& p, TTar& tar, const QRectF& cella, const TKeszletSzint& kellek,
            std::size_t index) {
  const QRectF doboz = KellekDoboz(cella);
  p.setPen(QPen(QColor(0xb8, 0xa4, 0x88), 1));
  p.setBrush(QColor(0xfb, 0xf7, 0xef));
  p.drawRoundedRect(doboz, 5, 5);
  KellekJel(p, doboz, index);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xdd, 0xd3, 0xc4));
  // Only the empty track is cached; KellekSzint paints the fill over it at each frame.
  p.drawRoundedRect(KellekMerce(cella), 3, 3);
  Szoveg(p, tar, Mennyiseg(cella, cKellekNev), Utf8Bol(kellek.nev), Betu(11), cTinta);
}

void HordoTest(QPainter& p, TTar& tar, const QRectF& cella, const TKeszletSzint& bor) {
  const QRectF test = Hordo(cella);
  p.setPen(QPen(QColor(0x6b, 0x4a, 0x2b), 1.5));
  p.setBrush(QColor(0xb0, 0x84, 0x56));
  // A y radius of half the height makes the barrel's ends fully round.
  p.drawRoundedRect(test, 14, test.height() / 2);
  p.setBrush(QColor(0xe8, 0xdc, 0xc8));
  p.drawRect(HordoAblak(test));
  Szoveg(p, tar, Mennyiseg(cella, test.height() + 4), Utf8Bol(bor.nev), Betu(11), cTinta);
}

void Uzlet(QPainter& p, TTar& tar, const TLatkepTerkep& t, const TJelenet& j) {
  const QRectF uzlet = t.Hely(THelyFajta::Uzlet);
  Kartya(p, tar, uzlet, THelyFajta::Uzlet,
         Utf8Bol(j.helyek[static_cast<std::size_t>(THelyFajta::Uzlet)].nev));
  // The door in the top wall.
  p.setPen(QPen(QColor(0x8a, 0x6a, 0x4a), 4, Qt::SolidLine, Qt::RoundCap));
  // A 36-wide stroke centred on the door point.
  p.drawLine(t.Ajto() + QPointF(-18, 0), t.Ajto() + QPointF(18, 0));
  for (int i = 0; i < j.helyek[static_cast<std::size_t>(THelyFajta::Uzlet)].ulesek; ++i)
    Ules(p, t.Ules(i));
  p.setPen(QPen(QColor(0x7a, 0x55, 0x33), 1.5));
  p.setBrush(QColor(0xc9, 0x9b, 0x6a));
  p.drawRoundedRect(t.Pult(), 8, 8);
  // At most six bottles, so the index stays inside the six wine colours Keszletek uses, and at
  // most four supplies.
  for (std::size_t i = 0; i < j.borok.size() && i < 6; ++i)
    Palack(p, tar, t.Palack(static_cast<int>(i)), j.borok[i]);
  for (std::size_t i = 0; i < j.kellekek.size() && i < 4; ++i)
    Kellek(p, tar, t.Kellek(static_cast<int>(i)), j.kellekek[i], i);
}

void Pince(QPainter& p, TTar& tar, const TLatkepTerkep& t, const TJelenet& j) {
  Kartya(p, tar, t.Hely(THelyFajta::Pince), THelyFajta::Pince,
         Utf8Bol(j.helyek[static_cast<std::size_t>(THelyFajta::Pince)].nev));
  // Barrels share the six-item cap, and Keszletek colours them by index with the same wine
  // colours.
  for (std::size_t i = 0; i < j.hordok.size() && i < 6; ++i)
    HordoTest(p, tar, t.Hordo(static_cast<int>(i)), j.hordok[i]);
}

void Szakbolt(QPainter& p, TTar& tar, const TLatkepTerkep& t, const TJelenet& j) {
  Kartya(p, tar, t.Hely(THelyFajta::Szakbolt), THelyFajta::Szakbolt,
         Utf8Bol(j.helyek[static_cast<std::size_t>(THelyFajta::Szakbolt)].nev));
  // The shop's goods reuse Kellek, so each icon follows the item's index, as it does for the
  // counter's supplies.
  for (std::size_t i = 0; i < j.bolt.size() && i < 4; ++i)
    Kellek(p, tar, t.Bolt(static_cast<int>(i)), j.bolt[i], i);
}

// ------------------------------------------------------ the stock's levels

void Tabla(QPainter& p, TTar& tar, const QRectF& uzlet, const TJelenet& j) {
  const bool nyitva = j.helyek[static_cast<std::size_t>(THelyFajta::Uzlet)].nyitva;
  // The sign runs from 84 to 12 short of the shop card's right edge, inside the room Kartya leaves
  // beside the title. It is cJo when the shop is open and cRossz when it is closed.
  const QRectF tabla(uzlet.right() - 84, uzlet.top() + 6, 72, 18);
  p.setPen(Qt::NoPen);
  p.setBrush(nyitva ? cJo : cRossz);
  p.drawRoundedRect(tabla, 9, 9);
  Ir(p, tar, tabla, Utf8Bol(j.tabla), Betu(12, true), Qt::white);
}

void BorSzint(QPainter& p, TTar& tar, const QRectF& cella, const TKeszletSzint& bor,
              const QColor& szin) {
  const QRectF test = Uveg(cella);
  // The wine's height is 42 times the fill level, 2 less than the glass: a fill of 0.5 gives 21,
  // drawn up from 1 above the glass's bottom and 2 in from each side.
  const double szint = (cPalackMagas - 2) * bor.toltes;
  p.setPen(Qt::NoPen);
  p.setBrush(szin);
  p.drawRect(QRectF(test.left() + 2, test.bottom() - 1 - szint, cPalackSzeles - 4, szint));
  // A shortage outlines the whole glass and colours the amount with cRossz.
  if (bor.hiany) {
    p.setPen(QPen(cRossz, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(test, 6, 6);
  }
  // The amount goes 18 below the glass, under the name Palack wrote 4 below it.
  Ir(p, tar, Mennyiseg(cella, cPalackFelul + cPalackMagas + 18), Utf8Bol(bor.mennyiseg),
     Betu(11, true), bor.hiany ? cRossz : cTinta);
}

void KellekSzint(QPainter& p, TTar& tar, const QRectF& cella, const TKeszletSzint& kellek) {
  const QRectF merce = KellekMerce(cella);
  p.setPen(Qt::NoPen);
  // The bar's colour, like the box's outline, shows whether the item is short.
  p.setBrush(kellek.hiany ? cRossz : cJo);
  p.drawRect(QRectF(merce.left(), merce.top(), merce.width() * kellek.toltes, merce.height()));
  if (kellek.hiany) {
    p.setPen(QPen(cRossz, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(KellekDoboz(cella), 5, 5);
  }
  Ir(p, tar, Mennyiseg(cella, cKellekMenny), Utf8Bol(kellek.mennyiseg), Betu(11, true),
     kellek.hiany ? cRossz : cTinta);
}

void HordoSzint(QPainter& p, TTar& tar, const QRectF& cella, const TKeszletSzint& bor,
                const QColor& szin) {
  const QRectF test = Hordo(cella);
  const QRectF ablak = HordoAblak(test);
  p.setPen(Qt::NoPen);
  p.setBrush(szin);
  // Fills the window's height times the fill level, up from its bottom: a 20.4-tall window at 0.25
  // fill shows about 5.1.
  const double szint = ablak.height() * bor.toltes;
  p.drawRect(QRectF(ablak.left(), ablak.bottom() - szint, ablak.width(), szint));
  // One text row under the barrel's name, 14 lower.
  Ir(p, tar, Mennyiseg(cella, test.height() + 18), Utf8Bol(bor.mennyiseg), Betu(11, true),
     bor.hiany ? cRossz : cTinta);
}

// Painted at every frame over the cache, with the same caps and index order as Uzlet, Pince and
// Szakbolt, so each level lands in the shape drawn for it.
void Keszletek(QPainter& p, TTar& tar, const TLatkepTerkep& t, const TJelenet& j) {
  Tabla(p, tar, t.Hely(THelyFajta::Uzlet), j);
  for (std::size_t i = 0; i < j.borok.size() && i < 6; ++i)
    BorSzint(p, tar, t.Palack(static_cast<int>(i)), j.borok[i], cBorSzinek[i]);
  for (std::size_t i = 0; i < j.kellekek.size() && i < 4; ++i)
    KellekSzint(p, tar, t.Kellek(static_cast<int>(i)), j.kellekek[i]);
  for (std::size_t i = 0; i < j.hordok.size() && i < 6; ++i)
    HordoSzint(p, tar, t.Hordo(static_cast<int>(i)), j.hordok[i], cBorSzinek[i]);
  for (std::size_t i = 0; i < j.bolt.size() && i < 4; ++i)
    KellekSzint(p, tar, t.Bolt(static_cast<int>(i)), j.bolt[i]);
}

} // namespace

// Painted in the widget's pixels, so a frame only copies it.
void TLatkepFesto::Hatter(QSize meret, const TJelenet& j, const TLatkepTerkep& t,
                          const QTransform& atvitel) {
  // The key holds what the cached picture depends on: the widget's size, the canvas width, the
  // seat count and every place's name. The levels, the sign and the persons are left out because
  // they are painted at each frame. An 800x600 widget with a 1000-wide canvas and 3 seats starts
  // the key as "800x600 1000 3".
  QString kulcs = QString("%1x%2 %3 %4")
                      .arg(meret.width())
                      .arg(meret.height())
                      .arg(t.Vaszon().width())
                      .arg(j.helyek[static_cast<std::size_t>(THelyFajta::Uzlet)].ulesek);
  for (const TJelenetHely& h : j.helyek)
    kulcs += '|' + Utf8Bol(h.nev);
  // A repeat is skipped only while no text list is set; with one set, the background is painted
  // again so that its texts are noted too.
  if (kulcs == FHatterKulcs && !FTar.feliratok)
    return;
  FHatterKulcs = kulcs;
  // Starts the text boxes empty, so that only the background's own boxes are kept.
  FTar.foglalt.clear();
  FHatter = QPixmap(meret);
  // The pixmap is in the widget's own pixels: the transform maps the canvas onto it, and Fest
  // draws it at 0,0 before setting the same transform.
  FHatter.fill(cLatkepPapir);
  QPainter p(&FHatter);
  p.setRenderHint(QPainter::Antialiasing);
  p.setTransform(atvitel);
  Utca(p, FTar, t);
  Uzlet(p, FTar, t, j);
  Pince(p, FTar, t, j);
  Szakbolt(p, FTar, t, j);
  Jelmagyarazat(p, FTar, t);
  // Saved so that each frame can start from the background's text boxes.
  FHatterFoglalt = FTar.foglalt;
}

void TLatkepFesto::SetFeliratok(std::vector<TLatkepFelirat>* feliratok) {
  // The pointer is stored as it is, and the next Hatter repaints the background for as long as it
  // is non-null.
  FTar.feliratok = feliratok;
}

void TLatkepFesto::Fest(QPainter& p, QSize meret, const TJelenet& j, const TLatkepTerkep& t,
                        const TLatkepKeret& keret) {
  Hatter(meret, j, t, keret.atvitel);
  // Resets the text boxes to the background's, so this frame's texts are placed against those and
  // not against the ones left from the previous frame.
  FTar.foglalt = FHatterFoglalt;
  p.drawPixmap(0, 0, FHatter);
  p.setRenderHint(QPainter::Antialiasing);
  p.setTransform(keret.atvitel);
  // The step's label in the header, 14 in from its left edge.
  Ir(p, FTar, t.Fejlec().adjusted(14, 0, 0, 0), Utf8Bol(j.lepesFelirat), Betu(17, true), cTinta,
     Qt::AlignLeft | Qt::AlignVCenter);
  Keszletek(p, FTar, t, j);
  Alakok(p, FTar, j, t, keret);
  // The outcome is painted only while there is an inspection and its opacity is above zero.
  if (j.ellenorzes && keret.kimenet > 0)
    Kimenet(p, FTar, t.Fejlec(), j, keret.kimenet);
}
