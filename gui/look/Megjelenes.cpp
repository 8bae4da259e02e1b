#include "gui/look/Megjelenes.h"

#include <QAbstractScrollArea>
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
