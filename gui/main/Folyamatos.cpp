#include "gui/main/Folyamatos.h"

#include <QAction>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QEvent>
#include <QMenu>
#include <QSignalBlocker>

namespace {

struct TSebessegLeiras {
  const char* nev;
  const char* felirat;
  int idokoz; // milliseconds between steps; 0 for as fast as possible
};

constexpr TSebessegLeiras cSebessegek[] = {
    {"Lassu", "&Lassú (2 lépés/mp)", 500},
    {"Kozepes", "&Közepes (10 lépés/mp)", 100},
    {"Gyors", "&Gyors (50 lépés/mp)", 20},
    {"Leggyorsabb", "L&eggyorsabb", 0},
};

// The longest stretch of steps between two looks at the user's input.
constexpr qint64 cAdagNs = 10'000'000;

} // namespace

TFolyamatos::TFolyamatos(QWidget& foAblak, std::function<bool()> lepes,
                         std::function<void(bool)> allapot)
    : FLepes(std::move(lepes)), FAllapot(std::move(allapot)) {
  connect(&FLepteto, &QTimer::timeout, this, &TFolyamatos::Utem);
  foAblak.installEventFilter(this);
}

void TFolyamatos::MenuBe(QMenu& menu) {
  FKapcsolo = menu.addAction(QString::fromUtf8("&Folyamatos léptetés"));
  FKapcsolo->setObjectName("Folyamatos");
  FKapcsolo->setCheckable(true);
  FKapcsolo->setShortcut(Qt::Key_F5);
  FKapcsolo->setEnabled(false);
  connect(FKapcsolo, &QAction::toggled, this, [this](bool be) { be ? Indit() : Leallit(); });
  FAlmenu = menu.addMenu(QString::fromUtf8("&Sebesség"));
  FAlmenu->setObjectName("Sebesseg");
  FSebessegek = new QActionGroup(FAlmenu);
  for (int i = 0; i < static_cast<int>(std::size(cSebessegek)); ++i) {
    QAction* elem = FAlmenu->addAction(QString::fromUtf8(cSebessegek[i].felirat));
    elem->setObjectName(cSebessegek[i].nev);
    elem->setCheckable(true);
    elem->setChecked(i == FSebesseg);
    FSebessegek->addAction(elem);
    connect(elem, &QAction::triggered, this, [this, i] { SetSebesseg(static_cast<TSebesseg>(i)); });
  }
}

void TFolyamatos::Indit() {
  if (Fut() || !FKapcsolo->isEnabled())
    return;
  {
    const QSignalBlocker csend(FKapcsolo);
    FKapcsolo->setChecked(true);
  }
  FLepteto.start(cSebessegek[FSebesseg].idokoz);
  FAllapot(true);
}

void TFolyamatos::Leallit() {
  {
    const QSignalBlocker csend(FKapcsolo);
    FKapcsolo->setChecked(false);
  }
  if (!Fut())
    return;
  FLepteto.stop();
  FAllapot(false);
}

void TFolyamatos::Engedelyez(bool szabad) {
  if (!szabad)
    Leallit();
  FKapcsolo->setEnabled(szabad);
}

void TFolyamatos::SetSebesseg(TSebesseg sebesseg) {
  FSebesseg = sebesseg;
  FSebessegek->actions().at(sebesseg)->setChecked(true);
  if (Fut())
    FLepteto.start(cSebessegek[sebesseg].idokoz);
}

// A modal box blocks the main window: the user must answer it first.
bool TFolyamatos::eventFilter(QObject* objektum, QEvent* esemeny) {
  if (esemeny->type() == QEvent::WindowBlocked)
    Leallit();
  return QObject::eventFilter(objektum, esemeny);
}

// At the fastest speed, steps run for a short stretch and then give the
// event loop its turn, so repaints and the user's commands come through.
void TFolyamatos::Utem() {
  if (cSebessegek[FSebesseg].idokoz > 0) {
    FLepes();
  } else {
    QElapsedTimer ora;
    ora.start();
    while (FLepes() && ora.nsecsElapsed() < cAdagNs) {
    }
  }
  emit Utemezve();
}

// The meta-object code joins this file, so Qt is parsed once per library.
#include "moc_Folyamatos.cpp"
