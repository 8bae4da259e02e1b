#include "gui/latkep/LatkepRajz.h"

#include <QEasingCurve>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/model/Emberek.h"
#include "gui/look/Megjelenes.h"

namespace {

QString Q(const std::string& szoveg) { return QString::fromStdString(szoveg); }
QString Q(const char* szoveg) { return QString::fromUtf8(szoveg); }

// Calm colours on warm paper.
const QColor cPapir(0xf4, 0xf1, 0xea);
const QColor cTinta(0x2f, 0x2a, 0x24);
const QColor cHalvany(0x8a, 0x82, 0x78);
const QColor cBor(0x8b, 0x1a, 0x4a);
const QColor cBorF(0xf1, 0xd3, 0xb3); // skin
const QColor cJo(0x4e, 0x8f, 0x4a);
const QColor cKozepes(0xd0, 0x8a, 0x1c);
const QColor cRossz(0xc0, 0x39, 0x2b);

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

// The guests' coats, by roster position; the winemaker's and the inspector's.
const QColor cVendegSzinek[6] = {QColor(0x4f, 0x7c, 0xac), QColor(0xc0, 0x84, 0x3d),
                                 QColor(0x5a, 0x9e, 0x6f), QColor(0x9a, 0x6f, 0xb0),
                                 QColor(0xc4, 0x6a, 0x6a), QColor(0x4f, 0xa3, 0xa0)};
const QColor cVinkorSzin(0x7a, 0x2e, 0x3a);
const QColor cEllenorSzin(0x34, 0x49, 0x5e);

// The wines' colours in the price list's order.
const QColor cBorSzinek[6] = {QColor(0x7b, 0x12, 0x2e), QColor(0x8e, 0x1b, 0x1b),
                              QColor(0x6e, 0x1f, 0x52), QColor(0xd4, 0x9a, 0x2a),
                              QColor(0xc9, 0xc2, 0x5a), QColor(0xc7, 0x8a, 0x2c)};

// A person's figure: from the feet up 26 body, then the head.
constexpr double cTest = 26;
constexpr double cFej = 8;
constexpr double cAlakMagas = cTest + 2 * cFej + 2;
constexpr double cNevSzeles = 104;
constexpr double cBuborekSzeles = 150;
constexpr double cNyitottSzeles = 260;
// Glides: never longer than this, and none when the steps come faster.
constexpr double cLegtovabbMs = 450;
constexpr double cLegrovidebbMs = 60;
constexpr qint64 cKimenetMs = 2500;
constexpr int cUtemMs = 16;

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
  return cHalvany;
}

// The text on one line, cut with "…" to `szeles`.
QString Vag(const QFont& betu, const QString& szoveg, double szeles) {
  return QFontMetricsF(betu).elidedText(szoveg, Qt::ElideRight, szeles);
}

QString Beszed(const TAlak& alak) {
  QStringList sorok;
  for (const std::string& sor : alak.beszed)
    sorok << Q(sor);
  return sorok.join(QLatin1Char(' '));
}

void Szoveg(QPainter& p, const QRectF& hely, const QString& szoveg, const QFont& betu,
            const QColor& szin, Qt::Alignment igazitas = Qt::AlignCenter) {
  p.setFont(betu);
  p.setPen(szin);
  p.drawText(hely, static_cast<int>(igazitas), Vag(betu, szoveg, hely.width()));
}

// ------------------------------------------------------------ the places

void Kartya(QPainter& p, const QRectF& hely, THelyFajta fajta, const QString& cim) {
  const THelySzin& szin = cHelySzinek[static_cast<std::size_t>(fajta)];
  p.setPen(QPen(szin.szel, 1.5));
  p.setBrush(szin.alap);
  p.drawRoundedRect(hely, 10, 10);
  Szoveg(p, QRectF(hely.left() + 12, hely.top() + 4, hely.width() - 110, 22), cim, Betu(14, true),
         szin.szel.darker(160), Qt::AlignLeft | Qt::AlignVCenter);
}

void Fa(QPainter& p, QPointF hol, double meret) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8a, 0x6a, 0x4a));
  p.drawRect(QRectF(hol.x() - 2, hol.y() - meret * 0.6, 4, meret * 0.6));
  p.setBrush(QColor(0x9b, 0xb9, 0x8a));
  p.drawEllipse(QPointF(hol.x(), hol.y() - meret * 0.8), meret * 0.45, meret * 0.45);
}

void Utca(QPainter& p, const TLatkepTerkep& t) {
  const QRectF utca = t.Hely(THelyFajta::Nagyvilag);
  Kartya(p, utca, THelyFajta::Nagyvilag, Q(cNagyvilag));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xd6, 0xdf, 0xc9));
  p.drawRoundedRect(QRectF(utca.left() + 8, utca.bottom() - 26, utca.width() - 16, 16), 6, 6);
  Fa(p, {utca.right() - 24, utca.top() + 40}, 30);
  Fa(p, {utca.right() - 48, utca.top() + 48}, 24);
}

