#include "gui/chart/GrafikonAblak.h"

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QShortcut>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "core/file/FajlIro.h"
#include "core/series/Minta.h"
#include "core/series/VodrosSorozat.h"
#include "gui/look/Megjelenes.h"

namespace {

// The painting that follows a redraw costs about as much again, in a turn
// of the event loop of its own.
constexpr qint64 cKoltsegSzorzo = 10;

// The steps along the bottom; the money on the left; the bar's tens of
// liters and the cellar's tens of thousands each on a scale of its own on
// the right, in its line's colour. Titles short enough to stand whole
// beside a plot of the window's least height.
// The titles are the core's, by the same indices.
struct TTengelyLeiras {
  Qt::Alignment hol;
  QColor szin;
};
const TTengelyLeiras cTengelyek[4] = {
    {Qt::AlignBottom, Qt::black},
    {Qt::AlignLeft, Qt::black},
    {Qt::AlignRight, QColor(0x8b, 0x1a, 0x4a)},
    {Qt::AlignRight, QColor(0x6a, 0x3d, 0x9a)},
};

struct TVonalLeiras {
  QColor szin;
  std::size_t tengely; // by cTengelyek
};

const TVonalLeiras cVonalak[cMennyisegSzam] = {
    {QColor(0x1f, 0x5f, 0xbf), 1},
    {QColor(0xe0, 0x8a, 0x00), 1},
    {cTengelyek[2].szin, 2},
    {cTengelyek[3].szin, 3},
};
// Once a bucket holds many steps, each line fills the band between its
// minima and maxima. The bands are see-through and edged by their extremes
// drawn over them all; the wines first, so that the money stays in sight
// over them, and they under it.
constexpr int cRajzSorrend[cMennyisegSzam] = {3, 2, 1, 0};
constexpr int cSavAtlatszo = 35;

// The inspections' marks' colours, by TEllenorzesFajta.
const QColor cJelSzinek[3] = {QColor(0x80, 0x80, 0x80), QColor(0xd0, 0x10, 0x10),
                              QColor(0x10, 0xa0, 0x10)};

// Each outcome's marks in a row of its own along the plot's top, so that no
// outcome covers another; the lines' axes leave those rows free.
constexpr double cJelMeret = 8;
constexpr double cSav = cJelMeret + 3;
constexpr double cSavok = 3 * cSav + 4;
double SavKozep(std::size_t fajta) { return 2 + cSav * (static_cast<double>(fajta) + 0.5); }

QCategoryAxis* Tengely(QChart& grafikon, std::size_t t, std::string_view cim) {
  const TTengelyLeiras& leiras = cTengelyek[t];
  auto* tengely = new QCategoryAxis;
  tengely->setTitleText(Utf8Bol(cim));
  tengely->setTitleBrush(leiras.szin);
  tengely->setLabelsColor(leiras.szin);
  tengely->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  grafikon.addAxis(tengely, leiras.hol);
  return tengely;
}

// Every tick ends a category and is labelled at its value; the first
// category starts below the range, so that the lowest tick has its label.
void Beallit(QCategoryAxis& tengely, const TBeosztas& beosztas) {
  for (const QString& felirat : tengely.categoriesLabels())
    tengely.remove(felirat);
  tengely.setRange(beosztas.also, beosztas.felso);
  tengely.setStartValue(beosztas.also - 1);
  for (qsizetype i = 0; i < beosztas.jelek.size(); ++i)
    tengely.append(beosztas.feliratok[i], beosztas.jelek[i]);
}

QPixmap Jel(QColor szin, bool vonal) {
  QPixmap kep(18, 12);
  kep.fill(Qt::transparent);
  QPainter festo(&kep);
  festo.setRenderHint(QPainter::Antialiasing);
  if (vonal) {
    festo.setPen(QPen(szin, 3));
    festo.drawLine(1, 6, 17, 6);
  } else {
    festo.setPen(szin);
    festo.setBrush(szin);
    festo.drawEllipse(QPointF(9, 6), cJelMeret / 2, cJelMeret / 2);
  }
  return kep;
}

// What a redraw draws: a bucket of one step is one point; a wider one
// draws its range as two points at its first step, so the line passes
// through every extreme, and puts them on its edges too. A single point, as
// at Start or after a load, is drawn as a dot. The extents are by axis, 0
// always among them.
struct TPontok {
  std::array<QList<QPointF>, cMennyisegSzam> vonalak;
  std::array<std::array<QList<QPointF>, 2>, cMennyisegSzam> szelek; // maxima, minima
  std::array<QList<QPointF>, 3> jelek;
  std::array<double, 4> min{}, max{};
};

TPontok Pontok(const std::vector<TVodor>& vodrok, bool szeles) {
  TPontok p;
  for (const TVodor& vodor : vodrok) {
    const auto x = static_cast<double>(vodor.tol);
    for (std::size_t i = 0; i < p.vonalak.size(); ++i) {
      const auto min = static_cast<double>(vodor.min[i]), max = static_cast<double>(vodor.max[i]);
      p.vonalak[i].append({x, min});
      if (max != min)
        p.vonalak[i].append({x, max});
      if (szeles) {
        p.szelek[i][0].append({x, max});
        p.szelek[i][1].append({x, min});
      }
      const std::size_t t = cVonalak[i].tengely;
      p.min[t] = std::min(p.min[t], min);
      p.max[t] = std::max(p.max[t], max);
    }
    for (std::size_t i = 0; i < p.jelek.size(); ++i)
      if (vodor.ellenorzesek[i] > 0)
        p.jelek[i].append({x, SavKozep(i)});
  }
  p.max[0] = vodrok.empty() ? 1.0 : static_cast<double>(vodrok.back().ig);
  return p;
}

// Through the programs' one file writer, as every file they write.
bool Ir(const QString& fajl, const QByteArray& tartalom, QString& hiba) {
  std::string ok;
  if (AtomiIras(QFile::encodeName(fajl).toStdString(), tartalom.toStdString(), ok))
    return true;
  hiba = QString::fromStdString(ok);
  return false;
}

} // namespace

