#pragma once

// What the world's operations come to. The step turns each into an event
// line. The values are the operations' documented codes; Kod gives one back
// as a number where a line or a test needs it.

#include <type_traits>

// Serving the first queued order.
enum class TKiszolgalasEredmeny : int {
  Torolve = -2,    // only orders whose guest had left: dropped unserved
  Nincs = -1,      // not in the bar, or no order queued
  Elutasitva = 1,  // the guest cannot pay or is drunk
  KevesBor = 2,    // the bar is short of the wine; a fetch is planned
  Kiszolgalva = 3, // poured and paid
};

// Fetching wine from the cellar, or shopping in the supply shop.
enum class TMunkaEredmeny : int {
  Torolve = -2, // the first such task was empty: dropped
  Nincs = -1,   // no such task queued
  Kesz = 1,
};

// A guest's tasting.
enum class TKostolasEredmeny : int {
  NemBorozo = -2, // the guest is not in a bar
  Kifogyott = -1, // the bar has none of that wine
  Sima = 1,
  Sajt = 2,
  Pohar = 3,  // a glass broken
  Terito = 4, // the tablecloth spilt on
};

// An inspection: the row of the inspector's table, by his mood and then by
// what he found (a drunk guest, a shortage, both or neither).
enum class TEllenorzesEredmeny : int {
  Kint = -1, // not in a bar: nothing inspected
  JokedvuReszegHiany = 1,
  JokedvuReszeg,
  JokedvuHiany,
  JokedvuRendben,
  HetkoznapiReszegHiany,
  HetkoznapiReszeg,
  HetkoznapiHiany,
  HetkoznapiRendben,
  RosszkedvuReszegHiany,
  RosszkedvuReszeg,
  RosszkedvuHiany,
  RosszkedvuRendben,
};

template <class E>
requires std::is_enum_v<E>
constexpr int Kod(E eredmeny) { return static_cast<int>(eredmeny); }
