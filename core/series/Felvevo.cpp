/*
 * Numbers a game's steps and hands each as a sample of Mennyisegek to FCel, marking an inspection
 * by comparing the statistics with FElozo; Indult resets the number and FElozo, so it opens each
 * game.
 */
#include "core/series/Felvevo.h"

#include <utility>

TFelvevo::TFelvevo(TCel cel, std::function<void()> indulaskor)
    : FCel(std::move(cel)), FIndulaskor(std::move(indulaskor)) {}

void TFelvevo::Indult(const TVilag& vilag, const TStatisztika& statisztika) {
  if (FIndulaskor)
    FIndulaskor();
  FLepes = 0;
  FElozo = statisztika;
  FCel({0, Mennyisegek(vilag), std::nullopt});
}

// A step holds at most one inspection; the counters tell its outcome.
void TFelvevo::Lepett(const TVilag& vilag, const TStatisztika& statisztika) {
  TMinta minta{++FLepes, Mennyisegek(vilag), std::nullopt};
  // Buntetes is checked before Jutalom; an inspection that raised neither counter is Semmi.
  if (statisztika.ellenorzes > FElozo.ellenorzes) {
    if (statisztika.buntetesSzam > FElozo.buntetesSzam)
      minta.ellenorzes = TEllenorzesFajta::Buntetes;
    else if (statisztika.jutalomSzam > FElozo.jutalomSzam)
      minta.ellenorzes = TEllenorzesFajta::Jutalom;
    else
      minta.ellenorzes = TEllenorzesFajta::Semmi;
  }
  FElozo = statisztika;
  FCel(minta);
}
