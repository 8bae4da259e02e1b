/*
 * Moves a saved game between a file or a document and the running simulation. Saving turns the
 * running game into text through MentesSzoveg and writes it with AtomiIras; loading reads the text
 * through MentesOlvas and only then replaces the idle program's state. Every public method reports
 * failure as false plus a Hungarian message naming the file, and every TMentesHiba is turned into
 * such a message. Each load path first checks that no game runs, then that the document keeps its
 * rules, then that the log's lines do. Only after all of these does Folytat touch the random
 * source or the simulation, so a refused load changes neither.
 */
#include "core/save/Mentes.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/control/Szimulacio.h"
#include "core/file/FajlIro.h"
#include "core/invariants/Invariansok.h"
#include "core/save/MentesFormatum.h"

namespace {

// Shared by Betolt, which refuses before it reads the file, and Olvas, which every load path goes
// through.
constexpr const char* cFutBetoltes = "Futó játék mellett nem lehet betölteni; előbb állítsa le.";

// Each kind of TMentesHiba gets its own opening, followed by the file and the error's detail;
// Serult, and any value the switch does not name, falls through to the damaged-save message.
std::string HibaUzenet(const TMentesHiba& hiba, const std::string& fajl) {
  switch (hiba.Fajta()) {
  case TMentesHibaFajta::NemMentes:
    return "A fájl nem Vinkor-mentés: " + fajl + " (" + hiba.what() + ")";
  case TMentesHibaFajta::Ujabb:
    return "A mentés a Vinkor újabb változatával készült: " + fajl + " (" + hiba.what() + ")";
  case TMentesHibaFajta::Serult:
    break;
  }
  return "A mentés sérült: " + fajl + " (" + hiba.what() + ")";
}

// The game saved in `szoveg`; false with the message where none can be
// loaded now.
bool Olvas(bool fut, std::string_view szoveg, const std::string& fajl, TMentettJatek& jatek,
           std::string& hiba) {
  // Checked here as well, because BetoltSzoveg, BetoltNaploval and BetoltSorokkal reach this
  // without any earlier check.
  if (fut) {
    hiba = cFutBetoltes;
    return false;
  }
  try {
    // MentesOlvas either returns a fully checked game or throws, so jatek is assigned only on
    // success.
    jatek = MentesOlvas(szoveg);
    return true;
  } catch (const TMentesHiba& mentesHiba) {
    hiba = HibaUzenet(mentesHiba, fajl);
    return false;
  }
}

// False with the message where the log's lines break a rule.
bool NaploJo(const std::string& naploHiba, const std::string& fajl, std::string& hiba) {
  // An empty text from NaploHiba means the lines keep the rules; any other text is wrapped as a
  // damaged-save error, so it reads like the reader's own messages.
  if (naploHiba.empty())
    return true;
  hiba = HibaUzenet(TMentesHiba(TMentesHibaFajta::Serult, naploHiba), fajl);
  return false;
}

} // namespace

std::optional<std::string> FajlTartalom(const std::filesystem::path& fajl) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> be(std::fopen(fajl.c_str(), "rb"),
                                                           &std::fclose);
  if (!be)
    return std::nullopt;
  std::string tartalom;
  char puffer[4096];
  // fread returns 0 both at the end and on an error; ferror then tells the two apart, so a failed
  // read gives nullopt rather than a short or empty text.
  while (const std::size_t n = std::fread(puffer, 1, sizeof puffer, be.get()))
    tartalom.append(puffer, n);
  if (std::ferror(be.get()))
    return std::nullopt;
  return tartalom;
}

TMentes::TMentes(TSzimulacio& szimulacio, TGeneratorRandom& random)
    : FSzimulacio(szimulacio), FRandom(random) {}

bool TMentes::Ment(const std::filesystem::path& fajl, std::string& hiba) const {
  // The whole text is built first, so a game that cannot be turned into text writes nothing; a
  // write failure gets AtomiIras's own reason with the path.
  std::string szoveg;
  if (!Szoveg(fajl.string(), szoveg, hiba))
    return false;
  std::string ok;
  if (AtomiIras(fajl, szoveg, ok))
    return true;
  hiba = "A mentés nem sikerült: " + fajl.string() + " (" + ok + ")";
  return false;
}

