#pragma once

// The experiment's summary: per combination, how many games, what share of
// them ended by itself, how many steps those took (median and 90th
// percentile) and the mean final money of the winemaker. Also the progress
// line shown while an experiment runs.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/experiment/Kiserlet.h"

// The p-th percentile (0..100) of `db` > 0 sorted values, the i-th read as
// `ertek(i)`, interpolated linearly between the closest ranks.
template <class F> double RendezettPercentilis(std::size_t db, double p, F ertek) {
  const double hely = p / 100 * static_cast<double>(db - 1);
  const auto also = static_cast<std::size_t>(std::floor(hely));
  const std::size_t felso = std::min(also + 1, db - 1);
  const double tort = hely - static_cast<double>(also);
  return ertek(also) + tort * (ertek(felso) - ertek(also));
}

// The p-th percentile (0..100) of the values, interpolated linearly between
// the closest ranks; none for no values. Sorts `ertekek`.
std::optional<double> Percentilis(std::vector<std::uint64_t>& ertekek, double p);

struct TOsszegzes {
  std::uint64_t jatek = 0;
  std::uint64_t elutasitott = 0;   // Start refused
  std::optional<double> vegeArany; // ended by itself, of all games; none without games
  std::optional<double> median;    // steps of those that ended by itself
  std::optional<double> p90;
  std::optional<double> atlagPenz; // the winemaker's, over the games that started
};

// Gathers one combination's games, in any order.
class TOsszegzo {
public:
  void Hozzaad(const TEredmeny& eredmeny);
  TOsszegzes Osszegzes() const;

private:
  std::uint64_t FJatek = 0;
  std::uint64_t FElutasitott = 0;
  std::vector<std::uint64_t> FVegeLepesek;
  double FPenzOsszeg = 0;
};

// The summary table with a header line; one line per combination, the
// varied values first. Columns are aligned by characters.
std::string OsszegzesTabla(const std::vector<TValtozo>& valtozok,
                           const std::vector<TKombinacio>& kombinaciok,
                           const std::vector<TOsszegzes>& osszegzesek);

// "12/400 játék, 35.2 játék/s, hátra 0:11": done of all, the rate so far and
// the time left at that rate.
std::string HaladasSor(std::uint64_t kesz, std::uint64_t osszes, double masodperc);
