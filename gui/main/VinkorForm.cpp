#include "gui/main/VinkorForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "core/labels/Szovegek.h"
#include "core/save/Mentes.h"
#include "core/session/Munkamenet.h"
#include "gui/chart/GrafikonAblak.h"
#include "gui/dialogs/DologForm.h"
#include "gui/dialogs/EllenForm.h"
#include "gui/dialogs/SetupForm.h"
#include "gui/dialogs/TennivaloForm.h"
#include "gui/dialogs/VendegForm.h"
#include "gui/experiment/KiserletAblak.h"
#include "gui/help/Sugo.h"
#include "gui/latkep/LatkepAblak.h"
#include "gui/look/Megjelenes.h"
#include "gui/main/Elhelyezo.h"
#include "gui/main/FoAblakElemek.h"
#include "gui/main/FoMenu.h"
#include "gui/main/Folyamatos.h"
#include "gui/main/ListaDoboz.h"
#include "gui/main/NaploLista.h"
#include "gui/main/TippFigyelo.h"

namespace {

// The smallest chart worth placing beside the other windows rather than over
// them: its axes, legend and buttons still readable.
constexpr TMeret cGrafikonLegkisebb{600, 250};
// The smallest picture of the world worth placing beside them rather than
// over them: at 1280 x 1024 the room under the task and wine windows, left
// of the chart.
constexpr TMeret cLatkepLegkisebb{360, 320};
constexpr TMeret cKiserletLegkisebb{900, 640};

// Repaints a second while stepping continuously: the screen's rate, but
// never below 30.
int Utemido() {
  const QScreen* kepernyo = QGuiApplication::primaryScreen();
  const double frekvencia = kepernyo ? kepernyo->refreshRate() : 0.0;
  return static_cast<int>(1000.0 / std::clamp(frekvencia, 30.0, 240.0));
}

// The info window a click on the picture opens.
TInfo CelAblaka(TJelenetCelFajta fajta) {
  switch (fajta) {
  case TJelenetCelFajta::Tennivalok:
    return TInfo::Tennivalo;
  case TJelenetCelFajta::Vendegek:
  case TJelenetCelFajta::Nevsor:
    return TInfo::Vendeg;
  case TJelenetCelFajta::Ellenor:
    return TInfo::Ellenor;
  default:
    return TInfo::Dolog;
  }
}

} // namespace

