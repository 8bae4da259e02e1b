/*
 * Builds the main window from constant tables of labels and buttons at fixed pixel places, plus
 * four clickable lists, a menu and a two-panel status bar, and acts as the view the simulation
 * writes its panes, status, messages and command states to. Every button, menu item and list click
 * is passed to the TSzimulacio that Kapcsol creates, so Kapcsol has to run before the window is
 * shown or clicked: FormShow, run on the first show, uses it too. That first show also warns about
 * a small screen and places all windows through Elrendez.
 */
#include "app/qt/VinkorForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include "app/Elrendezes.h"
#include "app/Szimulacio.h"
#include "app/qt/ListaDoboz.h"
#include "look/Megjelenes.h"
#include "app/qt/NaploLista.h"
#include "help/qt/Sugo.h"
#include "app/qt/TippFigyelo.h"
#include "dialogs/qt/SetupForm.h"
#include "help/Szovegek.h"

namespace {

// One label's object name, geometry, text, tooltip, font height and boldness, as Felirat applies
// them.
struct TFelirat {
  const char* nev;
  QRect hely;
  const char* szoveg;
  const char* tipp;
  int magassag;
  bool felkover;
};

// Label1 and StaticText1 to StaticText14, greyed while no game runs.
constexpr TFelirat cFeliratok[] = {
    {"Label1", {192, 0, 86, 16}, "Események:", "", 13, true},
    {"StaticText1", {16, 299, 52, 20}, "Vinkor", "", 13, true},
    {"StaticText2", {190, 299, 39, 20}, "Üzlet", "", 13, true},
    {"StaticText3", {16, 320, 33, 17}, "Neve:", "Vinkor elnevezése", 11, false},
    {"StaticText4", {192, 320, 33, 17}, "Neve:", "Üzlet elnevezése", 11, false},
    {"StaticText5", {16, 344, 44, 17}, "Hol van:", "Vinkor tartózkodási helye", 11, false},
    {"StaticText6", {192, 344, 45, 17}, "Állapota:", "Üzlet nyitvatartása", 11, false},
    {"StaticText7", {16, 368, 37, 17}, "Pénze:", "Vinkor vagyona", 11, false},
    {"StaticText8", {16, 392, 58, 17}, "Amit művel:", "Amivel a vinkor éppen foglalkozik", 11,
     false},
    {"StaticText9", {192, 392, 47, 17}, "Férôhely:", "Üzlet ferőhelyeinek száma", 11, false},
    {"StaticText10", {336, 320, 56, 17}, "Vendégek:", "Üzletben tartózkodó vendégek listája",
     11, false},
    {"StaticText11", {192, 424, 35, 17}, "Borok:", "Üzletben található borok mennyisége", 11,
     false},
    {"StaticText12", {336, 424, 48, 17}, "Kellékek:", "Üzletben található kellékek mennyisége",
     11, false},
    {"StaticText13", {16, 416, 60, 17}, "Tennivalók:", "Vinkor tennivalóinak listája", 11, false},
    {"StaticText14", {192, 368, 42, 17}, "Ellenőr: ", "Van-e ellenőr az üzletben", 11, false},
};

// The value labels PanelekKiir fills, in the order of the members they are.
constexpr TFelirat cErtekek[] = {
    {"stBNev", {64, 320, 105, 17}, "", "Vinkor elnevezése", 11, false},
    {"stBHolvan", {84, 344, 85, 17}, "", "Vinkor tartózkodási helye", 11, false},
    {"stBPenz", {80, 368, 89, 17}, "", "Vinkor vagyona", 11, true},
    {"stBCsinal", {80, 392, 89, 17}, "", "Amivel a vinkor éppen foglalkozik", 11, true},
    {"stBLepes", {104, 408, 65, 17}, "", "A tennivaló még ennyi ideig tart", 11, false},
    {"stUNev", {232, 320, 81, 17}, "", "Üzlet elnevezése", 11, false},
    {"stUNyitva", {256, 344, 57, 17}, "", "Üzlet nyitvatartása", 11, true},
    {"stEllenor", {248, 368, 65, 17}, "", "Van-e ellenőr az üzletben", 11, false},
    {"stUvszam", {256, 392, 57, 17}, "", "Üzlet ferőhelyeinek száma", 11, false},
};

// A button's description; szin colours only the button's text.
struct TGomb {
  const char* nev;
  QRect hely;
  const char* felirat;
  const char* tipp;
  QColor szin;
};

const QColor cZold{0x00, 0x80, 0x00};
const QColor cSotetkek{0x00, 0x00, 0x80};
const QColor cPiros{0xFF, 0x00, 0x00};

// Both overloads read the bytes as UTF-8, which the accented texts here rely on.
QString Q(const char* szoveg) { return QString::fromUtf8(szoveg); }
QString Q(const std::string& szoveg) { return QString::fromStdString(szoveg); }

// The label is owned by szulo; plain text format keeps any text from being read as markup, and the
// filled background hides the frames behind the label.
QLabel* Felirat(QWidget& szulo, const TFelirat& leiras) {
  auto* felirat = new QLabel(Q(leiras.szoveg), &szulo);
  felirat->setObjectName(leiras.nev);
  felirat->setTextFormat(Qt::PlainText);
  felirat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  felirat->setGeometry(leiras.hely);
  felirat->setFont(Betu(leiras.magassag, leiras.felkover));
  felirat->setToolTip(Q(leiras.tipp));
  felirat->setAutoFillBackground(true);
  return felirat;
}

QPushButton* Gomb(QWidget& szulo, const TGomb& leiras) {
  auto* gomb = new QPushButton(Q(leiras.felirat), &szulo);
  gomb->setObjectName(leiras.nev);
  gomb->setGeometry(leiras.hely);
  gomb->setToolTip(Q(leiras.tipp));
  gomb->setFont(Betu(13, true));
  QPalette paletta = gomb->palette();
  paletta.setColor(QPalette::ButtonText, leiras.szin);
  gomb->setPalette(paletta);
  gomb->setAutoDefault(true); // Enter presses the focused button
  return gomb;
}

// Only appends; PanelekKiir clears the lists through Urit before calling it.
void Feltolt(QListWidget& lista, const std::vector<std::string>& sorok) {
  for (const std::string& sor : sorok)
    lista.addItem(Q(sor));
}

// The frame is owned by szulo; no pointer to it is kept.
void Keret(QWidget& szulo, const char* nev, QRect hely) {
  auto* keret = new QFrame(&szulo);
  keret->setObjectName(nev);
  keret->setFrameStyle(QFrame::Box | QFrame::Raised);
  keret->setGeometry(hely);
}

} // namespace

