// The picture of the world, offscreen: opened from "Nézet", fed the game's
// scene at every step while it shows, drawn from that scene alone, clicked
// open onto the info windows, gliding only when the steps come slowly, and
// saved as PNG.

#include <QAction>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/scene/Jelenet.h"
#include "gui/chart/GrafikonAblak.h"
#include "gui/dialogs/SetupForm.h"
#include "gui/latkep/LatkepAblak.h"
#include "gui/look/Megjelenes.h"
#include "gui/main/VinkorForm.h"
#include "tests/gui/TesztProgram.h"

namespace {

const QColor cPapir(0xf4, 0xf1, 0xea);
const QColor cBor(0xf1, 0xd3, 0xb3); // a head's colour

bool Hasonlo(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue()) <
         24;
}

// A scene by hand: the winemaker in his bar, one guest in the bar at seat 0
// or outside, the inspector outside.
TJelenet Kezi(std::int64_t lepes, THelyFajta vendegHely,
              std::optional<TEllenorzesKimenet> ellenorzes = {}) {
  TJelenet j;
  j.fut = true;
  j.lepes = lepes;
  j.helyek = {{THelyFajta::Nagyvilag, cNagyvilag, true, 0},
              {THelyFajta::Uzlet, "Borozó", true, 1},
              {THelyFajta::Pince, "Pince", true, 0},
              {THelyFajta::Szakbolt, "Bolt", true, 0}};
  TAlak vinkor;
  vinkor.nev = "Vinkor";
  vinkor.hely = THelyFajta::Uzlet;
  TAlak vendeg;
  vendeg.fajta = TAlakFajta::Vendeg;
  vendeg.nev = "vendég";
  vendeg.hely = vendegHely;
  vendeg.ules = vendegHely == THelyFajta::Uzlet ? 0 : -1;
  TAlak ellenor;
  ellenor.fajta = TAlakFajta::Ellenor;
  ellenor.nev = "Ellenőr";
  j.alakok = {vinkor, vendeg, ellenor};
  j.sorrend = {1, 0, 2};
  j.ellenorzes = ellenorzes;
  if (ellenorzes)
    j.kimenet = "Büntetés: " + std::to_string(ellenorzes->osszeg);
  return j;
}

} // namespace

class LatkepTest : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<TTesztProgram> program;
  TFoAblak* fo = nullptr;

  TLatkepAblak& Latkep() const { return *fo->Latkep(); }
  TLatkepRajz& Rajz() const { return Latkep().Rajz(); }
  void Lep(int n) const {
    for (int i = 0; i < n; ++i)
      QTest::mouseClick(fo->findChild<QPushButton*>("BtnStep"), Qt::LeftButton);
  }
  // The first point of the picture whose click hands on `cel`.
  QPoint Pont(const TJelenetCel& cel) const {
    for (int y = 0; y < Rajz().height(); y += 3)
      for (int x = 0; x < Rajz().width(); x += 3)
        if (Rajz().CelItt(QPointF(x, y)) == cel)
          return {x, y};
    return {-1, -1};
  }

private slots:
  void init();
  void cleanup();
  void OpensFromTheViewMenuAndFollowsTheGame();
  void DrawsEveryPersonWhereTheSceneSays();
  void AClickOpensTheInfoWindowOfWhatItHits();
  void TheMainWindowsKeysActInIt();
  void GlidesWhenTheStepsComeSlowlyAndJumpsWhenFast();
  void ANewInspectionsOutcomeShowsForAMoment();
  void SavesItsPicture();
};

void LatkepTest::init() {
  program = std::make_unique<TTesztProgram>(5);
  fo = &program->fo;
  QVERIFY(program->Megnyit(Qt::Key_F7, [this] { return fo->Latkep(); }));
}

void LatkepTest::cleanup() {
  fo = nullptr;
  program.reset();
}

