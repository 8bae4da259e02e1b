/*
 * Builds the picture window around a TLatkepRajz. Its save command is wired to both a context menu
 * action and a button, and the main window's named actions are added here so their shortcuts work
 * in this window too. Scenes reach the picture only while the window is visible. On each show the
 * window filters its native window's events until the first exposure, then pulls its frame back
 * onto the screen once. Saving renders the picture into an in-memory PNG and hands the bytes to
 * AtomiIras.
 */
#include "gui/latkep/LatkepAblak.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "core/file/FajlIro.h"

TLatkepAblak::TLatkepAblak(QWidget& foAblak, TLatkepRajz::TKattintas kattintas, QWidget* parent)
    : QWidget(parent, Qt::Window), FFoAblak(foAblak) {
  setObjectName("LatkepAblak");
  setWindowTitle(QStringLiteral("Vinkor - Látkép"));
  // Closing this window alone does not end the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  FRajz = new TLatkepRajz(this);
  FRajz->SetKattintas(std::move(kattintas));
  auto* ment = new QAction(QStringLiteral("Mentés képként..."), this);
  connect(ment, &QAction::triggered, this, &TLatkepAblak::Ment);
  FRajz->setContextMenuPolicy(Qt::ActionsContextMenu);
  FRajz->addAction(ment);
  auto* gomb = new QPushButton(ment->text(), this);
  gomb->setObjectName("MentesKep");
  gomb->setAutoDefault(false);
  // Tab focus only, so a click on the button leaves the focus where it was.
  gomb->setFocusPolicy(Qt::TabFocus);
  connect(gomb, &QPushButton::clicked, this, &TLatkepAblak::Ment);
  // The main window's keys that mean the same here: its items answer them.
  for (const char* nev : {"Folyamatos", "Grafikon", "Latkep", "Mentes"})
    if (auto* elem = foAblak.findChild<QAction*>(nev))
      addAction(elem);
  auto* bezar = new QShortcut(Qt::Key_Escape, this);
  connect(bezar, &QShortcut::activated, this, &QWidget::close);
  auto* gombok = new QHBoxLayout;
  gombok->addStretch();
  gombok->addWidget(gomb);
  auto* elrendezes = new QVBoxLayout(this);
  elrendezes->setContentsMargins(4, 4, 4, 4);
  elrendezes->addWidget(FRajz, 1);
  elrendezes->addLayout(gombok);
  resize(900, 1000);
}

void TLatkepAblak::SetJelenet(TJelenet jelenet) {
  // A hidden window drops the scene; nothing is kept for when it shows again.
  if (isVisible())
    FRajz->SetJelenet(std::move(jelenet));
}

// Enter steps as in the main window: the key goes there.
void TLatkepAblak::keyPressEvent(QKeyEvent* esemeny) {
  if (esemeny->key() == Qt::Key_Return || esemeny->key() == Qt::Key_Enter)
    QCoreApplication::sendEvent(&FFoAblak, esemeny);
  else
    QWidget::keyPressEvent(esemeny);
}

void TLatkepAblak::showEvent(QShowEvent* esemeny) {
  QWidget::showEvent(esemeny);
  // This filter is installed at every show and removes itself at the first exposure, so each show
  // checks the placement once.
  windowHandle()->installEventFilter(this);
}

bool TLatkepAblak::eventFilter(QObject* cel, QEvent* esemeny) {
  // Only an expose event that leaves the native window exposed counts; the frame is known by then.
  if (cel == windowHandle() && esemeny->type() == QEvent::Expose && windowHandle()->isExposed()) {
    windowHandle()->removeEventFilter(this);
    Kepernyon();
  }
  return QWidget::eventFilter(cel, esemeny);
}

// It is placed by the main window's frame; a resizable window's frame can be
// taller (a handle at its foot), so once framed it is kept on the screen.
void TLatkepAblak::Kepernyon() {
  const QRect kepernyo = screen()->availableGeometry();
  QRect keret = frameGeometry();
  if (kepernyo.contains(keret))
    return;
  // Example: screen 1920x1080 at the origin, frame 900x1040 with its top at 60. The height stays
  // 1040, and the top is clamped to 1080-1040=40, so the frame ends at the screen's bottom edge.
  keret.setSize(keret.size().boundedTo(kepernyo.size()));
  keret.moveLeft(std::clamp(keret.left(), kepernyo.left(), kepernyo.right() + 1 - keret.width()));
  keret.moveTop(std::clamp(keret.top(), kepernyo.top(), kepernyo.bottom() + 1 - keret.height()));
  // setGeometry takes the client area, so the frame margins are taken off the clamped frame.
  setGeometry(keret.marginsRemoved(windowHandle()->frameMargins()));
}

bool TLatkepAblak::MentKep(const QString& fajl, QString& hiba) const {
  QByteArray png;
  QBuffer puffer(&png);
  // The widget is rendered at its current on-screen size.
  if (!puffer.open(QIODevice::WriteOnly) || !FRajz->grab().save(&puffer, "PNG")) {
    hiba = QStringLiteral("a kép nem készíthető el");
    return false;
  }
  std::string ok;
  // AtomiIras returns false and puts its reason in `ok`; that reason becomes the message.
  if (AtomiIras(QFile::encodeName(fajl).toStdString(), png.toStdString(), ok))
    return true;
  hiba = QString::fromStdString(ok);
  return false;
}

void TLatkepAblak::Ment() {
  const QString fajl = QFileDialog::getSaveFileName(this, QStringLiteral("Mentés képként"),
                                                    QStringLiteral("vinkor-latkep.png"),
                                                    QStringLiteral("PNG kép (*.png)"));
  // An empty name means the dialog was cancelled.
  if (fajl.isEmpty())
    return;
  QString hiba;
  if (!MentKep(fajl, hiba))
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("A mentés nem sikerült: %1").arg(hiba));
}
