// A whole game driven by the input: the settings as texts that reached the
// fields, then how many steps each game runs before Stop and Start, then the
// rolls, one byte each. It ends when the rolls run out. After every command
// the game's invariants must hold.
//
// Layout: byte 0 picks the log mode (mod 3); then, for each of the 13 text
// settings, a byte whose high bit says the field was left (so its length rule
// applied) and whose low 5 bits give the text's length in bytes, followed by
// the text; then the steps per game (byte + 1); the rest are the rolls.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/invariants/Invariansok.h"
#include "core/model/Random.h"
#include "core/reader/Olvaso.h"
#include "core/session/Munkamenet.h"
#include "core/settings/Beallitasok.h"
#include "fuzz/Kovetel.h"

namespace {

class TBemenet {
public:
  TBemenet(const std::uint8_t* adat, std::size_t meret) : FAdat(adat), FMeret(meret) {}

  std::uint8_t Bajt() { return FPoz < FMeret ? FAdat[FPoz++] : 0; }
  std::string Szoveg(std::size_t hossz) {
    hossz = std::min(hossz, FMeret - FPoz);
    std::string szoveg(reinterpret_cast<const char*>(FAdat + FPoz), hossz);
    FPoz += hossz;
    return szoveg;
  }
  std::vector<std::uint64_t> Maradek() {
    std::vector<std::uint64_t> bajtok(FAdat + FPoz, FAdat + FMeret);
    FPoz = FMeret;
    return bajtok;
  }

private:
  const std::uint8_t* FAdat;
  std::size_t FMeret;
  std::size_t FPoz = 0;
};

// The settings exactly as the fields hold them, pasted text included.
TBeallitasTar Mezok(TBemenet& bemenet) {
  TBeallitasTar mezok;
  mezok.SetNaploMod(static_cast<TNaploMod>(bemenet.Bajt() % 3));
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i) {
    const std::uint8_t fej = bemenet.Bajt();
    const std::string szoveg = bemenet.Szoveg(fej & 0x1F);
    mezok.SetSzoveg(static_cast<TBeallitasKulcs>(i),
                    (fej & 0x80) ? KilepesUtan(cBeallitasok[i].fajta, szoveg) : szoveg);
  }
  return mezok;
}

// Every message box is answered, and the lines the log received checked.
void Ellenoriz(TMunkamenet& sz, TInvariansok& invariansok, TNaploMod mod) {
  const TOlvaso olvaso(sz);
  while (olvaso.VanUzenet())
    sz.UzenetNyugtaz();
  std::string kimenet = olvaso.Kimenet();
  sz.KimenetUrit();
  invariansok.Kimenet(kimenet);
  const std::string hiba = invariansok.Hiba(olvaso.Szimulacio(), mod);
  Kovetel(hiba.empty(), hiba);
}

// Runs until the rolls run out: even a refused Start shuffles, so every
// round uses some up.
void Jatszik(TMunkamenet& sz, TInvariansok& invariansok, TNaploMod mod, int lepesek) {
  const TOlvaso olvaso(sz);
  for (;;) {
    sz.Elindit();
    Ellenoriz(sz, invariansok, mod);
    for (int i = 0; i < lepesek && olvaso.Fut(); ++i) {
      sz.Leptet();
      Ellenoriz(sz, invariansok, mod);
    }
    sz.Leallit();
    Ellenoriz(sz, invariansok, mod);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  TBemenet bemenet(adat, meret);
  const TBeallitasTar mezok = Mezok(bemenet);
  const int lepesek = bemenet.Bajt() + 1;
  TInvariansok invariansok;
  TMunkamenet sz(bemenet.Maradek());
  sz.SetKimenet(true);
  sz.SetBeallitasok(mezok);
  try {
    Jatszik(sz, invariansok, mezok.NaploMod(), lepesek);
  } catch (const TRollsExhausted&) {
    // The input is played out; the game is released half-way through a step.
  }
  return 0;
}
