/*
 * Provides the two sources of chance behind TRandom. The generator keeps four state words, filled
 * by Seed from a single mixed value. Each Randomize bumps a counter and folds it into the base
 * before reseeding. GetAllapot and SetAllapot copy the fixed flag, base, counter and all four
 * words, so a restored generator draws the same numbers as the saved one. The scripted source
 * instead hands out a given list in order and throws once the list is used up.
 */
#include "core/model/Random.h"

#include <chrono>
#include <utility>

namespace {

// Takes x by reference and advances it on every call, so the four calls in Seed turn one value
// into four different words.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// k must lie in 1..63, since k = 0 would shift by 64, which C++ leaves undefined; the callers use
// 29, 7 and 45.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t ClockNow() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

TGeneratorRandom::TGeneratorRandom() : FFixed(false), FBase(ClockNow()) { Randomize(); }

TGeneratorRandom::TGeneratorRandom(std::uint64_t seed) : FFixed(true), FBase(seed) { Randomize(); }

void TGeneratorRandom::Randomize() {
  if (!FFixed)
    FBase = ClockNow();
  // The counter rises before it is mixed, so the first reseed already uses 1. With a fixed seed
  // the base never changes, but each reseed still gets a new counter, and the whole chain of
  // reseeds repeats from run to run.
  std::uint64_t mix = FBase ^ Rotl(++FCounter * 0xD1B54A32D192ED03ULL, 29);
  Seed(mix);
}

TGeneratorRandom::TAllapot TGeneratorRandom::GetAllapot() const {
  return {FFixed, FBase, FCounter, FState};
}

void TGeneratorRandom::SetAllapot(const TAllapot& allapot) {
  FFixed = allapot.fix;
  FBase = allapot.alap;
  FCounter = allapot.szamlalo;
  FState = allapot.szavak;
}

void TGeneratorRandom::Seed(std::uint64_t value) {
  for (auto& word : FState)
    word = SplitMix(value);
}

std::uint64_t TGeneratorRandom::Next() {
  // The output comes only from word 1, read before this step updates the state.
  const std::uint64_t result = Rotl(FState[1] * 5, 7) * 9;
  const std::uint64_t t = FState[1] << 17;
  FState[2] ^= FState[0];
  FState[3] ^= FState[1];
  FState[1] ^= FState[2];
  FState[0] ^= FState[3];
  FState[2] ^= t;
  FState[3] = Rotl(FState[3], 45);
  return result;
}

int TGeneratorRandom::Random(int n) {
  if (n <= 0)
    return 0;
  // Reject the top sliver of the 64-bit range so that every value of
  // 0..n-1 is equally likely.
  const auto range = static_cast<std::uint64_t>(n);
  // With n = 6, UINT64_MAX % 6 is 3, so the limit is 2^64 - 4. The four largest values are
  // redrawn, and the 2^64 - 4 values kept divide evenly by 6.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t v = Next();
  while (v >= limit)
    v = Next();
  return static_cast<int>(v % range);
}

TScriptedRandom::TScriptedRandom(std::vector<std::uint64_t> values) : FValues(std::move(values)) {}

int TScriptedRandom::Random(int n) {
  // Once the list is used up, FNext stays where it is, so every further call throws again.
  if (FNext >= FValues.size())
    throw TRollsExhausted();
  const std::uint64_t v = FValues[FNext++];
  // No rejection here: a scripted 7 with n = 5 yields 2.
  return n <= 0 ? 0 : static_cast<int>(v % static_cast<std::uint64_t>(n));
}
