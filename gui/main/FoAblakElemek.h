#pragma once

// The main window's controls at their designed client coordinates: the
// captions, the value labels of the two panes, the event log, the four
// lists, the five command buttons and the two-panel status bar. Built once,
// owned by the client area they stand on; the main window wires them.

#include <QString>
#include <array>

class QLabel;
class QPushButton;
class QWidget;
class TListaDoboz;
class TNaploLista;

struct TFoAblakElemek {
  explicit TFoAblakElemek(QWidget& kliens);

  // Label1 and StaticText1 to StaticText14: greyed while no game runs.
  std::array<QLabel*, 15> feliratok{};
  QLabel* stBNev = nullptr;
  QLabel* stBHolvan = nullptr;
  QLabel* stBPenz = nullptr;
  QLabel* stBCsinal = nullptr;
  QLabel* stBLepes = nullptr;
  QLabel* stUNev = nullptr;
  QLabel* stUNyitva = nullptr;
  QLabel* stEllenor = nullptr;
  QLabel* stUvszam = nullptr;
  TNaploLista* lbEvents = nullptr;
  TListaDoboz* lbTennivalok = nullptr;
  TListaDoboz* lbVendegek = nullptr;
  TListaDoboz* lbBorok = nullptr;
  TListaDoboz* lbKellekek = nullptr;
  QPushButton* BtnStart = nullptr;
  QPushButton* BtnSetup = nullptr;
  QPushButton* BtnStep = nullptr;
  QPushButton* BtnExit = nullptr;
  QPushButton* BtnStop = nullptr;
  QLabel* panel0 = nullptr; // "Aktuális állapot": the program's state
  QLabel* panel1 = nullptr; // "Megjegyzések": the hint under the mouse

private:
  void Feliratok(QWidget& kliens);
  void Listak(QWidget& kliens);
  void Gombok(QWidget& kliens);
  void Allapotsor(QWidget& kliens);
};
