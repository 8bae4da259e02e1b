/*
 * Shows the experiment's answer on one of two stacked pages: the heat map when exactly two
 * settings vary, otherwise a box-plot chart with mean and dot series. Uj must come first for each
 * plan, resetting labels, series, selection and page; Rajzol then redraws from the distribution
 * after each batch of rows. The dots on show and their plot positions are kept in parallel lists,
 * so hovering a dot describes its game and clicking it emits JatekValasztva with the game index.
 */
#include "gui/experiment/KiserletRajz.h"

#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScatterSeries>
#include <QStackedLayout>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/file/FajlIro.h"
#include "gui/experiment/HoTerkep.h"
#include "gui/look/Megjelenes.h"

namespace {

// The text settings by the settings dialog's labels, under their frames' titles.
struct TFelirat {
  const char* nev;
  const char* felirat;
};
// Felirat looks a setting name up here and falls back to the name itself when it is not listed.
constexpr TFelirat cFeliratok[] = {
    {"ebBNev", "Vinkor: Neve"},
    {"ebBPenz", "Vinkor: Pénze"},
    {"ebVSzam", "Vendégek: Száma"},
    {"ebVPenz", "Vendégek: Pénzük"},
    {"ebENev", "Ellenőr: Neve"},
    {"cbEHangulat", "Ellenőr: Kezdeti Hangulata"},
    {"ebUNev", "Épületek nevei: Üzlet"},
    {"ebPNev", "Épületek nevei: Pince"},
    {"ebSzNev", "Épületek nevei: Szakbolt"},
    {"ebIleltar", "Tennivalók idôtartama: Leltárazás"},
    {"ebIkiszolg", "Tennivalók idôtartama: Kiszolgálás"},
    {"ebIborthoz", "Tennivalók idôtartama: Borhozás"},
    {"ebIvasarol", "Tennivalók idôtartama: Vásárlás"},
    {"rbOldal", "Események listája: 1 Oldal (19 sor)"},
    {"rbSzaz", "Események listája: 100 Sor"},
    {"rbOsszes", "Események listája: Összes"},
};

// A strip of dots beyond this many games shows an even sample by rank, so a
// frame stays short.
constexpr std::size_t cMaxSzort = 2000;

// Whole figures print with no decimals and others with one: 12.0 gives "12", 7.5 gives "7.5".
QString Kerek(double ertek) {
  return QString::number(ertek, 'f', ertek == std::round(ertek) ? 0 : 1);
}

// Shows a fraction as a percent with one decimal, so 0.125 gives "12.5%". No figure gives "-".
QString Arany(const std::optional<double>& arany) {
  return arany ? QString::number(*arany * 100, 'f', 1) + "%" : QString("-");
}

} // namespace

QString Felirat(const std::string& nev) {
  for (const TFelirat& f : cFeliratok)
    if (nev == f.nev)
      return Utf8Bol(f.felirat);
  return Utf8Bol(nev);
}

QString DobozLeiras(const QString& cim, const TDoboz& d) {
  QString s = cim + ": " + QString::number(d.jatek) + Utf8Bol(" játék, ") +
              QString::number(d.elutasitott) + Utf8Bol(" elutasítva, véget ért ") +
              Arany(d.vegeArany);
  // Without a box, only the game and rejection counts and the end ratio are given.
  if (!d.abra)
    return s;
  const TDobozAbra& a = *d.abra;
  return s + Utf8Bol("; minimum ") + Kerek(a.min) + Utf8Bol(", alsó kvartilis ") + Kerek(a.also) +
         Utf8Bol(", medián ") + Kerek(a.median) + Utf8Bol(", felső kvartilis ") + Kerek(a.felso) +
         Utf8Bol(", maximum ") + Kerek(a.max) + Utf8Bol(", átlag ") + Kerek(a.atlag) + ", " +
         QString::number(d.kiugrok.size()) + Utf8Bol(" kiugró");
}

