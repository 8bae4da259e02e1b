#include "gui/main/KijelzoKereses.h"

#include <cstdio>
#include <cstdlib>

namespace {

TKijelzoKereses* gKereses = nullptr; // the one searching now

// "NAME=value" of a set environment variable, else empty.
std::string Beallitott(const char* nev) {
  const char* ertek = std::getenv(nev);
  return ertek && *ertek ? std::string(nev) + "=" + ertek : std::string();
}

} // namespace

TKijelzoKereses::TKijelzoKereses() {
  gKereses = this;
  FElozo = qInstallMessageHandler(&Kezelo);
}

void TKijelzoKereses::Megvan() {
  if (!FElozo)
    return;
  qInstallMessageHandler(FElozo);
  gKereses = nullptr;
  for (const TUzenet& u : FVisszatartott)
    FElozo(u.fajta, QMessageLogContext(nullptr, 0, nullptr, u.kategoria.c_str()), u.szoveg);
  FVisszatartott.clear();
  FElozo = nullptr;
}

// Qt's only fatal message while it looks for a display is that none serves.
void TKijelzoKereses::Kezelo(QtMsgType fajta, const QMessageLogContext& hol,
                             const QString& szoveg) {
  if (fajta != QtFatalMsg) {
    gKereses->FVisszatartott.push_back({fajta, hol.category ? hol.category : "", szoveg});
    return;
  }
  const std::string display = Beallitott("DISPLAY");
  const std::string wayland = Beallitott("WAYLAND_DISPLAY");
  if (display.empty() && wayland.empty())
    std::fputs("vinkor: Nincs kijelző: sem a DISPLAY, sem a WAYLAND_DISPLAY környezeti változó "
               "nincs beállítva. Kijelző nélkül a vinkor-sim programmal játszható.\n",
               stderr);
  else
    std::fprintf(stderr, "vinkor: A kijelző nem érhető el (%s).\n",
                 (display + (display.empty() || wayland.empty() ? "" : ", ") + wayland).c_str());
  // Qt is half made: nothing of it may run on the way out.
  std::_Exit(cNincsKijelzoKod);
}
