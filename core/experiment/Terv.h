#pragma once

// An experiment worked out before it runs: the combinations of the varied
// settings with the settings each plays, and the games a shard of it plays
// (--shard I/K: the games whose index modulo K is I). Running it plays those
// games on worker threads and hands their CSV rows over in game order.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/experiment/Kiserlet.h"

struct TSzelet {
  std::uint64_t index = 0; // I, below szam
  std::uint64_t szam = 1;  // K, at least 1
};

class TTerv {
public:
  // None, with the reason in `hiba`, when the experiment cannot run: two
  // values a setting keeps alike, more than cMaxKombinacio combinations,
  // more games than a 64-bit count holds, or a setting refused.
  static std::optional<TTerv> Keszit(const TKiserlet& kiserlet, TSzelet szelet, std::string& hiba);

  // A bound on the combinations, each of which keeps its settings in memory.
  static constexpr std::size_t cMaxKombinacio = 100000;

  std::uint64_t JatekSzam() const { return FDb; } // games of the shard
  // The index in the whole experiment of the shard's game j.
  std::uint64_t Index(std::uint64_t j) const;
  const TKiserlet& Kiserlet() const { return FKiserlet; }
  const std::vector<TKombinacio>& Kombinaciok() const { return FKombinaciok; }
  // The settings a combination's games start from.
  const TBeallitasTar& Beallitasok(std::size_t kombinacio) const {
    return FBeallitasok[kombinacio];
  }

  // Plays game `index` of the whole experiment (below games per combination
  // times combinations), alone, on any thread; none only when cancelled.
  std::optional<TEredmeny> Jatek(std::uint64_t index, TVezerlo* vezerlo = nullptr) const;
  std::string CsvFejlec() const;
  // The game's CSV row, with its line end: the runner's bytes.
  std::string CsvSor(const TEredmeny& eredmeny) const;
  // Plays the shard's games on `szalak` threads (at least 1); `sor` gets each
  // game's CSV row in game order, `halad` the games done now and then.
  // Returns the summary table.
  std::string Futtat(unsigned szalak, const std::function<void(const std::string&)>& sor,
                     const std::function<void(std::uint64_t)>& halad) const;

private:
  TTerv() = default;

  TKiserlet FKiserlet;
  TSzelet FSzelet;
  std::vector<TKombinacio> FKombinaciok;
  std::vector<TBeallitasTar> FBeallitasok; // one per combination
  std::uint64_t FDb = 0;
};
