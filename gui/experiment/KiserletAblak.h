#pragma once

// The window "Vinkor - kísérlet": an experiment set up from the settings
// dialog's values and up to two varied settings picked by their labels,
// shown as its vinkor-sim command line, kept in a plan file, run in the
// background on every core with its progress, pause and cancel, and its
// answer drawn as the rows arrive (at most at the screen's rate) beside the
// runner's summary table. A game of it opens in the main window.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/experiment/Eloszlas.h"
#include "core/experiment/Futas.h"
#include "core/experiment/KiserletTerv.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class TKiserletRajz;

// What the window asks of the main window.
struct TKiserletKapcsolat {
  std::function<TBeallitasTar()> beallitasok; // the settings dialog's values
  std::function<void()> beallitasokNyit;      // the settings dialog, modal
  // Starts a game with these settings from this seed.
  std::function<void(const TBeallitasTar&, std::uint64_t)> jatekNyit;
};

class TKiserletAblak : public QWidget {
  Q_OBJECT
public:
  explicit TKiserletAblak(TKiserletKapcsolat kapcsolat, QWidget* parent = nullptr);
  ~TKiserletAblak() override;

  TKiserletTerv Terv() const;
  void SetTerv(const TKiserletTerv& terv);
  QString Parancssor() const;

  // Starts the plan; false, with the reason shown, when it cannot run.
  bool Indit();
  // The run as last shown, its rows taken, if one was started.
  const std::optional<THaladas>& Haladas() const { return FHaladas; }
  // Opens a game of the run in the main window.
  void JatekNyit(std::uint64_t index);

  // False with the reason; the file, if it exists, is left as it was.
  bool MentCsv(const QString& fajl, QString& hiba) const;
  bool MentKep(const QString& fajl, QString& hiba) const;
  bool MentTerv(const QString& fajl, QString& hiba) const;
  bool BetoltTerv(const QString& fajl, QString& hiba);

  TKiserletRajz& Rajz() const { return *FRajz; }

protected:
  void keyPressEvent(QKeyEvent* esemeny) override;

private:
  struct TValtozoSor {
    QComboBox* nev;
    QLineEdit* ertekek;
    QLineEdit* tol;
    QLineEdit* ig;
    QLineEdit* lepes;
  };

  QWidget* Tervezes();
  QWidget* ValtozoDoboz(int i);
  QWidget* Futtatas();
  QWidget* Valasz();
  void Rogzitett(const TBeallitasTar& tar);
  void Frissul();
  void Utem();
  void Gombok();
  void Hiba(const QString& szoveg);

  TKiserletKapcsolat FKapcsolat;
  std::vector<std::pair<std::string, std::string>> FRogzitett;
  QLabel* FRogzitettFelirat;
  std::array<TValtozoSor, cMaxValtozo> FValtozok{};
  QSpinBox* FJatekok;
  QLineEdit* FElsoMag;
  QLineEdit* FMaxLepes;
  QComboBox* FKimenet;
  QLineEdit* FParancssor;
  QLabel* FUzenet;
  QPushButton* FIndit;
  QPushButton* FSzunet;
  QPushButton* FMegszakit;
  QProgressBar* FSav;
  QLabel* FHaladasFelirat;
  QSpinBox* FJatek;
  QPushButton* FMegnyit;
  TKiserletRajz* FRajz;
  QPlainTextEdit* FTabla;
  QTimer* FOra;

  std::optional<TTerv> FTerv;
  std::unique_ptr<TFutas> FFutas;
  std::unique_ptr<TKiserletEloszlas> FEloszlas;
  std::vector<TEredmeny> FSorok; // in game order
  std::optional<THaladas> FHaladas;
};
