#pragma once

// The runner's command line:
//   vinkor-sim [--steps N] [--seed S | --rolls FILE] [--set NAME=VALUE]...
//              [--stop] [--state FILE]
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
  bool sugo = false;
  bool verzio = false;
};

extern const char* const cHasznalat;

// False with a one-line reason for anything the runner cannot take.
bool Ertelmez(const std::vector<std::string>& argumentumok, TOpciok& opciok, std::string& hiba);

// Whole numbers v >= 0 of 64 bits separated by white space; false with a
// reason otherwise.
bool DobasokOlvas(const std::string& szoveg, std::vector<std::uint64_t>& dobasok,
                  std::string& hiba);