void Tabla(QPainter& p, const QRectF& uzlet, bool nyitva) {
  const QRectF tabla(uzlet.right() - 84, uzlet.top() + 6, 72, 18);
  p.setPen(Qt::NoPen);
  p.setBrush(nyitva ? cJo : cRossz);
  p.drawRoundedRect(tabla, 9, 9);
  Szoveg(p, tabla, Q(nyitva ? "Nyitva" : "Zárva"), Betu(12, true), Qt::white);
}

void Ules(QPainter& p, const QRectF& cella, bool foglalt) {
  const QPointF asztal(cella.center().x() + 22, cella.bottom() - 34);
  p.setPen(QPen(QColor(0xa8, 0x80, 0x52), 1));
  p.setBrush(foglalt ? QColor(0xd9, 0xb8, 0x8c) : QColor(0xe8, 0xd4, 0xb4));
  p.drawEllipse(asztal, 17, 12);
  p.setBrush(QColor(0xc9, 0xa4, 0x74));
  p.drawRoundedRect(QRectF(cella.center().x() - 26, cella.bottom() - 52, 24, 30), 4, 4);
}

void Palack(QPainter& p, const QRectF& cella, const TKeszletSzint& bor, const QColor& szin) {
  const double w = 20, h = 44;
  const QRectF test(cella.center().x() - w / 2, cella.top() + 20, w, h);
  QPainterPath uveg;
  uveg.addRoundedRect(test, 6, 6);
  uveg.addRect(QRectF(test.center().x() - 4, test.top() - 16, 8, 18));
  p.setPen(QPen(bor.hiany ? cRossz : QColor(0x6d, 0x7d, 0x74), bor.hiany ? 2 : 1.2));
  p.setBrush(QColor(0xe6, 0xee, 0xe9));
  p.drawPath(uveg.simplified());
  const double szint = h * bor.toltes;
  p.setPen(Qt::NoPen);
  p.setBrush(szin);
  p.drawRoundedRect(QRectF(test.left() + 2, test.bottom() - szint, w - 4, std::max(szint - 2, 0.0)),
                    4, 4);
  Szoveg(p, QRectF(cella.left(), test.bottom() + 4, cella.width(), 14), Q(bor.nev), Betu(11),
         cTinta);
  Szoveg(p, QRectF(cella.left(), test.bottom() + 17, cella.width(), 14),
         QString::number(bor.menny) + Q(" l"), Betu(11, true), bor.hiany ? cRossz : cTinta);
}

void KellekJel(QPainter& p, const QRectF& doboz, std::size_t index) {
  p.setPen(QPen(QColor(0x6d, 0x5a, 0x44), 1.2));
  const QPointF k = doboz.center();
  switch (index) {
  case 0: { // a jug
    p.setBrush(QColor(0xc9, 0x7b, 0x4a));
    p.drawRoundedRect(QRectF(k.x() - 9, k.y() - 8, 18, 20), 6, 6);
    p.setBrush(Qt::NoBrush);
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
    for (double x = ruha.left() + 5; x < ruha.right(); x += 6)
      p.drawLine(QPointF(x, ruha.top() + 1), QPointF(x, ruha.bottom() - 1));
  }
  }
}

void Kellek(QPainter& p, const QRectF& cella, const TKeszletSzint& kellek, std::size_t index) {
  const QRectF doboz(cella.center().x() - 20, cella.top() + 12, 40, 32);
  p.setPen(QPen(kellek.hiany ? cRossz : QColor(0xb8, 0xa4, 0x88), kellek.hiany ? 2 : 1));
  p.setBrush(QColor(0xfb, 0xf7, 0xef));
  p.drawRoundedRect(doboz, 5, 5);
  KellekJel(p, doboz, index);
  const QRectF merce(cella.center().x() - 20, doboz.bottom() + 6, 40, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xdd, 0xd3, 0xc4));
  p.drawRoundedRect(merce, 3, 3);
  p.setBrush(kellek.hiany ? cRossz : cJo);
  p.drawRoundedRect(QRectF(merce.left(), merce.top(), merce.width() * kellek.toltes, 6), 3, 3);
  Szoveg(p, QRectF(cella.left(), merce.bottom() + 6, cella.width(), 14), Q(kellek.nev), Betu(11),
         cTinta);
  Szoveg(p, QRectF(cella.left(), merce.bottom() + 19, cella.width(), 14),
         QString::number(kellek.menny) + " " + Q(kellek.egyseg == "kiló" ? "kg" : "db"),
         Betu(11, true), kellek.hiany ? cRossz : cTinta);
}

