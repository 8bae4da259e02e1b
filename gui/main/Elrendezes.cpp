#include "gui/main/Elrendezes.h"

#include <algorithm>

namespace {

TTeglalap Egyesit(const TTeglalap& a, const TTeglalap& b) {
  const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
  return {left, top, std::max(a.left + a.width, b.left + b.width) - left,
          std::max(a.top + a.height, b.top + b.height) - top};
}

// The largest place for the chart in the four strips around `foglalt`,
// each put next to it.
std::optional<TTeglalap> Mellette(TMeret kepernyo, const TTeglalap& foglalt, TMeret kivant,
                                  TMeret legkisebb) {
  const int jobb = foglalt.left + foglalt.width, also = foglalt.top + foglalt.height;
  const auto w = [&](int hely) { return std::min(kivant.width, hely); };
  const auto h = [&](int hely) { return std::min(kivant.height, hely); };
  const auto fuggo = [&](int magas) { return std::clamp(foglalt.top, 0, kepernyo.height - magas); };
  const auto vizszintes = [&](int szeles) {
    return std::clamp(foglalt.left, 0, kepernyo.width - szeles);
  };
  const int bal = w(foglalt.left), jobbra = w(kepernyo.width - jobb);
  const int felul = h(foglalt.top), alul = h(kepernyo.height - also);
  const TTeglalap helyek[] = {
      {foglalt.left - bal, fuggo(h(kepernyo.height)), bal, h(kepernyo.height)},
      {jobb, fuggo(h(kepernyo.height)), jobbra, h(kepernyo.height)},
      {vizszintes(w(kepernyo.width)), foglalt.top - felul, w(kepernyo.width), felul},
      {vizszintes(w(kepernyo.width)), also, w(kepernyo.width), alul},
  };
  std::optional<TTeglalap> legjobb;
  for (const TTeglalap& hely : helyek)
    if (hely.width >= legkisebb.width && hely.height >= legkisebb.height &&
        (!legjobb || hely.width * hely.height > legjobb->width * legjobb->height))
      legjobb = hely;
  return legjobb;
}

} // namespace

bool KicsiKepernyo(int kepernyoSzelesseg) { return kepernyoSzelesseg < cAjanlottSzelesseg; }

std::optional<TElrendezes> Elrendez(int kepernyoSzelesseg, const TAblakMeretek& m) {
  if (KicsiKepernyo(kepernyoSzelesseg))
    return std::nullopt;
  TElrendezes e;
  if (kepernyoSzelesseg < 1024) {
    // The task and thing windows share the place right of the main window,
    // the guest and inspector windows the place under them.
    e.fo = {0, 0};
    const int jobbra = e.fo.left + m.fo.width;
    e.dolog = {jobbra, e.fo.top};
    e.tennivalo = {jobbra, e.fo.top};
    e.setup = {133, 138};
    e.vendeg = {jobbra, e.fo.top + m.tennivalo.height};
    e.ellenor = {jobbra, e.fo.top + m.tennivalo.height};
    return e;
  }
  const bool szeles = kepernyoSzelesseg >= 1280;
  e.fo = szeles ? THelyzet{409, 163} : THelyzet{250, 77};
  e.dolog = {e.fo.left - m.dolog.width, e.fo.top + m.tennivalo.height};
  e.tennivalo = {e.fo.left - m.tennivalo.width, e.fo.top};
  e.setup = szeles ? THelyzet{359, 357} : THelyzet{209, 149};
  e.vendeg = {e.fo.left + m.fo.width, e.fo.top};
  e.ellenor = {e.fo.left + m.fo.width, e.fo.top + m.vendeg.height};
  return e;
}

TTeglalap GrafikonHely(TMeret kepernyo, const std::vector<TTeglalap>& ablakok, TMeret kivant,
                       TMeret legkisebb) {
  if (!ablakok.empty()) {
    TTeglalap mind = ablakok.front();
    for (const TTeglalap& ablak : ablakok)
      mind = Egyesit(mind, ablak);
    for (const TTeglalap& foglalt : {mind, ablakok.front()})
      if (const std::optional<TTeglalap> hely = Mellette(kepernyo, foglalt, kivant, legkisebb))
        return *hely;
  }
  return {0, 0, std::min(kivant.width, kepernyo.width), std::min(kivant.height, kepernyo.height)};
}
