#pragma once

// What the windows show of a game, as plain values: the control writes them
// as the game goes and the reader alone reads them. Each part has a number
// that grows whenever it changes, so whoever shows it repaints only then.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "core/control/InfoAblakok.h"
#include "core/control/Panelek.h"

// The event log's list. Its rows are the log's own lines; this keeps the top
// row, the lines dropped since the log was last emptied, and gathers the
// lines as the runner prints them while asked to.
struct TNaploKep {
  void SorHozzaad(const std::string& sor) {
    ++valtozat;
    if (gyujt)
      Hozzafuz(sor);
  }
  void ElsoTorol() {
    ++elvetett;
    ++valtozat;
  }
  void Torol() {
    felsoSor = 0;
    elvetett = 0;
    ++torlesek;
    ++valtozat;
  }
  void Hozzafuz(std::string_view sor) {
    kimenet.append(sor);
    kimenet.push_back('\n');
  }

  int felsoSor = 0; // 0-based row shown at the top
  std::uint64_t elvetett = 0;
  std::uint64_t torlesek = 0; // times the log was emptied
  std::uint64_t valtozat = 0;
  bool gyujt = false;
  // The lines gathered since they were last taken, each ended by "\n".
  std::string kimenet;
};

// An info window: whether it shows, and what it shows.
template <class TKep> struct TInfoKep {
  void Kiir(const TKep& uj) {
    kep = uj;
    ++valtozat;
  }
  void Megjelenit() {
    latszik = true;
    ++valtozat;
  }
  void Bezar() {
    latszik = false;
    ++valtozat;
  }

  TKep kep;
  bool latszik = false;
  std::uint64_t valtozat = 0;
};

// The main window's commands, each offered (shown and enabled) or not.
struct TParancsok {
  bool elindit = true;
  bool beallitasok = true;
  bool kilep = true;
  bool betolt = true;
  bool leptet = false;
  bool leallit = false;
  bool ment = false;
  bool folyamatos = false; // continuous stepping and its speed

  friend bool operator==(const TParancsok&, const TParancsok&) = default;
};

// The commands offered while a game runs, or while none does.
TParancsok Parancsok(bool fut);

struct TKepernyo {
  // Queues a message box (OK only); like a modal box, it stops continuous
  // stepping. The runner prints it as "MSG: " + its text.
  void Uzenet(const std::string& szoveg);

  // Status panel 0: one of the control's texts, which live as long as it does.
  std::string_view statusz = "Aktuális állapot";
  TParancsok parancsok;
  bool bezarva = false; // the main window has closed, ending the program
  bool folyamatos = false;
  std::deque<std::string> uzenetek; // the front one shows until answered
  TPanelForras panelek;             // empty while no game runs
  std::uint64_t panelValtozat = 0;
  TNaploKep naplo;
  TInfoKep<TTennivaloKep> tennivalo;
  TInfoKep<TDologKep> dolog;
  TInfoKep<TVendegKep> vendeg;
  TInfoKep<TEllenorAblakKep> ellenor;
};
