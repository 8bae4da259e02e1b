// vinkor-sim: plays a game without windows. Standard output gets every event
// line as the log receives it and every message box as "MSG: " + its text;
// diagnostics go to standard error.
//
// Exit codes: 0 run completed, 1 Start refused, 2 usage error (nothing run,
// a file that cannot be loaded included), 3 the scripted rolls ran out. An
// experiment (--games) writes CSV instead and ends with 0, or 2 when it
// cannot run or write.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/AllapotJson.h"
#include "cli/Kiserletezes.h"
#include "cli/Megszakitas.h"
#include "cli/Parancssor.h"
#include "cli/SorozatFajl.h"
#include "core/control/HeadlessAblakok.h"
#include "core/control/Nezetek.h"
#include "core/control/Szimulacio.h"
#include "core/file/FajlIro.h"
#include "core/model/Random.h"
#include "core/save/Mentes.h"
#include "core/settings/Beallitasok.h"

namespace {

constexpr int cKeszKod = 0;
constexpr int cElutasitvaKod = 1;
constexpr int cHasznalatKod = 2;
constexpr int cElfogyottKod = 3;

int HasznalatiHiba(const std::string& hiba) {
  std::cerr << "vinkor-sim: " << hiba << "\nA kapcsolók leírása: vinkor-sim --help\n";
  return cHasznalatKod;
}

// A file that cannot be written after the run.
int IrasiHiba(const std::string& hiba) {
  std::cerr << "vinkor-sim: " << hiba << "\n";
  return cHasznalatKod;
}

// Standard output in large writes: a step prints a few short lines, and a
// write call per line cost more than the line. What is gathered goes out
// when the buffer fills, before a message on standard error, and at the end.
class TKimenet {
public:
  TKimenet() : FPuffer(std::make_unique<char[]>(cMeret)) {}
  ~TKimenet() { Kiurit(); }
  TKimenet(const TKimenet&) = delete;
  TKimenet& operator=(const TKimenet&) = delete;

  void Sor(std::string_view sor) {
    if (sor.size() >= cMeret - FHossz) {
      Kiurit();
      if (sor.size() >= cMeret) {
        std::fwrite(sor.data(), 1, sor.size(), stdout);
        sor = {};
      }
    }
    std::copy(sor.begin(), sor.end(), FPuffer.get() + FHossz);
    FHossz += sor.size();
    FPuffer[FHossz++] = '\n';
  }
  void Kiurit() {
    std::fwrite(FPuffer.get(), 1, FHossz, stdout);
    std::fflush(stdout);
    FHossz = 0;
  }

private:
  static constexpr std::size_t cMeret = 1 << 16;
  std::unique_ptr<char[]> FPuffer;
  std::size_t FHossz = 0;
};

// The log's view: prints each line as it comes, except those a loaded game
// brings along, which the run that saved it printed.
class TKiiroNaplo final : public INaploNezet {
public:
  explicit TKiiroNaplo(TKimenet& kimenet) : FKimenet(kimenet) {}

  void SorHozzaad(const std::string& sor) override {
    if (!betoltes)
      FKimenet.Sor(sor);
  }
  void ElsoTorol() override {}
  void Torol() override {}
  void SetFelsoSor(int) override {}

