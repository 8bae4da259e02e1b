// vinkor: the desktop program.

#include <QApplication>
#include <QIcon>

#include "app/HeadlessAblakok.h"
#include "app/qt/Megjelenes.h"
#include "app/qt/VinkorForm.h"
#include "dialogs/qt/SetupForm.h"
#include "model/Random.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vinkor"));
  app.setProperty("HelpFile", QStringLiteral("Vinkor.chm"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/ikonok/vinkor.png")));
  QApplication::setFont(Betu(11));

  TGeneratorRandom random;
  // The six windows, created once; the first is the program's main window.
  TFoAblak foAblak;
  TSetupAblak setupAblak;
  // Info windows: headless stand-ins until the real windows are wired in.
  THeadlessVendeg guestForm;
  THeadlessDolog thingForm;
  THeadlessTennivalo doitForm;
  THeadlessEllenor auditForm;
  foAblak.Kapcsol(setupAblak, random, {doitForm, thingForm, guestForm, auditForm});

  foAblak.show();
  return QApplication::exec();
}
