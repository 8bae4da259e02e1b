#pragma once

#include <QMainWindow>

// The main window.
class TFoAblak : public QMainWindow {
  Q_OBJECT
public:
  explicit TFoAblak(QWidget* parent = nullptr);
};
