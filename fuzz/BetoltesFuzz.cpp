// The loader over any bytes, real saves and their mutations: it never
// crashes or hangs, and a game it accepts keeps every invariant right after
// the load and through the steps after it. An accepted game saved again
// reads back to the same document.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/control/Kepernyo.h"
#include "core/control/Szimulacio.h"
#include "core/invariants/Invariansok.h"
#include "core/model/Random.h"
#include "core/save/Mentes.h"
#include "core/save/MentesFormatum.h"
#include "core/settings/Beallitasok.h"
#include "fuzz/Kovetel.h"

namespace {

constexpr int cLepesek = 60;

// A headless program that resumes a saved game, its log lines checked.
struct TProgram {
  explicit TProgram(TMentettJatek jatek) {
    jatek.veletlen.fix = true; // the same input plays the same game
    mentes.Folytat(std::move(jatek));
    kepernyo.naplo.gyujt = true;
  }

  // The game's end goes on to Stop at once, as an answered box lets it.
  void Lep() {
    sz.Leptet();
    sz.UzenetUtan();
  }
  void Ellenoriz() {
    invariansok.Kimenet(kepernyo.naplo.kimenet);
    const std::string hiba = invariansok.Hiba(sz, sz.GetBeallitasok().NaploMod());
    Kovetel(hiba.empty(), hiba);
  }
  std::string Mentes() const { return MentesSzoveg(sz, random.GetAllapot()); }

  TGeneratorRandom random{0};
  TInvariansok invariansok;
  TKepernyo kepernyo;
  TSzimulacio sz{random, kepernyo};
  TMentes mentes{sz, random};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  TMentettJatek jatek;
  try {
    jatek = MentesOlvas(std::string_view(reinterpret_cast<const char*>(adat), meret));
  } catch (const TMentesHiba&) {
    return 0;
  }
  TProgram program(std::move(jatek));
  Kovetel(program.sz.Fut(), "an accepted save resumes a running game");
  program.Ellenoriz();

  const std::string szoveg = program.Mentes();
  Kovetel(TProgram(MentesOlvas(szoveg)).Mentes() == szoveg,
          "a resumed game saved again reads back to the same document");

  for (int i = 0; i < cLepesek && program.sz.Fut(); ++i) {
    program.Lep();
    program.Ellenoriz();
  }
  return 0;
}
