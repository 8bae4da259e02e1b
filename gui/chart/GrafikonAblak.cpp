#include "gui/chart/GrafikonAblak.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QShortcut>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "core/file/FajlIro.h"
#include "core/series/VodrosSorozat.h"

namespace {

QString Q(const char* szoveg) { return QString::fromUtf8(szoveg); }

struct TVonalLeiras {
  const char* nev;
  QColor szin;
  int tengely; // the value axis, by cTengelyek
};

constexpr int cPenz = 0;
// The painting that follows a redraw costs about as much again, in a turn
// of the event loop of its own.
constexpr qint64 cKoltsegSzorzo = 10;

// The money on the left; the bar's tens of liters and the cellar's tens of
// thousands each on a scale of its own on the right, in its line's colour.
struct TTengelyLeiras {
  const char* cim;
  Qt::Alignment hol;
  QColor szin;
};
const TTengelyLeiras cTengelyek[3] = {
    {"Pénz", Qt::AlignLeft, Qt::black},
    {"Bor az üzletben (liter)", Qt::AlignRight, QColor(0x8b, 0x1a, 0x4a)},
    {"Bor a pincében (liter)", Qt::AlignRight, QColor(0x6a, 0x3d, 0x9a)},
};

const TVonalLeiras cVonalak[cMennyisegSzam] = {
    {"Vinkor pénze", QColor(0x1f, 0x5f, 0xbf), 0},
    {"Vendégek pénze", QColor(0xe0, 0x8a, 0x00), 0},
    {"Bor az üzletben", cTengelyek[1].szin, 1},
    {"Bor a pincében", cTengelyek[2].szin, 2},
};

// By TEllenorzesFajta.
const TVonalLeiras cJelek[3] = {
    {"Ellenőrzés: semmi", QColor(0x80, 0x80, 0x80), 0},
    {"Ellenőrzés: büntetés", QColor(0xd0, 0x10, 0x10), 0},
    {"Ellenőrzés: jutalom", QColor(0x10, 0xa0, 0x10), 0},
};

QValueAxis* Tengely(QChart& grafikon, const char* cim, Qt::Alignment hol) {
  auto* tengely = new QValueAxis;
  tengely->setTitleText(Q(cim));
  tengely->setLabelFormat("%.0f");
  // Ticks at whole multiples from 0, so no two labels read the same.
  tengely->setTickType(QValueAxis::TicksDynamic);
  tengely->setTickAnchor(0);
  tengely->setTickInterval(1);
  tengely->setRange(0, 1);
  grafikon.addAxis(tengely, hol);
  return tengely;
}

// The next of 1, 2, 5, 10, 20, ... from x up: a range that moves only now
// and then, since every move redraws every line.
double Kerek(double x) {
  double lepcso = 1;
  while (lepcso < x)
    for (double szorzo : {2.0, 2.5, 2.0})
      if (lepcso < x)
        lepcso *= szorzo;
  return lepcso;
}

// 0 always in sight, and room above the highest value; about five ticks,
// a whole number apart.
// Neither the old nor the new range is ever crossed by the other's ticks.
void Tartomany(QValueAxis& tengely, double min, double max) {
  const double also = min < 0 ? -Kerek(-min) : 0.0, felso = Kerek(max);
  const double koz = Kerek((felso - also) / 5);
  if (koz > tengely.tickInterval())
    tengely.setTickInterval(koz);
  tengely.setRange(also, felso);
  tengely.setTickInterval(koz);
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

TGrafikonAblak::TGrafikonAblak(const TVodrosSorozat& sorozat, QWidget* parent)
    : QWidget(parent, Qt::Window), FSorozat(sorozat) {
  setObjectName("GrafikonAblak");
  setWindowTitle(Q("Vinkor - grafikon"));
  auto* grafikon = new QChart;
  grafikon->legend()->setAlignment(Qt::AlignBottom);
  FLepesTengely = Tengely(*grafikon, "Lépés", Qt::AlignBottom);
  for (std::size_t i = 0; i < FErtekTengelyek.size(); ++i) {
    FErtekTengelyek[i] = Tengely(*grafikon, cTengelyek[i].cim, cTengelyek[i].hol);
    FErtekTengelyek[i]->setLabelsColor(cTengelyek[i].szin);
    FErtekTengelyek[i]->setTitleBrush(cTengelyek[i].szin);
  }
  const auto tesz = [&](QXYSeries* sor, const TVonalLeiras& leiras) {
    sor->setName(Q(leiras.nev));
    sor->setColor(leiras.szin);
    grafikon->addSeries(sor);
    sor->attachAxis(FLepesTengely);
    sor->attachAxis(FErtekTengelyek.at(std::size_t(leiras.tengely)));
  };
  for (std::size_t i = 0; i < FVonalak.size(); ++i) {
    FVonalak[i] = new QLineSeries(grafikon);
    tesz(FVonalak[i], cVonalak[i]);
    connect(FVonalak[i], &QLineSeries::hovered, this,
            [this, i](QPointF pont, bool rajta) { Mutat(*FVonalak[i], pont, rajta); });
  }
  for (std::size_t i = 0; i < FJelek.size(); ++i) {
    FJelek[i] = new QScatterSeries(grafikon);
    FJelek[i]->setMarkerSize(6);
    FJelek[i]->setBorderColor(cJelek[i].szin);
    tesz(FJelek[i], cJelek[i]);
    connect(FJelek[i], &QScatterSeries::hovered, this,
            [this, i](QPointF pont, bool rajta) { Mutat(*FJelek[i], pont, rajta); });
  }
  FNezet = new QChartView(grafikon, this);
  FNezet->setRenderHint(QPainter::Antialiasing);
  FNezet->viewport()->installEventFilter(this);
  auto* bezar = new QShortcut(Qt::Key_Escape, this);
  connect(bezar, &QShortcut::activated, this, &QWidget::close);
  auto* kep = new QPushButton(Q("Mentés képként..."), this);
  kep->setObjectName("MentesKep");
  auto* csv = new QPushButton(Q("Mentés CSV-ként..."), this);
  csv->setObjectName("MentesCsv");
  connect(kep, &QPushButton::clicked, this, [this] { Ment(true); });
  connect(csv, &QPushButton::clicked, this, [this] { Ment(false); });
  auto* gombok = new QHBoxLayout;
  gombok->addStretch();
  gombok->addWidget(kep);
  gombok->addWidget(csv);
  auto* elrendezes = new QVBoxLayout(this);
  elrendezes->addWidget(FNezet);
  elrendezes->addLayout(gombok);
  resize(900, 560);
  FRajzolt = FSorozat.Valtozat() - 1;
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

// A bucket of one step is one point; a wider one draws its range as two
// points at its first step, so the line passes through every extreme.
void TGrafikonAblak::Frissit(bool takarekos) {
  if (!isVisible() || FRajzolt == FSorozat.Valtozat())
    return;
  if (takarekos && FOra.isValid() && FOra.nsecsElapsed() < cKoltsegSzorzo * FKoltseg)
    return;
  FOra.start();
  FRajzolt = FSorozat.Valtozat();
  std::array<QList<QPointF>, cMennyisegSzam> vonalak;
  std::array<QList<QPointF>, 3> jelek;
  for (const TVodor& vodor : FSorozat.Vodrok()) {
    const auto x = static_cast<double>(vodor.tol);
    for (std::size_t i = 0; i < vonalak.size(); ++i) {
      vonalak[i].append({x, static_cast<double>(vodor.min[i])});
      if (vodor.max[i] != vodor.min[i])
        vonalak[i].append({x, static_cast<double>(vodor.max[i])});
    }
    for (std::size_t i = 0; i < jelek.size(); ++i)
      if (vodor.ellenorzesek[i] > 0)
        jelek[i].append({x, static_cast<double>(vodor.max[cPenz])});
  }
  Tengelyek();
  for (std::size_t i = 0; i < vonalak.size(); ++i)
    FVonalak[i]->replace(vonalak[i]);
  for (std::size_t i = 0; i < jelek.size(); ++i)
    FJelek[i]->replace(jelek[i]);
  FKoltseg = FOra.nsecsElapsed();
}

void TGrafikonAblak::Tengelyek() {
  const auto& vodrok = FSorozat.Vodrok();
  Tartomany(*FLepesTengely, 0, vodrok.empty() ? 1.0 : double(vodrok.back().ig));
  std::array<double, 3> min{}, max{};
  for (const TVodor& vodor : vodrok)
    for (std::size_t i = 0; i < vodor.min.size(); ++i) {
      const auto t = std::size_t(cVonalak[i].tengely);
      min[t] = std::min(min[t], double(vodor.min[i]));
      max[t] = std::max(max[t], double(vodor.max[i]));
    }
  for (std::size_t t = 0; t < FErtekTengelyek.size(); ++t)
    Tartomany(*FErtekTengelyek[t], min[t], max[t] * 1.05);
}

// Shows the step and the value of the drawn point nearest the mouse.
void TGrafikonAblak::Mutat(const QXYSeries& sor, QPointF pont, bool rajta) {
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
  QToolTip::showText(QCursor::pos(), Q("%1\nLépés: %2\nÉrték: %3")
                                         .arg(sor.name())
                                         .arg(qint64(legjobb->x()))
                                         .arg(qint64(legjobb->y())));
}

bool TGrafikonAblak::MentKep(const QString& fajl, QString& hiba) const {
  QByteArray png;
  QBuffer puffer(&png);
  if (!puffer.open(QIODevice::WriteOnly) || !FNezet->grab().save(&puffer, "PNG")) {
    hiba = Q("a kép nem készíthető el");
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
      kep ? QFileDialog::getSaveFileName(this, Q("Mentés képként"), Q("vinkor-grafikon.png"),
                                         Q("PNG kép (*.png)"))
          : QFileDialog::getSaveFileName(this, Q("Mentés CSV-ként"), Q("vinkor-grafikon.csv"),
                                         Q("CSV fájl (*.csv)"));
  if (fajl.isEmpty())
    return;
  QString hiba;
  if (!(kep ? MentKep(fajl, hiba) : MentCsv(fajl, hiba)))
    QMessageBox::warning(this, windowTitle(), Q("A mentés nem sikerült: %1").arg(hiba));
}
