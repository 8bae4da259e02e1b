#include "app/Elrendezes.h"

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
