#pragma once

// Told of every game's start (a resumed game's too) and of every step,
// after the step's phases and before the panes are refreshed or the game is
// ended, so that nothing a step did is missed, the step that ends the game
// included.

struct TStatisztika;
struct TVilag;

class ILepesFigyelo {
public:
  virtual ~ILepesFigyelo() = default;
  virtual void Indult(const TVilag& vilag, const TStatisztika& statisztika) = 0;
  virtual void Lepett(const TVilag& vilag, const TStatisztika& statisztika) = 0;
};
