// A bare Qt window of the main window's size, to compare the desktop
// program's start-up with. With the argument "szoveg" it shows one line of
// text, so that Qt's font system starts as it does for any window with text.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow ablak;
  QWidget* kliens = argc > 1 && QByteArray(argv[1]) == "szoveg"
                        ? new QLabel(QStringLiteral("Vinkor - szimuláció"), &ablak)
                        : new QWidget(&ablak);
  kliens->setFixedSize(489, 554);
  ablak.setCentralWidget(kliens);
  ablak.show();
  return QApplication::exec();
}
