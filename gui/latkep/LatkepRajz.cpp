/*
 * Shows a scene in a widget and animates it. SetJelenet swaps in each new scene, rebuilds the map
 * through Terkep, and starts glides from where the persons are seen now towards their new places;
 * Utem advances these on a 16 ms timer until they end. paintEvent gathers the frame's positions,
 * transform, hover, focus and outcome opacity into a TLatkepKeret and hands it to the
 * TLatkepFesto. The mouse, key and tooltip handlers map widget points back into canvas coordinates
 * and test the same positions, so a click, the cursor and the tip follow a person mid-glide. When
 * steps come in bursts, Frissit limits repaints to one per 40 ms.
 */
#include "gui/latkep/LatkepRajz.h"

#include <QEasingCurve>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "gui/latkep/LatkepAlak.h"
#include "gui/look/Megjelenes.h"

namespace {

// Glides: never longer than this, and none when the steps come faster.
constexpr double cLegtovabbMs = 450;
// Steps that come closer together than this get no glide.
constexpr double cLegrovidebbMs = 60;
// How long a new inspection's outcome stays, fading near the end.
constexpr qint64 cKimenetMs = 2500;
// The glide timer's tick.
constexpr int cUtemMs = 16;
// While many steps come between two frames nobody follows a single one: a
// picture this often is enough, and leaves the time to the steps.
constexpr qint64 cSebesKepMs = 40;

// Returns the point `resz` of the way along the polyline, measured by length. For
// (0,0),(30,0),(30,40) the length is 70, and 0.5 gives 35: that passes the 30-long first leg and
// lands 5 into the second, at (30,5). Zero-length legs are stepped over, and a one-point path or a
// fraction of 1 or more gives the end.
QPointF UtMenten(const std::vector<QPointF>& ut, double resz) {
  if (ut.size() == 1 || resz >= 1)
    return ut.back();
  double hossz = 0;
  for (std::size_t i = 1; i < ut.size(); ++i)
    hossz += QLineF(ut[i - 1], ut[i]).length();
  double hatra = hossz * resz;
  for (std::size_t i = 1; i < ut.size(); ++i) {
    const double szakasz = QLineF(ut[i - 1], ut[i]).length();
    if (hatra <= szakasz && szakasz > 0)
      return ut[i - 1] + (ut[i] - ut[i - 1]) * (hatra / szakasz);
    hatra -= szakasz;
  }
  // Reached when rounding leaves a remainder past the last leg, or when every leg has zero length.
  return ut.back();
}

} // namespace

