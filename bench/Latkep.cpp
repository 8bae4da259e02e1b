// The cost of one picture of the world: working out the scene of a running
// game and painting it, at the size the window takes beside the main window
// on a screen 1280 pixels wide (portrait) and across such a screen
// (landscape). A seeded game with six guests steps between the pictures.
// Prints the median and the 99th percentile of each part in milliseconds.
// Run it with QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/reader/Olvaso.h"
#include "core/scene/Jelenet.h"
#include "core/session/Munkamenet.h"
#include "gui/latkep/LatkepRajz.h"
#include "gui/look/Megjelenes.h"

namespace {

constexpr int cKepek = 1000;

// Milliseconds of this thread's CPU time.
double Ms() {
  timespec ido{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ido);
  return static_cast<double>(ido.tv_sec) * 1e3 + static_cast<double>(ido.tv_nsec) / 1e6;
}

double Hanyad(std::vector<double> idok, double hanyad) {
  const auto hely = static_cast<std::size_t>(hanyad * static_cast<double>(idok.size() - 1));
  std::nth_element(idok.begin(), idok.begin() + static_cast<std::ptrdiff_t>(hely), idok.end());
  return idok[hely];
}

// One step; a game that ended, its box answered, gives way to a new one.
void Lep(TMunkamenet& menet, const TOlvaso& olvaso) {
  menet.Leptet();
  for (; olvaso.VanUzenet(); menet.UzenetNyugtaz()) {
  }
  if (!olvaso.Fut())
    menet.Elindit();
}

void Mer(TMunkamenet& menet, const TOlvaso& olvaso, QSize meret, const char* nev) {
  TLatkepRajz rajz;
  rajz.resize(meret);
  QImage kep(meret, QImage::Format_ARGB32_Premultiplied);
  std::vector<double> kiszamol, fest, egyutt;
  for (int i = 0; i < cKepek; ++i) {
    Lep(menet, olvaso);
    const double kezdet = Ms();
    TJelenet jelenet = olvaso.Jelenet();
    const double kiszamolva = Ms();
    rajz.SetJelenet(std::move(jelenet));
    rajz.render(&kep);
    const double vege = Ms();
    kiszamol.push_back(kiszamolva - kezdet);
    fest.push_back(vege - kiszamolva);
    egyutt.push_back(vege - kezdet);
  }
  std::printf("%s, %dx%d:\n", nev, meret.width(), meret.height());
  for (const auto& [mi, idok] :
       {std::pair{"working out the scene", &kiszamol}, {"painting it", &fest}, {"both", &egyutt}})
    std::printf("  %-22s median %.3f ms, 99%% %.3f ms\n", mi, Hanyad(*idok, 0.5),
                Hanyad(*idok, 0.99));
}

} // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setFont(Betu(11));
  TMunkamenet menet(1);
  const TOlvaso olvaso(menet);
  menet.Beallit("ebVSzam", "6");
  menet.Elindit();
  for (int i = 0; i < 500; ++i)
    Lep(menet, olvaso);
  // The sizes "Látkép" opens at on a 1280 x 1024 screen, and a whole such width.
  Mer(menet, olvaso, {376, 960}, "beside the main window (portrait)");
  Mer(menet, olvaso, {1280, 853}, "across the screen (landscape)");
  return 0;
}
