// vinkor-sim: plays a game without windows. Standard output gets every event
// line as the log receives it and every message box as "MSG: " + its text;
// diagnostics go to standard error.
//
// Exit codes: 0 run completed, 1 Start refused, 2 usage error (nothing run,
// a file that cannot be loaded included), 3 the scripted rolls ran out. An
// experiment (--games) writes CSV instead and ends with 0, or 2 when it
// cannot run or write.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/AllapotJson.h"
#include "cli/Kiserletezes.h"
#include "cli/Megszakitas.h"
#include "cli/Parancssor.h"
#include "cli/SorozatFajl.h"
#include "core/file/FajlIro.h"
#include "core/model/Random.h"
#include "core/reader/Olvaso.h"
#include "core/save/Mentes.h"
#include "core/session/Munkamenet.h"
#include "core/settings/Beallitasok.h"

namespace {

constexpr int cKeszKod = 0;
constexpr int cElutasitvaKod = 1;
constexpr int cHasznalatKod = 2;
constexpr int cElfogyottKod = 3;

// Steps played between two looks at the gathered output: a step prints a
// few short lines, and a write call per line cost more than the line.
constexpr std::uint64_t cAdag = 1024;
constexpr std::size_t cPuffer = 1 << 16;

int HasznalatiHiba(const std::string& hiba) {
  std::cerr << "vinkor-sim: " << hiba << "\nA kapcsolók leírása: vinkor-sim --help\n";
  return cHasznalatKod;
}

// A file that cannot be written after the run.
int IrasiHiba(const std::string& hiba) {
  std::cerr << "vinkor-sim: " << hiba << "\n";
  return cHasznalatKod;
}

// Standard output gets what the session gathered, in large writes: once
// enough has gathered, and at the end or before a message on standard error.
void Kiir(TMunkamenet& menet, const TOlvaso& olvaso, std::size_t legalabb = 0) {
  const std::string& kimenet = olvaso.Kimenet();
  if (kimenet.size() < legalabb)
    return;
  std::fwrite(kimenet.data(), 1, kimenet.size(), stdout);
  std::fflush(stdout);
  menet.KimenetUrit();
}

// The scripted rolls of --rolls; false with the reason in `hiba`.
bool Dobasok(const std::string& fajl, std::vector<std::uint64_t>& dobasok, std::string& hiba) {
  const std::optional<std::string> tartalom = FajlTartalom(fajl);
  if (!tartalom) {
    hiba = "Nem olvasható: '" + fajl + "' (" + Rendszerhiba() + ").";
    return false;
  }
  if (!DobasokOlvas(*tartalom, dobasok, hiba)) {
    hiba = "A(z) '" + fajl + "' nem dobások sora: " + hiba + ".";
    return false;
  }
  return true;
}

// The session with the draws the options ask for; null with the reason.
std::unique_ptr<TMunkamenet> Menet(const TOpciok& opciok, std::string& hiba) {
  if (opciok.dobasFajl) {
    std::vector<std::uint64_t> dobasok;
    if (!Dobasok(*opciok.dobasFajl, dobasok, hiba))
      return nullptr;
    return std::make_unique<TMunkamenet>(std::move(dobasok));
  }
  return opciok.mag ? std::make_unique<TMunkamenet>(*opciok.mag) : std::make_unique<TMunkamenet>();
}

// The settings of a new game; false with the reason.
bool Beallitasok(const TOpciok& opciok, TMunkamenet& menet, std::string& hiba) {
  for (const auto& [nev, ertek] : opciok.beallitasok) {
    if (!menet.Beallit(nev, ertek)) {
      hiba = "Nem állítható be: " + nev + "='" + ertek + "'.";
      return false;
    }
  }
  return true;
}

// The files written after the run are checked before it, as nothing else
// would find out until the whole run is over.
bool KimenetekIrhatok(const TOpciok& opciok, std::string& hiba) {
  for (const std::optional<std::string>& fajl : {opciok.allapotFajl, opciok.mentFajl}) {
    if (fajl && !Irhato(*fajl, hiba)) {
      hiba = "Nem írható: '" + *fajl + "' (" + hiba + ").";
      return false;
    }
  }
  return true;
}

// Every message box is answered at once: its line is printed already.
void Valaszol(TMunkamenet& menet, const TOlvaso& olvaso) {
  while (olvaso.VanUzenet())
    menet.UzenetNyugtaz();
}

// Start (or the loaded game), the steps and Stop; the exit code so far.
int Lepked(TMunkamenet& menet, const TOlvaso& olvaso, const TOpciok& opciok) {
  if (!opciok.betoltFajl)
    menet.Elindit();
  const int kod = olvaso.Fut() ? cKeszKod : cElutasitvaKod;
  Valaszol(menet, olvaso);
  for (std::uint64_t hatra = opciok.lepesek; hatra > 0 && olvaso.Fut();) {
    hatra -= menet.LeptetTobb(std::min(hatra, cAdag));
    Valaszol(menet, olvaso);
    Kiir(menet, olvaso, cPuffer);
  }
  if (opciok.leallit)
    menet.Leallit();
  return kod;
}

// The files of a completed run; false when one cannot be written.
bool Fajlok(const TMunkamenet& menet, const TOlvaso& olvaso, std::optional<TSorozatFajl>& sorozat,
            const TOpciok& opciok) {
  std::string hiba;
  if (sorozat && !sorozat->Veglegesit()) {
    IrasiHiba("Nem írható: '" + *opciok.sorozatFajl + "' (" + sorozat->Hiba() + ").");
    return false;
  }
  if (opciok.allapotFajl && !AtomiIras(*opciok.allapotFajl, AllapotSzoveg(olvaso), hiba)) {
    IrasiHiba("Nem írható: '" + *opciok.allapotFajl + "' (" + hiba + ").");
    return false;
  }
  if (opciok.mentFajl && olvaso.Fut() && !menet.Ment(*opciok.mentFajl, hiba)) {
    IrasiHiba(hiba);
    return false;
  }
  return true;
}

int Jatszik(const TOpciok& opciok) {
  std::string hiba;
  const std::unique_ptr<TMunkamenet> menet = Menet(opciok, hiba);
  if (!menet)
    return HasznalatiHiba(hiba);
  if (!Beallitasok(opciok, *menet, hiba))
    return HasznalatiHiba(hiba);
  if (!KimenetekIrhatok(opciok, hiba))
    return HasznalatiHiba(hiba);
  std::optional<TSorozatFajl> sorozat;
  if (opciok.sorozatFajl && !sorozat.emplace(*opciok.sorozatFajl, opciok.minden).Jo())
    return HasznalatiHiba("Nem írható: '" + *opciok.sorozatFajl + "' (" + sorozat->Hiba() + ").");
  // Nothing shows the chart, the panes or the info windows: the state file
  // reads the world.
  menet->SetSorozat(false);
  menet->SetNezetlen(true);
  if (sorozat)
    menet->SetSorozatCsv(&sorozat->Csv());
  menet->SetKimenet(true);
  if (opciok.betoltFajl && !menet->Betolt(*opciok.betoltFajl, hiba))
    return HasznalatiHiba(hiba);
  const TOlvaso olvaso(*menet);
  int kod = cKeszKod;
  try {
    kod = Lepked(*menet, olvaso, opciok);
  } catch (const TRollsExhausted&) {
    Kiir(*menet, olvaso);
    std::cerr << "vinkor-sim: elfogytak a --rolls dobásai\n";
    return cElfogyottKod;
  }
  Kiir(*menet, olvaso);
  return Fajlok(*menet, olvaso, sorozat, opciok) ? kod : cHasznalatKod;
}

} // namespace

int main(int argc, char** argv) {
  TOpciok opciok;
  std::string hiba;
  if (!Ertelmez(std::vector<std::string>(argv + 1, argv + argc), opciok, hiba))
    return HasznalatiHiba(hiba);
  if (opciok.sugo) {
    std::cout << Hasznalat();
    return cKeszKod;
  }
  if (opciok.verzio) {
    std::cout << "vinkor-sim " VINKOR_VERSION "\n";
    return cKeszKod;
  }
  MegszakitasKezelese();
  if (opciok.jatekok)
    return Kiserletez(opciok, hiba) ? cKeszKod : HasznalatiHiba(hiba);
  return Jatszik(opciok);
}
