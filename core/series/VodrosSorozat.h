#pragma once

// A game's samples for the chart, in a bounded number of buckets. While the
// buckets are few each holds one step; when they would exceed their limit,
// neighbours merge pairwise and every bucket covers twice as many steps.
// A bucket keeps each quantity's minimum and maximum, so no peak is lost.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/series/Minta.h"

struct TVodor {
  std::int64_t tol = 0, ig = 0; // first and last step
  std::array<std::int64_t, cMennyisegSzam> min{}, max{};
  std::array<std::int64_t, 3> ellenorzesek{}; // by TEllenorzesFajta
};

inline constexpr int cVodorMax = 512;

class TVodrosSorozat {
public:
  explicit TVodrosSorozat(int vodorMax = cVodorMax); // at least 2

  void Torol();
  void Hozzaad(const TMinta& minta);

  const std::vector<TVodor>& Vodrok() const { return FVodrok; }
  std::int64_t Szelesseg() const { return FSzelesseg; } // steps a full bucket covers
  // Grows at every change; a view redraws only when it has moved.
  std::uint64_t Valtozat() const { return FValtozat; }

private:
  void Osszevon();

  std::size_t FVodorMax;
  std::int64_t FSzelesseg = 1;
  std::uint64_t FValtozat = 0;
  std::vector<TVodor> FVodrok;
};

// Header line, then one row per bucket: its steps, each quantity's minimum
// and maximum, and its inspections by outcome.
std::string VodrokCsv(const TVodrosSorozat& sorozat);
