#pragma once

// The runner's command line. One table of options (cOpciok) is the parser's,
// the usage text's and the manual page's source: a game's options, an
// experiment's (chosen by --games or --plan) and those of both modes.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct TOpciok {
  std::uint64_t lepesek = 100;
  std::optional<std::uint64_t> mag;
  std::optional<std::string> dobasFajl;
  std::vector<std::pair<std::string, std::string>> beallitasok; // in the order given
  bool leallit = false;
  std::optional<std::string> allapotFajl;
  std::optional<std::string> betoltFajl; // resumed instead of pressing Start
  std::optional<std::string> mentFajl;   // the game saved at the end while it runs
  std::optional<std::string> sorozatFajl;
  std::uint64_t minden = 1; // a series row every this many steps
  bool sugo = false;

  // Experiment mode, chosen by --games.
  std::optional<std::uint64_t> jatekok;
  std::uint64_t elsoMag = 1;
  std::vector<std::pair<std::string, std::vector<std::string>>> valtozok; // in the order given
  std::uint64_t maxLepes = 1000000;
  std::optional<unsigned> szalak;
  std::optional<std::string> csvFajl;
  std::optional<std::string> tervFajl; // a plan file's experiment instead of --games
  std::uint64_t szelet = 0;
  std::uint64_t szeletSzam = 1;
  bool verzio = false;
};

enum class TOpcioMod { Jatek, Kiserlet, Mindketto, Egyeb };

struct TOpcio {
  const char* nev;   // "--steps"
  const char* ertek; // the value's name in the usage, or null for a switch
  TOpcioMod mod;
  bool ismetelheto;   // may be given more than once
  const char* leiras; // one line of the usage
  // Takes the value (empty for a switch); false with the reason.
  bool (*beallit)(const std::string& ertek, TOpciok& opciok, std::string& hiba);
};

extern const std::vector<TOpcio> cOpciok;

// The usage text, every option of cOpciok with its line.
std::string Hasznalat();

// False with a one-line Hungarian reason for anything the runner cannot take.
bool Ertelmez(const std::vector<std::string>& argumentumok, TOpciok& opciok, std::string& hiba);

// Whole numbers v >= 0 of 64 bits separated by white space; false with a
// reason otherwise.
bool DobasokOlvas(const std::string& szoveg, std::vector<std::uint64_t>& dobasok,
                  std::string& hiba);
