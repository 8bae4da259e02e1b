/*
 * Paints a grid of cells numbered row by row (cell = row × columns + column) between row labels,
 * column labels and a colour scale. Tengelyek sets the axes and clears every figure; SetErtekek
 * then supplies the figures, descriptions and scale title. Each paint takes the colour range from
 * the figures present. Hover and the arrow keys share one selected cell through Kijelol, which
 * emits Mutat with that cell's description.
 */
#include "gui/experiment/HoTerkep.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {

// Margins around the grid in pixels: left for the row labels, bottom for the column labels and
// column title, top for the row title, right for the colour scale and its numbers.
constexpr int cBal = 110, cAlul = 60, cFelul = 10, cSkala = 90;

// Whole figures print with no decimals and others with two: 3.0 gives "3", 2.5 gives "2.50".
QString CellaSzam(double ertek) { return QString::number(ertek, 'f', ertek == int(ertek) ? 0 : 2); }

} // namespace

THoTerkep::THoTerkep(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(300, 200);
  setAccessibleName(QString::fromUtf8("Hőtérkép"));
}

void THoTerkep::Tengelyek(const QString& sorCim, const QStringList& sorok, const QString& oszlopCim,
                          const QStringList& oszlopok) {
  FSorCim = sorCim;
  FOszlopCim = oszlopCim;
  FSorok = sorok;
  FOszlopok = oszlopok;
  // Every cell starts with no figure, so it paints as "-" until SetErtekek is called. The
  // descriptions and the selected cell are reset along with the axes.
  FErtekek.assign(static_cast<std::size_t>(sorok.size() * oszlopok.size()), std::nullopt);
  FLeirasok.clear();
  FKijelolt = -1;
  update();
}

void THoTerkep::SetErtekek(std::vector<std::optional<double>> ertekek, QStringList leirasok,
                           const QString& skala) {
  FErtekek = std::move(ertekek);
  FLeirasok = std::move(leirasok);
  FSkala = skala;
  update();
}

QRect THoTerkep::Racs() const {
  return QRect(cBal, cFelul, std::max(width() - cBal - cSkala, 10),
               std::max(height() - cFelul - cAlul, 10));
}

int THoTerkep::Cella(QPoint hol) const {
  const QRect r = Racs();
  if (!r.contains(hol) || FSorok.empty() || FOszlopok.empty())
    return -1;
  // Scales the offset into the grid to a column. With width 300 and 4 columns, x offset 150 falls
  // in column 150*4/300 = 2. Rows work the same way.
  const int oszlop = (hol.x() - r.left()) * int(FOszlopok.size()) / r.width();
  const int sor = (hol.y() - r.top()) * int(FSorok.size()) / r.height();
  return sor * int(FOszlopok.size()) + oszlop;
}

