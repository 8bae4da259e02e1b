// The native side of the web comparison (scripts/web-bench.sh): nanoseconds
// a step of the quiet game takes (no views, quiet log), played by the page's
// game class over the games of seed 1, a new one started whenever one ends.
// bench/web-lepes.mjs plays the same steps in WebAssembly.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "web/WebJatek.h"

int main(int argc, char** argv) {
  const long lepesek = argc > 1 ? std::atol(argv[1]) : 2'000'000;
  if (lepesek <= 0)
    return 2;
  TWebJatek jatek;
  jatek.MagBeallit("1");
  jatek.Csendes(true);
  const auto kezdet = std::chrono::steady_clock::now();
  for (long kesz = 0; kesz < lepesek;) {
    if (!jatek.Fut())
      jatek.Elindit();
    kesz += jatek.LeptetTobb(static_cast<int>(std::min(lepesek - kesz, 10'000L)));
  }
  const std::chrono::duration<double, std::nano> ido = std::chrono::steady_clock::now() - kezdet;
  std::printf("%.1f\n", ido.count() / static_cast<double>(lepesek));
  return 0;
}
