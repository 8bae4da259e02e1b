// The help layer, the help hook and the About box.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "gui/help/HtmlSugo.h"
#include "gui/help/Nevjegy.h"
#include "gui/help/Segitseg.h"

namespace {

QList<QTextBrowser*> SugoAblakok() {
  QList<QTextBrowser*> ablakok;
  for (QWidget* ablak : QApplication::topLevelWidgets())
    if (ablak->objectName() == "SugoAblak")
      ablakok << qobject_cast<QTextBrowser*>(ablak);
  return ablakok;
}

// A help file beside the test program, where the help layer looks first.
bool MelletteIr(const QString& fajl, const QByteArray& html) {
  QFile mellette(QDir(QCoreApplication::applicationDirPath()).filePath(fajl));
  return mellette.open(QIODevice::WriteOnly) && mellette.write(html) == html.size();
}

void MellolTorol(const QString& fajl) {
  QFile::remove(QDir(QCoreApplication::applicationDirPath()).filePath(fajl));
}

} // namespace

class SugoTest : public QObject {
  Q_OBJECT

private slots:
  void BuiltInHelpOpensAndCloses();
  void AMissingFileOpensNothing();
  void AFileBesideTheProgramComesFirst();
  void HelpCommandsWorkWhileTheyLive();
  void HelpCommandsShowTheApplicationsHelpFile();
  void AboutBox();
};

void SugoTest::BuiltInHelpOpensAndCloses() {
  THtmlSugo sugo;
  QVERIFY(sugo.Megjelenit("Vinkor.chm"));
  QCOMPARE(SugoAblakok().size(), 1);
  QTextBrowser* ablak = SugoAblakok().first();
  QVERIFY(ablak->isVisible());
  QVERIFY(!ablak->parentWidget());
  QCOMPARE(ablak->windowTitle(), "Vinkor – Súgó");
  QVERIFY(ablak->toPlainText().contains("Hogyan játsszunk?"));

  // A second request reuses the window.
  QVERIFY(sugo.Megjelenit("Vinkor.chm"));
  QCOMPARE(SugoAblakok().size(), 1);

  sugo.MindetBezar();
  QVERIFY(SugoAblakok().isEmpty());
}

void SugoTest::AMissingFileOpensNothing() {
  THtmlSugo sugo;
  QVERIFY(!sugo.Megjelenit("Nincsilyen.chm"));
  QVERIFY(SugoAblakok().isEmpty());
}

void SugoTest::AFileBesideTheProgramComesFirst() {
  const QString fajl = "SugoTestMellette.chm";
  QVERIFY(MelletteIr(fajl, "<html><head><title>Próba</title></head><body>Mellette</body></html>"));

  THtmlSugo sugo;
  const bool megnyilt = sugo.Megjelenit(fajl);
  MellolTorol(fajl);
  QVERIFY(megnyilt);
  QCOMPARE(SugoAblakok().first()->windowTitle(), "Próba");
  QCOMPARE(SugoAblakok().first()->toPlainText(), "Mellette");
}

// While the "Segítség" commands live, "Dokumentáció" and F1 anywhere in a
// window, also on a focused field, open the help; destroying them closes
// every help window, and F1 opens nothing any more.
void SugoTest::HelpCommandsWorkWhileTheyLive() {
  QWidget ablak;
  auto* mezo = new QLineEdit(&ablak);
  ablak.show();
  QVERIFY(QTest::qWaitForWindowActive(&ablak));
  mezo->setFocus();
  qApp->setProperty(cHelpFile, "Vinkor.chm");
  {
    TSegitseg segitseg;
    segitseg.Dokumentacio();
    QCOMPARE(SugoAblakok().size(), 1);
    SugoAblakok().first()->close();
    QTest::keyClick(mezo, Qt::Key_F1);
    QCOMPARE(SugoAblakok().size(), 1);
    QVERIFY(SugoAblakok().first()->isVisible());
  }
  QVERIFY(SugoAblakok().isEmpty());
  QTest::keyClick(mezo, Qt::Key_F1);
  QVERIFY(SugoAblakok().isEmpty());
}

// The commands and F1 show the file the application's "HelpFile" names at the
// time of the request.
void SugoTest::HelpCommandsShowTheApplicationsHelpFile() {
  const QString fajl = "SugoTestSajat.chm";
  QVERIFY(
      MelletteIr(fajl, "<html><head><title>Saját</title></head><body>Saját súgó</body></html>"));
  QWidget ablak;
  ablak.show();
  QVERIFY(QTest::qWaitForWindowActive(&ablak));

  TSegitseg segitseg;
  qApp->setProperty(cHelpFile, fajl);
  segitseg.Dokumentacio();
  QCOMPARE(SugoAblakok().size(), 1);
  QCOMPARE(SugoAblakok().first()->windowTitle(), "Saját");
  qApp->setProperty(cHelpFile, "Vinkor.chm");
  QTest::keyClick(&ablak, Qt::Key_F1);
  MellolTorol(fajl);
  QStringList cimek;
  for (const QTextBrowser* sugo : SugoAblakok())
    cimek << sugo->windowTitle();
  cimek.sort();
  QCOMPARE(cimek, QStringList({"Saját", "Vinkor – Súgó"}));
}

void SugoTest::AboutBox() {
  QPixmap kep(32, 32);
  kep.fill(Qt::darkRed);
  QApplication::setWindowIcon(QIcon(kep));
  QWidget fo;
  fo.show();

  TNevjegy nevjegy(fo);
  QCOMPARE(nevjegy.parentWidget(), &fo);
  QCOMPARE(nevjegy.findChild<QLabel*>("Alkalmazas")->text(), "Mervando v1.2 TVX3-Edition");
  QVERIFY(nevjegy.findChild<QLabel*>("Keszitok")->text().contains("2026"));
  QVERIFY(!nevjegy.findChild<QLabel*>("Ikon")->pixmap().isNull());

  // Modal over its owner only; OK closes it.
  QTimer::singleShot(0, &nevjegy, [&] {
    QCOMPARE(nevjegy.windowModality(), Qt::WindowModal);
    QTest::mouseClick(nevjegy.findChild<QPushButton*>(), Qt::LeftButton);
  });
  QCOMPARE(nevjegy.exec(), int(QDialog::Accepted));
}

QTEST_MAIN(SugoTest)
#include "SugoTest.moc"
