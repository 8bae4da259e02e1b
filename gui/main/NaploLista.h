#pragma once

// The event log's list box: a view over the game's kept lines, which it reads
// by index when it paints, so no line is kept twice and appending a line
// costs the same after a few lines as after hundreds of thousands. Frissit
// brings its rows and top row up to date after the log has changed.

#include <QAbstractScrollArea>
#include <cstdint>
#include <optional>

class TOlvaso;

class TNaploLista : public QAbstractScrollArea {
public:
  explicit TNaploLista(QWidget* parent);

  // Where the lines are read; it must outlive the view. Without it the view
  // is empty.
  void SetOlvaso(const TOlvaso& olvaso);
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
  int Kijelolt() const; // the row of the selected line; -1 for none

  const TOlvaso* FOlvaso = nullptr; // not owned
  // The line selected by a click, counted as the reader counts it, so it
  // stays on its line while older lines go.
  std::optional<std::uint64_t> FKijelolt;
  std::uint64_t FTorlesek = 0;
};
