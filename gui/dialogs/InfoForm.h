#pragma once

// What the four info windows share: a small top-level window laid out at
// fixed client coordinates, with a bold title over a raised frame, value
// fields that read as plain text and a "Bezár" button that only hides it.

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

protected:
  void Mutat(); // shows it (non-modal) and brings it to the front

  QLabel* Cim(const char* nev, const QString& szoveg, QRect hely);
  QFrame* Keret(QRect hely);
  QLabel* Szoveg(const char* nev, const QString& szoveg, QRect hely, const QString& tipp);
  QLineEdit* Mezo(const char* nev, QRect hely, const QString& tipp);
  QPushButton* Gomb(QRect hely, const QString& tipp);
};

// An info window implementing its view interface `IAblak`: the step shows it
// like a press does, and it is visible as long as it is on screen.
template <class IAblak> class TInfoAblakForm : public TInfoForm, public IAblak {
public:
  using TInfoForm::TInfoForm;

  void Megjelenit() override { Mutat(); }
  void Bezar() override { close(); }
  bool Latszik() const override { return isVisible(); }
};
