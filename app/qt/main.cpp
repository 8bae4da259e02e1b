// vinkor: the desktop program.

#include <QApplication>
#include <QIcon>

#include <memory>

#include "look/Megjelenes.h"
#include "app/qt/VinkorForm.h"
#include "dialogs/qt/DologForm.h"
#include "dialogs/qt/EllenForm.h"
#include "dialogs/qt/SetupForm.h"
#include "dialogs/qt/TennivaloForm.h"
#include "dialogs/qt/VendegForm.h"
#include "help/Szovegek.h"
#include "help/qt/Segitseg.h"
#include "model/Random.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vinkor"));
  app.setProperty("HelpFile", QString::fromUtf8(cSugoFajl));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/ikonok/vinkor.png")));
  QApplication::setFont(Betu(11));

  TGeneratorRandom random;
  // The six windows, created once; the first is the program's main window.
  auto foAblak = std::make_unique<TFoAblak>();
  foAblak->SetSugo(std::make_unique<TSegitseg>());
  TSetupAblak setupAblak;
  TGuestForm guestForm;
  TThingForm thingForm;
  TDoitForm doitForm;
  TAuditForm auditForm;
  foAblak->Kapcsol(setupAblak, random, {doitForm, thingForm, guestForm, auditForm});

  foAblak->show();
  const int kod = QApplication::exec();
  // The main window's game refers to the other windows, so it goes first.
  foAblak.reset();
  return kod;
}