// Without a maximize hint the title bar offers none; with the fixed-size client and layout the
// window keeps one size.
TFoAblak::TFoAblak(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  setObjectName("FoAblak");
  setWindowTitle(Q("Vinkor - szimuláció"));
  setFont(Betu(11));
  auto* kliens = new QWidget(this);
  // The status bar placed at y 535 with height 19 ends exactly at this height: 535 + 19 = 554.
  kliens->setFixedSize(489, 554);
  setCentralWidget(kliens);
  // Frames first: every other control stands in front of them.
  Keret(*kliens, "Bevel1", {8, 304, 169, 225});
  Keret(*kliens, "Bevel2", {184, 304, 297, 225});
  Feliratok(*kliens);
  Listak(*kliens);
  Gombok(*kliens);
  Menu();
  Allapotsor(*kliens);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // A start position only; on the first show Elhelyez moves the window again unless the screen is
  // narrower than the recommended width.
  move(470, 244);
  // Last, because the tip watcher's callback writes to FPanel1, which Allapotsor creates.
  FormCreate();
}

TFoAblak::~TFoAblak() = default;

void TFoAblak::Feliratok(QWidget& kliens) {
  // Each label is created disabled and drawn in cSzurkeSzoveg while disabled, until
  // ParancsAllapot(true) enables the whole set.
  for (std::size_t i = 0; i < FFeliratok.size(); ++i) {
    FFeliratok[i] = Felirat(kliens, cFeliratok[i]);
    QPalette paletta = FFeliratok[i]->palette();
    paletta.setColor(QPalette::Disabled, QPalette::WindowText, cSzurkeSzoveg);
    FFeliratok[i]->setPalette(paletta);
    FFeliratok[i]->setEnabled(false);
  }
  FFeliratok[0]->setAutoFillBackground(false); // Label1 is transparent
  // Listed in cErtekek's order, so each member gets the row that describes it.
  QLabel** ertekek[] = {&stBNev, &stBHolvan, &stBPenz,   &stBCsinal, &stBLepes,
                        &stUNev, &stUNyitva, &stEllenor, &stUvszam};
  for (std::size_t i = 0; i < std::size(ertekek); ++i)
    *ertekek[i] = Felirat(kliens, cErtekek[i]);
  // "még 6 lépésig" is 3 pixels wider than its box in this font.
  QFont szuk = stBLepes->font();
  // 94 is a percentage of the normal width, narrowing the text by about 6 percent.
  szuk.setStretch(94);
  stBLepes->setFont(szuk);
}

