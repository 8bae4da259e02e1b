// The chart window over the main window's game: opened from "Nézet", it
// follows the steps, is cleared by Start, keeps a finished game, stays
// bounded in a long game, shows a point under the mouse and saves its
// picture and data.

#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QValueAxis>
#include <cmath>

#include "core/model/Random.h"
#include "core/series/Minta.h"
#include "core/series/VodrosSorozat.h"
#include "gui/chart/Beosztas.h"
#include "gui/chart/GrafikonAblak.h"
#include "gui/dialogs/SetupForm.h"
#include "gui/look/Megjelenes.h"
#include "gui/main/VinkorForm.h"
#include "tests/FajlCelok.h"
#include "tests/gui/TesztProgram.h"

namespace {

QList<qreal> Ertekek(const QXYSeries& sor, bool x) {
  QList<qreal> ertekek;
  for (QPointF pont : sor.points())
    ertekek << (x ? pont.x() : pont.y());
  return ertekek;
}

// The chart's texts as drawn: axis labels and titles, each where it stands.
QList<QGraphicsTextItem*> Szovegek(QChartView& nezet) {
  QList<QGraphicsTextItem*> szovegek;
  for (QGraphicsItem* elem : nezet.scene()->items())
    if (auto* szoveg = dynamic_cast<QGraphicsTextItem*>(elem);
        szoveg && szoveg->isVisible() && !szoveg->toPlainText().isEmpty())
      szovegek << szoveg;
  return szovegek;
}

// What a reader misses: a text cut short, two texts run together.
QStringList Olvashatatlan(QChartView& nezet) {
  QStringList hibak;
  const QList<QGraphicsTextItem*> szovegek = Szovegek(nezet);
  for (qsizetype i = 0; i < szovegek.size(); ++i) {
    const QString a = szovegek[i]->toPlainText();
    if (a.contains("...") || a.contains(QChar(0x2026)))
      hibak << "cut: " + a;
    // The item's box holds a margin of the document's around the text.
    const qreal margo = szovegek[i]->document()->documentMargin();
    const QRectF hely = szovegek[i]->sceneBoundingRect().adjusted(margo, margo, -margo, -margo);
    for (qsizetype j = i + 1; j < szovegek.size(); ++j) {
      const qreal m = szovegek[j]->document()->documentMargin();
      if (hely.intersects(szovegek[j]->sceneBoundingRect().adjusted(m, m, -m, -m)))
        hibak << "touching: " + a + " | " + szovegek[j]->toPlainText() +
                     QString(" %1,%2 %3x%4 / %5,%6 %7x%8")
                         .arg(hely.x())
                         .arg(hely.y())
                         .arg(hely.width())
                         .arg(hely.height())
                         .arg(szovegek[j]->sceneBoundingRect().x())
                         .arg(szovegek[j]->sceneBoundingRect().y())
                         .arg(szovegek[j]->sceneBoundingRect().width())
                         .arg(szovegek[j]->sceneBoundingRect().height());
    }
  }
  return hibak;
}

// Pixels of the plot no farther from `szin` than a line's edge drifts.
int Kepponttal(QChartView& nezet, QColor szin) {
  const QImage kep = nezet.grab().toImage();
  const QRect ter = nezet.mapFromScene(nezet.chart()->plotArea()).boundingRect();
  int db = 0;
  for (int y = ter.top(); y <= ter.bottom(); ++y)
    for (int x = ter.left(); x <= ter.right(); ++x) {
      const QColor c = kep.pixelColor(x, y);
      db += std::abs(c.red() - szin.red()) + std::abs(c.green() - szin.green()) +
                std::abs(c.blue() - szin.blue()) <
            60;
    }
  return db;
}

const QColor cVinkorSzin(0x1f, 0x5f, 0xbf);

// A long game as the buckets keep it: 8 million steps, every bucket with
// every outcome, the bar's wine swinging over its whole axis, both moneys
// within its band, the cellar steady.
void HosszuJatek(TVodrosSorozat& sorozat) {
  constexpr TEllenorzesFajta cFajtak[] = {TEllenorzesFajta::Semmi, TEllenorzesFajta::Buntetes,
                                          TEllenorzesFajta::Jutalom};
  for (std::int64_t k = 0; k <= 2000; ++k)
    sorozat.Hozzaad(
        {k * 4000,
         {60000 + (k % 7) * 10000, 20000 + (k % 5) * 4000, (k % 2) * 300, 50000 + (k % 3) * 1000},
         cFajtak[k % 3]});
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
  void TicksAreRoundWithShortLabels_data();
  void TicksAreRoundWithShortLabels();
  void ReadableAtEverySizeItOpensAt_data();
  void ReadableAtEverySizeItOpensAt();
  void NoTextIsCutRightAfterStart_data();
  void NoTextIsCutRightAfterStart();
  void EveryOutcomeAndQuantityStaysInSight();
  void TheLegendNamesEverySeriesWhole();
  void ALonePointIsAWholeDot();
  void ShowsTheLastStepBehindTheEndMessage();
};

void GrafikonTest::init() {
  program = std::make_unique<TTesztProgram>(3);
  fo = &program->fo;
  QVERIFY(program->Megnyit(Qt::Key_F6, [this] { return fo->Grafikon(); }));
}

void GrafikonTest::cleanup() {
  fo = nullptr;
  program.reset();
}

void GrafikonTest::OpensFromTheViewMenuWithItsLinesAndAxes() {
  QAction* menu = fo->findChild<QAction*>("Grafikon");
  QCOMPARE(menu->text().remove('&'), Utf8Bol("Grafikon..."));
  QCOMPARE(menu->shortcut(), QKeySequence(Qt::Key_F6));
  QCOMPARE(Grafikon().windowTitle(), Utf8Bol("Vinkor - grafikon"));
  QVERIFY(!Grafikon().isModal());
  QVERIFY(Grafikon().minimumSize() != Grafikon().maximumSize());
  QStringList tengelyek;
  for (const QAbstractAxis* tengely : Nezet().chart()->axes())
    if (tengely->isVisible())
      tengelyek << tengely->titleText();
  QCOMPARE(tengelyek, QStringList({Utf8Bol("Lépés"), Utf8Bol("Pénz"), Utf8Bol("Üzlet (liter)"),
                                   Utf8Bol("Pince (liter)")}));
  // Each wine is counted on its own axis.
  QCOMPARE(const_cast<QLineSeries&>(Grafikon().Vonal(2)).attachedAxes().at(1)->titleText(),
           Utf8Bol("Üzlet (liter)"));
  QCOMPARE(const_cast<QLineSeries&>(Grafikon().Vonal(3)).attachedAxes().at(1)->titleText(),
           Utf8Bol("Pince (liter)"));
  QStringList nevek;
  for (int i = 0; i < cMennyisegSzam; ++i)
    nevek << Grafikon().Vonal(i).name();
  for (int i = 0; i < 3; ++i)
    nevek << Grafikon().Jelek(i).name();
  QCOMPARE(nevek, QStringList({Utf8Bol("Vinkor pénze"), Utf8Bol("Vendégek pénze"),
                               Utf8Bol("Bor az üzletben"), Utf8Bol("Bor a pincében"),
                               Utf8Bol("Ellenőrzés: semmi"), Utf8Bol("Ellenőrzés: büntetés"),
                               Utf8Bol("Ellenőrzés: jutalom")}));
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
    for (const TVodor& vodor : fo->Olvaso().Sorozat().Vodrok())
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
// chart drops the abandoned steps and starts from the loaded point, which
// it draws.
void GrafikonTest::StartsAgainFromALoadedGame() {
  QTemporaryDir mappa;
  const QString fajl = mappa.filePath("jatek.vinkor");
  fo->SetFajlValaszto([&fajl](bool) { return fajl; });
  fo->BtnStartClick();
  Lep(350);
  fo->MentesClick();
  const TVodor mentett = fo->Olvaso().Sorozat().Vodrok().back();
  Lep(30);
  fo->BtnStopClick();
  fo->BetoltesClick();
  QVERIFY(fo->Olvaso().Fut());
  // The loaded point alone is drawn.
  QTRY_VERIFY(Kepponttal(Nezet(), cVinkorSzin) > 0);
  Lep(10);
  const auto& vodrok = fo->Olvaso().Sorozat().Vodrok();
  QCOMPARE(vodrok.size(), std::size_t(11));
  QCOMPARE(vodrok.front().tol, 0);
  QCOMPARE(vodrok.front().min, mentett.min);
  QCOMPARE(vodrok.back().ig, 10);
  QCOMPARE(Ertekek(Grafikon().Vonal(0), true), (QList<qreal>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

void GrafikonTest::MarksEveryInspectionAndStaysBoundedInALongGame() {
  fo->BtnStartClick();
  Folyamatosan(1500);
  const auto& vodrok = fo->Olvaso().Sorozat().Vodrok();
  QVERIFY2(fo->Olvaso().Sorozat().Szelesseg() > 1, "too short a game to merge buckets");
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
  QCOMPARE(ellenorzesek, fo->Olvaso().Statisztika().ellenorzes);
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
  QLineSeries& penz = const_cast<QLineSeries&>(Grafikon().Vonal(0));
  const QPoint hely =
      Nezet().mapFromScene(grafikon.mapToScene(grafikon.mapToPosition(pont, &penz)));
  // A move without a button, as the mouse makes it, for the chart's hover.
  QWidget& ter = *Nezet().viewport();
  for (QPoint hova : {hely - QPoint(0, 30), hely}) {
    QMouseEvent mozgas(QEvent::MouseMove, hova, ter.mapToGlobal(hova), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&ter, &mozgas);
  }
  QTRY_VERIFY(QToolTip::isVisible());
  const QString tipp = Utf8Bol("Vinkor pénze\nLépés: 3\nÉrték: %1").arg(qint64(pont.y()));
  QCOMPARE(QToolTip::text(), tipp);
  // The mouse rests there: the view is asked for a tooltip of its own.
  QHelpEvent pihen(QEvent::ToolTip, hely, ter.mapToGlobal(hely));
  QApplication::sendEvent(&ter, &pihen);
  QTest::qWait(600);
  QVERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), tipp);
}

// The labels an axis shows: its categories' that end within its range.
QStringList Feliratok(QCategoryAxis& tengely) {
  QStringList feliratok;
  for (const QString& felirat : tengely.categoriesLabels())
    if (tengely.endValue(felirat) >= tengely.min() && tengely.endValue(felirat) <= tengely.max())
      feliratok << felirat;
  return feliratok;
}

// From the first step on, every axis reads round numbers, each once, and
// the wine has a scale of its own: its lines are not flat on the money's.
void GrafikonTest::AxesReadWholeNumbersAndTheWineHasItsOwnScale() {
  fo->BtnStartClick();
  for (int lepes = 0; lepes <= 40; lepes += lepes < 3 ? 1 : 12) {
    for (QAbstractAxis* tengely : Nezet().chart()->axes(Qt::Horizontal | Qt::Vertical)) {
      if (!tengely->isVisible())
        continue;
      const QStringList feliratok = Feliratok(*static_cast<QCategoryAxis*>(tengely));
      QVERIFY2(feliratok.size() >= 2 && feliratok.size() <= 11,
               qPrintable(tengely->titleText() + ": " + feliratok.join(' ')));
      QCOMPARE(QSet<QString>(feliratok.cbegin(), feliratok.cend()).size(), feliratok.size());
    }
    Lep(lepes < 3 ? 1 : 12);
  }
  // The bar holds hundreds of liters, the cellar tens of thousands: each
  // line reaches at least a fifth of its axis.
  for (int bor : {2, 3}) {
    const auto* tengely = static_cast<QCategoryAxis*>(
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
  // The chart above its legend.
  const QWidget& jelmagyarazat = *Grafikon().findChild<QWidget*>("Jelmagyarazat");
  QCOMPARE(kep.size(), QSize(Nezet().width(), Nezet().height() + jelmagyarazat.height()) *
                           Nezet().devicePixelRatio());
  QVERIFY(Grafikon().MentCsv(mappa.filePath("g.csv"), hiba));
  QFile csv(mappa.filePath("g.csv"));
  QVERIFY(csv.open(QIODevice::ReadOnly));
  QCOMPARE(csv.readAll().toStdString(), VodrokCsv(fo->Olvaso().Sorozat()));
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

// Ticks of 1, 2 or 5 times a power of ten, as many as the room allows on
// 1000 pixels, and labels in ezer, millió, milliárd.
void GrafikonTest::TicksAreRoundWithShortLabels_data() {
  QTest::addColumn<double>("min");
  QTest::addColumn<double>("max");
  QTest::addColumn<double>("felul"); // pixels kept clear above max
  QTest::addColumn<double>("hely");  // pixels a label needs
  QTest::addColumn<QStringList>("vart");
  QTest::newRow("nothing yet") << 0.0 << 0.0 << 0.0 << 50.0 << QStringList{"0", "1"};
  QTest::newRow("four digits stay")
      << 0.0 << 9000.0 << 0.0 << 50.0
      << QStringList{"0", "1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000", "9000"};
  QTest::newRow("ezer") << 0.0 << 150000.0 << 0.0 << 50.0
                        << QStringList{"0",     "20 e",  "40 e",  "60 e", "80 e",
                                       "100 e", "120 e", "140 e", "160 e"};
  QTest::newRow("millió") << 0.0 << 2.4e6 << 0.0 << 50.0
                          << QStringList{"0", "0,5 M", "1 M", "1,5 M", "2 M", "2,5 M"};
  QTest::newRow("milliárd") << 0.0 << 3e9 << 0.0 << 50.0
                            << QStringList{"0",     "0,5 Mrd", "1 Mrd", "1,5 Mrd",
                                           "2 Mrd", "2,5 Mrd", "3 Mrd"};
  QTest::newRow("below 0") << -300.0 << 2000.0 << 0.0 << 50.0
                           << QStringList{"-500", "0", "500", "1000", "1500", "2000"};
  QTest::newRow("room above for the marks")
      << 0.0 << 100.0 << 300.0 << 50.0
      << QStringList{"0", "20", "40", "60", "80", "100", "120", "140", "160"};
  QTest::newRow("wide labels, fewer ticks")
      << 0.0 << 8e6 << 0.0 << 200.0 << QStringList{"0", "2 M", "4 M", "6 M", "8 M"};
  QTest::newRow("no room") << 0.0 << 8e6 << 0.0 << 5000.0 << QStringList{"0", "10 M"};
}

void GrafikonTest::TicksAreRoundWithShortLabels() {
  QFETCH(double, min);
  QFETCH(double, max);
  QFETCH(double, felul);
  QFETCH(double, hely);
  QFETCH(QStringList, vart);
  const TBeosztas b = Beosztas(min, max, 1000, felul, [hely](const QString&) { return hely; });
  QCOMPARE(b.feliratok, vart);
  QCOMPARE(b.also, b.jelek.front());
  QCOMPARE(b.felso, b.jelek.back());
  QVERIFY(b.felso * (1 - felul / 1000) >= max);
}

// A long game's chart, at the size it opens at, at its least, and as it
// opens under the main window of a 1280 x 1024 screen: no text cut or run
// into another, short numbers, the steps' labels apart.
void GrafikonTest::ReadableAtEverySizeItOpensAt_data() {
  QTest::addColumn<QSize>("meret");
  QTest::newRow("as it opens") << QSize();
  QTest::newRow("least") << QSize(1, 1);
  QTest::newRow("under the main window at 1280") << QSize(898, 247);
}

void GrafikonTest::ReadableAtEverySizeItOpensAt() {
  QFETCH(QSize, meret);
  TVodrosSorozat sorozat;
  TGrafikonAblak grafikon(sorozat, cGrafikonFeliratok);
  if (meret.isValid())
    grafikon.resize(meret.expandedTo(grafikon.minimumSizeHint()));
  grafikon.show();
  QVERIFY(QTest::qWaitForWindowExposed(&grafikon));
  HosszuJatek(sorozat);
  grafikon.Frissit();
  QChartView& nezet = *grafikon.findChild<QChartView*>();
  QTest::qWait(50);
  const QStringList hibak = Olvashatatlan(nezet);
  QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join('\n')));
  int lepesek = 0;
  for (QGraphicsTextItem* szoveg : Szovegek(nezet)) {
    QVERIFY2(szoveg->toPlainText().size() <= 13, qPrintable(szoveg->toPlainText()));
    lepesek += szoveg->toPlainText().endsWith(" M");
  }
  QVERIFY2(lepesek >= 3, "the steps' axis reads millions");
}

// The axes' labels change with the first numbers, and the titles stay
// whole, at the size it opens at and under the main window at 1280.
void GrafikonTest::NoTextIsCutRightAfterStart_data() {
  QTest::addColumn<QSize>("meret");
  QTest::newRow("as it opens") << QSize();
  QTest::newRow("under the main window at 1280") << QSize(898, 247);
}

void GrafikonTest::NoTextIsCutRightAfterStart() {
  QFETCH(QSize, meret);
  if (meret.isValid())
    Grafikon().resize(meret);
  for (int lepes : {0, 1, 2}) {
    if (lepes == 0)
      fo->BtnStartClick();
    else
      Lep(1);
    QTest::qWait(50);
    const QStringList hibak = Olvashatatlan(Nezet());
    QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join('\n')));
  }
}

// In a long game every bucket holds every outcome, and the bar's wine
// swings across the money's heights: each outcome's colour shows, and each
// quantity's.
void GrafikonTest::EveryOutcomeAndQuantityStaysInSight() {
  TVodrosSorozat sorozat;
  TGrafikonAblak grafikon(sorozat, cGrafikonFeliratok);
  grafikon.resize(900, 580);
  grafikon.show();
  QVERIFY(QTest::qWaitForWindowExposed(&grafikon));
  HosszuJatek(sorozat);
  grafikon.Frissit();
  QTest::qWait(50);
  QChartView& nezet = *grafikon.findChild<QChartView*>();
  for (const QXYSeries* sor : std::initializer_list<const QXYSeries*>{
           &grafikon.Vonal(0), &grafikon.Vonal(1), &grafikon.Vonal(2), &grafikon.Vonal(3),
           &grafikon.Jelek(0), &grafikon.Jelek(1), &grafikon.Jelek(2)}) {
    QColor szin = sor->color();
    szin.setAlpha(255);
    QVERIFY2(Kepponttal(nezet, szin) > 100, qPrintable(sor->name()));
  }
}

// Two rows under the chart, every name whole even at the window's least size.
void GrafikonTest::TheLegendNamesEverySeriesWhole() {
  Grafikon().resize(Grafikon().minimumSizeHint());
  QTest::qWait(50);
  const QWidget* jelmagyarazat = Grafikon().findChild<QWidget*>("Jelmagyarazat");
  QVERIFY(jelmagyarazat);
  QStringList nevek;
  for (const QLabel* felirat : jelmagyarazat->findChildren<QLabel*>()) {
    if (felirat->text().isEmpty())
      continue; // a line's or mark's sample
    nevek << felirat->text();
    QVERIFY2(felirat->width() >= felirat->sizeHint().width(), qPrintable(felirat->text()));
    QVERIFY(jelmagyarazat->rect().contains(felirat->geometry()));
  }
  QCOMPARE(nevek, QStringList({Utf8Bol("Vinkor pénze"), Utf8Bol("Vendégek pénze"),
                               Utf8Bol("Bor az üzletben"), Utf8Bol("Bor a pincében"),
                               Utf8Bol("Ellenőrzés:"), Utf8Bol("semmi"), Utf8Bol("büntetés"),
                               Utf8Bol("jutalom")}));
  QVERIFY(Grafikon().rect().contains(jelmagyarazat->geometry()));
}

// A lone point at 0 in every quantity stands in the plot's low corner; its
// dot is drawn whole, inside the plot, at every size the chart opens at.
void GrafikonTest::ALonePointIsAWholeDot() {
  TVodrosSorozat sorozat;
  TGrafikonAblak grafikon(sorozat, cGrafikonFeliratok);
  grafikon.show();
  QVERIFY(QTest::qWaitForWindowExposed(&grafikon));
  sorozat.Hozzaad({0, {0, 0, 0, 0}, {}});
  for (const QSize meret : {QSize(900, 580), QSize(900, 268), grafikon.minimumSizeHint()}) {
    grafikon.resize(meret);
    grafikon.Frissit();
    QTest::qWait(50); // the chart lays itself out on the next turn of the event loop
    QChart& abra = *grafikon.findChild<QChartView*>()->chart();
    for (int i = 0; i < cMennyisegSzam; ++i) {
      auto& vonal = const_cast<QLineSeries&>(grafikon.Vonal(i));
      QVERIFY(vonal.pointsVisible());
      const qreal sugar = vonal.markerSize() / 2;
      const QPointF kozep = abra.mapToPosition(vonal.at(0), &vonal);
      const QRectF pont(kozep - QPointF(sugar, sugar), QSizeF(2 * sugar, 2 * sugar));
      QVERIFY2(abra.plotArea().contains(pont), qPrintable(vonal.name()));
    }
  }
}

// A game that ends at the fastest speed (this one at step 7449), just
// after the chart was drawn: when its end message comes up, the chart
// already shows its last step.
void GrafikonTest::ShowsTheLastStepBehindTheEndMessage() {
  QVERIFY(fo->Menet().Beallit("ebVSzam", "6"));
  QVERIFY(fo->Menet().Beallit("ebVPenz", "99999"));
  fo->BtnStartClick();
  for (int i = 0; i < 7400; ++i)
    fo->Menet().Leptet();
  Lep(1);
  std::optional<TVodor> vege;
  qreal latszott = -1;
  QTimer figyelo;
  connect(&figyelo, &QTimer::timeout, this, [&] {
    if (auto* doboz = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      latszott = Grafikon().Vonal(0).points().back().x();
      vege = fo->Olvaso().Vodrok().back();
      doboz->close();
    }
  });
  figyelo.start(10);
  fo->findChild<QAction*>("Leggyorsabb")->trigger();
  fo->findChild<QAction*>("Folyamatos")->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(vege, 60000);
  QVERIFY(!fo->Olvaso().Fut());
  QVERIFY(vege->ig > 7401);
  QCOMPARE(latszott, qreal(vege->tol));
}

QTEST_MAIN(GrafikonTest)
#include "GrafikonTest.moc"
