#pragma once

// Saving a running game to a file and resuming one, for both programs.
// Saving writes through TFajlIro, so a failed save never leaves half a file
// nor harms the one it replaces. Loading reads and checks the whole file before it changes
// anything; a failed load leaves the game, the settings and the random
// source as they were. Failures come as Hungarian messages naming the file.

#include <filesystem>
#include <optional>
#include <string>

class IIrhatoBeallitasok;
class TGeneratorRandom;
class TSzimulacio;
struct TMentettJatek;

inline constexpr const char* cMentesKiterjesztes = ".vinkor";

class TMentes {
public:
  // All three must outlive this.
  TMentes(TSzimulacio& szimulacio, IIrhatoBeallitasok& beallitasok, TGeneratorRandom& random);

  // False with the reason while no game runs or the file cannot be written.
  bool Ment(const std::filesystem::path& fajl, std::string& hiba) const;
  // False with the reason while a game runs or the file holds no game that
  // can be resumed.
  bool Betolt(const std::filesystem::path& fajl, std::string& hiba);
  // Puts a checked saved game in place of the idle program's state.
  void Folytat(TMentettJatek jatek);

private:
  TSzimulacio& FSzimulacio;
  IIrhatoBeallitasok& FBeallitasok;
  TGeneratorRandom& FRandom;
};

// The whole file, or nothing (errno telling why) when it cannot be read. A
// folder opens but does not read, so the read itself is checked.
std::optional<std::string> FajlTartalom(const std::filesystem::path& fajl);