void Hordo(QPainter& p, const QRectF& cella, const TKeszletSzint& bor, const QColor& szin) {
  const double magas = std::min(38.0, cella.height() - 20);
  const QRectF test(cella.center().x() - 28, cella.top() + 4, 56, magas);
  p.setPen(QPen(QColor(0x6b, 0x4a, 0x2b), 1.5));
  p.setBrush(QColor(0xb0, 0x84, 0x56));
  p.drawRoundedRect(test, 14, magas / 2);
  const QRectF ablak = test.adjusted(10, magas / 5, -10, -magas / 5);
  p.setBrush(QColor(0xe8, 0xdc, 0xc8));
  p.drawRect(ablak);
  p.setPen(Qt::NoPen);
  p.setBrush(szin);
  const double szint = ablak.height() * bor.toltes;
  p.drawRect(QRectF(ablak.left(), ablak.bottom() - szint, ablak.width(), szint));
  Szoveg(p, QRectF(cella.left(), test.bottom() + 2, cella.width(), 14),
         Q(bor.nev) + " " + QString::number(bor.menny), Betu(11), cTinta);
}

void Uzlet(QPainter& p, const TLatkepTerkep& t, const TJelenet& j) {
  const QRectF uzlet = t.Hely(THelyFajta::Uzlet);
  const TJelenetHely& hely = j.helyek[static_cast<std::size_t>(THelyFajta::Uzlet)];
  Kartya(p, uzlet, THelyFajta::Uzlet, Q(hely.nev));
  Tabla(p, uzlet, hely.nyitva);
  // The door in the top wall.
  p.setPen(QPen(QColor(0x8a, 0x6a, 0x4a), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(t.Ajto() + QPointF(-18, 0), t.Ajto() + QPointF(18, 0));
  std::vector<bool> foglalt(static_cast<std::size_t>(hely.ulesek), false);
  for (const TAlak& a : j.alakok)
    if (a.ules >= 0 && a.ules < hely.ulesek)
      foglalt[static_cast<std::size_t>(a.ules)] = true;
  for (int i = 0; i < hely.ulesek; ++i)
    Ules(p, t.Ules(i), foglalt[static_cast<std::size_t>(i)]);
  p.setPen(QPen(QColor(0x7a, 0x55, 0x33), 1.5));
  p.setBrush(QColor(0xc9, 0x9b, 0x6a));
  p.drawRoundedRect(t.Pult(), 8, 8);
  for (std::size_t i = 0; i < j.borok.size() && i < 6; ++i)
    Palack(p, t.Palack(static_cast<int>(i)), j.borok[i], cBorSzinek[i]);
  for (std::size_t i = 0; i < j.kellekek.size() && i < 4; ++i)
    Kellek(p, t.Kellek(static_cast<int>(i)), j.kellekek[i], i);
}

void Pince(QPainter& p, const TLatkepTerkep& t, const TJelenet& j) {
  const QRectF pince = t.Hely(THelyFajta::Pince);
  Kartya(p, pince, THelyFajta::Pince, Q(j.helyek[static_cast<std::size_t>(THelyFajta::Pince)].nev));
  for (std::size_t i = 0; i < j.hordok.size() && i < 6; ++i)
    Hordo(p, t.Hordo(static_cast<int>(i)), j.hordok[i], cBorSzinek[i]);
}

void Szakbolt(QPainter& p, const TLatkepTerkep& t, const TJelenet& j) {
  const QRectF bolt = t.Hely(THelyFajta::Szakbolt);
  Kartya(p, bolt, THelyFajta::Szakbolt,
         Q(j.helyek[static_cast<std::size_t>(THelyFajta::Szakbolt)].nev));
  // Shelves with goods.
  for (int polc = 0; polc < 2; ++polc) {
    const double y = bolt.top() + 56 + polc * 40;
    p.setPen(QPen(QColor(0x6f, 0x8f, 0xa3), 3));
    p.drawLine(QPointF(bolt.left() + 14, y), QPointF(bolt.right() - 70, y));
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 5; ++k) {
      p.setBrush(cVendegSzinek[static_cast<std::size_t>((k + polc * 2) % 6)].lighter(130));
      p.drawRoundedRect(QRectF(bolt.left() + 20 + k * 24, y - 20, 16, 18), 3, 3);
    }
  }
}

// ----------------------------------------------------------- the persons

void Arc(QPainter& p, QPointF fej, const std::string& hangulat) {
  p.setPen(QPen(cTinta, 1.2));
  p.setBrush(Qt::NoBrush);
  const double hajlas = hangulat == cJokedvu ? 3 : hangulat == cRosszkedvu ? -3 : 0;
  QPainterPath szaj(fej + QPointF(-3.5, 3));
  szaj.quadTo(fej + QPointF(0, 3 + hajlas), fej + QPointF(3.5, 3));
  p.drawPath(szaj);
  p.setBrush(cTinta);
  p.setPen(Qt::NoPen);
  p.drawEllipse(fej + QPointF(-3, -1.5), 1, 1);
  p.drawEllipse(fej + QPointF(3, -1.5), 1, 1);
}

void Figura(QPainter& p, QPointF lab, const TAlak& alak, const QColor& szin, bool halvany) {
  p.setPen(QPen(Halvanyit(szin.darker(140), halvany), 1.2));
  p.setBrush(Halvanyit(szin, halvany));
  p.drawRoundedRect(QRectF(lab.x() - 10, lab.y() - cTest, 20, cTest), 7, 7);
  const QPointF fej(lab.x(), lab.y() - cTest - cFej);
  p.setBrush(Halvanyit(cBorF, halvany));
  p.setPen(QPen(Halvanyit(QColor(0xb0, 0x8a, 0x6a), halvany), 1));
  p.drawEllipse(fej, cFej, cFej);
  if (alak.fajta == TAlakFajta::Ellenor) { // his hat
    p.setPen(Qt::NoPen);
    p.setBrush(Halvanyit(cTinta, halvany));
    p.drawRect(QRectF(fej.x() - 11, fej.y() - 7, 22, 3));
    p.drawRoundedRect(QRectF(fej.x() - 6, fej.y() - 15, 12, 9), 2, 2);
  } else if (alak.fajta == TAlakFajta::Vinkor) { // his apron
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xf1, 0xea, halvany ? 110 : 230));
    p.drawRoundedRect(QRectF(lab.x() - 6, lab.y() - cTest + 8, 12, cTest - 10), 3, 3);
  }
  if (!halvany)
    Arc(p, fej, alak.hangulat);
}

