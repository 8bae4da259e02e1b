// The chart window over the main window's game: opened from "Nézet", it
// follows the steps, is cleared by Start, keeps a finished game, stays
// bounded in a long game, shows a point under the mouse and saves its
// picture and data.

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>
#include <cmath>

#include "core/model/Random.h"
#include "core/series/VodrosSorozat.h"
#include "gui/chart/GrafikonAblak.h"
#include "gui/dialogs/SetupForm.h"
#include "gui/main/VinkorForm.h"
#include "tests/FajlCelok.h"
#include "tests/gui/TesztProgram.h"

namespace {

QString Q(const char* szoveg) { return QString::fromUtf8(szoveg); }

QList<qreal> Ertekek(const QXYSeries& sor, bool x) {
  QList<qreal> ertekek;
  for (QPointF pont : sor.points())
    ertekek << (x ? pont.x() : pont.y());
  return ertekek;
}

} // namespace

class GrafikonTest : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<TTesztProgram> program;
  TFoAblak* fo = nullptr;

  TGrafikonAblak& Grafikon() const { return *fo->Grafikon(); }
  QChartView& Nezet() const { return *Grafikon().findChild<QChartView*>(); }
  void Lep(int n) const {
    for (int i = 0; i < n; ++i)
      QTest::mouseClick(fo->findChild<QPushButton*>("BtnStep"), Qt::LeftButton);
  }
  void Folyamatosan(int ms) const {
    fo->findChild<QAction*>("Leggyorsabb")->trigger();
    fo->findChild<QAction*>("Folyamatos")->trigger();
    QTest::qWait(ms);
    fo->findChild<QAction*>("Folyamatos")->trigger();
  }

private slots:
  void init();
  void cleanup();
  void OpensFromTheViewMenuWithItsLinesAndAxes();
  void FollowsTheStepsKeepsTheEndAndClearsOnStart();
  void StartsAgainFromALoadedGame();
  void MarksEveryInspectionAndStaysBoundedInALongGame();
  void ShowsTheStepAndValueUnderTheMouse();
  void AxesReadWholeNumbersAndTheWineHasItsOwnScale();
  void SavesThePictureAndTheData();
  void ExportsTreatEveryKindOfTargetAlike();
};

void GrafikonTest::init() {
  program = std::make_unique<TTesztProgram>(3);
  fo = &program->fo;
  fo->show();
  QVERIFY(QTest::qWaitForWindowExposed(fo));
  fo->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(fo));
  QVERIFY(!fo->Grafikon());
  QTest::keyClick(fo, Qt::Key_F6);
  QVERIFY(fo->Grafikon());
  QVERIFY(QTest::qWaitForWindowExposed(fo->Grafikon()));
}

void GrafikonTest::cleanup() {
  fo = nullptr;
  program.reset();
}

void GrafikonTest::OpensFromTheViewMenuWithItsLinesAndAxes() {
  QAction* menu = fo->findChild<QAction*>("Grafikon");
  QCOMPARE(menu->text().remove('&'), Q("Grafikon..."));
  QCOMPARE(menu->shortcut(), QKeySequence(Qt::Key_F6));
  QCOMPARE(Grafikon().windowTitle(), Q("Vinkor - grafikon"));
  QVERIFY(!Grafikon().isModal());
  QVERIFY(Grafikon().minimumSize() != Grafikon().maximumSize());
  QStringList nevek;
  for (const QAbstractSeries* sor : Nezet().chart()->series())
    nevek << sor->name();
  QCOMPARE(nevek, QStringList({Q("Vinkor pénze"), Q("Vendégek pénze"), Q("Bor az üzletben"),
                               Q("Bor a pincében"), Q("Ellenőrzés: semmi"),
                               Q("Ellenőrzés: büntetés"), Q("Ellenőrzés: jutalom")}));
  QStringList tengelyek;
  for (const QAbstractAxis* tengely : Nezet().chart()->axes())
    tengelyek << tengely->titleText();
  QCOMPARE(tengelyek, QStringList({Q("Lépés"), Q("Pénz"), Q("Bor az üzletben (liter)"),
                                   Q("Bor a pincében (liter)")}));
  // Each wine is counted on its own axis.
  QCOMPARE(const_cast<QLineSeries&>(Grafikon().Vonal(2)).attachedAxes().at(1)->titleText(),
           Q("Bor az üzletben (liter)"));
  QCOMPARE(const_cast<QLineSeries&>(Grafikon().Vonal(3)).attachedAxes().at(1)->titleText(),
           Q("Bor a pincében (liter)"));
  QCOMPARE(Grafikon().Vonal(0).count(), 0);
  // A second press brings the same window up.
  TGrafikonAblak* elso = fo->Grafikon();
  menu->trigger();
  QCOMPARE(fo->Grafikon(), elso);
}

