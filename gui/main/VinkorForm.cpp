#include "gui/main/VinkorForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QWindow>

#include "core/control/Szimulacio.h"
#include "core/labels/Szovegek.h"
#include "core/model/Random.h"
#include "core/reader/Olvaso.h"
#include "core/save/Mentes.h"
#include "core/scene/Jelenet.h"
#include "core/series/Felvevo.h"
#include "gui/chart/GrafikonAblak.h"
#include "gui/dialogs/SetupForm.h"
#include "gui/help/Sugo.h"
#include "gui/latkep/LatkepAblak.h"
#include "gui/look/Megjelenes.h"
#include "gui/main/Elrendezes.h"
#include "gui/main/Folyamatos.h"
#include "gui/main/Halasztas.h"
#include "gui/main/ListaDoboz.h"
#include "gui/main/NaploLista.h"
#include "gui/main/TippFigyelo.h"

namespace {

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
    {"StaticText8",
     {16, 392, 58, 17},
     "Amit művel:",
     "Amivel a vinkor éppen foglalkozik",
     11,
     false},
    {"StaticText9", {192, 392, 47, 17}, "Férôhely:", "Üzlet ferőhelyeinek száma", 11, false},
    {"StaticText10",
     {336, 320, 56, 17},
     "Vendégek:",
     "Üzletben tartózkodó vendégek listája",
     11,
     false},
    {"StaticText11",
     {192, 424, 35, 17},
     "Borok:",
     "Üzletben található borok mennyisége",
     11,
     false},
    {"StaticText12",
     {336, 424, 48, 17},
     "Kellékek:",
     "Üzletben található kellékek mennyisége",
     11,
     false},
    {"StaticText13", {16, 416, 60, 17}, "Tennivalók:", "Vinkor tennivalóinak listája", 11, false},
    {"StaticText14", {192, 368, 42, 17}, "Ellenőr: ", "Van-e ellenőr az üzletben", 11, false},
};

// The value labels PanelekValtoztak fills, in the order of their members.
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

QString Q(const char* szoveg) { return QString::fromUtf8(szoveg); }
QString Q(const std::string& szoveg) { return QString::fromStdString(szoveg); }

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

void Keret(QWidget& szulo, const char* nev, QRect hely) {
  auto* keret = new QFrame(&szulo);
  keret->setObjectName(nev);
  keret->setFrameStyle(QFrame::Box | QFrame::Raised);
  keret->setGeometry(hely);
}

// The smallest chart worth placing beside the other windows rather than over them.
constexpr TMeret cGrafikonLegkisebb{400, 300};
// The smallest picture of the world worth placing beside them.
constexpr TMeret cLatkepLegkisebb{360, 300};

} // namespace

TFoAblak::TFoAblak(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  setObjectName("FoAblak");
  setWindowTitle(Q("Vinkor - szimuláció"));
  setFont(Betu(11));
  auto* kliens = new QWidget(this);
  kliens->setFixedSize(489, 554);
  setCentralWidget(kliens);
  // Frames first: every other control stands in front of them.
  Keret(*kliens, "Bevel1", {8, 304, 169, 225});
  Keret(*kliens, "Bevel2", {184, 304, 297, 225});
  Feliratok(*kliens);
  Listak(*kliens);
  Gombok(*kliens);
  Folyamatos();
  Menu();
  Allapotsor(*kliens);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(470, 244);
  FormCreate();
}

TFoAblak::~TFoAblak() = default;