TGrafikonAblak::TGrafikonAblak(const TVodrosSorozat& sorozat, const TGrafikonFeliratok& feliratok,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), FSorozat(sorozat), FFeliratok(feliratok) {
  setObjectName("GrafikonAblak");
  setWindowTitle(Utf8Bol("Vinkor - grafikon"));
  auto* grafikon = new QChart;
  grafikon->legend()->hide(); // its own cuts the names where they do not fit
  grafikon->setMargins({6, 6, 6, 6});
  grafikon->layout()->setContentsMargins(0, 0, 0, 0);
  grafikon->setBackgroundRoundness(0);
  Sorozatok(*grafikon);
  connect(grafikon, &QChart::plotAreaChanged, this, &TGrafikonAblak::Tengelyek);
  FNezet = new QChartView(grafikon, this);
  FNezet->setRenderHint(QPainter::Antialiasing);
  FNezet->viewport()->installEventFilter(this);
  FNezet->setFrameShape(QFrame::NoFrame);
  FNezet->setMinimumHeight(150);
  auto* elrendezes = new QVBoxLayout(this);
  elrendezes->setContentsMargins(6, 6, 6, 6);
  elrendezes->addWidget(FNezet);
  elrendezes->addLayout(Alul());
  Billentyuk();
  resize(900, 580);
  FRajzolt = FSorozat.Valtozat() - 1;
}

