#pragma once

// The main window: the event log, the command buttons and menu, the
// winemaker and bar panes and the status bar. Every command goes to the
// game session; after it, Frissit reads the session and repaints what has
// changed, shows the info windows as the game has them and the message boxes
// it raised, each answered before the game goes on.

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/reader/Olvaso.h"
#include "gui/main/FoMenu.h"

class ISugo;
class QTimer;
class TAuditForm;
class TBeallitasTar;
class TDoitForm;
class TElhelyezo;
class TFolyamatos;
class TGrafikonAblak;
class TKiserletAblak;
class TLatkepAblak;
class TGuestForm;
class TMunkamenet;
class TSetupAblak;
class TThingForm;
class TTippFigyelo;
struct TFoAblakElemek;

// The info windows, which the main window shows as the game has them.
struct TInfoAblakok {
  TDoitForm& tennivalo;
  TThingForm& dolog;
  TGuestForm& vendeg;
  TAuditForm& ellenor;
};

class TFoAblak : public QMainWindow {
  Q_OBJECT
public:
  // The session must outlive the window.
  explicit TFoAblak(TMunkamenet& menet, QWidget* parent = nullptr);
  ~TFoAblak() override;

  // The other windows, once they exist; they must outlive this window.
  void Kapcsol(TSetupAblak& setup, TInfoAblakok info);
  void SetSugo(std::unique_ptr<ISugo> sugo);
  // Asks for the file to save to (`mentes`) or to load from; an empty name
  // cancels. The standard file dialogs unless a test puts its own here.
  using TFajlValaszto = std::function<QString(bool mentes)>;
  void SetFajlValaszto(TFajlValaszto valaszto) { FFajlValaszto = std::move(valaszto); }

  TMunkamenet& Menet() const { return FMenet; }
  const TOlvaso& Olvaso() const { return FOlvaso; }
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
  void KiserletClick();
  void lbTennivalokMouseDown(int sor);
  void lbBorokMouseDown(int sor);
  void lbKellekekMouseDown(int sor);
  void lbVendegekMouseDown(int sor);
  void MutatTipp(const QString& tipp); // panel 1: the hint under the mouse

  // Shows the game as it is now: the status and the commands, every part
  // whose number says it changed, and the message boxes it raised.
  void Frissit();
  // Status panel 0; a text wider than the panel is narrowed to fit.
  void SetStatusz(const QString& szoveg);

protected:
  void showEvent(QShowEvent* esemeny) override;
  void closeEvent(QCloseEvent* esemeny) override;
  void keyPressEvent(QKeyEvent* esemeny) override;

private:
  void Folyamatos();
  void FormCreate();
  void FormShow();
  void Urit();
  void Kirajzol();
  void Panelek();
  void InfoAblakok();
  void Eloterbe(TInfo melyik);
  void ParancsAllapot(const TParancsok& parancsok);
  void Uzenet(const std::string& szoveg); // modal information box, OK only
  void Utem();
  void KiserletJatek(const TBeallitasTar& beallitasok, std::uint64_t mag);
  QString FajlDialogus(bool mentes);

  TMunkamenet& FMenet;
  TOlvaso FOlvaso;
  std::unique_ptr<TFoAblakElemek> FElemek; // the controls, owned by the client area
  TFoMenu FMenu;

  TSetupAblak* FSetup = nullptr;       // not owned
  std::unique_ptr<TInfoAblakok> FInfo; // not owned
  std::unique_ptr<ISugo> FSugo;
  std::unique_ptr<TFolyamatos> FFolyamatos;
  QTimer* FUtem = nullptr; // repaints at the screen's rate while stepping continuously
  std::unique_ptr<TElhelyezo> FElhelyezo;
  std::unique_ptr<TGrafikonAblak> FGrafikon;
  std::unique_ptr<TLatkepAblak> FLatkep;
  std::unique_ptr<TKiserletAblak> FKiserlet;
  TFajlValaszto FFajlValaszto;
  QString FMappa; // where the last file dialog ended
  bool FMegjelent = false;
  TParancsok FParancsok;  // the commands' state last shown
  TValtozatok FLatott;    // what was last painted
  bool FRajzolas = false; // inside Frissit: a box answered meanwhile repaints in its loop
  // Last, so it is gone before the controls it writes to: a control
  // destroyed under the mouse still reports leaving.
  std::unique_ptr<TTippFigyelo> FTippFigyelo;
};
