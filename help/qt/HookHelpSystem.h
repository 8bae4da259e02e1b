#pragma once

// The help hook: while it lives, the application's help requests (F1 in any of
// its windows) show its help file through the help layer. Freeing it puts the
// previous handling back.

#include <QObject>
#include <QString>

class THtmlSugo;

class THookHelpSystem final : public QObject {
public:
  THookHelpSystem(const QString& fajl, THtmlSugo& sugo);
  ~THookHelpSystem() override;

protected:
  bool eventFilter(QObject* cel, QEvent* esemeny) override;

private:
  QString FFajl;
  THtmlSugo& FSugo;
};