// The axes, the lines in their drawing order, their edges over them all,
// and the marks last.
void TGrafikonAblak::Sorozatok(QChart& grafikon) {
  for (std::size_t t = 0; t < FTengelyek.size(); ++t)
    FTengelyek[t] = Tengely(grafikon, t, FFeliratok.tengelyek[t]);
  FSavok = new QValueAxis;
  FSavok->setReverse(true);
  FSavok->setVisible(false);
  grafikon.addAxis(FSavok, Qt::AlignLeft);
  const auto tesz = [&](QXYSeries* sor, std::string_view nev, QColor szin, QAbstractAxis* tengely) {
    sor->setName(Utf8Bol(nev));
    sor->setColor(szin);
    grafikon.addSeries(sor);
    sor->attachAxis(FTengelyek[0]);
    sor->attachAxis(tengely);
  };
  const auto vonal = [&](int i) {
    auto* sor = new QLineSeries(&grafikon);
    tesz(sor, FFeliratok.vonalak[i], cVonalak[i].szin, FTengelyek.at(cVonalak[i].tengely));
    // The band's points, also over its edges, which take the mouse from it.
    connect(sor, &QLineSeries::hovered, this,
            [this, i](QPointF pont, bool rajta) { Mutat(*FVonalak[i], pont, rajta, true); });
    return sor;
  };
  for (int i : cRajzSorrend)
    FVonalak[i] = vonal(i);
  for (int i : cRajzSorrend)
    for (QLineSeries*& szel : FSzelek[i])
      szel = vonal(i);
  for (std::size_t i = 0; i < FJelek.size(); ++i) {
    FJelek[i] = new QScatterSeries(&grafikon);
    FJelek[i]->setMarkerSize(cJelMeret);
    FJelek[i]->setBorderColor(cJelSzinek[i]);
    tesz(FJelek[i], FFeliratok.jelek[i], cJelSzinek[i], FSavok);
    connect(FJelek[i], &QScatterSeries::hovered, this,
            [this, i](QPointF pont, bool rajta) { Mutat(*FJelek[i], pont, rajta, false); });
  }
}

// The legend, and the saving buttons beside it.
QLayout* TGrafikonAblak::Alul() {
  auto* kep = new QPushButton(Utf8Bol("Mentés képként..."), this);
  kep->setObjectName("MentesKep");
  auto* csv = new QPushButton(Utf8Bol("Mentés CSV-ként..."), this);
  csv->setObjectName("MentesCsv");
  connect(kep, &QPushButton::clicked, this, [this] { Ment(true); });
  connect(csv, &QPushButton::clicked, this, [this] { Ment(false); });
  auto* gombok = new QVBoxLayout;
  gombok->addWidget(kep);
  gombok->addWidget(csv);
  auto* alul = new QHBoxLayout;
  alul->addWidget(FJelmagyarazat = Jelmagyarazat());
  alul->addStretch();
  alul->addLayout(gombok);
  return alul;
}

// Escape closes the window; Enter and F5 mean to the game what they mean in
// the main window, which takes them.
void TGrafikonAblak::Billentyuk() {
  const auto kulcs = [this](QKeySequence billentyu, auto kezelo) {
    connect(new QShortcut(billentyu, this), &QShortcut::activated, this, kezelo);
  };
  kulcs(Qt::Key_Escape, &QWidget::close);
  kulcs(Qt::Key_Return, &TGrafikonAblak::Leptetes);
  kulcs(Qt::Key_Enter, &TGrafikonAblak::Leptetes);
  kulcs(Qt::Key_F5, &TGrafikonAblak::FolyamatosKapcsolas);
}

