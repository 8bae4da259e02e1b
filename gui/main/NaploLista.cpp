/*
 * The event log is painted straight from the reader, one fixed-height row per line, with the
 * scroll bar's value as the top row. Tartomany sets the scroll range from the reader's line count
 * and the rows that fit. Frissit runs it, drops the selection when the reader's clear count
 * changes, and scrolls to the reader's top row. A click stores the chosen line in the reader's
 * absolute numbering, and Kijelolt turns it back into a row index for painting.
 */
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

// After the log has changed the list shows the top row the log keeps in
// sight; the user's scrolling stands until then. An emptied log drops the
// selection.
void TNaploLista::Frissit() {
  Tartomany();
  if (FOlvaso) {
    if (FOlvaso->NaploTorlesek() != FTorlesek) {
      FTorlesek = FOlvaso->NaploTorlesek();
      FKijelolt.reset();
    }
    verticalScrollBar()->setValue(FOlvaso->NaploFelso());
  }
  viewport()->update();
}

int TNaploLista::Kijelolt() const {
  if (!FKijelolt || !FOlvaso || *FKijelolt < FOlvaso->NaploElvetett())
    return -1;
  return static_cast<int>(*FKijelolt - FOlvaso->NaploElvetett());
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
  // With 50 lines and 20 visible rows the range is 0 to 30 and the page step is 20; with fewer
  // lines than rows the range is 0 to 0.
  gorgeto.setRange(0, std::max(0, SorSzam() - LathatoSorok()));
}

void TNaploLista::paintEvent(QPaintEvent*) {
  QPainter festo(viewport());
  const int szelesseg = viewport()->width();
  // One row more than fits fully is painted, so a partly visible bottom row is still drawn, and
  // the row count caps it.
  const int utolso = std::min(SorSzam(), FelsoSor() + LathatoSorok() + 1);
  for (int i = FelsoSor(); i < utolso; ++i) {
    const QRect sor(0, (i - FelsoSor()) * cSorMagassag, szelesseg, cSorMagassag);
    const bool kijelolt = i == Kijelolt();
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
  if (sor < SorSzam() && FOlvaso) {
    FKijelolt = FOlvaso->NaploElvetett() + static_cast<std::uint64_t>(sor);
    viewport()->update();
  }
}