TKiserletRajz::TKiserletRajz(QWidget* parent)
    : QWidget(parent), FLapok(new QStackedLayout(this)), FGrafikon(new QChart),
      FNezet(new QChartView(FGrafikon)), FDobozok(new QBoxPlotSeries), FKiugrok(new QScatterSeries),
      FAtlagok(new QScatterSeries), FKategoriak(new QBarCategoryAxis),
      FErtekTengely(new QValueAxis), FRacsLap(new QWidget), FRacsMit(new QComboBox),
      FRacs(new THoTerkep) {
  FNezet->setRenderHint(QPainter::Antialiasing);
  FNezet->setAccessibleName(Utf8Bol("Dobozábra"));
  FNezet->setFocusPolicy(Qt::StrongFocus);
  // The filter catches Left and Right on the chart view to move the selected box.
  FNezet->installEventFilter(this);
  FGrafikon->legend()->hide();
  FDobozok->setName(Utf8Bol("Játékok"));
  FKiugrok->setName(Utf8Bol("Kiugró játékok"));
  FKiugrok->setMarkerSize(8);
  FAtlagok->setName(Utf8Bol("Átlag"));
  FAtlagok->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  FAtlagok->setMarkerSize(9);
  FAtlagok->setColor(Qt::black);
  for (QAbstractSeries* s :
       {static_cast<QAbstractSeries*>(FDobozok), static_cast<QAbstractSeries*>(FKiugrok),
        static_cast<QAbstractSeries*>(FAtlagok)})
    FGrafikon->addSeries(s);
  FGrafikon->addAxis(FKategoriak, Qt::AlignBottom);
  FGrafikon->addAxis(FErtekTengely, Qt::AlignLeft);
  // Every series shares both axes, so box k, its mean and its outliers all sit at x = k on the
  // category axis.
  for (QAbstractSeries* s : FGrafikon->series()) {
    s->attachAxis(FKategoriak);
    s->attachAxis(FErtekTengely);
  }
  connect(FDobozok, &QBoxPlotSeries::hovered, this, [this](bool rajta, QBoxSet* doboz) {
    if (!rajta)
      return;
    // Only a box still in the series is described, because each redraw replaces all the boxes.
    if (FDobozok->boxSets().contains(doboz)) {
      QToolTip::showText(QCursor::pos(), doboz->property("leiras").toString(), this);
      emit Mutat(doboz->property("leiras").toString());
    }
  });
  connect(FKiugrok, &QScatterSeries::clicked, this, &TKiserletRajz::PontKattint);
  connect(FKiugrok, &QScatterSeries::hovered, this, &TKiserletRajz::PontFelett);

  auto* racsElrendezes = new QVBoxLayout(FRacsLap);
  auto* felirat = new QLabel(Utf8Bol("A &rács színe:"));
  felirat->setBuddy(FRacsMit);
  // Index 0 colours the grid by median and index 1 by the end ratio as a percent. Racs reads the
  // choice on each redraw.
  FRacsMit->addItems({Utf8Bol("medián"), Utf8Bol("a magától véget ért játékok aránya (%)")});
  racsElrendezes->addWidget(felirat);
  racsElrendezes->addWidget(FRacsMit);
  racsElrendezes->addWidget(FRacs, 1);
  connect(FRacs, &THoTerkep::Mutat, this, &TKiserletRajz::Mutat);
  FLapok->addWidget(FNezet);
  FLapok->addWidget(FRacsLap);
}

void TKiserletRajz::Uj(const TTerv& terv, TKimenet kimenet) {
  FKombinaciok = terv.Kombinaciok();
  FValtozok = terv.Kiserlet().valtozok.size();
  FCimek.clear();
  for (const TKombinacio& k : FKombinaciok) {
    QStringList reszek;
    for (const std::string& ertek : k)
      reszek << Utf8Bol(ertek);
    // With no varied setting the one combination is labelled "Minden játék"; otherwise its values
    // are joined by " / ".
    FCimek.push_back(reszek.isEmpty() ? Utf8Bol("Minden játék") : reszek.join(" / "));
  }
  FDobozok->clear();
  FKiugrok->clear();
  FAtlagok->clear();
  FLatszo.clear();
  FKijelolt = -1;
  FErtekTengely->setTitleText(Utf8Bol(std::string(KimenetNev(kimenet).felirat)));
  // Page 1 is the grid, used only for exactly two varied settings. Its axes are set once here and
  // its figures on each Rajzol.
  FLapok->setCurrentIndex(FValtozok == 2 ? 1 : 0);
  if (FValtozok == 2) {
    const std::vector<TValtozo>& v = terv.Kiserlet().valtozok;
    QStringList sorok, oszlopok;
    for (const std::string& e : v[0].ertekek)
      sorok << Utf8Bol(e);
    for (const std::string& e : v[1].ertekek)
      oszlopok << Utf8Bol(e);
    FRacs->Tengelyek(Felirat(v[0].nev), sorok, Felirat(v[1].nev), oszlopok);
  }
  FKategoriak->clear();
}

