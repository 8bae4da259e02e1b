// The desktop program as a user meets it: on a real X screen under a real
// window manager (run by ablakkezeloben.sh), with keys sent through the X
// server, so that focus, activation and window frames are the real ones.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "core/control/Szimulacio.h"
#include "core/session/Munkamenet.h"
#include "gui/chart/GrafikonAblak.h"
#include "gui/dialogs/DologForm.h"
#include "gui/dialogs/EllenForm.h"
#include "gui/dialogs/SetupForm.h"
#include "gui/dialogs/TennivaloForm.h"
#include "gui/dialogs/VendegForm.h"
#include "gui/help/Segitseg.h"
#include "gui/latkep/LatkepAblak.h"
#include "gui/main/Elrendezes.h"
#include "gui/main/NaploLista.h"
#include "gui/main/VinkorForm.h"

namespace {

// A key pressed and released on the X server, reaching the window that has
// the keyboard focus there, as a user's key would.
void Billentyu(const char* kulcs) { QCOMPARE(QProcess::execute("xdotool", {"key", kulcs}), 0); }

QTextBrowser* Sugo() {
  for (QWidget* ablak : QApplication::topLevelWidgets())
    if (ablak->objectName() == "SugoAblak")
      return static_cast<QTextBrowser*>(ablak);
  return nullptr;
}

// A frame's place and size, for a failure's message.
QString Hol(const QRect& keret) {
  return QString("%1,%2 %3x%4")
      .arg(keret.left())
      .arg(keret.top())
      .arg(keret.width())
      .arg(keret.height());
}

// Whether the screen shows the window at its middle, over any other there.
bool Felul(QWidget& ablak) {
  const QRect ter(ablak.geometry().center() - QPoint(40, 20), QSize(80, 40));
  const QImage kepernyo =
      ablak.screen()->grabWindow(0, ter.x(), ter.y(), ter.width(), ter.height()).toImage();
  const QImage sajat = ablak.grab(QRect(ablak.mapFromGlobal(ter.topLeft()), ter.size())).toImage();
  if (kepernyo.size() != sajat.size())
    return false;
  int egyezik = 0;
  for (int y = 0; y < ter.height(); ++y)
    for (int x = 0; x < ter.width(); ++x)
      egyezik += kepernyo.pixelColor(x, y).rgb() == sajat.pixelColor(x, y).rgb();
  return egyezik * 10 >= ter.width() * ter.height() * 9;
}

// A click of the left button at a point of the screen, through the X server.
void Kattint(QPoint hol) {
  QCOMPARE(QProcess::execute("xdotool", {"mousemove", QString::number(hol.x()),
                                         QString::number(hol.y()), "click", "1"}),
           0);
}

// A point of the screen where a click on the picture hands on `cel`.
QPoint Celpont(const TLatkepRajz& rajz, const TJelenetCel& cel) {
  for (int y = 0; y < rajz.height(); y += 2)
    for (int x = 0; x < rajz.width(); x += 2)
      if (rajz.CelItt(QPointF(x, y)) == cel)
        return rajz.mapToGlobal(QPoint(x, y));
  return {-1, -1};
}

// This seed brings the inspector in within a few steps, twice in 20.
constexpr std::uint64_t cMag = 11;

} // namespace

class AblakkezeloTest : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<TMunkamenet> menet;
  std::unique_ptr<TSetupAblak> setup;
  std::unique_ptr<TDoitForm> tennivalo;
  std::unique_ptr<TThingForm> dolog;
  std::unique_ptr<TGuestForm> vendeg;
  std::unique_ptr<TAuditForm> ellenor;
  std::unique_ptr<TFoAblak> fo;

  QPushButton* Gomb(const char* nev) const { return fo->findChild<QPushButton*>(nev); }
  void SugoHasznalhato();

private slots:
  void init();
  void cleanup();
  void FramesCoverNoOtherWindow();
  void EnterStepsThroughTheInspectorsVisits();
  void EnterAfterTheGameEndsStartsNothing();
  void HelpOverTheSettingsDialogIsUsable();
  void AMenuStaysOpenWhileSteppingContinuously();
  void TheChartFitsTheScreenClearOfTheOtherWindows();
  void EnterAndF5StepFromTheChart();
  void ThePictureOpensBesideTheOthersEnterStepsEscapeCloses();
  void APictureOpensAsIfAClosedChartHadNeverOpened();
  void WhatAClickOpensComesUpOverThePicture();
  void TheInspectorLeavesTheKeyboardWhereTheUserWorks_data();
  void TheInspectorLeavesTheKeyboardWhereTheUserWorks();
  void AListPressLeavesTheKeyboardToTheMainWindow_data();
  void AListPressLeavesTheKeyboardToTheMainWindow();
  void EscapeClosesTheWindow_data();
  void EscapeClosesTheWindow();
  void AccessKeysAndF10OpenTheMenus_data();
  void AccessKeysAndF10OpenTheMenus();
};