void GrafikonTest::FollowsTheStepsKeepsTheEndAndClearsOnStart() {
  fo->BtnStartClick();
  QCOMPARE(Ertekek(Grafikon().Vonal(0), false), QList<qreal>{40000});
  Lep(5);
  QCOMPARE(Ertekek(Grafikon().Vonal(0), true), (QList<qreal>{0, 1, 2, 3, 4, 5}));
  for (int i = 0; i < cMennyisegSzam; ++i) {
    QList<qreal> vart;
    for (const TVodor& vodor : fo->Menet().Sorozat().Vodrok())
      vart << qreal(vodor.min[std::size_t(i)]);
    QCOMPARE(Ertekek(Grafikon().Vonal(i), false), vart);
  }
  const QList<QPointF> vege = Grafikon().Vonal(1).points();
  fo->BtnStopClick();
  QCOMPARE(Grafikon().Vonal(1).points(), vege);
  fo->BtnStartClick();
  QCOMPARE(Ertekek(Grafikon().Vonal(0), true), QList<qreal>{0});
  for (int i = 0; i < 3; ++i)
    QCOMPARE(Grafikon().Jelek(i).count(), 0);
}

// A game saved at step 350, played on for 30 steps, stopped and loaded: the
// chart drops the abandoned steps and starts from the loaded point.
void GrafikonTest::StartsAgainFromALoadedGame() {
  QTemporaryDir mappa;
  const QString fajl = mappa.filePath("jatek.vinkor");
  fo->SetFajlValaszto([&fajl](bool) { return fajl; });
  fo->BtnStartClick();
  Lep(350);
  fo->MentesClick();
  const TVodor mentett = fo->Menet().Sorozat().Vodrok().back();
  Lep(30);
  fo->BtnStopClick();
  fo->BetoltesClick();
  QVERIFY(fo->Menet().Fut());
  Lep(10);
  const auto& vodrok = fo->Menet().Sorozat().Vodrok();
  QCOMPARE(vodrok.size(), std::size_t(11));
  QCOMPARE(vodrok.front().tol, 0);
  QCOMPARE(vodrok.front().min, mentett.min);
  QCOMPARE(vodrok.back().ig, 10);
  QCOMPARE(Ertekek(Grafikon().Vonal(0), true), (QList<qreal>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

void GrafikonTest::MarksEveryInspectionAndStaysBoundedInALongGame() {
  fo->BtnStartClick();
  Folyamatosan(1500);
  const auto& vodrok = fo->Menet().Sorozat().Vodrok();
  QVERIFY2(fo->Menet().Sorozat().Szelesseg() > 1, "too short a game to merge buckets");
  QVERIFY(vodrok.size() <= std::size_t(cVodorMax));
  std::int64_t ellenorzesek = 0, penzMax = 0;
  std::array<int, 3> jelek{};
  for (const TVodor& vodor : vodrok) {
    for (std::size_t i = 0; i < 3; ++i) {
      ellenorzesek += vodor.ellenorzesek[i];
      jelek[i] += vodor.ellenorzesek[i] > 0;
    }
    penzMax = std::max(penzMax, vodor.max[0]);
  }
  QCOMPARE(ellenorzesek, fo->Menet().Statisztika().ellenorzes);
  QVERIFY(ellenorzesek > 0);
  for (int i = 0; i < 3; ++i)
    QCOMPARE(Grafikon().Jelek(i).count(), jelek[std::size_t(i)]);
  for (int i = 0; i < cMennyisegSzam; ++i)
    QVERIFY(Grafikon().Vonal(i).count() <= 2 * cVodorMax);
  const QList<qreal> penz = Ertekek(Grafikon().Vonal(0), false);
  QCOMPARE(*std::max_element(penz.cbegin(), penz.cend()), qreal(penzMax));
}

void GrafikonTest::ShowsTheStepAndValueUnderTheMouse() {
  fo->BtnStartClick();
  Lep(6);
  QTest::qWait(50); // the chart lays itself out on the next turn of the event loop
  const QPointF pont = Grafikon().Vonal(0).at(3);
  QChart& grafikon = *Nezet().chart();
  const QPoint hely =
      Nezet().mapFromScene(grafikon.mapToScene(grafikon.mapToPosition(pont, grafikon.series()[0])));
  // A move without a button, as the mouse makes it, for the chart's hover.
  QWidget& ter = *Nezet().viewport();
  for (QPoint hova : {hely - QPoint(0, 30), hely}) {
    QMouseEvent mozgas(QEvent::MouseMove, hova, ter.mapToGlobal(hova), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&ter, &mozgas);
  }
  QTRY_VERIFY(QToolTip::isVisible());
  const QString tipp = Q("Vinkor pénze\nLépés: 3\nÉrték: %1").arg(qint64(pont.y()));
  QCOMPARE(QToolTip::text(), tipp);
  // The mouse rests there: the view is asked for a tooltip of its own.
  QHelpEvent pihen(QEvent::ToolTip, hely, ter.mapToGlobal(hely));
  QApplication::sendEvent(&ter, &pihen);
  QTest::qWait(600);
  QVERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), tipp);
}

// The labels an axis shows, as it computes them.
QStringList Feliratok(const QValueAxis& tengely) {
  QList<double> ertekek;
  if (tengely.tickType() == QValueAxis::TicksDynamic) {
    const double koz = tengely.tickInterval();
    for (double v =
             tengely.tickAnchor() + std::ceil((tengely.min() - tengely.tickAnchor()) / koz) * koz;
         v <= tengely.max(); v += koz)
      ertekek << v;
  } else {
    for (int i = 0; i < tengely.tickCount(); ++i)
      ertekek << tengely.min() + i * (tengely.max() - tengely.min()) / (tengely.tickCount() - 1);
  }
  QStringList feliratok;
  for (double v : ertekek)
    feliratok << QString::asprintf(qPrintable(tengely.labelFormat()), v);
  return feliratok;
}

// From the first step on, every axis reads whole numbers, each once, and
// the wine has a scale of its own: its lines are not flat on the money's.
void GrafikonTest::AxesReadWholeNumbersAndTheWineHasItsOwnScale() {
  fo->BtnStartClick();
  for (int lepes = 0; lepes <= 40; lepes += lepes < 3 ? 1 : 12) {
    for (QAbstractAxis* tengely : Nezet().chart()->axes()) {
      const QStringList feliratok = Feliratok(*static_cast<QValueAxis*>(tengely));
      QVERIFY2(feliratok.size() >= 2 && feliratok.size() <= 11,
               qPrintable(tengely->titleText() + ": " + feliratok.join(' ')));
      QCOMPARE(QSet<QString>(feliratok.cbegin(), feliratok.cend()).size(), feliratok.size());
    }
    Lep(lepes < 3 ? 1 : 12);
  }
  // The bar holds hundreds of liters, the cellar tens of thousands: each
  // line reaches at least a fifth of its axis.
  for (int bor : {2, 3}) {
    const auto* tengely = static_cast<QValueAxis*>(
        const_cast<QLineSeries&>(Grafikon().Vonal(bor)).attachedAxes().at(1));
    const QList<qreal> liter = Ertekek(Grafikon().Vonal(bor), false);
    QVERIFY(*std::max_element(liter.cbegin(), liter.cend()) > tengely->max() / 5);
  }
}

void GrafikonTest::SavesThePictureAndTheData() {
  fo->BtnStartClick();
  Lep(4);
  QTemporaryDir mappa;
  QString hiba;
  QVERIFY(Grafikon().MentKep(mappa.filePath("g.png"), hiba));
  const QImage kep(mappa.filePath("g.png"), "PNG");
  QVERIFY(!kep.isNull());
  QCOMPARE(kep.size(), Nezet().size() * Nezet().devicePixelRatio());
  QVERIFY(Grafikon().MentCsv(mappa.filePath("g.csv"), hiba));
  QFile csv(mappa.filePath("g.csv"));
  QVERIFY(csv.open(QIODevice::ReadOnly));
  QCOMPARE(csv.readAll().toStdString(), VodrokCsv(fo->Menet().Sorozat()));
  // A folder that is not there: an error and no file.
  QVERIFY(!Grafikon().MentCsv(mappa.filePath("nincs/g.csv"), hiba));
  QVERIFY(!hiba.isEmpty());
  QVERIFY(!QFile::exists(mappa.filePath("nincs/g.csv")));
}

// The exports write through the programs' one file writer, as vinkor-sim's
// files and the save do (the table of targets is theirs).
void GrafikonTest::ExportsTreatEveryKindOfTargetAlike() {
  fo->BtnStartClick();
  Lep(4);
  QTemporaryDir mappa;
  for (bool kep : {true, false}) {
    const auto ment = [&](const std::filesystem::path& ut) {
      QString hiba;
      const QString fajl = QFile::decodeName(ut.c_str());
      return kep ? Grafikon().MentKep(fajl, hiba) : Grafikon().MentCsv(fajl, hiba);
    };
    std::string vart;
    {
      TFajlCel uj(TCelFajta::Uj, mappa.filePath("cel").toStdString());
      QVERIFY(ment(uj.Ut()));
      vart = FajlTartalma(uj.Ut());
    }
    for (const TCelFajtaLeiras& leiras : cCelFajtak) {
      TFajlCel cel(leiras.fajta, mappa.filePath("cel").toStdString());
      const bool sikerult = ment(cel.Ut());
      QCOMPARE(QString::fromStdString(leiras.nev + std::string(": ") + cel.Hibak(sikerult, vart)),
               QString::fromStdString(leiras.nev + std::string(": ")));
    }
  }
}

QTEST_MAIN(GrafikonTest)
#include "GrafikonTest.moc"
