// The main window over a real game: commands through buttons, menu and the
// Enter key, the command state, the panes, the status bar and the log view.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "core/model/Random.h"
#include "core/model/Vilag.h"
#include "core/settings/Beallitasok.h"
#include "gui/dialogs/SetupForm.h"
#include "gui/help/Sugo.h"
#include "gui/look/Megjelenes.h"
#include "gui/main/NaploLista.h"
#include "gui/main/VinkorForm.h"
#include "tests/gui/TesztProgram.h"

namespace {

// Closes the next modal box or dialog once it is up and hands back its text.
void ModalisBezar(QString& szoveg, QString* statusz = nullptr, const QLabel* panel0 = nullptr) {
  // Queues the check instead of running it now, because the caller's next step opens a modal box
  // whose own event loop blocks. The queued lambda then runs inside that loop. Call this before
  // the click or trigger that opens the box. The string and the panel must outlive the box, which
  // holds because the opening call returns only after the box closes.
  QTimer::singleShot(0, [&szoveg, statusz, panel0] {
    QWidget* modalis = QApplication::activeModalWidget();
    // If nothing modal is up when the timer fires, the check fails and returns from the lambda
    // only. Nothing is closed then.
    QVERIFY(modalis);
    // A dialog that is not a message box leaves szoveg untouched; only the status text and the
    // closing apply to it.
    if (auto* doboz = qobject_cast<QMessageBox*>(modalis)) {
      szoveg = doboz->text();
      QCOMPARE(doboz->icon(), QMessageBox::Information);
      QCOMPARE(doboz->standardButtons(), QMessageBox::Ok);
    }
    // Read while the modal is still open, so this catches the status text shown during the dialog,
    // not the one restored after it. panel0 is dereferenced here, so it must be given whenever
    // statusz is.
    if (statusz)
      *statusz = panel0->text();
    // Closing ends the modal loop, which lets the call that opened it return to the test.
    modalis->close();
  });
}

// Shows a window for the first time and hands back the text of the message
// box its showing put up, if any, closing the box.
QString MegjelenitDobozzal(QWidget& ablak) {
  QString szoveg;
  // Tying the timer to ablak drops it if the window is destroyed first. If showing opens no modal
  // box, szoveg stays empty.
  QTimer::singleShot(0, &ablak, [&szoveg] {
    if (auto* doboz = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      szoveg = doboz->text();
      doboz->close();
    }
  });
  ablak.show();
  // Spins the event loop so the queued check runs before szoveg, a local, is returned. Without
  // this the timer would fire later, after the function has returned.
  QCoreApplication::processEvents();
  return szoveg;
}

// The same game without windows, from the same seed and the default settings.
struct TIker {
  // jatek is declared before olvaso, so it is built first and olvaso reads a game that already
  // exists.
  TMunkamenet jatek{7};
  TOlvaso olvaso{jatek};
};

// Counts what the main window asks of the help layer.
class TSugoFigyelo final : public ISugo {
public:
  // Each call to the two overrides is counted or recorded, and HelpMenuAsksTheHelpLayer then
  // compares those counts with the menu picks.
  void Dokumentacio() override { ++dokumentacio; }
  void Nevjegy(QWidget& szulo) override { nevjegySzulo.push_back(&szulo); }

  int dokumentacio = 0;
  // Holds one entry per about-box request: the parent widget it was asked for.
  std::vector<QWidget*> nevjegySzulo;
};

} // namespace

// A Qt Test class: each private slot is a test, with init before it and cleanup after it. So every
// test starts from a fresh program seeded with 7 whose main window is shown and active.
class FoAblakTest : public QObject {
  Q_OBJECT

private:
  // Owns the whole program under test. fo points into it, so fo is valid only while this holds a
  // program.
  std::unique_ptr<TTesztProgram> program;
  TFoAblak* fo = nullptr;

