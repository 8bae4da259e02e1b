/*
 * Paints the world picture's people and extras onto a QPainter, using TTar as a cache shared
 * between calls. Each figure is painted once per kind, colour, faintness, scale and mood into a
 * pixmap kept in tar.alakok. BuborekHely checks tar.foglalt, the areas of text painted so far, so
 * short bubbles avoid them. Alakok draws every figure in the scene's order, then the short
 * bubbles, then the open bubble last so it lies over the rest. Kimenet paints the check's outcome
 * pill in the header, and Jelmagyarazat paints the key, whose marks reuse the figures' own
 * drawing.
 */
#include "gui/latkep/LatkepAlak.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "gui/latkep/LatkepToll.h"
#include "gui/look/Megjelenes.h"

namespace {

const QColor cBor(0xf1, 0xd3, 0xb3); // skin
const QColor cKozepes(0xd0, 0x8a, 0x1c);

// The winemaker's coat and the inspector's.
const QColor cVinkorSzin(0x7a, 0x2e, 0x3a);
const QColor cEllenorSzin(0x34, 0x49, 0x5e);

constexpr double cBuborekSzeles = 150;
constexpr double cNyitottSzeles = 260;

// A faint colour is drawn at 45% opacity; otherwise the colour comes back unchanged.
QColor Halvanyit(QColor szin, bool halvany) {
  if (halvany)
    szin.setAlphaF(0.45f);
  return szin;
}

QColor AlakSzin(const TAlak& alak, std::size_t index) {
  switch (alak.fajta) {
  case TAlakFajta::Vinkor:
    return cVinkorSzin;
  case TAlakFajta::Ellenor:
    return cEllenorSzin;
  case TAlakFajta::Vendeg:
    break;
  }
  // Guests cycle through cVendegSzinek by scene index, offset by one: with n colours, index 1
  // takes the first colour and index n+1 the first again.
  return cVendegSzinek[(index - 1) % std::size(cVendegSzinek)];
}

// An ordinary mood gets the faint colour.
QColor HangulatSzin(THangulatFajta hangulat) {
  switch (hangulat) {
  case THangulatFajta::Jo:
    return cJo;
  case THangulatFajta::Rossz:
    return cRossz;
  case THangulatFajta::Hetkoznapi:
    break;
  }
  return cLatkepHalvany;
}

QString Beszed(const TAlak& alak) {
  QStringList sorok;
  for (const std::string& sor : alak.beszed)
    sorok << Utf8Bol(sor);
  return sorok.join(QLatin1Char(' '));
}

void Arc(QPainter& p, QPointF fej, THangulatFajta hangulat) {
  p.setPen(QPen(cTinta, 1.2));
  p.setBrush(Qt::NoBrush);
  // The mouth's control point bends 3 units down for a good mood, which is a smile since y grows
  // downward, and 3 units up for a bad one.
  const double hajlas = hangulat == THangulatFajta::Jo      ? 3
                        : hangulat == THangulatFajta::Rossz ? -3
                                                            : 0;
  QPainterPath szaj(fej + QPointF(-3.5, 3));
  szaj.quadTo(fej + QPointF(0, 3 + hajlas), fej + QPointF(3.5, 3));
  p.drawPath(szaj);
  p.setPen(Qt::NoPen);
  p.setBrush(cTinta);
  // The eyes are two 2x2 squares, from 2 to 4 units on either side of the head's centre.
  p.drawRect(QRectF(fej.x() - 4, fej.y() - 2.5, 2, 2));
  p.drawRect(QRectF(fej.x() + 2, fej.y() - 2.5, 2, 2));
}

void FiguraRajz(QPainter& p, QPointF lab, const TAlak& alak, const QColor& szin, bool halvany) {
  p.setPen(QPen(Halvanyit(szin.darker(140), halvany), 1.2));
  p.setBrush(Halvanyit(szin, halvany));
  // The body is 20 wide and cAlakTest tall, standing on `lab`; the head's centre is one head
  // radius above the body's top.
  p.drawRoundedRect(QRectF(lab.x() - 10, lab.y() - cAlakTest, 20, cAlakTest), 7, 7);
  const QPointF fej(lab.x(), lab.y() - cAlakTest - cAlakFej);
  p.setBrush(Halvanyit(cBor, halvany));
  p.setPen(QPen(Halvanyit(QColor(0xb0, 0x8a, 0x6a), halvany), 1));
  p.drawEllipse(fej, cAlakFej, cAlakFej);
  if (alak.fajta == TAlakFajta::Ellenor) { // his hat
    p.setPen(Qt::NoPen);
    p.setBrush(Halvanyit(cTinta, halvany));
    p.drawRect(QRectF(fej.x() - 11, fej.y() - 7, 22, 3));
    p.drawRect(QRectF(fej.x() - 6, fej.y() - 15, 12, 9));
  } else if (alak.fajta == TAlakFajta::Vinkor) { // his apron
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xf1, 0xea, 230));
    p.drawRect(QRectF(lab.x() - 6, lab.y() - cAlakTest + 8, 12, cAlakTest - 10));
  }
  // Faint figures get no face.
  if (!halvany)
    Arc(p, fej, alak.hangulatFajta);
}