void TKiserletRajz::Rajzol(TKiserletEloszlas& eloszlas) {
  if (FValtozok == 2)
    Racs(eloszlas);
  else
    Dobozok(eloszlas);
}

void TKiserletRajz::Dobozok(TKiserletEloszlas& eloszlas) {
  FDobozok->clear();
  QList<QPointF> atlagok;
  QStringList kategoriak;
  FLatszo.clear();
  FLatszoHely.clear();
  // With no box drawn, the value axis spans 0 to 1 plus padding. Otherwise it spans the smallest
  // minimum to the largest maximum.
  double also = 0, felso = 1;
  bool van = false;
  for (std::size_t k = 0; k < eloszlas.Meret(); ++k) {
    const TDoboz& d = eloszlas[k].Doboz();
    // The category text carries the end ratio, so it changes as rows arrive.
    kategoriak << FCimek[k] + Utf8Bol(" (véget ért ") + Arany(d.vegeArany) + ")";
    auto* doboz = new QBoxSet(kategoriak.back());
    if (d.abra) {
      const TDobozAbra& a = *d.abra;
      doboz->setValue(QBoxSet::LowerExtreme, a.bajuszAlso);
      doboz->setValue(QBoxSet::LowerQuartile, a.also);
      doboz->setValue(QBoxSet::Median, a.median);
      doboz->setValue(QBoxSet::UpperQuartile, a.felso);
      doboz->setValue(QBoxSet::UpperExtreme, a.bajuszFelso);
      atlagok << QPointF(double(k), a.atlag);
      also = van ? std::min(also, a.min) : a.min;
      felso = van ? std::max(felso, a.max) : a.max;
      van = true;
    }
    doboz->setProperty("leiras", DobozLeiras(FCimek[k], d));
    // Boxes are remade on each redraw, so the selected box gets its highlight again here.
    if (int(k) == FKijelolt)
      doboz->setBrush(palette().color(QPalette::Highlight).darker(130));
    FDobozok->append(doboz);
    // With no varied setting, every game's dot is drawn in a strip 0.3 to the right of the box.
    // Otherwise only the outliers are drawn, on the box's line.
    if (FValtozok == 0)
      Pontok(eloszlas[k].Pontok(), double(k) + 0.3, true);
    else
      Pontok(d.kiugrok, double(k), false);
  }
  FKiugrok->replace(FLatszoHely);
  FAtlagok->replace(atlagok);
  // The categories are replaced only when a label has changed.
  if (FKategoriak->categories() != kategoriak) {
    FKategoriak->clear();
    FKategoriak->append(kategoriak);
  }
  // Five percent of the range, at least 1, pads both ends: 0 to 200 becomes -10 to 210, and a
  // single figure of 5 becomes 4 to 6.
  const double szel = std::max((felso - also) * 0.05, 1.0);
  FErtekTengely->setRange(also - szel, felso + szel);
}

// The dots of a column; a strip spreads them sideways by their game, evenly
// sampled when there are many.
void TKiserletRajz::Pontok(const std::vector<TPont>& pontok, double x, bool szor) {
  // The step is the integer ratio to cMaxSzort: 5000 dots give step 2 and 2500 shown, while 3999
  // dots give step 1 and all shown.
  const std::size_t lepes = szor && pontok.size() > cMaxSzort ? pontok.size() / cMaxSzort : 1;
  for (std::size_t i = 0; i < pontok.size(); i += lepes) {
    const TPont& p = pontok[i];
    // The sideways offset lies in [0, 0.3) and depends only on the game index, so a dot keeps its
    // place across redraws.
    const double eltolas = szor ? double((p.index * 2654435761u) % 1000) / 1000 * 0.3 : 0;
    // FLatszo and FLatszoHely stay parallel: the dot at position i belongs to game FLatszo[i].
    FLatszo.push_back(p);
    FLatszoHely.push_back(QPointF(x + eltolas, p.ertek));
  }
}

