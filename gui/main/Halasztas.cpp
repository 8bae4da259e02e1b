/*
 * Sits between the game and the real main view. While off it passes each call straight to FFo.
 * While on it records pane changes, the status and focus requests, and flushes them in Kirajzol,
 * either on a timer tick or when switched off. The info windows are wrapped by the deferring
 * objects built in Ablakok, and InfoHalaszt switches them together with the log view.
 */
#include "gui/main/Halasztas.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "core/reader/Olvaso.h"
#include "gui/main/NaploLista.h"

namespace {

// Repaints per second: the screen's rate, but never below 30.
int Utemido() {
  const QScreen* kepernyo = QGuiApplication::primaryScreen();
  const double frekvencia = kepernyo ? kepernyo->refreshRate() : 0.0;
  // Milliseconds per tick. At 60 Hz, 1000/60 truncates to 16. With no screen the rate is 0,
  // clamped to 30, giving 33. Rates above 240 give 4.
  return static_cast<int>(1000.0 / std::clamp(frekvencia, 30.0, 240.0));
}

} // namespace

THalasztas::THalasztas(IFoNezet& fo, TNaploLista& naplo, std::function<void(bool)> rajzolva)
    : FFo(fo), FNaplo(naplo), FRajzolva(std::move(rajzolva)) {
  FIdozito.setInterval(Utemido());
  connect(&FIdozito, &QTimer::timeout, this, [this] { Kirajzol(true); });
}

void THalasztottEllenor::Kirajzol() {
  // The base runs first, so a window asked to show is shown before its texts are written. The kept
  // texts are dropped afterwards.
  THalasztottInfo::Kirajzol();
  if (FEllenor)
    FAblak.SetEllenor(FEllenor->nev, FEllenor->holvan, FEllenor->hangulat);
  if (FEredmeny)
    FAblak.SetEredmeny(FEredmeny->talalt, FEredmeny->csinal);
  FEllenor.reset();
  FEredmeny.reset();
}

void THalasztottEllenor::Megjelenit() {
  // Latszik() counts a show already asked for during deferral, so only the first show of a hidden
  // window queues emptied findings. A later SetEredmeny replaces them.
  if (FHalaszt && !Latszik())
    FEredmeny = TEredmenyKep{};
  THalasztottInfo::Megjelenit();
}

void THalasztottEllenor::SetEllenor(const std::string& nev, const std::string& holvan,
                                    const std::string& hangulat) {
  if (FHalaszt)
    FEllenor = {nev, holvan, hangulat};
  else
    FAblak.SetEllenor(nev, holvan, hangulat);
}

void THalasztottEllenor::SetEredmeny(const std::string& talalt, const std::string& csinal) {
  if (FHalaszt)
    FEredmeny = {talalt, csinal};
  else
    FAblak.SetEredmeny(talalt, csinal);
}

TAblakok THalasztas::Ablakok(ITennivaloAblak& tennivalo, IDologAblak& dolog, IVendegAblak& vendeg,
                             IEllenorAblak& ellenor) {
  // These lambdas read FOlvaso at tick time, not when the wrappers are built.
  FTennivalo = std::make_unique<THalasztottTennivalo>(tennivalo,
                                                      [this] { return FOlvaso->TennivaloAblak(); });
  FDolog = std::make_unique<THalasztottDolog>(dolog, [this] { return FOlvaso->DologAblak(); });
  FVendeg = std::make_unique<THalasztottVendeg>(vendeg, [this] { return FOlvaso->VendegAblak(); });
  FEllenor = std::make_unique<THalasztottEllenor>(ellenor);
  return {*this, FNaplo, *FTennivalo, *FDolog, *FVendeg, *FEllenor};
}

void THalasztas::InfoHalaszt(bool be) {
  // FEllenor is built last in Ablakok. While it is null none of the four wrappers exist.
  if (!FEllenor)
    return;
  FTennivalo->Halaszt(be);
  FDolog->Halaszt(be);
  FVendeg->Halaszt(be);
  FEllenor->Halaszt(be);
}

void THalasztas::Be(const std::string& statusz) {
  // A repeated Be is ignored, along with the status it brings.
  if (FBe)
    return;
  FBe = true;
  FNaplo.Halaszt(true);
  InfoHalaszt(true);
  FFo.SetStatusz(statusz);
  FIdozito.start();
}

void THalasztas::Ki() {
  if (!FBe)
    return;
  // The timer stops first so no tick can fire later. The final flush runs while the wrappers still
  // defer, so their Halaszt(false) calls find nothing left to draw.
  FIdozito.stop();
  Kirajzol(false);
  FNaplo.Halaszt(false);
  InfoHalaszt(false);
  FBe = false;
  // FStatusz holds the last status the game set while deferral was on.
  FFo.SetStatusz(FStatusz);
}

void THalasztas::Kirajzol(bool utemre) {
  FNaplo.Frissit();
  if (FPanelTeendo == TPanelTeendo::Kiir)
    FFo.PanelekValtoztak(*FForras);
  else if (FPanelTeendo == TPanelTeendo::Urit)
    FFo.PanelekUrit();
  // Only the last pane request counts: an Urit after a Kiir empties the panes. FForras is read
  // now, so the panes show their values as of this tick.
  FPanelTeendo = TPanelTeendo::Semmi;
  if (FEllenor) {
    FTennivalo->Kirajzol();
    FDolog->Kirajzol();
    FVendeg->Kirajzol();
    FEllenor->Kirajzol();
  }
  // exchange clears the focus flag and hands back its old value, so the focus returns at most once
  // per request.
  if (std::exchange(FFokusz, false))
    FFo.FokuszVissza();
  // The argument is true from the timer and false from Ki.
  FRajzolva(utemre);
}

void THalasztas::SetStatusz(const std::string& szoveg) {
  // The status is always kept, so Ki can restore it after deferral.
  FStatusz = szoveg;
  if (!FBe)
    FFo.SetStatusz(szoveg);
}

void THalasztas::PanelekValtoztak(const TPanelForras& forras) {
  if (FBe) {
    FForras = &forras;
    FPanelTeendo = TPanelTeendo::Kiir;
    return;
  }
  FFo.PanelekValtoztak(forras);
  // When writing directly, the callback is still told, with false, that the panes were drawn.
  FRajzolva(false);
}

void THalasztas::PanelekUrit() {
  if (FBe) {
    FPanelTeendo = TPanelTeendo::Urit;
    return;
  }
  FFo.PanelekUrit();
  FRajzolva(false);
}

void THalasztas::Uzenet(const std::string& szoveg) { FFo.Uzenet(szoveg); }
void THalasztas::ParancsAllapot(bool fut) { FFo.ParancsAllapot(fut); }
void THalasztas::FokuszVissza() {
  if (FBe)
    FFokusz = true;
  else
    FFo.FokuszVissza();
}
void THalasztas::BeallitasokModalis() { FFo.BeallitasokModalis(); }
void THalasztas::Bezar() { FFo.Bezar(); }
