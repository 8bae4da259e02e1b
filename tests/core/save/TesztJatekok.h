#pragma once

// A seeded game session with the settings for its Start, recording everything
// it prints: each log line as the log hands it over and each message box as
// "MSG: " + its text, answered at once.

#include <memory>
#include <random>
#include <string>

#include "core/reader/Olvaso.h"
#include "core/session/Munkamenet.h"
#include "core/settings/Beallitasok.h"

struct TFelvettJatek {
  explicit TFelvettJatek(std::uint64_t mag) : menet(mag) { menet.SetKimenet(true); }

  // Presses Start with the settings.
  void Elindit() {
    menet.SetBeallitasok(beallitasok);
    menet.Elindit();
    Valaszol();
  }
  // Up to `n` steps while the game runs.
  void Lep(unsigned n) {
    for (unsigned i = 0; i < n && olvaso.Fut(); ++i) {
      menet.Leptet();
      Valaszol();
    }
  }
  // Answers the message boxes raised so far: their lines are printed.
  void Valaszol() {
    while (olvaso.VanUzenet())
      menet.UzenetNyugtaz();
  }
  // The running game's document; empty while none runs.
  std::string Mentes() const {
    std::string szoveg, hiba;
    menet.MentSzoveg("teszt.vinkor", szoveg, hiba);
    return szoveg;
  }
  // What it printed so far.
  const std::string& Kimenet() const { return olvaso.Kimenet(); }

  TBeallitasTar beallitasok;
  TMunkamenet menet;
  TOlvaso olvaso{menet};
};

// Random settings a game can start with: names with accents and blanks,
// money, 0 to 6 guests, durations 0 to 6 and each log mode.
inline void VeletlenBeallitasok(TBeallitasTar& b, std::mt19937_64& g) {
  static const char* const cBetuk[] = {"a", "Z", " ", "á", "É", "ő", "Ű", "ô", "x", "-"};
  for (const char* nev : {"ebBNev", "ebENev", "ebUNev", "ebPNev", "ebSzNev"}) {
    std::string szoveg;
    for (auto n = g() % 21; n > 0; --n)
      szoveg += cBetuk[g() % std::size(cBetuk)];
    b.Beallit(nev, szoveg);
  }
  b.Beallit("ebBPenz", std::to_string(g() % 100000));
  b.Beallit("ebVPenz", std::to_string(g() % 100000));
  for (const char* nev : {"ebVSzam", "ebIleltar", "ebIkiszolg", "ebIborthoz", "ebIvasarol"})
    b.Beallit(nev, std::to_string(g() % 7));
  static const char* const cHangulatok[] = {"Jókedvű", "Hétköznapi", "Rosszkedvű"};
  b.Beallit("cbEHangulat", cHangulatok[g() % 3]);
  static const char* const cModok[] = {"rbOldal", "rbSzaz", "rbOsszes"};
  b.Beallit(cModok[g() % 3], "1");
}
