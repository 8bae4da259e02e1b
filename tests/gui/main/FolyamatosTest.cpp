// Continuous stepping through the main window: where it is offered, the
// game it plays (the same as stepping by hand), its stopping rules, and
// its repainting at the screen's rate.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <nlohmann/json.hpp>

#include "core/control/Szimulacio.h"
#include "core/series/VodrosSorozat.h"
#include "gui/look/Megjelenes.h"
#include "gui/main/NaploLista.h"
#include "tests/gui/TesztProgram.h"

namespace {

// Answers every message box as it appears, keeping its text.
struct TDobozFigyelo {
  // Every 10 ms the timer looks at the active modal widget; only a QMessageBox is read and closed,
  // so other modal windows stay open. The timer fires only while an event loop runs, as it does
  // inside the QTRY macros and exec().
  TDobozFigyelo() {
    QObject::connect(&idozito, &QTimer::timeout, [this] {
      if (auto* doboz = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        uzenet = doboz->text();
        doboz->close();
      }
    });
    // Polling goes on until the watcher is destroyed, so one watcher answers every box shown
    // during its scope.
    idozito.start(10);
  }
  // Text of the most recent box closed; each new box overwrites it, and it stays empty until the
  // first one appears.
  QString uzenet;
  QTimer idozito;
};

// The program's windows over a seeded game.
struct TAblak : TTesztProgram {
  // Every TAblak is built with the same 7 and gets its log mode before Start, so two windows with
  // the same mode can be compared step for step.
  explicit TAblak(const char* naploMod) : TTesztProgram(7) {
    // The mode name is a radio button's setting; "1" selects it.
    menet.Beallit(naploMod, "1");
    // The F5 shortcut needs the window active.
    if (!Megjelenit())
      qWarning("the main window did not become active");
  }
  // qFatal aborts the test program when a control is missing, so callers dereference the result
  // without checking.
  template <class T> T* Elem(const char* nev) const {
    T* elem = fo.findChild<T*>(nev);
    if (!elem)
      qFatal("no control %s", nev);
    return elem;
  }
  QAction* Menu(const char* nev) const { return Elem<QAction>(nev); }
  // The status panel is the first QLabel under "sbMain"; its text shows the run state, such as
  // "Folyamatos léptetés..." while running.
  QLabel* Panel0() const { return fo.findChild<QWidget*>("sbMain")->findChildren<QLabel*>().at(0); }
  // The step count is the `ig` of the last vödör in the series, or -1 before any exists.
  std::int64_t Lepes() const {
    const auto& vodrok = fo.Olvaso().Sorozat().Vodrok();
    return vodrok.empty() ? -1 : vodrok.back().ig;
  }
  // The action's checked state is what the tests read as "running continuously".
  bool Folyamatos() const { return Menu("Folyamatos")->isChecked(); }
  // What a user sees: the log rows, the pane values and the status panel.
  QStringList Kep() const {
    // The order of entries matters, because QCOMPARE compares the two lists element by element.
    QStringList kep;
    const TNaploLista& naplo = *Elem<TNaploLista>("lbEvents");
    for (int i = 0; i < naplo.SorSzam(); ++i)
      kep << naplo.Sor(i);
    // The top row index is included, so the scroll position must match as well as the rows.
    kep << QString::number(naplo.FelsoSor());
    for (const QLabel* ertek : fo.findChildren<QLabel*>(QRegularExpression("^st")))
      kep << ertek->objectName() + "=" + ertek->text();
    for (const QListWidget* lista : fo.findChildren<QListWidget*>())
      for (int i = 0; i < lista->count(); ++i)
        kep << lista->objectName() + ":" + lista->item(i)->text();
    kep << Panel0()->text();
    // The info windows as they show the game.
    for (const TInfoForm* ablak :
         std::initializer_list<const TInfoForm*>{&tennivalo, &dolog, &vendeg, &ellenor}) {
      // "+" marks a visible info window and "-" a hidden one, so visibility is compared along with
      // the fields.
      kep << ablak->objectName() + (ablak->Lathato() ? "+" : "-");
      for (const QLineEdit* mezo : ablak->findChildren<QLineEdit*>())
        kep << mezo->objectName() + "=" + mezo->text();
    }
    return kep;
  }
};

} // namespace

