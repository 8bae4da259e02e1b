#include "help/qt/HtmlSugo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>

namespace {

QUrl Keres(const QString& fajl) {
  const QString mellette = QDir(QCoreApplication::applicationDirPath()).filePath(fajl);
  if (QFileInfo(mellette).isFile())
    return QUrl::fromLocalFile(mellette);
  const QString beepitett = ":/sugo/" + fajl;
  if (QFileInfo(beepitett).isFile())
    return QUrl("qrc" + beepitett);
  return {};
}

std::unique_ptr<QTextBrowser> UjAblak() {
  auto ablak = std::make_unique<QTextBrowser>();
  ablak->setObjectName("SugoAblak");
  ablak->setAttribute(Qt::WA_QuitOnClose, false);
  ablak->resize(640, 560);
  return ablak;
}

// A modal window blocks every window but those that stand over it: help asked
// for while one is up is put over it, so that it can be read, scrolled and
// closed; without one it stands on its own again.
void Elerheto(QWidget& ablak) {
  const QWidget* modalis = QApplication::activeModalWidget();
  ablak.winId();
  ablak.windowHandle()->setTransientParent(modalis ? modalis->windowHandle() : nullptr);
}

} // namespace

THtmlSugo::THtmlSugo() = default;

THtmlSugo::~THtmlSugo() {
  MindetBezar();
}

bool THtmlSugo::Megjelenit(const QString& fajl) {
  const QUrl hely = Keres(fajl);
  if (hely.isEmpty())
    return false;
  std::unique_ptr<QTextBrowser>& ablak = FAblakok[fajl];
  if (!ablak)
    ablak = UjAblak();
  // The file is HTML whatever its name says.
  ablak->setSource(hely, QTextDocument::HtmlResource);
  ablak->setWindowTitle(ablak->documentTitle().isEmpty() ? fajl : ablak->documentTitle());
  Elerheto(*ablak);
  ablak->show();
  ablak->raise();
  ablak->activateWindow();
  return true;
}

void THtmlSugo::MindetBezar() {
  FAblakok.clear();
}
