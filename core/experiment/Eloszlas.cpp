/*
 * Collects one outcome per game for each combination and turns them into box-plot figures. Hozzaad
 * only appends a point and marks the cached TDoboz stale; Pontok and Doboz sort lazily through
 * Rendez, which keeps FPontok sorted up to FRendezett, and Doboz recomputes only after new rows.
 * TKiserletEloszlas routes each row to its combination's TEloszlas, whose summary feeds the
 * runner's table.
 */
#include "core/experiment/Eloszlas.h"

#include <algorithm>

namespace {

bool Elobb(const TPont& a, const TPont& b) {
  return a.ertek < b.ertek || (a.ertek == b.ertek && a.index < b.index);
}

} // namespace

void TEloszlas::Hozzaad(const TEredmeny& eredmeny) {
  FFriss = false;
  FOsszegzo.Hozzaad(eredmeny);
  ++FDoboz.jatek;
  // A game whose Start was refused gives no value: it counts among the games but adds no point.
  if (const std::optional<double> ertek = KimenetErtek(eredmeny, FKimenet)) {
    FPontok.push_back({*ertek, eredmeny.index, eredmeny.mag});
    FVege += eredmeny.vege ? 1 : 0;
  } else {
    ++FDoboz.elutasitott;
  }
}

// Only the new points are sorted, then merged in.
void TEloszlas::Rendez() {
  // Sorting only the unsorted tail and merging costs little when few rows arrive between calls;
  // afterwards the whole vector is ordered by value, ties by game index.
  const auto kozep = FPontok.begin() + static_cast<std::ptrdiff_t>(FRendezett);
  std::sort(kozep, FPontok.end(), Elobb);
  std::inplace_merge(FPontok.begin(), kozep, FPontok.end(), Elobb);
  FRendezett = FPontok.size();
}

const std::vector<TPont>& TEloszlas::Pontok() {
  Rendez();
  return FPontok;
}

const TDoboz& TEloszlas::Doboz() {
  if (FFriss)
    return FDoboz;
  FFriss = true;
  Rendez();
  TDoboz& d = FDoboz;
  d.vegeArany =
      d.jatek > 0 ? std::optional<double>(static_cast<double>(FVege) / static_cast<double>(d.jatek))
                  : std::nullopt;
  d.kiugrok.clear();
  d.abra.reset();
  if (FPontok.empty())
    return d;
  const auto ertek = [&](std::size_t i) { return FPontok[i].ertek; };
  TDobozAbra a;
  a.min = FPontok.front().ertek;
  a.max = FPontok.back().ertek;
  a.also = RendezettPercentilis(FPontok.size(), 25, ertek);
  a.median = RendezettPercentilis(FPontok.size(), 50, ertek);
  a.felso = RendezettPercentilis(FPontok.size(), 75, ertek);
  // Summed by value, so the mean does not hang on the rows' order.
  double osszeg = 0;
  for (const TPont& p : FPontok)
    osszeg += p.ertek;
  a.atlag = osszeg / static_cast<double>(FPontok.size());
  // Tukey's fences: with quartiles 2 and 4 they are -1 and 7, so a game at 100 is an outlier.
  const double also = a.also - 1.5 * (a.felso - a.also);
  const double felso = a.felso + 1.5 * (a.felso - a.also);
  // Each whisker starts at the opposite extreme, so the points inside the fences pull it out to
  // the furthest of them.
  a.bajuszAlso = a.max;
  a.bajuszFelso = a.min;
  for (const TPont& p : FPontok) {
    if (p.ertek < also || p.ertek > felso) {
      d.kiugrok.push_back(p);
      continue;
    }
    a.bajuszAlso = std::min(a.bajuszAlso, p.ertek);
    a.bajuszFelso = std::max(a.bajuszFelso, p.ertek);
  }
  d.abra = a;
  return d;
}

TKiserletEloszlas::TKiserletEloszlas(std::size_t kombinaciok, TKimenet kimenet)
    : FEloszlasok(kombinaciok, TEloszlas(kimenet)) {}

void TKiserletEloszlas::Hozzaad(const TEredmeny& eredmeny) {
  FEloszlasok.at(static_cast<std::size_t>(eredmeny.kombinacio)).Hozzaad(eredmeny);
}

std::string TKiserletEloszlas::Tabla(const std::vector<TValtozo>& valtozok,
                                     const std::vector<TKombinacio>& kombinaciok) const {
  std::vector<TOsszegzes> osszegzesek;
  for (const TEloszlas& e : FEloszlasok)
    osszegzesek.push_back(e.FOsszegzo.Osszegzes());
  return OsszegzesTabla(valtozok, kombinaciok, osszegzesek);
}
