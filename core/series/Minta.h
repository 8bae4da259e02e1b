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