// QTEST_MAIN runs each private slot as a test, and each _data slot supplies the rows for its
// namesake.
class FolyamatosTest : public QObject {
  Q_OBJECT

private slots:
  void OfferedWithItsSpeedsWhileAGameRuns();
  void PlaysTheGameSteppingByHandPlays_data();
  void PlaysTheGameSteppingByHandPlays();
  void PausesOnF5StepAndEnterWithoutStepping();
  void StopsOnStopAModalBoxAndTheGameEnding();
  void AKeptLogNearItsBoundStopsWithItsMessage();
  void FastestRepaintsFarLessOftenThanItSteps();
  void ListsAreNeverPaintedEmpty_data();
  void ListsAreNeverPaintedEmpty();
};

void FolyamatosTest::OfferedWithItsSpeedsWhileAGameRuns() {
  TAblak a("rbOldal");
  QAction* folyamatos = a.Menu("Folyamatos");
  auto* sebesseg = a.Elem<QMenu>("Sebesseg");
  QVERIFY(folyamatos->isCheckable());
  QCOMPARE(folyamatos->shortcut(), QKeySequence(Qt::Key_F5));
  QStringList nevek;
  for (const QAction* elem : sebesseg->actions()) {
    // The '&' mnemonic markers are stripped so the texts compare with the plain labels below.
    nevek << elem->text().remove('&');
    QVERIFY(elem->isCheckable());
  }
  QCOMPARE(nevek, QStringList({Utf8Bol("Lassú (2 lépés/mp)"), Utf8Bol("Közepes (10 lépés/mp)"),
                               Utf8Bol("Gyors (50 lépés/mp)"), Utf8Bol("Leggyorsabb")}));
  QVERIFY(a.Menu("Kozepes")->isChecked());
  // Picking Gyors unchecks Kozepes, so the speed actions behave as an exclusive group.
  a.Menu("Gyors")->trigger();
  QVERIFY(a.Menu("Gyors")->isChecked());
  QVERIFY(!a.Menu("Kozepes")->isChecked());
  // The speed can be picked before Start too.
  const auto szabad = [&](bool fut) {
    QCOMPARE(folyamatos->isEnabled(), fut);
    QVERIFY(sebesseg->isEnabled() && sebesseg->menuAction()->isEnabled());
  };
  szabad(false);
  a.fo.BtnStartClick();
  szabad(true);
  a.fo.BtnStopClick();
  szabad(false);
  // Idle, F5 starts nothing.
  QTest::keyClick(&a.fo, Qt::Key_F5);
  QVERIFY(!a.Folyamatos());
}

// Each row gives a speed action, the least number of steps to wait for, and a log mode. The three
// Leggyorsabb rows cover each log mode.
void FolyamatosTest::PlaysTheGameSteppingByHandPlays_data() {
  QTest::addColumn<QString>("sebesseg");
  QTest::addColumn<int>("lepesek");
  QTest::addColumn<QString>("naplo");
  QTest::newRow("Lassú") << "Lassu" << 3 << "rbOldal";
  QTest::newRow("Közepes") << "Kozepes" << 8 << "rbOldal";
  QTest::newRow("Gyors") << "Gyors" << 30 << "rbSzaz";
  QTest::newRow("Leggyorsabb, 1 oldal") << "Leggyorsabb" << 5000 << "rbOldal";
  QTest::newRow("Leggyorsabb, 100 sor") << "Leggyorsabb" << 5000 << "rbSzaz";
  QTest::newRow("Leggyorsabb, összes") << "Leggyorsabb" << 5000 << "rbOsszes";
}

