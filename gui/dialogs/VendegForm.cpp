/*
 * Builds the guest window's fixed layout (a frame, a title, five labelled fields and a close
 * button, each with its hover text) and fills the fields from a guest snapshot. Kiir relies on the
 * fields the constructor creates and sets only their texts.
 */
#include "gui/dialogs/VendegForm.h"

#include <QLabel>
#include <QLineEdit>

#include "gui/look/Megjelenes.h"

TGuestForm::TGuestForm(QWidget* parent)
    : TInfoForm("GuestForm", "Vendég Infó", {798, 512}, {225, 229}, false, parent) {
  Keret({8, 8, 209, 185});
  Cim("StaticText1", "Vendég Infó", {64, 0, 102, 24});
  Szoveg("StaticText2", "Neve:", {16, 28, 45, 20}, "Vendég elnevezése")->setFont(Betu(13, true));
  ebNev = Mezo("ebNev", {64, 28, 145, 24}, "Vendég elnevezése");
  ebNev->setFont(Betu(13, true));
  Szoveg("StaticText5", "Tartózkodik:", {16, 60, 63, 17}, "Vendég aktuális tartózkodási helye");
  ebHolvan = Mezo("ebHolvan", {88, 60, 121, 21}, "Vendég aktuális tartózkodási helye");
  Szoveg("StaticText4", "Alkoholszintje:", {16, 84, 71, 17}, "Vendég alkoholszintje");
  ebAszint = Mezo("ebAszint", {128, 84, 81, 21}, "Vendég alkoholszintje");
  Szoveg("StaticText3", "Pénze:", {16, 110, 51, 20}, "Vendég vagyona")->setFont(Betu(13, true));
  ebPenz = Mezo("ebPenz", {88, 108, 121, 28}, "Vendég vagyona");
  ebPenz->setFont(Betu(16, true));
  Szoveg("StaticText6", "Állapota:", {16, 140, 45, 17}, "Vendég aktuális állapota");
  ebAllapot = Mezo("ebAllapot", {16, 156, 193, 21}, "Vendég aktuális állapota");
  Gomb({8, 200, 209, 25}, "Vendég információs ablak bezárása");
}

// Each string of the snapshot is shown as it stands, read as UTF-8. Nothing is formatted or
// checked here, so the snapshot must already hold the text to display.
void TGuestForm::Kiir(const TVendegKep& kep) {
  ebNev->setText(QString::fromStdString(kep.nev));
  ebHolvan->setText(QString::fromStdString(kep.holvan));
  ebAszint->setText(QString::fromStdString(kep.aszint));
  ebPenz->setText(QString::fromStdString(kep.penz));
  ebAllapot->setText(QString::fromStdString(kep.allapot));
}

// The meta-object code joins this file, so Qt is parsed once per library.
#include "moc_VendegForm.cpp"
