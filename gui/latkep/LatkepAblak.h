#pragma once

// The window "Vinkor - Látkép": the picture of the world, fed a scene after
// every step or repaint, scaled to the window's size, and saved as PNG from
// its button or its context menu. Escape closes it. Enter, F5, F6, F7 and
// Ctrl+S are the main window's: with the picture active they act as there.

#include <QWidget>

#include "gui/latkep/LatkepRajz.h"

class TLatkepAblak : public QWidget {
public:
  // `foAblak` takes the Enter key and lends its items' keys; it must
  // outlive the window. `kattintas` gets the clicks on the picture.
  TLatkepAblak(QWidget& foAblak, TLatkepRajz::TKattintas kattintas, QWidget* parent = nullptr);

  // Draws the scene while the window shows; a hidden window skips it.
  void SetJelenet(TJelenet jelenet);
  TLatkepRajz& Rajz() const { return *FRajz; }

  // False with the reason, and an existing file left as it was.
  bool MentKep(const QString& fajl, QString& hiba) const;

protected:
  void keyPressEvent(QKeyEvent* esemeny) override;
  void showEvent(QShowEvent* esemeny) override;
  bool eventFilter(QObject* cel, QEvent* esemeny) override;

private:
  void Ment();
  void Kepernyon();

  QWidget& FFoAblak;
  TLatkepRajz* FRajz = nullptr;
};
