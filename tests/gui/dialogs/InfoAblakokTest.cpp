// The four info windows on screen: their layout, and a game driven through
// the main window's handlers showing itself in them.

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/labels/Feliratok.h"
#include "core/model/VinkorClasses.h"
#include "gui/dialogs/DologForm.h"
#include "gui/dialogs/EllenForm.h"
#include "gui/dialogs/TennivaloForm.h"
#include "gui/dialogs/VendegForm.h"
#include "tests/gui/TesztProgram.h"

namespace {

QString Mezo(const QWidget& ablak, const char* nev) {
  const auto* mezo = ablak.findChild<QLineEdit*>(nev);
  return mezo ? mezo->text() : QString("<nincs %1>").arg(nev);
}

QStringList Sorok(const QWidget& ablak) {
  QStringList sorok;
  const auto* lista = ablak.findChild<QListWidget*>("lbLista");
  for (int i = 0; lista && i < lista->count(); ++i)
    sorok << lista->item(i)->text();
  return sorok;
}

bool Latszik(const QWidget& ablak, const char* nev) {
  const auto* elem = ablak.findChild<QWidget*>(nev);
  return elem && !elem->isHidden();
}

bool Engedve(const QWidget& ablak, const char* nev) {
  const auto* elem = ablak.findChild<QWidget*>(nev);
  return elem && elem->isEnabled();
}

void Bezar(QWidget& ablak) {
  QTest::mouseClick(ablak.findChild<QPushButton*>("Button1"), Qt::LeftButton);
}

// Each Random(n) takes the next value v and yields v mod n. Start shuffles the
// roster first with 20 draws; zeros swap nothing.
std::vector<std::uint64_t> Dobasok(std::initializer_list<std::uint64_t> lepesek) {
  std::vector<std::uint64_t> dobasok(20, 0);
  dobasok.insert(dobasok.end(), lepesek);
  return dobasok;
}

// A game with scripted rolls on the program's windows, driven through the
// main window's handlers.
struct TJatek : TTesztProgram {
  TJatek(const char* vendegSzam, std::vector<std::uint64_t> dobasok)
      : TTesztProgram(std::move(dobasok)) {
    menet.Beallit("ebVSzam", vendegSzam);
  }
};

// One guest, "borszakértô" (the shuffle never moves the first). Step 1: no
// trip; the guest walks in and orders 3 liters of Merlot; no inspector; the
// winemaker starts serving. Step 2: the bar has no Merlot, so the order is
// dropped (a fetch task is queued); the guest, whose orders are all dealt
// with, leaves; no inspector; nothing starts.
const std::vector<std::uint64_t> cRendelesEsTavozas =
    Dobasok({99, 0, 0, 0, 2, 99, 0, /* step 2 */ 99, 99, 99, 99});

struct TAblakAdat {
  const char* nev;
  const char* felirat;
  QSize kliens;
  bool meretezheto;
  const char* cim;
};

} // namespace

class InfoAblakokTest : public QObject {
  Q_OBJECT

private slots:
  void EachWindowIsLaidOutAsDesigned_data();
  void EachWindowIsLaidOutAsDesigned();
  void HintShowsOnADisabledField();
  void TaskWindowIsLaidOutByTheTaskKind_data();
  void TaskWindowIsLaidOutByTheTaskKind();
  void ADoneServingEmptiesAndClosesTheTaskWindow();
  void AClosedWindowFollowsOnAndOpensAgain();
  void ListPressesOpenTheWindowOfTheirLine();
  void ASupplyTakesTheWinesPlace();
  void WineWindowFollowsItsWineAtEveryStep();
  void GuestWindowFollowsTheGuestHome();
  void TheInspectorsVisits();
  void StopClosesAllFour();
};

void InfoAblakokTest::EachWindowIsLaidOutAsDesigned_data() {
  QTest::addColumn<int>("index");
  QTest::newRow("DoitForm") << 0;
  QTest::newRow("ThingForm") << 1;
  QTest::newRow("GuestForm") << 2;
  QTest::newRow("AuditForm") << 3;
}