  // Finds a child by object name anywhere under the main window. An unknown name aborts the whole
  // run with qFatal, since every caller uses the pointer at once.
  template <class T> T* Elem(const char* nev) const {
    T* elem = fo->findChild<T*>(nev);
    if (!elem)
      qFatal("no control %s", nev);
    return elem;
  }
  QPushButton* Gomb(const char* nev) const { return Elem<QPushButton>(nev); }
  QAction* Menu(const char* nev) const { return Elem<QAction>(nev); }
  QString Szoveg(const char* nev) const { return Elem<QLabel>(nev)->text(); }
  // The i-th label under the status bar, in findChildren order. The tests use 0 for the status
  // text and 1 for the hint text. at() asserts the index is in range.
  QLabel* Panel(int i) const {
    return fo->findChild<QWidget*>("sbMain")->findChildren<QLabel*>().at(i);
  }
  TNaploLista& Naplo() const { return *Elem<TNaploLista>("lbEvents"); }
  // Copies a list's rows as text, in display order, so whole lists can be compared with QCOMPARE.
  QStringList Sorok(const char* nev) const {
    QStringList sorok;
    const auto* lista = Elem<QListWidget>(nev);
    for (int i = 0; i < lista->count(); ++i)
      sorok << lista->item(i)->text();
    return sorok;
  }
  // Goes to whatever has focus, so each test sets the focus it means before calling this.
  void Enter() const { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
  void Fut(bool fut) const;
  void PanelekMint(const TPanelek& vart) const;

private slots:
  void init();
  void cleanup();
  void WindowIsTheDesignedFixedSize();
  void EveryMenuItemHasItsOwnAccessKey();
  void EveryCaptionFitsItsBox();
  void StartsIdle();
  void StartStepStopThroughTheButtons();
  void StartStepStopThroughTheMenu();
  void EnterStepsWhileRunningOnly();
  void PanesShowTheGameAfterEveryRefresh();
  void StopEmptiesThePanesAndKeepsTheLog();
  void StartAfterAGameShowsOnlyTheNewOne();
  void LogViewKeepsTheLastRowsInSight_data();
  void LogViewKeepsTheLastRowsInSight();
  void StartRefusedShowsTheErrorAndStaysIdle();
  void SettingsDialogIsModalWithItsStatusTexts();
  void TypedSettingIsWhatStartReads();
  void ATextClosedWithEnterReachesStartUnbounded();
  void ListPressOpensTheInfoWindowOnTheLine();
  void HintUnderTheMouseShowsInPanelOne();
  void NarrowScreenWarnsAtFirstShow_data();
  void NarrowScreenWarnsAtFirstShow();
  void HelpMenuAsksTheHelpLayer();
  void ExitClosesTheWindow();
  void CloseBoxDuringAGameWritesNoFarewell();
  void SaveAndLoadThroughTheMenuKeys();
  void FailedLoadShowsWhyAndChangesNothing();
};

void FoAblakTest::init() {
  // The seed 7 matches TIker, so the twin game steps exactly like the window's game. An empty
  // string from the first show means no width warning at the test screen size.
  program = std::make_unique<TTesztProgram>(7);
  fo = &program->fo;
  QCOMPARE(MegjelenitDobozzal(*fo), QString());
  // Waits for exposure, then activation, so key clicks, shortcuts and focus checks reach the
  // window.
  QVERIFY(QTest::qWaitForWindowExposed(fo));
  fo->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(fo));
}

void FoAblakTest::cleanup() {
  // Clears the raw pointer before the program it points into is destroyed.
  fo = nullptr;
  program.reset();
}

// Checks the command state: what is offered, what is greyed.
void FoAblakTest::Fut(bool fut) const {
  // With fut true: Start, Setup and Exit are hidden and disabled, and Step and Stop are shown and
  // enabled; false checks the reverse. The last check ties the controls to the model's own running
  // flag.
  for (const char* nev : {"BtnStart", "BtnSetup", "BtnExit"}) {
    QCOMPARE(Gomb(nev)->isVisible(), !fut);
    QCOMPARE(Gomb(nev)->isEnabled(), !fut);
  }
  for (const char* nev : {"BtnStep", "BtnStop"}) {
    QCOMPARE(Gomb(nev)->isVisible(), fut);
    QCOMPARE(Gomb(nev)->isEnabled(), fut);
  }
  // Loading is offered only while idle, saving only while running.
  for (const char* nev : {"Start", "Setup", "Exit", "Betoltes"})
    QCOMPARE(Menu(nev)->isEnabled(), !fut);
  for (const char* nev : {"Step", "Stop", "Mentes"})
    QCOMPARE(Menu(nev)->isEnabled(), fut);
  QCOMPARE(Elem<QLabel>("Label1")->isEnabled(), fut);
  // The fixed captions are named StaticText1 to StaticText14, and all of them are greyed while
  // idle.
  for (int i = 1; i <= 14; ++i)
    QCOMPARE(Elem<QLabel>(qPrintable(QString("StaticText%1").arg(i)))->isEnabled(), fut);
  QCOMPARE(fo->Olvaso().Fut(), fut);
}

void FoAblakTest::PanelekMint(const TPanelek& vart) const {
  // Converts the model's std::string values to QString. A default TPanelek therefore expects every
  // text and list to be empty.
  const auto s = [](const std::string& szoveg) { return QString::fromStdString(szoveg); };
  const auto l = [&](const std::vector<std::string>& sorok) {
    QStringList lista;
    for (const std::string& sor : sorok)
      lista << s(sor);
    return lista;
  };
  QCOMPARE(Szoveg("stBNev"), s(vart.bNev));
  QCOMPARE(Szoveg("stBHolvan"), s(vart.bHolvan));
  QCOMPARE(Szoveg("stBPenz"), s(vart.bPenz));
  QCOMPARE(Szoveg("stBCsinal"), s(vart.bCsinal));
  QCOMPARE(Szoveg("stBLepes"), s(vart.bLepes));
  QCOMPARE(Szoveg("stUNev"), s(vart.uNev));
  QCOMPARE(Szoveg("stUNyitva"), s(vart.uNyitva));
  QCOMPARE(Szoveg("stEllenor"), s(vart.ellenor));
  QCOMPARE(Szoveg("stUvszam"), s(vart.uvSzam));
  QCOMPARE(Sorok("lbTennivalok"), l(vart.tennivalok));
  QCOMPARE(Sorok("lbVendegek"), l(vart.vendegek));
  QCOMPARE(Sorok("lbBorok"), l(vart.borok));
  QCOMPARE(Sorok("lbKellekek"), l(vart.kellekek));
}

