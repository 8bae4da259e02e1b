#pragma once

// What a front-end shows of a game, read as plain values: the log's lines,
// the status, the panes and the four lists, the info texts of a list row's
// object, of the objects the info windows follow and of the inspector, the
// chart's series, and the picture of the world. Reading changes nothing; a
// window or a page asks when it paints. The desktop program, vinkor-sim and
// the web page all read through this.

#include <cstdint>
#include <string>
#include <vector>

#include "core/control/InfoAblakok.h"
#include "core/control/Nezetek.h"
#include "core/scene/Jelenet.h"
#include "core/series/VodrosSorozat.h"

class TSzimulacio;

// The main window's four lists.
enum class TLista { Tennivalok, Vendegek, Borok, Kellekek };

class TOlvaso {
public:
  // Both must outlive the reader; without a series the chart's is empty.
  TOlvaso(const TSzimulacio& szimulacio, const TVodrosSorozat& sorozat)
      : FSzimulacio(szimulacio), FSorozat(&sorozat) {}
  explicit TOlvaso(const TSzimulacio& szimulacio) : FSzimulacio(szimulacio) {}

  bool Fut() const;
  std::string Statusz() const; // status panel 0

  // The log's kept lines, oldest first; an index outside gives "".
  int NaploSorSzam() const;
  std::string NaploSor(int index) const;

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
  // game follows them; empty once the window has been emptied.
  TTennivaloKep TennivaloAblak() const;
  TDologKep DologAblak() const;
  TVendegKep VendegAblak() const;

  // The chart's buckets, the steps a full bucket covers, and a number that
  // grows at every change of the series.
  std::vector<TVodor> Vodrok() const;
  std::int64_t VodorSzelesseg() const;
  std::uint64_t SorozatValtozat() const;

  // The picture of the world, for a painter to draw.
  TJelenet Jelenet() const;

private:
  const std::vector<std::string>& Lista(TLista lista) const;

  const TSzimulacio& FSzimulacio;
  const TVodrosSorozat* FSorozat = nullptr; // not owned
};
