#include "help/qt/Segitseg.h"

#include "help/qt/HookHelpSystem.h"
#include "help/qt/Nevjegy.h"

TSegitseg::TSegitseg() : gHelp(std::make_unique<THookHelpSystem>(FSugo)) {}

// The hook goes first, then every help window.
TSegitseg::~TSegitseg() {
  gHelp.reset();
  FSugo.MindetBezar();
}

void TSegitseg::Dokumentacio() { FSugo.Megjelenit(AlkalmazasSugoFajl()); }

void TSegitseg::Nevjegy(QWidget& szulo) { TNevjegy(szulo).exec(); }