void AblakkezeloTest::init() {
  menet = std::make_unique<TMunkamenet>(cMag);
  setup = std::make_unique<TSetupAblak>();
  tennivalo = std::make_unique<TDoitForm>();
  dolog = std::make_unique<TThingForm>();
  vendeg = std::make_unique<TGuestForm>();
  ellenor = std::make_unique<TAuditForm>();
  fo = std::make_unique<TFoAblak>(*menet);
  qApp->setProperty(cHelpFile, "Vinkor.chm");
  fo->SetSugo(std::make_unique<TSegitseg>());
  fo->Kapcsol(*setup, {*tennivalo, *dolog, *vendeg, *ellenor});
  fo->show();
  QVERIFY(QTest::qWaitForWindowActive(fo.get()));
}

// The main window goes first: it refers to the other windows.
void AblakkezeloTest::cleanup() {
  fo.reset();
  ellenor.reset();
  vendeg.reset();
  dolog.reset();
  tennivalo.reset();
  setup.reset();
  menet.reset();
}

// Every window stands where the arrangement puts its frame, inside the
// screen, and no frame covers another window's client area but where two
// windows share one place by design.
void AblakkezeloTest::FramesCoverNoOtherWindow() {
  QWidget* const ablakok[] = {fo.get(), tennivalo.get(), dolog.get(), vendeg.get(), ellenor.get()};
  for (QWidget* ablak : ablakok) {
    ablak->show();
    QVERIFY(QTest::qWaitForWindowExposed(ablak));
    QTRY_VERIFY2(ablak->frameGeometry().top() < ablak->geometry().top(),
                 qPrintable(ablak->objectName()));
  }
  const auto meret = [](const QWidget* ablak) {
    return TMeret{ablak->frameGeometry().width(), ablak->frameGeometry().height()};
  };
  const QRect kepernyo = fo->screen()->geometry();
  const std::optional<TElrendezes> e =
      Elrendez(kepernyo.width(),
               {meret(fo.get()), meret(tennivalo.get()), meret(dolog.get()), meret(vendeg.get())});
  QVERIFY(e);
  const THelyzet helyek[] = {e->fo, e->tennivalo, e->dolog, e->vendeg, e->ellenor};
  for (std::size_t i = 0; i < std::size(ablakok); ++i) {
    const QRect keret = ablakok[i]->frameGeometry();
    QTRY_COMPARE(ablakok[i]->frameGeometry().topLeft(), QPoint(helyek[i].left, helyek[i].top));
    QVERIFY2(kepernyo.contains(keret), qPrintable(ablakok[i]->objectName()));
    for (std::size_t j = 0; j < std::size(ablakok); ++j)
      if (i != j && !(helyek[i] == helyek[j]))
        QVERIFY2(!keret.intersects(ablakok[j]->geometry()),
                 qPrintable(ablakok[i]->objectName() + " covers " + ablakok[j]->objectName()));
  }
  const QMargins keret = fo->windowHandle()->frameMargins();
  QVERIFY(setup->geometry().left() - keret.left() >= 0);
  QVERIFY(setup->geometry().top() - keret.top() >= 0);
}

// Enter keeps stepping while the inspector comes, inspects and goes: his
// window appears without taking the keyboard from the main window.
void AblakkezeloTest::EnterStepsThroughTheInspectorsVisits() {
  fo->BtnStartClick();
  QSignalSpy lepesek(Gomb("BtnStep"), &QPushButton::clicked);
  const TStatisztika& statisztika = fo->Olvaso().Statisztika();
  for (int lepes = 1; statisztika.ellenorLatogatas < 2 || ellenor->isVisible(); ++lepes) {
    QVERIFY(lepes <= 30);
    Billentyu("Return");
    QTRY_COMPARE(lepesek.count(), lepes);
    if (ellenor->isVisible())
      QVERIFY(QTest::qWaitForWindowExposed(ellenor.get()));
    QTRY_VERIFY(fo->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), Gomb("BtnStep"));
  }
}

