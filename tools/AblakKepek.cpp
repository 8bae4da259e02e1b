// vinkor_ablakkepek: plays a seeded game with the real info windows and saves
// what the screen shows of each, of the help window and of the About box, as
// PNG files into the directory given. Meant to run under a virtual X server.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "core/labels/Szovegek.h"
#include "core/model/Vilag.h"
#include "core/model/VinkorClasses.h"
#include "core/reader/Olvaso.h"
#include "core/session/Munkamenet.h"
#include "core/settings/Beallitasok.h"
#include "gui/dialogs/DologForm.h"
#include "gui/dialogs/EllenForm.h"
#include "gui/dialogs/SetupForm.h"
#include "gui/dialogs/TennivaloForm.h"
#include "gui/dialogs/VendegForm.h"
#include "gui/help/HtmlSugo.h"
#include "gui/help/Nevjegy.h"
#include "gui/look/Megjelenes.h"
#include "gui/main/VinkorForm.h"

namespace {

constexpr int cMaxLepes = 2000;

void Var(int ms) {
  QElapsedTimer ora;
  ora.start();
  while (ora.elapsed() < ms)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Saves what the screen shows where the window is, its frame included when a
// window manager gave it one; the windows are placed so that none covers
// another.
bool Ment(QWidget& ablak, const QDir& mappa, const char* nev) {
  ablak.show();
  ablak.raise();
  for (int i = 0; i < 100 && !(ablak.windowHandle() && ablak.windowHandle()->isExposed()); ++i)
    Var(20);
  Var(300);
  const QRect keret = ablak.frameGeometry();
  const QPixmap kep =
      ablak.screen()->grabWindow(0, keret.x(), keret.y(), keret.width(), keret.height());
  const QString fajl = mappa.filePath(nev);
  const bool jo = !kep.isNull() && kep.save(fajl);
  std::printf("%s %s\n", jo ? "saved" : "FAILED", qPrintable(fajl));
  return jo;
}

// A serving task of a few items whose guest waits in the bar.
int KiszolgalasIndex(const TVinkor& vinkor, const TUzlet& uzlet) {
  for (int i = 0; i < vinkor.TennivaloSzam(); ++i)
    if (const auto* k = dynamic_cast<const TKiszolgal*>(&vinkor.GetTennivalo(i)))
      if (k->RendelesSzam() >= 2 && k->GetVendeg() && &k->GetVendeg()->GetHely() == &uzlet)
        return i;
  return -1;
}

int RendeloVendegIndex(const TUzlet& uzlet) {
  for (int i = 0; i < uzlet.VendegSzam(); ++i)
    if (const TVendeg* v = uzlet.GetVendeg(i); v && v->GetAllapot() >= 1)
      return i;
  return -1;
}

// The program's windows over a seeded game of the default settings; the
// main window is never shown, only its handlers drive the game.
struct TKepek {
  TKepek() { fo.Kapcsol(setup, {tennivalo, dolog, vendeg, ellenor}); }

  TMunkamenet menet{7};
  TOlvaso olvaso{menet};
  TSetupAblak setup;
  TDoitForm tennivalo;
  TThingForm dolog;
  TGuestForm vendeg;
  TAuditForm ellenor;
  TFoAblak fo{menet};
};

// Steps the game until every info window has shown something worth seeing.
int InfoAblakok(TKepek& k, const QDir& mappa) {
  k.tennivalo.move(20, 20);
  k.dolog.move(270, 20);
  k.vendeg.move(520, 20);
  k.ellenor.move(770, 20);
  k.fo.BtnStartClick();
  bool tennivalo = false, dolog = false, vendeg = false, ellenor = false;
  int hiba = 0;
  for (int lepes = 0; lepes < cMaxLepes && !(tennivalo && dolog && vendeg && ellenor); ++lepes) {
    k.fo.BtnStepClick();
    if (!k.olvaso.Fut())
      k.fo.BtnStartClick();
    const TVilag& vilag = *k.olvaso.Vilag();
    if (int i = KiszolgalasIndex(*vilag.gVinkor, *vilag.gUzlet); !tennivalo && i >= 0) {
      k.fo.lbTennivalokMouseDown(i);
      tennivalo = true;
      hiba += !Ment(k.tennivalo, mappa, "tennivalo-info.png");
    }
    if (!dolog && vilag.gUzlet->GetBor(0).GetMenny() > 0) {
      k.fo.lbBorokMouseDown(0);
      dolog = true;
      hiba += !Ment(k.dolog, mappa, "bor-kellek-info.png");
    }
    if (int i = RendeloVendegIndex(*vilag.gUzlet); !vendeg && i >= 0) {
      k.fo.lbVendegekMouseDown(i);
      vendeg = true;
      hiba += !Ment(k.vendeg, mappa, "vendeg-info.png");
    }
    const TEllenor& e = *vilag.gEllenor;
    if (!ellenor && &e.GetHely() == vilag.gUzlet.get() && e.GetVegzett()) {
      ellenor = true;
      hiba += !Ment(k.ellenor, mappa, "ellenorzes-info.png");
    }
  }
  return hiba + !(tennivalo && dolog && vendeg && ellenor);
}

int Sugo(const QDir& mappa) {
  THtmlSugo sugo;
  if (!sugo.Megjelenit(cSugoFajl))
    return 1;
  for (QWidget* ablak : QApplication::topLevelWidgets())
    if (ablak->objectName() == "SugoAblak") {
      ablak->move(20, 330);
      return !Ment(*ablak, mappa, "sugo.png");
    }
  return 1;
}

int Nevjegy(const QDir& mappa) {
  QWidget tulajdonos;
  tulajdonos.setGeometry(600, 500, 300, 200);
  tulajdonos.show();
  TNevjegy nevjegy(tulajdonos);
  int hiba = 0;
  QTimer::singleShot(0, &nevjegy, [&] {
    nevjegy.move(620, 520);
    hiba = !Ment(nevjegy, mappa, "nevjegy.png");
    nevjegy.accept();
  });
  nevjegy.exec();
  return hiba;
}

} // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: vinkor_ablakkepek DIRECTORY\n");
    return 2;
  }
  const QDir mappa(QString::fromLocal8Bit(argv[1]));
  if (!mappa.exists()) {
    std::fprintf(stderr, "no such directory: %s\n", argv[1]);
    return 2;
  }
  QApplication::setWindowIcon(QIcon(":/ikonok/vinkor.png"));
  QApplication::setFont(Betu(11));

  TKepek kepek;
  int hiba = InfoAblakok(kepek, mappa);

  hiba += Sugo(mappa);
  hiba += Nevjegy(mappa);
  return hiba == 0 ? 0 : 1;
}
