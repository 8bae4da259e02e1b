#pragma once

// The runner's command line:
//   vinkor-sim [--steps N] [--seed S | --rolls FILE] [--set NAME=VALUE]...
//              [--stop] [--state FILE] [--save FILE] [--series FILE [--every K]]
//   vinkor-sim --load FILE [--steps N] [--stop] [--state FILE] [--save FILE]
// or, for an experiment:
//   vinkor-sim --games N [--first-seed S] [--vary NAME=V1,V2,...]...
//              [--set NAME=VALUE]... [--max-steps M] [--jobs J] [--csv FILE]
//              [--shard I/K]
//   vinkor-sim --help | --version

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
  std::uint64_t szelet = 0;
  std::uint64_t szeletSzam = 1;
  bool verzio = false;
};

extern const char* const cHasznalat;

// False with a one-line reason for anything the runner cannot take.
bool Ertelmez(const std::vector<std::string>& argumentumok, TOpciok& opciok, std::string& hiba);

// Whole numbers v >= 0 of 64 bits separated by white space; false with a
// reason otherwise.
bool DobasokOlvas(const std::string& szoveg, std::vector<std::uint64_t>& dobasok,
                  std::string& hiba);
