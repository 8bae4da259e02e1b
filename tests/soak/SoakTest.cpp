// Plays many whole games with seeded random settings, Stop and Start between
// them, and checks after every command what must always hold. The normal
// suite plays a few games; VINKOR_SOAK_JATEKOK sets how many (each of
// cLepesek steps) for a long run.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>

#include "core/invariants/Invariansok.h"
#include "core/reader/Olvaso.h"
#include "core/session/Munkamenet.h"
#include "core/settings/Beallitasok.h"
#include "core/text/Szoveg.h"

namespace {

constexpr int cLepesek = 4000;
constexpr int cRovidJatekok = 12;

int Jatekok() {
  int jatekok = cRovidJatekok;
  const char* szoveg = std::getenv("VINKOR_SOAK_JATEKOK");
  if (szoveg && (!StrToInt(szoveg, jatekok) || jatekok < 0))
    ADD_FAILURE() << "VINKOR_SOAK_JATEKOK is not a count: " << szoveg;
  return jatekok;
}

// A name of 0..20 characters, accented letters and blanks included, so that
// long names push the lines that quote them past the break.
std::string Nev(std::mt19937_64& g) {
  static const std::array<const char*, 12> cBetuk{"a", "Z", " ", "á", "É", "ő",
                                                  "Ű", "ô", "ü", "x", "-", "í"};
  std::string nev;
  for (auto n = g() % 21; n > 0; --n)
    nev += cBetuk[g() % cBetuk.size()];
  return nev;
}

std::string Szam(std::mt19937_64& g, unsigned max) { return std::to_string(g() % (max + 1)); }

TNaploMod Beallit(TBeallitasTar& b, std::mt19937_64& g) {
  for (const char* nev : {"ebBNev", "ebENev", "ebUNev", "ebPNev", "ebSzNev"})
    b.Beallit(nev, Nev(g));
  b.Beallit("ebBPenz", Szam(g, 99999));
  b.Beallit("ebVPenz", Szam(g, 99999));
  for (const char* nev : {"ebVSzam", "ebIleltar", "ebIkiszolg", "ebIborthoz", "ebIvasarol"})
    b.Beallit(nev, Szam(g, 6));
  static const std::array<const char*, 3> cHangulatok{"Jókedvű", "Hétköznapi", "Rosszkedvű"};
  b.Beallit("cbEHangulat", cHangulatok[g() % 3]);
  static const std::array<const char*, 3> cModok{"rbOldal", "rbSzaz", "rbOsszes"};
  b.Beallit(cModok[g() % 3], "1");
  return b.NaploMod();
}

// Now and then a press on a random line of one of the lists, also past
// their ends, so that the info windows follow objects that come and go.
void Nyom(TMunkamenet& sz, std::mt19937_64& g) {
  if (g() % 4 != 0)
    return;
  const int index = static_cast<int>(g() % 12) - 1;
  switch (g() % 4) {
  case 0:
    sz.TennivaloValaszt(index);
    break;
  case 1:
    sz.BorValaszt(index);
    break;
  case 2:
    sz.KellekValaszt(index);
    break;
  default:
    sz.VendegValaszt(index);
    break;
  }
}

// The rules broken since the last look, the log's lines included; every
// message box is answered.
std::string Hiba(TMunkamenet& menet, TInvariansok& invariansok, TNaploMod mod) {
  const TOlvaso olvaso(menet);
  while (olvaso.VanUzenet())
    menet.UzenetNyugtaz();
  std::string kimenet = olvaso.Kimenet();
  menet.KimenetUrit();
  invariansok.Kimenet(kimenet);
  return invariansok.Hiba(olvaso.Szimulacio(), mod);
}

TEST(Soak, EveryStepOfManyGamesKeepsTheInvariants) {
  TInvariansok invariansok;
  TBeallitasTar beallitasok;
  TMunkamenet sz(20240601);
  const TOlvaso olvaso(sz);
  sz.SetKimenet(true);
  const int jatekok = Jatekok();
  for (int jatek = 0; jatek < jatekok; ++jatek) {
    std::mt19937_64 g(static_cast<unsigned>(jatek));
    const TNaploMod mod = Beallit(beallitasok, g);
    sz.SetBeallitasok(beallitasok);
    sz.Elindit();
    ASSERT_TRUE(olvaso.Fut()) << "game " << jatek << ": "
                              << (olvaso.VanUzenet() ? olvaso.Uzenet() : "");
    ASSERT_EQ(Hiba(sz, invariansok, mod), "") << "game " << jatek << " after Start";
    for (int lepes = 1; lepes <= cLepesek && olvaso.Fut(); ++lepes) {
      sz.Leptet();
      ASSERT_EQ(Hiba(sz, invariansok, mod), "") << "game " << jatek << ", step " << lepes;
      Nyom(sz, g);
      ASSERT_EQ(Hiba(sz, invariansok, mod), "") << "game " << jatek << ", step " << lepes;
    }
    sz.Leallit();
    ASSERT_EQ(Hiba(sz, invariansok, mod), "") << "game " << jatek << " after Stop";
  }
}

} // namespace
