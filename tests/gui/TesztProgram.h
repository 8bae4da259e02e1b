#pragma once

// The desktop program's windows over a game session, as the program entry
// makes them, for the window tests.

#include <QTest>
#include <utility>

#include "core/session/Munkamenet.h"
#include "gui/dialogs/DologForm.h"
#include "gui/dialogs/EllenForm.h"
#include "gui/dialogs/SetupForm.h"
#include "gui/dialogs/TennivaloForm.h"
#include "gui/dialogs/VendegForm.h"
#include "gui/main/VinkorForm.h"

struct TTesztProgram {
  // A seed, or scripted rolls, as a session takes them.
  template <class TDobasok> explicit TTesztProgram(TDobasok dobasok) : menet(std::move(dobasok)) {
    fo.Kapcsol(setup, {tennivalo, dolog, vendeg, ellenor});
  }

  // Shows the main window and waits until it is on screen and active, as
  // its keys need.
  bool Megjelenit() {
    fo.show();
    if (!QTest::qWaitForWindowExposed(&fo))
      return false;
    fo.activateWindow();
    return QTest::qWaitForWindowActive(&fo);
  }
  // Shows the main window, then opens a window of its own by its key; true
  // once that window, which `ablak` finds, is on screen and was not before.
  template <class TAblak> bool Megnyit(Qt::Key billentyu, TAblak ablak) {
    if (!Megjelenit() || ablak())
      return false;
    QTest::keyClick(&fo, billentyu);
    return ablak() && QTest::qWaitForWindowExposed(ablak());
  }

  TMunkamenet menet;
  TSetupAblak setup;
  TDoitForm tennivalo;
  TThingForm dolog;
  TGuestForm vendeg;
  TAuditForm ellenor;
  TFoAblak fo{menet};
};
