#pragma once

// The recorder: turns every step of a game into a sample and hands it on,
// to the chart's bucketed series or to the runner's CSV.

#include <cstdint>
#include <functional>

#include "core/control/LepesFigyelo.h"
#include "core/control/Statisztika.h"
#include "core/series/Minta.h"

class TFelvevo final : public ILepesFigyelo {
public:
  using TCel = std::function<void(const TMinta&)>;

  // Indult hands on step 0 and calls the start hook first.
  TFelvevo(TCel cel, std::function<void()> indulaskor = {});

  void Indult(const TVilag& vilag, const TStatisztika& statisztika) override;
  void Lepett(const TVilag& vilag, const TStatisztika& statisztika) override;

  std::int64_t Lepes() const { return FLepes; } // steps of the current or last game

private:
  TCel FCel;
  std::function<void()> FIndulaskor;
  std::int64_t FLepes = 0;
  TStatisztika FElozo;
};
