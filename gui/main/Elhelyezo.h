#pragma once

// Where the program's windows stand on the screen, by their outer frames:
// the main window, its dialogs and the info windows arranged by the screen's
// width once the window manager has framed the main window, and the extra
// windows (the chart, say) each placed beside them, clear of the others.

#include <QObject>
#include <array>
#include <vector>

#include "gui/main/Elrendezes.h"

class QWidget;

class TElhelyezo final : public QObject {
public:
  // The main window, which must outlive this.
  explicit TElhelyezo(QWidget& fo);

  // The settings dialog and the task, thing, guest and inspector windows.
  void SetAblakok(QWidget& setup, const std::array<QWidget*, 4>& info);
  // At the main window's first showing; false on a screen too narrow for
  // the arrangement, where nothing is moved.
  bool Megjelent();
  // Places an extra window, at most its size and at least `legkisebb`:
  // before it is first shown by the main window's frame, and again once
  // shown by its own (a resizable window may have a handle more).
  void Extra(QWidget& ablak, TMeret legkisebb);

protected:
  bool eventFilter(QObject* cel, QEvent* esemeny) override;

private:
  struct TExtra {
    QWidget* ablak;
    TMeret legkisebb;
  };

  void Elhelyez();
  void ExtraElhelyez(const TExtra& extra);

  QWidget& FFo;
  QWidget* FSetup = nullptr;       // not owned
  std::array<QWidget*, 4> FInfo{}; // not owned
  std::vector<TExtra> FExtrak;
};
