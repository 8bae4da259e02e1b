#pragma once

// What the simulation control shows, as small interfaces that the control's
// headless stand-ins implement; a front-end reads what they keep.

#include <string>
#include <vector>

// The values of the main window's winemaker and bar panes.
struct TPanelek {
  std::string bNev, bHolvan, bPenz, bCsinal, bLepes;
  std::string uNev, uNyitva, ellenor, uvSzam;
  std::vector<std::string> tennivalok, vendegek, borok, kellekek;

  friend bool operator==(const TPanelek&, const TPanelek&) = default;
};

class TPanelForras;

// The main window.
class IFoNezet {
public:
  virtual ~IFoNezet() = default;
  virtual void SetStatusz(const std::string& szoveg) = 0; // status panel 0
  virtual void Uzenet(const std::string& szoveg) = 0;     // modal information box, OK only
  // The pane values have changed. A view that shows them reads
  // forras.Panelek(), now or when it next paints; the source lives as long as
  // the simulation and is empty while no game runs.
  virtual void PanelekValtoztak(const TPanelForras& forras) = 0;
  virtual void PanelekUrit() = 0;
  // Switches the commands to the running or the idle state; running puts the
  // keyboard focus on "Léptet".
  virtual void ParancsAllapot(bool fut) = 0;
  virtual void Bezar() = 0; // closes the main window, ending the program
};

// The event log's view. Rows mirror the log's lines.
class INaploNezet {
public:
  virtual ~INaploNezet() = default;
  virtual void SorHozzaad(const std::string& sor) = 0;
  virtual void ElsoTorol() = 0; // removes the oldest row
  virtual void Torol() = 0;
  virtual void SetFelsoSor(int sor) = 0; // 0-based row shown at the top
};

class ITennivaloAblak;
class IDologAblak;
class IVendegAblak;
class IEllenorAblak;

// The views a game control shows itself in.
struct TAblakok {
  IFoNezet& fo;
  INaploNezet& naplo;
  ITennivaloAblak& tennivalo;
  IDologAblak& dolog;
  IVendegAblak& vendeg;
  IEllenorAblak& ellenor;
};
