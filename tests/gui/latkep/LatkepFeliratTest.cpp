// The picture's texts as its painter lays them out: for seeded games of 0 to
// 6 guests, at the sizes the picture is shown at, no text covers another,
// each stays inside its panel, and no amount is cut. A guest's orders badge
// and alcohol gauge say what they mean.

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <string>
#include <vector>

#include "core/reader/Olvaso.h"
#include "core/session/Munkamenet.h"
#include "gui/latkep/LatkepAlak.h"
#include "gui/latkep/LatkepFesto.h"
#include "gui/latkep/LatkepRajz.h"
#include "gui/latkep/LatkepTerkep.h"

namespace {

// Ellenoriz checks every text box the painter reported against the panel rectangles collected
// here.
struct TFestett {
  std::vector<TLatkepFelirat> feliratok;
  std::vector<QRectF> panelek;
};

// The scene painted at a widget of that size, every person at his place and
// a new outcome showing.
TFestett Fest(const TJelenet& j, QSize meret) {
  // The third argument is the person count less two: with ebVSzam 6 a scene has 8 persons, so 6 is
  // passed.
  const TLatkepTerkep t(TLatkepTerkep::Fekvo(meret.width(), meret.height()),
                        j.helyek[static_cast<std::size_t>(THelyFajta::Uzlet)].ulesek,
                        static_cast<int>(j.alakok.size()) - 2);
  TLatkepKeret keret;
  // The smaller ratio fits the whole canvas into the widget with its shape kept; a 960x712 canvas
  // in a 1280x853 widget would give min(1.333, 1.198) = 1.198.
  const double arany =
      std::min(meret.width() / t.Vaszon().width(), meret.height() / t.Vaszon().height());
  keret.atvitel = QTransform::fromScale(arany, arany);
  for (std::size_t i = 0; i < j.alakok.size(); ++i)
    keret.helyek.push_back(t.Alak(j.alakok[i], static_cast<int>(i) - 1));
  // A non-zero outcome makes the painter lay out the outcome text too, so it is checked like the
  // others.
  keret.kimenet = 1;
  TFestett f;
  TLatkepFesto festo;
  // The painter appends each text it lays out to this vector, so it is set before Fest runs and f
  // must outlive the painting.
  festo.SetFeliratok(&f.feliratok);
  QImage kep(meret, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&kep);
  festo.Fest(p, meret, j, t, keret);
  // A text may lie in any of these six rectangles: the four places, the header and the legend.
  for (const THelyFajta h :
       {THelyFajta::Nagyvilag, THelyFajta::Uzlet, THelyFajta::Pince, THelyFajta::Szakbolt})
    f.panelek.push_back(t.Hely(h));
  f.panelek.push_back(t.Fejlec());
  f.panelek.push_back(t.Jelmagyarazat());
  return f;
}

// Failure messages name the text and its box so an overlap can be found in the picture.
QString Hol(const TLatkepFelirat& f) {
  const QRectF d = f.doboz;
  return QString("\"%1\" at %2,%3 %4x%5")
      .arg(f.szoveg)
      .arg(d.x())
      .arg(d.y())
      .arg(d.width())
      .arg(d.height());
}

// Boxes that share more than a hair.
bool Fedi(const QRectF& a, const QRectF& b) {
  // Edges that only touch, or overlap by half a unit or less, are not a cover: a 10-wide box and
  // one starting 9.6 further along share 0.4 and pass.
  const QRectF kozos = a.intersected(b);
  return kozos.width() > 0.5 && kozos.height() > 0.5;
}

void Ellenoriz(const TJelenet& j, QSize meret, const QString& eset) {
  const TFestett f = Fest(j, meret);
  for (std::size_t a = 0; a < f.feliratok.size(); ++a) {
    const QRectF& doboz = f.feliratok[a].doboz;
    const bool benne = std::any_of(f.panelek.begin(), f.panelek.end(), [&](const QRectF& panel) {
      // The panel is grown by half a unit on every side so a box ending exactly on its edge after
      // rounding still counts as inside.
      return panel.adjusted(-0.5, -0.5, 0.5, 0.5).contains(doboz);
    });
    QVERIFY2(benne, qPrintable(eset + ": outside every panel: " + Hol(f.feliratok[a])));
    // Each pair is compared once, the later text against the earlier.
    for (std::size_t b = a + 1; b < f.feliratok.size(); ++b)
      QVERIFY2(!Fedi(doboz, f.feliratok[b].doboz),
               qPrintable(eset + ": " + Hol(f.feliratok[a]) + " covers " + Hol(f.feliratok[b])));
  }
  // Every stock amount must appear as a whole text of its own, so a shortened or cut amount fails.
  for (const auto* lista : {&j.borok, &j.kellekek, &j.hordok, &j.bolt})
    for (const TKeszletSzint& k : *lista) {
      const QString menny = QString::fromStdString(k.mennyiseg);
      QVERIFY2(std::any_of(f.feliratok.begin(), f.feliratok.end(),
                           [&](const TLatkepFelirat& t) { return t.szoveg == menny; }),
               qPrintable(eset + ": amount not shown whole: " + menny));
    }
}

} // namespace