// Two rows, the lines and the marks, that the window's layout never cuts.
QWidget* TGrafikonAblak::Jelmagyarazat() {
  auto* doboz = new QWidget(this);
  doboz->setObjectName("Jelmagyarazat");
  auto* sorok = new QVBoxLayout(doboz);
  sorok->setContentsMargins(0, 0, 0, 0);
  sorok->setSpacing(2);
  const auto sor = [&] {
    auto* uj = new QHBoxLayout;
    uj->setSpacing(4);
    sorok->addLayout(uj);
    return uj;
  };
  const auto tesz = [&](QHBoxLayout& hova, QColor szin, bool vonal, std::string_view nev) {
    auto* jel = new QLabel(doboz);
    jel->setPixmap(Jel(szin, vonal));
    hova.addWidget(jel);
    hova.addWidget(new QLabel(Utf8Bol(nev), doboz));
    hova.addSpacing(8);
  };
  QHBoxLayout& vonalak = *sor();
  for (int i = 0; i < cMennyisegSzam; ++i)
    tesz(vonalak, cVonalak[i].szin, true, FFeliratok.vonalak[i]);
  vonalak.addStretch();
  QHBoxLayout& jelek = *sor();
  jelek.addWidget(new QLabel(Utf8Bol(FFeliratok.jelCim), doboz));
  for (int i = 0; i < 3; ++i)
    tesz(jelek, cJelSzinek[i], false, EllenorzesNev(static_cast<TEllenorzesFajta>(i)));
  jelek.addStretch();
  return doboz;
}

// The view asks its scene for a tooltip when the mouse rests; it has none,
// and its answer would hide the point's.
bool TGrafikonAblak::eventFilter(QObject* cel, QEvent* esemeny) {
  if (cel == FNezet->viewport() && esemeny->type() == QEvent::ToolTip)
    return true;
  return QWidget::eventFilter(cel, esemeny);
}

void TGrafikonAblak::showEvent(QShowEvent* esemeny) {
  QWidget::showEvent(esemeny);
  Frissit();
}

void TGrafikonAblak::Frissit(bool takarekos) {
  if (!isVisible() || FRajzolt == FSorozat.Valtozat())
    return;
  if (takarekos && FOra.isValid() && FOra.nsecsElapsed() < cKoltsegSzorzo * FKoltseg)
    return;
  FOra.start();
  FRajzolt = FSorozat.Valtozat();
  FMagany = FSorozat.Vodrok().size() == 1;
  const bool szeles = FSorozat.Szelesseg() > 1;
  const TPontok pontok = Pontok(FSorozat.Vodrok(), szeles);
  FMin = pontok.min;
  FMax = pontok.max;
  Tengelyek();
  for (std::size_t i = 0; i < FVonalak.size(); ++i) {
    QColor szin = cVonalak[i].szin;
    szin.setAlpha(szeles ? cSavAtlatszo : 255);
    FVonalak[i]->setColor(szin);
    FVonalak[i]->replace(pontok.vonalak[i]);
    FVonalak[i]->setPointsVisible(FMagany);
    for (std::size_t j = 0; j < 2; ++j) {
      FSzelek[i][j]->replace(pontok.szelek[i][j]);
      FSzelek[i][j]->setVisible(szeles);
    }
  }
  for (std::size_t i = 0; i < FJelek.size(); ++i)
    FJelek[i]->replace(pontok.jelek[i]);
  FKoltseg = FOra.nsecsElapsed();
}

// As many ticks as stand apart on the plot at its size, so they are redone
// when it changes; the steps' labels by their width, the others' by their
// height.
void TGrafikonAblak::Tengelyek() {
  const QRectF ter = FNezet->chart()->plotArea();
  const double sugar = FVonalak[0]->markerSize() / 2 + FVonalak[0]->pen().widthF();
  for (std::size_t t = 0; t < FTengelyek.size(); ++t) {
    const QFontMetricsF betu(FTengelyek[t]->labelsFont());
    TBeosztas beosztas =
        t == 0 ? Beosztas(FMin[t], FMax[t], ter.width(), 0,
                          [&](const QString& felirat) {
                            return betu.horizontalAdvance(felirat) + 2 * betu.averageCharWidth();
                          })
               : Beosztas(FMin[t], FMax[t], ter.height(), cSavok,
                          [&](const QString&) { return 2 * betu.height(); });
    // The steps run on past their last tick, whose label then stands inside
    // the plot, clear of the right axes' lowest labels.
    if (const double vege =
            betu.horizontalAdvance(beosztas.feliratok.back()) / 2 + betu.averageCharWidth();
        t == 0 && ter.width() > 2 * vege)
      beosztas.felso += (beosztas.felso - beosztas.also) * vege / (ter.width() - vege);
    // A lone point stands at the axes' low ends, where the plot would cut
    // its dot in half: they start a dot's radius (and outline) lower.
    if (const double hossz = t == 0 ? ter.width() : ter.height(); FMagany && hossz > 2 * sugar)
      beosztas.also -= (beosztas.felso - beosztas.also) * sugar / (hossz - sugar);
    if (!(beosztas == FBeosztasok[t])) {
      Beallit(*FTengelyek[t], beosztas);
      FBeosztasok[t] = beosztas;
    }
  }
  FSavok->setRange(0, std::max(1.0, ter.height()));
}

