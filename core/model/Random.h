#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

// The one source of chance of a game. Random(n) yields a whole number in
// 0..n-1 (0 when n <= 0); Randomize() reseeds at the points where the game
// asks for a fresh seed.
class TRandom {
public:
  virtual ~TRandom() = default;
  virtual int Random(int n) = 0;
  virtual void Randomize() = 0;
};

// xoshiro256** reseeded through splitmix64 from a base value mixed with a
// reseed counter. Without a fixed seed the base is read from a
// high-resolution clock at every reseed, so two reseeds within one clock tick
// still give different sequences; with a fixed seed every run repeats.
class TGeneratorRandom final : public TRandom {
public:
  TGeneratorRandom();                            // clock-seeded
  explicit TGeneratorRandom(std::uint64_t seed); // reproducible

  int Random(int n) override;
  void Randomize() override;

  // Everything that decides the numbers to come, for a saved game.
  struct TAllapot {
    bool fix = false;
    std::uint64_t alap = 0;
    std::uint64_t szamlalo = 0;
    std::array<std::uint64_t, 4> szavak{};
  };
  TAllapot GetAllapot() const;
  // Goes on exactly where the state was taken; a clock-seeded state stays
  // clock-seeded, so its next reseed reads the clock again.
  void SetAllapot(const TAllapot& allapot);

private:
  std::uint64_t Next();
  void Seed(std::uint64_t value);

  bool FFixed;
  std::uint64_t FBase;
  std::uint64_t FCounter = 0;
  std::array<std::uint64_t, 4> FState{};
};

// Thrown by TScriptedRandom when its numbers are used up.
class TRollsExhausted : public std::runtime_error {
public:
  TRollsExhausted() : std::runtime_error("the scripted rolls ran out") {}
};

// Replays chosen draws: each Random(n) takes the next value v and yields
// v mod n; reseeding does nothing.
class TScriptedRandom final : public TRandom {
public:
  explicit TScriptedRandom(std::vector<std::uint64_t> values);

  int Random(int n) override;
  void Randomize() override {}

  std::size_t Remaining() const { return FValues.size() - FNext; }

private:
  std::vector<std::uint64_t> FValues;
  std::size_t FNext = 0;
};