// The user keeps pressing Enter until the winemaker is rich: the game's end
// message takes one Enter, and Stop comes while the main window waits for
// the keyboard to come back. When it does, no button has the focus, and the
// next Enter neither starts a game nor empties the log.
void AblakkezeloTest::EnterAfterTheGameEndsStartsNothing() {
  TBeallitasTar gazdag;
  gazdag.SetSzoveg(TBeallitasKulcs::BPenz, "500000");
  fo->Menet().SetBeallitasok(gazdag);
  fo->BtnStartClick();
  QTimer uzenet;
  connect(&uzenet, &QTimer::timeout, this, [&uzenet] {
    if (auto* doboz = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        doboz && doboz->isActiveWindow()) {
      uzenet.stop();
      Billentyu("Return");
    }
  });
  uzenet.start(20);
  Billentyu("Return");
  QTRY_VERIFY(!fo->Olvaso().Fut() && fo->isActiveWindow());
  QVERIFY(!qobject_cast<QPushButton*>(QApplication::focusWidget()));

  const int sorok = fo->findChild<TNaploLista*>("lbEvents")->SorSzam();
  // The keys arrive in order: once F1 has shown the help, Enter has had its turn.
  Billentyu("Return");
  Billentyu("F1");
  QTRY_VERIFY(Sugo() && Sugo()->isVisible());
  QVERIFY(!fo->Olvaso().Fut());
  QCOMPARE(fo->findChild<TNaploLista*>("lbEvents")->SorSzam(), sorok);
}

// F1 in the settings dialog opens help that scrolls and closes while the
// dialog is still open.
void AblakkezeloTest::HelpOverTheSettingsDialogIsUsable() {
  QTimer::singleShot(0, this, [this] {
    SugoHasznalhato();
    setup->close();
  });
  fo->BtnSetupClick();
  QVERIFY(!setup->isVisible());
}

void AblakkezeloTest::SugoHasznalhato() {
  QVERIFY(QTest::qWaitForWindowActive(setup.get()));
  Billentyu("F1");
  QTRY_VERIFY(Sugo() && Sugo()->isActiveWindow());
  QTextBrowser& sugo = *Sugo();
  QVERIFY(sugo.verticalScrollBar()->maximum() > 0);
  Billentyu("Next");
  QTRY_VERIFY(sugo.verticalScrollBar()->value() > 0);
  Billentyu("alt+F4");
  QTRY_VERIFY(!sugo.isVisible());
  QVERIFY(setup->isVisible());
}

// The inspector comes and goes many times a second at the fastest speed;
// the menu the user opened stays open through it all.
void AblakkezeloTest::AMenuStaysOpenWhileSteppingContinuously() {
  fo->BtnStartClick();
  fo->findChild<QAction*>("Leggyorsabb")->trigger();
  fo->findChild<QAction*>("Folyamatos")->trigger();
  QMenu* sim = fo->findChild<QMenu*>("Sim");
  fo->menuBar()->setActiveAction(sim->menuAction());
  QTRY_VERIFY(sim->isVisible());
  const std::int64_t latogatas = fo->Olvaso().Statisztika().ellenorLatogatas;
  QElapsedTimer ora;
  ora.start();
  while (ora.elapsed() < 3000) {
    QTest::qWait(20);
    QVERIFY2(sim->isVisible(), "the menu closed");
  }
  QVERIFY(fo->Olvaso().Statisztika().ellenorLatogatas > latogatas + 2);
  QVERIFY(fo->findChild<QAction*>("Folyamatos")->isChecked());
}