void TFoAblak::Feliratok(QWidget& kliens) {
  for (std::size_t i = 0; i < FFeliratok.size(); ++i) {
    FFeliratok[i] = Felirat(kliens, cFeliratok[i]);
    QPalette paletta = FFeliratok[i]->palette();
    paletta.setColor(QPalette::Disabled, QPalette::WindowText, cSzurkeSzoveg);
    FFeliratok[i]->setPalette(paletta);
    FFeliratok[i]->setEnabled(false);
  }
  FFeliratok[0]->setAutoFillBackground(false); // Label1 is transparent
  QLabel** ertekek[] = {&stBNev, &stBHolvan, &stBPenz,   &stBCsinal, &stBLepes,
                        &stUNev, &stUNyitva, &stEllenor, &stUvszam};
  for (std::size_t i = 0; i < std::size(ertekek); ++i)
    *ertekek[i] = Felirat(kliens, cErtekek[i]);
  // "még 6 lépésig" is 3 pixels wider than its box in this font.
  QFont szuk = stBLepes->font();
  szuk.setStretch(94);
  stBLepes->setFont(szuk);
}

void TFoAblak::Listak(QWidget& kliens) {
  lbEvents = new TNaploLista(&kliens);
  lbEvents->setGeometry(8, 16, 473, 249);
  lbEvents->setToolTip(Q("A történések rövid szöveges leírása"));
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
  BtnStart = Gomb(kliens, {"BtnStart",
                           {8, 270, 153, 25},
                           "Elindít",
                           "Szimuláció indítása az aktuális tulajdonságokkal",
                           cZold});
  BtnSetup = Gomb(kliens, {"BtnSetup",
                           {168, 270, 153, 25},
                           "Beállítások",
                           "Szimuláció tulajdonságainak beállítása",
                           cSotetkek});
  BtnStep = Gomb(kliens, {"BtnStep", {8, 270, 313, 25}, "Léptet", "Szimuláció léptetése", cZold});
  BtnExit = Gomb(kliens, {"BtnExit", {328, 270, 153, 25}, "Kilép", "Kilépés a programból", cPiros});
  BtnStop =
      Gomb(kliens, {"BtnStop", {328, 270, 153, 25}, "Leállít", "Szimuláció leállítása", cPiros});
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

// Start and Stop switch the items by their fixed places in the menu. Every
// caption has its access key (Alt+S opens "Szimuláció"); F10 opens the
// first menu, as on other desktops.
void TFoAblak::Menu() {
  QMenuBar& foMenu = *menuBar();
  foMenu.setObjectName("FoMenu");
  QMenu* sim = foMenu.addMenu(Q("&Szimuláció"));
  sim->setObjectName("Sim");
  Start = sim->addAction(Q("&Elindítás"), this, &TFoAblak::BtnStartClick);
  Step = sim->addAction(Q("Lé&ptetés"), this, &TFoAblak::BtnStepClick);
  FFolyamatos->MenuBe(*sim);
  sim->addSeparator()->setObjectName("N2");
  Setup = sim->addAction(Q("&Beállítás..."), this, &TFoAblak::BtnSetupClick);
  sim->addSeparator()->setObjectName("N4");
  Mentes = sim->addAction(Q("&Mentés..."), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                          &TFoAblak::MentesClick);
  Betoltes = sim->addAction(Q("Be&töltés..."), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                            &TFoAblak::BetoltesClick);
  sim->addSeparator()->setObjectName("N3");
  Stop = sim->addAction(Q("&Leállítás"), this, &TFoAblak::BtnStopClick);
  Exit = sim->addAction(Q("&Kilépés"), this, &TFoAblak::BtnExitClick);
  Start->setObjectName("Start");
  Step->setObjectName("Step");
  Setup->setObjectName("Setup");
  Stop->setObjectName("Stop");
  Exit->setObjectName("Exit");
  Mentes->setObjectName("Mentes");
  Betoltes->setObjectName("Betoltes");
  Step->setEnabled(false);
  Stop->setEnabled(false);
  Mentes->setEnabled(false);
  QMenu* nezet = foMenu.addMenu(Q("&Nézet"));
  nezet->setObjectName("Nezet");
  QAction* grafikon = nezet->addAction(Q("&Grafikon..."), this, &TFoAblak::GrafikonClick);
  grafikon->setObjectName("Grafikon");
  grafikon->setShortcut(Qt::Key_F6);
  QAction* latkep = nezet->addAction(Q("&Látkép"), this, &TFoAblak::LatkepClick);
  latkep->setObjectName("Latkep");
  latkep->setShortcut(Qt::Key_F7);
  QMenu* info = foMenu.addMenu(Q("S&egítség"));
  info->setObjectName("Info");
  info->addAction(Q("&Dokumentáció"), this, &TFoAblak::artalom1Click)->setObjectName("artalom1");
  info->addSeparator()->setObjectName("N1");
  info->addAction(Q("&About Vinkor..."), this, &TFoAblak::Program1Click)->setObjectName("Program1");
  auto* menuSor = new QShortcut(Qt::Key_F10, this);
  connect(menuSor, &QShortcut::activated, this,
          [&foMenu, sim] { foMenu.setActiveAction(sim->menuAction()); });
}

// The deferral stands between the game and the window; the recorder fills
// the chart's series.
void TFoAblak::Folyamatos() {
  FHalasztas = std::make_unique<THalasztas>(*this, *lbEvents, [this](bool utemre) {
    if (FGrafikon)
      FGrafikon->Frissit(utemre);
    if (FLatkep && FLatkep->isVisible())
      FLatkep->SetJelenet(FOlvaso->Jelenet());
  });
  FFolyamatos =
      std::make_unique<TFolyamatos>(*this, *FHalasztas, [this] { FSzimulacio->Leptet(); });
  FFelvevo = std::make_unique<TFelvevo>([this](const TMinta& minta) { FSorozat.Hozzaad(minta); },
                                        [this] { FSorozat.Torol(); });
}

void TFoAblak::Allapotsor(QWidget& kliens) {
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
  FPanel0 = panel("Aktuális állapot", 100);
  FPanel1 = panel("Megjegyzések", 350);
}

void TFoAblak::FormCreate() {
  FTippFigyelo = std::make_unique<TTippFigyelo>([this](const QString& tipp) { MutatTipp(tipp); });
}

void TFoAblak::Kapcsol(TSetupAblak& setup, TGeneratorRandom& random, TInfoAblakok info) {
  FSetup = &setup;
  // Only real windows are placed on the screen; stand-ins have no place.
  FInfoAblakok = {dynamic_cast<QWidget*>(&info.tennivalo), dynamic_cast<QWidget*>(&info.dolog),
                  dynamic_cast<QWidget*>(&info.vendeg), dynamic_cast<QWidget*>(&info.ellenor)};
  FSzimulacio = std::make_unique<TSzimulacio>(
      random, FHalasztas->Ablakok(info.tennivalo, info.dolog, info.vendeg, info.ellenor));
  FSzimulacio->SetFigyelo(FFelvevo.get());
  FOlvaso = std::make_unique<TOlvaso>(*FSzimulacio, FSorozat);
  lbEvents->SetOlvaso(*FOlvaso);
  FHalasztas->SetOlvaso(*FOlvaso);
  // The dialog hands its settings over whenever it closes: a field left as
  // typed counts, however the dialog was closed.
  FSzimulacio->SetBeallitasok(setup.Beallitasok());
  connect(&setup, &QDialog::finished, this,
          [this] { FSzimulacio->SetBeallitasok(FSetup->Beallitasok()); });
  FMentes = std::make_unique<TMentes>(*FSzimulacio, random);
  FFajlValaszto = [this](bool mentes) { return FajlDialogus(mentes); };
}

void TFoAblak::SetSugo(std::unique_ptr<ISugo> sugo) { FSugo = std::move(sugo); }

void TFoAblak::BtnStartClick() { FSzimulacio->Elindit(); }
// While stepping continuously a step command only pauses.
void TFoAblak::BtnStepClick() {
  if (FFolyamatos->Fut())
    FFolyamatos->Leallit();
  else
    FSzimulacio->Leptet();
}

void TFoAblak::BtnStopClick() { FSzimulacio->Leallit(); }
void TFoAblak::BtnExitClick() { FSzimulacio->Kilep(); }
void TFoAblak::BtnSetupClick() { FSzimulacio->Beallitasok(); }

void TFoAblak::MentesClick() {
  if (!FSzimulacio->Fut())
    return;
  QString fajl = FFajlValaszto(true);
  if (fajl.isEmpty())
    return;
  if (QFileInfo(fajl).suffix().isEmpty())
    fajl += Q(cMentesKiterjesztes);
  std::string hiba;
  if (!FMentes->Ment(fajl.toStdString(), hiba))
    Uzenet(hiba);
}

void TFoAblak::BetoltesClick() {
  if (FSzimulacio->Fut())
    return;
  const QString fajl = FFajlValaszto(false);
  if (fajl.isEmpty())
    return;
  std::string hiba;
  if (FMentes->Betolt(fajl.toStdString(), hiba))
    FSetup->SetBeallitasok(FSzimulacio->JatekBeallitasok());
  else
    Uzenet(hiba);
}

// The dialog adds the suffix itself, so it asks before replacing a file.
QString TFoAblak::FajlDialogus(bool mentes) {
  const QString szuro = Q("Vinkor-mentések (*.vinkor)");
  QFileDialog dialogus(this, Q(mentes ? "Játék mentése" : "Játék betöltése"), FMappa,
                       mentes ? szuro : szuro + Q(";;Minden fájl (*)"));
  dialogus.setAcceptMode(mentes ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogus.setFileMode(mentes ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialogus.setDefaultSuffix(Q(cMentesKiterjesztes + 1));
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
    FGrafikon = std::make_unique<TGrafikonAblak>(FSorozat);
    GrafikonElhelyez();
  }
  FGrafikon->show();
  FGrafikon->raise();
  FGrafikon->activateWindow();
}

void TFoAblak::LatkepClick() {
  if (!FLatkep) {
    FLatkep = std::make_unique<TLatkepAblak>(
        *this, [this](const TJelenetCel& cel) { Valaszt(*FSzimulacio, cel); });
    LatkepElhelyez();
  }
  FLatkep->show();
  FLatkep->raise();
  FLatkep->activateWindow();
  FLatkep->SetJelenet(FOlvaso->Jelenet());
}

void TFoAblak::lbTennivalokMouseDown(int sor) { FSzimulacio->TennivaloValaszt(sor); }
void TFoAblak::lbBorokMouseDown(int sor) { FSzimulacio->BorValaszt(sor); }
void TFoAblak::lbKellekekMouseDown(int sor) { FSzimulacio->KellekValaszt(sor); }
void TFoAblak::lbVendegekMouseDown(int sor) { FSzimulacio->VendegValaszt(sor); }

void TFoAblak::MutatTipp(const QString& tipp) {
  FPanel1->setText(tipp.isEmpty() ? Q(cTermekSor) : tipp);
}

// A text wider than the panel is narrowed until it fits, rather than cut.
void TFoAblak::SetStatusz(const std::string& szoveg) {
  const QString felirat = Q(szoveg);
  const int hely = FPanel0->contentsRect().width();
  QFont betu = FPanel0->parentWidget()->font();
  for (int nyujtas = 95; QFontMetrics(betu).horizontalAdvance(felirat) > hely && nyujtas >= 50;
       nyujtas -= 5)
    betu.setStretch(nyujtas);
  FPanel0->setFont(betu);
  FPanel0->setText(felirat);
}

void TFoAblak::Uzenet(const std::string& szoveg) {
  QMessageBox doboz(QMessageBox::Information, QApplication::applicationName(), Q(szoveg),
                    QMessageBox::Ok, this);
  doboz.setTextFormat(Qt::PlainText);
  doboz.exec();
}

void TFoAblak::Urit() {
  for (QLabel* ertek :
       {stBNev, stBHolvan, stBPenz, stBCsinal, stUNev, stUNyitva, stEllenor, stUvszam, stBLepes})
    ertek->clear();
  for (QListWidget* lista : {lbTennivalok, lbVendegek, lbBorok, lbKellekek})
    lista->clear();
}

// The panes' values are read when the window is told they changed.
void TFoAblak::PanelekValtoztak(const TPanelForras&) {
  const TPanelek p = FOlvaso->Panelek();
  stBNev->setText(Q(p.bNev));
  stBHolvan->setText(Q(p.bHolvan));
  stBPenz->setText(Q(p.bPenz));
  lbTennivalok->SetSorok(p.tennivalok);
  stUNev->setText(Q(p.uNev));
  stUvszam->setText(Q(p.uvSzam));
  stBCsinal->setText(Q(p.bCsinal));
  stBLepes->setText(Q(p.bLepes));
  stUNyitva->setText(Q(p.uNyitva));
  stEllenor->setText(Q(p.ellenor));
  lbVendegek->SetSorok(p.vendegek);
  lbBorok->SetSorok(p.borok);
  lbKellekek->SetSorok(p.kellekek);
}

void TFoAblak::PanelekUrit() { Urit(); }

void TFoAblak::ParancsAllapot(bool fut) {
  const auto kapcsol = [](QPushButton& gomb, QAction& menu, bool be) {
    gomb.setVisible(be);
    gomb.setEnabled(be);
    menu.setEnabled(be);
  };
  Mentes->setEnabled(fut);
  Betoltes->setEnabled(!fut);
  if (fut) {
    kapcsol(*BtnStart, *Start, false);
    kapcsol(*BtnSetup, *Setup, false);
    kapcsol(*BtnStep, *Step, true);
    kapcsol(*BtnExit, *Exit, false);
    kapcsol(*BtnStop, *Stop, true);
    BtnStep->setFocus();
  } else {
    // No button keeps the focus, not even when the window is inactive and
    // would hand it to the first button on its return: Enter does nothing
    // until the user picks a command.
    centralWidget()->setFocus(Qt::OtherFocusReason);
    kapcsol(*BtnStop, *Stop, false);
    kapcsol(*BtnStep, *Step, false);
    kapcsol(*BtnStart, *Start, true);
    kapcsol(*BtnSetup, *Setup, true);
    kapcsol(*BtnExit, *Exit, true);
  }
  for (QLabel* felirat : FFeliratok)
    felirat->setEnabled(fut);
  FFolyamatos->Engedelyez(fut);
}

void TFoAblak::FokuszVissza() {
  activateWindow();
  BtnStep->setFocus(Qt::ActiveWindowFocusReason);
}

void TFoAblak::BeallitasokModalis() { FSetup->exec(); }

void TFoAblak::Bezar() { close(); }

void TFoAblak::showEvent(QShowEvent* esemeny) {
  QMainWindow::showEvent(esemeny);
  if (!FMegjelent) {
    FMegjelent = true;
    FormShow();
  }
}

void TFoAblak::FormShow() {
  FSzimulacio->SetStatusz("Leállítva...");
  const int szelesseg = screen()->geometry().width();
  if (KicsiKepernyo(szelesseg)) {
    Uzenet("FIGYELEM! Legalább 800*600 -as felbontás ajánlott!");
    return;
  }
  // The frames are known once the window manager has framed the main window
  // on the screen; until then it stands where its frame will go.
  const std::optional<TElrendezes> e = Elrendez(szelesseg, {});
  move(e->fo.left, e->fo.top);
  windowHandle()->installEventFilter(this);
}

// The info windows are framed like the main window, so its frame, known once
// it is on the screen, gives their outer sizes and client corners before
// they ever appear.
void TFoAblak::Elhelyez() {
  const QMargins keret = windowHandle()->frameMargins();
  const auto meret = [&](const QWidget* ablak) {
    const QSize kulso = ablak ? ablak->size().grownBy(keret) : QSize();
    return TMeret{kulso.width(), kulso.height()};
  };
  const auto [tennivalo, dolog, vendeg, ellenor] = FInfoAblakok;
  const std::optional<TElrendezes> e = Elrendez(
      screen()->geometry().width(), {meret(this), meret(tennivalo), meret(dolog), meret(vendeg)});
  // The client area stands inside the frame's corner by the frame's margins.
  const auto tesz = [&](QWidget* ablak, THelyzet hely) {
    if (ablak)
      ablak->setGeometry({{hely.left + keret.left(), hely.top + keret.top()}, ablak->size()});
  };
  tesz(this, e->fo);
  tesz(dolog, e->dolog);
  tesz(tennivalo, e->tennivalo);
  tesz(FSetup, e->setup);
  tesz(vendeg, e->vendeg);
  tesz(ellenor, e->ellenor);
}

// Once, by the frames as the other windows: beside them where the screen
// has room, and never larger than the screen.
void TFoAblak::GrafikonElhelyez() {
  if (!windowHandle())
    return;
  const QMargins keret = windowHandle()->frameMargins();
  const QRect kepernyo = screen()->availableGeometry();
  const auto teglalap = [&](const QWidget& ablak) {
    const QRect r = ablak.geometry().marginsAdded(keret).translated(-kepernyo.topLeft());
    return TTeglalap{r.left(), r.top(), r.width(), r.height()};
  };
  std::vector<TTeglalap> ablakok{teglalap(*this)};
  for (const QWidget* ablak : FInfoAblakok)
    if (ablak)
      ablakok.push_back(teglalap(*ablak));
  const QSize kivant = FGrafikon->size().grownBy(keret);
  const TTeglalap g = GrafikonHely({kepernyo.width(), kepernyo.height()}, ablakok,
                                   {kivant.width(), kivant.height()}, cGrafikonLegkisebb);
  FGrafikon->setGeometry(QRect(kepernyo.left() + g.left, kepernyo.top() + g.top, g.width, g.height)
                             .marginsRemoved(keret));
}

// Once, as the chart: beside the other windows where the screen has room,
// else beside the main window, never over the chart.
void TFoAblak::LatkepElhelyez() {
  if (!windowHandle())
    return;
  const QMargins keret = windowHandle()->frameMargins();
  const QRect kepernyo = screen()->availableGeometry();
  const auto teglalap = [&](QRect r) {
    r.translate(-kepernyo.topLeft());
    return TTeglalap{r.left(), r.top(), r.width(), r.height()};
  };
  QRect fo = geometry().marginsAdded(keret);
  if (FGrafikon && FGrafikon->isVisible())
    fo = fo.united(FGrafikon->geometry().marginsAdded(keret));
  std::vector<TTeglalap> ablakok{teglalap(fo)};
  for (const QWidget* ablak : FInfoAblakok)
    if (ablak)
      ablakok.push_back(teglalap(ablak->geometry().marginsAdded(keret)));
  const QSize kivant = FLatkep->size().grownBy(keret);
  TTeglalap h = GrafikonHely({kepernyo.width(), kepernyo.height()}, ablakok,
                             {kivant.width(), kivant.height()}, cLatkepLegkisebb);
  // A wide place gets the landscape picture's height, a narrow one stays tall.
  if (TLatkepTerkep::Fekvo(h.width, h.height))
    h.height = std::min(h.height, h.width * 2 / 3 + 40);
  FLatkep->setGeometry(QRect(kepernyo.left() + h.left, kepernyo.top() + h.top, h.width, h.height)
                           .marginsRemoved(keret));
}

bool TFoAblak::eventFilter(QObject* cel, QEvent* esemeny) {
  if (cel == windowHandle() && esemeny->type() == QEvent::Expose && windowHandle()->isExposed()) {
    windowHandle()->removeEventFilter(this);
    Elhelyez();
  }
  return QMainWindow::eventFilter(cel, esemeny);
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
  if (enter && BtnStep->isVisible() && BtnStep->isEnabled())
    BtnStep->click();
  else
    QMainWindow::keyPressEvent(esemeny);
}

// The meta-object code joins this file, so Qt is parsed once per library.
#include "moc_VinkorForm.cpp"
