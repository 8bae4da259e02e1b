/*
 * Builds the windows' fonts and looks. Betu gives Liberation Sans by pixel height, ListaKinezet
 * applies the list font and colours, and KeskenyitveIr narrows a label's font until its text fits.
 */
#include "gui/look/Megjelenes.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

QFont Betu(int magassag, bool felkover) {
  QFont betu(QStringLiteral("Liberation Sans"));
  betu.setStyleHint(QFont::SansSerif);
  betu.setPixelSize(magassag);
  betu.setBold(felkover);
  return betu;
}

void Kitolt(QWidget& mezo, const QColor& szin) {
  QPalette paletta = mezo.palette();
  paletta.setColor(QPalette::Base, szin);
  mezo.setPalette(paletta);
}

QFont ListaBetu() {
  QFont betu = Betu(11);
  betu.setStretch(cListaSzukites);
  return betu;
}

void ListaKinezet(QAbstractScrollArea& lista) {
  Kitolt(lista, cGorgetoSzin);
  lista.setFont(ListaBetu());
  lista.setFrameShape(QFrame::NoFrame);
  lista.setFocusPolicy(Qt::ClickFocus);
  lista.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void KeskenyitveIr(QLabel& felirat, const QString& szoveg) {
  const int hely = felirat.contentsRect().width();
  QFont betu = felirat.parentWidget()->font();
  // The first check uses the parent's font unchanged. After that the stretch steps 95, 90, down to
  // 50, stopping at the first that fits; at 50 the text is set even if still too wide.
  for (int nyujtas = 95; QFontMetrics(betu).horizontalAdvance(szoveg) > hely && nyujtas >= 50;
       nyujtas -= 5)
    betu.setStretch(nyujtas);
  felirat.setFont(betu);
  felirat.setText(szoveg);
}
