#include <QApplication>

#include "app/qt/VinkorForm.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TFoAblak foAblak;
  foAblak.show();
  return app.exec();
}
