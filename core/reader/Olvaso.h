#pragma once

// What a front-end shows of a game, read as plain values: the log's lines,
// the status, the commands offered, the message boxes, the panes and the four
// lists, the info texts of a list row's object, of the objects the info
// windows follow and of the inspector, the settings, the chart's series, and
// the picture of the world. Reading changes nothing; a window or a page asks
// when it paints. The desktop program, vinkor-sim and the web page learn
// what to show through this alone.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/control/InfoAblakok.h"
#include "core/control/Kepernyo.h"
#include "core/control/Panelek.h"
#include "core/scene/Jelenet.h"
#include "core/series/Minta.h"
#include "core/series/VodrosSorozat.h"

class TBeallitasTar;
class TMunkamenet;
class TNaploSorok;
class TSzimulacio;
struct TStatisztika;
struct TVilag;

// The main window's four lists.
enum class TLista { Tennivalok, Vendegek, Borok, Kellekek };

// The four info windows.
enum class TInfo { Tennivalo, Dolog, Vendeg, Ellenor };

// Numbers that grow whenever what a front-end shows of them has changed:
// it repaints a part only when its number moved since it last painted it.
struct TValtozatok {
  std::uint64_t naplo = 0;   // the log's lines or its top row
  std::uint64_t panelek = 0; // the panes and the four lists
  std::uint64_t ablakok = 0; // an info window's texts, or whether it shows
  std::uint64_t sorozat = 0; // the chart's series

  friend bool operator==(const TValtozatok&, const TValtozatok&) = default;
};

class TOlvaso {
public:
  // The session must outlive the reader.
  explicit TOlvaso(const TMunkamenet& menet);

  bool Fut() const;
  std::string Statusz() const;    // status panel 0
  TParancsok Parancsok() const;   // the commands offered now
  std::int64_t LepesSzam() const; // steps of the current or the last game
  TValtozatok Valtozatok() const;

  // Message boxes (OK only) in the order raised; the front one shows until
  // it is answered (TMunkamenet::UzenetNyugtaz).
  bool VanUzenet() const;
  const std::string& Uzenet() const; // the front one; only while VanUzenet()
  // The program should end.
  bool Kilepett() const;
  // The settings the next Start takes, and one by its control name: a text
  // field's text, or a radio button's "1" or "0"; "" for an unknown name.
  const TBeallitasTar& Beallitasok() const;
  std::string Beallitas(std::string_view nev) const;
  // The lines gathered as vinkor-sim prints them (TMunkamenet::SetKimenet).
  const std::string& Kimenet() const;

  // The log's kept lines, oldest first; an index outside gives "".
  const TNaploSorok& NaploSorok() const;
  int NaploSorSzam() const;
  std::string NaploSor(int index) const;
  // The line the desktop's list shows at its top: it scrolls to keep the
  // newest lines in sight.
  int NaploFelso() const;
  // Where a line stays, for a view that marks one: line i of the log is
  // line NaploElvetett() + i since the log was last emptied, which was the
  // NaploTorlesek()-th time.
  std::uint64_t NaploElvetett() const;
  std::uint64_t NaploTorlesek() const;

  // The panes' values; empty while no game runs.
  TPanelek Panelek() const;
  // A list's rows; an index outside gives "".
  int SorSzam(TLista lista) const;
  std::string Sor(TLista lista, int index) const;
  std::vector<std::string> Sorok(TLista lista) const;

  // What a press on a list's row would show in its info window; empty
  // where the row names no object.
  TTennivaloKep TennivaloInfo(int sor) const;
  TDologKep BorInfo(int sor) const;
  TDologKep KellekInfo(int sor) const;
  TVendegKep VendegInfo(int sor) const;
  // The inspector's name, place and mood; empty while no game runs.
  TEllenorKep EllenorInfo() const;

  // The info windows' texts: of the objects the last presses chose, as the
  // game follows them; empty once the window has been emptied. Whether a
  // window shows, and the inspector's window as last written.
  TTennivaloKep TennivaloAblak() const;
  TDologKep DologAblak() const;
  TVendegKep VendegAblak() const;
  TEllenorAblakKep EllenorAblak() const;
  bool Latszik(TInfo info) const;

  // Whether continuous stepping is on (the status bar says so meanwhile).
  bool Folyamatos() const;

  // The chart's series, its buckets, the steps a full bucket covers, and a
  // number that grows at every change of the series.
  const TVodrosSorozat& Sorozat() const;
  std::vector<TVodor> Vodrok() const;
  std::int64_t VodorSzelesseg() const;
  std::uint64_t SorozatValtozat() const;
  // The chart's titles of its axes, lines and marks.
  const TGrafikonFeliratok& GrafikonFeliratok() const;

  // The picture of the world, for a painter to draw.
  TJelenet Jelenet() const;
  // The running game's world, for the runner's state file; null while idle.
  const TVilag* Vilag() const;
  // What the current or the last game has done, the draws a replay has
  // left, and the game control, for the checks of the game's rules.
  const TStatisztika& Statisztika() const;
  std::size_t MaradtDobas() const;
  const TSzimulacio& Szimulacio() const { return FSzimulacio; }

private:
  const std::vector<std::string>& Lista(TLista lista) const;

  const TMunkamenet& FMenet;
  const TSzimulacio& FSzimulacio;
  const TKepernyo& FKepernyo;
  const TVodrosSorozat& FSorozat;
};
