#pragma once

// The wine-or-supply window: a stock item's name, unit, unit price and quantity.

#include "core/control/InfoAblakok.h"
#include "gui/dialogs/InfoForm.h"

class QLineEdit;

class TThingForm final : public TInfoForm {
  Q_OBJECT
public:
  explicit TThingForm(QWidget* parent = nullptr);

  void Kiir(const TDologKep& kep);

private:
  QLineEdit* ebNev = nullptr;
  QLineEdit* ebEgyseg = nullptr;
  QLineEdit* ebAr = nullptr;
  QLineEdit* ebMenny = nullptr;
};
