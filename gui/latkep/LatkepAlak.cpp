#include "gui/latkep/LatkepAlak.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "core/model/Ellenor.h"
#include "gui/latkep/LatkepToll.h"
#include "gui/look/Megjelenes.h"

namespace {

const QColor cBor(0xf1, 0xd3, 0xb3); // skin
const QColor cKozepes(0xd0, 0x8a, 0x1c);

// The winemaker's coat and the inspector's.
const QColor cVinkorSzin(0x7a, 0x2e, 0x3a);
const QColor cEllenorSzin(0x34, 0x49, 0x5e);

constexpr double cNevSzeles = 104;
constexpr double cBuborekSzeles = 150;
constexpr double cNyitottSzeles = 260;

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
  return cVendegSzinek[(index - 1) % std::size(cVendegSzinek)];
}

QColor HangulatSzin(const std::string& hangulat) {
  if (hangulat == cJokedvu)
    return cJo;
  if (hangulat == cRosszkedvu)
    return cRossz;
  return cLatkepHalvany;
}

QString Beszed(const TAlak& alak) {
  QStringList sorok;
  for (const std::string& sor : alak.beszed)
    sorok << Q(sor);
  return sorok.join(QLatin1Char(' '));
}

void Arc(QPainter& p, QPointF fej, const std::string& hangulat) {
  p.setPen(QPen(cTinta, 1.2));
  p.setBrush(Qt::NoBrush);
  const double hajlas = hangulat == cJokedvu ? 3 : hangulat == cRosszkedvu ? -3 : 0;
  QPainterPath szaj(fej + QPointF(-3.5, 3));
  szaj.quadTo(fej + QPointF(0, 3 + hajlas), fej + QPointF(3.5, 3));
  p.drawPath(szaj);
  p.setPen(Qt::NoPen);
  p.setBrush(cTinta);
  p.drawRect(QRectF(fej.x() - 4, fej.y() - 2.5, 2, 2));
  p.drawRect(QRectF(fej.x() + 2, fej.y() - 2.5, 2, 2));
}

void FiguraRajz(QPainter& p, QPointF lab, const TAlak& alak, const QColor& szin, bool halvany) {
  p.setPen(QPen(Halvanyit(szin.darker(140), halvany), 1.2));
  p.setBrush(Halvanyit(szin, halvany));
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
  if (!halvany)
    Arc(p, fej, alak.hangulat);
}

// The figure as painted once at the picture's scale, put where he stands.
void Figura(QPainter& p, TTar& tar, QPointF lab, const TAlak& alak, const QColor& szin,
            bool halvany) {
  const QPointF talp(16, 54); // his feet in the figure's picture
  const double arany = p.transform().m11();
  const QString kulcs = QString("%1|%2|%3|%4|%5")
                            .arg(static_cast<int>(alak.fajta))
                            .arg(szin.rgba())
                            .arg(halvany)
                            .arg(arany)
                            .arg(Q(alak.hangulat));
  auto it = tar.alakok.constFind(kulcs);
  if (it == tar.alakok.constEnd()) {
    QPixmap kep((QSizeF(32, 58) * arany).toSize() + QSize(2, 2));
    kep.fill(Qt::transparent);
    QPainter festo(&kep);
    festo.setRenderHint(QPainter::Antialiasing);
    festo.scale(arany, arany);
    FiguraRajz(festo, talp, alak, szin, halvany);
    it = tar.alakok.insert(kulcs, kep);
  }
  const QPointF hol = p.transform().map(lab) - talp * arany;
  p.save();
  p.resetTransform();
  p.drawPixmap(hol.toPoint(), *it);
  p.restore();
}

void Nev(QPainter& p, TTar& tar, QPointF lab, const QString& nev, const QColor& szin,
         bool felkover = false) {
  Ir(p, tar, QRectF(lab.x() - cNevSzeles / 2, lab.y() + 2, cNevSzeles, 14), nev, Betu(11, felkover),
     szin);
}

