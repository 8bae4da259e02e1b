#pragma once

// The window "Vinkor - grafikon": the game's quantities over its steps from
// the bucketed series, the inspector's visits marked by their outcome, and
// saving the picture (PNG) and the data (CSV). Escape closes it.

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <cstdint>

class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;
class TVodrosSorozat;

class TGrafikonAblak : public QWidget {
public:
  // The series must outlive the window.
  explicit TGrafikonAblak(const TVodrosSorozat& sorozat, QWidget* parent = nullptr);

  // Redraws when shown and the series has changed since the last drawing.
  // A sparing redraw is skipped while the last one's cost is recent, so that
  // a long game's chart takes about a fifth of the time at most.
  void Frissit(bool takarekos = false);

  // False with the reason, and an existing file left as it was.
  bool MentKep(const QString& fajl, QString& hiba) const;
  bool MentCsv(const QString& fajl, QString& hiba) const;

  const QLineSeries& Vonal(int mennyiseg) const { return *FVonalak.at(mennyiseg); }
  const QScatterSeries& Jelek(int fajta) const { return *FJelek.at(fajta); }

protected:
  void showEvent(QShowEvent* esemeny) override;
  bool eventFilter(QObject* cel, QEvent* esemeny) override;

private:
  void Tengelyek();
  void Mutat(const QXYSeries& sor, QPointF pont, bool rajta);
  void Ment(bool kep);

  const TVodrosSorozat& FSorozat;
  std::uint64_t FRajzolt = 0; // the series' change drawn last
  QElapsedTimer FOra;         // since the last redraw began
  qint64 FKoltseg = 0;        // nanoseconds the last redraw took
  QChartView* FNezet = nullptr;
  QValueAxis* FLepesTengely = nullptr;
  std::array<QValueAxis*, 3> FErtekTengelyek{}; // money, the bar's wine, the cellar's
  std::array<QLineSeries*, 4> FVonalak{};
  std::array<QScatterSeries*, 3> FJelek{}; // by the inspection's outcome
};
