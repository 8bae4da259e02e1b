// The longest texts the game writes fit their boxes in full: the lists do
// not elide, so a text too wide would lose its end. Measured with the
// controls' own fonts against their sizes, on texts from long seeded games.

#include <QAbstractScrollArea>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "core/control/HeadlessAblakok.h"
#include "core/control/Szimulacio.h"
#include "core/model/Random.h"
#include "core/settings/Beallitasok.h"
#include "gui/dialogs/SetupForm.h"
#include "gui/dialogs/TennivaloForm.h"
#include "gui/main/VinkorForm.h"

namespace {

// What the game writes into the log and the bar's lists.
struct TSzovegek {
  QStringList naplo, vendegek, borok, kellekek;
};

void Hozzaad(QStringList& cel, const std::vector<std::string>& sorok) {
  for (const std::string& sor : sorok)
    if (!cel.contains(QString::fromStdString(sor)))
      cel << QString::fromStdString(sor);
}

// Six guests with much money, so that they order often and long.
TSzovegek Jatszik() {
  TSzovegek szovegek;
  for (std::uint64_t mag = 1; mag <= 4; ++mag) {
    TBeallitasTar beallitasok;
    beallitasok.Beallit("ebVSzam", "6");
    beallitasok.Beallit("ebVPenz", "99999");
    TGeneratorRandom random(mag);
    THeadlessAblakok ablakok(
        [&](const std::string& sor) { szovegek.naplo << QString::fromStdString(sor); });
    TSzimulacio szimulacio(random, {ablakok.fo, ablakok.naplo, ablakok.tennivalo, ablakok.dolog,
                                    ablakok.vendeg, ablakok.ellenor});
    szimulacio.SetBeallitasok(beallitasok);
    szimulacio.Elindit();
    for (int i = 0; i < 1500 && szimulacio.Fut(); ++i) {
      szimulacio.Leptet();
      Hozzaad(szovegek.vendegek, ablakok.fo.panelek.vendegek);
      Hozzaad(szovegek.borok, ablakok.fo.panelek.borok);
      Hozzaad(szovegek.kellekek, ablakok.fo.panelek.kellekek);
    }
  }
  szovegek.naplo.removeDuplicates();
  return szovegek;
}

// The widest of the texts, in the font, with the text's width.
std::pair<QString, int> Legszelesebb(const QFont& betu, const QStringList& szovegek) {
  const QFontMetrics m(betu);
  std::pair<QString, int> legszelesebb;
  for (const QString& szoveg : szovegek)
    if (m.horizontalAdvance(szoveg) > legszelesebb.second)
      legszelesebb = {szoveg, m.horizontalAdvance(szoveg)};
  return legszelesebb;
}

} // namespace

class SzovegekTest : public QObject {
  Q_OBJECT

private slots:
  void LongestTextsFitTheirBoxes();
};

void SzovegekTest::LongestTextsFitTheirBoxes() {
  TGeneratorRandom random(1);
  TFoAblak fo;
  TSetupAblak setup;
  THeadlessAblakok info;
  fo.Kapcsol(setup, random, {info.tennivalo, info.dolog, info.vendeg, info.ellenor});
  TDoitForm tennivalo;
  for (QWidget* ablak : std::initializer_list<QWidget*>{&fo, &tennivalo}) {
    ablak->show();
    QVERIFY(QTest::qWaitForWindowExposed(ablak));
  }
  const TSzovegek szovegek = Jatszik();
  QVERIFY(szovegek.naplo.size() > 100);

  // The log keeps room for its scroll bar in "100 Sor" and "Összes"; a row
  // starts 2 pixels in.
  const auto* naplo = fo.findChild<QAbstractScrollArea*>("lbEvents");
  const int gorgeto = naplo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, naplo);
  const auto [sor, szelesseg] = Legszelesebb(naplo->font(), szovegek.naplo);
  qInfo("log: %d of %d pixels: %s", szelesseg, naplo->width() - gorgeto - 2, qPrintable(sor));
  QVERIFY2(szelesseg <= naplo->width() - gorgeto - 2, qPrintable(sor));

  // The lists never hold more lines than they show (six guests, six wines,
  // four supplies), so they need no room for a scroll bar; a line's text
  // stands 3 pixels in on either side.
  struct TLista {
    const QListWidget* lista;
    QStringList sorok;
  };
  const TLista listak[] = {
      {fo.findChild<QListWidget*>("lbVendegek"), szovegek.vendegek},
      {fo.findChild<QListWidget*>("lbBorok"), szovegek.borok},
      {fo.findChild<QListWidget*>("lbKellekek"), szovegek.kellekek},
      {tennivalo.findChild<QListWidget*>("lbLista"), szovegek.borok + szovegek.kellekek},
  };
  for (const TLista& l : listak) {
    QCOMPARE(l.lista->textElideMode(), Qt::ElideNone);
    QVERIFY(!l.sorok.isEmpty());
    const auto [leghosszabb, szeles] = Legszelesebb(l.lista->font(), l.sorok);
    const int hely = l.lista->viewport()->width() - 6;
    qInfo("%s: %d of %d pixels: %s", qPrintable(l.lista->objectName()), szeles, hely,
          qPrintable(leghosszabb));
    QVERIFY2(szeles <= hely, qPrintable(l.lista->objectName() + ": " + leghosszabb));
  }
}

QTEST_MAIN(SzovegekTest)
#include "SzovegekTest.moc"