void TFoAblak::Listak(QWidget& kliens) {
  // The event log is a TNaploLista without a click handler, unlike the four boxes below.
  lbEvents = new TNaploLista(&kliens);
  lbEvents->setGeometry(8, 16, 473, 249);
  lbEvents->setToolTip(Q("A történések rövid szöveges leírása"));
  // Each box forwards its Lenyomva row index to the given member handler, which hands it to the
  // simulation.
  const auto lista = [&](const char* nev, QRect hely, const char* tipp,
                         void (TFoAblak::*kezelo)(int)) {
    auto* doboz = new TListaDoboz(nev, &kliens);
    doboz->setGeometry(hely);
    doboz->setToolTip(Q(tipp));
    connect(doboz, &TListaDoboz::Lenyomva, this, kezelo);
    return doboz;
  };
  lbTennivalok = lista("lbTennivalok", {16, 432, 153, 89}, "Vinkor tennivalóinak listája",
                       &TFoAblak::lbTennivalokMouseDown);
  lbVendegek = lista("lbVendegek", {320, 336, 153, 81}, "Üzletben tartózkodó vendégek listája",
                     &TFoAblak::lbVendegekMouseDown);
  lbBorok = lista("lbBorok", {192, 440, 137, 81}, "Üzletben található borok mennyisége",
                  &TFoAblak::lbBorokMouseDown);
  lbKellekek = lista("lbKellekek", {336, 440, 137, 81}, "Üzletben található kellékek mennyisége",
                     &TFoAblak::lbKellekekMouseDown);
}

