#include "app/qt/VinkorForm.h"

TFoAblak::TFoAblak(QWidget* parent) : QMainWindow(parent) {
  setObjectName("FoAblak");
}