class LatkepFeliratTest : public QObject {
  Q_OBJECT

private slots:
  void NoTextCoversAnotherOrLeavesItsPanel();
  void TheBadgeAndTheGaugeSayWhatTheyMean();
  void TheWinemakerWalksThroughTheDoor();
};

void LatkepFeliratTest::NoTextCoversAnotherOrLeavesItsPanel() {
  // A wide, a small and a tall portrait size, tried at each step below.
  const QSize meretek[] = {{1280, 853}, {800, 600}, {390, 844}};
  for (int vendegek = 0; vendegek <= 6; ++vendegek) {
    // Each guest count plays its own seeded game.
    TMunkamenet menet(static_cast<std::uint64_t>(17 + vendegek));
    QVERIFY(menet.Beallit("ebVSzam", std::to_string(vendegek)));
    menet.Elindit();
    const TOlvaso olvaso(menet);
    std::uint64_t lepes = 0;
    for (const std::uint64_t cel : {1, 24, 80, 600}) {
      // LeptetTobb's return is added, so after reaching step 24 the next call asks for 56 more to
      // reach 80.
      lepes += menet.LeptetTobb(cel - lepes);
      // Waiting messages are acknowledged before the scene is read.
      while (olvaso.VanUzenet())
        menet.UzenetNyugtaz();
      const TJelenet j = olvaso.Jelenet();
      // Once the game has stopped, the later steps are skipped.
      if (!j.fut)
        break;
      for (const QSize& meret : meretek)
        Ellenoriz(j, meret,
                  QString("%1 guests, step %2, %3x%4")
                      .arg(vendegek)
                      .arg(lepes)
                      .arg(meret.width())
                      .arg(meret.height()));
    }
  }
}

void LatkepFeliratTest::TheBadgeAndTheGaugeSayWhatTheyMean() {
  TMunkamenet menet(17);
  QVERIFY(menet.Beallit("ebVSzam", "6"));
  menet.Elindit();
  const TOlvaso olvaso(menet);
  TJelenet j = olvaso.Jelenet();
  // Up to 500 steps are made until some guest has orders, so the badge has something to say.
  const auto rendel = [](const TAlak& a) { return a.rendelesek > 0; };
  for (int lepes = 0; lepes < 500 && std::none_of(j.alakok.begin(), j.alakok.end(), rendel);
       ++lepes) {
    menet.Leptet();
    j = olvaso.Jelenet();
  }
  const auto it = std::find_if(j.alakok.begin(), j.alakok.end(), rendel);
  QVERIFY(it != j.alakok.end());
  const auto index = static_cast<std::size_t>(it - j.alakok.begin());
  // At the picture's own size a widget's point is the picture's.
  TLatkepRajz rajz;
  rajz.resize(960, 712);
  rajz.SetJelenet(j);
  // The badge and the gauge are placed from the guest's feet, a body and a head below the point
  // AlakHelye gives.
  const QPointF lab = rajz.AlakHelye(index) + QPointF(0, cAlakTest + cAlakFej);
  const auto tipp = [&](QPointF hol) {
    // The tooltip event is sent directly and the text QToolTip then shows is returned.
    QHelpEvent sugo(QEvent::ToolTip, hol.toPoint(), rajz.mapToGlobal(hol.toPoint()));
    QApplication::sendEvent(&rajz, &sugo);
    return QToolTip::text();
  };
  QCOMPARE(tipp(RendelesJel(lab).center()), QString::fromStdString(it->rendelesLeiras));
  QCOMPARE(tipp(AlkoholJel(lab).center()), QString::fromStdString(it->alkoholLeiras));
  // Moving back up by the same amount returns to AlakHelye's point, whose tooltip begins with the
  // person's name.
  QVERIFY(tipp(lab - QPointF(0, cAlakTest + cAlakFej)).startsWith(QString::fromStdString(it->nev)));
}

// Between the bar and the cellar or the shop, both ways and in both
// layouts: through the bar's door, never over the counter.
void LatkepFeliratTest::TheWinemakerWalksThroughTheDoor() {
  TAlak vinkor;
  for (const bool fekvo : {true, false}) {
    // Both the landscape and the portrait layout are built with 6 and 6.
    const TLatkepTerkep t(fekvo, 6, 6);
    const auto hol = [&](THelyFajta hely) {
      vinkor.hely = hely;
      return t.Alak(vinkor);
    };
    for (const THelyFajta masik : {THelyFajta::Pince, THelyFajta::Szakbolt})
      for (const bool be : {false, true}) {
        const THelyFajta honnan = be ? masik : THelyFajta::Uzlet;
        const THelyFajta hova = be ? THelyFajta::Uzlet : masik;
        const std::vector<QPointF> ut = t.Ut(honnan, hol(honnan), hova, hol(hova));
        // The path must pass the point 20 below the door.
        QVERIFY(std::find(ut.begin(), ut.end(), t.Ajto() + QPointF(0, 20)) != ut.end());
        // Each leg is sampled at steps of 0.02 along its length, and no sample may fall inside the
        // counter.
        for (std::size_t i = 1; i < ut.size(); ++i)
          for (double r = 0; r <= 1; r += 0.02)
            QVERIFY(!t.Pult().contains(ut[i - 1] + (ut[i] - ut[i - 1]) * r));
      }
  }
}

QTEST_MAIN(LatkepFeliratTest)
#include "LatkepFeliratTest.moc"
