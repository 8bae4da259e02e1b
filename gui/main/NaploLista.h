#pragma once

// The event log's list box. It draws only the rows in sight, so appending a
// line costs the same after a few lines as after hundreds of thousands.

#include <QAbstractScrollArea>
#include <deque>

#include "app/Nezetek.h"

class TNaploLista : public QAbstractScrollArea, public INaploNezet {
public:
  explicit TNaploLista(QWidget* parent);

  void SorHozzaad(const std::string& sor) override;
  void ElsoTorol() override;
  void Torol() override;
  void SetFelsoSor(int sor) override;

  int SorSzam() const { return static_cast<int>(FSorok.size()); }
  const QString& Sor(int index) const { return FSorok[static_cast<std::size_t>(index)]; }
  int FelsoSor() const;
  int LathatoSorok() const; // rows that fit the box

protected:
  void paintEvent(QPaintEvent* esemeny) override;
  void resizeEvent(QResizeEvent* esemeny) override;
  void mousePressEvent(QMouseEvent* esemeny) override;

private:
  void Tartomany();

  std::deque<QString> FSorok;
  int FKijelolt = -1; // the line selected by a click
};
