/*
 * Builds the wine-or-supply info window at fixed client coordinates from TInfoForm's helpers, and
 * fills its four read-only fields from a TDologKep. Kiir only copies the texts, so showing or
 * hiding the window stays with the caller.
 */
#include "gui/dialogs/DologForm.h"

#include <QLabel>
#include <QLineEdit>

#include "gui/look/Megjelenes.h"

// Placed at (677, 195) with a fixed 225×196 client area, because the false argument makes it not
// resizable. The frame is made first so that the title, created later and painting its own
// background, stacks above the frame's top edge.
TThingForm::TThingForm(QWidget* parent)
    : TInfoForm("ThingForm", "Bor/Kellék Infó", {677, 195}, {225, 196}, false, parent) {
  Keret({8, 8, 209, 153});
  Cim("StaticText1", "Bor/Kellék Infó", {56, 0, 127, 24});
  // The name and the quantity are the values that stand out, so their captions and fields get
  // larger bold fonts than the rest.
  Szoveg("StaticText2", "Neve:", {16, 34, 45, 20}, "Bor/Kellék elnevezése")
      ->setFont(Betu(13, true));
  ebNev = Mezo("ebNev", {112, 32, 97, 28}, "Bor/Kellék elnevezése");
  ebNev->setFont(Betu(16, true));
  Szoveg("StaticText3", "Egysége:", {16, 72, 48, 17}, "Bor/Kellék mértékegysége");
  ebEgyseg = Mezo("ebEgyseg", {112, 72, 97, 21}, "Bor/Kellék mértékegysége");
  Szoveg("StaticText4", "Egységnyi ára:", {16, 96, 73, 17}, "Bor/Kellék egységnyi ára");
  ebAr = Mezo("ebAr", {112, 96, 97, 21}, "Bor/Kellék egységnyi ára");
  Szoveg("StaticText5", "Mennyisége:", {16, 128, 92, 20}, "Bor/Kellék aktuális mennyisége")
      ->setFont(Betu(13, true));
  ebMenny = Mezo("ebMenny", {112, 124, 97, 32}, "Bor/Kellék aktuális mennyisége");
  ebMenny->setFont(Betu(19, true));
  Gomb({8, 168, 209, 25}, "Bor/Kellék információs ablak bezárása");
}

// The core's texts arrive already formatted and are shown as they are, decoded from UTF-8; nothing
// is checked or converted here.
void TThingForm::Kiir(const TDologKep& kep) {
  ebNev->setText(QString::fromStdString(kep.nev));
  ebEgyseg->setText(QString::fromStdString(kep.egyseg));
  ebAr->setText(QString::fromStdString(kep.ar));
  ebMenny->setText(QString::fromStdString(kep.menny));
}

// The meta-object code joins this file, so Qt is parsed once per library.
#include "moc_DologForm.cpp"