// Shows the step and the value of the drawn point nearest the mouse; a
// mark's row has no value to show.
void TGrafikonAblak::Mutat(const QXYSeries& sor, QPointF pont, bool rajta, bool ertekkel) {
  const QList<QPointF> pontok = sor.points();
  if (!rajta || pontok.isEmpty()) {
    QToolTip::hideText();
    return;
  }
  auto it = std::lower_bound(pontok.begin(), pontok.end(), pont.x(),
                             [](QPointF p, double x) { return p.x() < x; });
  if (it == pontok.end() || (it != pontok.begin() && pont.x() - (it - 1)->x() < it->x() - pont.x()))
    --it;
  // Of the points at that step (a bucket's minimum and maximum), the nearer.
  auto legjobb = it;
  for (auto j = pontok.begin(); j != pontok.end(); ++j)
    if (j->x() == it->x() && std::abs(j->y() - pont.y()) < std::abs(legjobb->y() - pont.y()))
      legjobb = j;
  QString tipp = Utf8Bol("%1\nLépés: %2").arg(sor.name()).arg(qint64(legjobb->x()));
  if (ertekkel)
    tipp += Utf8Bol("\nÉrték: %1").arg(qint64(legjobb->y()));
  QToolTip::showText(QCursor::pos(), tipp);
}

bool TGrafikonAblak::MentKep(const QString& fajl, QString& hiba) const {
  const QPixmap grafikon = FNezet->grab(), jelek = FJelmagyarazat->grab();
  const qreal arany = grafikon.devicePixelRatio();
  QImage kep(QSize(FNezet->width(), FNezet->height() + FJelmagyarazat->height()) * arany,
             QImage::Format_RGB32);
  kep.setDevicePixelRatio(arany);
  kep.fill(palette().color(QPalette::Window));
  {
    QPainter festo(&kep);
    festo.drawPixmap(0, 0, grafikon);
    festo.drawPixmap(0, FNezet->height(), jelek);
  }
  QByteArray png;
  QBuffer puffer(&png);
  if (!puffer.open(QIODevice::WriteOnly) || !kep.save(&puffer, "PNG")) {
    hiba = Utf8Bol("a kép nem készíthető el");
    return false;
  }
  return Ir(fajl, png, hiba);
}

bool TGrafikonAblak::MentCsv(const QString& fajl, QString& hiba) const {
  const std::string csv = VodrokCsv(FSorozat);
  return Ir(fajl, QByteArray(csv.data(), qsizetype(csv.size())), hiba);
}

void TGrafikonAblak::Ment(bool kep) {
  const QString fajl =
      kep ? QFileDialog::getSaveFileName(this, Utf8Bol("Mentés képként"),
                                         Utf8Bol("vinkor-grafikon.png"), Utf8Bol("PNG kép (*.png)"))
          : QFileDialog::getSaveFileName(this, Utf8Bol("Mentés CSV-ként"),
                                         Utf8Bol("vinkor-grafikon.csv"),
                                         Utf8Bol("CSV fájl (*.csv)"));
  if (fajl.isEmpty())
    return;
  QString hiba;
  if (!(kep ? MentKep(fajl, hiba) : MentCsv(fajl, hiba)))
    QMessageBox::warning(this, windowTitle(), Utf8Bol("A mentés nem sikerült: %1").arg(hiba));
}
