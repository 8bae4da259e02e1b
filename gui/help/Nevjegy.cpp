/*
 * Builds the About box: a label carrying the window icon, a bold line with the product name, a
 * line with the makers and an OK button that accepts. They sit in a grid whose fixed size
 * constraint makes the dialog exactly as large as its contents.
 */
#include "gui/help/Nevjegy.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/labels/Szovegek.h"

namespace {

constexpr int cIkonMeret = 48;

// Each label is a child of the dialog, which deletes it, and carries the given object name.
QLabel* Felirat(const QString& szoveg, const char* nev, QWidget& szulo) {
  auto* felirat = new QLabel(szoveg, &szulo);
  felirat->setObjectName(nev);
  return felirat;
}

} // namespace

TNevjegy::TNevjegy(QWidget& tulajdonos) : QDialog(&tulajdonos) {
  setObjectName("Nevjegy");
  setWindowTitle("Névjegy");
  setWindowModality(Qt::WindowModal);

  auto* ikon = Felirat({}, "Ikon", *this);
  ikon->setPixmap(QApplication::windowIcon().pixmap(cIkonMeret));
  ikon->setAlignment(Qt::AlignTop);
  QLabel* alkalmazas = Felirat(cTermekSor, "Alkalmazas", *this);
  QFont felkover = alkalmazas->font();
  felkover.setBold(true);
  alkalmazas->setFont(felkover);
  QLabel* keszitok = Felirat(cKeszitok, "Keszitok", *this);
  auto* ok = new QPushButton("OK", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* racs = new QGridLayout(this);
  racs->setSizeConstraint(QLayout::SetFixedSize);
  racs->setContentsMargins(16, 16, 16, 12);
  racs->setHorizontalSpacing(16);
  racs->setVerticalSpacing(8);
  // The icon spans both text rows in column 0; OK goes under the text in column 1, aligned right.
  racs->addWidget(ikon, 0, 0, 2, 1);
  racs->addWidget(alkalmazas, 0, 1);
  racs->addWidget(keszitok, 1, 1);
  racs->addWidget(ok, 2, 1, Qt::AlignRight);
}
