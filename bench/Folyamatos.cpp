// Continuous stepping at "Leggyorsabb" through the desktop program's window:
// default settings, the log keeping one page. Runs for a few seconds and
// prints the steps per second (of the wall clock, and of the process's CPU
// time, which a shared machine's other work moves less), the repaints of
// the log per second, and the
// longest the event loop waited for its turn (what a press on "Leállít" may
// wait). With --grafikon the chart window is open too, with --latkep the
// picture of the world. With --osszes N the
// log keeps every line and the run stops after N steps instead, printing the
// process's peak memory and the log's estimate of the bytes its lines take.
// Run it with QT_QPA_PLATFORM=offscreen, or on a real X server.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/control/EsemenyNaplo.h"
#include "core/series/VodrosSorozat.h"
#include "core/session/Munkamenet.h"
#include "gui/dialogs/DologForm.h"
#include "gui/dialogs/EllenForm.h"
#include "gui/dialogs/SetupForm.h"
#include "gui/dialogs/TennivaloForm.h"
#include "gui/dialogs/VendegForm.h"
#include "gui/latkep/LatkepAblak.h"
#include "gui/look/Megjelenes.h"
#include "gui/main/NaploLista.h"
#include "gui/main/VinkorForm.h"

namespace {

constexpr int cMeresMs = 5000;
constexpr int cFigyeloMs = 5;

class TFestesSzamlalo : public QObject {
public:
  int festesek = 0;

protected:
  bool eventFilter(QObject*, QEvent* esemeny) override {
    festesek += esemeny->type() == QEvent::Paint;
    return false;
  }
};

} // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setFont(Betu(11));
  const bool grafikon = argc > 1 && std::strcmp(argv[1], "--grafikon") == 0;
  const bool latkep = argc > 1 && std::strcmp(argv[1], "--latkep") == 0;
  const bool osszes = argc > 2 && std::strcmp(argv[1], "--osszes") == 0;
  const long long lepesCel = osszes ? std::atoll(argv[2]) : 0;
  TMunkamenet menet(1);
  TFoAblak fo(menet);
  TSetupAblak setup;
  TGuestForm guest;
  TThingForm thing;
  TDoitForm doit;
  TAuditForm audit;
  fo.Kapcsol(setup, {doit, thing, guest, audit});
  menet.Beallit(osszes ? "rbOsszes" : "rbOldal", "1");
  fo.show();
  if (!QTest::qWaitForWindowExposed(&fo))
    return 1;
  if (grafikon)
    fo.GrafikonClick();
  if (latkep)
    fo.LatkepClick();
  fo.BtnStartClick();
  TFestesSzamlalo szamlalo, kepSzamlalo;
  fo.findChild<TNaploLista*>("lbEvents")->viewport()->installEventFilter(&szamlalo);
  if (latkep)
    fo.Latkep()->Rajz().installEventFilter(&kepSzamlalo);

  // The event loop's turns: the widest gap between two ticks of a short timer.
  QElapsedTimer ora;
  qint64 elozo = 0;
  std::vector<qint64> resek;
  QTimer figyelo;
  QObject::connect(&figyelo, &QTimer::timeout, [&] {
    const qint64 most = ora.nsecsElapsed();
    resek.push_back(most - elozo);
    elozo = most;
  });
  fo.findChild<QAction*>("Leggyorsabb")->trigger();
  ora.start();
  const std::clock_t cpuKezdet = std::clock();
  figyelo.start(cFigyeloMs);
  fo.findChild<QAction*>("Folyamatos")->trigger();
  const auto vege = [&] {
    fo.BtnStopClick();
    QCoreApplication::quit();
  };
  QTimer elert;
  if (osszes) {
    QObject::connect(&elert, &QTimer::timeout, [&] {
      if (fo.Olvaso().Sorozat().Vodrok().back().ig >= lepesCel)
        vege();
    });
    elert.start(1);
  } else {
    QTimer::singleShot(cMeresMs, vege);
  }
  QApplication::exec();
  if (osszes) {
    rusage hasznalat{};
    getrusage(RUSAGE_SELF, &hasznalat);
    const TNaploSorok& naplo = fo.Olvaso().NaploSorok();
    std::printf("%lld steps at the fastest speed, log keeping every line: peak memory %.1f MB;"
                " %zu lines, %.1f MB by the log's estimate\n",
                static_cast<long long>(fo.Olvaso().Sorozat().Vodrok().back().ig),
                static_cast<double>(hasznalat.ru_maxrss) / 1024.0, naplo.size(),
                static_cast<double>(naplo.Bajtok()) / (1024.0 * 1024.0));
    return 0;
  }
  const double mp = static_cast<double>(ora.nsecsElapsed()) / 1e9;
  const auto lepesek = static_cast<double>(fo.Olvaso().Sorozat().Vodrok().back().ig);
  std::printf("continuous stepping at the fastest speed%s, %.1f s:\n",
              grafikon ? ", chart open"
              : latkep ? ", picture open"
                       : "",
              mp);
  const double cpu = static_cast<double>(std::clock() - cpuKezdet) / CLOCKS_PER_SEC;
  std::printf("  steps per second:        %10.0f\n", lepesek / mp);
  std::printf("  steps per CPU second:    %10.0f\n", lepesek / cpu);
  std::printf("  log repaints per second: %10.1f\n", szamlalo.festesek / mp);
  if (latkep)
    std::printf("  picture repaints per second: %6.1f\n", kepSzamlalo.festesek / mp);
  std::sort(resek.begin(), resek.end());
  const auto ms = [&](double hanyad) {
    const auto hely = static_cast<std::size_t>(hanyad * static_cast<double>(resek.size() - 1));
    return static_cast<double>(resek[hely]) / 1e6;
  };
  std::printf(
      "  turns of the event loop: %zu, apart by median %.1f ms, 99%% %.1f ms, max %.1f ms\n",
      resek.size(), ms(0.5), ms(0.99), ms(1.0));
  return 0;
}
