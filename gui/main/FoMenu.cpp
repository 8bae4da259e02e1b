/*
 * Builds the main window's menu bar and returns the actions that the command state later switches
 * on and off. Each addAction ties the item's trigger to a TFoAblak handler. Every menu, separator
 * and item gets an object name. The continuous stepping object adds its own items in the middle of
 * "Szimuláció", so the order of these calls fixes the order of the items.
 */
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
  QMenu* sim = foMenu.addMenu(Utf8Bol("&Szimuláció"));
  sim->setObjectName("Sim");
  m.Start = sim->addAction(Utf8Bol("&Elindítás"), &fo, &TFoAblak::BtnStartClick);
  m.Step = sim->addAction(Utf8Bol("Lé&ptetés"), &fo, &TFoAblak::BtnStepClick);
  // MenuBe appends at the menu's current end, so its items land between "Léptetés" and separator
  // N2 only because it is called here.
  folyamatos.MenuBe(*sim);
  sim->addSeparator()->setObjectName("N2");
  m.Setup = sim->addAction(Utf8Bol("&Beállítás..."), &fo, &TFoAblak::BtnSetupClick);
  QAction* kiserlet = sim->addAction(Utf8Bol("K&ísérlet..."), &fo, &TFoAblak::KiserletClick);
  kiserlet->setObjectName("Kiserlet");
  kiserlet->setShortcut(Qt::Key_F9);
  sim->addSeparator()->setObjectName("N4");
  // This addAction overload takes the shortcut as well, so Ctrl+S and Ctrl+O need no separate
  // setShortcut call.
  m.Mentes = sim->addAction(Utf8Bol("&Mentés..."), QKeySequence(Qt::CTRL | Qt::Key_S), &fo,
                            &TFoAblak::MentesClick);
  m.Betoltes = sim->addAction(Utf8Bol("Be&töltés..."), QKeySequence(Qt::CTRL | Qt::Key_O), &fo,
                              &TFoAblak::BetoltesClick);
  sim->addSeparator()->setObjectName("N3");
  m.Stop = sim->addAction(Utf8Bol("&Leállítás"), &fo, &TFoAblak::BtnStopClick);
  m.Exit = sim->addAction(Utf8Bol("&Kilépés"), &fo, &TFoAblak::BtnExitClick);
  m.Start->setObjectName("Start");
  m.Step->setObjectName("Step");
  m.Setup->setObjectName("Setup");
  m.Stop->setObjectName("Stop");
  m.Exit->setObjectName("Exit");
  m.Mentes->setObjectName("Mentes");
  m.Betoltes->setObjectName("Betoltes");
  // Step, Stop and Mentes start disabled. Before a game only Start, Setup, Kísérlet, Betöltés,
  // Exit and the other menus respond.
  m.Step->setEnabled(false);
  m.Stop->setEnabled(false);
  m.Mentes->setEnabled(false);
  QMenu* nezet = foMenu.addMenu(Utf8Bol("&Nézet"));
  nezet->setObjectName("Nezet");
  QAction* grafikon = nezet->addAction(Utf8Bol("&Grafikon..."), &fo, &TFoAblak::GrafikonClick);
  grafikon->setObjectName("Grafikon");
  grafikon->setShortcut(Qt::Key_F6);
  QAction* latkep = nezet->addAction(Utf8Bol("&Látkép"), &fo, &TFoAblak::LatkepClick);
  latkep->setObjectName("Latkep");
  latkep->setShortcut(Qt::Key_F7);
  QMenu* info = foMenu.addMenu(Utf8Bol("S&egítség"));
  info->setObjectName("Info");
  info->addAction(Utf8Bol("&Dokumentáció"), &fo, &TFoAblak::artalom1Click)
      ->setObjectName("artalom1");
  info->addSeparator()->setObjectName("N1");
  info->addAction(Utf8Bol("&About Vinkor..."), &fo, &TFoAblak::Program1Click)
      ->setObjectName("Program1");
  // The QShortcut is parented to fo and is deleted with it. setActiveAction highlights
  // "Szimuláció" and opens it, as a click on its title would.
  auto* menuSor = new QShortcut(Qt::Key_F10, &fo);
  QObject::connect(menuSor, &QShortcut::activated, &fo,
                   [&foMenu, sim] { foMenu.setActiveAction(sim->menuAction()); });
  return m;
}