// The figure as painted once at the picture's scale, put where he stands.
void Figura(QPainter& p, TTar& tar, QPointF lab, const TAlak& alak, const QColor& szin,
            bool halvany) {
  // The cache key holds everything that changes the pixels, including the scale, so each new zoom
  // adds its own entries.
  const QPointF talp(16, 54); // his feet in the figure's picture
  // Only m11 is read, so the transform is taken as a uniform scale without rotation.
  const double arany = p.transform().m11();
  const QString kulcs = QString("%1|%2|%3|%4|%5")
                            .arg(static_cast<int>(alak.fajta))
                            .arg(szin.rgba())
                            .arg(halvany)
                            .arg(arany)
                            .arg(static_cast<int>(alak.hangulatFajta));
  auto it = tar.alakok.constFind(kulcs);
  if (it == tar.alakok.constEnd()) {
    // The 32x58 figure box is scaled and given a two-pixel margin.
    QPixmap kep((QSizeF(32, 58) * arany).toSize() + QSize(2, 2));
    kep.fill(Qt::transparent);
    QPainter festo(&kep);
    festo.setRenderHint(QPainter::Antialiasing);
    festo.scale(arany, arany);
    FiguraRajz(festo, talp, alak, szin, halvany);
    it = tar.alakok.insert(kulcs, kep);
  }
  // The feet are mapped to device pixels and the scaled foot offset is subtracted. Example: at
  // scale 2 with the feet at device (200,300), the pixmap's top-left lands at (168,192). The
  // transform is reset so the pixmap is not scaled a second time.
  const QPointF hol = p.transform().map(lab) - talp * arany;
  p.save();
  p.resetTransform();
  p.drawPixmap(hol.toPoint(), *it);
  p.restore();
}

// A line under his feet: his name, then the inspector's mood.
void Nev(QPainter& p, TTar& tar, QPointF lab, double szeles, int sor, const QString& nev,
         const QColor& szin, bool felkover = false) {
  // Rows are 14 high and start 2 below the feet, so row 1, the mood, starts at lab.y()+16.
  Ir(p, tar, QRectF(lab.x() - szeles / 2, lab.y() + 2 + sor * 14, szeles, 14), nev,
     Betu(11, felkover), szin);
}

// A gauge of ten beside him, full from the bottom: green, amber, red once drunk.
void Alkohol(QPainter& p, QPointF lab, const TAlak& alak, bool halvany) {
  const QRectF merce = AlkoholJel(lab);
  // Drunk overrides the level; above 4 shows amber and up to 4 shows green.
  const QColor szin = alak.reszeg ? cRossz : alak.alkohol > 4 ? cKozepes : cJo;
  p.fillRect(merce, Halvanyit(QColor(0x9a, 0x90, 0x84), halvany));
  p.fillRect(merce.adjusted(1, 1, -1, -1), Halvanyit(QColor(0xfb, 0xf7, 0xef), halvany));
  // The level fills alkohol tenths of the inner height. Example: the gauge is 24 high, so the
  // inner height is 22, and alkohol 5 fills 11.
  const double szint = (merce.height() - 2) * alak.alkohol / 10.0;
  p.fillRect(QRectF(merce.left() + 1, merce.bottom() - 1 - szint, merce.width() - 2, szint),
             Halvanyit(szin, halvany));
}

