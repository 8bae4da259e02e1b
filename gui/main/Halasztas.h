#pragma once

// The deferral of drawing while the game steps continuously: stands between
// the game and the main window, passes everything straight on while off, and
// while on notes that the panes changed and keeps the status, and asks for a
// repaint on a timer at the screen's rate: the log view then reads the
// game's lines, the panes their values. The open info windows and the chart
// are repainted by the same ticks.

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "core/control/InfoAblakok.h"
#include "core/control/Nezetek.h"
#include "core/control/Szimulacio.h"

class TNaploLista;
class TOlvaso;

// An info window as the game sees it while deferring: it keeps whether the
// window should show, and its kinds keep what it was last told; a tick
// carries out only that, showing first. Between ticks Latszik() answers as
// the game expects.
template <class TAblak> class THalasztottInfo : public TAblak {
public:
  explicit THalasztottInfo(TAblak& ablak) : FAblak(ablak) {}

  void Halaszt(bool be) {
    if (!be)
      Kirajzol();
    FHalaszt = be;
  }
  virtual void Kirajzol() {
    if (FLatszik && *FLatszik != FAblak.Latszik())
      *FLatszik ? FAblak.Megjelenit() : FAblak.Bezar();
    FLatszik.reset();
  }

  void Megjelenit() override {
    if (FHalaszt)
      FLatszik = true;
    else
      FAblak.Megjelenit();
  }
  void Bezar() override {
    if (FHalaszt)
      FLatszik = false;
    else
      FAblak.Bezar();
  }
  bool Latszik() const override { return FLatszik ? *FLatszik : FAblak.Latszik(); }

protected:
  TAblak& FAblak;
  bool FHalaszt = false;
  std::optional<bool> FLatszik; // asked for while deferring
};

// A window written by Kiir alone, and the task window, which can also be
// emptied keeping its layout. While deferring it only notes that it was
// written, and a tick writes it with its object's texts as they are then.
template <class TAblak, class TKep> class THalasztottKiiro : public THalasztottInfo<TAblak> {
public:
  // `olvas` gives the texts of the object the game has the window follow.
  THalasztottKiiro(TAblak& ablak, std::function<TKep()> olvas)
      : THalasztottInfo<TAblak>(ablak), FOlvas(std::move(olvas)) {}

  void Kirajzol() override {
    THalasztottInfo<TAblak>::Kirajzol();
    if (FKiirando)
      this->FAblak.Kiir(FOlvas());
    if (FUrit)
      Urit();
    FKiirando = false;
    FUrit = false;
  }
  void Kiir(const TKep& kep) override {
    if (!this->FHalaszt)
      return this->FAblak.Kiir(kep);
    FKiirando = true;
    FUrit = false;
  }

protected:
  // The task window's MezokUrit: empties now, or when the drawing comes.
  void MezokUritHalasztva() {
    if (!this->FHalaszt)
      return Urit();
    FUrit = true;
  }

private:
  void Urit() {
    if constexpr (requires(TAblak & a) { a.MezokUrit(); })
      this->FAblak.MezokUrit();
  }

  std::function<TKep()> FOlvas;
  bool FKiirando = false;
  bool FUrit = false;
};

class THalasztottTennivalo final : public THalasztottKiiro<ITennivaloAblak, TTennivaloKep> {
public:
  using THalasztottKiiro::THalasztottKiiro;
  void MezokUrit() override { MezokUritHalasztva(); }
};

using THalasztottDolog = THalasztottKiiro<IDologAblak, TDologKep>;
using THalasztottVendeg = THalasztottKiiro<IVendegAblak, TVendegKep>;

// The inspector's window empties its findings when it appears.
class THalasztottEllenor final : public THalasztottInfo<IEllenorAblak> {
public:
  using THalasztottInfo::THalasztottInfo;

  void Kirajzol() override;
  void Megjelenit() override;
  void SetEllenor(const std::string& nev, const std::string& holvan,
                  const std::string& hangulat) override;
  void SetEredmeny(const std::string& talalt, const std::string& csinal) override;

private:
  struct TEredmenyKep {
    std::string talalt, csinal;
  };
  std::optional<TEllenorKep> FEllenor;
  std::optional<TEredmenyKep> FEredmeny;
};

class THalasztas final : public QObject, public IFoNezet {
public:
  // `rajzolva` runs after the panes have been written to the window; its
  // argument tells a tick while running from a drawing that must be exact.
  THalasztas(IFoNezet& fo, TNaploLista& naplo, std::function<void(bool utemre)> rajzolva);

  // On shows `statusz` in status panel 0 until off; off draws what is kept
  // and the last status the game set.
  void Be(const std::string& statusz);
  void Ki();
  bool Halaszt() const { return FBe; }
  // The views the game talks to: this, the log view, and the info windows
  // through their deferral. Called once.
  TAblakok Ablakok(ITennivaloAblak& tennivalo, IDologAblak& dolog, IVendegAblak& vendeg,
                   IEllenorAblak& ellenor);
  // Where a tick reads the info windows' texts; it must outlive this, and be
  // set before the deferral is first switched on.
  void SetOlvaso(const TOlvaso& olvaso) { FOlvaso = &olvaso; }

  void SetStatusz(const std::string& szoveg) override;
  void Uzenet(const std::string& szoveg) override;
  void PanelekValtoztak(const TPanelForras& forras) override;
  void PanelekUrit() override;
  void ParancsAllapot(bool fut) override;
  void FokuszVissza() override;
  void BeallitasokModalis() override;
  void Bezar() override;

private:
  enum class TPanelTeendo { Semmi, Kiir, Urit };

  void Kirajzol(bool utemre);

  IFoNezet& FFo;
  TNaploLista& FNaplo;
  std::function<void(bool)> FRajzolva;
  QTimer FIdozito;
  bool FBe = false;
  std::string FStatusz;
  TPanelTeendo FPanelTeendo = TPanelTeendo::Semmi;
  const TPanelForras* FForras = nullptr; // the panes' values, read when drawn
  const TOlvaso* FOlvaso = nullptr;      // not owned
  bool FFokusz = false;                  // the focus asked back to the main window
  std::unique_ptr<THalasztottTennivalo> FTennivalo;
  std::unique_ptr<THalasztottDolog> FDolog;
  std::unique_ptr<THalasztottVendeg> FVendeg;
  std::unique_ptr<THalasztottEllenor> FEllenor;

  void InfoHalaszt(bool be);
};
