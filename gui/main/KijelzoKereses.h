#pragma once

// Watches the application object look for a display. Without one Qt would
// end the program with its own English words and an abort; instead the
// program says in Hungarian that no display is available, naming what
// DISPLAY and WAYLAND_DISPLAY hold, and ends with cNincsKijelzoKod. Qt's
// messages meanwhile are held back, and handed on once a display is found.

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

inline constexpr int cNincsKijelzoKod = 1;

class TKijelzoKereses {
public:
  TKijelzoKereses();
  ~TKijelzoKereses() { Megvan(); }
  TKijelzoKereses(const TKijelzoKereses&) = delete;
  TKijelzoKereses& operator=(const TKijelzoKereses&) = delete;

  // The application object is made: the messages held back go on.
  void Megvan();

private:
  struct TUzenet {
    QtMsgType fajta;
    std::string kategoria;
    QString szoveg;
  };
  static void Kezelo(QtMsgType fajta, const QMessageLogContext& hol, const QString& szoveg);

  QtMessageHandler FElozo = nullptr; // null once Megvan has run
  std::vector<TUzenet> FVisszatartott;
};
