#include "gui/help/HookHelpSystem.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "gui/help/HtmlSugo.h"

THookHelpSystem::THookHelpSystem(THtmlSugo& sugo) : FSugo(sugo) {
  QCoreApplication::instance()->installEventFilter(this);
}

THookHelpSystem::~THookHelpSystem() { QCoreApplication::instance()->removeEventFilter(this); }

// The press reaches the window before its focus widget; taking it at the first
// sight shows the help once.
bool THookHelpSystem::eventFilter(QObject* cel, QEvent* esemeny) {
  if (esemeny->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(esemeny)->matches(QKeySequence::HelpContents)) {
    FSugo.Megjelenit(AlkalmazasSugoFajl());
    return true;
  }
  return QObject::eventFilter(cel, esemeny);
}