// A gauge of ten beside him, full from the bottom: green, amber, red once drunk.
void Alkohol(QPainter& p, QPointF lab, const TAlak& alak, bool halvany) {
  const QRectF merce(lab.x() + 13, lab.y() - 25, 6, 24);
  const QColor szin = alak.reszeg ? cRossz : alak.alkohol > 4 ? cKozepes : cJo;
  p.fillRect(merce, Halvanyit(QColor(0x9a, 0x90, 0x84), halvany));
  p.fillRect(merce.adjusted(1, 1, -1, -1), Halvanyit(QColor(0xfb, 0xf7, 0xef), halvany));
  const double szint = (merce.height() - 2) * alak.alkohol / 10.0;
  p.fillRect(QRectF(merce.left() + 1, merce.bottom() - 1 - szint, merce.width() - 2, szint),
             Halvanyit(szin, halvany));
}

void Rendelesek(QPainter& p, TTar& tar, QPointF lab, int db) {
  const QPointF kozep(lab.x() + 11, lab.y() - cAlakMagas + 4);
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(cKozepes);
  p.drawEllipse(kozep, 8, 8);
  Ir(p, tar, QRectF(kozep.x() - 8, kozep.y() - 8, 16, 16), QString::number(db), Betu(11, true),
     Qt::white);
}

// An arrow towards the door: he leaves at his next turn.
void Tavozik(QPainter& p, QPointF lab) {
  const QPointF a(lab.x() - 22, lab.y() - 14), b(lab.x() - 22, lab.y() - 34);
  p.setPen(QPen(cLatkepHalvany, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  p.drawLine(b, b + QPointF(-4, 5));
  p.drawLine(b, b + QPointF(4, 5));
}

// The winemaker's note beside him: name, work, money.
void Jegyzet(QPainter& p, TTar& tar, QPointF lab, const TAlak& vinkor) {
  const QRectF doboz(lab.x() - 28 - 156, lab.y() - 48, 156, 48);
  p.fillRect(doboz, QColor(0xc8, 0xb8, 0xa0));
  p.fillRect(doboz.adjusted(1, 1, -1, -1), QColor(0xff, 0xfd, 0xf8));
  const QRectF sor(doboz.left() + 6, doboz.top() + 2, doboz.width() - 12, 15);
  Ir(p, tar, sor, Q(vinkor.nev), Betu(11, true), cVinkorSzin, Qt::AlignLeft | Qt::AlignVCenter);
  QString munka = Q(vinkor.tevekenyseg);
  if (vinkor.hatra > 0)
    munka += Q(" még %1 lépésig").arg(vinkor.hatra);
  Ir(p, tar, sor.translated(0, 15), munka, Betu(11), cTinta, Qt::AlignLeft | Qt::AlignVCenter);
  Ir(p, tar, sor.translated(0, 30), Q("Pénze: %1").arg(vinkor.penz), Betu(11, true), cTinta,
     Qt::AlignLeft | Qt::AlignVCenter);
}

void Alak(QPainter& p, TTar& tar, QPointF lab, const TAlak& a, std::size_t index, bool fokusz) {
  const bool halvany = a.fajta == TAlakFajta::Vendeg && a.hely == THelyFajta::Nagyvilag;
  if (fokusz) {
    p.setPen(QPen(QColor(0x3a, 0x7b, 0xd5), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(lab.x() - 18, lab.y() - cAlakMagas - 4, 36, cAlakMagas + 22));
  }
  Figura(p, tar, lab, a, AlakSzin(a, index), halvany);
  switch (a.fajta) {
  case TAlakFajta::Vinkor:
    Jegyzet(p, tar, lab, a);
    break;
  case TAlakFajta::Vendeg:
    Alkohol(p, lab, a, halvany);
    if (a.rendelesek > 0)
      Rendelesek(p, tar, lab, a.rendelesek);
    if (a.tavozik)
      Tavozik(p, lab);
    Nev(p, tar, lab, Q(a.nev), halvany ? cLatkepHalvany : cTinta);
    break;
  case TAlakFajta::Ellenor:
    Nev(p, tar, lab, Q(a.nev), cTinta, true);
    Ir(p, tar, QRectF(lab.x() - cNevSzeles / 2, lab.y() + 15, cNevSzeles, 14), Q(a.hangulat),
       Betu(11), HangulatSzin(a.hangulat));
  }
}

// A speech bubble over the head, kept on the canvas; open: the whole text.
void Buborek(QPainter& p, TTar& tar, QPointF lab, const QString& szoveg, const QRectF& vaszon,
             bool nyitott) {
  const QFont betu = Betu(11);
  const QStaticText* kesz = nyitott ? nullptr : &Kesz(p, tar, szoveg, betu, cBuborekSzeles);
  QRectF doboz = nyitott ? QFontMetricsF(betu).boundingRect(QRectF(0, 0, cNyitottSzeles, 1000),
                                                            Qt::TextWordWrap, szoveg)
                         : QRectF(QPointF(), kesz->size());
  doboz.adjust(-6, -3, 6, 3);
  const QPointF csucs(lab.x(), lab.y() - cAlakMagas - 2);
  doboz.moveBottom(csucs.y() - 6);
  doboz.moveLeft(std::clamp(lab.x() - doboz.width() / 2, vaszon.left() + 2,
                            vaszon.right() - doboz.width() - 2));
  doboz.moveTop(std::max(doboz.top(), vaszon.top() + 2));
  // Its border is the edge of a fill under it: filling costs less than stroking.
  const QPointF farok[] = {
      {csucs.x() - 6, doboz.bottom() - 1}, csucs, {csucs.x() + 6, doboz.bottom() - 1}};
  const QPointF belso[] = {{csucs.x() - 4.5, doboz.bottom() - 2},
                           csucs + QPointF(0, -1.5),
                           {csucs.x() + 4.5, doboz.bottom() - 2}};
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xb8, 0xae, 0xa0));
  p.drawPolygon(farok, 3);
  p.drawRoundedRect(doboz, 7, 7);
  p.setBrush(nyitott ? QColor(0xff, 0xff, 0xf2) : Qt::white);
  p.drawRoundedRect(doboz.adjusted(1, 1, -1, -1), 6, 6);
  p.drawPolygon(belso, 3);
  p.setFont(betu);
  p.setPen(cTinta);
  if (kesz)
    p.drawStaticText(doboz.topLeft() + QPointF(6, 3), *kesz);
  else
    p.drawText(doboz.adjusted(6, 3, -6, -3), Qt::TextWordWrap, szoveg);
}

} // namespace

