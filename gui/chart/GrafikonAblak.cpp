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
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "file/FajlIro.h"
#include "series/VodrosSorozat.h"

namespace {

QString Q(const char* szoveg) { return QString::fromUtf8(szoveg); }

struct TVonalLeiras {
  const char* nev;
  QColor szin;
  bool liter; // on the second axis
};

constexpr int cPenz = 0;
// The painting that follows a redraw costs about as much again, in a turn
// of the event loop of its own.
constexpr qint64 cKoltsegSzorzo = 10;

const TVonalLeiras cVonalak[cMennyisegSzam] = {
    {"Vinkor pénze", QColor(0x1f, 0x5f, 0xbf), false},
    {"Vendégek pénze", QColor(0xe0, 0x8a, 0x00), false},
    {"Bor az üzletben", QColor(0x8b, 0x1a, 0x4a), true},
    {"Bor a pincében", QColor(0x6a, 0x3d, 0x9a), true},
};

// By TEllenorzesFajta.
const TVonalLeiras cJelek[3] = {
    {"Ellenőrzés: semmi", QColor(0x80, 0x80, 0x80), false},
    {"Ellenőrzés: büntetés", QColor(0xd0, 0x10, 0x10), false},
    {"Ellenőrzés: jutalom", QColor(0x10, 0xa0, 0x10), false},
};

QValueAxis* Tengely(QChart& grafikon, const char* cim, Qt::Alignment hol) {
  auto* tengely = new QValueAxis;
  tengely->setTitleText(Q(cim));
  tengely->setLabelFormat("%.0f");
  tengely->setTickCount(6);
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

// 0 always in sight, and room above the highest value.
void Tartomany(QValueAxis& tengely, double min, double max) {
  tengely.setRange(min < 0 ? -Kerek(-min) : 0.0, Kerek(max * 1.05));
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
  FPenzTengely = Tengely(*grafikon, "Pénz", Qt::AlignLeft);
  FLiterTengely = Tengely(*grafikon, "Bor (liter)", Qt::AlignRight);
  const auto tesz = [&](QXYSeries* sor, const TVonalLeiras& leiras) {
    sor->setName(Q(leiras.nev));
    sor->setColor(leiras.szin);
    grafikon->addSeries(sor);
    sor->attachAxis(FLepesTengely);
    sor->attachAxis(leiras.liter ? FLiterTengely : FPenzTengely);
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
  FLepesTengely->setRange(0, Kerek(vodrok.empty() ? 1.0 : double(vodrok.back().ig)));
  double penzMin = 0, penzMax = 0, literMin = 0, literMax = 0;
  for (const TVodor& vodor : vodrok)
    for (std::size_t i = 0; i < vodor.min.size(); ++i) {
      double& min = cVonalak[i].liter ? literMin : penzMin;
      double& max = cVonalak[i].liter ? literMax : penzMax;
      min = std::min(min, double(vodor.min[i]));
      max = std::max(max, double(vodor.max[i]));
    }
  Tartomany(*FPenzTengely, penzMin, penzMax);
  Tartomany(*FLiterTengely, literMin, literMax);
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
