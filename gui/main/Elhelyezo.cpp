#include "gui/main/Elhelyezo.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

TElhelyezo::TElhelyezo(QWidget& fo) : FFo(fo) {}

void TElhelyezo::SetAblakok(QWidget& setup, const std::array<QWidget*, 4>& info) {
  FSetup = &setup;
  FInfo = info;
}

// The frames are known once the window manager has framed the main window
// on the screen; until then it stands where its frame will go.
bool TElhelyezo::Megjelent() {
  const int szelesseg = FFo.screen()->geometry().width();
  if (KicsiKepernyo(szelesseg))
    return false;
  const std::optional<TElrendezes> e = Elrendez(szelesseg, {});
  FFo.move(e->fo.left, e->fo.top);
  FFo.windowHandle()->installEventFilter(this);
  return true;
}

// The info windows are framed like the main window, so its frame, known once
// it is on the screen, gives their outer sizes and client corners before
// they ever appear.
void TElhelyezo::Elhelyez() {
  const QMargins keret = FFo.windowHandle()->frameMargins();
  const auto meret = [&](const QWidget* ablak) {
    const QSize kulso = ablak ? ablak->size().grownBy(keret) : QSize();
    return TMeret{kulso.width(), kulso.height()};
  };
  const auto [tennivalo, dolog, vendeg, ellenor] = FInfo;
  const std::optional<TElrendezes> e =
      Elrendez(FFo.screen()->geometry().width(),
               {meret(&FFo), meret(tennivalo), meret(dolog), meret(vendeg)});
  // The client area stands inside the frame's corner by the frame's margins.
  const auto tesz = [&](QWidget* ablak, THelyzet hely) {
    if (ablak)
      ablak->setGeometry({{hely.left + keret.left(), hely.top + keret.top()}, ablak->size()});
  };
  tesz(&FFo, e->fo);
  tesz(dolog, e->dolog);
  tesz(tennivalo, e->tennivalo);
  tesz(FSetup, e->setup);
  tesz(vendeg, e->vendeg);
  tesz(ellenor, e->ellenor);
}

void TElhelyezo::Extra(QWidget& ablak, TMeret legkisebb) {
  if (!FFo.windowHandle())
    return;
  const TExtra extra{&ablak, legkisebb};
  FExtrak.push_back(extra);
  ExtraElhelyez(extra);
  ablak.winId();
  ablak.windowHandle()->installEventFilter(this);
}

// By the frames as the other windows: beside them where the screen has
// room, so that no info window comes up over it, and never larger than the
// screen.
void TElhelyezo::ExtraElhelyez(const TExtra& extra) {
  QWidget& ablak = *extra.ablak;
  const QMargins keret = FFo.windowHandle()->frameMargins();
  const QWindow* ablakHandle = ablak.windowHandle();
  const QMargins sajat =
      ablakHandle && ablakHandle->isExposed() ? ablakHandle->frameMargins() : keret;
  const QRect kepernyo = FFo.screen()->availableGeometry();
  const auto teglalap = [&](const QWidget& w) {
    const QRect r = w.geometry().marginsAdded(keret).translated(-kepernyo.topLeft());
    return TTeglalap{r.left(), r.top(), r.width(), r.height()};
  };
  TAblakHelyek ablakok{teglalap(FFo), {}, {}};
  for (const QWidget* info : FInfo)
    if (info)
      ablakok.infok.push_back(teglalap(*info));
  for (const TExtra& masik : FExtrak)
    if (masik.ablak != &ablak && masik.ablak->isVisible())
      ablakok.extrak.push_back(teglalap(*masik.ablak));
  const QSize kivant = ablak.size().grownBy(sajat);
  const QSize legkisebb = ablak.minimumSizeHint().grownBy(sajat).expandedTo(
      {extra.legkisebb.width, extra.legkisebb.height});
  const TTeglalap g =
      ExtraHely({kepernyo.width(), kepernyo.height()}, ablakok, {kivant.width(), kivant.height()},
                {legkisebb.width(), legkisebb.height()});
  ablak.setGeometry(QRect(kepernyo.left() + g.left, kepernyo.top() + g.top, g.width, g.height)
                        .marginsRemoved(sajat));
}

bool TElhelyezo::eventFilter(QObject* cel, QEvent* esemeny) {
  if (esemeny->type() != QEvent::Expose || !static_cast<QWindow*>(cel)->isExposed())
    return false;
  if (cel == FFo.windowHandle()) {
    cel->removeEventFilter(this);
    Elhelyez();
    return false;
  }
  for (const TExtra& extra : FExtrak) {
    if (cel == extra.ablak->windowHandle()) {
      cel->removeEventFilter(this);
      ExtraElhelyez(extra);
    }
  }
  return false;
}