void TFoAblak::Gombok(QWidget& kliens) {
  // Step covers the places of Start and Setup together (8 to 321), and Stop sits exactly on Exit;
  // ParancsAllapot shows one set at a time.
  BtnStart = Gomb(kliens, {"BtnStart", {8, 270, 153, 25}, "Elindít",
                           "Szimuláció indítása az aktuális tulajdonságokkal", cZold});
  BtnSetup = Gomb(kliens, {"BtnSetup", {168, 270, 153, 25}, "Beállítások",
                           "Szimuláció tulajdonságainak beállítása", cSotetkek});
  BtnStep = Gomb(kliens, {"BtnStep", {8, 270, 313, 25}, "Léptet", "Szimuláció léptetése", cZold});
  BtnExit = Gomb(kliens, {"BtnExit", {328, 270, 153, 25}, "Kilép", "Kilépés a programból", cPiros});
  BtnStop =
      Gomb(kliens, {"BtnStop", {328, 270, 153, 25}, "Leállít", "Szimuláció leállítása", cPiros});
  // Step and Stop start hidden and disabled, as no game runs yet.
  for (QPushButton* rejtett : {BtnStep, BtnStop}) {
    rejtett->setVisible(false);
    rejtett->setEnabled(false);
  }
  connect(BtnStart, &QPushButton::clicked, this, &TFoAblak::BtnStartClick);
  connect(BtnSetup, &QPushButton::clicked, this, &TFoAblak::BtnSetupClick);
  connect(BtnStep, &QPushButton::clicked, this, &TFoAblak::BtnStepClick);
  connect(BtnExit, &QPushButton::clicked, this, &TFoAblak::BtnExitClick);
  connect(BtnStop, &QPushButton::clicked, this, &TFoAblak::BtnStopClick);
}

// Start and Stop switch the items by their fixed places in the menu.
void TFoAblak::Menu() {
  QMenuBar& foMenu = *menuBar();
  foMenu.setObjectName("FoMenu");
  QMenu* sim = foMenu.addMenu(Q("Szimuláció"));
  sim->setObjectName("Sim");
  // Menu items and buttons share the same handlers.
  Start = sim->addAction(Q("Elindítás"), this, &TFoAblak::BtnStartClick);
  Step = sim->addAction(Q("Léptetés"), this, &TFoAblak::BtnStepClick);
  sim->addSeparator()->setObjectName("N2");
  Setup = sim->addAction(Q("Beállítás..."), this, &TFoAblak::BtnSetupClick);
  sim->addSeparator()->setObjectName("N3");
  Stop = sim->addAction(Q("Leállítás"), this, &TFoAblak::BtnStopClick);
  Exit = sim->addAction(Q("Kilépés"), this, &TFoAblak::BtnExitClick);
  Start->setObjectName("Start");
  Step->setObjectName("Step");
  Setup->setObjectName("Setup");
  Stop->setObjectName("Stop");
  Exit->setObjectName("Exit");
  // Step and Stop start off, matching their buttons.
  Step->setEnabled(false);
  Stop->setEnabled(false);
  QMenu* info = foMenu.addMenu(Q("Segítség"));
  info->setObjectName("Info");
  info->addAction(Q("Dokumentáció"), this, &TFoAblak::artalom1Click)->setObjectName("artalom1");
  info->addSeparator()->setObjectName("N1");
  info->addAction(Q("About Vinkor..."), this, &TFoAblak::Program1Click)
      ->setObjectName("Program1");
}

void TFoAblak::Allapotsor(QWidget& kliens) {
  // A child of the client widget placed by hand at its bottom, not QMainWindow's own status bar.
  auto* sbMain = new QStatusBar(&kliens);
  sbMain->setObjectName("sbMain");
  sbMain->setSizeGripEnabled(false);
  sbMain->setGeometry(0, 535, 489, 19);
  sbMain->setFont(Betu(11, true));
  const auto panel = [&](const char* szoveg, int szelesseg) {
    auto* p = new QLabel(Q(szoveg), sbMain);
    p->setTextFormat(Qt::PlainText);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setFixedWidth(szelesseg);
    sbMain->addWidget(p);
    return p;
  };
  // Panel 0 shows the simulation's status, panel 1 the current tip.
  FPanel0 = panel("Aktuális állapot", 100);
  FPanel1 = panel("Megjegyzések", 350);
}

void TFoAblak::FormCreate() {
  // The watcher reports tip texts to MutatTipp, which shows cTermekSor for an empty one.
  FTippFigyelo = std::make_unique<TTippFigyelo>([this](const QString& tipp) { MutatTipp(tipp); });
}

