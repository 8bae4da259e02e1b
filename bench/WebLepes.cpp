// The native side of the web comparison (scripts/web-bench.sh): nanoseconds
// of CPU time a step of the quiet game takes (no views, quiet log), played by
// a game session over the games of seed 1, a new one started whenever
// one ends, after as many steps again to warm up. CPU time, because the
// machine may be busy with other work. bench/web/lepes.mjs plays the same
// steps in WebAssembly.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/reader/Olvaso.h"
#include "core/session/Munkamenet.h"

int main(int argc, char** argv) {
  const long lepesek = argc > 1 ? std::atol(argv[1]) : 2'000'000;
  if (lepesek <= 0)
    return 2;
  TMunkamenet jatek(1);
  jatek.SetCsendes(true);
  const TOlvaso olvaso(jatek);
  const auto jatszik = [&] {
    for (long kesz = 0; kesz < lepesek;) {
      if (!olvaso.Fut())
        jatek.Elindit();
      kesz += static_cast<long>(
          jatek.LeptetTobb(static_cast<std::uint64_t>(std::min(lepesek - kesz, 10'000L))));
      while (olvaso.VanUzenet())
        jatek.UzenetNyugtaz();
    }
  };
  jatszik();
  const std::clock_t kezdet = std::clock();
  jatszik();
  const double ns = 1e9 * static_cast<double>(std::clock() - kezdet) / CLOCKS_PER_SEC;
  std::printf("%.1f\n", ns / static_cast<double>(lepesek));
  return 0;
}
