#pragma once

// The desktop program's command line: vinkor [--seed S] [--help] [--version].
// Texts in Hungarian, Qt's own included. The whole command line is checked
// before the windowing system is needed, Qt's own options (-platform and the
// like) set aside for the application object that takes them later.

#include <QCommandLineParser>
#include <cstdint>
#include <optional>

class TParancssor {
public:
  TParancssor();

  // Before the windowing system is needed: --help and --version print their
  // text and end the program with 0; an unusable command line prints its
  // reason and ends it with 2. An application object must exist.
  void Ertelmez();
  // The seed of a repeatable game, if given.
  std::optional<std::uint64_t> Mag() const { return FMagErtek; }

private:
  QCommandLineParser FElemzo;
  QCommandLineOption FSugo;
  QCommandLineOption FVerzio;
  QCommandLineOption FMag;
  std::optional<std::uint64_t> FMagErtek;
};
