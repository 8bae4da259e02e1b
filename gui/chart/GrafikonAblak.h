#pragma once

// The window "Vinkor - grafikon": the game's quantities over its steps from
// the bucketed series, the inspector's visits marked by their outcome, and
// saving the picture (PNG) and the data (CSV). Escape closes it; Enter and
// F5 are handed to the main window, which steps as its own keys would.

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "gui/chart/Beosztas.h"

class QCategoryAxis;
class QChart;
class QChartView;
class QLayout;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;
class TVodrosSorozat;
struct TGrafikonFeliratok;

class TGrafikonAblak : public QWidget {
  Q_OBJECT
public:
  // The series and the titles must outlive the window.
  TGrafikonAblak(const TVodrosSorozat& sorozat, const TGrafikonFeliratok& feliratok,
                 QWidget* parent = nullptr);

  // Redraws when shown and the series has changed since the last drawing.
  // A sparing redraw is skipped while the last one's cost is recent, so that
  // a long game's chart takes about a fifth of the time at most.
  void Frissit(bool takarekos = false);

  // The chart above its legend. False with the reason, and an existing file
  // left as it was.
  bool MentKep(const QString& fajl, QString& hiba) const;
  bool MentCsv(const QString& fajl, QString& hiba) const;

  const QLineSeries& Vonal(int mennyiseg) const { return *FVonalak.at(mennyiseg); }
  const QScatterSeries& Jelek(int fajta) const { return *FJelek.at(fajta); }

signals:
  void Leptetes();            // Enter
  void FolyamatosKapcsolas(); // F5

protected:
  void showEvent(QShowEvent* esemeny) override;
  bool eventFilter(QObject* cel, QEvent* esemeny) override;

private:
  void Sorozatok(QChart& grafikon);
  QLayout* Alul();
  QWidget* Jelmagyarazat();
  void Billentyuk();
  void Tengelyek();
  void Mutat(const QXYSeries& sor, QPointF pont, bool rajta, bool ertekkel);
  void Ment(bool kep);

  const TVodrosSorozat& FSorozat;
  const TGrafikonFeliratok& FFeliratok;
  std::uint64_t FRajzolt = 0; // the series' change drawn last
  QElapsedTimer FOra;         // since the last redraw began
  qint64 FKoltseg = 0;        // nanoseconds the last redraw took
  bool FMagany = false;       // a lone point drawn, as at Start
  QChartView* FNezet = nullptr;
  QWidget* FJelmagyarazat = nullptr;
  // The steps, then the money, the bar's wine and the cellar's, as drawn
  // last: their extents and ticks.
  std::array<QCategoryAxis*, 4> FTengelyek{};
  std::array<double, 4> FMin{}, FMax{};
  std::array<TBeosztas, 4> FBeosztasok{};
  QValueAxis* FSavok = nullptr; // the marks' rows, in pixels from the plot's top
  std::array<QLineSeries*, 4> FVonalak{};
  std::array<std::array<QLineSeries*, 2>, 4> FSzelek{}; // each line's maxima and minima
  std::array<QScatterSeries*, 3> FJelek{};              // by the inspection's outcome
};
