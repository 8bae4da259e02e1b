#pragma once

// The simulation control: the life of a game (Start, Step, Stop, Exit), the
// refresh of the main window and the info windows, and the presses on the
// main window's lists. It owns the game's world while a game runs and writes
// what the windows show into a plain value (TKepernyo) that it does not own.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/control/EsemenyNaplo.h"
#include "core/control/InfoAblakok.h"
#include "core/control/Lepes.h"
#include "core/control/Statisztika.h"
#include "core/model/Vilag.h"
#include "core/settings/Beallitasok.h"

class ILepesFigyelo;
struct TKepernyo;
template <class TKep> struct TInfoKep;
class TRandom;

// The game ends when the winemaker's money reaches this.
inline constexpr int cJatekVegePenz = 500000;

class TSzimulacio {
public:
  // The value must outlive the game control.
  TSzimulacio(TRandom& random, TKepernyo& kepernyo);
  ~TSzimulacio();

  // The settings the next Start takes, as the settings dialog hands them
  // over, and a running game's: they cannot change while it runs, so they
  // are refused then (false).
  bool SetBeallitasok(const TBeallitasTar& beallitasok);
  const TBeallitasTar& GetBeallitasok() const { return FBeallitasok; }

  bool Fut() const { return FVilag != nullptr; }
  // The step that made the winemaker rich has shown its message; Stop runs
  // once the message is answered (UzenetUtan), as it would after a modal box.
  bool VegeFuggo() const { return FVegeFuggo; }
  const TVilag* Vilag() const { return FVilag.get(); }
  TVilag* Vilag() { return FVilag.get(); }
  const TEsemenyNaplo& Naplo() const { return FNaplo; }
  std::string_view Statusz() const;
  // What the current or the last game has done; zero before the first Start.
  const TStatisztika& Statisztika() const { return FStatisztika; }
  // The steps the current or the last game has played: 0 at Start, one more
  // at every step; a resumed game counts on from its saved number.
  std::int64_t LepesSzam() const { return FLepesSzam; }
  // The game's last inspection since it started or resumed, for the scene.
  const std::optional<TEllenorzesKimenet>& UtolsoEllenorzes() const { return FUtolsoEllenorzes; }
  // The objects the info windows follow, for the reader.
  const TTennivaloInfo& TennivaloInfo() const { return FTennivaloInfo; }
  const TDologInfo& DologInfo() const { return FDologInfo; }
  const TVendegInfo& VendegInfo() const { return FVendegInfo; }

  // A quiet log formats and keeps no event line, for games that nobody reads;
  // the game runs the same.
  void SetNaploCsendes(bool csendes) { FNaplo.SetCsendes(csendes); }
  // A game nobody watches leaves the panes and the info windows as they are
  // after each step; the game runs the same.
  void SetNezetlen(bool nezetlen) { FNezetlen = nezetlen; }

  // The commands. Each does nothing where its button is not offered: Start,
  // Settings and Exit while idle, Step and Stop while a game runs (and not
  // while the game's end waits for its message to be answered).
  void Elindit();
  void Leptet();
  void Leallit();
  void Kilep();
  // The settings dialog opens, and closes handing over its settings.
  void BeallitasokNyit();
  void BeallitasokBezart(const TBeallitasTar& beallitasok);
  // A message box was answered: the game goes on where it showed.
  void UzenetUtan();
  // Resumes a saved game while none runs: its settings (which the next Start
  // takes too), world, log lines, counters, step number and status as they
  // were; the info windows start closed. The step watcher is told of it as
  // of a start.
  void Folytat(const TBeallitasTar& beallitasok, std::unique_ptr<TVilag> vilag, TNaploSorok naplo,
               const TStatisztika& statisztika, std::int64_t lepesSzam, const std::string& statusz);

  // A press on a line of the main window's lists; an index without an
  // object opens nothing.
  void TennivaloValaszt(int index);
  void BorValaszt(int index);
  void KellekValaszt(int index);
  void VendegValaszt(int index);
  // A guest by his roster position, in the bar or not; the inspector's
  // window while he is in the bar. For pictures that show persons without a
  // row.
  void NevsorVendegValaszt(int index);
  void EllenorValaszt();

  void SetStatusz(const std::string& szoveg);
  // At most one; it must outlive the game control or be unset first.
  void SetFigyelo(ILepesFigyelo* figyelo) { FFigyelo = figyelo; }

private:
  void BeallitasokRogzit();
  std::unique_ptr<TVilag> Epit() const;
  void Kever(std::vector<TSajat<TVendeg>>& vendegek) const;
  void Frissit();
  void Zar(const TVilag& vilag);
  void InfoAblakokBezar();
  // Sets one of the program's status texts, which live as long as it does,
  // without copying it.
  void SetAllandoStatusz(const std::string& szoveg);
  template <class TKep> void Megmutat(TInfoKep<TKep>& ablak);

  TBeallitasTar FBeallitasok;
  TRandom& FRandom;
  TKepernyo& FKepernyo;
  TEsemenyNaplo FNaplo;
  TTennivaloInfo FTennivaloInfo;
  TDologInfo FDologInfo;
  TVendegInfo FVendegInfo;
  TEllenorInfo FEllenorInfo;
  std::string FStatuszTar; // a status text given by others
  bool FNezetlen = false;
  bool FVegeFuggo = false;
  TStatisztika FStatisztika;
  std::int64_t FLepesSzam = 0;
  std::optional<TEllenorzesKimenet> FUtolsoEllenorzes;
  TIdotartamok FIdotartamok;
  std::unique_ptr<TVilag> FVilag;
  ILepesFigyelo* FFigyelo = nullptr; // not owned
};
