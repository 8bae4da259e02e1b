#pragma once

// The logic of the four info windows: which object each remembers and what it
// shows of it, written into the window's plain value (TInfoKep) that a
// front-end reads and only puts on screen.

#include <cstdint>
#include <string>
#include <vector>

class TTennivalo;
class TVinkor;
class TDolog;
class TVendeg;
class TEllenor;
class THely;
template <class TKep> struct TInfoKep;

// The task window's values; the flags lay it out by the task's kind.
struct TTennivaloKep {
  std::string nev, ido, vendeg;
  std::vector<std::string> lista;
  bool vendegEngedve = false; // "Vendég:" label
  bool bListLathato = false;  // "Borok listája:"
  bool kListLathato = false;  // "Kellékek listája:"
  bool kListEngedve = true;

  friend bool operator==(const TTennivaloKep&, const TTennivaloKep&) = default;
};

struct TDologKep {
  std::string nev, egyseg, ar, menny;

  friend bool operator==(const TDologKep&, const TDologKep&) = default;
};

struct TVendegKep {
  std::string nev, holvan, aszint, penz, allapot;

  friend bool operator==(const TVendegKep&, const TVendegKep&) = default;
};

// The inspector's name, place and mood.
struct TEllenorKep {
  std::string nev, holvan, hangulat;

  friend bool operator==(const TEllenorKep&, const TEllenorKep&) = default;
};

// What the inspector's window shows: his name, place and mood as last
// written, and the findings of his last inspection.
struct TEllenorAblakKep {
  std::string nev, holvan, hangulat, talalt, csinal;

  friend bool operator==(const TEllenorAblakKep&, const TEllenorAblakKep&) = default;
};

// What each info window shows of its object.
TTennivaloKep TennivaloKep(const TTennivalo& tennivalo);
TDologKep DologKep(const TDolog& dolog);
TVendegKep VendegKep(const TVendeg& vendeg, const THely& seholsem);
TEllenorKep EllenorKep(const TEllenor& ellenor);

// The task window. It remembers a task by its serial number too, so a task
// that has left the winemaker's list is never read, even when a new task
// takes its place in memory.
class TTennivaloInfo {
public:
  explicit TTennivaloInfo(TInfoKep<TTennivaloKep>& ablak) : FAblak(ablak) {}

  void SetTennivalo(const TTennivalo& tennivalo);
  void Urit();
  void UritHaNincs(const TVinkor& vinkor);
  void Frissit();
  // The remembered task's texts while it is still on the winemaker's list;
  // empty otherwise.
  TTennivaloKep Kep(const TVinkor& vinkor) const;

  TInfoKep<TTennivaloKep>& Ablak() const { return FAblak; }

private:
  TInfoKep<TTennivaloKep>& FAblak;
  const TTennivalo* FTennivalo = nullptr;
  std::uint64_t FAzonosito = 0;
};

// The wine-or-supply window. Stock items live until the game ends, and the
// game clears this window before it does.
class TDologInfo {
public:
  explicit TDologInfo(TInfoKep<TDologKep>& ablak) : FAblak(ablak) {}

  void SetDolog(const TDolog& dolog) { FDolog = &dolog; }
  void Urit();
  void Frissit();
  TDologKep Kep() const; // empty with no item

  TInfoKep<TDologKep>& Ablak() const { return FAblak; }

private:
  TInfoKep<TDologKep>& FAblak;
  const TDolog* FDolog = nullptr;
};

// The guest window. Guests live until the game ends, like stock items.
class TVendegInfo {
public:
  explicit TVendegInfo(TInfoKep<TVendegKep>& ablak) : FAblak(ablak) {}

  void SetVendeg(const TVendeg& vendeg) { FVendeg = &vendeg; }
  void Urit();
  void Frissit(const THely& seholsem);
  TVendegKep Kep(const THely& seholsem) const; // empty with no guest

  TInfoKep<TVendegKep>& Ablak() const { return FAblak; }

private:
  TInfoKep<TVendegKep>& FAblak;
  const TVendeg* FVendeg = nullptr;
};

// The inspector window: always the game's one inspector. His name never
// changes and his place and mood seldom do, so the window is written only
// when one of them has changed since it was last written.
class TEllenorInfo {
public:
  explicit TEllenorInfo(TInfoKep<TEllenorAblakKep>& ablak) : FAblak(ablak) {}

  void Urit(); // empties every field, leaves the window open
  void FrissitEllenor(const TEllenor& ellenor);
  // Shows the window; one that was hidden shows no findings yet.
  void Megjelenit();
  void SetEredmeny(const std::string& talalt, const std::string& csinal);

  TInfoKep<TEllenorAblakKep>& Ablak() const { return FAblak; }

private:
  TInfoKep<TEllenorAblakKep>& FAblak;
  // What the window shows; no inspector when its fields are empty.
  const TEllenor* FEllenor = nullptr;
  const THely* FHely = nullptr;
  std::string FHangulat;
};
