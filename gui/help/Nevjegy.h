#pragma once

// The About box: the application's icon, name and makers. Modal to the window
// that owns it only, so the other windows stay usable while it is open.

#include <QDialog>

class TNevjegy final : public QDialog {
public:
  explicit TNevjegy(QWidget& tulajdonos);
};
