#pragma once

// Continuous stepping: the checkable "Folyamatos léptetés" item (F5) and the
// "Sebesség" submenu, whose speed can be picked before a game starts too.
// While on, a timer plays the steps, and after each of its ticks says so,
// for the window to repaint. It stops when switched off, on any modal box,
// and when the commands go idle (Stop, or the game ending by itself).

#include <QObject>
#include <QTimer>
#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

class TFolyamatos final : public QObject {
  Q_OBJECT
public:
  enum TSebesseg { Lassu, Kozepes, Gyors, Leggyorsabb };

  // `foAblak` is watched for modal boxes; `lepes` plays one step and tells
  // whether another may follow at once; `allapot` is told when it switches
  // on or off.
  TFolyamatos(QWidget& foAblak, std::function<bool()> lepes, std::function<void(bool)> allapot);

  // Adds the item and the submenu at the end of `menu`.
  void MenuBe(QMenu& menu);

  bool Fut() const { return FLepteto.isActive(); }
  void Indit();
  void Leallit();
  void Engedelyez(bool szabad); // the item is offered only while a game runs
  void SetSebesseg(TSebesseg sebesseg);
  bool TeljesSebesseg() const { return FSebesseg == Leggyorsabb; }

signals:
  void Utemezve(); // a tick has played its steps

protected:
  bool eventFilter(QObject* objektum, QEvent* esemeny) override;

private:
  void Utem();

  std::function<bool()> FLepes;
  std::function<void(bool)> FAllapot;
  QTimer FLepteto;
  TSebesseg FSebesseg = Kozepes;
  QAction* FKapcsolo = nullptr;
  QMenu* FAlmenu = nullptr;
  QActionGroup* FSebessegek = nullptr;
};