// The window follows the game while it shows; hidden, it is not fed, and
// shown again it is up to date at once. Enter in it steps.
void LatkepTest::OpensFromTheViewMenuAndFollowsTheGame() {
  QAction* menu = fo->findChild<QAction*>("Latkep");
  QCOMPARE(menu->text().remove('&'), Utf8Bol("Látkép"));
  QCOMPARE(menu->shortcut(), QKeySequence(Qt::Key_F7));
  QVERIFY(Latkep().windowTitle().contains(Utf8Bol("Látkép")));
  QVERIFY(Latkep().minimumSize() != Latkep().maximumSize());
  QVERIFY(!Rajz().Jelenet().fut);

  fo->BtnStartClick();
  QVERIFY(Rajz().Jelenet().fut);
  Lep(3);
  QCOMPARE(Rajz().Jelenet().lepes, 3);
  QTest::keyClick(&Latkep(), Qt::Key_Return);
  QCOMPARE(fo->Olvaso().LepesSzam(), 4);
  const TJelenet jelenet = fo->Olvaso().Jelenet();
  QCOMPARE(Rajz().Jelenet().lepes, jelenet.lepes);
  QCOMPARE(Rajz().Jelenet().alakok.size(), jelenet.alakok.size());
  for (std::size_t i = 0; i < jelenet.alakok.size(); ++i) {
    QCOMPARE(Rajz().Jelenet().alakok[i].hely, jelenet.alakok[i].hely);
    QCOMPARE(Rajz().Jelenet().alakok[i].beszed, jelenet.alakok[i].beszed);
  }

  fo->findChild<QAction*>("Leggyorsabb")->trigger();
  fo->findChild<QAction*>("Folyamatos")->trigger();
  QTest::qWait(300);
  fo->findChild<QAction*>("Folyamatos")->trigger();
  QVERIFY(fo->Olvaso().LepesSzam() > 100);
  QCOMPARE(Rajz().Jelenet().lepes, fo->Olvaso().LepesSzam());

  Latkep().close();
  Lep(2);
  QCOMPARE(Rajz().Jelenet().lepes, fo->Olvaso().LepesSzam() - 2);
  fo->LatkepClick();
  QCOMPARE(Rajz().Jelenet().lepes, fo->Olvaso().LepesSzam());
  fo->BtnStopClick();
  QVERIFY(!Rajz().Jelenet().fut);
}

// Each person's head is drawn where the picture says he stands, in the
// landscape and the portrait picture alike; idle, only the paper shows.
void LatkepTest::DrawsEveryPersonWhereTheSceneSays() {
  program->menet.Beallit("ebVSzam", "6");
  fo->BtnStartClick();
  Lep(40);
  for (const QSize meret : {QSize(900, 640), QSize(420, 1000)}) {
    Latkep().resize(meret);
    QTRY_VERIFY(!Rajz().Siklik());
    const QImage kep = Rajz().grab().toImage();
    const TJelenet& j = Rajz().Jelenet();
    QCOMPARE(j.alakok.size(), 8u);
    std::vector<QPoint> fejek;
    for (std::size_t i = 0; i < j.alakok.size(); ++i) {
      const QPoint fej = Rajz().AlakHelye(i).toPoint();
      QVERIFY(Rajz().rect().contains(fej));
      const bool halvany =
          j.alakok[i].fajta == TAlakFajta::Vendeg && j.alakok[i].hely == THelyFajta::Nagyvilag;
      const QColor szin = kep.pixelColor(fej);
      QVERIFY2(halvany ? !Hasonlo(szin, cBor) && szin != cPapir : Hasonlo(szin, cBor),
               qPrintable(QString::fromStdString(j.alakok[i].nev)));
      QVERIFY(std::find(fejek.begin(), fejek.end(), fej) == fejek.end());
      fejek.push_back(fej);
    }
  }
  fo->BtnStopClick();
  const QImage ures = Rajz().grab().toImage();
  QCOMPARE(ures.pixelColor(5, 5), cPapir);
  QCOMPARE(ures.pixelColor(ures.width() - 5, ures.height() - 5), cPapir);
}