  bool betoltes = false;

private:
  TKimenet& FKimenet;
};

// The scripted rolls of --rolls, or null with the reason in `hiba`.
std::unique_ptr<TScriptedRandom> Dobasok(const std::string& fajl, std::string& hiba) {
  const std::optional<std::string> tartalom = FajlTartalom(fajl);
  if (!tartalom) {
    hiba = "Nem olvasható: '" + fajl + "' (" + std::strerror(errno) + ").";
    return nullptr;
  }
  std::vector<std::uint64_t> dobasok;
  if (!DobasokOlvas(*tartalom, dobasok, hiba)) {
    hiba = "A(z) '" + fajl + "' nem dobások sora: " + hiba + ".";
    return nullptr;
  }
  return std::make_unique<TScriptedRandom>(std::move(dobasok));
}

// The settings of a new game; false with the reason.
bool Beallitasok(const TOpciok& opciok, TBeallitasTar& beallitasok, std::string& hiba) {
  for (const auto& [nev, ertek] : opciok.beallitasok) {
    if (!beallitasok.Beallit(nev, ertek)) {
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

// One game and the views that print it.
struct TJatek {
  TJatek(const TBeallitasTar& beallitasok, TRandom& random)
      : ablakok({}, [this](const std::string& szoveg) { kimenet.Sor("MSG: " + szoveg); }),
        szimulacio(random, {ablakok.fo, naplo, ablakok.tennivalo, ablakok.dolog, ablakok.vendeg,
                            ablakok.ellenor}) {
    szimulacio.SetBeallitasok(beallitasok);
    ablakok.fo.panelekLatszanak = false;
    // Nothing shows the windows' contents: the state file reads the world.
    szimulacio.SetNezetlen(true);
  }

  TKimenet kimenet;
  TKiiroNaplo naplo{kimenet};
  THeadlessAblakok ablakok;
  TSzimulacio szimulacio;
};

// Start (or the loaded game), the steps and Stop; the exit code so far.
int Lepked(TSzimulacio& szimulacio, const TOpciok& opciok) {
  if (!opciok.betoltFajl)
    szimulacio.Elindit();
  const int kod = szimulacio.Fut() ? cKeszKod : cElutasitvaKod;
  for (std::uint64_t i = 0; i < opciok.lepesek && szimulacio.Fut(); ++i)
    szimulacio.Leptet();
  if (opciok.leallit)
    szimulacio.Leallit();
  return kod;
}

// The files of a completed run; false when one cannot be written.
bool Kiir(TJatek& jatek, const TMentes& mentes, std::optional<TSorozatFajl>& sorozat,
          const TOpciok& opciok) {
  std::string hiba;
  if (sorozat && !sorozat->Veglegesit()) {
    IrasiHiba("Nem írható: '" + *opciok.sorozatFajl + "' (" + sorozat->Hiba() + ").");
    return false;
  }
  if (opciok.allapotFajl &&
      !AtomiIras(*opciok.allapotFajl, AllapotSzoveg(jatek.szimulacio), hiba)) {
    IrasiHiba("Nem írható: '" + *opciok.allapotFajl + "' (" + hiba + ").");
    return false;
  }
  if (opciok.mentFajl && jatek.szimulacio.Fut() && !mentes.Ment(*opciok.mentFajl, hiba)) {
    IrasiHiba(hiba);
    return false;
  }
  return true;
}

int Jatszik(const TOpciok& opciok) {
  std::string hiba;
  TBeallitasTar beallitasok;
  if (!Beallitasok(opciok, beallitasok, hiba))
    return HasznalatiHiba(hiba);
  TGeneratorRandom generator = opciok.mag ? TGeneratorRandom(*opciok.mag) : TGeneratorRandom();
  std::unique_ptr<TScriptedRandom> dobasok;
  if (opciok.dobasFajl && !(dobasok = Dobasok(*opciok.dobasFajl, hiba)))
    return HasznalatiHiba(hiba);
  if (!KimenetekIrhatok(opciok, hiba))
    return HasznalatiHiba(hiba);
  std::optional<TSorozatFajl> sorozat;
  if (opciok.sorozatFajl && !sorozat.emplace(*opciok.sorozatFajl, opciok.minden).Jo())
    return HasznalatiHiba("Nem írható: '" + *opciok.sorozatFajl + "' (" + sorozat->Hiba() + ").");

  TJatek jatek(beallitasok, dobasok ? static_cast<TRandom&>(*dobasok) : generator);
  if (sorozat)
    jatek.szimulacio.SetFigyelo(&sorozat->Figyelo());
  TMentes mentes(jatek.szimulacio, generator);
  if (opciok.betoltFajl) {
    jatek.naplo.betoltes = true;
    const bool betoltve = mentes.Betolt(*opciok.betoltFajl, hiba);
    jatek.naplo.betoltes = false;
    if (!betoltve)
      return HasznalatiHiba(hiba);
  }
  int kod = cKeszKod;
  try {
    kod = Lepked(jatek.szimulacio, opciok);
  } catch (const TRollsExhausted&) {
    jatek.kimenet.Kiurit();
    std::cerr << "vinkor-sim: elfogytak a --rolls dobásai\n";
    return cElfogyottKod;
  }
  jatek.kimenet.Kiurit();
  return Kiir(jatek, mentes, sorozat, opciok) ? kod : cHasznalatKod;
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
