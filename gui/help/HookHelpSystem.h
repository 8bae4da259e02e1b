#pragma once

// The help hook: while it lives, the application's help requests (F1 in any of
// its windows) show the application's help file through the help layer.
// Freeing it puts the previous handling back.

#include <QObject>

class THtmlSugo;

class THookHelpSystem final : public QObject {
public:
  explicit THookHelpSystem(THtmlSugo& sugo);
  ~THookHelpSystem() override;

protected:
  bool eventFilter(QObject* cel, QEvent* esemeny) override;

private:
  THtmlSugo& FSugo;
};