void TKiserletRajz::Racs(TKiserletEloszlas& eloszlas) {
  // Combination k becomes grid cell k. A missing median or ratio leaves that cell without a
  // figure.
  const bool median = FRacsMit->currentIndex() == 0;
  std::vector<std::optional<double>> ertekek;
  QStringList leirasok;
  for (std::size_t k = 0; k < eloszlas.Meret(); ++k) {
    const TDoboz& d = eloszlas[k].Doboz();
    if (median)
      ertekek.push_back(d.abra ? std::optional<double>(d.abra->median) : std::nullopt);
    else
      ertekek.push_back(d.vegeArany ? std::optional<double>(*d.vegeArany * 100) : std::nullopt);
    leirasok << DobozLeiras(FCimek[k], d);
  }
  FRacs->SetErtekek(std::move(ertekek), leirasok,
                    median ? Utf8Bol("medián") : Utf8Bol("véget ért, %"));
}

bool TKiserletRajz::eventFilter(QObject* cel, QEvent* esemeny) {
  if (cel == FNezet && esemeny->type() == QEvent::KeyPress) {
    const int billentyu = static_cast<QKeyEvent*>(esemeny)->key();
    if (billentyu == Qt::Key_Left || billentyu == Qt::Key_Right) {
      // The key is consumed. From no selection (-1), either key selects the first box.
      DobozKijelol(FKijelolt + (billentyu == Qt::Key_Right ? 1 : -1));
      return true;
    }
  }
  return QWidget::eventFilter(cel, esemeny);
}

void TKiserletRajz::DobozKijelol(int doboz) {
  const QList<QBoxSet*> dobozok = FDobozok->boxSets();
  if (dobozok.isEmpty())
    return;
  // The selection is clamped to the boxes present, and every box is repainted so only one is
  // highlighted.
  FKijelolt = std::clamp(doboz, 0, int(dobozok.size()) - 1);
  for (int i = 0; i < int(dobozok.size()); ++i)
    dobozok[i]->setBrush(i == FKijelolt ? palette().color(QPalette::Highlight).darker(130)
                                        : FDobozok->brush());
  emit Mutat(dobozok[FKijelolt]->property("leiras").toString());
}

void TKiserletRajz::PontFelett(const QPointF& hol, bool rajta) {
  if (!rajta)
    return;
  // The hovered point is matched by exact equality with the stored positions; two dots at the same
  // place resolve to the first.
  const qsizetype i = FLatszoHely.indexOf(hol);
  if (i < 0)
    return;
  const TPont& p = FLatszo[std::size_t(i)];
  const QString szoveg = Utf8Bol("Játék ") + QString::number(p.index) + Utf8Bol(", mag ") +
                         QString::number(p.mag) + ": " + Kerek(p.ertek) +
                         Utf8Bol(" (kattintásra megnyílik)");
  QToolTip::showText(QCursor::pos(), szoveg, this);
  emit Mutat(szoveg);
}

void TKiserletRajz::PontKattint(const QPointF& hol) {
  if (const qsizetype i = FLatszoHely.indexOf(hol); i >= 0)
    emit JatekValasztva(FLatszo[std::size_t(i)].index);
}

std::optional<QPoint> TKiserletRajz::PontHelye(std::uint64_t index) const {
  for (std::size_t i = 0; i < FLatszo.size(); ++i)
    if (FLatszo[i].index == index && FLapok->currentIndex() == 0) {
      const QPointF jelenet = FGrafikon->mapToPosition(FLatszoHely[qsizetype(i)], FKiugrok);
      return FNezet->mapTo(this, FNezet->mapFromScene(jelenet));
    }
  return std::nullopt;
}

bool TKiserletRajz::MentKep(const QString& fajl, QString& hiba) const {
  QByteArray png;
  QBuffer puffer(&png);
  puffer.open(QIODevice::WriteOnly);
  // The visible page is grabbed into a PNG in memory, then written through AtomiIras.
  FLapok->currentWidget()->grab().save(&puffer, "PNG");
  std::string ok;
  if (AtomiIras(fajl.toStdString(), png.toStdString(), ok))
    return true;
  hiba = Utf8Bol(ok);
  return false;
}
