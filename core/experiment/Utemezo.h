#pragma once

// Plays many independent games on worker threads and hands their results
// over in a fixed order, whatever the number of threads. A game shares
// nothing mutable with another; only finished results cross threads.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/experiment/Kiserlet.h"
#include "core/experiment/Vezerlo.h"

struct TUtemezes {
  std::uint64_t db = 0; // games 0..db-1
  unsigned szalak = 1;  // worker threads, at least 1
  // Plays one, on the workers; none only for a game left when cancelled.
  std::function<std::optional<TEredmeny>(std::uint64_t)> jatek;
  std::function<void(const TEredmeny&)> kesz;    // in game order, on the calling thread
  std::function<void(std::uint64_t)> halad = {}; // games done so far, now and then
  TVezerlo* vezerlo = nullptr;                   // pause and cancel, or none
};

// Returns when every game is handed over, or when cancelled once the games
// in play have stopped, with the finished ones handed over. An exception thrown by a game
// stops the others from starting and is rethrown here.
void Utemez(const TUtemezes& utemezes);