// A guest in the bar opens his row's window, one outside the guest window
// on him, a bottle its wine; the arrow keys and Space reach the persons.
void LatkepTest::AClickOpensTheInfoWindowOfWhatItHits() {
  fo->BtnStartClick();
  const auto helyen = [&](THelyFajta hely) {
    for (std::size_t i = 0; i < Rajz().Jelenet().alakok.size(); ++i)
      if (Rajz().Jelenet().alakok[i].fajta == TAlakFajta::Vendeg &&
          Rajz().Jelenet().alakok[i].hely == hely)
        return static_cast<int>(i);
    return -1;
  };
  for (int i = 0; i < 300 && (helyen(THelyFajta::Uzlet) < 0 || helyen(THelyFajta::Nagyvilag) < 0);
       ++i)
    Lep(1);
  QTRY_VERIFY(!Rajz().Siklik());
  const int bent = helyen(THelyFajta::Uzlet), kint = helyen(THelyFajta::Nagyvilag);
  QVERIFY(bent >= 0 && kint >= 0);
  const TJelenet& j = Rajz().Jelenet();
  QTest::mouseClick(&Rajz(), Qt::LeftButton, {}, Rajz().AlakHelye(std::size_t(bent)).toPoint());
  QVERIFY(fo->Olvaso().Latszik(TInfo::Vendeg));
  QCOMPARE(fo->Olvaso().VendegAblak().nev, j.alakok[std::size_t(bent)].nev);
  QTest::mouseClick(&Rajz(), Qt::LeftButton, {}, Rajz().AlakHelye(std::size_t(kint)).toPoint());
  QCOMPARE(fo->Olvaso().VendegAblak().nev, j.alakok[std::size_t(kint)].nev);
  QCOMPARE(fo->Olvaso().VendegAblak().allapot,
           Utf8Bol("Dolgát intézi vhol a nagyvilágban...").toStdString());

  const QPoint bor = Pont({TJelenetCelFajta::Borok, 2});
  QVERIFY(bor.x() >= 0);
  QTest::mouseClick(&Rajz(), Qt::LeftButton, {}, bor);
  QVERIFY(fo->Olvaso().Latszik(TInfo::Dolog));
  QCOMPARE(fo->Olvaso().DologAblak().nev, "Kékfrankos");
  // A supply opens its own window, the one its list row opens.
  const QPoint kellek = Pont({TJelenetCelFajta::Kellekek, 1});
  QVERIFY(kellek.x() >= 0);
  QTest::mouseClick(&Rajz(), Qt::LeftButton, {}, kellek);
  const std::string kellekNev = fo->Olvaso().DologAblak().nev;
  fo->lbKellekekMouseDown(1);
  QCOMPARE(fo->Olvaso().DologAblak().nev, kellekNev);
  fo->Menet().InfoBezar("dolog");
  // The right button is the picture's menu; it opens no window.
  QTest::mouseClick(&Rajz(), Qt::RightButton, {}, bor);
  QTest::mouseClick(&Rajz(), Qt::LeftButton, {}, QPoint(2, 2)); // the paper
  QVERIFY(!fo->Olvaso().Latszik(TInfo::Dolog) && !fo->Olvaso().Latszik(TInfo::Tennivalo));

  Rajz().setFocus();
  QTest::keyClick(&Rajz(), Qt::Key_Right); // the winemaker, who has tasks
  QTest::keyClick(&Rajz(), Qt::Key_Space);
  QVERIFY(fo->Olvaso().Latszik(TInfo::Tennivalo));
}

