/*
 * Builds the to-do info window and fills it from a TTennivaloKep: name, duration, a list of wines
 * or supplies, and the guest who produced the to-do. Kiir replaces the list on each call. It also
 * shows or enables the captions by the picture's flags, so the window keeps nothing of its own
 * between calls.
 */
#include "gui/dialogs/TennivaloForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "gui/look/Megjelenes.h"

TDoitForm::TDoitForm(QWidget* parent)
    : TInfoForm("DoitForm", "Tennivaló Infó", {917, 500}, {225, 271}, false, parent) {
  FormCreate();
}

void TDoitForm::FormCreate() {
  Keret({8, 8, 209, 225});
  Cim("StaticText1", "Tennivaló Infó", {56, 0, 120, 24});
  Szoveg("StaticText2", "Megnevezés:", {16, 32, 68, 17}, "Tennivaló elnevezése");
  ebNev = Mezo("ebNev", {88, 32, 121, 21}, "Tennivaló elnevezése");
  Szoveg("StaticText3", "Időtartam:", {16, 56, 51, 17}, "Tennivaló teljes időtartama");
  ebIdo = Mezo("ebIdo", {88, 56, 121, 21}, "Tennivaló teljes időtartama");
  // stBList and stKList share one spot and both start hidden; Kiir sets each one's visibility from
  // its own flag.
  stBList =
      Szoveg("stBList", "Borok listája:", {16, 80, 64, 17}, "Tennivalóhoz tartozó borok listája");
  stKList = Szoveg("stKList", "Kellékek listája:", {16, 80, 77, 17},
                   "Tennivalóhoz tartozó kellékek listája");
  stBList->hide();
  stKList->hide();

  lbLista = new QListWidget(this);
  lbLista->setObjectName("lbLista");
  lbLista->setGeometry(16, 96, 193, 97);
  lbLista->setToolTip("Tennivalóhoz tartozó bor/kellék lista");
  // Disabled and unfocusable like the value fields, so it only displays. Its base takes the button
  // colour to match those fields.
  lbLista->setEnabled(false);
  lbLista->setFocusPolicy(Qt::NoFocus);
  lbLista->setFrameStyle(QFrame::Box | QFrame::Plain);
  lbLista->setUniformItemSizes(true);
  // With no elision, a long line is clipped at the edge instead of being shortened with dots.
  lbLista->setTextElideMode(Qt::ElideNone);
  lbLista->setFont(ListaBetu());
  QPalette paletta = lbLista->palette();
  paletta.setBrush(QPalette::All, QPalette::Base, paletta.button());
  lbLista->setPalette(paletta);

  stVendeg =
      Szoveg("stVendeg", "Vendég:", {16, 208, 44, 17}, "Tennivalót előállító vendég elnevezése");
  ebVendeg = Mezo("ebVendeg", {64, 208, 145, 21}, "Tennivalót előállító vendég elnevezése");
  Gomb({8, 240, 209, 25}, "Tennivaló információs ablak bezárása");
}

void TDoitForm::Kiir(const TTennivaloKep& kep) {
  ebNev->setText(QString::fromStdString(kep.nev));
  ebIdo->setText(QString::fromStdString(kep.ido));
  ebVendeg->setText(QString::fromStdString(kep.vendeg));
  stVendeg->setEnabled(kep.vendegEngedve);
  stBList->setVisible(kep.bListLathato);
  stKList->setVisible(kep.kListLathato);
  stKList->setEnabled(kep.kListEngedve);
  // The old lines are dropped first, so each call shows exactly the picture's list.
  lbLista->clear();
  for (const std::string& sor : kep.lista) {
    auto* elem = new QListWidgetItem(QString::fromStdString(sor), lbLista);
    // Together with the uniform item sizes, the fixed row height lets the list lay out without
    // measuring each line.
    elem->setSizeHint({0, cSorMagassag});
  }
}

// The meta-object code joins this file, so Qt is parsed once per library.
#include "moc_TennivaloForm.cpp"
