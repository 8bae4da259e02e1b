#include "gui/main/FoMenu.h"

#include <QMenuBar>
#include <QShortcut>

#include "gui/look/Megjelenes.h"
#include "gui/main/Folyamatos.h"
#include "gui/main/VinkorForm.h"

TFoMenu FoMenuEpit(TFoAblak& fo, TFolyamatos& folyamatos) {
  TFoMenu m;
  QMenuBar& foMenu = *fo.menuBar();
  foMenu.setObjectName("FoMenu");
  QMenu* sim = foMenu.addMenu(Q("&Szimuláció"));
  sim->setObjectName("Sim");
  m.Start = sim->addAction(Q("&Elindítás"), &fo, &TFoAblak::BtnStartClick);
  m.Step = sim->addAction(Q("Lé&ptetés"), &fo, &TFoAblak::BtnStepClick);
  folyamatos.MenuBe(*sim);
  sim->addSeparator()->setObjectName("N2");
  m.Setup = sim->addAction(Q("&Beállítás..."), &fo, &TFoAblak::BtnSetupClick);
  QAction* kiserlet = sim->addAction(Q("K&ísérlet..."), &fo, &TFoAblak::KiserletClick);
  kiserlet->setObjectName("Kiserlet");
  kiserlet->setShortcut(Qt::Key_F9);
  sim->addSeparator()->setObjectName("N4");
  m.Mentes = sim->addAction(Q("&Mentés..."), QKeySequence(Qt::CTRL | Qt::Key_S), &fo,
                            &TFoAblak::MentesClick);
  m.Betoltes = sim->addAction(Q("Be&töltés..."), QKeySequence(Qt::CTRL | Qt::Key_O), &fo,
                              &TFoAblak::BetoltesClick);
  sim->addSeparator()->setObjectName("N3");
  m.Stop = sim->addAction(Q("&Leállítás"), &fo, &TFoAblak::BtnStopClick);
  m.Exit = sim->addAction(Q("&Kilépés"), &fo, &TFoAblak::BtnExitClick);
  m.Start->setObjectName("Start");
  m.Step->setObjectName("Step");
  m.Setup->setObjectName("Setup");
  m.Stop->setObjectName("Stop");
  m.Exit->setObjectName("Exit");
  m.Mentes->setObjectName("Mentes");
  m.Betoltes->setObjectName("Betoltes");
  m.Step->setEnabled(false);
  m.Stop->setEnabled(false);
  m.Mentes->setEnabled(false);
  QMenu* nezet = foMenu.addMenu(Q("&Nézet"));
  nezet->setObjectName("Nezet");
  QAction* grafikon = nezet->addAction(Q("&Grafikon..."), &fo, &TFoAblak::GrafikonClick);
  grafikon->setObjectName("Grafikon");
  grafikon->setShortcut(Qt::Key_F6);
  QAction* latkep = nezet->addAction(Q("&Látkép"), &fo, &TFoAblak::LatkepClick);
  latkep->setObjectName("Latkep");
  latkep->setShortcut(Qt::Key_F7);
  QMenu* info = foMenu.addMenu(Q("S&egítség"));
  info->setObjectName("Info");
  info->addAction(Q("&Dokumentáció"), &fo, &TFoAblak::artalom1Click)->setObjectName("artalom1");
  info->addSeparator()->setObjectName("N1");
  info->addAction(Q("&About Vinkor..."), &fo, &TFoAblak::Program1Click)->setObjectName("Program1");
  auto* menuSor = new QShortcut(Qt::Key_F10, &fo);
  QObject::connect(menuSor, &QShortcut::activated, &fo,
                   [&foMenu, sim] { foMenu.setActiveAction(sim->menuAction()); });
  return m;
}
