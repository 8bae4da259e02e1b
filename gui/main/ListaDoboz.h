#pragma once

// A list box of the main window's panes: a press of any mouse button on a
// line reports the line's index.

#include <QListWidget>
#include <string>
#include <vector>

class TListaDoboz : public QListWidget {
  Q_OBJECT
public:
  TListaDoboz(const char* nev, QWidget* parent);

  // Shows these rows, none selected and scrolled to the top, as a list
  // filled anew would; the rows are rewritten in place and laid out at once,
  // so no paint finds the list between its rows.
  void SetSorok(const std::vector<std::string>& sorok);

signals:
  void Lenyomva(int sor); // not sent for a press below the last line

protected:
  void mousePressEvent(QMouseEvent* esemeny) override;
};