void Nev(QPainter& p, QPointF lab, const QString& nev, bool halvany, bool felkover = false) {
  Szoveg(p, QRectF(lab.x() - cNevSzeles / 2, lab.y() + 2, cNevSzeles, 14), nev, Betu(11, felkover),
         halvany ? cHalvany : cTinta);
}

// A gauge of ten beside him, full from the bottom: green, amber, red once drunk.
void Alkohol(QPainter& p, QPointF lab, const TAlak& alak, bool halvany) {
  const QRectF merce(lab.x() + 13, lab.y() - 25, 6, 24);
  const QColor szin = alak.reszeg ? cRossz : alak.alkohol > 4 ? cKozepes : cJo;
  p.setPen(QPen(Halvanyit(QColor(0x9a, 0x90, 0x84), halvany), 1));
  p.setBrush(Halvanyit(QColor(0xfb, 0xf7, 0xef), halvany));
  p.drawRoundedRect(merce, 2, 2);
  const double szint = (merce.height() - 2) * alak.alkohol / 10.0;
  p.fillRect(QRectF(merce.left() + 1, merce.bottom() - 1 - szint, merce.width() - 2, szint),
             Halvanyit(szin, halvany));
}

void Rendelesek(QPainter& p, QPointF lab, int db) {
  const QPointF kozep(lab.x() + 11, lab.y() - cAlakMagas + 4);
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(cKozepes);
  p.drawEllipse(kozep, 8, 8);
  Szoveg(p, QRectF(kozep.x() - 8, kozep.y() - 8, 16, 16), QString::number(db), Betu(11, true),
         Qt::white);
}

