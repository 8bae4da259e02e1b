/*
 * Builds the inspector's info window, which is resizable because of the true argument, and fills
 * its five fields from a TEllenorAblakKep. When the program shows the window afresh, the findings
 * and the action fields are cleared. They are not cleared when the window system re-shows the
 * window, or when it appears late after a menu closes. So a Kiir made while the window was waiting
 * for that menu keeps its findings.
 */
#include "gui/dialogs/EllenForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

// The two long fields sit under their captions and span the frame's inner width, 193 pixels, which
// leaves room for whole sentences.
TAuditForm::TAuditForm(QWidget* parent)
    : TInfoForm("AuditForm", "Ellenôrzés Infó", {442, 383}, {225, 240}, true, parent) {
  Keret({8, 8, 209, 193});
  Cim("Label1", "Ellenôrzés Infó", {48, 0, 126, 20});
  Szoveg("StaticText1", "Ellenôr neve:", {16, 32, 66, 17}, "Ellenőr elnevezése");
  ebENev = Mezo("ebENev", {80, 32, 129, 21}, "Ellenőr elnevezése");
  Szoveg("StaticText3", "Tartózkodik:", {16, 64, 63, 17}, "Ellenőr tartózkodási helye");
  ebEHolvan = Mezo("ebEHolvan", {80, 64, 129, 21}, "Ellenőr tartózkodási helye");
  Szoveg("StaticText2", "Hangulata:", {16, 88, 56, 17}, "Ellenőr aktuális hangulata");
  ebEHangulat = Mezo("ebEHangulat", {80, 88, 129, 21}, "Ellenőr aktuális hangulata");
  Szoveg("StaticText4", "Amit talált:", {16, 112, 52, 17}, "Ellenőr észrevételei");
  ebETalalt = Mezo("ebETalalt", {16, 128, 193, 21}, "Ellenőr észrevételei");
  Szoveg("StaticText5", "Amit tesz:", {16, 152, 49, 17},
         "Ellenőr reakciói az észrevételei alapján");
  ebECsinal = Mezo("ebECsinal", {16, 168, 193, 21}, "Ellenőr reakciói az észrevételei alapján");
  Gomb({8, 208, 209, 25}, "Ellenőr információs ablak bezárása");
}

void TAuditForm::Kiir(const TEllenorAblakKep& kep) {
  ebENev->setText(QString::fromStdString(kep.nev));
  ebEHolvan->setText(QString::fromStdString(kep.holvan));
  ebEHangulat->setText(QString::fromStdString(kep.hangulat));
  ebETalalt->setText(QString::fromStdString(kep.talalt));
  ebECsinal->setText(QString::fromStdString(kep.csinal));
}

// Only the two fields that describe a single inspection are emptied; the name, place and mood stay
// as the last Kiir left them.
void TAuditForm::FormShow() {
  ebETalalt->clear();
  ebECsinal->clear();
}

// A window restored from the taskbar is not newly shown: its findings stay.
void TAuditForm::showEvent(QShowEvent* event) {
  // The base class handles the event first; the clearing follows only for a show the program asked
  // for, not one made on return from a menu.
  TInfoForm::showEvent(event);
  if (!event->spontaneous() && !MenuUtan())
    FormShow();
}

// The meta-object code joins this file, so Qt is parsed once per library.
#include "moc_EllenForm.cpp"
