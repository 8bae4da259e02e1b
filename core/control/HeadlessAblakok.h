#pragma once

// Stand-ins for the windows when the game runs without any: each keeps what
// its window would show. The log's lines and the message boxes are handed to
// whoever drives the game.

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
  void PanelekUrit() override { panelek = {}; }
  void ParancsAllapot(bool uj) override { fut = uj; }
  void FokuszVissza() override {}
  void BeallitasokModalis() override {}
  void Bezar() override { bezarva = true; }

  std::string statusz = "Aktuális állapot";
  std::string utolsoUzenet;
  TPanelek panelek;
  bool panelekLatszanak = true; // false: the values are never asked for
  bool fut = false;
  bool bezarva = false;

private:
  TSzovegKezelo FUzenetKezelo;
};

// Keeps no rows of its own (the log has them), only their count and the top row.
class THeadlessNaplo final : public INaploNezet {
public:
  explicit THeadlessNaplo(TSzovegKezelo sorKezelo = {}) : FSorKezelo(std::move(sorKezelo)) {}

  void SorHozzaad(const std::string& sor) override;
  void ElsoTorol() override { --sorSzam; }
  void Torol() override {
    sorSzam = 0;
    felsoSor = 0;
  }
  void SetFelsoSor(int sor) override { felsoSor = sor; }

  int sorSzam = 0;
  int felsoSor = 0;

private:
  TSzovegKezelo FSorKezelo;
};

// An info window's stand-in for its view interface `IAblak`: it only keeps
// whether the window would be on screen.
template <class IAblak> class THeadlessInfo : public IAblak {
public:
  void Megjelenit() override { latszik = true; }
  void Bezar() override { latszik = false; }
  bool Latszik() const override { return latszik; }

  bool latszik = false;
};

class THeadlessTennivalo final : public THeadlessInfo<ITennivaloAblak> {
public:
  void Kiir(const TTennivaloKep& uj) override { kep = uj; }
  void MezokUrit() override;

  TTennivaloKep kep;
};

class THeadlessDolog final : public THeadlessInfo<IDologAblak> {
public:
  void Kiir(const TDologKep& uj) override { kep = uj; }

  TDologKep kep;
};

class THeadlessVendeg final : public THeadlessInfo<IVendegAblak> {
public:
  void Kiir(const TVendegKep& uj) override { kep = uj; }

  TVendegKep kep;
};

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
  explicit THeadlessAblakok(TSzovegKezelo sorKezelo = {}, TSzovegKezelo uzenetKezelo = {})
      : fo(std::move(uzenetKezelo)), naplo(std::move(sorKezelo)) {}

  THeadlessFo fo;
  THeadlessNaplo naplo;
  THeadlessTennivalo tennivalo;
  THeadlessDolog dolog;
  THeadlessVendeg vendeg;
  THeadlessEllenor ellenor;
};
