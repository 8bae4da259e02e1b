#pragma once

// Continuous stepping: the checkable "Folyamatos léptetés" item (F5) and the
// "Sebesség" submenu. While on, a timer plays the steps through the same
// command as "Léptet", and the deferral keeps the window's drawing at the
// screen's rate. It stops when switched off, on any modal box, and when the
// commands go idle (Stop, or the game ending by itself).

#include <QObject>
#include <QTimer>
#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;
class THalasztas;

class TFolyamatos final : public QObject {
public:
  enum TSebesseg { Lassu, Kozepes, Gyors, Leggyorsabb };

  // `foAblak` is watched for modal boxes; `lepes` plays one step.
  TFolyamatos(QWidget& foAblak, THalasztas& halasztas, std::function<void()> lepes);

  // Adds the item and the submenu at the end of `menu`.
  void MenuBe(QMenu& menu);

  bool Fut() const { return FLepteto.isActive(); }
  void Indit();
  void Leallit();
  void Engedelyez(bool szabad); // offered only while a game runs
  void SetSebesseg(TSebesseg sebesseg);

protected:
  bool eventFilter(QObject* objektum, QEvent* esemeny) override;

private:
  void Utem();

  THalasztas& FHalasztas;
  std::function<void()> FLepes;
  QTimer FLepteto;
  TSebesseg FSebesseg = Kozepes;
  QAction* FKapcsolo = nullptr;
  QMenu* FAlmenu = nullptr;
  QActionGroup* FSebessegek = nullptr;
};
