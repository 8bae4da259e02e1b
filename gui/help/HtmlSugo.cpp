#include "gui/help/HtmlSugo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>

namespace {

// Beside the program first, then in the installed data folder, else the copy
// built into the program.
QUrl Keres(const QString& fajl) {
  const QDir programMappa(QCoreApplication::applicationDirPath());
  for (const QString& mappa : {QStringLiteral("."), QStringLiteral(VINKOR_ADATMAPPA)}) {
    const QString ut = QDir(programMappa.filePath(mappa)).filePath(fajl);
    if (QFileInfo(ut).isFile())
      return QUrl::fromLocalFile(QDir::cleanPath(ut));
  }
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
  for (const QKeySequence& billentyu :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    auto* bezar = new QShortcut(billentyu, ablak.get());
    QObject::connect(bezar, &QShortcut::activated, ablak.get(), &QWidget::close);
  }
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

THtmlSugo::~THtmlSugo() { MindetBezar(); }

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

void THtmlSugo::MindetBezar() { FAblakok.clear(); }

QString AlkalmazasSugoFajl() {
  return QCoreApplication::instance()->property(cHelpFile).toString();
}
