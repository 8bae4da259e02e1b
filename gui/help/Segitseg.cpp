#include "gui/help/Segitseg.h"

#include "gui/help/HookHelpSystem.h"
#include "gui/help/Nevjegy.h"

TSegitseg::TSegitseg() : gHelp(std::make_unique<THookHelpSystem>(FSugo)) {}

// The hook goes first, then every help window.
TSegitseg::~TSegitseg() {
  gHelp.reset();
  FSugo.MindetBezar();
}

void TSegitseg::Dokumentacio() { FSugo.Megjelenit(AlkalmazasSugoFajl()); }

void TSegitseg::Nevjegy(QWidget& szulo) { TNevjegy(szulo).exec(); }
