#pragma once

// The deferral of drawing while the game steps continuously: stands between
// the game and the main window and its log view, passes everything straight
// on while off, and while on keeps what the game tells the panes, the log
// and the status panel, and hands it over on a timer at the screen's rate.
// The open info windows and the chart are repainted by the same ticks.

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

#include "app/Nezetek.h"

class TNaploLista;

class THalasztas final : public QObject, public IFoNezet, public INaploNezet {
public:
  // `rajzolva` runs after the panes have been written to the window.
  THalasztas(IFoNezet& fo, TNaploLista& naplo, std::function<void()> rajzolva);

  // On shows `statusz` in status panel 0 until off; off draws what is kept
  // and the last status the game set.
  void Be(const std::string& statusz);
  void Ki();
  bool Halaszt() const { return FBe; }

  void SetStatusz(const std::string& szoveg) override;
  void Uzenet(const std::string& szoveg) override;
  void PanelekKiir(const TPanelek& panelek) override;
  void PanelekUrit() override;
  void ParancsAllapot(bool fut) override;
  void FokuszVissza() override;
  void BeallitasokModalis() override;
  void Bezar() override;

  void SorHozzaad(const std::string& sor) override;
  void ElsoTorol() override;
  void Torol() override;
  void SetFelsoSor(int sor) override;

private:
  enum class TPanelTeendo { Semmi, Kiir, Urit };

  void Kirajzol();

  IFoNezet& FFo;
  TNaploLista& FNaplo;
  std::function<void()> FRajzolva;
  QTimer FIdozito;
  bool FBe = false;
  std::string FStatusz;
  TPanelTeendo FPanelTeendo = TPanelTeendo::Semmi;
  TPanelek FPanelek;
  // The log's changes: cleared first, then the oldest rows removed, then
  // the new rows added, then the top row set.
  bool FTorolve = false;
  int FTorlendo = 0;
  std::deque<std::string> FSorok;
  std::optional<int> FFelsoSor;
};
