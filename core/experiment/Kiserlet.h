#pragma once

// An experiment: for every combination of the varied settings, a number of
// games with consecutive seeds, each played from Start until it ends by
// itself or reaches a step limit. Game g of an experiment with N games per
// combination plays combination g / N with seed first + g % N.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/control/Statisztika.h"
#include "core/settings/Beallitasok.h"

class TMunkamenet;
class TVezerlo;

struct TValtozo {
  std::string nev; // a control name, as for a single setting
  std::vector<std::string> ertekek;

  friend bool operator==(const TValtozo&, const TValtozo&) = default;
};

// One value per varied setting, in the order the settings were varied.
using TKombinacio = std::vector<std::string>;

struct TKiserlet {
  std::vector<std::pair<std::string, std::string>> beallitasok; // fixed, in the order given
  std::vector<TValtozo> valtozok;
  std::uint64_t jatekSzam = 1; // games per combination
  std::uint64_t elsoMag = 1;
  std::uint64_t maxLepes = 1000000;

  friend bool operator==(const TKiserlet&, const TKiserlet&) = default;
};

// What one game did. A refused Start leaves `hiba` with the error box's text.
struct TEredmeny {
  std::uint64_t index = 0;
  std::uint64_t kombinacio = 0;
  std::uint64_t mag = 0;
  std::uint64_t lepes = 0;
  bool vege = false; // ended by itself
  TStatisztika statisztika;
  std::string hiba;
};

// The product of the varied values, the last setting varying fastest; one
// empty combination when nothing varies. Each value is the text the setting
// keeps (as the dialog keeps a field after it is left).
std::vector<TKombinacio> Kombinaciok(const std::vector<TValtozo>& valtozok);

// Two values of one varied setting that the setting keeps as the same text
// would play the same games under the same label: the reason, or empty.
std::string EgybeesoErtekek(const std::vector<TValtozo>& valtozok);

// The settings of one combination: the defaults, the fixed settings, then the
// varied ones. False with a reason for a name or value the settings refuse.
bool KombinacioBeallitasok(const TKiserlet& kiserlet, const TKombinacio& kombinacio,
                           TBeallitasTar& beallitasok, std::string& hiba);

// Presses Start, then Step until the game ends or `maxLepes` steps are
// played, then Stop; every message box is answered. With a controller it
// waits while paused, and gives none once cancelled.
std::optional<TEredmeny> Lejatszik(TMunkamenet& menet, std::uint64_t maxLepes,
                                   TVezerlo* vezerlo = nullptr);

// Plays game `index` of the experiment without views and with a quiet log.
std::optional<TEredmeny> CsendesJatek(const TBeallitasTar& beallitasok, std::uint64_t index,
                                      const TKiserlet& kiserlet, TVezerlo* vezerlo = nullptr);
