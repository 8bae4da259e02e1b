#pragma once

// Stand-ins for the windows: each keeps what its window would show, and a
// number that grows whenever that changes, so whoever shows it repaints only
// then. The message boxes are handed to whoever drives the game.

#include <cstdint>
#include <functional>
#include <string>

#include "core/control/InfoAblakok.h"
#include "core/control/Nezetek.h"

using TSzovegKezelo = std::function<void(const std::string&)>;

class THeadlessFo final : public IFoNezet {
public:
  explicit THeadlessFo(TSzovegKezelo uzenetKezelo = {}) : FUzenetKezelo(std::move(uzenetKezelo)) {}

  void SetStatusz(const std::string& szoveg) override { statusz = szoveg; }
  void Uzenet(const std::string& szoveg) override;
  void PanelekValtoztak(const TPanelForras& forras) override;
  void PanelekUrit() override;
  void ParancsAllapot(bool uj) override { fut = uj; }
  void Bezar() override { bezarva = true; }

  std::string statusz = "Aktuális állapot";
  std::string utolsoUzenet;
  TPanelek panelek;
  bool panelekLatszanak = true; // false: the values are never asked for
  bool fut = false;
  bool bezarva = false;
  std::uint64_t panelValtozat = 0;

private:
  TSzovegKezelo FUzenetKezelo;
};

// Keeps no rows of its own (the log has them), only their top row, and
// gathers the lines as the runner prints them while asked to.
class THeadlessNaplo final : public INaploNezet {
public:
  void SorHozzaad(const std::string& sor) override {
    ++valtozat;
    if (gyujt)
      Hozzafuz(sor);
  }
  void ElsoTorol() override {
    ++elvetett;
    ++valtozat;
  }
  void Torol() override {
    felsoSor = 0;
    elvetett = 0;
    ++torlesek;
    ++valtozat;
  }
  void SetFelsoSor(int sor) override { felsoSor = sor; }
  // A message box, as the runner prints it.
  void Uzenet(const std::string& szoveg);

  int felsoSor = 0;
  std::uint64_t elvetett = 0; // lines dropped since the log was last emptied
  std::uint64_t torlesek = 0; // times the log was emptied
  std::uint64_t valtozat = 0;
  bool gyujt = false;
  // The lines gathered since whoever reads them last emptied it, each ended by "\n".
  std::string kimenet;

private:
  void Hozzafuz(const std::string& sor) {
    kimenet.append(sor);
    kimenet.push_back('\n');
  }
};

// An info window's stand-in for its view interface `IAblak`: it only keeps
// whether the window would be on screen.
template <class IAblak> class THeadlessInfo : public IAblak {
public:
  void Megjelenit() override {
    latszik = true;
    ++valtozat;
  }
  void Bezar() override {
    latszik = false;
    ++valtozat;
  }
  bool Latszik() const override { return latszik; }

  bool latszik = false;
  std::uint64_t valtozat = 0;
};

// A window written by Kiir keeps what it was last written.
template <class IAblak, class TKep> class THeadlessKiiro : public THeadlessInfo<IAblak> {
public:
  void Kiir(const TKep& uj) override {
    kep = uj;
    ++this->valtozat;
  }

  TKep kep;
};

class THeadlessTennivalo final : public THeadlessKiiro<ITennivaloAblak, TTennivaloKep> {
public:
  void MezokUrit() override;
};

using THeadlessDolog = THeadlessKiiro<IDologAblak, TDologKep>;
using THeadlessVendeg = THeadlessKiiro<IVendegAblak, TVendegKep>;

class THeadlessEllenor final : public THeadlessInfo<IEllenorAblak> {
public:
  void Megjelenit() override; // like the window, empties the findings when it appears
  void SetEllenor(const std::string& nev, const std::string& holvan,
                  const std::string& hangulat) override;
  void SetEredmeny(const std::string& talalt, const std::string& csinal) override;

  std::string nev, holvan, hangulat, talalt, csinal;
};

// One of each, wired for a TSzimulacio.
struct THeadlessAblakok {
  explicit THeadlessAblakok(TSzovegKezelo uzenetKezelo = {}) : fo(std::move(uzenetKezelo)) {}

  TAblakok Ablakok() { return {fo, naplo, tennivalo, dolog, vendeg, ellenor}; }

  THeadlessFo fo;
  THeadlessNaplo naplo;
  THeadlessTennivalo tennivalo;
  THeadlessDolog dolog;
  THeadlessVendeg vendeg;
  THeadlessEllenor ellenor;
};
