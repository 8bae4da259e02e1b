// The experiment window in the running program: F9 opens it, a plan of two
// varied settings runs and its CSV is the runner's, and a click on a game's
// dot starts that game in the main window as `vinkor-sim --seed S` plays it.

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <cstring>

#include "gui/experiment/KiserletAblak.h"
#include "gui/experiment/KiserletRajz.h"
#include "gui/look/Megjelenes.h"
#include "gui/main/NaploLista.h"
#include "tests/gui/TesztProgram.h"

namespace {

// What vinkor-sim writes to standard output for a command line, through the shell.
QByteArray Runner(const QString& parancssor) {
  QProcess folyamat;
  folyamat.start("sh", {"-c", parancssor});
  folyamat.waitForFinished(120000);
  if (folyamat.exitCode() != 0)
    qWarning() << folyamat.readAllStandardError();
  return folyamat.readAllStandardOutput();
}

// The window's command line with the built runner.
QString Parancs(QString parancssor) {
  return parancssor.replace(0, int(strlen("vinkor-sim")), Utf8Bol("'" VINKOR_SIM "'"));
}

TKiserletTerv KisTerv(std::vector<TValtozo> valtozok, std::uint64_t jatekok) {
  TKiserletTerv terv;
  terv.kiserlet.beallitasok = {{"ebVPenz", "99999"}};
  terv.kiserlet.valtozok = std::move(valtozok);
  terv.kiserlet.jatekSzam = jatekok;
  terv.kiserlet.elsoMag = 3;
  terv.kiserlet.maxLepes = 3000;
  return terv;
}

} // namespace

// The window F9 opened, if any.
TKiserletAblak* Ablak() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* ablak = qobject_cast<TKiserletAblak*>(w))
      return ablak;
  return nullptr;
}

class KiserletAblakTest : public QObject {
  Q_OBJECT
private slots:
  void init() {
    prog = std::make_unique<TTesztProgram>(std::uint64_t{7});
    prog->fo.show();
    QVERIFY(QTest::qWaitForWindowActive(&prog->fo));
  }
  void cleanup() { prog.reset(); }

  void F9OpensTheWindowAndATwoByTwoPlanGivesTheRunnersCsv() {
    QTest::keyClick(&prog->fo, Qt::Key_F9);
    TKiserletAblak* ablak = Ablak();
    QVERIFY(ablak);
    QVERIFY(QTest::qWaitForWindowExposed(ablak));
    QCOMPARE(ablak->windowTitle(), Utf8Bol("Vinkor - kísérlet"));
    ablak->SetTerv(
        KisTerv({{"ebVSzam", {"5", "6"}}, {"cbEHangulat", {"Jókedvű", "Rosszkedvű"}}}, 10));
    QVERIFY(ablak->Indit());
    QTRY_VERIFY_WITH_TIMEOUT(ablak->Haladas()->vege, 120000);
    QVERIFY(!ablak->Haladas()->reszleges);
    QCOMPARE(ablak->Haladas()->kesz, 40u);

    const QString csv = QDir::temp().filePath(
        Utf8Bol("vinkor-kiserlet-") + QString::number(QCoreApplication::applicationPid()) + ".csv");
    QString hiba;
    QVERIFY2(ablak->MentCsv(csv, hiba), qPrintable(hiba));
    QFile fajl(csv);
    QVERIFY(fajl.open(QIODevice::ReadOnly));
    const QByteArray mentett = fajl.readAll();
    fajl.remove();
    QCOMPARE(mentett, Runner(Parancs(ablak->Parancssor()) + " --jobs 1"));
    QCOMPARE(mentett.count('\n'), 41);
  }

  // The strip of a plan without varied settings has every game as a dot.
  void AClickOnADotStartsThatGameInTheMainWindow() {
    QTest::keyClick(&prog->fo, Qt::Key_F9);
    TKiserletAblak* ablak = Ablak();
    QVERIFY(ablak);
    ablak->SetTerv(KisTerv({}, 10));
    QVERIFY(ablak->Indit());
    QTRY_VERIFY_WITH_TIMEOUT(ablak->Haladas()->vege, 120000);
    QVERIFY(QTest::qWaitForWindowExposed(ablak));
    // The keyboard on the focused picture shows the box's figures.
    QChartView* grafikon = ablak->Rajz().findChild<QChartView*>();
    QTest::keyClick(grafikon, Qt::Key_Right);
    const QString adatok = ablak->findChild<QLabel*>("Adatok")->text();
    QVERIFY2(adatok.startsWith(Utf8Bol("Minden játék: 10 játék, 0 elutasítva")),
             qPrintable(adatok));
    QVERIFY2(adatok.contains(Utf8Bol(", medián ")), qPrintable(adatok));

    const std::optional<QPoint> hol = ablak->Rajz().PontHelye(6);
    QVERIFY(hol);
    QWidget* nezet = grafikon->viewport();
    QTest::mouseClick(nezet, Qt::LeftButton, {}, nezet->mapFrom(&ablak->Rajz(), *hol));
    QTRY_VERIFY(prog->fo.Olvaso().Fut());

    // Game 6 plays seed 3 + 6.
    for (int i = 0; i < 5; ++i)
      prog->fo.BtnStepClick();
    QList<QByteArray> vart =
        Runner(Utf8Bol("'" VINKOR_SIM "' --seed 9 --steps 5 --set ebVPenz=99999")).split('\n');
    vart.removeLast(); // after the last line end
    const TNaploLista& naplo = *prog->fo.findChild<TNaploLista*>("lbEvents");
    QCOMPARE(naplo.SorSzam(), vart.size());
    for (int i = 0; i < naplo.SorSzam(); ++i)
      QCOMPARE(naplo.Sor(i), QString::fromUtf8(vart[i]));
  }

private:
  std::unique_ptr<TTesztProgram> prog;
};

QTEST_MAIN(KiserletAblakTest)
#include "KiserletAblakTest.moc"
