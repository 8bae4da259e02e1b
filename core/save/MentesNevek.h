#pragma once

// The names the saved game's document gives the places, the log mode and
// the step counters; shared by its writer and its reader.

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/control/Statisztika.h"
#include "core/model/Vilag.h"
#include "core/settings/Beallitasok.h"

// The settings' key for the selected log mode radio button.
inline constexpr const char* cNaploModKulcs = "naploMod";

inline constexpr std::array<std::pair<const char*, std::int64_t TStatisztika::*>, 8>
    cStatisztikaMezok{{
        {"ellenorLatogatas", &TStatisztika::ellenorLatogatas},
        {"ellenorzes", &TStatisztika::ellenorzes},
        {"buntetesSzam", &TStatisztika::buntetesSzam},
        {"jutalomSzam", &TStatisztika::jutalomSzam},
        {"buntetesPenz", &TStatisztika::buntetesPenz},
        {"jutalomPenz", &TStatisztika::jutalomPenz},
        {"kiszolgaltLiter", &TStatisztika::kiszolgaltLiter},
        {"elmaradtRendeles", &TStatisztika::elmaradtRendeles},
    }};

// Places by their role in the world, not by their names, which may repeat.
inline constexpr std::array<std::string_view, 4> cHelyKulcsok{"seholsem", "uzlet", "pince",
                                                              "szakbolt"};

// Const for a const world.
template <class TV> auto Helyek(TV& v) {
  using THelyT = std::conditional_t<std::is_const_v<TV>, const THely, THely>;
  return std::array<THelyT*, 4>{v.gSeholsem.get(), v.gUzlet.get(), v.gPince.get(),
                                v.gSzakbolt.get()};
}

inline std::string_view HelyKulcs(const TVilag& v, const THely& hely) {
  const auto helyek = Helyek(v);
  for (std::size_t i = 0; i < helyek.size(); ++i)
    if (helyek[i] == &hely)
      return cHelyKulcsok[i];
  return cHelyKulcsok[0];
}

// The place of that role, or null.
inline THely* HelyKulcsbol(TVilag& v, std::string_view kulcs) {
  const auto helyek = Helyek(v);
  for (std::size_t i = 0; i < helyek.size(); ++i)
    if (cHelyKulcsok[i] == kulcs)
      return helyek[i];
  return nullptr;
}
