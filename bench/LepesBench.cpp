// The cost of one simulation step: as the desktop program runs it (default
// settings, the log keeping one page, the panes read after every step), and
// as an experiment runs it (no view reads the panes, the log is quiet). The
// generator is reseeded from the clock; a new game starts whenever one ends.

#include <benchmark/benchmark.h>

#include "core/reader/Olvaso.h"
#include "core/session/Munkamenet.h"

namespace {

void Leptet(benchmark::State& state, bool nezetek) {
  // The default settings; the chart's series is the desktop's.
  TMunkamenet menet;
  menet.SetCsendes(!nezetek);
  const TOlvaso olvaso(menet);
  for (auto _ : state) {
    if (!olvaso.Fut())
      menet.Elindit();
    menet.Leptet();
    while (olvaso.VanUzenet())
      menet.UzenetNyugtaz();
    if (nezetek)
      benchmark::DoNotOptimize(olvaso.Panelek());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Leptet(benchmark::State& state) { Leptet(state, true); }
void BM_LeptetNezetNelkul(benchmark::State& state) { Leptet(state, false); }
BENCHMARK(BM_Leptet);
BENCHMARK(BM_LeptetNezetNelkul);

} // namespace
