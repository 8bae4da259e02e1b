#pragma once

// What a game has done so far, counted by the step for experiments and
// charts. Counters only grow during a game; Start sets them to zero.

#include <cstdint>

#include "core/model/Eredmenyek.h"

// The outcome of one inspection, by what it cost or paid the winemaker.
enum class TEllenorzesFajta { Semmi, Buntetes, Jutalom };

// The kind of an inspection's outcome (not Kint).
TEllenorzesFajta EllenorzesFajta(TEllenorzesEredmeny eredmeny);

// An inspection as the winemaker felt it: its kind, the money it really took
// or gave, and the game's step it happened at.
struct TEllenorzesKimenet {
  TEllenorzesFajta fajta = TEllenorzesFajta::Semmi;
  std::int64_t osszeg = 0;
  std::int64_t lepes = 0;

  friend bool operator==(const TEllenorzesKimenet&, const TEllenorzesKimenet&) = default;
};

struct TStatisztika {
  std::int64_t ellenorLatogatas = 0; // arrivals of the inspector
  std::int64_t ellenorzes = 0;       // inspections carried out
  std::int64_t buntetesSzam = 0;     // inspections that fined
  std::int64_t jutalomSzam = 0;      // inspections that rewarded
  std::int64_t buntetesPenz = 0;     // money the fines really took
  std::int64_t jutalomPenz = 0;      // money the rewards really gave
  std::int64_t kiszolgaltLiter = 0;  // wine poured for served orders
  std::int64_t elmaradtRendeles = 0; // orders dropped for want of wine in the bar
  // Money when the game ended (riches or Stop); zero while it runs.
  std::int64_t vinkorPenz = 0;
  std::int64_t vendegPenz = 0; // all guests' together
};
