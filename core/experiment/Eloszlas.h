#pragma once

// The answer of an experiment, worked out in one place for every front-end:
// per combination the games, the refused starts, the share ended by itself
// and the chosen outcome's box (Tukey's: quartiles interpolated as the
// runner's summary does, whiskers to the furthest values within 1.5 times
// the quartile range, the games beyond them as outliers). Rows come in any
// order; the figures are worked out again only when asked after new rows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/experiment/KiserletTerv.h"
#include "core/experiment/Osszegzes.h"

// A game's outcome with the game it came from.
struct TPont {
  double ertek = 0;
  std::uint64_t index = 0;
  std::uint64_t mag = 0;

  friend bool operator==(const TPont&, const TPont&) = default;
};

struct TDobozAbra {
  double min = 0, also = 0, median = 0, felso = 0, max = 0, atlag = 0;
  double bajuszAlso = 0, bajuszFelso = 0; // the furthest values within the fences
};

struct TDoboz {
  std::uint64_t jatek = 0;
  std::uint64_t elutasitott = 0;
  std::optional<double> vegeArany; // of all games; none without games
  std::optional<TDobozAbra> abra;  // none without a game that started
  std::vector<TPont> kiugrok;      // by value, then by game
};

// One combination's games.
class TEloszlas {
public:
  explicit TEloszlas(TKimenet kimenet) : FKimenet(kimenet) {}

  void Hozzaad(const TEredmeny& eredmeny);
  const TDoboz& Doboz();
  // The outcomes of the games that started, by value, then by game.
  const std::vector<TPont>& Pontok();

private:
  void Rendez();

  TKimenet FKimenet;
  std::vector<TPont> FPontok; // sorted up to FRendezett
  std::size_t FRendezett = 0;
  std::uint64_t FVege = 0;
  TDoboz FDoboz;
  bool FFriss = true;
  TOsszegzo FOsszegzo;
  friend class TKiserletEloszlas;
};

// Every combination's, fed with rows of the whole experiment.
class TKiserletEloszlas {
public:
  TKiserletEloszlas(std::size_t kombinaciok, TKimenet kimenet);

  void Hozzaad(const TEredmeny& eredmeny);
  std::size_t Meret() const { return FEloszlasok.size(); }
  TEloszlas& operator[](std::size_t kombinacio) { return FEloszlasok[kombinacio]; }
  // The runner's summary table of the rows so far.
  std::string Tabla(const std::vector<TValtozo>& valtozok,
                    const std::vector<TKombinacio>& kombinaciok) const;

private:
  std::vector<TEloszlas> FEloszlasok;
};
