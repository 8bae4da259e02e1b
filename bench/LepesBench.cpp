// The cost of one simulation step as the desktop program runs it: default
// settings, the log keeping one page, the generator reseeded from the clock,
// and a new game started whenever one ends.

#include <benchmark/benchmark.h>

#include "app/Beallitasok.h"
#include "app/HeadlessAblakok.h"
#include "app/Szimulacio.h"
#include "model/Random.h"

namespace {

void BM_Leptet(benchmark::State& state) {
  TBeallitasTar beallitasok;
  TGeneratorRandom random;
  THeadlessAblakok a;
  TSzimulacio szimulacio(beallitasok, random,
                         {a.fo, a.naplo, a.tennivalo, a.dolog, a.vendeg, a.ellenor});
  for (auto _ : state) {
    if (!szimulacio.Fut())
      szimulacio.Elindit();
    szimulacio.Leptet();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Leptet);

} // namespace
