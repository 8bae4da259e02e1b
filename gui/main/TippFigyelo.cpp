#include "gui/main/TippFigyelo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

QString Tipp(const QWidget* vezerlo) {
  for (; vezerlo; vezerlo = vezerlo->isWindow() ? nullptr : vezerlo->parentWidget())
    if (!vezerlo->toolTip().isEmpty())
      return vezerlo->toolTip();
  return {};
}

} // namespace

TTippFigyelo::TTippFigyelo(TKezelo kezelo) : FKezelo(std::move(kezelo)) {
  QCoreApplication::instance()->installEventFilter(this);
}

// Leaving a control puts the mouse over its parent, unless a sibling's Enter
// follows; leaving a window puts it over nothing of the program.
bool TTippFigyelo::eventFilter(QObject* cel, QEvent* esemeny) {
  if (esemeny->type() != QEvent::Enter && esemeny->type() != QEvent::Leave)
    return false;
  const auto* vezerlo = qobject_cast<const QWidget*>(cel);
  if (!vezerlo)
    return false;
  if (esemeny->type() == QEvent::Enter)
    FKezelo(Tipp(vezerlo));
  else
    FKezelo(vezerlo->isWindow() ? QString() : Tipp(vezerlo->parentWidget()));
  return false;
}
