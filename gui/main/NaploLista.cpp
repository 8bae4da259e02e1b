#include "gui/main/NaploLista.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "gui/look/Megjelenes.h"

namespace {
constexpr int cBalMargo = 2;
}

TNaploLista::TNaploLista(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName("lbEvents");
  ListaKinezet(*this);
  verticalScrollBar()->setSingleStep(1);
}

void TNaploLista::SorHozzaad(const std::string& sor) {
  FSorok.push_back(QString::fromStdString(sor));
  Tartomany();
  viewport()->update();
}

void TNaploLista::ElsoTorol() {
  if (FSorok.empty())
    return;
  FSorok.pop_front();
  if (FKijelolt >= 0)
    --FKijelolt;
  Tartomany();
  viewport()->update();
}

void TNaploLista::Torol() {
  FSorok.clear();
  FKijelolt = -1;
  Tartomany();
  viewport()->update();
}

void TNaploLista::SetFelsoSor(int sor) { verticalScrollBar()->setValue(sor); }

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
