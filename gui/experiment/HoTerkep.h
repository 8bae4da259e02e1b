#pragma once

// The answer of two varied settings as a grid: a cell per combination,
// coloured by its figure on a scale shown with its numbers; the first
// setting's values down the left, the second's along the bottom. Hovering a
// cell, or moving to it with the arrow keys, shows its figures.

#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class THoTerkep : public QWidget {
  Q_OBJECT
public:
  explicit THoTerkep(QWidget* parent = nullptr);

  // The values of the two settings, with their labels.
  void Tengelyek(const QString& sorCim, const QStringList& sorok, const QString& oszlopCim,
                 const QStringList& oszlopok);
  // A figure per cell, row by row (none: no game yet), each cell's figures
  // in words, and what the colour shows.
  void SetErtekek(std::vector<std::optional<double>> ertekek, QStringList leirasok,
                  const QString& skala);

  // The cell under a point of the widget, or -1.
  int Cella(QPoint hol) const;
  QRect CellaTeglalap(int cella) const;

signals:
  void Mutat(const QString& leiras);

protected:
  void paintEvent(QPaintEvent* esemeny) override;
  void mouseMoveEvent(QMouseEvent* esemeny) override;
  void keyPressEvent(QKeyEvent* esemeny) override;

private:
  QRect Racs() const;
  QColor Szin(double arany) const;
  void Skala(QPainter& festo, QRect hely, double also, double felso) const;
  void Kijelol(int cella);

  QString FSorCim, FOszlopCim, FSkala;
  QStringList FSorok, FOszlopok, FLeirasok;
  std::vector<std::optional<double>> FErtekek;
  int FKijelolt = -1;
};