void TFoAblak::Kapcsol(TSetupAblak& setup, TRandom& random, TInfoAblakok info) {
  FSetup = &setup;
  // Only real windows are placed on the screen; stand-ins have no place.
  FInfoAblakok = {dynamic_cast<QWidget*>(&info.tennivalo), dynamic_cast<QWidget*>(&info.dolog),
                  dynamic_cast<QWidget*>(&info.vendeg), dynamic_cast<QWidget*>(&info.ellenor)};
  // The simulation gets this window as main view, lbEvents as log view and the four info windows;
  // all handlers below depend on it.
  FSzimulacio = std::make_unique<TSzimulacio>(
      setup, random,
      TAblakok{*this, *lbEvents, info.tennivalo, info.dolog, info.vendeg, info.ellenor});
}

void TFoAblak::SetSugo(std::unique_ptr<ISugo> sugo) { FSugo = std::move(sugo); }

void TFoAblak::BtnStartClick() { FSzimulacio->Elindit(); }
void TFoAblak::BtnStepClick() { FSzimulacio->Leptet(); }
void TFoAblak::BtnStopClick() { FSzimulacio->Leallit(); }
void TFoAblak::BtnExitClick() { FSzimulacio->Kilep(); }
void TFoAblak::BtnSetupClick() { FSzimulacio->Beallitasok(); }

void TFoAblak::artalom1Click() {
  // Without a helper from SetSugo both help items do nothing.
  if (FSugo)
    FSugo->Dokumentacio();
}

void TFoAblak::Program1Click() {
  if (FSugo)
    FSugo->Nevjegy(*this);
}

// Each list passes the clicked row index straight to the simulation.
void TFoAblak::lbTennivalokMouseDown(int sor) { FSzimulacio->TennivaloValaszt(sor); }
void TFoAblak::lbBorokMouseDown(int sor) { FSzimulacio->BorValaszt(sor); }
void TFoAblak::lbKellekekMouseDown(int sor) { FSzimulacio->KellekValaszt(sor); }
void TFoAblak::lbVendegekMouseDown(int sor) { FSzimulacio->VendegValaszt(sor); }

void TFoAblak::MutatTipp(const QString& tipp) {
  FPanel1->setText(tipp.isEmpty() ? Q(cTermekSor) : tipp);
}

void TFoAblak::SetStatusz(const std::string& szoveg) { FPanel0->setText(Q(szoveg)); }

// Modal: exec returns only after OK or close; plain text shows the message as written.
void TFoAblak::Uzenet(const std::string& szoveg) {
  QMessageBox doboz(QMessageBox::Information, QApplication::applicationName(), Q(szoveg),
                    QMessageBox::Ok, this);
  doboz.setTextFormat(Qt::PlainText);
  doboz.exec();
}

// Clears only value labels and lists; the fixed captions keep their texts.
void TFoAblak::Urit() {
  for (QLabel* ertek : {stBNev, stBHolvan, stBPenz, stBCsinal, stUNev, stUNyitva, stEllenor,
                        stUvszam, stBLepes})
    ertek->clear();
  for (QListWidget* lista : {lbTennivalok, lbVendegek, lbBorok, lbKellekek})
    lista->clear();
}

// Clears first because Feltolt only appends; every label and list is then rewritten from p.
void TFoAblak::PanelekKiir(const TPanelek& p) {
  Urit();
  stBNev->setText(Q(p.bNev));
  stBHolvan->setText(Q(p.bHolvan));
  stBPenz->setText(Q(p.bPenz));
  Feltolt(*lbTennivalok, p.tennivalok);
  stUNev->setText(Q(p.uNev));
  stUvszam->setText(Q(p.uvSzam));
  stBCsinal->setText(Q(p.bCsinal));
  stBLepes->setText(Q(p.bLepes));
  stUNyitva->setText(Q(p.uNyitva));
  stEllenor->setText(Q(p.ellenor));
  Feltolt(*lbVendegek, p.vendegek);
  Feltolt(*lbBorok, p.borok);
  Feltolt(*lbKellekek, p.kellekek);
}

