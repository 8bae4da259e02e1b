// The longest texts the game writes fit their boxes in full: the lists do
// not elide, so a text too wide would lose its end. Measured with the
// controls' own fonts against their sizes, on texts from long seeded games.

#include <QAbstractScrollArea>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "core/reader/Olvaso.h"
#include "core/session/Munkamenet.h"
#include "tests/gui/TesztProgram.h"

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
    TMunkamenet menet(mag);
    menet.Beallit("ebVSzam", "6");
    menet.Beallit("ebVPenz", "99999");
    menet.SetKimenet(true);
    const TOlvaso olvaso(menet);
    menet.Elindit();
    for (int i = 0; i < 1500 && olvaso.Fut() && !olvaso.VanUzenet(); ++i) {
      menet.Leptet();
      const TPanelek p = olvaso.Panelek();
      Hozzaad(szovegek.vendegek, p.vendegek);
      Hozzaad(szovegek.borok, p.borok);
      Hozzaad(szovegek.kellekek, p.kellekek);
    }
    // The log's lines, not the message boxes'.
    for (const QString& sor : QString::fromStdString(olvaso.Kimenet()).split('\n'))
      if (!sor.isEmpty() && !sor.startsWith("MSG: "))
        szovegek.naplo << sor;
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
  TTesztProgram program(1);
  TFoAblak& fo = program.fo;
  TDoitForm& tennivalo = program.tennivalo;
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
  struct TListaSzovegek {
    const QListWidget* lista;
    QStringList sorok;
  };
  const TListaSzovegek listak[] = {
      {fo.findChild<QListWidget*>("lbVendegek"), szovegek.vendegek},
      {fo.findChild<QListWidget*>("lbBorok"), szovegek.borok},
      {fo.findChild<QListWidget*>("lbKellekek"), szovegek.kellekek},
      {tennivalo.findChild<QListWidget*>("lbLista"), szovegek.borok + szovegek.kellekek},
  };
  for (const TListaSzovegek& l : listak) {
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
