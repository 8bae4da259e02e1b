#pragma once

// The desktop program's command line: vinkor [--seed S] [--help] [--version].
// Texts in Hungarian, Qt's own included; Qt's options (-platform and the like)
// are taken by the application before this reads the rest.

#include <QCommandLineParser>
#include <cstdint>
#include <optional>

class TParancssor {
public:
  TParancssor();

  // Before the windowing system is needed: --help and --version print their
  // text and end the program with 0. An application object must exist.
  void Tajekoztat();
  // The seed of a repeatable game, if given; an unusable command line prints
  // its reason and ends the program with 2.
  std::optional<std::uint64_t> Mag();

private:
  QCommandLineParser FElemzo;
  QCommandLineOption FSugo;
  QCommandLineOption FVerzio;
  QCommandLineOption FMag;
};
