#pragma once

// The event log's list box: a view over the game's kept lines, which it reads
// by index when it paints, so no line is kept twice and appending a line
// costs the same after a few lines as after hundreds of thousands. The game
// tells it of its changes; while drawing is deferred it only notes them, and
// Frissit brings its rows and top row up to date.

#include <QAbstractScrollArea>
#include <optional>

#include "core/control/Nezetek.h"

class TOlvaso;

class TNaploLista : public QAbstractScrollArea, public INaploNezet {
public:
  explicit TNaploLista(QWidget* parent);

  // Where the lines are read; it must outlive the view. Without it the view
  // is empty.
  void SetOlvaso(const TOlvaso& olvaso);

  void SorHozzaad(const std::string& sor) override;
  void ElsoTorol() override;
  void Torol() override;
  void SetFelsoSor(int sor) override;

  void Halaszt(bool be) { FHalaszt = be; }
  void Frissit();

  int SorSzam() const;
  QString Sor(int index) const;
  int FelsoSor() const;
  int LathatoSorok() const; // rows that fit the box

protected:
  void paintEvent(QPaintEvent* esemeny) override;
  void resizeEvent(QResizeEvent* esemeny) override;
  void mousePressEvent(QMouseEvent* esemeny) override;

private:
  void Tartomany();
  void Valtozott();

  const TOlvaso* FOlvaso = nullptr; // not owned
  bool FHalaszt = false;
  std::optional<int> FFelsoSor; // asked for while deferring
  int FKijelolt = -1;           // the line selected by a click
};