// F6 opens the chart with its whole frame on the screen, and where the
// screen has room (from 1280 pixels on) readable beside the main window,
// where the info windows then come up without covering it.
void AblakkezeloTest::TheChartFitsTheScreenClearOfTheOtherWindows() {
  QTRY_VERIFY(fo->frameGeometry().top() < fo->geometry().top());
  Billentyu("F6");
  QTRY_VERIFY(fo->Grafikon() && fo->Grafikon()->isVisible());
  QWidget& grafikon = *fo->Grafikon();
  QVERIFY(QTest::qWaitForWindowExposed(&grafikon));
  QTRY_VERIFY(grafikon.frameGeometry().top() < grafikon.geometry().top());
  const QRect kepernyo = fo->screen()->availableGeometry();
  const QRect keret = grafikon.frameGeometry();
  const QString hol = Hol(keret);
  QVERIFY2(kepernyo.contains(keret), qPrintable(hol));
  if (kepernyo.width() < 1280)
    return;
  QVERIFY2(keret.width() >= 600, qPrintable(hol));
  QVERIFY(!keret.intersects(fo->frameGeometry()));
  for (QWidget* info :
       std::initializer_list<QWidget*>{tennivalo.get(), dolog.get(), vendeg.get(), ellenor.get()}) {
    info->show();
    QVERIFY(QTest::qWaitForWindowExposed(info));
    QTRY_VERIFY(info->frameGeometry().top() < info->geometry().top());
    QVERIFY2(!info->frameGeometry().intersects(keret), qPrintable(info->objectName()));
  }
}

// With the chart active, Enter steps and F5 switches continuous stepping on
// and off, as they do in the main window; the chart keeps the keyboard.
void AblakkezeloTest::EnterAndF5StepFromTheChart() {
  fo->BtnStartClick();
  fo->GrafikonClick();
  QWidget& grafikon = *fo->Grafikon();
  QVERIFY(QTest::qWaitForWindowExposed(&grafikon));
  grafikon.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&grafikon));
  const auto lepes = [this] { return fo->Olvaso().Sorozat().Vodrok().back().ig; };
  Billentyu("Return");
  QTRY_COMPARE(lepes(), 1);
  Billentyu("KP_Enter");
  QTRY_COMPARE(lepes(), 2);
  const QAction& folyamatos = *fo->findChild<QAction*>("Folyamatos");
  Billentyu("F5");
  QTRY_VERIFY(folyamatos.isChecked());
  QTRY_VERIFY(lepes() > 5);
  Billentyu("F5");
  QTRY_VERIFY(!folyamatos.isChecked());
  const std::int64_t megallt = lepes();
  QTest::qWait(300);
  QCOMPARE(lepes(), megallt);
  QVERIFY(grafikon.isActiveWindow());
}

void AblakkezeloTest::AListPressLeavesTheKeyboardToTheMainWindow_data() {
  QTest::addColumn<QString>("billentyu");
  QTest::newRow("Enter") << "Return";
  QTest::newRow("keypad Enter") << "KP_Enter";
}

// F7 opens the picture of the world with its whole frame on the screen,
// off the main window, the chart and the info windows' places where the
// screen has room (from 1280 pixels on); with the picture active Enter
// steps, and Escape closes it.
void AblakkezeloTest::ThePictureOpensBesideTheOthersEnterStepsEscapeCloses() {
  fo->BtnStartClick();
  QTRY_VERIFY(fo->frameGeometry().top() < fo->geometry().top());
  Billentyu("F6");
  QTRY_VERIFY(fo->Grafikon() && fo->Grafikon()->isVisible());
  QWidget& grafikon = *fo->Grafikon();
  QVERIFY(QTest::qWaitForWindowExposed(&grafikon));
  QTRY_VERIFY(grafikon.frameGeometry().top() < grafikon.geometry().top());
  fo->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(fo.get()));
  Billentyu("F7");
  QTRY_VERIFY(fo->Latkep() && fo->Latkep()->isVisible());
  QWidget& latkep = *fo->Latkep();
  QVERIFY(QTest::qWaitForWindowActive(&latkep));
  QTRY_VERIFY(latkep.frameGeometry().top() < latkep.geometry().top());
  const QRect kepernyo = fo->screen()->availableGeometry();
  QTRY_VERIFY2(kepernyo.contains(latkep.frameGeometry()), qPrintable(Hol(latkep.frameGeometry())));
  if (kepernyo.width() >= 1280) {
    const QRect keret = latkep.frameGeometry();
    QVERIFY2(!keret.intersects(fo->frameGeometry()), qPrintable(Hol(keret)));
    QVERIFY2(!keret.intersects(grafikon.frameGeometry()), qPrintable(Hol(keret)));
    // Off the info windows' places too, shown or not.
    for (const QWidget* info : std::initializer_list<const QWidget*>{tennivalo.get(), dolog.get(),
                                                                     vendeg.get(), ellenor.get()})
      QVERIFY2(!keret.intersects(info->geometry().marginsAdded(fo->windowHandle()->frameMargins())),
               qPrintable(info->objectName() + " " + Hol(keret)));
  }
  QSignalSpy lepesek(Gomb("BtnStep"), &QPushButton::clicked);
  Billentyu("Return");
  QTRY_COMPARE(lepesek.count(), 1);
  QVERIFY(latkep.isActiveWindow());
  Billentyu("Escape");
  QTRY_VERIFY(!latkep.isVisible());
}