// An arrow towards the door: he leaves at his next turn.
void Tavozik(QPainter& p, QPointF lab) {
  const QPointF a(lab.x() - 22, lab.y() - 14), b(lab.x() - 22, lab.y() - 34);
  p.setPen(QPen(cHalvany, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  p.drawLine(b, b + QPointF(-4, 5));
  p.drawLine(b, b + QPointF(4, 5));
}

// The winemaker's note beside him: name, work, money.
void Jegyzet(QPainter& p, QPointF lab, const TAlak& vinkor) {
  const QRectF doboz(lab.x() - 28 - 156, lab.y() - 48, 156, 48);
  p.setPen(QPen(QColor(0xc8, 0xb8, 0xa0), 1));
  p.setBrush(QColor(0xff, 0xfd, 0xf8, 235));
  p.drawRoundedRect(doboz, 6, 6);
  const QRectF sor(doboz.left() + 6, doboz.top() + 2, doboz.width() - 12, 15);
  Szoveg(p, sor, Q(vinkor.nev), Betu(11, true), cVinkorSzin, Qt::AlignLeft | Qt::AlignVCenter);
  QString munka = Q(vinkor.tevekenyseg);
  if (vinkor.hatra > 0)
    munka += Q(" még %1 lépésig").arg(vinkor.hatra);
  Szoveg(p, sor.translated(0, 15), munka, Betu(11), cTinta, Qt::AlignLeft | Qt::AlignVCenter);
  Szoveg(p, sor.translated(0, 30), Q("Pénze: %1").arg(vinkor.penz), Betu(11, true), cTinta,
         Qt::AlignLeft | Qt::AlignVCenter);
}

// A speech bubble over the head, kept on the canvas; open: the whole text.
void Buborek(QPainter& p, QPointF lab, const QString& szoveg, const QRectF& vaszon, bool nyitott) {
  const QFont betu = Betu(11);
  const QFontMetricsF m(betu);
  QRectF doboz;
  QString kiirt = szoveg;
  if (nyitott) {
    doboz = m.boundingRect(QRectF(0, 0, cNyitottSzeles, 1000), Qt::TextWordWrap, szoveg);
  } else {
    kiirt = Vag(betu, szoveg, cBuborekSzeles);
    doboz = QRectF(0, 0, m.horizontalAdvance(kiirt), m.height());
  }
  doboz.adjust(-6, -3, 6, 3);
  const QPointF csucs(lab.x(), lab.y() - cAlakMagas - 2);
  doboz.moveBottom(csucs.y() - 6);
  doboz.moveLeft(std::clamp(lab.x() - doboz.width() / 2, vaszon.left() + 2,
                            vaszon.right() - doboz.width() - 2));
  doboz.moveTop(std::max(doboz.top(), vaszon.top() + 2));
  QPainterPath buborek;
  buborek.addRoundedRect(doboz, 7, 7);
  QPainterPath farok(QPointF(csucs.x() - 5, doboz.bottom() - 1));
  farok.lineTo(csucs);
  farok.lineTo(QPointF(csucs.x() + 5, doboz.bottom() - 1));
  farok.closeSubpath();
  p.setPen(QPen(QColor(0xb8, 0xae, 0xa0), 1));
  p.setBrush(nyitott ? QColor(0xff, 0xff, 0xf2) : QColor(0xff, 0xff, 0xff, 235));
  p.drawPath(buborek.united(farok));
  p.setFont(betu);
  p.setPen(cTinta);
  p.drawText(doboz.adjusted(6, 3, -6, -3), nyitott ? int(Qt::TextWordWrap) : int(Qt::AlignLeft),
             kiirt);
}

// Guests in the bar first, then those outside, then the winemaker and the
// inspector: who the step moved is drawn over who sits.
std::vector<std::size_t> Sorrend(const TJelenet& j) {
  std::vector<std::size_t> sorrend(j.alakok.size());
  for (std::size_t i = 0; i < sorrend.size(); ++i)
    sorrend[i] = i;
  std::stable_sort(sorrend.begin(), sorrend.end(), [&](std::size_t a, std::size_t b) {
    return (j.alakok[a].fajta == TAlakFajta::Vendeg) > (j.alakok[b].fajta == TAlakFajta::Vendeg);
  });
  return sorrend;
}

QPointF UtMenten(const std::vector<QPointF>& ut, double resz) {
  if (ut.size() == 1 || resz >= 1)
    return ut.back();
  double hossz = 0;
  for (std::size_t i = 1; i < ut.size(); ++i)
    hossz += QLineF(ut[i - 1], ut[i]).length();
  double hatra = hossz * resz;
  for (std::size_t i = 1; i < ut.size(); ++i) {
    const double szakasz = QLineF(ut[i - 1], ut[i]).length();
    if (hatra <= szakasz && szakasz > 0)
      return ut[i - 1] + (ut[i] - ut[i - 1]) * (hatra / szakasz);
    hatra -= szakasz;
  }
  return ut.back();
}

} // namespace

TLatkepRajz::TLatkepRajz(QWidget* parent) : QWidget(parent) {
  setObjectName("LatkepRajz");
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(240, 200);
  FIdozito.setInterval(cUtemMs);
  connect(&FIdozito, &QTimer::timeout, this, &TLatkepRajz::Utem);
  FLepesOra.start();
}

// The persons' places change only with the game; the picture's shape with
// the widget's.
void TLatkepRajz::Terkep() {
  if (!FJelenet.fut) {
    FTerkep.reset();
    return;
  }
  const int ulesek = FJelenet.helyek[static_cast<std::size_t>(THelyFajta::Uzlet)].ulesek;
  FTerkep.emplace(TLatkepTerkep::Fekvo(width(), height()), ulesek,
                  static_cast<int>(FJelenet.alakok.size()) - 2);
  FCelok = Celok();
}

std::vector<QPointF> TLatkepRajz::Celok() const {
  std::vector<QPointF> celok;
  for (std::size_t i = 0; i < FJelenet.alakok.size(); ++i)
    celok.push_back(FTerkep->Alak(FJelenet.alakok[i], static_cast<int>(i) - 1));
  return celok;
}

void TLatkepRajz::SetJelenet(TJelenet jelenet) {
  const std::vector<QPointF> honnan = Most();
  const TJelenet elozo = std::exchange(FJelenet, std::move(jelenet));
  const bool ujJatek = !elozo.fut || !FJelenet.fut || FJelenet.lepes < elozo.lepes ||
                       elozo.alakok.size() != FJelenet.alakok.size();
  Terkep();
  if (ujJatek) {
    FSiklasok.clear();
    FLepesOra.restart();
    FKimenetLatszik = false;
  } else {
    Indul(honnan, FCelok, elozo);
    // An outcome shows when it comes, not when an open window first sees it.
    if (FJelenet.ellenorzes && FJelenet.ellenorzes != elozo.ellenorzes) {
      FKimenetOra.start();
      FKimenetLatszik = true;
    }
  }
  if (FAlatta >= static_cast<int>(FJelenet.alakok.size()))
    FAlatta = -1;
  if (FFokusz >= static_cast<int>(FJelenet.alakok.size()))
    FFokusz = -1;
  if ((!FSiklasok.empty() || FKimenetLatszik) && !FIdozito.isActive())
    FIdozito.start();
  update();
}

// Glides only for the next step after a pause long enough to see it.
void TLatkepRajz::Indul(const std::vector<QPointF>& honnan, const std::vector<QPointF>& hova,
                        const TJelenet& elozo) {
  if (FJelenet.lepes == elozo.lepes)
    return; // a repaint without a step: the glides go on
  const double ms = static_cast<double>(FLepesOra.restart());
  const bool lassu = FJelenet.lepes == elozo.lepes + 1 && ms >= cLegrovidebbMs;
  FSiklasok.clear();
  if (!lassu || honnan.size() != hova.size())
    return;
  FSiklasIdo = std::min(cLegtovabbMs, 0.8 * ms);
  FSiklasOra.start();
  bool mozog = false;
  FSiklasok.resize(hova.size());
  for (std::size_t i = 0; i < hova.size(); ++i) {
    std::vector<QPointF>& ut = FSiklasok[i].ut;
    ut.push_back(honnan[i]);
    // Between the street and the bar the way goes through the door.
    const bool kint = elozo.alakok[i].hely == THelyFajta::Nagyvilag;
    const bool bent = FJelenet.alakok[i].hely == THelyFajta::Uzlet;
    if ((kint && bent) || (elozo.alakok[i].hely == THelyFajta::Uzlet &&
                           FJelenet.alakok[i].hely == THelyFajta::Nagyvilag))
      ut.push_back(FTerkep->Ajto() + QPointF(0, 20));
    ut.push_back(hova[i]);
    mozog = mozog || honnan[i] != hova[i];
  }
  if (!mozog)
    FSiklasok.clear();
}

double TLatkepRajz::Resz() const {
  if (FSiklasok.empty() || FSiklasIdo <= 0)
    return 1;
  const double t = std::min(static_cast<double>(FSiklasOra.elapsed()) / FSiklasIdo, 1.0);
  return QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(t);
}

std::vector<QPointF> TLatkepRajz::Most() const {
  if (FSiklasok.empty() || FSiklasok.size() != FCelok.size())
    return FCelok;
  const double resz = Resz();
  std::vector<QPointF> helyek;
  for (const TSiklas& s : FSiklasok)
    helyek.push_back(UtMenten(s.ut, resz));
  return helyek;
}

void TLatkepRajz::Utem() {
  if (!FSiklasok.empty() && Resz() >= 1)
    FSiklasok.clear();
  if (FKimenetLatszik && FKimenetOra.elapsed() > cKimenetMs)
    FKimenetLatszik = false;
  if (FSiklasok.empty() && !FKimenetLatszik)
    FIdozito.stop();
  update();
}

QTransform TLatkepRajz::Atvitel() const {
  if (!FTerkep)
    return {};
  const QRectF v = FTerkep->Vaszon();
  const double arany = std::min(width() / v.width(), height() / v.height());
  QTransform t;
  t.translate((width() - v.width() * arany) / 2, 0);
  t.scale(arany, arany);
  return t;
}

void TLatkepRajz::resizeEvent(QResizeEvent* esemeny) {
  QWidget::resizeEvent(esemeny);
  const bool fekvo = TLatkepTerkep::Fekvo(width(), height());
  if (FTerkep && fekvo != (FTerkep->Vaszon().width() >= FTerkep->Vaszon().height())) {
    FSiklasok.clear();
    Terkep();
  }
}

void TLatkepRajz::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), cPapir);
  p.setRenderHint(QPainter::Antialiasing);
  if (!FTerkep) {
    Szoveg(p, rect(), Q("Nincs futó játék"), Betu(16, true), cHalvany);
    return;
  }
  p.setTransform(Atvitel());
  Rajzol(p);
}