bool TMentes::Szoveg(const std::string& fajl, std::string& szoveg, std::string& hiba,
                     bool naploval) const {
  // MentesSzoveg reads the running game's world, so it is called only while a game runs.
  if (!FSzimulacio.Fut()) {
    hiba = "Nincs futó játék, amit menteni lehetne.";
    return false;
  }
  try {
    // The random source's current state is stored with the game, so a resumed game continues from
    // the same state.
    szoveg = MentesSzoveg(FSzimulacio, FRandom.GetAllapot(), naploval);
    return true;
  } catch (const TMentesHiba& mentesHiba) {
    hiba = "A mentés nem sikerült: " + fajl + " (" + mentesHiba.what() + ")";
    return false;
  }
}

bool TMentes::Betolt(const std::filesystem::path& fajl, std::string& hiba) {
  if (FSzimulacio.Fut()) {
    hiba = cFutBetoltes;
    return false;
  }
  const std::optional<std::string> szoveg = FajlTartalom(fajl);
  if (!szoveg) {
    hiba = "A fájl nem olvasható: " + fajl.string() + " (" + Rendszerhiba() + ")";
    return false;
  }
  return BetoltSzoveg(*szoveg, fajl.string(), hiba);
}

bool TMentes::BetoltSzoveg(std::string_view szoveg, const std::string& fajl, std::string& hiba) {
  TMentettJatek jatek;
  if (!Olvas(FSzimulacio.Fut(), szoveg, fajl, jatek, hiba))
    return false;
  Folytat(std::move(jatek));
  return true;
}

bool TMentes::BetoltNaploval(std::string_view szoveg, std::string_view sorok,
                             const std::string& fajl, std::string& hiba) {
  TMentettJatek jatek;
  if (!Olvas(FSzimulacio.Fut(), szoveg, fajl, jatek, hiba))
    return false;
  // Splits at each '\n' and appends the pieces to whatever lines the document held; a final piece
  // needs no newline. For "a\nb\n", tol goes 0, 2, 4 and the loop stops at size 4, giving "a" and
  // "b" with no empty line after the last '\n'. For "a\n\nb" it gives "a", "" and "b".
  for (std::size_t tol = 0; tol < sorok.size();) {
    const std::size_t vege = std::min(sorok.find('\n', tol), sorok.size());
    jatek.naplo.emplace_back(sorok.substr(tol, vege - tol));
    tol = vege + 1;
  }
  // The lines are checked against the log mode only after joining, because MentesOlvas saw the
  // document's log without them.
  if (!NaploJo(NaploHiba(jatek.naplo, jatek.naploMod), fajl, hiba))
    return false;
  Folytat(std::move(jatek));
  return true;
}

bool TMentes::BetoltSorokkal(std::string_view szoveg, TNaploSorok sorok, const std::string& fajl,
                             std::string& hiba) {
  TMentettJatek jatek;
  if (!Olvas(FSzimulacio.Fut(), szoveg, fajl, jatek, hiba))
    return false;
  // A document that still holds its own lines would give two logs, so it is refused; otherwise the
  // kept lines are checked against the document's log mode.
  if (!NaploJo(jatek.naplo.empty() ? NaploHiba(sorok, jatek.naploMod)
                                   : "a napló sorai a dokumentumban is ott vannak",
               fajl, hiba))
    return false;
  Folytat(std::move(jatek), std::move(sorok));
  return true;
}

void TMentes::Folytat(TMentettJatek jatek) {
  TNaploSorok naplo(jatek.naplo, jatek.naploMod == nmOsszes);
  Folytat(std::move(jatek), std::move(naplo));
}

void TMentes::Folytat(TMentettJatek jatek, TNaploSorok naplo) {
  TBeallitasTar beallitasok;
  // Settings are rebuilt by index in cBeallitasok's order, each index cast to its TBeallitasKulcs,
  // and then the log mode is added; this is how the writer stored them.
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i)
    beallitasok.SetSzoveg(static_cast<TBeallitasKulcs>(i), jatek.beallitasok[i]);
  beallitasok.SetNaploMod(jatek.naploMod);
  // The random state is set before the simulation resumes, so the game's first draw after loading
  // comes from the saved state.
  FRandom.SetAllapot(jatek.veletlen);
  FSzimulacio.Folytat(beallitasok, std::move(jatek.vilag), std::move(naplo), jatek.statisztika,
                      jatek.lepes, jatek.statusz);
}
