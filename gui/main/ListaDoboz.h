#pragma once

// A list box of the main window's panes: a press of any mouse button on a
// line reports the line's index.

#include <QListWidget>

class TListaDoboz : public QListWidget {
  Q_OBJECT
public:
  TListaDoboz(const char* nev, QWidget* parent);

signals:
  void Lenyomva(int sor); // not sent for a press below the last line

protected:
  void mousePressEvent(QMouseEvent* esemeny) override;
};
