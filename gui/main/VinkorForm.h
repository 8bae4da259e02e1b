#pragma once

// The main window: the event log, the command buttons and menu, the
// winemaker and bar panes and the status bar. It owns the game and hands
// every command to it; the game shows itself through IFoNezet.

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "core/control/Nezetek.h"
#include "core/series/VodrosSorozat.h"

class ISugo;
class IDologAblak;
class IEllenorAblak;
class ITennivaloAblak;
class IVendegAblak;
class QLabel;
class QPushButton;
class TGeneratorRandom;
class TListaDoboz;
class TMentes;
class TNaploLista;
class TOlvaso;
class TSetupAblak;
class TFelvevo;
class TFolyamatos;
class TGrafikonAblak;
class TLatkepAblak;
class THalasztas;
class TSzimulacio;
class TTippFigyelo;

// The info windows the game keeps up to date.
struct TInfoAblakok {
  ITennivaloAblak& tennivalo;
  IDologAblak& dolog;
  IVendegAblak& vendeg;
  IEllenorAblak& ellenor;
};

class TFoAblak : public QMainWindow, public IFoNezet {
  Q_OBJECT
public:
  explicit TFoAblak(QWidget* parent = nullptr);
  ~TFoAblak() override;

  // Starts the game's control once every window exists. The windows and the
  // random source must outlive this window.
  void Kapcsol(TSetupAblak& setup, TGeneratorRandom& random, TInfoAblakok info);
  void SetSugo(std::unique_ptr<ISugo> sugo);
  // Asks for the file to save to (`mentes`) or to load from; an empty name
  // cancels. The standard file dialogs unless a test puts its own here.
  using TFajlValaszto = std::function<QString(bool mentes)>;
  void SetFajlValaszto(TFajlValaszto valaszto) { FFajlValaszto = std::move(valaszto); }

  const TSzimulacio& Szimulacio() const { return *FSzimulacio; }
  TSzimulacio& Szimulacio() { return *FSzimulacio; }
  // The current or last game's quantities over its steps, as the chart draws them.
  const TVodrosSorozat& Sorozat() const { return FSorozat; }
  TGrafikonAblak* Grafikon() const { return FGrafikon.get(); } // null until first opened
  TLatkepAblak* Latkep() const { return FLatkep.get(); }       // null until first opened

  void BtnStartClick();
  void BtnStepClick();
  void BtnStopClick();
  void BtnExitClick();
  void BtnSetupClick();
  void MentesClick();
  void BetoltesClick();
  void artalom1Click();
  void Program1Click();
  void GrafikonClick();
  void LatkepClick();
  void lbTennivalokMouseDown(int sor);
  void lbBorokMouseDown(int sor);
  void lbKellekekMouseDown(int sor);
  void lbVendegekMouseDown(int sor);
  void MutatTipp(const QString& tipp); // panel 1: the hint under the mouse

  void SetStatusz(const std::string& szoveg) override;
  void Uzenet(const std::string& szoveg) override;
  void PanelekValtoztak(const TPanelForras& forras) override;
  void PanelekUrit() override;
  void ParancsAllapot(bool fut) override;
  void FokuszVissza() override;
  void BeallitasokModalis() override;
  void Bezar() override;

protected:
  void showEvent(QShowEvent* esemeny) override;
  void closeEvent(QCloseEvent* esemeny) override;
  void keyPressEvent(QKeyEvent* esemeny) override;
  bool eventFilter(QObject* cel, QEvent* esemeny) override;

private:
  void Feliratok(QWidget& kliens);
  void Listak(QWidget& kliens);
  void Gombok(QWidget& kliens);
  void Folyamatos();
  void Menu();
  void Allapotsor(QWidget& kliens);
  void FormCreate();
  void FormShow();
  void Elhelyez();
  void GrafikonElhelyez();
  void LatkepElhelyez();
  void Urit();
  QString FajlDialogus(bool mentes);

  // Label1 and StaticText1 to StaticText14: greyed while no game runs.
  std::array<QLabel*, 15> FFeliratok{};
  QLabel* stBNev = nullptr;
  QLabel* stBHolvan = nullptr;
  QLabel* stBPenz = nullptr;
  QLabel* stBCsinal = nullptr;
  QLabel* stBLepes = nullptr;
  QLabel* stUNev = nullptr;
  QLabel* stUNyitva = nullptr;
  QLabel* stEllenor = nullptr;
  QLabel* stUvszam = nullptr;
  TNaploLista* lbEvents = nullptr;
  TListaDoboz* lbTennivalok = nullptr;
  TListaDoboz* lbVendegek = nullptr;
  TListaDoboz* lbBorok = nullptr;
  TListaDoboz* lbKellekek = nullptr;
  QPushButton* BtnStart = nullptr;
  QPushButton* BtnSetup = nullptr;
  QPushButton* BtnStep = nullptr;
  QPushButton* BtnExit = nullptr;
  QPushButton* BtnStop = nullptr;
  QAction* Start = nullptr;
  QAction* Step = nullptr;
  QAction* Setup = nullptr;
  QAction* Stop = nullptr;
  QAction* Exit = nullptr;
  QAction* Mentes = nullptr;
  QAction* Betoltes = nullptr;
  QLabel* FPanel0 = nullptr;
  QLabel* FPanel1 = nullptr;

  TSetupAblak* FSetup = nullptr;          // not owned
  std::array<QWidget*, 4> FInfoAblakok{}; // not owned; those that are windows
  std::unique_ptr<ISugo> FSugo;
  // The game talks to the window and its log through the deferral, and
  // tells the recorder of its steps; all of these outlive the game.
  std::unique_ptr<THalasztas> FHalasztas;
  std::unique_ptr<TFolyamatos> FFolyamatos;
  TVodrosSorozat FSorozat;
  std::unique_ptr<TFelvevo> FFelvevo;
  std::unique_ptr<TGrafikonAblak> FGrafikon;
  std::unique_ptr<TLatkepAblak> FLatkep;
  std::unique_ptr<TSzimulacio> FSzimulacio;
  std::unique_ptr<TOlvaso> FOlvaso; // what the log view and the panes read
  std::unique_ptr<TMentes> FMentes;
  TFajlValaszto FFajlValaszto;
  QString FMappa; // where the last file dialog ended
  bool FMegjelent = false;
  // Last, so it is gone before the controls it writes to: a control
  // destroyed under the mouse still reports leaving.
  std::unique_ptr<TTippFigyelo> FTippFigyelo;
};