// The same seed and settings give the same window and game after the same
// number of steps, however they were played.
void FolyamatosTest::PlaysTheGameSteppingByHandPlays() {
  QFETCH(QString, sebesseg);
  QFETCH(int, lepesek);
  QFETCH(QString, naplo);
  TAblak folyamatos(qPrintable(naplo));
  folyamatos.fo.BtnStartClick();
  // The info window stays open on both sides, so its fields are compared too.
  folyamatos.fo.lbBorokMouseDown(0); // an info window open throughout
  folyamatos.Menu(qPrintable(sebesseg))->trigger();
  QTest::keyClick(&folyamatos.fo, Qt::Key_F5);
  QVERIFY(folyamatos.Folyamatos());
  QCOMPARE(folyamatos.Panel0()->text(), Utf8Bol("Folyamatos léptetés..."));
  // The run may pass `lepesek` before it is stopped, so the exact count is read back into n below,
  // and the hand side steps to n, not to `lepesek`.
  QTRY_VERIFY_WITH_TIMEOUT(folyamatos.Lepes() >= lepesek, 20000);
  QCOMPARE(folyamatos.Panel0()->text(), Utf8Bol("Folyamatos léptetés..."));
  // Triggering the checked action again stops the run.
  folyamatos.Menu("Folyamatos")->trigger();
  QVERIFY(!folyamatos.Folyamatos());
  const std::int64_t n = folyamatos.Lepes();

  TAblak kezzel(qPrintable(naplo));
  kezzel.fo.BtnStartClick();
  kezzel.fo.lbBorokMouseDown(0);
  auto* leptet = kezzel.Elem<QPushButton>("BtnStep");
  // The first 50 steps go through a real click on the button, so the button's path is covered; the
  // rest call the handler directly.
  for (std::int64_t i = 0; i < n; ++i)
    i < 50 ? QTest::mouseClick(leptet, Qt::LeftButton) : kezzel.fo.BtnStepClick();
  QCOMPARE(kezzel.Lepes(), n);
  QCOMPARE(folyamatos.Kep(), kezzel.Kep());
  // After stopping, the panel shows the same text as a game that was never run continuously.
  QCOMPARE(folyamatos.Panel0()->text(), Utf8Bol("Folyamatban..."));
  // The full log lines are compared too, beyond the rows Kep() can see.
  QVERIFY(folyamatos.fo.Olvaso().NaploSorok() == kezzel.fo.Olvaso().NaploSorok());
  const TStatisztika& s1 = folyamatos.fo.Olvaso().Statisztika();
  const TStatisztika& s2 = kezzel.fo.Olvaso().Statisztika();
  QCOMPARE(s1.ellenorzes, s2.ellenorzes);
  QCOMPARE(s1.buntetesPenz, s2.buntetesPenz);
  QCOMPARE(s1.kiszolgaltLiter, s2.kiszolgaltLiter);
  // The series are compared as CSV text.
  QCOMPARE(VodrokCsv(folyamatos.fo.Olvaso().Sorozat()), VodrokCsv(kezzel.fo.Olvaso().Sorozat()));
}

