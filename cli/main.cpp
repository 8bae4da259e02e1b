// vinkor-sim: plays a game without windows. Standard output gets every event
// line as the log receives it and every message box as "MSG: " + its text;
// diagnostics go to standard error.
//
// Exit codes: 0 run completed, 1 Start refused, 2 usage error (nothing run,
// a file that cannot be loaded included), 3 the scripted rolls ran out. An
// experiment (--games) writes CSV instead and ends with 0, or 2 when it
// cannot run or write.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "app/Beallitasok.h"
#include "app/HeadlessAblakok.h"
#include "app/Nezetek.h"
#include "app/Szimulacio.h"
#include "cli/AllapotJson.h"
#include "cli/Kiserletezes.h"
#include "cli/Parancssor.h"
#include "cli/SorozatFajl.h"
#include "model/Random.h"
#include "save/Mentes.h"

namespace {

constexpr int cKeszKod = 0;
constexpr int cElutasitvaKod = 1;
constexpr int cHasznalatKod = 2;
constexpr int cElfogyottKod = 3;

int HasznalatiHiba(const std::string& hiba) {
  std::cerr << "vinkor-sim: " << hiba << "\n" << cHasznalat;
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

// Whether a file can be made beside the state file, checked before the run
// and leaving nothing behind: the file is written whole after the run.
bool Irhato(const std::string& ut) {
  std::string proba = ut + ".XXXXXX";
  const int leiro = mkstemp(proba.data());
  if (leiro < 0)
    return false;
  close(leiro);
  std::remove(proba.c_str());
  return true;
}

// The scripted rolls of --rolls, or null with the reason in `hiba`.
std::unique_ptr<TScriptedRandom> Dobasok(const std::string& fajl, std::string& hiba) {
  const std::optional<std::string> tartalom = FajlTartalom(fajl);
  if (!tartalom) {
    hiba = "cannot read '" + fajl + "'";
    return nullptr;
  }
  std::vector<std::uint64_t> dobasok;
  if (!DobasokOlvas(*tartalom, dobasok, hiba)) {
    hiba = fajl + ": " + hiba;
    return nullptr;
  }
  return std::make_unique<TScriptedRandom>(std::move(dobasok));
}

} // namespace

int main(int argc, char** argv) {
  TOpciok opciok;
  std::string hiba;
  if (!Ertelmez(std::vector<std::string>(argv + 1, argv + argc), opciok, hiba))
    return HasznalatiHiba(hiba);
  if (opciok.sugo) {
    std::cout << cHasznalat;
    return cKeszKod;
  }
  if (opciok.verzio) {
    std::cout << "vinkor-sim " VINKOR_VERSION "\n";
    return cKeszKod;
  }
  if (opciok.jatekok)
    return Kiserletez(opciok, hiba) ? cKeszKod : HasznalatiHiba(hiba);
  TBeallitasTar beallitasok;
  for (const auto& [nev, ertek] : opciok.beallitasok)
    if (!beallitasok.Beallit(nev, ertek))
      return HasznalatiHiba("cannot set '" + nev + "' to '" + ertek + "'");
  TGeneratorRandom generator = opciok.mag ? TGeneratorRandom(*opciok.mag) : TGeneratorRandom();
  std::unique_ptr<TScriptedRandom> dobasok;
  if (opciok.dobasFajl && !(dobasok = Dobasok(*opciok.dobasFajl, hiba)))
    return HasznalatiHiba(hiba);
  TRandom& random = dobasok ? static_cast<TRandom&>(*dobasok) : generator;
  if (opciok.allapotFajl && !Irhato(*opciok.allapotFajl))
    return HasznalatiHiba("cannot write '" + *opciok.allapotFajl + "'");

  std::optional<TSorozatFajl> sorozat;
  if (opciok.sorozatFajl) {
    sorozat.emplace(*opciok.sorozatFajl, opciok.minden);
    if (!sorozat->Jo())
      return HasznalatiHiba("cannot write '" + *opciok.sorozatFajl + "'");
  }

  TKimenet kimenet;
  TKiiroNaplo naplo(kimenet);
  THeadlessAblakok ablakok({}, [&](const std::string& szoveg) { kimenet.Sor("MSG: " + szoveg); });
  ablakok.fo.panelekLatszanak = false;
  TSzimulacio szimulacio(
      beallitasok, random,
      {ablakok.fo, naplo, ablakok.tennivalo, ablakok.dolog, ablakok.vendeg, ablakok.ellenor});
  // Nothing shows the windows' contents: the state file reads the world.
  szimulacio.SetNezetlen(true);
  if (sorozat)
    szimulacio.SetFigyelo(&sorozat->Figyelo());
  TMentes mentes(szimulacio, beallitasok, generator);
  if (opciok.betoltFajl) {
    naplo.betoltes = true;
    const bool betoltve = mentes.Betolt(*opciok.betoltFajl, hiba);
    naplo.betoltes = false;
    if (!betoltve)
      return HasznalatiHiba(hiba);
  }
  int kod = cKeszKod;
  try {
    if (!opciok.betoltFajl)
      szimulacio.Elindit();
    if (!szimulacio.Fut())
      kod = cElutasitvaKod;
    for (std::uint64_t i = 0; i < opciok.lepesek && szimulacio.Fut(); ++i)
      szimulacio.Leptet();
    if (opciok.leallit)
      szimulacio.Leallit();
  } catch (const TRollsExhausted&) {
    kimenet.Kiurit();
    std::cerr << "vinkor-sim: the scripted rolls ran out\n";
    return cElfogyottKod;
  }
  kimenet.Kiurit();
  if (sorozat && !sorozat->Veglegesit()) {
    std::cerr << "vinkor-sim: cannot write '" << *opciok.sorozatFajl << "'\n";
    return cHasznalatKod;
  }
  if (opciok.allapotFajl) {
    if (!AtomiIras(*opciok.allapotFajl, AllapotSzoveg(szimulacio), hiba)) {
      std::cerr << "vinkor-sim: cannot write '" << *opciok.allapotFajl << "': " << hiba << "\n";
      return cHasznalatKod;
    }
  }
  if (opciok.mentFajl && szimulacio.Fut() && !mentes.Ment(*opciok.mentFajl, hiba)) {
    std::cerr << "vinkor-sim: " << hiba << "\n";
    return cHasznalatKod;
  }
  return kod;
}
