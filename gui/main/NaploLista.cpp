#include "gui/main/NaploLista.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "core/reader/Olvaso.h"
#include "gui/look/Megjelenes.h"

namespace {
constexpr int cBalMargo = 2;
}

TNaploLista::TNaploLista(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName("lbEvents");
  ListaKinezet(*this);
  verticalScrollBar()->setSingleStep(1);
}

void TNaploLista::SetOlvaso(const TOlvaso& olvaso) {
  FOlvaso = &olvaso;
  Frissit();
}

void TNaploLista::SorHozzaad(const std::string&) { Valtozott(); }

// The selection stays on its line while older lines go.
void TNaploLista::ElsoTorol() {
  if (FKijelolt >= 0)
    --FKijelolt;
  Valtozott();
}

void TNaploLista::Torol() {
  FKijelolt = -1;
  Valtozott();
}

void TNaploLista::SetFelsoSor(int sor) {
  if (FHalaszt)
    FFelsoSor = sor;
  else
    verticalScrollBar()->setValue(sor);
}

void TNaploLista::Valtozott() {
  if (!FHalaszt)
    Frissit();
}

void TNaploLista::Frissit() {
  Tartomany();
  if (FFelsoSor)
    verticalScrollBar()->setValue(*FFelsoSor);
  FFelsoSor.reset();
  viewport()->update();
}

int TNaploLista::SorSzam() const { return FOlvaso ? FOlvaso->NaploSorSzam() : 0; }

QString TNaploLista::Sor(int index) const {
  return FOlvaso ? QString::fromStdString(FOlvaso->NaploSor(index)) : QString();
}

int TNaploLista::FelsoSor() const { return verticalScrollBar()->value(); }

int TNaploLista::LathatoSorok() const { return viewport()->height() / cSorMagassag; }

// One scroll step per row; the last row can be scrolled up to the bottom.
void TNaploLista::Tartomany() {
  QScrollBar& gorgeto = *verticalScrollBar();
  gorgeto.setPageStep(std::max(1, LathatoSorok()));
  gorgeto.setRange(0, std::max(0, SorSzam() - LathatoSorok()));
}

void TNaploLista::paintEvent(QPaintEvent*) {
  QPainter festo(viewport());
  const int szelesseg = viewport()->width();
  const int utolso = std::min(SorSzam(), FelsoSor() + LathatoSorok() + 1);
  for (int i = FelsoSor(); i < utolso; ++i) {
    const QRect sor(0, (i - FelsoSor()) * cSorMagassag, szelesseg, cSorMagassag);
    const bool kijelolt = i == FKijelolt;
    if (kijelolt)
      festo.fillRect(sor, palette().highlight());
    festo.setPen(palette().color(kijelolt ? QPalette::HighlightedText : QPalette::Text));
    festo.drawText(sor.adjusted(cBalMargo, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Sor(i));
  }
}

void TNaploLista::resizeEvent(QResizeEvent* esemeny) {
  QAbstractScrollArea::resizeEvent(esemeny);
  Tartomany();
}

void TNaploLista::mousePressEvent(QMouseEvent* esemeny) {
  const int sor = FelsoSor() + esemeny->position().toPoint().y() / cSorMagassag;
  if (sor < SorSzam()) {
    FKijelolt = sor;
    viewport()->update();
  }
}
