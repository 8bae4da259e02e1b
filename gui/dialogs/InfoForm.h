#pragma once

// What the four info windows share: a small top-level window laid out at
// fixed client coordinates, with a bold title over a raised frame, value
// fields that read as plain text and a "Bezár" button (or Escape, or the
// close box) that only hides it and says so. It never takes the keyboard
// from the main window by appearing; the main window shows and hides it as
// the game says.

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TInfoForm : public QWidget {
  Q_OBJECT
public:
  // hely is the designed position; only the inspector's window is resizable.
  TInfoForm(const char* nev, const QString& felirat, QPoint hely, QSize kliens, bool meretezheto,
            QWidget* parent = nullptr);

  void Button1Click(); // hides the window; what it shows is kept

  // Shows it (non-modal, brought to the front) or hides it. A window
  // appearing closes any open menu, so while one is open it appears once
  // the menu has closed, and counts as shown until then.
  void Megjelenit(bool latszik);
  bool Lathato() const { return isVisible() || FMenu; }

signals:
  void Bezarva(); // the user closed it

protected:
  bool MenuUtan() const { return FMenuUtan; } // appearing after a menu

  void keyPressEvent(QKeyEvent* esemeny) override;
  void closeEvent(QCloseEvent* esemeny) override;
  bool eventFilter(QObject* cel, QEvent* esemeny) override;

  QLabel* Cim(const char* nev, const QString& szoveg, QRect hely);
  QFrame* Keret(QRect hely);
  QLabel* Szoveg(const char* nev, const QString& szoveg, QRect hely, const QString& tipp);
  QLineEdit* Mezo(const char* nev, QRect hely, const QString& tipp);
  QPushButton* Gomb(QRect hely, const QString& tipp);

private:
  void Mutat();
  void Elrejt();
  void MenuVar(QWidget& menu);

  QPointer<QWidget> FMenu; // the open menu the window waits for
  bool FMenuUtan = false;
};
