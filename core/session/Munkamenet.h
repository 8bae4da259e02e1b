#pragma once

// One game session: everything a front-end drives. It owns the game's
// control, the plain value of what the windows show, the random source, the
// settings, the chart's series, save and load, and the runner's transcript.
// A front-end gives it commands only and, after each, reads what to show
// through a TOlvaso, repainting what the numbers of TOlvaso::Valtozatok()
// say has changed; the session calls no front-end.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/control/Kepernyo.h"
#include "core/control/Statisztika.h"
#include "core/control/Szimulacio.h"
#include "core/model/Random.h"
#include "core/save/Mentes.h"
#include "core/scene/Jelenet.h"
#include "core/series/Felvevo.h"
#include "core/series/VodrosSorozat.h"
#include "core/settings/Beallitasok.h"

class TCsvIro;
struct TVilag;

class TMunkamenet {
public:
  TMunkamenet();                           // clock-seeded draws
  explicit TMunkamenet(std::uint64_t mag); // the draws of `vinkor-sim --seed mag`
  // Replays chosen draws (see TScriptedRandom); such a session neither saves
  // nor loads a game, whose draws are a generator's.
  explicit TMunkamenet(std::vector<std::uint64_t> dobasok);
  TMunkamenet(const TMunkamenet&) = delete;
  TMunkamenet& operator=(const TMunkamenet&) = delete;
  ~TMunkamenet();

  // An unsigned 64-bit decimal seed, or "" for the clock; false (nothing
  // changed) for another text or with replayed draws.
  bool MagBeallit(std::string_view mag);

  // The settings the next Start takes; refused (false) while a game runs.
  bool SetBeallitasok(const TBeallitasTar& beallitasok);
  // One setting by its control name, kept as the settings dialog keeps a
  // field once it is left (as `vinkor-sim --set`); false while a game runs,
  // or for a name or value the settings refuse.
  bool Beallit(std::string_view nev, std::string_view ertek);
  // The main window has appeared: the status bar shows the idle state.
  void Megjelent();

  // The commands of the main window. None acts while a message box waits
  // for its answer, nor where its button is not offered.
  void Elindit(); // a refused Start leaves its reason as a message box
  void Leptet();
  // Up to `n` steps, as many Leptet(); stops after a step that raised a
  // message box or ended the game. The steps done.
  std::uint64_t LeptetTobb(std::uint64_t n);
  void Leallit();
  void Kilep(); // the program should end: TOlvaso::Kilepett()
  // The settings dialog opens, and closes handing over what it holds.
  void BeallitasokNyit();
  void BeallitasokBezart(const TBeallitasTar& beallitasok);
  // A press on a row of a list: its info window follows that object.
  void TennivaloValaszt(int sor);
  void BorValaszt(int sor);
  void KellekValaszt(int sor);
  void VendegValaszt(int sor);
  // A click on a figure or a stock item of the picture of the world.
  void JelenetValaszt(const TJelenetCel& cel);
  // "Bezár" of an info window: "tennivalo", "dolog", "vendeg" or
  // "ellenor"; hidden, its object kept. False for another name.
  bool InfoBezar(std::string_view melyik);
  // Continuous stepping shows itself in the status bar while on. While it
  // runs, a log that keeps every line stops it with a message before the
  // lines would take `naploKorlat` bytes (0: no bound); stepping by hand
  // goes on regardless.
  void SetFolyamatos(bool be) { FKepernyo.folyamatos = be; }
  void SetNaploKorlat(std::uint64_t naploKorlat) { FNaploKorlat = naploKorlat; }

  // Answers the front message box (TOlvaso::Uzenet()): the game goes on
  // where it raised it.
  void UzenetNyugtaz();

  // The running game's `.vinkor` document; false with the reason (naming
  // `fajl`) while none runs or the draws are replayed.
  bool Ment(const std::filesystem::path& fajl, std::string& hiba) const;
  bool MentSzoveg(const std::string& fajl, std::string& szoveg, std::string& hiba,
                  bool naploval = true) const; // without the log's lines unless `naploval`
  // Resumes the game a document holds while none runs: settings, draws,
  // world, log and status as they were, the chart afresh from the loaded
  // point; false with the reason, and nothing changed.
  bool Betolt(const std::filesystem::path& fajl, std::string& hiba);
  bool BetoltSzoveg(std::string_view szoveg, const std::string& fajl, std::string& hiba);
  // From a document saved without its log's lines, and the lines apart, each
  // ended by '\n'.
  bool BetoltNaploval(std::string_view szoveg, std::string_view sorok, const std::string& fajl,
                      std::string& hiba);
  // From a document saved without its log's lines, and the log as a
  // front-end kept it by index (TNaploSorok::SzotarFelvesz, IndexFelvesz).
  bool BetoltSorokkal(std::string_view szoveg, TNaploSorok sorok, const std::string& fajl,
                      std::string& hiba);

  // While on, every event line and message box is gathered as `vinkor-sim`
  // prints it (a message box as "MSG: " + its text), one per "\n"-ended
  // line (TOlvaso::Kimenet()); the front-end takes them and empties the
  // text. A loaded game's lines are not gathered: the run that saved it
  // printed them.
  void SetKimenet(bool gyujt);
  void KimenetUrit() { FKepernyo.naplo.kimenet.clear(); }

  // The chart's series is recorded unless switched off (by a front-end
  // that shows no chart); `csv`, when given, gets every sample too and must
  // outlive the session or be unset.
  void SetSorozat(bool felvesz);
  void SetSorozatCsv(TCsvIro* csv);

  // A game no window shows leaves the status bar, the panes and the info
  // windows as they are after each step (the runner's); a quiet game also
  // formats no event line and records nothing (an experiment's). Either
  // runs the same.
  void SetNezetlen(bool nezetlen);
  void SetCsendes(bool csendes);

  // The tests' door for setting up a case in a running game's world.
  friend struct TMunkamenetAjto;

private:
  friend class TOlvaso;

  bool Fut() const { return FSzimulacio.Fut(); }
  bool VanUzenet() const { return !FKepernyo.uzenetek.empty(); }
  std::size_t MaradtDobas() const { return FDobasok ? FDobasok->Remaining() : 0; }
  const TBeallitasTar& Beallitasok() const { return FSzimulacio.GetBeallitasok(); }

  explicit TMunkamenet(TGeneratorRandom generator, std::unique_ptr<TScriptedRandom> dobasok);
  void Figyelo();
  void NaploKorlat();
  template <class TBetoltes> bool Gyujtes(TBetoltes betoltes, std::string& hiba);

  TGeneratorRandom FGenerator;
  std::unique_ptr<TScriptedRandom> FDobasok;
  TKepernyo FKepernyo;
  TSzimulacio FSzimulacio;
  TVodrosSorozat FSorozat;
  TCsvIro* FCsv = nullptr; // not owned
  bool FSorozatBe = true;
  bool FCsendes = false;
  std::uint64_t FNaploKorlat = 0;
  TFelvevo FFelvevo;
  TMentes FMentes;
};
