#pragma once

// An experiment as the user sets it up: the fixed settings, up to two varied
// ones, the games per combination, the first seed, the step limit and the
// outcome to plot. Kept in a small JSON file and shown as the runner's
// command line that plays the same games.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/experiment/Kiserlet.h"

// The outcomes a plot can show: a CSV column that is a figure, or whether the
// game ended by itself (1 or 0, whose mean is the share ended).
enum class TKimenet {
  Lepes,
  VinkorPenz,
  VendegPenz,
  EllenorLatogatas,
  BuntetesPenz,
  JutalomPenz,
  KiszolgaltLiter,
  ElmaradtRendeles,
  VegetErt
};

struct TKimenetNev {
  TKimenet kimenet;
  std::string_view nev;     // the CSV column's, as the plan file names it
  std::string_view felirat; // shown to the user
};
inline constexpr std::array<TKimenetNev, 9> cKimenetek{{
    {TKimenet::Lepes, "lepes", "Lépések száma"},
    {TKimenet::VinkorPenz, "vinkor_penz", "Vinkor pénze"},
    {TKimenet::VendegPenz, "vendeg_penz", "A vendégek pénze"},
    {TKimenet::EllenorLatogatas, "ellenor_latogatas", "Az ellenőr látogatásai"},
    {TKimenet::BuntetesPenz, "buntetes_penz", "Büntetések összege"},
    {TKimenet::JutalomPenz, "jutalom_penz", "Jutalmak összege"},
    {TKimenet::KiszolgaltLiter, "kiszolgalt_liter", "Kiszolgált liter"},
    {TKimenet::ElmaradtRendeles, "elmaradt_rendeles", "Elmaradt rendelések"},
    {TKimenet::VegetErt, "veget_ert", "Magától véget ért"},
}};

const TKimenetNev& KimenetNev(TKimenet kimenet);

// The outcome of a game; none for a refused Start.
std::optional<double> KimenetErtek(const TEredmeny& eredmeny, TKimenet kimenet);

struct TKiserletTerv {
  TKiserlet kiserlet;
  TKimenet kimenet = TKimenet::Lepes;

  friend bool operator==(const TKiserletTerv&, const TKiserletTerv&) = default;
};

inline constexpr std::size_t cMaxValtozo = 2;

// The settings that differ from the defaults, by control name in the
// dialog's order, the log mode last: the fixed settings of a plan.
std::vector<std::pair<std::string, std::string>> ElteroBeallitasok(const TBeallitasTar& tar);

// Why the settings would refuse the value under that name, or empty.
std::string BeallitasHiba(const std::string& nev, const std::string& ertek);

// The values from `tol` to `ig` by `lepes` (whole numbers, as typed); false
// with the reason for anything else or for more values than combinations.
bool TartomanyErtekek(const std::string& tol, const std::string& ig, const std::string& lepes,
                      std::vector<std::string>& ertekek, std::string& hiba);

// Why the plan cannot run, in the runner's words where it has them, or empty.
std::string TervHiba(const TKiserletTerv& terv);

// The plan file's text, and the plan from it; false with the reason.
std::string TervSzoveg(const TKiserletTerv& terv);
bool TervSzovegbol(const std::string& szoveg, TKiserletTerv& terv, std::string& hiba);

// The plan file written whole, or read and checked; false with the reason.
bool TervMent(const std::filesystem::path& fajl, const TKiserletTerv& terv, std::string& hiba);
bool TervBetolt(const std::filesystem::path& fajl, TKiserletTerv& terv, std::string& hiba);

// The vinkor-sim command that plays the plan's games, quoted for a POSIX shell.
std::string Parancssor(const TKiserletTerv& terv);