void TLatkepRajz::Rajzol(QPainter& p) const {
  const TLatkepTerkep& t = *FTerkep;
  Szoveg(p, t.Fejlec().adjusted(14, 0, 0, 0), Q("Lépés: %1").arg(FJelenet.lepes), Betu(17, true),
         cTinta, Qt::AlignLeft | Qt::AlignVCenter);
  Utca(p, t);
  Uzlet(p, t, FJelenet);
  Pince(p, t, FJelenet);
  Szakbolt(p, t, FJelenet);
  Alakok(p, Most());
  Kimenet(p);
}

void TLatkepRajz::Alakok(QPainter& p, const std::vector<QPointF>& helyek) const {
  const std::vector<std::size_t> sorrend = Sorrend(FJelenet);
  for (std::size_t i : sorrend) {
    const TAlak& a = FJelenet.alakok[i];
    const QPointF lab = helyek[i];
    const bool kint = a.hely == THelyFajta::Nagyvilag;
    const bool fokusz = static_cast<int>(i) == FFokusz && hasFocus();
    if (fokusz) {
      p.setPen(QPen(QColor(0x3a, 0x7b, 0xd5), 2, Qt::DashLine));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(lab.x() - 18, lab.y() - cAlakMagas - 4, 36, cAlakMagas + 22), 6, 6);
    }
    Figura(p, lab, a, AlakSzin(a, i), kint && a.fajta == TAlakFajta::Vendeg);
    if (a.fajta == TAlakFajta::Vendeg) {
      Alkohol(p, lab, a, kint);
      if (a.rendelesek > 0)
        Rendelesek(p, lab, a.rendelesek);
      if (a.tavozik)
        Tavozik(p, lab);
    }
    if (a.fajta == TAlakFajta::Vinkor) {
      Jegyzet(p, lab, a);
    } else {
      Nev(p, lab, Q(a.nev), kint && a.fajta == TAlakFajta::Vendeg, a.fajta == TAlakFajta::Ellenor);
      if (a.fajta == TAlakFajta::Ellenor)
        Szoveg(p, QRectF(lab.x() - cNevSzeles / 2, lab.y() + 15, cNevSzeles, 14), Q(a.hangulat),
               Betu(11), HangulatSzin(a.hangulat));
    }
  }
  // The bubbles over every figure; the one hovered or focused open, last.
  const int nyitott = FAlatta >= 0 ? FAlatta : hasFocus() ? FFokusz : -1;
  for (std::size_t i : sorrend)
    if (!FJelenet.alakok[i].beszed.empty() && static_cast<int>(i) != nyitott)
      Buborek(p, helyek[i], Beszed(FJelenet.alakok[i]), FTerkep->Vaszon(), false);
  if (nyitott >= 0 && !FJelenet.alakok[static_cast<std::size_t>(nyitott)].beszed.empty()) {
    const auto n = static_cast<std::size_t>(nyitott);
    Buborek(p, helyek[n], Beszed(FJelenet.alakok[n]), FTerkep->Vaszon(), true);
  }
}

