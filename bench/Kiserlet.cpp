// An experiment in the desktop program's experiment window: the plan of
// `vinkor-sim --games 80 --max-steps 100000` run on every core while the
// window draws its rows; prints the games a second of the run (its own
// clock, pauses none), the longest the event loop kept a timer due every
// 5 ms waiting meanwhile (the wall clock, which a loaded machine stretches),
// and the most CPU time the window's thread spent between two such timers
// (its longest turn of work). With --memoria it runs 100,000 short games (two values of
// ebVSzam, 50,000 games each, 200 steps at most) instead and prints how far
// the process's peak memory rose over the run: the rows the window keeps,
// the figures and the picture. Run it with QT_QPA_PLATFORM=offscreen, or on
// a real X server.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "gui/experiment/KiserletAblak.h"

namespace {

constexpr int cFigyeloMs = 5;

long CsucsKb() {
  rusage hasznalat{};
  getrusage(RUSAGE_SELF, &hasznalat);
  return hasznalat.ru_maxrss;
}

// The CPU time this thread has used.
double SzalCpuMs() {
  timespec ido{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ido);
  return double(ido.tv_sec) * 1e3 + double(ido.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
  QApplication alkalmazas(argc, argv);
  const bool memoria = argc > 1 && std::strcmp(argv[1], "--memoria") == 0;
  TKiserletAblak ablak(
      {[] { return TBeallitasTar(); }, [] {}, [](const TBeallitasTar&, std::uint64_t) {}});
  TKiserletTerv terv;
  terv.kiserlet.jatekSzam = memoria ? 50000 : 80;
  terv.kiserlet.maxLepes = memoria ? 200 : 100000;
  if (memoria)
    terv.kiserlet.valtozok = {{"ebVSzam", {"4", "6"}}};
  ablak.SetTerv(terv);
  ablak.resize(1200, 860);
  ablak.show();
  QApplication::processEvents();

  const long elotte = CsucsKb();
  QElapsedTimer ora;
  double elozoCpu = SzalCpuMs(), legtobbCpu = 0;
  qint64 leghosszabb = 0;
  // A light probe: a turn every few milliseconds, its lateness the wait.
  QTimer figyelo;
  figyelo.setTimerType(Qt::PreciseTimer);
  figyelo.setInterval(cFigyeloMs);
  QObject::connect(&figyelo, &QTimer::timeout, [&] {
    leghosszabb = std::max(leghosszabb, ora.restart() - cFigyeloMs);
    const double cpu = SzalCpuMs();
    legtobbCpu = std::max(legtobbCpu, cpu - elozoCpu);
    elozoCpu = cpu;
    if (ablak.Haladas() && ablak.Haladas()->vege)
      QApplication::quit();
  });
  ablak.Indit();
  ora.start();
  figyelo.start();
  QApplication::exec();

  const THaladas& h = *ablak.Haladas();
  std::printf("%llu games in %.2f s: %.1f games a second\n", (unsigned long long)h.kesz,
              h.masodperc, h.JatekPerMasodperc());
  std::printf("longest wait of the probe: %lld ms; most CPU the window's thread took between "
              "two probes: %.1f ms\n",
              (long long)leghosszabb, legtobbCpu);
  if (memoria)
    std::printf("peak memory: %.1f MB before the run, %.1f MB after (+%.1f MB)\n",
                double(elotte) / 1024, double(CsucsKb()) / 1024, double(CsucsKb() - elotte) / 1024);
  return 0;
}
