#pragma once

// What must hold for a game, whatever the settings and the rolls: checked by
// the soak test and the game fuzzer after every command, and by the loader
// before a saved game replaces anything, so it reports instead of asserting.
// The reports are Hungarian, since the loader shows them to the user.

#include <deque>
#include <string>
#include <string_view>

#include "core/settings/Beallitasok.h"

class TNaploSorok;
class TSzimulacio;
struct TVilag;

// The first rule the world breaks, or empty when all hold.
std::string VilagHiba(const TVilag& vilag);

// The first rule the log's lines break for the log mode, or empty.
std::string NaploHiba(const std::deque<std::string>& sorok, TNaploMod mod);

// The same for a log kept by index: its distinct lines, and an index that
// names none.
std::string NaploHiba(const TNaploSorok& sorok, TNaploMod mod);

// A line the log would never hold (longer than 95 characters), or empty.
std::string SorHiba(std::string_view sor);

class TInvariansok {
public:
  // Every line the log hands its view.
  void SorJott(std::string_view sor);
  // The lines gathered as the runner prints them ("\n"-ended), the message
  // boxes' among them, which are no log lines; empties it.
  void Kimenet(std::string& kimenet);

  // The first rule broken since the last call, or empty when all hold.
  // `mod` is the log mode the game runs with.
  std::string Hiba(const TSzimulacio& szimulacio, TNaploMod mod);

private:
  std::string FSorHiba;
};