// A new inspection's outcome, fading out in the header.
void TLatkepRajz::Kimenet(QPainter& p) const {
  if (!FKimenetLatszik || !FJelenet.ellenorzes)
    return;
  const TEllenorzesKimenet& k = *FJelenet.ellenorzes;
  QString szoveg = Q("Ellenőrzés: kiüríttette az üzletet");
  QColor szin = cHalvany;
  if (k.fajta == TEllenorzesFajta::Buntetes) {
    szoveg = Q("Büntetés: %1").arg(k.osszeg);
    szin = cRossz;
  } else if (k.fajta == TEllenorzesFajta::Jutalom) {
    szoveg = Q("Jutalom: %1").arg(k.osszeg);
    szin = cJo;
  }
  const double eltelt = static_cast<double>(FKimenetOra.elapsed()) / cKimenetMs;
  p.setOpacity(std::clamp(1.0 - std::max(eltelt - 0.7, 0.0) / 0.3, 0.0, 1.0));
  const QRectF fejlec = FTerkep->Fejlec();
  const QRectF pirula(fejlec.right() - 290, fejlec.top() + 7, 276, 26);
  p.setPen(Qt::NoPen);
  p.setBrush(szin);
  p.drawRoundedRect(pirula, 13, 13);
  Szoveg(p, pirula, szoveg, Betu(14, true), Qt::white);
  p.setOpacity(1);
}

int TLatkepRajz::AlakItt(QPointF pont) const {
  if (!FTerkep)
    return -1;
  const QPointF hol = Atvitel().inverted().map(pont);
  const std::vector<QPointF> helyek = Most();
  const std::vector<std::size_t> sorrend = Sorrend(FJelenet);
  for (auto it = sorrend.rbegin(); it != sorrend.rend(); ++it) {
    const QPointF lab = helyek[*it];
    if (QRectF(lab.x() - 16, lab.y() - cAlakMagas - 2, 32, cAlakMagas + 18).contains(hol))
      return static_cast<int>(*it);
  }
  return -1;
}

