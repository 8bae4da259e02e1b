#pragma once

// Saving a running game to a file and resuming one, for both programs.
// Saving writes through TFajlIro, so a failed save never leaves half a file
// nor harms the one it replaces. Loading reads and checks the whole file before it changes
// anything; a failed load leaves the game, the settings and the random
// source as they were. A loaded game's settings are the game's: a front-end
// hands them to its settings dialog. Failures come as Hungarian messages naming the file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class TGeneratorRandom;
class TNaploSorok;
class TSzimulacio;
struct TMentettJatek;

inline constexpr const char* cMentesKiterjesztes = ".vinkor";

class TMentes {
public:
  // Both must outlive this.
  TMentes(TSzimulacio& szimulacio, TGeneratorRandom& random);

  // False with the reason while no game runs or the file cannot be written.
  bool Ment(const std::filesystem::path& fajl, std::string& hiba) const;
  // The running game's document, for a front-end that writes it itself
  // (without the log's lines for one that keeps them apart); false with the
  // reason, naming `fajl`, as Ment gives it.
  bool Szoveg(const std::string& fajl, std::string& szoveg, std::string& hiba,
              bool naploval = true) const;
  // False with the reason while a game runs or the file holds no game that
  // can be resumed.
  bool Betolt(const std::filesystem::path& fajl, std::string& hiba);
  // As Betolt, from a document read elsewhere; `fajl` names it in messages.
  bool BetoltSzoveg(std::string_view szoveg, const std::string& fajl, std::string& hiba);
  // As BetoltSzoveg, from a document saved without its log's lines and the
  // lines apart, each ended by '\n', so that a long log costs no JSON.
  bool BetoltNaploval(std::string_view szoveg, std::string_view sorok, const std::string& fajl,
                      std::string& hiba);
  // As BetoltSzoveg, from a document saved without its log's lines and the
  // log as a front-end kept it by index, so that a long log comes back at
  // four bytes a line, without a text of it.
  bool BetoltSorokkal(std::string_view szoveg, TNaploSorok sorok, const std::string& fajl,
                      std::string& hiba);
  // Puts a checked saved game in place of the idle program's state.
  void Folytat(TMentettJatek jatek);

private:
  void Folytat(TMentettJatek jatek, TNaploSorok naplo);

  TSzimulacio& FSzimulacio;
  TGeneratorRandom& FRandom;
};

// The whole file, or nothing (errno telling why) when it cannot be read. A
// folder opens but does not read, so the read itself is checked.
std::optional<std::string> FajlTartalom(const std::filesystem::path& fajl);