// Each of the four inputs must pause a running run without taking a step itself: F5, the Step
// button, Return on the focused widget, and the Step menu action.
void FolyamatosTest::PausesOnF5StepAndEnterWithoutStepping() {
  TAblak a("rbOldal");
  a.fo.BtnStartClick();
  a.Menu("Gyors")->trigger();
  const std::function<void()> szunet[] = {
      [&] { QTest::keyClick(&a.fo, Qt::Key_F5); },
      [&] { QTest::mouseClick(a.Elem<QPushButton>("BtnStep"), Qt::LeftButton); },
      [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
      [&] { a.Menu("Step")->trigger(); },
  };
  for (const auto& nyom : szunet) {
    a.Menu("Folyamatos")->trigger();
    QVERIFY(a.Folyamatos());
    const std::int64_t elotte = a.Lepes();
    // More than two steps must pass before the pause, so the run is known to be stepping.
    QTRY_VERIFY(a.Lepes() > elotte + 2);
    const std::int64_t most = a.Lepes();
    nyom();
    QVERIFY(!a.Folyamatos());
    QCOMPARE(a.Lepes(), most);
    QCOMPARE(a.Panel0()->text(), Utf8Bol("Folyamatban..."));
    // At Gyors, which is 50 steps a second or one every 20 ms, 60 ms would show about three steps
    // if stepping had gone on.
    QTest::qWait(60);
    QCOMPARE(a.Lepes(), most);
  }
}

void FolyamatosTest::StopsOnStopAModalBoxAndTheGameEnding() {
  TAblak a("rbOldal");
  a.fo.BtnStartClick();
  a.Menu("Leggyorsabb")->trigger();
  a.Menu("Folyamatos")->trigger();
  // Stop must end the run, disable Folyamatos and show "Leállítva...".
  QTest::mouseClick(a.Elem<QPushButton>("BtnStop"), Qt::LeftButton);
  QVERIFY(!a.Folyamatos());
  QVERIFY(!a.Menu("Folyamatos")->isEnabled());
  QCOMPARE(a.Panel0()->text(), Utf8Bol("Leállítva..."));

  // Any modal box, here one the window shows.
  a.fo.BtnStartClick();
  a.Menu("Folyamatos")->trigger();
  QTest::qWait(30);
  bool futott = true;
  // The zero-delay callback runs inside the box's exec() loop, so it reads the run state while the
  // box is up. `futott` starts true, so the check fails if the callback never ran.
  QTimer::singleShot(0, [&] {
    futott = a.Folyamatos();
    QApplication::activeModalWidget()->close();
  });
  QMessageBox(QMessageBox::Information, Utf8Bol("Vinkor"), Utf8Bol("doboz"), QMessageBox::Ok, &a.fo)
      .exec();
  QVERIFY(!futott);
  QVERIFY(!a.Folyamatos());
  // The box pauses continuous stepping, but the game itself still runs.
  QVERIFY(a.fo.Olvaso().Fut());

  // The game ends by itself: its end message, then idle. The game is saved
  // and loaded back with the winemaker's money at the end's bound.
  std::string mentes, hiba;
  QVERIFY(a.menet.MentSzoveg("teszt.vinkor", mentes, hiba));
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(mentes);
  // The saved money is set to cJatekVegePenz, so that once loaded the game can end by itself.
  json["vilag"]["vinkor"]["penz"] = cJatekVegePenz;
  a.menet.Leallit(); // a game loads only in place of none
  QVERIFY2(a.menet.BetoltSzoveg(json.dump(), "teszt.vinkor", hiba), hiba.c_str());
  // The watcher is created before the run starts, so the end message is answered while QTRY_VERIFY
  // spins the loop.
  TDobozFigyelo doboz;
  a.Menu("Folyamatos")->trigger();
  QTRY_VERIFY(!a.fo.Olvaso().Fut());
  QVERIFY(doboz.uzenet.startsWith(Utf8Bol("JÓÓÓMI?!")));
  QVERIFY(!a.Folyamatos());
  QVERIFY(!a.Menu("Folyamatos")->isEnabled());
  QCOMPARE(a.Panel0()->text(), Utf8Bol("Leállítva..."));
  // The farewell is the last line the log shows.
  QCOMPARE(a.Elem<TNaploLista>("lbEvents")->Sor(a.Elem<TNaploLista>("lbEvents")->SorSzam() - 1),
           Utf8Bol("-B- >> Borban az igazság! Viszlát!"));
}

// The log keeping every line near its bound: the box says why, and the
// game waits for Léptet.
void FolyamatosTest::AKeptLogNearItsBoundStopsWithItsMessage() {
  TAblak a("rbOsszes");
  // With a 300,000-byte limit, the Összes mode, which keeps every line, soon reaches it.
  a.menet.SetNaploKorlat(300'000);
  a.fo.BtnStartClick();
  a.Menu("Leggyorsabb")->trigger();
  TDobozFigyelo doboz;
  a.Menu("Folyamatos")->trigger();
  QTRY_VERIFY(!doboz.uzenet.isEmpty());
  QVERIFY(doboz.uzenet.startsWith(
      Utf8Bol("A folyamatos léptetés megállt: az eseménylista minden sort")));
  // The run may stop only after the box has been answered, so this check waits as well.
  QTRY_VERIFY(!a.Folyamatos());
  QVERIFY(a.fo.Olvaso().Fut());
  // The kept lines stay within the byte limit that was set.
  QVERIFY(a.fo.Olvaso().NaploSorok().Bajtok() <= 300'000);
  // The panel reads as after a pause: the game waits for the next step.
  QCOMPARE(a.Panel0()->text(), Utf8Bol("Folyamatban..."));
}

namespace {

// Counts Paint events on the watched object. Returning false lets each paint go through.
class TFestesSzamlalo : public QObject {
public:
  int festesek = 0;

protected:
  bool eventFilter(QObject*, QEvent* esemeny) override {
    if (esemeny->type() == QEvent::Paint)
      ++festesek;
    return false;
  }
};

} // namespace

void FolyamatosTest::FastestRepaintsFarLessOftenThanItSteps() {
  TAblak a("rbOldal");
  // An unexposed window receives no paints, so the first check below would fail.
  QVERIFY(QTest::qWaitForWindowExposed(&a.fo));
  a.fo.BtnStartClick();
  TFestesSzamlalo szamlalo;
  // A scroll area's rows are painted on its viewport, so the filter goes there and not on the list
  // itself.
  a.Elem<TNaploLista>("lbEvents")->viewport()->installEventFilter(&szamlalo);
  a.Menu("Leggyorsabb")->trigger();
  a.Menu("Folyamatos")->trigger();
  QTest::qWait(500);
  // Stopping first keeps Lepes() stable while the checks read it.
  a.Menu("Folyamatos")->trigger();
  QVERIFY2(szamlalo.festesek > 0, "the log was never repainted while running");
  // Fewer than one repaint per 20 steps: after 3000 steps, at most 149 repaints pass.
  QVERIFY2(szamlalo.festesek * 20 < a.Lepes(),
           qPrintable(QString("%1 repaints for %2 steps").arg(szamlalo.festesek).arg(a.Lepes())));
}

void FolyamatosTest::ListsAreNeverPaintedEmpty_data() {
  QTest::addColumn<QString>("sebesseg");
  QTest::newRow("Gyors") << "Gyors";
  QTest::newRow("Leggyorsabb") << "Leggyorsabb";
}

// With the chart open, a list that has rows is painted with them whenever
// it is painted, between the deferral's ticks too.
void FolyamatosTest::ListsAreNeverPaintedEmpty() {
  QFETCH(QString, sebesseg);
  TAblak a("rbOldal");
  a.fo.BtnStartClick();
  // The chart is open during the whole run.
  a.fo.GrafikonClick();
  a.Menu(qPrintable(sebesseg))->trigger();
  int festesek = 0;
  QStringList uresek;
  QTimer figyelo;
  // Every 1 ms, each list with rows is grabbed. A grab counts as a painting, and it is empty when
  // every pixel equals the top-left one; lists with no rows are skipped.
  QObject::connect(&figyelo, &QTimer::timeout, [&] {
    for (const QListWidget* lista : a.fo.findChildren<QListWidget*>()) {
      if (lista->count() == 0)
        continue;
      ++festesek;
      const QImage kep = lista->viewport()->grab().toImage();
      const QRgb hatter = kep.pixel(0, 0);
      bool ures = true;
      // The scan stops at the first pixel that differs.
      for (int y = 0; y < kep.height() && ures; ++y)
        for (int x = 0; x < kep.width() && ures; ++x)
          ures = kep.pixel(x, y) == hatter;
      if (ures)
        uresek << lista->objectName();
    }
  });
  figyelo.start(1);
  a.Menu("Folyamatos")->trigger();
  // Waits for the paintings, not for a time: a busy machine paints fewer a second.
  QTRY_VERIFY_WITH_TIMEOUT(festesek > 100, 60000);
  a.Menu("Folyamatos")->trigger();
  // The message names at most the first 8 empty lists.
  QVERIFY2(uresek.isEmpty(), qPrintable(QString("%1 of %2 paintings empty: %3")
                                            .arg(uresek.size())
                                            .arg(festesek)
                                            .arg(uresek.mid(0, 8).join(' '))));
}

QTEST_MAIN(FolyamatosTest)
#include "FolyamatosTest.moc"
