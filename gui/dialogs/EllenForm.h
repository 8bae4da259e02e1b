#pragma once

// The inspector window: the inspector's name, place and mood, and what his
// inspection found and what he does about it.

#include "core/control/InfoAblakok.h"
#include "gui/dialogs/InfoForm.h"

class QLineEdit;

class TAuditForm final : public TInfoForm {
  Q_OBJECT
public:
  explicit TAuditForm(QWidget* parent = nullptr);

  void Kiir(const TEllenorAblakKep& kep);

  void FormShow(); // each time the window appears: the last findings go

protected:
  void showEvent(QShowEvent* event) override;

private:
  QLineEdit* ebENev = nullptr;
  QLineEdit* ebEHolvan = nullptr;
  QLineEdit* ebEHangulat = nullptr;
  QLineEdit* ebETalalt = nullptr;
  QLineEdit* ebECsinal = nullptr;
};
