#pragma once

// The task window: a queued task's name, duration, items and guest, laid out
// by the task's kind.

#include "core/control/InfoAblakok.h"
#include "gui/dialogs/InfoForm.h"

class QLabel;
class QLineEdit;
class QListWidget;

class TDoitForm final : public TInfoForm {
  Q_OBJECT
public:
  explicit TDoitForm(QWidget* parent = nullptr);

  void Kiir(const TTennivaloKep& kep);

private:
  void FormCreate(); // builds the controls; no task is shown yet

  QLineEdit* ebNev = nullptr;
  QLineEdit* ebIdo = nullptr;
  QLabel* stBList = nullptr;
  QLabel* stKList = nullptr;
  QListWidget* lbLista = nullptr;
  QLabel* stVendeg = nullptr;
  QLineEdit* ebVendeg = nullptr;
};