QRect THoTerkep::CellaTeglalap(int cella) const {
  const QRect r = Racs();
  const int n = int(FOszlopok.size()), m = int(FSorok.size());
  const int sor = cella / n, oszlop = cella % n;
  // Edges come from the same proportional formula as Cella, so neighbouring cells meet without
  // gaps. With the grid at 110, width 300 and 4 columns, column 1 spans 185 to 259.
  const int x0 = r.left() + oszlop * r.width() / n, x1 = r.left() + (oszlop + 1) * r.width() / n;
  const int y0 = r.top() + sor * r.height() / m, y1 = r.top() + (sor + 1) * r.height() / m;
  return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

// From a pale yellow to a deep red: light is low, dark is high.
QColor THoTerkep::Szin(double arany) const {
  const auto a = float(arany);
  return QColor::fromHsvF(0.16f - 0.16f * a, 0.15f + 0.8f * a, 1.0f - 0.35f * a);
}

void THoTerkep::Skala(QPainter& festo, QRect hely, double also, double felso) const {
  // Fills one pixel row at a time, the bottom row at ratio 0 and the top row at 1. The max keeps a
  // one-pixel scale from dividing by zero.
  for (int y = 0; y < hely.height(); ++y)
    festo.fillRect(hely.left(), hely.bottom() - y, hely.width(), 1,
                   Szin(double(y) / std::max(hely.height() - 1, 1)));
  festo.setPen(palette().color(QPalette::WindowText));
  festo.drawRect(hely);
  for (int i = 0; i <= 4; ++i) {
    const int y = hely.bottom() - i * hely.height() / 4;
    const double ertek = also + (felso - also) * i / 4;
    festo.drawText(hely.right() + 4, y + 4,
                   felso - also >= 100 ? QString::number(ertek, 'f', 0) : CellaSzam(ertek));
  }
  festo.drawText(QRect(hely.left() - 10, 0, cSkala, cFelul + 2), Qt::AlignLeft, FSkala);
}

void THoTerkep::paintEvent(QPaintEvent*) {
  QPainter festo(this);
  festo.fillRect(rect(), palette().color(QPalette::Base));
  if (FSorok.empty() || FOszlopok.empty())
    return;
  // The colour range is taken anew on each paint from the cells that have a figure. When no cell
  // has one, no scale is drawn.
  double also = 0, felso = 0;
  bool van = false;
  for (const std::optional<double>& e : FErtekek)
    if (e) {
      also = van ? std::min(also, *e) : *e;
      felso = van ? std::max(felso, *e) : *e;
      van = true;
    }
  const QColor szoveg = palette().color(QPalette::WindowText);
  for (int c = 0; c < int(FErtekek.size()); ++c) {
    const QRect t = CellaTeglalap(c);
    const std::optional<double>& e = FErtekek[std::size_t(c)];
    // When all figures are equal the ratio stays at 0.5, the middle of the scale. A cell without a
    // figure takes the window colour.
    const double arany = e && felso > also ? (*e - also) / (felso - also) : 0.5;
    festo.fillRect(t, e ? Szin(arany) : palette().color(QPalette::Window));
    festo.setPen(c == FKijelolt ? QPen(szoveg, 3) : QPen(szoveg));
    festo.drawRect(t);
    // Light text on the dark end of the scale.
    festo.setPen(e && arany > 0.6 ? Qt::white : szoveg);
    festo.drawText(t, Qt::AlignCenter, e ? CellaSzam(*e) : QString("-"));
  }
  festo.setPen(szoveg);
  const QRect r = Racs();
  for (int s = 0; s < int(FSorok.size()); ++s) {
    const QRect t = CellaTeglalap(s * int(FOszlopok.size()));
    festo.drawText(QRect(0, t.top(), cBal - 6, t.height()), Qt::AlignRight | Qt::AlignVCenter,
                   FSorok[s]);
  }
  for (int o = 0; o < int(FOszlopok.size()); ++o) {
    const QRect t = CellaTeglalap(o);
    festo.drawText(QRect(t.left(), r.bottom() + 4, t.width(), 20), Qt::AlignCenter, FOszlopok[o]);
  }
  festo.drawText(QRect(r.left(), r.bottom() + 26, r.width(), 20), Qt::AlignCenter, FOszlopCim);
  festo.drawText(QRect(0, r.top() - cFelul, cBal, cFelul + 2), Qt::AlignLeft, FSorCim);
  if (van)
    Skala(festo, QRect(r.right() + 16, r.top() + 20, 18, r.height() - 20), also, felso);
}

void THoTerkep::Kijelol(int cella) {
  FKijelolt = cella;
  update();
  // The cell is highlighted even without a description, but Mutat is emitted only for a cell that
  // has one.
  if (cella >= 0 && cella < FLeirasok.size())
    emit Mutat(FLeirasok[cella]);
}

void THoTerkep::mouseMoveEvent(QMouseEvent* esemeny) {
  const int cella = Cella(esemeny->position().toPoint());
  if (cella < 0 || cella >= FLeirasok.size()) {
    QToolTip::hideText();
    return;
  }
  QToolTip::showText(esemeny->globalPosition().toPoint(), FLeirasok[cella], this);
  Kijelol(cella);
}

void THoTerkep::keyPressEvent(QKeyEvent* esemeny) {
  const int n = int(FOszlopok.size()), db = int(FErtekek.size());
  const int lepes = esemeny->key() == Qt::Key_Right  ? 1
                    : esemeny->key() == Qt::Key_Left ? -1
                    : esemeny->key() == Qt::Key_Down ? n
                    : esemeny->key() == Qt::Key_Up   ? -n
                                                     : 0;
  if (lepes == 0 || db == 0) {
    QWidget::keyPressEvent(esemeny);
    return;
  }
  // With no selection, any arrow selects cell 0. Otherwise the step is clamped to the cells, so
  // Right at a row's end moves to the next row's first cell (with 3 columns, 2 becomes 3), and Up
  // on the top row goes to cell 0.
  Kijelol(std::clamp(FKijelolt < 0 ? 0 : FKijelolt + lepes, 0, db - 1));
}