// The chart opened and closed again leaves its place free: the picture
// opens where it opens in a program that never showed the chart.
void AblakkezeloTest::APictureOpensAsIfAClosedChartHadNeverOpened() {
  const auto latkep = [this] {
    fo->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fo.get()));
    Billentyu("F7");
    QTRY_VERIFY(fo->Latkep() && fo->Latkep()->isVisible());
    QTRY_VERIFY(fo->Latkep()->frameGeometry().top() < fo->Latkep()->geometry().top());
  };
  QTRY_VERIFY(fo->frameGeometry().top() < fo->geometry().top());
  Billentyu("F6");
  QTRY_VERIFY(fo->Grafikon() && fo->Grafikon()->isVisible());
  QVERIFY(QTest::qWaitForWindowActive(fo->Grafikon()));
  Billentyu("Escape");
  QTRY_VERIFY(!fo->Grafikon()->isVisible());
  latkep();
  const QRect utana = fo->Latkep()->frameGeometry();
  cleanup();
  init();
  latkep();
  QTRY_COMPARE(fo->Latkep()->frameGeometry(), utana);
}

// A click in the picture on a bottle brings its window up over the picture,
// also when it was open behind it, and so does a list row's press; the
// picture keeps the keyboard.
void AblakkezeloTest::WhatAClickOpensComesUpOverThePicture() {
  fo->BtnStartClick();
  for (int i = 0; i < 3; ++i)
    fo->BtnStepClick();
  Billentyu("F7");
  QTRY_VERIFY(fo->Latkep() && fo->Latkep()->isVisible());
  TLatkepAblak& latkep = *fo->Latkep();
  QVERIFY(QTest::qWaitForWindowActive(&latkep));
  QTRY_VERIFY(!latkep.Rajz().Siklik());
  const TLatkepRajz& rajz = latkep.Rajz();
  const auto felul = [this] {
    QTRY_VERIFY(dolog->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(dolog.get()));
    QTRY_VERIFY(Felul(*dolog));
  };
  std::string elozo;
  for (int bor : {0, 3}) {
    Kattint(rajz.mapToGlobal(QPoint(2, 2))); // the paper: the picture comes up
    QTRY_VERIFY(latkep.isActiveWindow());
    const QPoint hol = Celpont(rajz, {TJelenetCelFajta::Borok, bor});
    QVERIFY(hol.x() >= 0);
    Kattint(hol);
    QTRY_VERIFY(fo->Olvaso().Latszik(TInfo::Dolog) && fo->Olvaso().DologAblak().nev != elozo);
    elozo = fo->Olvaso().DologAblak().nev;
    felul();
    if (QTest::currentTestFailed())
      return;
    QVERIFY(latkep.isActiveWindow());
  }
  Kattint(rajz.mapToGlobal(QPoint(2, 2)));
  QTRY_VERIFY(latkep.isActiveWindow());
  fo->lbKellekekMouseDown(1);
  felul();
}

void AblakkezeloTest::TheInspectorLeavesTheKeyboardWhereTheUserWorks_data() {
  QTest::addColumn<QString>("nyito"); // the key that opens the window
  QTest::newRow("Látkép") << "F7";
  QTest::newRow("grafikon") << "F6";
}

// Enter steps on from the picture or the chart through the inspector's
// visits: his window comes up where it is seen, and the keyboard stays
// where it was, so Escape then closes the picture or the chart.
void AblakkezeloTest::TheInspectorLeavesTheKeyboardWhereTheUserWorks() {
  QFETCH(QString, nyito);
  fo->BtnStartClick();
  Billentyu(qPrintable(nyito));
  QWidget* munka = nullptr;
  QTRY_VERIFY((munka = nyito == "F7" ? static_cast<QWidget*>(fo->Latkep())
                                     : static_cast<QWidget*>(fo->Grafikon())));
  QVERIFY(QTest::qWaitForWindowActive(munka));
  const TStatisztika& statisztika = fo->Olvaso().Statisztika();
  for (int lepes = 1; statisztika.ellenorLatogatas < 2 || ellenor->isVisible(); ++lepes) {
    QVERIFY(lepes <= 30);
    Billentyu("Return");
    QTRY_COMPARE(fo->Olvaso().LepesSzam(), std::int64_t(lepes));
    if (ellenor->isVisible()) {
      QVERIFY(QTest::qWaitForWindowExposed(ellenor.get()));
      QTRY_VERIFY(Felul(*ellenor));
    }
    QTest::qWait(100); // what the window manager does meanwhile
    QVERIFY(munka->isActiveWindow());
  }
  Billentyu("Escape");
  QTRY_VERIFY(!munka->isVisible());
}

