#pragma once

#include <string>
#include <vector>

struct TVilag;

// The values of the main window's winemaker and bar panes.
struct TPanelek {
  std::string bNev, bHolvan, bPenz, bCsinal, bLepes;
  std::string uNev, uNyitva, ellenor, uvSzam;
  std::vector<std::string> tennivalok, vendegek, borok, kellekek;

  friend bool operator==(const TPanelek&, const TPanelek&) = default;
};

// The winemaker pane's text of an activity code ("Pihizik..." and the like).
const char* TevekenysegSzoveg(int kod);

// Rewrites `panelek` with the main window's pane values for a running game.
// `vendegSzam` is the guest-count setting's text, which the bar pane shows as
// its places. The lines keep their storage from one refresh to the next, so
// a refresh of the same game allocates next to nothing.
void PanelekKiszamol(const TVilag& vilag, const std::string& vendegSzam, TPanelek& panelek);

// The pane values of the running game for the views that show them, computed
// at the first ask after a change and kept until the next one, so a step that
// no view looks at costs nothing here.
class TPanelForras {
public:
  // The world whose values are asked for from now on, and the text of its
  // guest-count setting; nullptr while idle.
  void SetVilag(const TVilag* vilag, std::string vendegSzam = {});
  void Valtozott() { FElavult = true; }

  // Empty while no game runs.
  const TPanelek& Panelek() const;

private:
  const TVilag* FVilag = nullptr;
  std::string FVendegSzam;
  mutable TPanelek FPanelek;
  mutable bool FElavult = true;
};
