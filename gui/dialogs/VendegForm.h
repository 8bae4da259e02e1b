#pragma once

// The guest window: a guest's name, place, alcohol level, money and state.

#include "core/control/InfoAblakok.h"
#include "gui/dialogs/InfoForm.h"

class QLineEdit;

class TGuestForm final : public TInfoForm {
  Q_OBJECT
public:
  explicit TGuestForm(QWidget* parent = nullptr);

  void Kiir(const TVendegKep& kep);

private:
  QLineEdit* ebNev = nullptr;
  QLineEdit* ebHolvan = nullptr;
  QLineEdit* ebAszint = nullptr;
  QLineEdit* ebPenz = nullptr;
  QLineEdit* ebAllapot = nullptr;
};
