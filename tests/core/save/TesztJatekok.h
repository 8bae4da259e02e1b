#pragma once

// A headless game with the settings for its Start and a seeded generator, recording
// everything it prints: each log line as the log hands it over and each
// message box as "MSG: " + its text.

#include <memory>
#include <random>
#include <string>

#include "core/control/HeadlessAblakok.h"
#include "core/control/Szimulacio.h"
#include "core/model/Random.h"
#include "core/save/Mentes.h"
#include "core/settings/Beallitasok.h"

struct TFelvettJatek {
  explicit TFelvettJatek(std::uint64_t mag)
      : random(mag),
        ablakok([this](const std::string& sor) { kimenet += sor + "\n"; },
                [this](const std::string& szoveg) { kimenet += "MSG: " + szoveg + "\n"; }),
        sz(random, {ablakok.fo, ablakok.naplo, ablakok.tennivalo, ablakok.dolog, ablakok.vendeg,
                    ablakok.ellenor}),
        mentes(sz, random) {}

  // Presses Start with the settings.
  void Elindit() {
    sz.SetBeallitasok(beallitasok);
    sz.Elindit();
  }

  TBeallitasTar beallitasok;
  TGeneratorRandom random;
  std::string kimenet;
  THeadlessAblakok ablakok;
  TSzimulacio sz;
  TMentes mentes;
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