// With the picture active, the main window's keys act as there: either
// Enter steps, F5 switches continuous stepping, F6 opens the chart and
// Ctrl+S asks where to save.
void LatkepTest::TheMainWindowsKeysActInIt() {
  int kerdesek = 0;
  fo->SetFajlValaszto([&kerdesek](bool mentes) {
    kerdesek += mentes;
    return QString();
  });
  fo->BtnStartClick();
  Latkep().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Latkep()));
  QTest::keyClick(&Latkep(), Qt::Key_Return);
  QTest::keyClick(&Latkep(), Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(fo->Olvaso().LepesSzam(), 2);
  const QAction& folyamatos = *fo->findChild<QAction*>("Folyamatos");
  QTest::keyClick(&Latkep(), Qt::Key_F5);
  QVERIFY(folyamatos.isChecked());
  QTRY_VERIFY(fo->Olvaso().LepesSzam() > 4);
  QTest::keyClick(&Latkep(), Qt::Key_F5);
  QVERIFY(!folyamatos.isChecked());
  QTest::keyClick(&Latkep(), Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(kerdesek, 1);
  QVERIFY(!fo->Grafikon());
  QTest::keyClick(&Latkep(), Qt::Key_F6);
  QVERIFY(fo->Grafikon() && fo->Grafikon()->isVisible());
}

// Hand-built scenes: a step after a pause glides the guest in through the
// door; a step right after another, or several steps at once, jump; a
// repaint without a step leaves a glide going.
void LatkepTest::GlidesWhenTheStepsComeSlowlyAndJumpsWhenFast() {
  TLatkepRajz rajz;
  rajz.resize(900, 600);
  TLatkepRajz vart;
  vart.resize(900, 600);
  rajz.SetJelenet(Kezi(1, THelyFajta::Nagyvilag));
  const QPointF kint = rajz.AlakHelye(1);
  QTest::qWait(700); // the longest glide, 450 ms, follows
  rajz.SetJelenet(Kezi(2, THelyFajta::Uzlet));
  vart.SetJelenet(Kezi(2, THelyFajta::Uzlet));
  QVERIFY(rajz.Siklik());
  QVERIFY((rajz.AlakHelye(1) - kint).manhattanLength() < 3); // hardly started
  QTest::qWait(30);
  rajz.SetJelenet(Kezi(2, THelyFajta::Uzlet));
  QVERIFY(rajz.Siklik());
  QVERIFY(rajz.AlakHelye(1) != kint && rajz.AlakHelye(1) != vart.AlakHelye(1));
  QTRY_VERIFY_WITH_TIMEOUT(!rajz.Siklik(), 1000);
  QCOMPARE(rajz.AlakHelye(1), vart.AlakHelye(1));

  rajz.SetJelenet(Kezi(3, THelyFajta::Nagyvilag)); // long after: glides out
  QVERIFY(rajz.Siklik());
  rajz.SetJelenet(Kezi(4, THelyFajta::Uzlet)); // at once: jumps
  QVERIFY(!rajz.Siklik());
  QCOMPARE(rajz.AlakHelye(1), vart.AlakHelye(1));
  QTest::qWait(150);
  rajz.SetJelenet(Kezi(9, THelyFajta::Nagyvilag)); // five steps at once
  QVERIFY(!rajz.Siklik());
  QCOMPARE(rajz.AlakHelye(1), kint);

  // Steps 20 ms apart, as at 50 a second, jump too; a gap the busy machine
  // stretched past what such a step takes proves nothing and is skipped.
  int gyors = 0;
  for (std::int64_t lepes = 10; gyors < 3; ++lepes) {
    QVERIFY(lepes < 500);
    QElapsedTimer ora;
    ora.start();
    QTest::qWait(20);
    rajz.SetJelenet(Kezi(lepes, lepes % 2 ? THelyFajta::Uzlet : THelyFajta::Nagyvilag));
    if (ora.elapsed() < 40) {
      QVERIFY(!rajz.Siklik());
      ++gyors;
    }
  }
}

// An outcome shows when it comes and goes after a moment; one that a newly
// opened picture finds already made does not.
void LatkepTest::ANewInspectionsOutcomeShowsForAMoment() {
  TLatkepRajz rajz;
  rajz.resize(960, 712); // the picture's own size: the header's right end at the widget's
  const TEllenorzesKimenet buntetes{TEllenorzesFajta::Buntetes, 2000, 2};
  rajz.SetJelenet(Kezi(1, THelyFajta::Uzlet));
  QVERIFY(!rajz.KimenetLatszik());
  rajz.SetJelenet(Kezi(2, THelyFajta::Uzlet, buntetes));
  QVERIFY(rajz.KimenetLatszik());
  const QImage kep = rajz.grab().toImage();
  QVERIFY(kep.pixelColor(rajz.width() - 30, 12) != cPapir);
  rajz.SetJelenet(Kezi(3, THelyFajta::Uzlet, buntetes));
  QTRY_VERIFY_WITH_TIMEOUT(!rajz.KimenetLatszik(), 4000);
  QCOMPARE(rajz.grab().toImage().pixelColor(rajz.width() - 30, 12), cPapir);

  TLatkepRajz uj;
  uj.resize(900, 600);
  uj.SetJelenet(Kezi(3, THelyFajta::Uzlet, buntetes));
  QVERIFY(!uj.KimenetLatszik());
}

void LatkepTest::SavesItsPicture() {
  fo->BtnStartClick();
  Lep(5);
  QTemporaryDir mappa;
  QString hiba;
  const QString fajl = mappa.filePath("latkep.png");
  QVERIFY2(Latkep().MentKep(fajl, hiba), qPrintable(hiba));
  const QImage kep(fajl);
  QCOMPARE(kep.size(), Rajz().size());
  QVERIFY(!Latkep().MentKep(mappa.path(), hiba));
  QVERIFY(!hiba.isEmpty());
}

QTEST_MAIN(LatkepTest)
#include "LatkepTest.moc"
