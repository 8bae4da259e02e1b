#pragma once

// The picture of an experiment's answer, redrawn from the core's figures:
// one varied setting gives a box per value (whiskers, box, median line, mean
// mark, outliers as dots) with the share ended under each; none gives one
// box with every game as a dot beside it; two give the grid of THoTerkep,
// of the median or of the share ended. Hovering a box or a dot, or the
// arrow keys on the focused picture, show its figures; a click on a dot
// picks its game.

#include <QList>
#include <QPointF>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/experiment/Eloszlas.h"
#include "core/experiment/Terv.h"

class QBarCategoryAxis;
class QBoxPlotSeries;
class QChart;
class QChartView;
class QComboBox;
class QScatterSeries;
class QStackedLayout;
class QValueAxis;
class THoTerkep;

// A setting's label as the settings dialog shows it, under its frame's title.
QString Felirat(const std::string& nev);

// A combination's figures in words, after its label.
QString DobozLeiras(const QString& cim, const TDoboz& doboz);

class TKiserletRajz : public QWidget {
  Q_OBJECT
public:
  explicit TKiserletRajz(QWidget* parent = nullptr);

  // A new, empty picture for the plan's combinations and outcome.
  void Uj(const TTerv& terv, TKimenet kimenet);
  void Rajzol(TKiserletEloszlas& eloszlas);

  // The picture as PNG; false with the reason.
  bool MentKep(const QString& fajl, QString& hiba) const;
  // Where a game's dot is drawn, in this widget's coordinates; none when
  // it has none.
  std::optional<QPoint> PontHelye(std::uint64_t index) const;

signals:
  void JatekValasztva(std::uint64_t index);
  void Mutat(const QString& leiras);

protected:
  // The arrow keys on the focused boxes pick one and show its figures.
  bool eventFilter(QObject* cel, QEvent* esemeny) override;

private:
  void DobozKijelol(int doboz);
  void Dobozok(TKiserletEloszlas& eloszlas);
  void Racs(TKiserletEloszlas& eloszlas);
  void Pontok(const std::vector<TPont>& pontok, double x, bool szor);
  void PontKattint(const QPointF& hol);
  void PontFelett(const QPointF& hol, bool rajta);

  QStackedLayout* FLapok;
  QChart* FGrafikon;
  QChartView* FNezet;
  QBoxPlotSeries* FDobozok;
  QScatterSeries* FKiugrok;
  QScatterSeries* FAtlagok;
  QBarCategoryAxis* FKategoriak;
  QValueAxis* FErtekTengely;
  QWidget* FRacsLap;
  QComboBox* FRacsMit;
  THoTerkep* FRacs;
  std::vector<TKombinacio> FKombinaciok;
  std::vector<QString> FCimek;
  std::vector<TPont> FLatszo; // the dots drawn, as the scatter series holds them
  QList<QPointF> FLatszoHely;
  std::size_t FValtozok = 0;
  int FKijelolt = -1; // the box picked by the keyboard
};