void Alakok(QPainter& p, TTar& tar, const TJelenet& j, const QRectF& vaszon,
            const TLatkepFesto::TKeret& keret) {
  const std::vector<std::size_t> sorrend = TLatkepFesto::Sorrend(j);
  for (std::size_t i : sorrend)
    Alak(p, tar, keret.helyek[i], j.alakok[i], i, static_cast<int>(i) == keret.fokusz);
  // The bubbles over every figure; the open one last, over the others.
  for (std::size_t i : sorrend)
    if (!j.alakok[i].beszed.empty() && static_cast<int>(i) != keret.nyitott)
      Buborek(p, tar, keret.helyek[i], Beszed(j.alakok[i]), vaszon, false);
  if (keret.nyitott >= 0 && !j.alakok[static_cast<std::size_t>(keret.nyitott)].beszed.empty()) {
    const auto n = static_cast<std::size_t>(keret.nyitott);
    Buborek(p, tar, keret.helyek[n], Beszed(j.alakok[n]), vaszon, true);
  }
}

void Kimenet(QPainter& p, TTar& tar, const QRectF& fejlec, const TEllenorzesKimenet& k,
             double atlatszo) {
  QString szoveg = Q("Ellenőrzés: kiüríttette az üzletet");
  QColor szin = cLatkepHalvany;
  if (k.fajta == TEllenorzesFajta::Buntetes) {
    szoveg = Q("Büntetés: %1").arg(k.osszeg);
    szin = cRossz;
  } else if (k.fajta == TEllenorzesFajta::Jutalom) {
    szoveg = Q("Jutalom: %1").arg(k.osszeg);
    szin = cJo;
  }
  p.setOpacity(atlatszo);
  const QRectF pirula(fejlec.right() - 290, fejlec.top() + 7, 276, 26);
  p.setPen(Qt::NoPen);
  p.setBrush(szin);
  p.drawRoundedRect(pirula, 13, 13);
  Ir(p, tar, pirula, szoveg, Betu(14, true), Qt::white);
  p.setOpacity(1);
}
