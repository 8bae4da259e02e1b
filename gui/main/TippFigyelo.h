#pragma once

// The application-wide hint event: follows the mouse over every window of the
// program and reports the hint of the control under it, which is its own
// tooltip or else the nearest enclosing control's; empty where there is none.

#include <QObject>
#include <functional>

class TTippFigyelo : public QObject {
public:
  using TKezelo = std::function<void(const QString& tipp)>;

  explicit TTippFigyelo(TKezelo kezelo);

protected:
  bool eventFilter(QObject* cel, QEvent* esemeny) override;

private:
  TKezelo FKezelo;
};