void FoAblakTest::WindowIsTheDesignedFixedSize() {
  QCOMPARE(fo->windowTitle(), Utf8Bol("Vinkor - szimuláció"));
  QCOMPARE(fo->centralWidget()->size(), QSize(489, 554));
  // Equal minimum and maximum sizes make the window non-resizable, along with the missing maximize
  // button.
  QCOMPARE(fo->minimumSize(), fo->maximumSize());
  QVERIFY(!(fo->windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(fo->windowFlags() & Qt::WindowMinimizeButtonHint);
  QCOMPARE(Elem<QWidget>("lbEvents")->geometry(), QRect(8, 16, 473, 249));
  QCOMPARE(Elem<QWidget>("sbMain")->geometry(), QRect(0, 535, 489, 19));
  QCOMPARE(Panel(0)->width(), 100);
  QCOMPARE(Panel(1)->width(), 350);
  QCOMPARE(Gomb("BtnStep")->geometry(), QRect(8, 270, 313, 25));
  QCOMPARE(Gomb("BtnStop")->geometry(), Gomb("BtnExit")->geometry());
  const QList<QAction*> sim = Elem<QMenu>("Sim")->actions();
  // 13 entries: ten items and three separators, in the order checked below.
  QCOMPARE(sim.size(), 13);
  QCOMPARE(sim[0]->text().remove('&'), Utf8Bol("Elindítás"));
  QCOMPARE(sim[1]->text().remove('&'), Utf8Bol("Léptetés"));
  QCOMPARE(sim[2]->text().remove('&'), Utf8Bol("Folyamatos léptetés"));
  QCOMPARE(sim[3]->text().remove('&'), Utf8Bol("Sebesség"));
  QVERIFY(sim[4]->isSeparator());
  QCOMPARE(sim[5]->text().remove('&'), Utf8Bol("Beállítás..."));
  QCOMPARE(sim[6]->text().remove('&'), Utf8Bol("Kísérlet..."));
  QVERIFY(sim[7]->isSeparator());
  QCOMPARE(sim[8]->text().remove('&'), Utf8Bol("Mentés..."));
  QCOMPARE(sim[9]->text().remove('&'), Utf8Bol("Betöltés..."));
  QVERIFY(sim[10]->isSeparator());
  QCOMPARE(sim[11]->text().remove('&'), Utf8Bol("Leállítás"));
  QCOMPARE(sim[12]->text().remove('&'), Utf8Bol("Kilépés"));
  QStringList menuk;
  for (const QAction* menu : Elem<QMenuBar>("FoMenu")->actions())
    menuk << menu->text().remove('&');
  QCOMPARE(menuk, QStringList({Utf8Bol("Szimuláció"), Utf8Bol("Nézet"), Utf8Bol("Segítség")}));
  const QList<QAction*> sugo = Elem<QMenu>("Info")->actions();
  QCOMPARE(sugo.size(), 3);
  QCOMPARE(sugo[0]->text().remove('&'), Utf8Bol("Dokumentáció"));
  QCOMPARE(sugo[2]->text().remove('&'), Utf8Bol("About Vinkor..."));
}

// Alt and a letter opens each menu and picks each item: every caption has
// its access key, none shared within its menu.
void FoAblakTest::EveryMenuItemHasItsOwnAccessKey() {
  // mnemonic() takes the letter marked by '&' and gives it as an Alt shortcut.
  QCOMPARE(QKeySequence::mnemonic(Elem<QMenu>("Sim")->title()), QKeySequence("Alt+S"));
  // A std::function so the lambda can call itself for submenus. Each call has its own set, so keys
  // must differ only among items of the same menu.
  const std::function<void(const QList<QAction*>&)> menu = [&](const QList<QAction*>& elemek) {
    QSet<QKeySequence> billentyuk;
    for (const QAction* elem : elemek) {
      if (elem->isSeparator())
        continue;
      const QKeySequence billentyu = QKeySequence::mnemonic(elem->text());
      QVERIFY2(!billentyu.isEmpty(), qPrintable(elem->text()));
      QVERIFY2(!billentyuk.contains(billentyu), qPrintable(elem->text()));
      billentyuk.insert(billentyu);
      if (elem->menu())
        menu(elem->menu()->actions());
    }
  };
  // Starts at the menu bar: the top-level titles must differ, and then each menu's items.
  menu(Elem<QMenuBar>("FoMenu")->actions());
}

// The designed boxes were sized for other fonts: every fixed text must still
// fit, or it is clipped on screen.
void FoAblakTest::EveryCaptionFitsItsBox() {
  for (int i = 1; i <= 14; ++i) {
    const QLabel* felirat = Elem<QLabel>(qPrintable(QString("StaticText%1").arg(i)));
    // The text's pixel advance in the label's font must fit the label's width, and the line height
    // must fit its height.
    QVERIFY2(felirat->fontMetrics().horizontalAdvance(felirat->text()) <= felirat->width(),
             qPrintable(felirat->objectName()));
    QVERIFY(felirat->fontMetrics().height() <= felirat->height());
  }
  for (QPushButton* gomb : fo->findChildren<QPushButton*>())
    QVERIFY(gomb->fontMetrics().horizontalAdvance(gomb->text()) < gomb->width() - 8);
  // The widest values the panes and the status panel show.
  const std::pair<QLabel*, const char*> ertekek[] = {{Elem<QLabel>("stBLepes"), "még 6 lépésig"},
                                                     {Elem<QLabel>("stBCsinal"), "Kiszolgál..."},
                                                     {Elem<QLabel>("stEllenor"), "Üzletben van"},
                                                     {Elem<QLabel>("stUNyitva"), "Nyitva"}};
  // contentsRect leaves out frame and margins, so this is the room left for the text itself.
  for (const auto& [ertek, szoveg] : ertekek)
    QVERIFY2(ertek->fontMetrics().horizontalAdvance(Utf8Bol(szoveg)) <=
                 ertek->contentsRect().width(),
             szoveg);
  // Every text the status panel is given, the longest last.
  for (const char* statusz : {"Aktuális állapot", "Leállítva...", "Folyamatban...", "Léptetés...",
                              "Beállítások...", "Kilépés...", "Folyamatos léptetés..."}) {
    // Each text is set into panel 0 and measured in turn, with the failure message giving the
    // text, its advance and the room.
    fo->SetStatusz(Utf8Bol(statusz));
    const QLabel& panel = *Panel(0);
    QVERIFY2(panel.fontMetrics().horizontalAdvance(panel.text()) <= panel.contentsRect().width(),
             qPrintable(QString("%1: %2 > %3")
                            .arg(Utf8Bol(statusz))
                            .arg(panel.fontMetrics().horizontalAdvance(panel.text()))
                            .arg(panel.contentsRect().width())));
  }
}

void FoAblakTest::StartsIdle() {
  Fut(false);
  QCOMPARE(Panel(0)->text(), Utf8Bol("Leállítva..."));
  QCOMPARE(Naplo().SorSzam(), 0);
  // Before it is first shown; afterwards panel 1 follows the mouse.
  const TTesztProgram masik(1);
  const QList<QLabel*> panelek = masik.fo.findChild<QWidget*>("sbMain")->findChildren<QLabel*>();
  QCOMPARE(panelek.at(0)->text(), Utf8Bol("Aktuális állapot"));
  QCOMPARE(panelek.at(1)->text(), Utf8Bol("Megjegyzések"));
}

void FoAblakTest::StartStepStopThroughTheButtons() {
  Gomb("BtnStart")->click();
  Fut(true);
  QCOMPARE(fo->focusWidget(), Gomb("BtnStep"));
  QCOMPARE(Panel(0)->text(), Utf8Bol("Folyamatban..."));
  // Starting logs two lines, the greeting first.
  QCOMPARE(Naplo().SorSzam(), 2);
  QCOMPARE(Naplo().Sor(0), Utf8Bol("-B- >> Üdvözlöm! Borivó Zelmár vagyok, az Ön vinkorja..."));
  Gomb("BtnStep")->click();
  // A step adds a blank line as row 2.
  QCOMPARE(Naplo().Sor(2), Utf8Bol(" "));
  QCOMPARE(Panel(0)->text(), Utf8Bol("Folyamatban..."));
  Gomb("BtnStop")->click();
  Fut(false);
  QCOMPARE(Panel(0)->text(), Utf8Bol("Leállítva..."));
}

void FoAblakTest::StartStepStopThroughTheMenu() {
  // Focus is moved to the log first, so the test shows that Start from the menu still moves focus
  // to the step button.
  Elem<QWidget>("lbEvents")->setFocus();
  Menu("Start")->trigger();
  Fut(true);
  QCOMPARE(QApplication::focusWidget(), Gomb("BtnStep"));
  const int sorok = Naplo().SorSzam();
  Menu("Step")->trigger();
  QVERIFY(Naplo().SorSzam() > sorok);
  Menu("Stop")->trigger();
  Fut(false);
  // Stop from the menu writes the farewell as the last log row, unlike closing the window.
  QCOMPARE(Naplo().Sor(Naplo().SorSzam() - 1), Utf8Bol("-B- >> Borban az igazság! Viszlát!"));
}

void FoAblakTest::EnterStepsWhileRunningOnly() {
  Gomb("BtnStart")->setFocus();
  // Enter here starts the game because the Start button has focus.
  Enter(); // the focused button takes Enter
  Fut(true);
  QCOMPARE(QApplication::focusWidget(), Gomb("BtnStep"));
  Enter();
  QCOMPARE(Naplo().Sor(2), Utf8Bol(" "));
  // From a list box Enter goes to the default button, "Léptet".
  Elem<QWidget>("lbBorok")->setFocus();
  const int sorok = Naplo().SorSzam();
  Enter();
  QVERIFY(Naplo().SorSzam() > sorok);
  Gomb("BtnStop")->click();
  Elem<QWidget>("lbBorok")->setFocus();
  // After Stop, Enter from a list box must not start a new game, and the idle state shows it did
  // not.
  Enter();
  Fut(false);
}

void FoAblakTest::PanesShowTheGameAfterEveryRefresh() {
  Gomb("BtnStart")->click();
  QCOMPARE(Szoveg("stUNyitva"), Utf8Bol("Nyitva"));
  QCOMPARE(Szoveg("stBCsinal"), Utf8Bol("Pihizik..."));
  QCOMPARE(Szoveg("stUvszam"), Utf8Bol("4"));
  QVERIFY(Sorok("lbTennivalok").isEmpty());
  QCOMPARE(Sorok("lbBorok").size(), 6);
  auto* borok = Elem<QListWidget>("lbBorok");
  // Rows are 13 pixels high, so row 5 starts at 5 × 13 = 65 and spans the viewport's width.
  QCOMPARE(borok->visualItemRect(borok->item(5)), QRect(0, 5 * 13, borok->viewport()->width(), 13));
  QVERIFY(Sorok("lbBorok").front().endsWith(Utf8Bol("  Nincs")));
  QVERIFY(Sorok("lbKellekek").front().endsWith(Utf8Bol("     Nincs")));
  // The window must show what the twin game hands its view.
  TIker iker;
  iker.jatek.Elindit();
  // Up to 40 steps, ending early if the game stops itself. Window and twin step together, and the
  // panes must match the twin's after each step. The return stops at the first mismatch so one
  // fault gives one report.
  for (int lepes = 0; lepes < 40 && fo->Olvaso().Fut(); ++lepes) {
    Gomb("BtnStep")->click();
    iker.jatek.Leptet();
    PanelekMint(iker.olvaso.Panelek());
    if (QTest::currentTestFailed())
      return;
  }
  // At least one of these lists has rows, so the comparisons did not cover empty lists only.
  QVERIFY(!Sorok("lbTennivalok").isEmpty() || !Sorok("lbVendegek").isEmpty());
}

void FoAblakTest::StopEmptiesThePanesAndKeepsTheLog() {
  Gomb("BtnStart")->click();
  Gomb("BtnStep")->click();
  Gomb("BtnStop")->click();
  PanelekMint({});
  QCOMPARE(Naplo().Sor(0), Utf8Bol("-B- >> Üdvözlöm! Borivó Zelmár vagyok, az Ön vinkorja..."));
}

// The first game ends with guests in the bar, more tasks than a new game
// has, and the task, wine and guest windows open: the next game shows none
// of it.
void FoAblakTest::StartAfterAGameShowsOnlyTheNewOne() {
  Gomb("BtnStart")->click();
  const TVilag& vilag = *fo->Olvaso().Vilag();
  const int kezdoTennivalok = vilag.gVinkor->TennivaloSzam();
  // Steps up to 200 times, until a guest is in the bar and there are more tasks than at the start.
  // The two checks below fail if the limit was reached first.
  for (int lepes = 0; lepes < 200 && (vilag.gUzlet->VendegSzam() == 0 ||
                                      vilag.gVinkor->TennivaloSzam() <= kezdoTennivalok);
       ++lepes)
    Gomb("BtnStep")->click();
  QVERIFY(vilag.gUzlet->VendegSzam() > 0);
  QVERIFY(vilag.gVinkor->TennivaloSzam() > kezdoTennivalok);
  // Calls the list handlers directly with row 0 to open the task, wine and guest windows.
  fo->lbTennivalokMouseDown(0);
  fo->lbBorokMouseDown(0);
  fo->lbVendegekMouseDown(0);
  QVERIFY(fo->Olvaso().Latszik(TInfo::Tennivalo) && !fo->Olvaso().TennivaloAblak().nev.empty());
  QVERIFY(fo->Olvaso().Latszik(TInfo::Dolog) && !fo->Olvaso().DologAblak().nev.empty());
  QVERIFY(fo->Olvaso().Latszik(TInfo::Vendeg) && !fo->Olvaso().VendegAblak().nev.empty());

  Gomb("BtnStop")->click();
  Gomb("BtnStart")->click();
  // After the restart, each info window is hidden and its contents cleared.
  QVERIFY(!fo->Olvaso().Latszik(TInfo::Tennivalo));
  QVERIFY(fo->Olvaso().TennivaloAblak().nev.empty() && fo->Olvaso().TennivaloAblak().lista.empty());
  QVERIFY(!fo->Olvaso().Latszik(TInfo::Dolog));
  QVERIFY(fo->Olvaso().DologAblak().nev.empty() && fo->Olvaso().DologAblak().menny.empty());
  QVERIFY(!fo->Olvaso().Latszik(TInfo::Vendeg));
  QVERIFY(fo->Olvaso().VendegAblak().nev.empty() && fo->Olvaso().VendegAblak().penz.empty());
  TIker iker;
  iker.jatek.Elindit();
  // The panes equal a twin game that has only just started, so nothing is left from the first
  // game.
  PanelekMint(iker.olvaso.Panelek());
}

void FoAblakTest::LogViewKeepsTheLastRowsInSight_data() {
  QTest::addColumn<QString>("radio");
  QTest::addColumn<int>("legtobb");
  // Log modes with their row caps: 19, 100, and 1000000, which the steps here cannot reach.
  QTest::newRow("nmOldal") << "rbOldal" << 19;
  QTest::newRow("nmSzaz") << "rbSzaz" << 100;
  QTest::newRow("nmOsszes") << "rbOsszes" << 1000000;
}

void FoAblakTest::LogViewKeepsTheLastRowsInSight() {
  QFETCH(QString, radio);
  QFETCH(int, legtobb);
  // Setting a radio button to "1" picks that log mode before the game starts.
  program->menet.Beallit(radio.toStdString(), "1");
  // 19 rows are visible in every mode.
  QCOMPARE(Naplo().LathatoSorok(), 19);
  Gomb("BtnStart")->click();
  for (int lepes = 0; lepes < 150 && fo->Olvaso().Fut(); ++lepes) {
    Gomb("BtnStep")->click();
    const auto& sorok = fo->Olvaso().NaploSorok();
    QCOMPARE(Naplo().SorSzam(), static_cast<int>(sorok.size()));
    QVERIFY(Naplo().SorSzam() <= legtobb);
    QCOMPARE(Naplo().Sor(Naplo().SorSzam() - 1), QString::fromStdString(sorok.back()));
    // The view keeps the last rows in sight: with 25 rows the top visible row is 25 − 19 = 6, and
    // with fewer than 19 rows it is 0.
    QCOMPARE(Naplo().FelsoSor(), std::max(0, Naplo().SorSzam() - 19));
  }
  // For example, in nmOldal at least 19 rows, and in nmSzaz at least 100.
  QVERIFY(Naplo().SorSzam() >= std::min(legtobb, 150));
}

void FoAblakTest::StartRefusedShowsTheErrorAndStaysIdle() {
  // An empty money field makes Start refuse. The closer is queued before the click because the
  // click blocks in the error box.
  program->menet.Beallit("ebBPenz", "");
  QString uzenet;
  ModalisBezar(uzenet);
  Gomb("BtnStart")->click();
  QCOMPARE(uzenet, Utf8Bol("'' is not a valid integer value"));
  Fut(false);
  // A refused start logs nothing.
  QCOMPARE(Naplo().SorSzam(), 0);
}

void FoAblakTest::SettingsDialogIsModalWithItsStatusTexts() {
  QString semmi;
  QString statusz;
  // Queued twice, because each single-shot timer fires once: first for the button, then for the
  // menu item.
  ModalisBezar(semmi, &statusz, Panel(0));
  Gomb("BtnSetup")->click();
  QCOMPARE(statusz, Utf8Bol("Beállítások..."));
  QCOMPARE(Panel(0)->text(), Utf8Bol("Leállítva..."));
  ModalisBezar(semmi, &statusz, Panel(0));
  Menu("Setup")->trigger();
  QCOMPARE(statusz, Utf8Bol("Beállítások..."));
}

void FoAblakTest::TypedSettingIsWhatStartReads() {
  // Queued before the click, so it runs inside the settings dialog's modal loop. It types into
  // both fields and closes the dialog.
  QTimer::singleShot(0, this, [this] {
    auto* nev = program->setup.findChild<QLineEdit*>("ebBNev");
    nev->clear();
    QTest::keyClicks(nev, "Kis Pista");
    auto* vendegek = program->setup.findChild<QLineEdit*>("ebVSzam");
    vendegek->clear();
    QTest::keyClicks(vendegek, "2");
    program->setup.close();
  });
  Gomb("BtnSetup")->click();
  Gomb("BtnStart")->click();
  QCOMPARE(Szoveg("stBNev"), Utf8Bol("Kis Pista"));
  QCOMPARE(Szoveg("stUvszam"), Utf8Bol("2"));
  // The world itself has two guests, not just the label.
  QCOMPARE(fo->Olvaso().Vilag()->gVendegek.size(), std::size_t{2});
}

// Enter closes the dialog without leaving the field: "12" reaches Start,
// which refuses it.
void FoAblakTest::ATextClosedWithEnterReachesStartUnbounded() {
  // setText and Enter, without focus ever leaving the field, so the value is stored as typed.
  QTimer::singleShot(0, this, [this] {
    auto* vendegek = program->setup.findChild<QLineEdit*>("ebVSzam");
    vendegek->setFocus();
    vendegek->setText("12");
    QTest::keyClick(vendegek, Qt::Key_Return);
  });
  Gomb("BtnSetup")->click();
  // The value is stored unchecked.
  QCOMPARE(fo->Olvaso().Beallitas("ebVSzam"), std::string("12"));
  QString uzenet;
  ModalisBezar(uzenet);
  Gomb("BtnStart")->click();
  // Start refuses it, and the refusal text is shown as given.
  QCOMPARE(uzenet, Utf8Bol("List index out of bounds (6)"));
  Fut(false);
}

void FoAblakTest::ListPressOpensTheInfoWindowOnTheLine() {
  Gomb("BtnStart")->click();
  auto* borok = Elem<QListWidget>("lbBorok");
  const QRect masodik = borok->visualItemRect(borok->item(1));
  // A right-button press opens the wine window too, on the wine in the pressed row.
  QTest::mousePress(borok->viewport(), Qt::RightButton, {}, masodik.center());
  QVERIFY(fo->Olvaso().Latszik(TInfo::Dolog));
  QCOMPARE(fo->Olvaso().DologAblak().nev, fo->Olvaso().Vilag()->gUzlet->GetBor(1).GetNev());
  auto* kellekek = Elem<QListWidget>("lbKellekek");
  // A press in the other list reuses the same Dolog window and replaces its name.
  QTest::mousePress(kellekek->viewport(), Qt::LeftButton, {},
                    kellekek->visualItemRect(kellekek->item(0)).center());
  QCOMPARE(fo->Olvaso().DologAblak().nev, fo->Olvaso().Vilag()->gUzlet->GetKellek(0).GetNev());
  // Below the last line nothing opens.
  auto* tennivalok = Elem<QListWidget>("lbTennivalok");
  // At the start of a game the task list is empty, as the panes test shows, so this point hits no
  // row.
  QTest::mousePress(tennivalok->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  QVERIFY(!fo->Olvaso().Latszik(TInfo::Tennivalo));
}

void FoAblakTest::HintUnderTheMouseShowsInPanelOne() {
  const auto belep = [](QWidget* w) {
    // A hand-built enter event sent straight to the widget, so no real mouse is needed.
    QEnterEvent esemeny(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w, &esemeny);
  };
  const auto kilep = [](QWidget* w) {
    QEvent esemeny(QEvent::Leave);
    QApplication::sendEvent(w, &esemeny);
  };
  belep(Gomb("BtnStart"));
  QCOMPARE(Panel(1)->text(), Utf8Bol("Szimuláció indítása az aktuális tulajdonságokkal"));
  kilep(Gomb("BtnStart"));
  // Leaving a control puts the product line back in panel 1.
  QCOMPARE(Panel(1)->text(), Utf8Bol("Mervando v1.2 TVX3-Edition"));
  // A list's rows take the list's hint; a control without one shows the product line.
  belep(Elem<QListWidget>("lbBorok")->viewport());
  QCOMPARE(Panel(1)->text(), Utf8Bol("Üzletben található borok mennyisége"));
  belep(Elem<QLabel>("StaticText1"));
  QCOMPARE(Panel(1)->text(), Utf8Bol("Mervando v1.2 TVX3-Edition"));
  // Other windows' controls report to the main window too.
  belep(program->setup.findChild<QWidget*>("ebVSzam"));
  QCOMPARE(Panel(1)->text(), Utf8Bol("Vendégek maximális száma"));
}

void FoAblakTest::NarrowScreenWarnsAtFirstShow_data() {
  QTest::addColumn<int>("szelesseg");
  QTest::addColumn<QString>("uzenet");
  QTest::newRow("799") << 799 << Utf8Bol("FIGYELEM! Legalább 800*600 -as felbontás ajánlott!");
  QTest::newRow("800") << 800 << QString();
}

// ctest gives this test a 800 and a 799 pixel wide screen (kepernyok.json).
void FoAblakTest::NarrowScreenWarnsAtFirstShow() {
  QFETCH(int, szelesseg);
  QFETCH(QString, uzenet);
  // Takes the last screen of exactly that width. Both widths must come from the offscreen
  // platform's screen configuration.
  QScreen* kepernyo = nullptr;
  for (QScreen* k : QGuiApplication::screens())
    if (k->geometry().width() == szelesseg)
      kepernyo = k;
  QVERIFY2(kepernyo, "no screen that wide: QT_QPA_PLATFORM=offscreen:configfile=kepernyok.json");
  TTesztProgram masik(7);
  TFoAblak& uj = masik.fo;
  // Places the window on the chosen screen before its first show. The check after showing confirms
  // it stayed there.
  uj.setScreen(kepernyo);
  uj.move(kepernyo->geometry().topLeft());
  QCOMPARE(MegjelenitDobozzal(uj), uzenet);
  QCOMPARE(uj.screen(), kepernyo);
}

void FoAblakTest::HelpMenuAsksTheHelpLayer() {
  // Ownership passes to the window. figyelo stays valid for reading the counts while fo lives.
  auto sugo = std::make_unique<TSugoFigyelo>();
  TSugoFigyelo& figyelo = *sugo;
  fo->SetSugo(std::move(sugo));
  // The documentation item counts one call and asks for no about box.
  Menu("artalom1")->trigger();
  QCOMPARE(figyelo.dokumentacio, 1);
  QVERIFY(figyelo.nevjegySzulo.empty());
  Menu("Program1")->trigger();
  QCOMPARE(figyelo.dokumentacio, 1);
  // The about box is asked for exactly once, with the main window as its parent.
  QCOMPARE(figyelo.nevjegySzulo, std::vector<QWidget*>{fo});
}

void FoAblakTest::ExitClosesTheWindow() {
  Gomb("BtnExit")->click();
  QVERIFY(!fo->isVisible());
  // Exit hides the window and leaves "Kilépés..." in panel 0.
  QCOMPARE(Panel(0)->text(), Utf8Bol("Kilépés..."));
}

void FoAblakTest::CloseBoxDuringAGameWritesNoFarewell() {
  Gomb("BtnStart")->click();
  Gomb("BtnStep")->click();
  const int sorok = Naplo().SorSzam();
  // Closing the window during a game adds no log row, whereas Stop writes a farewell.
  fo->close();
  QVERIFY(!fo->isVisible());
  QCOMPARE(Naplo().SorSzam(), sorok);
}

namespace {

QString MentesFajl(const char* nev) {
  // The process id in the name keeps parallel runs from sharing a file in the temp directory.
  return QDir(QDir::tempPath())
      .filePath(QString("vinkor_fo_%1_%2").arg(QCoreApplication::applicationPid()).arg(nev));
}

} // namespace

// Ctrl+S saves the running game, Ctrl+O brings it back after Stop: the panes,
// the log, the settings dialog's fields and the status as they were.
void FoAblakTest::SaveAndLoadThroughTheMenuKeys() {
  // The chooser captures fajl by reference, and fajl lives until the test ends. The existence
  // check below shows that saving appends ".vinkor".
  const QString fajl = MentesFajl("jatek"); // the suffix comes with the save
  fo->SetFajlValaszto([&](bool) { return fajl; });
  program->menet.Beallit("ebBNev", "Mentett Márton");
  // Log mode nmSzaz, which must come back from the file.
  program->menet.Beallit("rbSzaz", "1");
  Gomb("BtnStart")->click();
  for (int i = 0; i < 60; ++i)
    Gomb("BtnStep")->click();
  QCOMPARE(Menu("Mentes")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  QCOMPARE(Menu("Betoltes")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  // A Ctrl+S key click on the window reaches the menu shortcut.
  QTest::keyClick(fo, Qt::Key_S, Qt::ControlModifier);
  QVERIFY(QFileInfo::exists(fajl + ".vinkor"));
  const QStringList tennivalok = Sorok("lbTennivalok");
  const QString penz = Szoveg("stBPenz");
  const int sorok = Naplo().SorSzam();
  const QString utolso = Naplo().Sor(sorok - 1);

  Gomb("BtnStop")->click();
  // The dialog's cancel handler runs before loading. The name and log mode checked afterwards must
  // then come from the load.
  program->setup.BtnCancelClick();
  // This time the chooser hands back the full name, suffix included.
  fo->SetFajlValaszto([&](bool) { return fajl + ".vinkor"; });
  QTest::keyClick(fo, Qt::Key_O, Qt::ControlModifier);
  // A loaded game comes back running.
  Fut(true);
  QCOMPARE(Szoveg("stBNev"), Utf8Bol("Mentett Márton"));
  QCOMPARE(Szoveg("stBPenz"), penz);
  QCOMPARE(Sorok("lbTennivalok"), tennivalok);
  QCOMPARE(Naplo().SorSzam(), sorok);
  QCOMPARE(Naplo().Sor(sorok - 1), utolso);
  QCOMPARE(Panel(0)->text(), Utf8Bol("Folyamatban..."));
  QCOMPARE(program->setup.Szoveg(TBeallitasKulcs::BNev), std::string("Mentett Márton"));
  QCOMPARE(program->setup.NaploMod(), nmSzaz);
  QFile::remove(fajl + ".vinkor");
}

void FoAblakTest::FailedLoadShowsWhyAndChangesNothing() {
  // A file with a ".vinkor" name but content that is not a save, so the name is not what makes it
  // fail.
  const QString fajl = MentesFajl("rossz.vinkor");
  QFile f(fajl);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write("nem mentés");
  f.close();
  // A game is played and stopped first, so there is a log that the failed load must leave alone.
  Gomb("BtnStart")->click();
  Gomb("BtnStep")->click();
  Gomb("BtnStop")->click();
  const int sorok = Naplo().SorSzam();
  fo->SetFajlValaszto([&](bool) { return fajl; });
  QString szoveg;
  ModalisBezar(szoveg);
  Menu("Betoltes")->trigger();
  // The message must begin with the reason followed by the path. ModalisBezar also checks the
  // Information icon and the single OK button.
  QVERIFY2(szoveg.startsWith(Utf8Bol("A fájl nem Vinkor-mentés: ") + fajl), qPrintable(szoveg));
  Fut(false);
  QCOMPARE(Naplo().SorSzam(), sorok);
  QCOMPARE(Panel(0)->text(), Utf8Bol("Leállítva..."));
  QFile::remove(fajl);
}

// QTEST_MAIN builds the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(FoAblakTest)
#include "FoAblakTest.moc"
