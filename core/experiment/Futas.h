#pragma once

// An experiment running in the background for a window: the games played on
// worker threads, their rows taken in game order by polling, the progress,
// pause, resume and cancel. A cancelled run keeps the rows whole games gave.

#include <chrono>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/experiment/Terv.h"
#include "core/experiment/Vezerlo.h"

struct THaladas {
  std::uint64_t kesz = 0;   // games finished, in any order
  std::uint64_t osszes = 0; // games of the run
  double masodperc = 0;     // time spent running, pauses left out
  bool szunetel = false;
  bool vege = false;      // every row is handed over, or the run was cancelled
  bool reszleges = false; // cancelled before its last game
  std::string hiba;       // why a game failed, when one did

  double JatekPerMasodperc() const;
  // At the rate so far; none before the first game.
  std::optional<double> HatraMasodperc() const;
};

class TFutas {
public:
  // Starts the plan's games (its shard's) on `szalak` threads (at least 1) at once.
  TFutas(TTerv terv, unsigned szalak);
  // Cancels, and waits for the games in play to stop.
  ~TFutas();
  TFutas(const TFutas&) = delete;
  TFutas& operator=(const TFutas&) = delete;

  void Szunet();
  void Folytat();
  void Megszakit();

  THaladas Haladas() const;
  // The rows handed over since the last call, in game order.
  std::vector<TEredmeny> Atvesz();

private:
  using TOra = std::chrono::steady_clock;

  void Fut(unsigned szalak);
  double FutasIdo() const; // under the lock

  const TTerv FTerv;
  TVezerlo FVezerlo;
  mutable std::mutex FZar;
  std::vector<TEredmeny> FUj;
  std::uint64_t FKiadott = 0;
  THaladas FHaladas;
  TOra::time_point FKezdet = TOra::now();
  TOra::duration FSzunetek{};
  std::optional<TOra::time_point> FSzunetKezdet;
  std::optional<TOra::time_point> FVeg;
  std::thread FSzal;
};
