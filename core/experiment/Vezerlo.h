#pragma once

// Pause and cancel of a running experiment, set from any thread and obeyed
// by its workers between games and between slices of a game.

#include <condition_variable>
#include <mutex>

class TVezerlo {
public:
  void Szunet();
  void Folytat();
  // For good: paused workers wake and stop.
  void Megszakit();

  bool Szunetel() const;
  bool Megszakitva() const;

  // Waits while paused; false once cancelled.
  bool Tovabb();

private:
  mutable std::mutex FZar;
  std::condition_variable FValt;
  bool FSzunet = false;
  bool FMegszakit = false;
};
