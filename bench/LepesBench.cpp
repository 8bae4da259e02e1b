// The cost of one simulation step: as the desktop program runs it (default
// settings, the log keeping one page, the panes read after every step), and
// as an experiment runs it (no view reads the panes, the log is quiet). The
// generator is reseeded from the clock; a new game starts whenever one ends.

#include <benchmark/benchmark.h>

#include "core/control/HeadlessAblakok.h"
#include "core/control/Szimulacio.h"
#include "core/model/Random.h"

namespace {

void Leptet(benchmark::State& state, bool nezetek) {
  TGeneratorRandom random;
  THeadlessAblakok a;
  a.fo.panelekLatszanak = nezetek;
  // The default settings.
  TSzimulacio szimulacio(random, {a.fo, a.naplo, a.tennivalo, a.dolog, a.vendeg, a.ellenor});
  szimulacio.SetNaploCsendes(!nezetek);
  szimulacio.SetNezetlen(!nezetek);
  for (auto _ : state) {
    if (!szimulacio.Fut())
      szimulacio.Elindit();
    szimulacio.Leptet();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Leptet(benchmark::State& state) { Leptet(state, true); }
void BM_LeptetNezetNelkul(benchmark::State& state) { Leptet(state, false); }
BENCHMARK(BM_Leptet);
BENCHMARK(BM_LeptetNezetNelkul);

} // namespace
