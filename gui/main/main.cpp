// vinkor: the desktop program.

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <unistd.h>

#include <cstdint>
#include <memory>

#include "core/labels/Szovegek.h"
#include "core/session/Munkamenet.h"
#include "gui/dialogs/DologForm.h"
#include "gui/dialogs/EllenForm.h"
#include "gui/dialogs/SetupForm.h"
#include "gui/dialogs/TennivaloForm.h"
#include "gui/dialogs/VendegForm.h"
#include "gui/help/HtmlSugo.h"
#include "gui/help/Segitseg.h"
#include "gui/look/Megjelenes.h"
#include "gui/main/KijelzoKereses.h"
#include "gui/main/Parancssor.h"
#include "gui/main/VinkorForm.h"

namespace {

// A quarter of the machine's memory: what the log keeping every line may
// take while stepping continuously; 0 (no bound) where it cannot be told.
std::uint64_t NegyedMemoria() {
  const long lapok = sysconf(_SC_PHYS_PAGES);
  const long meret = sysconf(_SC_PAGE_SIZE);
  if (lapok <= 0 || meret <= 0)
    return 0;
  return static_cast<std::uint64_t>(lapok) * static_cast<std::uint64_t>(meret) / 4;
}

void Nevez() {
  QCoreApplication::setApplicationName(QStringLiteral("Vinkor"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VINKOR_VERSION));
}

} // namespace

int main(int argc, char* argv[]) {
  TParancssor parancssor;
  {
    // --help, --version and a command line that cannot be used answer
    // without a display.
    QCoreApplication elozetes(argc, argv);
    Nevez();
    parancssor.Ertelmez();
  }
  TKijelzoKereses kijelzo;
  QApplication app(argc, argv);
  kijelzo.Megvan();
  Nevez();
  const std::optional<std::uint64_t> mag = parancssor.Mag();
  app.setProperty(cHelpFile, QString::fromUtf8(cSugoFajl));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/ikonok/vinkor.png")));
  QApplication::setFont(Betu(11));
  // Qt's own texts, in the file dialogs above all, in Hungarian too.
  QTranslator qtSzovegek;
  if (qtSzovegek.load(QLocale(QLocale::Hungarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtSzovegek);

  // The game the windows show outlives them.
  auto menet = mag ? std::make_unique<TMunkamenet>(*mag) : std::make_unique<TMunkamenet>();
  menet->SetNaploKorlat(NegyedMemoria());
  // The six windows, created once; the first is the program's main window.
  auto foAblak = std::make_unique<TFoAblak>(*menet);
  foAblak->SetSugo(std::make_unique<TSegitseg>());
  TSetupAblak setupAblak;
  TGuestForm guestForm;
  TThingForm thingForm;
  TDoitForm doitForm;
  TAuditForm auditForm;
  foAblak->Kapcsol(setupAblak, {doitForm, thingForm, guestForm, auditForm});

  foAblak->show();
  const int kod = QApplication::exec();
  // The main window refers to the other windows, so it goes first.
  foAblak.reset();
  return kod;
}
