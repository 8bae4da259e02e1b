// The cost of one step through the desktop program's window, from the click
// on "Léptet" until the panes and the log are repainted, with the log keeping
// every line: once after 200 lines and once after 200,000. Prints the median
// cost of each and their ratio. Run it on a real X server (xvfb-run) or with
// QT_QPA_PLATFORM=offscreen. Under callgrind (--instr-atstart=no) it counts
// the instructions of the two measured stretches into two dumps.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(nev)
#endif

#include "core/control/Szimulacio.h"
#include "core/session/Munkamenet.h"
#include "gui/dialogs/DologForm.h"
#include "gui/dialogs/EllenForm.h"
#include "gui/dialogs/SetupForm.h"
#include "gui/dialogs/TennivaloForm.h"
#include "gui/dialogs/VendegForm.h"
#include "gui/look/Megjelenes.h"
#include "gui/main/VinkorForm.h"

namespace {

constexpr int cMeresek = 1000;

// Median microseconds of one click-to-repaint step.
template <typename TLepes> double Median(TLepes lepes, const char* nev) {
  std::vector<double> idok;
  QElapsedTimer ora;
  CALLGRIND_START_INSTRUMENTATION;
  for (int i = 0; i < cMeresek; ++i) {
    ora.start();
    lepes();
    idok.push_back(static_cast<double>(ora.nsecsElapsed()) / 1000.0);
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  CALLGRIND_DUMP_STATS_AT(nev);
  std::nth_element(idok.begin(), idok.begin() + cMeresek / 2, idok.end());
  return idok[cMeresek / 2];
}

} // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setFont(Betu(11));
  TMunkamenet menet(1);
  TFoAblak fo(menet);
  TSetupAblak setup;
  TGuestForm guest;
  TThingForm thing;
  TDoitForm doit;
  TAuditForm audit;
  fo.Kapcsol(setup, {doit, thing, guest, audit});
  menet.Beallit("rbOsszes", "1");
  fo.show();
  if (!QTest::qWaitForWindowExposed(&fo))
    return 1;
  fo.BtnStartClick();

  auto* gomb = fo.findChild<QPushButton*>("BtnStep");
  const auto& sorok = fo.Olvaso().NaploSorok();
  const auto lepes = [&] {
    QTest::mouseClick(gomb, Qt::LeftButton);
    QCoreApplication::processEvents();
  };
  while (sorok.size() < 200 && fo.Olvaso().Fut())
    lepes();
  const double keves = Median(lepes, "keves");
  while (sorok.size() < 200000 && fo.Olvaso().Fut())
    fo.BtnStepClick(); // filling up; painted once below
  QCoreApplication::processEvents();
  const double sok = Median(lepes, "sok");
  if (!fo.Olvaso().Fut()) {
    std::fprintf(stderr, "the game ended before the log was full\n");
    return 1;
  }
  std::printf("step through the window, log keeping all lines (median of %d steps):\n", cMeresek);
  std::printf("  after 200 lines:     %8.1f us\n", keves);
  std::printf("  after 200,000 lines: %8.1f us  (%zu lines at the end)\n", sok, sorok.size());
  std::printf("  ratio: %.2f\n", sok / keves);
  return 0;
}
