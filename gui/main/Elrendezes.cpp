/*
 * Places the windows on the screen. Elrendez gives fixed opening positions for the main window and
 * its companions, chosen by screen width. ExtraHely finds a frame for an extra window: it asks
 * Szabad with three ever shorter lists of occupied rectangles and, if all three fail, clamps the
 * window onto the screen. Szabad builds candidate free areas from the edges of the screen and of
 * the occupied rectangles, and keeps the best placed window among them. A frame covers from left
 * up to, but not including, left + width.
 */
#include "gui/main/Elrendezes.h"

#include <algorithm>

namespace {

int Jobb(const TTeglalap& t) { return t.left + t.width; }
int Alja(const TTeglalap& t) { return t.top + t.height; }

bool Fedi(const TTeglalap& a, const TTeglalap& b) {
  // The comparisons are strict, so frames that only share an edge do not overlap: for {0,0,10,10}
  // and {10,0,5,5}, 10 < 10 fails.
  return a.left < Jobb(b) && b.left < Jobb(a) && a.top < Alja(b) && b.top < Alja(a);
}

// The gap between two frames, 0 where they touch or overlap.
int Tavolsag(const TTeglalap& a, const TTeglalap& b) {
  // The result is the horizontal gap plus the vertical gap. For a={0,0,10,10} and b={15,20,5,5}:
  // horizontally max(0,-20,5)=5, vertically max(0,-25,10)=10, so 15.
  return std::max({0, a.left - Jobb(b), b.left - Jobb(a)}) +
         std::max({0, a.top - Alja(b), b.top - Alja(a)});
}

// The largest window that fits a free area, each area bounded by the
// screen's and the windows' edges, and put in it as near the main window as
// the area lets it; of two as large, the nearer.
std::optional<TTeglalap> Szabad(TMeret kepernyo, const TTeglalap& fo,
                                const std::vector<TTeglalap>& foglaltak, TMeret kivant,
                                TMeret legkisebb) {
  // A candidate's left edge is the screen's edge or some occupied right edge, and likewise for the
  // other three sides. With n occupied frames that gives (n+1)^4 candidates, each tested against
  // all n frames.
  std::vector<int> balok{0}, jobbok{kepernyo.width}, tetok{0}, aljak{kepernyo.height};
  for (const TTeglalap& foglalt : foglaltak) {
    balok.push_back(Jobb(foglalt));
    jobbok.push_back(foglalt.left);
    tetok.push_back(Alja(foglalt));
    aljak.push_back(foglalt.top);
  }
  std::optional<TTeglalap> legjobb;
  const auto jobb = [&](const TTeglalap& hely) {
    // This only runs once legjobb holds a value, because the !legjobb test before it
    // short-circuits.
    const int terulet = hely.width * hely.height, eddigi = legjobb->width * legjobb->height;
    return terulet > eddigi || (terulet == eddigi && Tavolsag(hely, fo) < Tavolsag(*legjobb, fo));
  };
  for (int bal : balok)
    for (int jobbSzel : jobbok)
      for (int teto : tetok)
        for (int alja : aljak) {
          const TTeglalap ter{bal, teto, jobbSzel - bal, alja - teto};
          // Drops any area that reaches off the screen, is narrower or lower than legkisebb, or
          // overlaps an occupied frame.
          if (bal < 0 || teto < 0 || jobbSzel > kepernyo.width || alja > kepernyo.height ||
              ter.width < legkisebb.width || ter.height < legkisebb.height ||
              std::any_of(foglaltak.begin(), foglaltak.end(),
                          [&](const TTeglalap& foglalt) { return Fedi(ter, foglalt); }))
            continue;
          // w never exceeds ter.width, so Jobb(ter) - w is at least ter.left and the clamp's
          // bounds stay ordered. Example: ter {500,0,500,800}, wanted 300x200, main left 100 gives
          // clamp(100,500,700)=500, so the window takes the side of the area nearest the main
          // window.
          const int w = std::min(kivant.width, ter.width), h = std::min(kivant.height, ter.height);
          const TTeglalap hely{std::clamp(fo.left, ter.left, Jobb(ter) - w),
                               std::clamp(fo.top, ter.top, Alja(ter) - h), w, h};
          if (!legjobb || jobb(hely))
            legjobb = hely;
        }
  return legjobb;
}

} // namespace

bool KicsiKepernyo(int kepernyoSzelesseg) { return kepernyoSzelesseg < cAjanlottSzelesseg; }

std::optional<TElrendezes> Elrendez(int kepernyoSzelesseg, const TAblakMeretek& m) {
  // Below the recommended width the caller gets nothing and leaves every window where it is.
  if (KicsiKepernyo(kepernyoSzelesseg))
    return std::nullopt;
  TElrendezes e;
  // There are three bands: below 1024, 1024 to 1279, and 1280 up. Only the two wider bands put the
  // task and thing windows left of the main window.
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

TTeglalap ExtraHely(TMeret kepernyo, const TAblakHelyek& ablakok, TMeret kivant, TMeret legkisebb) {
  std::vector<TTeglalap> foEsExtrak{ablakok.fo};
  foEsExtrak.insert(foEsExtrak.end(), ablakok.extrak.begin(), ablakok.extrak.end());
  std::vector<TTeglalap> mind = foEsExtrak;
  mind.insert(mind.end(), ablakok.infok.begin(), ablakok.infok.end());
  // Each try frees more room: first everything is avoided, then the info places may be covered,
  // then the main window too.
  const std::vector<TTeglalap>* const sorrend[] = {&mind, &foEsExtrak, &ablakok.extrak};
  for (const std::vector<TTeglalap>* foglaltak : sorrend)
    if (const std::optional<TTeglalap> hely =
            Szabad(kepernyo, ablakok.fo, *foglaltak, kivant, legkisebb))
      return *hely;
  // w and h are at most the screen's size, so the clamp ranges start at 0 and never invert.
  const int w = std::min(kivant.width, kepernyo.width),
            h = std::min(kivant.height, kepernyo.height);
  return {std::clamp(ablakok.fo.left, 0, kepernyo.width - w),
          std::clamp(ablakok.fo.top, 0, kepernyo.height - h), w, h};
}