void Rendelesek(QPainter& p, TTar& tar, QPointF lab, int db) {
  const QPointF kozep = RendelesJel(lab).center();
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(cKozepes);
  // A white-edged disc of radius 8 is centred in the 16x16 order mark, with the count in bold
  // white.
  p.drawEllipse(kozep, 8, 8);
  Ir(p, tar, RendelesJel(lab), QString::number(db), Betu(11, true), Qt::white);
}

// An arrow towards the door: he leaves at his next turn.
void Tavozik(QPainter& p, QPointF lab) {
  // The arrow stands 22 left of the feet, its shaft from 14 to 34 above them and its head at the
  // top.
  const QPointF a(lab.x() - 22, lab.y() - 14), b(lab.x() - 22, lab.y() - 34);
  p.setPen(QPen(cLatkepHalvany, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  p.drawLine(b, b + QPointF(-4, 5));
  p.drawLine(b, b + QPointF(4, 5));
}

// The winemaker's note beside him: name, work, money.
void Jegyzet(QPainter& p, TTar& tar, QPointF lab, const TAlak& vinkor) {
  // The note is 156x48, with its right edge 28 left of the feet and its bottom on their line; it
  // holds three rows 15 high.
  const QRectF doboz(lab.x() - 28 - 156, lab.y() - 48, 156, 48);
  p.fillRect(doboz, QColor(0xc8, 0xb8, 0xa0));
  p.fillRect(doboz.adjusted(1, 1, -1, -1), QColor(0xff, 0xfd, 0xf8));
  const QRectF sor(doboz.left() + 6, doboz.top() + 2, doboz.width() - 12, 15);
  Ir(p, tar, sor, Utf8Bol(vinkor.nev), Betu(11, true), cVinkorSzin,
     Qt::AlignLeft | Qt::AlignVCenter);
  Ir(p, tar, sor.translated(0, 15), Utf8Bol(vinkor.munka), Betu(11), cTinta,
     Qt::AlignLeft | Qt::AlignVCenter);
  Ir(p, tar, sor.translated(0, 30), Utf8Bol("Pénze: %1").arg(vinkor.penz), Betu(11, true), cTinta,
     Qt::AlignLeft | Qt::AlignVCenter);
}

void Alak(QPainter& p, TTar& tar, QPointF lab, const TAlak& a, std::size_t index, bool fokusz,
          double nevSzeles, bool jegyzet) {
  // Guests whose place is THelyFajta::Nagyvilag are drawn faint, as are their gauge and name.
  const bool halvany = a.fajta == TAlakFajta::Vendeg && a.hely == THelyFajta::Nagyvilag;
  if (fokusz) {
    p.setPen(QPen(QColor(0x3a, 0x7b, 0xd5), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The dashed focus frame runs from 4 above the figure's top to 18 below the feet.
    p.drawRect(QRectF(lab.x() - 18, lab.y() - cAlakMagas - 4, 36, cAlakMagas + 22));
  }
  Figura(p, tar, lab, a, AlakSzin(a, index), halvany);
  switch (a.fajta) {
  case TAlakFajta::Vinkor:
    if (jegyzet)
      Jegyzet(p, tar, lab, a);
    break;
  case TAlakFajta::Vendeg:
    Alkohol(p, lab, a, halvany);
    if (a.rendelesek > 0)
      Rendelesek(p, tar, lab, a.rendelesek);
    if (a.tavozik)
      Tavozik(p, lab);
    Nev(p, tar, lab, nevSzeles, 0, Utf8Bol(a.nev), halvany ? cLatkepHalvany : cTinta);
    break;
  case TAlakFajta::Ellenor:
    // The inspector's name is bold on row 0, and his mood is on row 1 in its colour.
    Nev(p, tar, lab, nevSzeles, 0, Utf8Bol(a.nev), cTinta, true);
    Nev(p, tar, lab, nevSzeles, 1, Utf8Bol(a.hangulat), HangulatSzin(a.hangulatFajta));
  }
}

bool Szabad(const QRectF& doboz, const std::vector<QRectF>& foglalt) {
  return std::none_of(foglalt.begin(), foglalt.end(),
                      [&](const QRectF& f) { return f.intersects(doboz); });
}

// Where a bubble of that size goes over the head at `csucs`: above it, or
// beside, or a row higher, always inside `hely` (a place under its title)
// and off every text painted so far; none when nothing is free.
std::optional<QRectF> BuborekHely(QSizeF meret, QPointF csucs, const QRectF& hely,
                                  const std::vector<QRectF>& foglalt) {
  // Inset by 3 on the sides and bottom only; the top is not inset.
  const QRectF belul = hely.adjusted(3, 0, -3, -3);
  // Six boxes are tried in order, first on the head's own row and then one bubble height plus 4
  // higher. On each row the bubble is tried centred on the head, then reaching left with its right
  // edge 24 past the head, then reaching right with its left edge 24 before it.
  for (const double fel : {0.0, meret.height() + 4})
    for (const double bal : {meret.width() / 2, meret.width() - 24, 24.0}) {
      QRectF doboz(QPointF(csucs.x() - bal, csucs.y() - 6 - fel - meret.height()), meret);
      doboz.moveLeft(std::clamp(doboz.left(), belul.left(), belul.right() - doboz.width()));
      // Only the top is pushed down; a box that then sticks out at the bottom fails the contains
      // test.
      doboz.moveTop(std::max(doboz.top(), belul.top()));
      if (belul.contains(doboz) && Szabad(doboz, foglalt))
        return doboz;
    }
  return std::nullopt;
}

// A speech bubble over the head, its tail to the head where it sits close.
void Buborek(QPainter& p, const QRectF& doboz, QPointF csucs, const QString& szoveg,
             const QStaticText* kesz) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xb8, 0xae, 0xa0));
  // The tail is drawn only when the box's bottom is no more than 12 above the tip and the tip lies
  // at least 8 inside each side.
  const bool farka = doboz.bottom() >= csucs.y() - 12 && doboz.left() + 8 <= csucs.x() &&
                     csucs.x() <= doboz.right() - 8;
  // Its border is the edge of a fill under it: filling costs less than stroking.
  const QPointF farok[] = {
      {csucs.x() - 6, doboz.bottom() - 1}, csucs, {csucs.x() + 6, doboz.bottom() - 1}};
  const QPointF belso[] = {{csucs.x() - 4.5, doboz.bottom() - 2},
                           csucs + QPointF(0, -1.5),
                           {csucs.x() + 4.5, doboz.bottom() - 2}};
  if (farka)
    p.drawPolygon(farok, 3);
  p.drawRoundedRect(doboz, 7, 7);
  // Prepared text goes on white, while the wrapped text of the open bubble goes on a slightly
  // tinted white.
  p.setBrush(kesz ? Qt::white : QColor(0xff, 0xff, 0xf2));
  p.drawRoundedRect(doboz.adjusted(1, 1, -1, -1), 6, 6);
  if (farka)
    p.drawPolygon(belso, 3);
  p.setFont(Betu(11));
  p.setPen(cTinta);
  if (kesz)
    p.drawStaticText(doboz.topLeft() + QPointF(6, 3), *kesz);
  else
    p.drawText(doboz.adjusted(6, 3, -6, -3), Qt::TextWordWrap, szoveg);
}

QPointF Csucs(QPointF lab) { return {lab.x(), lab.y() - cAlakMagas - 2}; }

// The words of one person on one line, where they find room.
void RovidBuborek(QPainter& p, TTar& tar, QPointF lab, const QString& szoveg, const QRectF& hely) {
  const QStaticText& kesz = Kesz(p, tar, szoveg, Betu(11), cBuborekSzeles);
  // Padding of 6 on each side and 3 above and below, matching the offset the text is drawn at.
  const QSizeF meret = kesz.size() + QSizeF(12, 6);
  const std::optional<QRectF> doboz = BuborekHely(meret, Csucs(lab), hely, tar.foglalt);
  if (!doboz)
    return; // his words show on hovering him, and in his tooltip
  Buborek(p, *doboz, Csucs(lab), szoveg, &kesz);
  // The text's area inside the padding is recorded together with its text.
  Feljegyez(tar, doboz->adjusted(6, 3, -6, -3), kesz.text());
}

// The whole words of the person hovered or in focus, over everything.
void NyitottBuborek(QPainter& p, QPointF lab, const QString& szoveg, const QRectF& vaszon) {
  // The text is measured in a box cNyitottSzeles wide and 1000 high with word wrap, then padded
  // like the short bubbles.
  QRectF doboz = QFontMetricsF(Betu(11)).boundingRect(QRectF(0, 0, cNyitottSzeles, 1000),
                                                      Qt::TextWordWrap, szoveg);
  doboz.adjust(-6, -3, 6, 3);
  const QPointF csucs = Csucs(lab);
  // The bottom sits 6 above the tip. The box is centred on the feet but clamped 2 inside the
  // canvas, then pushed down if its top would leave the canvas, even if it then covers the head.
  doboz.moveBottom(csucs.y() - 6);
  doboz.moveLeft(std::clamp(lab.x() - doboz.width() / 2, vaszon.left() + 2,
                            vaszon.right() - doboz.width() - 2));
  doboz.moveTop(std::max(doboz.top(), vaszon.top() + 2));
  Buborek(p, doboz, csucs, szoveg, nullptr);
}

// A mark as the key shows it, centred on `hol`.
void Jel(QPainter& p, TTar& tar, TJel jel, QPointF hol) {
  switch (jel) {
  case TJel::Rendeles:
    // `hol` is shifted by the mark's centre offset so the order mark is centred on it, showing a
    // sample count of 2.
    return Rendelesek(p, tar, hol - RendelesJel({}).center(), 2);
  case TJel::Alkohol: {
    const QRectF merce(hol.x() - 3, hol.y() - 8, 6, 16);
    p.fillRect(merce, QColor(0x9a, 0x90, 0x84));
    const QColor szinek[] = {cRossz, cKozepes, cJo};
    for (int i = 0; i < 3; ++i)
      p.fillRect(QRectF(merce.left() + 1, merce.top() + 1 + i * 14 / 3.0, 4, 14 / 3.0), szinek[i]);
    return;
  }
  case TJel::Halvany:
    p.setPen(Qt::NoPen);
    p.setBrush(Halvanyit(cVendegSzinek[0], true));
    p.drawRoundedRect(QRectF(hol.x() - 4, hol.y() - 1, 8, 7), 3, 3);
    p.setBrush(Halvanyit(cBor, true));
    p.drawEllipse(QPointF(hol.x(), hol.y() - 4), 3, 3);
    return;
  case TJel::Tavozik:
    p.setPen(QPen(cLatkepHalvany, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hol + QPointF(0, 7), hol + QPointF(0, -7));
    p.drawLine(hol + QPointF(0, -7), hol + QPointF(-4, -2));
    p.drawLine(hol + QPointF(0, -7), hol + QPointF(4, -2));
    return;
  case TJel::Hiany:
    p.setPen(QPen(cRossz, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(hol.x() - 6, hol.y() - 7, 12, 14), 3, 3);
    return;
  case TJel::Jokedvu:
  case TJel::Hetkoznapi:
  case TJel::Rosszkedvu:
    break;
  }
  // The three mood marks fall through to a single disc of radius 6 in their mood's colour.
  const THangulatFajta hangulat = jel == TJel::Jokedvu      ? THangulatFajta::Jo
                                  : jel == TJel::Rosszkedvu ? THangulatFajta::Rossz
                                                            : THangulatFajta::Hetkoznapi;
  p.setPen(Qt::NoPen);
  p.setBrush(HangulatSzin(hangulat));
  p.drawEllipse(hol, 6, 6);
}

} // namespace

// The order mark's box is 16x16, 3 right of the feet, with its top 4 above the figure's top.
QRectF RendelesJel(QPointF lab) { return {lab.x() + 3, lab.y() - cAlakMagas - 4, 16, 16}; }
// The gauge is 6 wide and 24 tall, 13 right of the feet, and runs from 25 to 1 above them.
QRectF AlkoholJel(QPointF lab) { return {lab.x() + 13, lab.y() - 25, 6, 24}; }

void Alakok(QPainter& p, TTar& tar, const TJelenet& j, const TLatkepTerkep& t,
            const TLatkepKeret& keret) {
  // keret.helyek and j.alakok share the index taken from j.sorrend; keret.fokusz and keret.nyitott
  // compare against that same index, so a negative value matches no figure.
  for (std::size_t i : j.sorrend)
    Alak(p, tar, keret.helyek[i], j.alakok[i], i, static_cast<int>(i) == keret.fokusz,
         t.NevSzeles(j.alakok[i]), keret.jegyzet);
  // The bubbles over every figure; the open one last, over the others.
  for (std::size_t i : j.sorrend)
    if (!j.alakok[i].beszed.empty() && static_cast<int>(i) != keret.nyitott)
      RovidBuborek(p, tar, keret.helyek[i], Beszed(j.alakok[i]), t.Belseje(j.alakok[i].hely));
  if (keret.nyitott >= 0 && !j.alakok[static_cast<std::size_t>(keret.nyitott)].beszed.empty()) {
    const auto n = static_cast<std::size_t>(keret.nyitott);
    NyitottBuborek(p, keret.helyek[n], Beszed(j.alakok[n]), t.Vaszon());
  }
}

void Kimenet(QPainter& p, TTar& tar, const QRectF& fejlec, const TJelenet& j, double atlatszo) {
  QColor szin = cLatkepHalvany;
  // Needs a scene whose ellenorzes is set. A penalty paints red, a reward green, and anything else
  // the faint colour.
  if (j.ellenorzes->fajta == TEllenorzesFajta::Buntetes)
    szin = cRossz;
  else if (j.ellenorzes->fajta == TEllenorzesFajta::Jutalom)
    szin = cJo;
  p.setOpacity(atlatszo);
  // The pill is 276x26 and sits 14 in from the header's right edge; it is drawn at the given
  // opacity, which is reset to 1 afterwards.
  const QRectF pirula(fejlec.right() - 290, fejlec.top() + 7, 276, 26);
  p.setPen(Qt::NoPen);
  p.setBrush(szin);
  p.drawRoundedRect(pirula, 13, 13);
  Ir(p, tar, pirula, Utf8Bol(j.kimenet), Betu(14, true), Qt::white);
  p.setOpacity(1);
}

void Jelmagyarazat(QPainter& p, TTar& tar, const TLatkepTerkep& t) {
  const QRectF keret = t.Jelmagyarazat();
  p.setPen(QPen(QColor(0xc8, 0xb8, 0xa0), 1));
  p.setBrush(QColor(0xfb, 0xf8, 0xf1));
  p.drawRoundedRect(keret, 8, 8);
  Szoveg(p, tar, t.JelmagyarazatSor(0), Utf8Bol(cJelmagyarazatCim), Betu(12, true), cTinta,
         Qt::AlignLeft | Qt::AlignVCenter);
  int i = 0;
  for (const TJelmagyarazat& sor : cJelmagyarazat) {
    // Row 0 holds the title, so the entries take rows 1 onwards.
    const QRectF cella = t.JelmagyarazatSor(++i);
    // The mark is centred 11 from the row's left edge, and the text starts 26 in.
    Jel(p, tar, sor.jel, QPointF(cella.left() + 11, cella.center().y()));
    Szoveg(p, tar, cella.adjusted(26, 0, 0, 0), Utf8Bol(sor.szoveg), Betu(11), cTinta,
           Qt::AlignLeft | Qt::AlignVCenter);
  }
}