TLatkepRajz::TLatkepRajz(QWidget* parent) : QWidget(parent) {
  setObjectName("LatkepRajz");
  // Mouse tracking lets mouseMoveEvent follow hovering without a button held.
  setMouseTracking(true);
  // Strong focus lets the arrow keys reach keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent covers every pixel itself, with either the cache or the empty-picture fill, so Qt
  // need not clear the widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(240, 200);
  FIdozito.setInterval(cUtemMs);
  connect(&FIdozito, &QTimer::timeout, this, &TLatkepRajz::Utem);
  FKesobb.setSingleShot(true);
  // The delayed repaint that Frissit schedules while throttling.
  connect(&FKesobb, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  // Measures the time between steps for Indul.
  FLepesOra.start();
}

// The persons' places change only with the game; the picture's shape with
// the widget's.
void TLatkepRajz::Terkep() {
  // Without a running game there is no map, and paintEvent shows the empty message.
  if (!FJelenet.fut) {
    FTerkep.reset();
    return;
  }
  const int ulesek = FJelenet.helyek[static_cast<std::size_t>(THelyFajta::Uzlet)].ulesek;
  // The map's orientation follows the widget's shape; it also gets the shop's seats and the figure
  // count less two.
  FTerkep.emplace(TLatkepTerkep::Fekvo(width(), height()), ulesek,
                  static_cast<int>(FJelenet.alakok.size()) - 2);
  // The targets are recomputed with the map because they are its positions for each figure's
  // place.
  FCelok = Celok();
}

std::vector<QPointF> TLatkepRajz::Celok() const {
  std::vector<QPointF> celok;
  for (std::size_t i = 0; i < FJelenet.alakok.size(); ++i)
    celok.push_back(FTerkep->Alak(FJelenet.alakok[i], static_cast<int>(i) - 1));
  return celok;
}

void TLatkepRajz::SetJelenet(TJelenet jelenet) {
  // Taken before the swap, so a person mid-glide starts his next glide from where he is seen.
  const std::vector<QPointF> honnan = Most();
  const TJelenet elozo = std::exchange(FJelenet, std::move(jelenet));
  // Any of these breaks continuity: a game starting or ending, a step going back, or the cast
  // changing. The persons then jump straight to their places.
  const bool ujJatek = !elozo.fut || !FJelenet.fut || FJelenet.lepes < elozo.lepes ||
                       elozo.alakok.size() != FJelenet.alakok.size();
  Terkep();
  if (ujJatek) {
    FSiklasok.clear();
    FLepesOra.restart();
    FKimenetLatszik = false;
  } else {
    Indul(honnan, FCelok, elozo);
    // An outcome shows when it comes, not when an open window first sees it.
    if (FJelenet.ellenorzes && FJelenet.ellenorzes != elozo.ellenorzes) {
      // This clock drives both the 2500 ms hiding in Utem and the fade in paintEvent.
      FKimenetOra.start();
      FKimenetLatszik = true;
    }
  }
  // Hover and focus indices past the new cast's end are dropped.
  if (FAlatta >= static_cast<int>(FJelenet.alakok.size()))
    FAlatta = -1;
  if (FFokusz >= static_cast<int>(FJelenet.alakok.size()))
    FFokusz = -1;
  // The timer runs only while something moves or shows, and Utem stops it again.
  if ((!FSiklasok.empty() || FKimenetLatszik) && !FIdozito.isActive())
    FIdozito.start();
  // A jump of two or more steps at once marks a burst, so repaints are throttled until the next
  // scene.
  FSebes = !ujJatek && FJelenet.lepes > elozo.lepes + 1;
  Frissit(FSebes);
}

void TLatkepRajz::Frissit(bool ritkan) {
  // A widget never painted yet counts as painted long enough ago.
  const qint64 eltelt = FFestve.isValid() ? FFestve.elapsed() : cSebesKepMs;
  // When not throttled, or when 40 ms have passed since the last paint, it repaints now. Otherwise
  // one repaint is scheduled for the rest of the 40 ms, e.g. 25 ms after a paint 15 ms ago, and
  // further calls in the meantime add none.
  if (!ritkan || eltelt >= cSebesKepMs) {
    FKesobb.stop();
    update();
  } else if (!FKesobb.isActive()) {
    FKesobb.start(static_cast<int>(cSebesKepMs - eltelt));
  }
}

// Glides only for the next step after a pause long enough to see it.
void TLatkepRajz::Indul(const std::vector<QPointF>& honnan, const std::vector<QPointF>& hova,
                        const TJelenet& elozo) {
  if (FJelenet.lepes == elozo.lepes)
    return; // a repaint without a step: the glides go on
  // Restarts on every new step, glided or not, so each pause is measured from the step before.
  const double ms = static_cast<double>(FLepesOra.restart());
  // Only a single step after at least 60 ms glides; a jump or a fast burst clears the glides, and
  // the persons stand at their new places.
  const bool lassu = FJelenet.lepes == elozo.lepes + 1 && ms >= cLegrovidebbMs;
  FSiklasok.clear();
  if (!lassu || honnan.size() != hova.size())
    return;
  // The glide takes 0.8 of the last pause, capped at 450 ms: steps 200 ms apart glide for 160 ms,
  // and a one-second pause gives 450.
  FSiklasIdo = std::min(cLegtovabbMs, 0.8 * ms);
  FSiklasOra.start();
  bool mozog = false;
  FSiklasok.resize(hova.size());
  for (std::size_t i = 0; i < hova.size(); ++i) {
    // The map routes between the old and the new place, from the seen position to the target.
    FSiklasok[i].ut =
        FTerkep->Ut(elozo.alakok[i].hely, honnan[i], FJelenet.alakok[i].hely, hova[i]);
    mozog = mozog || honnan[i] != hova[i];
  }
  // When nobody moves, no glide is kept, so Utem can stop the timer.
  if (!mozog)
    FSiklasok.clear();
}

double TLatkepRajz::Resz() const {
  if (FSiklasok.empty() || FSiklasIdo <= 0)
    return 1;
  // The elapsed share of the glide, clamped to 1 and eased in and out, so the persons start and
  // stop slowly.
  const double t = std::min(static_cast<double>(FSiklasOra.elapsed()) / FSiklasIdo, 1.0);
  return QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(t);
}

std::vector<QPointF> TLatkepRajz::Most() const {
  // Without glides, or with a glide count unlike the target count, the persons stand at their
  // targets.
  if (FSiklasok.empty() || FSiklasok.size() != FCelok.size())
    return FCelok;
  const double resz = Resz();
  std::vector<QPointF> helyek;
  for (const TSiklas& s : FSiklasok)
    helyek.push_back(UtMenten(s.ut, resz));
  return helyek;
}

void TLatkepRajz::Utem() {
  // Finished glides are dropped, so Most falls back to the targets.
  if (!FSiklasok.empty() && Resz() >= 1)
    FSiklasok.clear();
  if (FKimenetLatszik && FKimenetOra.elapsed() > cKimenetMs)
    FKimenetLatszik = false;
  // With nothing left to animate the timer stops, and SetJelenet starts it again.
  if (FSiklasok.empty() && !FKimenetLatszik)
    FIdozito.stop();
  Frissit(FSebes);
}

QTransform TLatkepRajz::Atvitel() const {
  if (!FTerkep)
    return {};
  const QRectF v = FTerkep->Vaszon();
  // One scale for both axes fits the whole canvas: a 1000x400 widget and a 1000x500 canvas give
  // 0.8, a drawn width of 800 and a shift of 100 to centre it; the top stays at 0.
  const double arany = std::min(width() / v.width(), height() / v.height());
  QTransform t;
  t.translate((width() - v.width() * arany) / 2, 0);
  t.scale(arany, arany);
  return t;
}

void TLatkepRajz::resizeEvent(QResizeEvent* esemeny) {
  QWidget::resizeEvent(esemeny);
  const bool fekvo = TLatkepTerkep::Fekvo(width(), height());
  // Only a change between landscape and portrait needs a new map; other sizes are handled by
  // Atvitel's scale and the background's cache key. The glides are dropped because their paths
  // belong to the old map.
  if (FTerkep && fekvo != (FTerkep->Vaszon().width() >= FTerkep->Vaszon().height())) {
    FSiklasok.clear();
    Terkep();
  }
}

void TLatkepRajz::paintEvent(QPaintEvent*) {
  // Marks the paint time for Frissit's throttle.
  FFestve.start();
  QPainter p(this);
  if (!FTerkep) {
    p.fillRect(rect(), cLatkepPapir);
    p.setFont(Betu(16, true));
    p.setPen(cLatkepHalvany);
    p.drawText(rect(), Qt::AlignCenter, QString::fromUtf8("Nincs futó játék"));
    return;
  }
  TLatkepKeret keret;
  keret.atvitel = Atvitel();
  keret.helyek = Most();
  // His note would cover what he passes on his way.
  keret.jegyzet = FSiklasok.empty() || FSiklasok.front().ut.front() == FSiklasok.front().ut.back();
  // The open bubble is the hovered person's, else the focused person's while the widget has focus.
  keret.nyitott = FAlatta >= 0 ? FAlatta : hasFocus() ? FFokusz : -1;
  keret.fokusz = hasFocus() ? FFokusz : -1;
  if (FKimenetLatszik) {
    // Fades over the last third of its moment.
    const double eltelt = static_cast<double>(FKimenetOra.elapsed()) / cKimenetMs;
    // Full opacity for the first 0.7 of the 2500 ms, then falling linearly to 0: at 0.85 it is 1 -
    // 0.15/0.3 = 0.5.
    keret.kimenet = std::clamp(1.0 - std::max(eltelt - 0.7, 0.0) / 0.3, 0.0, 1.0);
  }
  FFesto.Fest(p, size(), FJelenet, *FTerkep, keret);
}

int TLatkepRajz::AlakItt(QPointF pont) const {
  if (!FTerkep)
    return -1;
  // Converts the widget point into canvas coordinates, where the figures stand.
  const QPointF hol = Atvitel().inverted().map(pont);
  const std::vector<QPointF> helyek = Most();
  const std::vector<std::size_t>& sorrend = FJelenet.sorrend;
  // Walks the scene's order backwards, so the person painted last, on top, is found first.
  for (auto it = sorrend.rbegin(); it != sorrend.rend(); ++it) {
    const QPointF lab = helyek[*it];
    // The box is 32 wide around the foot and runs from 2 above the figure's height to 16 below the
    // foot.
    if (QRectF(lab.x() - 16, lab.y() - cAlakMagas - 2, 32, cAlakMagas + 18).contains(hol))
      return static_cast<int>(*it);
  }
  return -1;
}

TJelenetCel TLatkepRajz::CelItt(QPointF pont) const {
  const int alak = AlakItt(pont);
  // A person takes priority over the counter item under him.
  if (alak >= 0)
    return FJelenet.alakok[static_cast<std::size_t>(alak)].cel;
  if (!FTerkep)
    return {};
  const QPointF hol = Atvitel().inverted().map(pont);
  // Only bottles and the counter's supplies are clickable, with the same caps as the painting;
  // anywhere else gives a default target.
  for (std::size_t i = 0; i < FJelenet.borok.size() && i < 6; ++i)
    if (FTerkep->Palack(static_cast<int>(i)).contains(hol))
      return FJelenet.borok[i].cel;
  for (std::size_t i = 0; i < FJelenet.kellekek.size() && i < 4; ++i)
    if (FTerkep->Kellek(static_cast<int>(i)).contains(hol))
      return FJelenet.kellekek[i].cel;
  return {};
}

QPointF TLatkepRajz::AlakHelye(std::size_t index) const {
  const std::vector<QPointF> helyek = Most();
  if (index >= helyek.size())
    return {};
  // A point above the foot by the body and head, in widget coordinates; an index past the cast
  // gives a default point.
  return Atvitel().map(helyek[index] - QPointF(0, cAlakTest + cAlakFej));
}

void TLatkepRajz::mousePressEvent(QMouseEvent* esemeny) {
  const TJelenetCel cel = CelItt(esemeny->position());
  // Only a left press on a target calls the handler, and only when one is set; the event still
  // goes on to QWidget.
  if (esemeny->button() == Qt::LeftButton && cel.fajta != TJelenetCelFajta::Nincs && FKattintas)
    FKattintas(cel);
  QWidget::mousePressEvent(esemeny);
}

void TLatkepRajz::mouseMoveEvent(QMouseEvent* esemeny) {
  const int alatta = AlakItt(esemeny->position());
  // Repaints only when the hovered person changes, since the open bubble follows him.
  if (alatta != FAlatta) {
    FAlatta = alatta;
    update();
  }
  setCursor(CelItt(esemeny->position()).fajta != TJelenetCelFajta::Nincs ? Qt::PointingHandCursor
                                                                         : Qt::ArrowCursor);
}

void TLatkepRajz::leaveEvent(QEvent* esemeny) {
  // Leaving the widget closes the hover bubble.
  FAlatta = -1;
  update();
  QWidget::leaveEvent(esemeny);
}

// The arrow keys walk the persons; Space clicks the one in focus.
void TLatkepRajz::keyPressEvent(QKeyEvent* esemeny) {
  const int db = static_cast<int>(FJelenet.alakok.size());
  switch (esemeny->key()) {
  case Qt::Key_Right:
  case Qt::Key_Down:
    // Wraps around the cast; from no focus, Right gives the first person.
    if (db > 0)
      FFokusz = (FFokusz + 1) % db;
    break;
  case Qt::Key_Left:
  case Qt::Key_Up:
    if (db > 0)
      FFokusz = (FFokusz + db - 1) % db;
    break;
  case Qt::Key_Space:
    // Space clicks the focused person's target and returns without repainting, since the focus is
    // unchanged.
    if (FFokusz >= 0 && FFokusz < db && FKattintas)
      FKattintas(FJelenet.alakok[static_cast<std::size_t>(FFokusz)].cel);
    return;
  default:
    // Other keys go on to QWidget.
    return QWidget::keyPressEvent(esemeny);
  }
  update();
}

// What a mark under the pointer means, else who he is and his words.
QString TLatkepRajz::AlakTipp(std::size_t index, QPointF hol) const {
  const TAlak& a = FJelenet.alakok[index];
  if (a.fajta == TAlakFajta::Vendeg) {
    const QPointF lab = Most()[index];
    // The badge counts only when there are orders, with a 2-unit margin; the gauge gets a wider
    // margin sideways.
    if (a.rendelesek > 0 && RendelesJel(lab).adjusted(-2, -2, 2, 2).contains(hol))
      return QString::fromStdString(a.rendelesLeiras);
    if (AlkoholJel(lab).adjusted(-3, -2, 3, 2).contains(hol))
      return QString::fromStdString(a.alkoholLeiras);
  }
  QString tipp = QString::fromStdString(a.nev);
  // Guests also get a line with their orders, their alcohol out of 10 and whether they are
  // leaving.
  if (a.fajta == TAlakFajta::Vendeg)
    tipp += QString::fromUtf8("\nRendelés: %1, alkohol: %2/10%3")
                .arg(a.rendelesek)
                .arg(a.alkohol)
                .arg(a.tavozik ? QString::fromUtf8(", távozik") : QString());
  // Then each line of his words.
  for (const std::string& sor : a.beszed)
    tipp += "\n" + QString::fromStdString(sor);
  return tipp;
}

QString TLatkepRajz::Tipp(QPointF pont) const {
  const int alak = AlakItt(pont);
  // The marks are tested in canvas coordinates.
  if (alak >= 0)
    return AlakTipp(static_cast<std::size_t>(alak), Atvitel().inverted().map(pont));
  const QPointF hol = FTerkep ? Atvitel().inverted().map(pont) : QPointF();
  // The first item of a list whose box holds the point, given as name, amount and unit.
  const auto keszlet = [&](const std::vector<TKeszletSzint>& lista, auto doboz) -> QString {
    for (std::size_t i = 0; i < lista.size(); ++i)
      if (doboz(static_cast<int>(i)).contains(hol))
        return QString("%1: %2 %3")
            .arg(QString::fromStdString(lista[i].nev))
            .arg(lista[i].menny)
            .arg(QString::fromStdString(lista[i].egyseg));
    return {};
  };
  if (!FTerkep)
    return {};
  // Bottles first, then supplies, barrels and the shop's goods; the first hit wins.
  QString tipp = keszlet(FJelenet.borok, [&](int i) { return FTerkep->Palack(i); });
  if (tipp.isEmpty())
    tipp = keszlet(FJelenet.kellekek, [&](int i) { return FTerkep->Kellek(i); });
  if (tipp.isEmpty())
    tipp = keszlet(FJelenet.hordok, [&](int i) { return FTerkep->Hordo(i); });
  if (tipp.isEmpty())
    tipp = keszlet(FJelenet.bolt, [&](int i) { return FTerkep->Bolt(i); });
  return tipp;
}

bool TLatkepRajz::event(QEvent* esemeny) {
  if (esemeny->type() == QEvent::ToolTip) {
    auto* sugo = static_cast<QHelpEvent*>(esemeny);
    const QString tipp = Tipp(sugo->pos());
    // An empty tip hides any tip already shown.
    if (tipp.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(sugo->globalPos(), tipp, this);
    // The event is taken whether or not a tip shows.
    return true;
  }
  return QWidget::event(esemeny);
}