void InfoAblakokTest::EachWindowIsLaidOutAsDesigned() {
  QFETCH(int, index);
  const TAblakAdat adatok[] = {{"DoitForm", "Tennivaló Infó", {225, 271}, false, "StaticText1"},
                               {"ThingForm", "Bor/Kellék Infó", {225, 196}, false, "StaticText1"},
                               {"GuestForm", "Vendég Infó", {225, 229}, false, "StaticText1"},
                               {"AuditForm", "Ellenôrzés Infó", {225, 240}, true, "Label1"}};
  const TAblakAdat& adat = adatok[index];
  std::unique_ptr<TInfoForm> ablakok[] = {
      std::make_unique<TDoitForm>(), std::make_unique<TThingForm>(), std::make_unique<TGuestForm>(),
      std::make_unique<TAuditForm>()};
  TInfoForm& ablak = *ablakok[index];

  QCOMPARE(ablak.objectName(), adat.nev);
  QCOMPARE(ablak.windowTitle(), adat.felirat);
  QCOMPARE(ablak.size(), adat.kliens);
  QCOMPARE(ablak.minimumSize() == ablak.maximumSize(), !adat.meretezheto);
  QVERIFY(ablak.windowFlags() & Qt::WindowMinimizeButtonHint);
  QVERIFY(!(ablak.windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(ablak.isHidden());

  const auto* cim = ablak.findChild<QLabel*>(adat.cim);
  QVERIFY(cim);
  QVERIFY(cim->font().bold());
  QCOMPARE(cim->font().pixelSize(), 16);

  // Every control inside the client area; every caption readable in full
  // and, but for the title, with its hint.
  for (const QWidget* elem : ablak.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    QVERIFY2(ablak.rect().contains(elem->geometry()), qPrintable(elem->objectName()));
  for (const QLabel* felirat : ablak.findChildren<QLabel*>()) {
    QVERIFY2(QFontMetrics(felirat->font()).horizontalAdvance(felirat->text()) <= felirat->width(),
             qPrintable(felirat->objectName()));
    QVERIFY2(felirat == cim || !felirat->toolTip().isEmpty(), qPrintable(felirat->objectName()));
  }

  // Value fields read as plain text and are never reached by the keyboard.
  const QList<QLineEdit*> mezok = ablak.findChildren<QLineEdit*>();
  QVERIFY(!mezok.isEmpty());
  for (const QLineEdit* mezo : mezok) {
    QVERIFY(mezo->isReadOnly());
    QVERIFY(!mezo->isEnabled());
    QVERIFY(!mezo->hasFrame());
    QCOMPARE(mezo->focusPolicy(), Qt::NoFocus);
    QVERIFY(!mezo->toolTip().isEmpty());
    const QPalette& p = mezo->palette();
    QCOMPARE(p.color(QPalette::Disabled, QPalette::Base), p.color(QPalette::Button));
    QCOMPARE(p.color(QPalette::Disabled, QPalette::Text),
             p.color(QPalette::Active, QPalette::WindowText));
  }

  // "Bezár" hides the window and keeps what it shows.
  auto* gomb = ablak.findChild<QPushButton*>("Button1");
  QVERIFY(gomb);
  QCOMPARE(gomb->text(), "Bezár");
  ablak.show();
  Bezar(ablak);
  QVERIFY(ablak.isHidden());
}

void InfoAblakokTest::HintShowsOnADisabledField() {
  TThingForm ablak;
  ablak.show();
  QVERIFY(QTest::qWaitForWindowExposed(&ablak));
  auto* mezo = ablak.findChild<QLineEdit*>("ebAr");
  QHelpEvent tipp(QEvent::ToolTip, {5, 5}, mezo->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(mezo, &tipp);
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), "Bor/Kellék egységnyi ára");
  QToolTip::hideText();
}

void InfoAblakokTest::TaskWindowIsLaidOutByTheTaskKind_data() {
  QTest::addColumn<int>("fajta");
  QTest::addColumn<bool>("vendegEngedve");
  QTest::addColumn<bool>("bLista");
  QTest::addColumn<bool>("kLista");
  QTest::addColumn<bool>("kListaEngedve");
  QTest::addColumn<QString>("vendeg");
  QTest::addColumn<QStringList>("sorok");
  const QString merlot = QString::fromStdString(BorFelirat("Merlot"));
  QTest::newRow("Kiszolgálás") << 0 << true << true << false << true << "vendégmunkás"
                               << QStringList{merlot + "3 liter", merlot + "2 liter"};
  QTest::newRow("Borhozás") << 1 << false << true << false << true << ""
                            << QStringList{QString::fromStdString(BorFelirat("Aszú")) + "20 liter"};
  QTest::newRow("Vásárlás") << 2 << false << false << true << true << ""
                            << QStringList{QString::fromStdString(KellekFelirat("Terítô")) +
                                           "20 darab"};
  QTest::newRow("Semmilyen") << 3 << false << false << true << false << "" << QStringList{};
}

// Each kind of task lays the window out its own way, also after another kind.
void InfoAblakokTest::TaskWindowIsLaidOutByTheTaskKind() {
  QFETCH(int, fajta);
  QFETCH(bool, vendegEngedve);
  QFETCH(bool, bLista);
  QFETCH(bool, kLista);
  QFETCH(bool, kListaEngedve);
  QFETCH(QString, vendeg);
  QFETCH(QStringList, sorok);

  THely seholsem("Seholsem", true);
  TVendeg vendegmunkas("vendégmunkás", seholsem);
  auto kiszolgal = std::make_unique<TKiszolgal>(1);
  kiszolgal->SetVendeg(&vendegmunkas);
  kiszolgal->AddRendeles("Merlot", "liter", 3, 330);
  kiszolgal->AddRendeles("Merlot", "liter", 2, 330);
  auto borthoz = std::make_unique<TBorthoz>(3);
  borthoz->AddBor("Aszú", "liter", 20, 370);
  auto vasarol = std::make_unique<TVasarol>(4);
  vasarol->AddKellek("Terítô", "darab", 20, 670);
  auto semmilyen = std::make_unique<TTennivalo>(7);
  TTennivalo* tennivalok[] = {kiszolgal.get(), borthoz.get(), vasarol.get(), semmilyen.get()};

  TDoitForm ablak;
  ablak.Kiir(TennivaloKep(*tennivalok[(fajta + 1) % 4]));
  ablak.Kiir(TennivaloKep(*tennivalok[fajta]));

  QCOMPARE(Mezo(ablak, "ebNev"), QString::fromStdString(tennivalok[fajta]->GetNev()));
  QCOMPARE(Mezo(ablak, "ebIdo"), QString::number(tennivalok[fajta]->GetIdo()));
  QCOMPARE(Engedve(ablak, "stVendeg"), vendegEngedve);
  QCOMPARE(Latszik(ablak, "stBList"), bLista);
  QCOMPARE(Latszik(ablak, "stKList"), kLista);
  QCOMPARE(Engedve(ablak, "stKList"), kListaEngedve);
  QCOMPARE(Mezo(ablak, "ebVendeg"), vendeg);
  QCOMPARE(Sorok(ablak), sorok);
}

void InfoAblakokTest::ADoneServingEmptiesAndClosesTheTaskWindow() {
  TJatek j("1", cRendelesEsTavozas);
  j.fo.BtnStartClick();
  j.fo.BtnStepClick();
  j.fo.lbTennivalokMouseDown(2);
  QVERIFY(j.tennivalo.isVisible());
  QCOMPARE(Mezo(j.tennivalo, "ebNev"), "Kiszolgálás");
  QCOMPARE(Mezo(j.tennivalo, "ebIdo"), "1");
  QCOMPARE(Mezo(j.tennivalo, "ebVendeg"), "borszakértô");
  QCOMPARE(Sorok(j.tennivalo),
           QStringList{QString::fromStdString(BorFelirat("Merlot")) + "3 liter"});

  j.fo.BtnStepClick();
  QVERIFY(j.tennivalo.isHidden());
  QCOMPARE(Mezo(j.tennivalo, "ebNev"), "");
  QCOMPARE(Mezo(j.tennivalo, "ebVendeg"), "");
  QVERIFY(Sorok(j.tennivalo).isEmpty());
}

void InfoAblakokTest::AClosedWindowFollowsOnAndOpensAgain() {
  TJatek j("1", cRendelesEsTavozas);
  j.fo.BtnStartClick();
  j.fo.lbTennivalokMouseDown(0);
  QCOMPARE(Mezo(j.tennivalo, "ebNev"), "Vásárlás");
  QCOMPARE(Mezo(j.tennivalo, "ebIdo"), "1");
  QCOMPARE(Sorok(j.tennivalo).size(), 4);
  Bezar(j.tennivalo);
  QVERIFY(j.tennivalo.isHidden());

  // The order in step 1 sets every queued task's duration from the settings.
  j.fo.BtnStepClick();
  QVERIFY(j.tennivalo.isHidden());
  QCOMPARE(Mezo(j.tennivalo, "ebIdo"), "4");

  j.fo.lbTennivalokMouseDown(0);
  QVERIFY(j.tennivalo.isVisible());
  QCOMPARE(Mezo(j.tennivalo, "ebNev"), "Vásárlás");
}

// Presses on a line open its window; presses below the last line or on an
// empty list open nothing.
void InfoAblakokTest::ListPressesOpenTheWindowOfTheirLine() {
  TJatek j("1", cRendelesEsTavozas);
  j.fo.BtnStartClick();
  j.fo.lbTennivalokMouseDown(2); // two tasks queued
  j.fo.lbTennivalokMouseDown(-1);
  j.fo.lbVendegekMouseDown(0); // nobody in the bar yet
  j.fo.lbBorokMouseDown(6);
  j.fo.lbKellekekMouseDown(4);
  QVERIFY(j.tennivalo.isHidden());
  QVERIFY(j.vendeg.isHidden());
  QVERIFY(j.dolog.isHidden());

  j.fo.lbTennivalokMouseDown(1);
  QVERIFY(j.tennivalo.isVisible());
  QCOMPARE(Mezo(j.tennivalo, "ebNev"), "Borhozás");
  QCOMPARE(Sorok(j.tennivalo).size(), 6);
}

void InfoAblakokTest::ASupplyTakesTheWinesPlace() {
  TJatek j("1", cRendelesEsTavozas);
  j.fo.BtnStartClick();
  j.fo.lbBorokMouseDown(0);
  QVERIFY(j.dolog.isVisible());
  QCOMPARE(Mezo(j.dolog, "ebNev"), "Merlot");
  QCOMPARE(Mezo(j.dolog, "ebEgyseg"), "liter");
  QCOMPARE(Mezo(j.dolog, "ebAr"), "330");
  QCOMPARE(Mezo(j.dolog, "ebMenny"), "0");

  j.fo.lbKellekekMouseDown(1);
  QVERIFY(j.dolog.isVisible());
  QCOMPARE(Mezo(j.dolog, "ebNev"), "Sajt");
  QCOMPARE(Mezo(j.dolog, "ebEgyseg"), "kiló");
  QCOMPARE(Mezo(j.dolog, "ebAr"), "430");
}

// No guests. Step 1 the winemaker leaves for wine, which takes three steps
// by the default setting; step 4 brings 20 liters of each into the bar. The
// open window follows the wine it was opened on.
void InfoAblakokTest::WineWindowFollowsItsWineAtEveryStep() {
  TJatek j("0", Dobasok({0, 99, 99, 99, 99, 99, /* step 4 */ 99, 99, 99}));
  j.fo.BtnStartClick();
  j.fo.lbBorokMouseDown(0);
  for (int lepes = 1; lepes <= 3; ++lepes)
    j.fo.BtnStepClick();
  QCOMPARE(Mezo(j.dolog, "ebMenny"), "0");
  j.fo.BtnStepClick();
  QVERIFY(j.dolog.isVisible());
  QCOMPARE(Mezo(j.dolog, "ebNev"), "Merlot");
  QCOMPARE(Mezo(j.dolog, "ebMenny"), "20");
}

void InfoAblakokTest::GuestWindowFollowsTheGuestHome() {
  TJatek j("1", cRendelesEsTavozas);
  j.fo.BtnStartClick();
  j.fo.BtnStepClick();
  j.fo.lbVendegekMouseDown(0);
  QVERIFY(j.vendeg.isVisible());
  QCOMPARE(Mezo(j.vendeg, "ebNev"), "borszakértô");
  QCOMPARE(Mezo(j.vendeg, "ebHolvan"), "Zelmár Borozója");
  QCOMPARE(Mezo(j.vendeg, "ebPenz"), "20000");
  QCOMPARE(Mezo(j.vendeg, "ebAllapot"), "Kiszolgálásra vár...");

  j.fo.BtnStepClick();
  QVERIFY(j.vendeg.isVisible());
  QCOMPARE(Mezo(j.vendeg, "ebHolvan"), "Seholsem");
  QCOMPARE(Mezo(j.vendeg, "ebPenz"), "21000");
  QCOMPARE(Mezo(j.vendeg, "ebAllapot"), "Dolgát intézi vhol a nagyvilágban...");
}

// Two visits of three steps each, with no guests and an empty bar (a
// shortage). The user closes the window during the first; the second
// arrival empties the first visit's findings.
void InfoAblakokTest::TheInspectorsVisits() {
  TJatek j("0", Dobasok({99, 0, 99, 99, 99, 99, 99, 99, 99,    // first visit
                         99, 0, 99, 99, 99, 99, 99, 99, 99})); // second visit
  TAuditForm& ablak = j.ellenor;
  j.fo.BtnStartClick();
  QVERIFY(ablak.isHidden());

  j.fo.BtnStepClick();
  QVERIFY(ablak.isVisible());
  QCOMPARE(Mezo(ablak, "ebENev"), "Áentéesz Miska");
  QCOMPARE(Mezo(ablak, "ebEHolvan"), "Zelmár Borozója");
  QCOMPARE(Mezo(ablak, "ebEHangulat"), "Hétköznapi");
  Bezar(ablak);

  j.fo.BtnStepClick();
  QVERIFY(ablak.isHidden());
  QCOMPARE(Mezo(ablak, "ebETalalt"), "hiányosságokat");
  QCOMPARE(Mezo(ablak, "ebECsinal"), "BÜNTET 2000 pénzre");
  QCOMPARE(Mezo(ablak, "ebEHangulat"), "Jókedvű");

  j.fo.BtnStepClick();
  QVERIFY(ablak.isHidden());
  QCOMPARE(Mezo(ablak, "ebEHolvan"), "Seholsem");

  j.fo.BtnStepClick();
  QVERIFY(ablak.isVisible());
  QCOMPARE(Mezo(ablak, "ebETalalt"), "");
  QCOMPARE(Mezo(ablak, "ebECsinal"), "");

  j.fo.BtnStepClick();
  QVERIFY(ablak.isVisible());
  QCOMPARE(Mezo(ablak, "ebETalalt"), "csak hiányosságokat");
  QCOMPARE(Mezo(ablak, "ebECsinal"), "BÜNTET 500 pénzre");

  j.fo.BtnStepClick();
  QVERIFY(ablak.isHidden());
  QCOMPARE(Mezo(ablak, "ebETalalt"), "csak hiányosságokat");
}

void InfoAblakokTest::StopClosesAllFour() {
  // Step 1 as in cRendelesEsTavozas, but the inspector walks in.
  TJatek j("1", Dobasok({99, 0, 0, 0, 2, 0, 0}));
  j.fo.BtnStartClick();
  j.fo.BtnStepClick();
  j.fo.lbTennivalokMouseDown(2);
  j.fo.lbBorokMouseDown(0);
  j.fo.lbVendegekMouseDown(0);
  for (const QWidget* ablak :
       std::initializer_list<const QWidget*>{&j.tennivalo, &j.dolog, &j.vendeg, &j.ellenor})
    QVERIFY2(ablak->isVisible(), qPrintable(ablak->objectName()));

  j.fo.BtnStopClick();
  for (const QWidget* ablak :
       std::initializer_list<const QWidget*>{&j.tennivalo, &j.dolog, &j.vendeg, &j.ellenor}) {
    QVERIFY2(ablak->isHidden(), qPrintable(ablak->objectName()));
    for (const QLineEdit* mezo : ablak->findChildren<QLineEdit*>())
      QVERIFY2(mezo->text().isEmpty(), qPrintable(ablak->objectName() + "." + mezo->objectName()));
  }
  QVERIFY(Sorok(j.tennivalo).isEmpty());
}

QTEST_MAIN(InfoAblakokTest)
#include "InfoAblakokTest.moc"
