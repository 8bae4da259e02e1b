#pragma once

// The main window's menu bar: "Szimuláció", "Nézet" and "Segítség", every
// caption with its access key (Alt+S opens "Szimuláció"), F10 opening the
// first menu as on other desktops. Start and Stop switch the items of
// "Szimuláció" by their fixed places in it.

class QAction;
class TFoAblak;
class TFolyamatos;

// The items the command state switches.
struct TFoMenu {
  QAction* Start = nullptr;
  QAction* Step = nullptr;
  QAction* Setup = nullptr;
  QAction* Stop = nullptr;
  QAction* Exit = nullptr;
  QAction* Mentes = nullptr;
  QAction* Betoltes = nullptr;
};

// Builds the menu bar of `fo`, each item bound to its handler; continuous
// stepping adds its own items.
TFoMenu FoMenuEpit(TFoAblak& fo, TFolyamatos& folyamatos);