void TFoAblak::PanelekUrit() { Urit(); }

// Running shows Step and Stop and hides Start, Setup and Exit, the reverse when stopped; each menu
// item's enabled state follows its button.
void TFoAblak::ParancsAllapot(bool fut) {
  const auto kapcsol = [](QPushButton& gomb, QAction& menu, bool be) {
    gomb.setVisible(be);
    gomb.setEnabled(be);
    menu.setEnabled(be);
  };
  if (fut) {
    kapcsol(*BtnStart, *Start, false);
    kapcsol(*BtnSetup, *Setup, false);
    kapcsol(*BtnStep, *Step, true);
    kapcsol(*BtnExit, *Exit, false);
    kapcsol(*BtnStop, *Stop, true);
    // With focus on Step, its autoDefault takes Enter as well.
    BtnStep->setFocus();
  } else {
    kapcsol(*BtnStop, *Stop, false);
    kapcsol(*BtnStep, *Step, false);
    kapcsol(*BtnStart, *Start, true);
    kapcsol(*BtnSetup, *Setup, true);
    kapcsol(*BtnExit, *Exit, true);
  }
  // The captions are enabled exactly while a game runs, greyed otherwise.
  for (QLabel* felirat : FFeliratok)
    felirat->setEnabled(fut);
}

void TFoAblak::FokuszVissza() { activateWindow(); }

// Runs the setup dialog modally; returns once it closes.
void TFoAblak::BeallitasokModalis() { FSetup->exec(); }

void TFoAblak::Bezar() { close(); }

// Only the first show event runs FormShow, so later ones don't move the windows again.
void TFoAblak::showEvent(QShowEvent* esemeny) {
  QMainWindow::showEvent(esemeny);
  if (!FMegjelent) {
    FMegjelent = true;
    FormShow();
  }
}

void TFoAblak::FormShow() {
  FSzimulacio->SetStatusz("Leállítva...");
  // The width of the screen holding the window decides both the warning and the layout.
  const int szelesseg = screen()->geometry().width();
  if (KicsiKepernyo(szelesseg))
    Uzenet("FIGYELEM! Legalább 800*600 -as felbontás ajánlott!");
  Elhelyez(szelesseg);
}

// Uses frame sizes, title bar and border included; a window missing from FInfoAblakok counts as
// size zero and is not moved. On a 1280-wide screen the main window goes to (409, 163) and the
// task window to its left, at 409 minus the task window's frame width. Nothing moves when Elrendez
// gives no layout for a narrow screen.
void TFoAblak::Elhelyez(int kepernyoSzelesseg) {
  const auto meret = [](const QWidget* ablak) {
    return ablak ? TMeret{ablak->frameGeometry().width(), ablak->frameGeometry().height()}
                 : TMeret{};
  };
  // Unpacked in Kapcsol's order: task, thing, guest, inspector.
  const auto [tennivalo, dolog, vendeg, ellenor] = FInfoAblakok;
  const std::optional<TElrendezes> e = Elrendez(
      kepernyoSzelesseg, {meret(this), meret(tennivalo), meret(dolog), meret(vendeg)});
  if (!e)
    return;
  const auto tesz = [](QWidget* ablak, THelyzet hely) {
    if (ablak)
      ablak->move(hely.left, hely.top);
  };
  tesz(this, e->fo);
  tesz(dolog, e->dolog);
  tesz(tennivalo, e->tennivalo);
  // The setup dialog is placed as well, though it is not an info window.
  tesz(FSetup, e->setup);
  tesz(vendeg, e->vendeg);
  tesz(ellenor, e->ellenor);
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
  // Step hidden or disabled means no game runs, and Enter falls to the default handling.
  if (enter && BtnStep->isVisible() && BtnStep->isEnabled())
    BtnStep->click();
  else
    QMainWindow::keyPressEvent(esemeny);
}