TFoAblak::TFoAblak(TMunkamenet& menet, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      FMenet(menet), FOlvaso(menet) {
  setObjectName("FoAblak");
  setWindowTitle(Utf8Bol("Vinkor - szimuláció"));
  setFont(Betu(11));
  auto* kliens = new QWidget(this);
  kliens->setFixedSize(489, 554);
  setCentralWidget(kliens);
  FElemek = std::make_unique<TFoAblakElemek>(*kliens);
  FElemek->lbEvents->SetOlvaso(FOlvaso);
  connect(FElemek->BtnStart, &QPushButton::clicked, this, &TFoAblak::BtnStartClick);
  connect(FElemek->BtnSetup, &QPushButton::clicked, this, &TFoAblak::BtnSetupClick);
  connect(FElemek->BtnStep, &QPushButton::clicked, this, &TFoAblak::BtnStepClick);
  connect(FElemek->BtnExit, &QPushButton::clicked, this, &TFoAblak::BtnExitClick);
  connect(FElemek->BtnStop, &QPushButton::clicked, this, &TFoAblak::BtnStopClick);
  connect(FElemek->lbTennivalok, &TListaDoboz::Lenyomva, this, &TFoAblak::lbTennivalokMouseDown);
  connect(FElemek->lbVendegek, &TListaDoboz::Lenyomva, this, &TFoAblak::lbVendegekMouseDown);
  connect(FElemek->lbBorok, &TListaDoboz::Lenyomva, this, &TFoAblak::lbBorokMouseDown);
  connect(FElemek->lbKellekek, &TListaDoboz::Lenyomva, this, &TFoAblak::lbKellekekMouseDown);
  Folyamatos();
  FMenu = FoMenuEpit(*this, *FFolyamatos);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(470, 244);
  FElhelyezo = std::make_unique<TElhelyezo>(*this);
  FormCreate();
  FFajlValaszto = [this](bool mentes) { return FajlDialogus(mentes); };
}

TFoAblak::~TFoAblak() = default;

// Continuous stepping plays the steps through the session; while it runs
// the window repaints at the screen's rate, and at once when a step raised a
// message box or ended the game.
void TFoAblak::Folyamatos() {
  FUtem = new QTimer(this);
  FUtem->setSingleShot(true);
  FUtem->setInterval(Utemido());
  connect(FUtem, &QTimer::timeout, this, &TFoAblak::Frissit);
  FFolyamatos = std::make_unique<TFolyamatos>(
      *this,
      [this] {
        FMenet.Leptet();
        return FOlvaso.Fut() && !FOlvaso.VanUzenet();
      },
      [this](bool be) {
        FMenet.SetFolyamatos(be);
        Frissit();
      });
  connect(FFolyamatos.get(), &TFolyamatos::Utemezve, this, &TFoAblak::Utem);
}

void TFoAblak::Utem() {
  if (FOlvaso.VanUzenet() || !FOlvaso.Fut() || !FFolyamatos->TeljesSebesseg())
    Frissit();
  else if (!FUtem->isActive())
    FUtem->start();
}

void TFoAblak::FormCreate() {
  FTippFigyelo = std::make_unique<TTippFigyelo>([this](const QString& tipp) { MutatTipp(tipp); });
}

void TFoAblak::Kapcsol(TSetupAblak& setup, TInfoAblakok info) {
  FSetup = &setup;
  FInfo = std::make_unique<TInfoAblakok>(info);
  FElhelyezo->SetAblakok(setup, {&info.tennivalo, &info.dolog, &info.vendeg, &info.ellenor});
  const auto bezar = [this](TInfoForm& ablak, const char* melyik) {
    connect(&ablak, &TInfoForm::Bezarva, this, [this, melyik] {
      FMenet.InfoBezar(melyik);
      Frissit();
    });
  };
  bezar(info.tennivalo, "tennivalo");
  bezar(info.dolog, "dolog");
  bezar(info.vendeg, "vendeg");
  bezar(info.ellenor, "ellenor");
}

void TFoAblak::SetSugo(std::unique_ptr<ISugo> sugo) { FSugo = std::move(sugo); }

void TFoAblak::BtnStartClick() {
  FMenet.Elindit();
  Frissit();
}

// While stepping continuously a step command only pauses.
void TFoAblak::BtnStepClick() {
  if (FFolyamatos->Fut()) {
    FFolyamatos->Leallit();
    return;
  }
  FMenet.Leptet();
  Frissit();
}

void TFoAblak::BtnStopClick() {
  FMenet.Leallit();
  Frissit();
}

void TFoAblak::BtnExitClick() {
  FMenet.Kilep();
  Frissit();
}

// The dialog shows the settings the next Start takes, a loaded game's among
// them, and hands back what it holds.
void TFoAblak::BtnSetupClick() {
  if (FOlvaso.Fut())
    return;
  FMenet.BeallitasokNyit();
  Frissit();
  FSetup->SetBeallitasok(FOlvaso.Beallitasok());
  FSetup->exec();
  FMenet.BeallitasokBezart(FSetup->Beallitasok());
  Frissit();
}

void TFoAblak::MentesClick() {
  if (!FOlvaso.Fut())
    return;
  QString fajl = FFajlValaszto(true);
  if (fajl.isEmpty())
    return;
  if (QFileInfo(fajl).suffix().isEmpty())
    fajl += Utf8Bol(cMentesKiterjesztes);
  std::string hiba;
  if (!FMenet.Ment(fajl.toStdString(), hiba))
    Uzenet(hiba);
}

void TFoAblak::BetoltesClick() {
  if (FOlvaso.Fut())
    return;
  const QString fajl = FFajlValaszto(false);
  if (fajl.isEmpty())
    return;
  std::string hiba;
  if (FMenet.Betolt(fajl.toStdString(), hiba))
    FSetup->SetBeallitasok(FOlvaso.Beallitasok()); // the dialog shows the loaded game's
  else
    Uzenet(hiba);
  Frissit();
}

// The dialog adds the suffix itself, so it asks before replacing a file.
QString TFoAblak::FajlDialogus(bool mentes) {
  const QString szuro = Utf8Bol("Vinkor-mentések (*.vinkor)");
  QFileDialog dialogus(this, Utf8Bol(mentes ? "Játék mentése" : "Játék betöltése"), FMappa,
                       mentes ? szuro : szuro + Utf8Bol(";;Minden fájl (*)"));
  dialogus.setAcceptMode(mentes ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogus.setFileMode(mentes ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialogus.setDefaultSuffix(Utf8Bol(cMentesKiterjesztes + 1));
  if (dialogus.exec() != QDialog::Accepted || dialogus.selectedFiles().isEmpty())
    return {};
  FMappa = dialogus.directory().absolutePath();
  return dialogus.selectedFiles().front();
}

void TFoAblak::artalom1Click() {
  if (FSugo)
    FSugo->Dokumentacio();
}

void TFoAblak::Program1Click() {
  if (FSugo)
    FSugo->Nevjegy(*this);
}

void TFoAblak::GrafikonClick() {
  if (!FGrafikon) {
    FGrafikon = std::make_unique<TGrafikonAblak>(FOlvaso.Sorozat(), FOlvaso.GrafikonFeliratok());
    // Its Enter and F5 are the main window's.
    connect(FGrafikon.get(), &TGrafikonAblak::Leptetes, this, &TFoAblak::BtnStepClick);
    connect(FGrafikon.get(), &TGrafikonAblak::FolyamatosKapcsolas,
            findChild<QAction*>("Folyamatos"), &QAction::trigger);
    FElhelyezo->Extra(*FGrafikon, cGrafikonLegkisebb);
  }
  FGrafikon->show();
  FGrafikon->raise();
  FGrafikon->activateWindow();
}

void TFoAblak::KiserletClick() {
  if (!FKiserlet) {
    FKiserlet = std::make_unique<TKiserletAblak>(TKiserletKapcsolat{
        [this] { return FOlvaso.Beallitasok(); }, [this] { BtnSetupClick(); },
        [this](const TBeallitasTar& b, std::uint64_t mag) { KiserletJatek(b, mag); }});
    FKiserlet->resize(1200, 860);
    FElhelyezo->Extra(*FKiserlet, cKiserletLegkisebb);
  }
  FKiserlet->show();
  FKiserlet->raise();
  FKiserlet->activateWindow();
}

// An experiment's game from its settings and seed; a running game is
// stopped only when the user agrees.
void TFoAblak::KiserletJatek(const TBeallitasTar& beallitasok, std::uint64_t mag) {
  if (FOlvaso.Fut()) {
    if (QMessageBox::question(this, QApplication::applicationName(),
                              Utf8Bol("Egy játék fut. Leállítja, és elindítja a kísérlet "
                                      "kiválasztott játékát?")) != QMessageBox::Yes)
      return;
    FFolyamatos->Leallit();
    BtnStopClick();
    if (FOlvaso.Fut())
      return;
  }
  FMenet.MagBeallit(std::to_string(mag));
  FMenet.SetBeallitasok(beallitasok);
  FSetup->SetBeallitasok(beallitasok);
  BtnStartClick();
  raise();
  activateWindow();
}

// A click on the picture opens what a press on its object's row opens.
void TFoAblak::LatkepClick() {
  if (!FLatkep) {
    FLatkep = std::make_unique<TLatkepAblak>(*this, [this](const TJelenetCel& cel) {
      // Taken first: the refresh replaces the scene `cel` stands in.
      const TInfo ablak = CelAblaka(cel.fajta);
      FMenet.JelenetValaszt(cel);
      Frissit();
      Eloterbe(ablak);
    });
    FElhelyezo->Extra(*FLatkep, cLatkepLegkisebb);
  }
  FLatkep->show();
  FLatkep->raise();
  FLatkep->activateWindow();
  FLatkep->SetJelenet(FOlvaso.Jelenet());
}

void TFoAblak::lbTennivalokMouseDown(int sor) {
  FMenet.TennivaloValaszt(sor);
  Frissit();
  Eloterbe(TInfo::Tennivalo);
}

void TFoAblak::lbBorokMouseDown(int sor) {
  FMenet.BorValaszt(sor);
  Frissit();
  Eloterbe(TInfo::Dolog);
}

void TFoAblak::lbKellekekMouseDown(int sor) {
  FMenet.KellekValaszt(sor);
  Frissit();
  Eloterbe(TInfo::Dolog);
}

void TFoAblak::lbVendegekMouseDown(int sor) {
  FMenet.VendegValaszt(sor);
  Frissit();
  Eloterbe(TInfo::Vendeg);
}

// What a click opens comes up over the other windows, where it is seen;
// the keyboard stays where it was.
void TFoAblak::Eloterbe(TInfo melyik) {
  if (!FInfo)
    return;
  TInfoForm* const ablakok[] = {&FInfo->tennivalo, &FInfo->dolog, &FInfo->vendeg, &FInfo->ellenor};
  TInfoForm& ablak = *ablakok[static_cast<int>(melyik)];
  if (ablak.isVisible())
    ablak.raise();
}

void TFoAblak::MutatTipp(const QString& tipp) {
  FElemek->panel1->setText(tipp.isEmpty() ? Utf8Bol(cTermekSor) : tipp);
}

// A message box answered here lets the game go on, so the window shows the
// game again after each, until none waits.
void TFoAblak::Frissit() {
  if (FRajzolas)
    return;
  FRajzolas = true;
  FUtem->stop();
  Kirajzol();
  while (FOlvaso.VanUzenet()) {
    Uzenet(FOlvaso.Uzenet());
    FMenet.UzenetNyugtaz();
    Kirajzol();
  }
  FRajzolas = false;
  if (FOlvaso.Kilepett())
    close();
}

void TFoAblak::Kirajzol() {
  SetStatusz(Utf8Bol(FOlvaso.Statusz()));
  if (const TParancsok parancsok = FOlvaso.Parancsok(); parancsok != FParancsok)
    ParancsAllapot(parancsok);
  const TValtozatok most = FOlvaso.Valtozatok();
  if (most.naplo != FLatott.naplo)
    FElemek->lbEvents->Frissit();
  if (most.panelek != FLatott.panelek)
    Panelek();
  if (most.ablakok != FLatott.ablakok && FInfo)
    InfoAblakok();
  // Sparing while stepping on; whole before a message box holds the game.
  if (FGrafikon)
    FGrafikon->Frissit(FFolyamatos->Fut() && !FOlvaso.VanUzenet());
  if (FLatkep && FLatkep->isVisible() && most != FLatott)
    FLatkep->SetJelenet(FOlvaso.Jelenet());
  FLatott = most;
}

void TFoAblak::Panelek() {
  if (!FOlvaso.Fut())
    return Urit();
  const TPanelek p = FOlvaso.Panelek();
  FElemek->stBNev->setText(Utf8Bol(p.bNev));
  FElemek->stBHolvan->setText(Utf8Bol(p.bHolvan));
  FElemek->stBPenz->setText(Utf8Bol(p.bPenz));
  FElemek->lbTennivalok->SetSorok(p.tennivalok);
  FElemek->stUNev->setText(Utf8Bol(p.uNev));
  FElemek->stUvszam->setText(Utf8Bol(p.uvSzam));
  FElemek->stBCsinal->setText(Utf8Bol(p.bCsinal));
  FElemek->stBLepes->setText(Utf8Bol(p.bLepes));
  FElemek->stUNyitva->setText(Utf8Bol(p.uNyitva));
  FElemek->stEllenor->setText(Utf8Bol(p.ellenor));
  FElemek->lbVendegek->SetSorok(p.vendegek);
  FElemek->lbBorok->SetSorok(p.borok);
  FElemek->lbKellekek->SetSorok(p.kellekek);
}

void TFoAblak::Urit() {
  for (QLabel* ertek :
       {FElemek->stBNev, FElemek->stBHolvan, FElemek->stBPenz, FElemek->stBCsinal, FElemek->stUNev,
        FElemek->stUNyitva, FElemek->stEllenor, FElemek->stUvszam, FElemek->stBLepes})
    ertek->clear();
  for (QListWidget* lista :
       {FElemek->lbTennivalok, FElemek->lbVendegek, FElemek->lbBorok, FElemek->lbKellekek})
    lista->clear();
}

// A window appears before it is written: the inspector's window empties its
// findings when it appears. The inspector's arrival leaves the keyboard
// where the user works: with the main window, so Enter keeps stepping, or
// with the picture or the chart.
void TFoAblak::InfoAblakok() {
  const bool ellenorJon = !FInfo->ellenor.Lathato() && FOlvaso.Latszik(TInfo::Ellenor);
  const QWidget* const munka = QApplication::activeWindow();
  FInfo->tennivalo.Megjelenit(FOlvaso.Latszik(TInfo::Tennivalo));
  FInfo->dolog.Megjelenit(FOlvaso.Latszik(TInfo::Dolog));
  FInfo->vendeg.Megjelenit(FOlvaso.Latszik(TInfo::Vendeg));
  FInfo->ellenor.Megjelenit(FOlvaso.Latszik(TInfo::Ellenor));
  FInfo->tennivalo.Kiir(FOlvaso.TennivaloAblak());
  FInfo->dolog.Kiir(FOlvaso.DologAblak());
  FInfo->vendeg.Kiir(FOlvaso.VendegAblak());
  FInfo->ellenor.Kiir(FOlvaso.EllenorAblak());
  if (ellenorJon && FOlvaso.Fut() && (!munka || munka == this)) {
    activateWindow();
    FElemek->BtnStep->setFocus(Qt::ActiveWindowFocusReason);
  }
}

void TFoAblak::SetStatusz(const QString& felirat) {
  if (FElemek->panel0->text() != felirat)
    KeskenyitveIr(*FElemek->panel0, felirat);
}

void TFoAblak::Uzenet(const std::string& szoveg) {
  QMessageBox doboz(QMessageBox::Information, QApplication::applicationName(), Utf8Bol(szoveg),
                    QMessageBox::Ok, this);
  doboz.setTextFormat(Qt::PlainText);
  doboz.exec();
}

void TFoAblak::ParancsAllapot(const TParancsok& p) {
  FParancsok = p;
  const auto kapcsol = [](QPushButton& gomb, QAction& menu, bool be) {
    gomb.setVisible(be);
    gomb.setEnabled(be);
    menu.setEnabled(be);
  };
  FMenu.Mentes->setEnabled(p.ment);
  FMenu.Betoltes->setEnabled(p.betolt);
  if (p.leptet) {
    kapcsol(*FElemek->BtnStart, *FMenu.Start, p.elindit);
    kapcsol(*FElemek->BtnSetup, *FMenu.Setup, p.beallitasok);
    kapcsol(*FElemek->BtnStep, *FMenu.Step, p.leptet);
    kapcsol(*FElemek->BtnExit, *FMenu.Exit, p.kilep);
    kapcsol(*FElemek->BtnStop, *FMenu.Stop, p.leallit);
    FElemek->BtnStep->setFocus();
  } else {
    // No button keeps the focus, not even when the window is inactive and
    // would hand it to the first button on its return: Enter does nothing
    // until the user picks a command.
    centralWidget()->setFocus(Qt::OtherFocusReason);
    kapcsol(*FElemek->BtnStop, *FMenu.Stop, p.leallit);
    kapcsol(*FElemek->BtnStep, *FMenu.Step, p.leptet);
    kapcsol(*FElemek->BtnStart, *FMenu.Start, p.elindit);
    kapcsol(*FElemek->BtnSetup, *FMenu.Setup, p.beallitasok);
    kapcsol(*FElemek->BtnExit, *FMenu.Exit, p.kilep);
  }
  // The panes' labels show whether a game runs, as its commands do.
  for (QLabel* felirat : FElemek->feliratok)
    felirat->setEnabled(p.leptet);
  FFolyamatos->Engedelyez(p.folyamatos);
}

void TFoAblak::showEvent(QShowEvent* esemeny) {
  QMainWindow::showEvent(esemeny);
  if (!FMegjelent) {
    FMegjelent = true;
    FormShow();
  }
}

void TFoAblak::FormShow() {
  FMenet.Megjelent();
  Frissit();
  if (!FElhelyezo->Megjelent())
    Uzenet("FIGYELEM! Legalább 800*600 -as felbontás ajánlott!");
}

// Closing the main window ends the program, even with info windows open.
void TFoAblak::closeEvent(QCloseEvent* esemeny) {
  esemeny->accept();
  QCoreApplication::quit();
}

// Enter presses "Léptet", the window's default button, unless a focused
// button takes it first.
void TFoAblak::keyPressEvent(QKeyEvent* esemeny) {
  const bool enter = esemeny->key() == Qt::Key_Return || esemeny->key() == Qt::Key_Enter;
  if (enter && FElemek->BtnStep->isVisible() && FElemek->BtnStep->isEnabled())
    FElemek->BtnStep->click();
  else
    QMainWindow::keyPressEvent(esemeny);
}

// The meta-object code joins this file, so Qt is parsed once per library.
#include "moc_VinkorForm.cpp"