// A press on a wine line opens its window, and the main window keeps the
// keyboard: Enter, or the keypad's, steps on at once from the list.
void AblakkezeloTest::AListPressLeavesTheKeyboardToTheMainWindow() {
  QFETCH(QString, billentyu);
  fo->BtnStartClick();
  auto* borok = fo->findChild<QListWidget*>("lbBorok");
  QVERIFY(borok->count() > 0);
  const QPoint hol = borok->viewport()->mapToGlobal(borok->visualItemRect(borok->item(0)).center());
  QCOMPARE(QProcess::execute("xdotool", {"mousemove", QString::number(hol.x()),
                                         QString::number(hol.y()), "click", "1"}),
           0);
  QTRY_VERIFY(dolog->isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(dolog.get()));
  QTest::qWait(200); // what the window manager does with a new window
  QVERIFY(fo->isActiveWindow());
  QCOMPARE(QApplication::focusWidget(), borok);
  QSignalSpy lepesek(Gomb("BtnStep"), &QPushButton::clicked);
  Billentyu(qPrintable(billentyu));
  QTRY_COMPARE(lepesek.count(), 1);
}

void AblakkezeloTest::EscapeClosesTheWindow_data() {
  QTest::addColumn<QString>("ablak");
  QTest::addColumn<QString>("billentyu");
  QTest::newRow("info, Escape") << "info"
                                << "Escape";
  QTest::newRow("súgó, Escape") << "súgó"
                                << "Escape";
  QTest::newRow("súgó, Ctrl+W") << "súgó"
                                << "ctrl+w";
  QTest::newRow("grafikon, Escape") << "grafikon"
                                    << "Escape";
}

// The active info, help or chart window closes on its key, as the settings
// dialog does on Escape.
void AblakkezeloTest::EscapeClosesTheWindow() {
  QFETCH(QString, ablak);
  QFETCH(QString, billentyu);
  QWidget* cel = nullptr;
  if (ablak == "info") {
    fo->BtnStartClick();
    fo->lbBorokMouseDown(0);
    cel = dolog.get();
  } else if (ablak == QString::fromUtf8("súgó")) {
    fo->artalom1Click();
    cel = Sugo();
  } else {
    fo->GrafikonClick();
    cel = fo->Grafikon();
  }
  QVERIFY(cel && QTest::qWaitForWindowExposed(cel));
  cel->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(cel));
  Billentyu(qPrintable(billentyu));
  QTRY_VERIFY(!cel->isVisible());
}

void AblakkezeloTest::AccessKeysAndF10OpenTheMenus_data() {
  QTest::addColumn<QString>("billentyu");
  QTest::addColumn<QString>("menu");
  QTest::newRow("Alt+S") << "alt+s"
                         << "Sim";
  QTest::newRow("Alt+N") << "alt+n"
                         << "Nezet";
  QTest::newRow("Alt+E") << "alt+e"
                         << "Info";
  QTest::newRow("F10") << "F10"
                       << "Sim";
}

// The key opens its menu; the item's own letter then picks it.
void AblakkezeloTest::AccessKeysAndF10OpenTheMenus() {
  QFETCH(QString, billentyu);
  QFETCH(QString, menu);
  auto* nyitott = fo->findChild<QMenu*>(menu);
  Billentyu(qPrintable(billentyu));
  QTRY_VERIFY(nyitott->isVisible());
  if (menu == "Sim") {
    Billentyu("e"); // "Elindítás"
    QTRY_VERIFY(fo->Olvaso().Fut());
  } else {
    Billentyu("Escape");
  }
  QTRY_VERIFY(!nyitott->isVisible());
}

QTEST_MAIN(AblakkezeloTest)
#include "AblakkezeloTest.moc"
