#include "gui/dialogs/InfoForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "gui/look/Megjelenes.h"

namespace {

const QColor cSzurke(0x80, 0x80, 0x80);

} // namespace

TInfoForm::TInfoForm(const char* nev, const QString& felirat, QPoint hely, QSize kliens,
                     bool meretezheto, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(nev);
  setWindowTitle(felirat);
  setFont(Betu(11));
  // Greyed texts in the darker grey of the designed look, readable on the
  // window's colour.
  QPalette paletta = palette();
  paletta.setColor(QPalette::Disabled, QPalette::WindowText, cSzurke);
  paletta.setColor(QPalette::Disabled, QPalette::Text, cSzurke);
  setPalette(paletta);
  // The windows live as long as the program; closing one only hides it and
  // never keeps the program running once the main window has closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  // A press on a list line or a step shows it; Enter keeps stepping.
  setAttribute(Qt::WA_ShowWithoutActivating);
  move(hely);
  if (meretezheto)
    resize(kliens);
  else
    setFixedSize(kliens);
}

void TInfoForm::Button1Click() {
  Elrejt();
  emit Bezarva();
}

void TInfoForm::Megjelenit(bool latszik) {
  if (latszik && !Lathato())
    Mutat();
  else if (!latszik && Lathato())
    Elrejt();
}

void TInfoForm::Mutat() {
  if (!isVisible())
    if (QWidget* menu = QApplication::activePopupWidget())
      return MenuVar(*menu);
  show();
  raise();
}

void TInfoForm::Elrejt() {
  if (FMenu)
    FMenu->removeEventFilter(this);
  FMenu = nullptr;
  hide();
}

void TInfoForm::MenuVar(QWidget& menu) {
  if (FMenu == &menu)
    return;
  if (FMenu)
    FMenu->removeEventFilter(this);
  FMenu = &menu;
  menu.installEventFilter(this);
}

// A submenu closing leaves its parent open: the window waits on for that.
bool TInfoForm::eventFilter(QObject* cel, QEvent* esemeny) {
  if (cel == FMenu && esemeny->type() == QEvent::Hide) {
    FMenu->removeEventFilter(this);
    QTimer::singleShot(0, this, [this, menu = FMenu] {
      if (!FMenu || FMenu != menu)
        return;
      FMenu = nullptr;
      FMenuUtan = true;
      Mutat();
      FMenuUtan = false;
    });
  }
  return QWidget::eventFilter(cel, esemeny);
}

void TInfoForm::keyPressEvent(QKeyEvent* esemeny) {
  if (esemeny->key() == Qt::Key_Escape)
    Button1Click();
  else
    QWidget::keyPressEvent(esemeny);
}

// The close box hides it as "Bezár" does.
void TInfoForm::closeEvent(QCloseEvent* esemeny) {
  QWidget::closeEvent(esemeny);
  emit Bezarva();
}

QLabel* TInfoForm::Cim(const char* nev, const QString& szoveg, QRect hely) {
  QLabel* cim = Szoveg(nev, szoveg, hely, {});
  cim->setFont(Betu(16, true));
  // Covers the frame's top edge behind it, like a group box title.
  cim->setAutoFillBackground(true);
  return cim;
}

QFrame* TInfoForm::Keret(QRect hely) {
  auto* keret = new QFrame(this);
  keret->setObjectName("Bevel1");
  keret->setFrameStyle(QFrame::Box | QFrame::Raised);
  keret->setGeometry(hely);
  return keret;
}

QLabel* TInfoForm::Szoveg(const char* nev, const QString& szoveg, QRect hely, const QString& tipp) {
  auto* cimke = new QLabel(szoveg, this);
  cimke->setObjectName(nev);
  cimke->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cimke->setGeometry(hely);
  cimke->setToolTip(tipp);
  return cimke;
}

// Read-only, disabled, borderless and in the window's colour: it reads as
// plain text and is never a tab stop.
QLineEdit* TInfoForm::Mezo(const char* nev, QRect hely, const QString& tipp) {
  auto* mezo = new QLineEdit(this);
  mezo->setObjectName(nev);
  mezo->setGeometry(hely);
  mezo->setReadOnly(true);
  mezo->setEnabled(false);
  mezo->setFrame(false);
  mezo->setFocusPolicy(Qt::NoFocus);
  mezo->setAlignment(Qt::AlignLeft | Qt::AlignTop); // on the line of its caption
  mezo->setToolTip(tipp);
  QPalette paletta = mezo->palette();
  paletta.setBrush(QPalette::All, QPalette::Base, paletta.button());
  paletta.setBrush(QPalette::Disabled, QPalette::Text,
                   paletta.brush(QPalette::Active, QPalette::WindowText));
  mezo->setPalette(paletta);
  return mezo;
}

QPushButton* TInfoForm::Gomb(QRect hely, const QString& tipp) {
  auto* gomb = new QPushButton("Bezár", this);
  gomb->setObjectName("Button1");
  gomb->setGeometry(hely);
  gomb->setToolTip(tipp);
  connect(gomb, &QPushButton::clicked, this, &TInfoForm::Button1Click);
  return gomb;
}

// The meta-object code joins this file, so Qt is parsed once per library.
#include "moc_InfoForm.cpp"
