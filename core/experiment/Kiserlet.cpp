/*
 * Defines what one experiment game is and how it is played. Kombinaciok expands the varied
 * settings into combinations, KombinacioBeallitasok applies one to a settings store, and
 * CsendesJatek maps a game index to its combination and seed, then plays it through Lejatszik.
 * Values are compared as the settings keep them, via Megtartott, so two spellings stored alike
 * count as one.
 */
#include "core/experiment/Kiserlet.h"

#include <algorithm>

#include "core/experiment/Vezerlo.h"
#include "core/reader/Olvaso.h"
#include "core/session/Munkamenet.h"

namespace {

// A text setting's value as its field keeps it; a radio button's as given.
std::string Megtartott(const std::string& nev, const std::string& ertek) {
  const std::optional<TBeallitasKulcs> kulcs = BeallitasKulcs(nev);
  if (!kulcs)
    return ertek;
  return KilepesUtan(Beallitas(*kulcs).fajta, ertek);
}

} // namespace

std::vector<TKombinacio> Kombinaciok(const std::vector<TValtozo>& valtozok) {
  // Starts from one empty combination and extends each by each value: A with 1,2 and B with x,y
  // give 1x, 1y, 2x, 2y; a setting with no values leaves none.
  std::vector<TKombinacio> kombinaciok{{}};
  for (const TValtozo& valtozo : valtozok) {
    std::vector<TKombinacio> bovebb;
    for (const TKombinacio& eleje : kombinaciok)
      for (const std::string& ertek : valtozo.ertekek) {
        bovebb.push_back(eleje);
        bovebb.back().push_back(Megtartott(valtozo.nev, ertek));
      }
    kombinaciok = std::move(bovebb);
  }
  return kombinaciok;
}

std::string EgybeesoErtekek(const std::vector<TValtozo>& valtozok) {
  for (const TValtozo& valtozo : valtozok)
    for (std::size_t i = 0; i < valtozo.ertekek.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (const std::string megtartott = Megtartott(valtozo.nev, valtozo.ertekek[i]);
            megtartott == Megtartott(valtozo.nev, valtozo.ertekek[j]))
          return "A(z) --vary " + valtozo.nev + " értékei közül '" + valtozo.ertekek[j] + "' és '" +
                 valtozo.ertekek[i] + "' ugyanazt adja: '" + megtartott + "'.";
  return {};
}

bool KombinacioBeallitasok(const TKiserlet& kiserlet, const TKombinacio& kombinacio,
                           TBeallitasTar& beallitasok, std::string& hiba) {
  std::vector<std::pair<std::string, std::string>> mind = kiserlet.beallitasok;
  for (std::size_t i = 0; i < kombinacio.size(); ++i)
    mind.emplace_back(kiserlet.valtozok[i].nev, kombinacio[i]);
  // Applied in order, so a varied value replaces a fixed one of the same name; the first refusal
  // stops, leaving the store partly set.
  for (const auto& [nev, ertek] : mind) {
    if (!beallitasok.Beallit(nev, ertek)) {
      hiba = "Nem állítható be: " + nev + "='" + ertek + "'.";
      return false;
    }
  }
  return true;
}

std::optional<TEredmeny> Lejatszik(TMunkamenet& menet, std::uint64_t maxLepes, TVezerlo* vezerlo) {
  // Steps in slices, so a pause or a cancel waits for no whole game.
  constexpr std::uint64_t cSzelet = 4096;
  const TOlvaso olvaso(menet);
  TEredmeny eredmeny;
  menet.Elindit();
  if (!olvaso.Fut()) {
    eredmeny.hiba = olvaso.Uzenet();
    menet.UzenetNyugtaz();
    return eredmeny;
  }
  while (eredmeny.lepes < maxLepes) {
    if (vezerlo && !vezerlo->Tovabb())
      return std::nullopt;
    // With maxLepes 10000 the slices are 4096, 4096 and 1808.
    const std::uint64_t kert = std::min(cSzelet, maxLepes - eredmeny.lepes);
    const std::uint64_t lepett = menet.LeptetTobb(kert);
    eredmeny.lepes += lepett;
    if (lepett < kert)
      break;
  }
  while (olvaso.VanUzenet())
    menet.UzenetNyugtaz();
  // Read before Leallit, so it tells whether the game stopped on its own and not through the stop.
  eredmeny.vege = !olvaso.Fut();
  menet.Leallit();
  eredmeny.statisztika = olvaso.Statisztika();
  return eredmeny;
}

std::optional<TEredmeny> CsendesJatek(const TBeallitasTar& beallitasok, std::uint64_t index,
                                      const TKiserlet& kiserlet, TVezerlo* vezerlo) {
  // With 10 games per combination and first seed 1, index 23 plays combination 2 with seed 4;
  // TervHiba refuses zero games, which would divide by zero here.
  const std::uint64_t mag = kiserlet.elsoMag + index % kiserlet.jatekSzam;
  TMunkamenet menet(mag);
  menet.SetBeallitasok(beallitasok);
  menet.SetCsendes(true);
  std::optional<TEredmeny> eredmeny = Lejatszik(menet, kiserlet.maxLepes, vezerlo);
  if (eredmeny) {
    eredmeny->index = index;
    eredmeny->kombinacio = index / kiserlet.jatekSzam;
    eredmeny->mag = mag;
  }
  return eredmeny;
}