TJelenetCel TLatkepRajz::CelItt(QPointF pont) const {
  const int alak = AlakItt(pont);
  if (alak >= 0)
    return FJelenet.alakok[static_cast<std::size_t>(alak)].cel;
  if (!FTerkep)
    return {};
  const QPointF hol = Atvitel().inverted().map(pont);
  for (std::size_t i = 0; i < FJelenet.borok.size() && i < 6; ++i)
    if (FTerkep->Palack(static_cast<int>(i)).contains(hol))
      return FJelenet.borok[i].cel;
  for (std::size_t i = 0; i < FJelenet.kellekek.size() && i < 4; ++i)
    if (FTerkep->Kellek(static_cast<int>(i)).contains(hol))
      return FJelenet.kellekek[i].cel;
  return {};
}

QPointF TLatkepRajz::AlakHelye(std::size_t index) const {
  const std::vector<QPointF> helyek = Most();
  if (index >= helyek.size())
    return {};
  return Atvitel().map(helyek[index] - QPointF(0, cTest + cFej));
}

void TLatkepRajz::mousePressEvent(QMouseEvent* esemeny) {
  const TJelenetCel cel = CelItt(esemeny->position());
  if (esemeny->button() == Qt::LeftButton && cel.fajta != TJelenetCelFajta::Nincs && FKattintas)
    FKattintas(cel);
  QWidget::mousePressEvent(esemeny);
}

void TLatkepRajz::mouseMoveEvent(QMouseEvent* esemeny) {
  const int alatta = AlakItt(esemeny->position());
  if (alatta != FAlatta) {
    FAlatta = alatta;
    update();
  }
  setCursor(CelItt(esemeny->position()).fajta != TJelenetCelFajta::Nincs ? Qt::PointingHandCursor
                                                                         : Qt::ArrowCursor);
}

void TLatkepRajz::leaveEvent(QEvent* esemeny) {
  FAlatta = -1;
  update();
  QWidget::leaveEvent(esemeny);
}

// The arrow keys walk the persons; Space clicks the one in focus.
void TLatkepRajz::keyPressEvent(QKeyEvent* esemeny) {
  const int db = static_cast<int>(FJelenet.alakok.size());
  switch (esemeny->key()) {
  case Qt::Key_Right:
  case Qt::Key_Down:
    if (db > 0)
      FFokusz = (FFokusz + 1) % db;
    break;
  case Qt::Key_Left:
  case Qt::Key_Up:
    if (db > 0)
      FFokusz = (FFokusz + db - 1) % db;
    break;
  case Qt::Key_Space:
    if (FFokusz >= 0 && FFokusz < db && FKattintas)
      FKattintas(FJelenet.alakok[static_cast<std::size_t>(FFokusz)].cel);
    return;
  default:
    return QWidget::keyPressEvent(esemeny);
  }
  update();
}

QString TLatkepRajz::Tipp(QPointF pont) const {
  const int alak = AlakItt(pont);
  if (alak >= 0) {
    const TAlak& a = FJelenet.alakok[static_cast<std::size_t>(alak)];
    QString tipp = Q(a.nev);
    if (a.fajta == TAlakFajta::Vendeg)
      tipp += Q("\nRendelés: %1, alkohol: %2/10%3")
                  .arg(a.rendelesek)
                  .arg(a.alkohol)
                  .arg(a.tavozik ? Q(", távozik") : QString());
    for (const std::string& sor : a.beszed)
      tipp += "\n" + Q(sor);
    return tipp;
  }
  const QPointF hol = FTerkep ? Atvitel().inverted().map(pont) : QPointF();
  const auto keszlet = [&](const std::vector<TKeszletSzint>& lista, auto doboz) -> QString {
    for (std::size_t i = 0; i < lista.size(); ++i)
      if (doboz(static_cast<int>(i)).contains(hol))
        return Q("%1: %2 %3").arg(Q(lista[i].nev)).arg(lista[i].menny).arg(Q(lista[i].egyseg));
    return {};
  };
  if (!FTerkep)
    return {};
  QString tipp = keszlet(FJelenet.borok, [&](int i) { return FTerkep->Palack(i); });
  if (tipp.isEmpty())
    tipp = keszlet(FJelenet.kellekek, [&](int i) { return FTerkep->Kellek(i); });
  if (tipp.isEmpty())
    tipp = keszlet(FJelenet.hordok, [&](int i) { return FTerkep->Hordo(i); });
  return tipp;
}

bool TLatkepRajz::event(QEvent* esemeny) {
  if (esemeny->type() == QEvent::ToolTip) {
    auto* sugo = static_cast<QHelpEvent*>(esemeny);
    const QString tipp = Tipp(sugo->pos());
    if (tipp.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(sugo->globalPos(), tipp, this);
    return true;
  }
  return QWidget::event(esemeny);
}
