/*
 * Paints the picture's one-line texts and notes each painted box in the store. Szoveg elides and
 * lays out its text anew on every call. Kesz lays a text out once for each font size, boldness,
 * width and text, and keeps the result. Ir draws from that kept layout.
 */
#include "gui/latkep/LatkepToll.h"

#include <QFontMetricsF>
#include <QPainter>

void Feljegyez(TTar& tar, const QRectF& doboz, const QString& szoveg) {
  tar.foglalt.push_back(doboz);
  if (tar.feliratok)
    tar.feliratok->push_back({doboz, szoveg});
}

void Szoveg(QPainter& p, TTar& tar, const QRectF& hely, const QString& szoveg, const QFont& betu,
            const QColor& szin, Qt::Alignment igazitas) {
  p.setFont(betu);
  p.setPen(szin);
  const QFontMetricsF m(betu);
  const QString kiirt = m.elidedText(szoveg, Qt::ElideRight, hely.width());
  QRectF doboz;
  p.drawText(hely, static_cast<int>(igazitas), kiirt, &doboz);
  Feljegyez(tar, doboz, kiirt);
}

const QStaticText& Kesz(QPainter& p, TTar& tar, const QString& szoveg, const QFont& betu,
                        double szeles) {
  // The width is truncated to whole units, so widths 120.3 and 120.9 share one entry.
  const QString kulcs = QString("%1|%2|%3|%4")
                            .arg(betu.pixelSize())
                            .arg(betu.bold())
                            .arg(static_cast<int>(szeles))
                            .arg(szoveg);
  auto it = tar.szovegek.constFind(kulcs);
  if (it == tar.szovegek.constEnd()) {
    // Past 2000 entries the whole store is emptied rather than trimmed.
    if (tar.szovegek.size() > 2000)
      tar.szovegek.clear();
    // Most texts are short enough to be seen to fit without measuring.
    const QFontMetricsF m(betu);
    // maxWidth times the character count bounds the text's width from above: 8 characters at a
    // maxWidth of 12 give 96, which is at most 120, so the text is kept uncut without measuring.
    QStaticText kesz(m.maxWidth() * static_cast<double>(szoveg.size()) <= szeles
                         ? szoveg
                         : m.elidedText(szoveg, Qt::ElideRight, szeles));
    kesz.setTextFormat(Qt::PlainText);
    // The layout is prepared for the painter's current transform.
    kesz.prepare(p.transform(), betu);
    it = tar.szovegek.insert(kulcs, kesz);
  }
  return *it;
}

QRectF Ir(QPainter& p, TTar& tar, const QRectF& hely, const QString& szoveg, const QFont& betu,
          const QColor& szin, Qt::Alignment igazitas) {
  const QStaticText& kesz = Kesz(p, tar, szoveg, betu, hely.width());
  const QSizeF meret = kesz.size();
  // Any alignment without AlignLeft, AlignRight included, centres the text across; it is always
  // centred vertically.
  const double x =
      (igazitas & Qt::AlignLeft) ? hely.left() : hely.left() + (hely.width() - meret.width()) / 2;
  p.setFont(betu);
  p.setPen(szin);
  const QPointF hol(x, hely.top() + (hely.height() - meret.height()) / 2);
  p.drawStaticText(hol, kesz);
  Feljegyez(tar, QRectF(hol, meret), kesz.text());
  return {hol, meret};
}
