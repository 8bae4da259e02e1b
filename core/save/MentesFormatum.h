#pragma once

// The saved game as one JSON document: the settings as the dialog holds
// them, the random source's state, the status, the step number, the step
// counters, the event log and the world. Places are named by their role ("uzlet", "pince",
// "szakbolt", "seholsem"), guests by their names, which a roster never
// repeats.

#include <array>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/control/Statisztika.h"
#include "core/model/Random.h"
#include "core/model/Vilag.h"
#include "core/settings/Beallitasok.h"

class TSzimulacio;

inline constexpr std::string_view cMentesFormatum = "vinkor-mentes";
inline constexpr int cMentesVerzio = 1;

enum class TMentesHibaFajta { NemMentes, Ujabb, Serult };

// Why a text is not a game this program can resume; what() says it in
// Hungarian, with the path of the offending value where there is one.
class TMentesHiba : public std::runtime_error {
public:
  TMentesHiba(TMentesHibaFajta fajta, const std::string& ok)
      : std::runtime_error(ok), FFajta(fajta) {}
  TMentesHibaFajta Fajta() const { return FFajta; }

private:
  TMentesHibaFajta FFajta;
};

// Everything a saved game holds, checked and ready to replace the current one.
struct TMentettJatek {
  std::array<std::string, cBeallitasok.size()> beallitasok; // by cBeallitasok's order
  TNaploMod naploMod = nmOldal;
  TGeneratorRandom::TAllapot veletlen;
  std::string statusz;
  std::int64_t lepes = 0; // 0 for a file saved before steps were counted
  TStatisztika statisztika;
  std::deque<std::string> naplo;
  std::unique_ptr<TVilag> vilag;
};

// The running game as the document's text; without the log's lines (an
// empty "naplo") for a front-end that keeps them apart. Throws TMentesHiba
// (Serult) when a text of the game is not valid UTF-8 and so cannot be written.
std::string MentesSzoveg(const TSzimulacio& szimulacio, const TGeneratorRandom::TAllapot& veletlen,
                         bool naploval = true);

// Reads a document and checks every rule a game keeps before building its
// world; throws TMentesHiba for anything it cannot resume.
TMentettJatek MentesOlvas(std::string_view szoveg);
