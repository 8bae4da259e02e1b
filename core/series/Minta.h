#pragma once

// One step's values of the quantities the chart and the runner's CSV show.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/control/Statisztika.h"

struct TVilag;

// The winemaker's money, the guests' money together, the wine in the bar and
// the wine in the cellar (liters), in this order everywhere.
inline constexpr int cMennyisegSzam = 4;
extern const std::array<std::string_view, cMennyisegSzam> cMennyisegNevek;

struct TMinta {
  std::int64_t lepes = 0; // 0 at Start
  std::array<std::int64_t, cMennyisegSzam> ertekek{};
  std::optional<TEllenorzesFajta> ellenorzes; // an inspection in this step
};

std::array<std::int64_t, cMennyisegSzam> Mennyisegek(const TVilag& vilag);

// "büntetés", "jutalom" or "semmi".
std::string_view EllenorzesNev(TEllenorzesFajta fajta);

// The chart's titles, the same on the desktop and on the page: its axes
// (the steps, the money, the bar's liters, the cellar's), its lines in the
// quantities' order, and the inspections' marks by TEllenorzesFajta, which
// the legend shows under `jelCim` by their names.
struct TGrafikonFeliratok {
  std::array<std::string_view, 4> tengelyek;
  std::array<std::string_view, cMennyisegSzam> vonalak;
  std::array<std::string_view, 3> jelek;
  std::string_view jelCim;
};
extern const TGrafikonFeliratok cGrafikonFeliratok;
