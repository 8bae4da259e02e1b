/*
 * Builds the main window's controls on the client widget from constant tables of names,
 * rectangles, texts, tooltips and fonts. Each control is a Qt child of that widget. The
 * constructor makes them in a fixed order (frames, captions and value labels, lists, buttons,
 * status bar), and later children stand in front of earlier ones. Felirat and Gomb each turn one
 * table row into a label or a button. The member functions store the pointers in the struct's
 * fields, where the main window reaches them.
 */
#include "gui/main/FoAblakElemek.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "gui/look/Megjelenes.h"
#include "gui/main/ListaDoboz.h"
#include "gui/main/NaploLista.h"

namespace {

// One label's row: its object name, client rectangle, text and tooltip (both passed through
// Utf8Bol), the font height given to Betu, and whether it is bold.
struct TFelirat {
  const char* nev;
  QRect hely;
  const char* szoveg;
  const char* tipp;
  int magassag;
  bool felkover;
};

// Label1 and StaticText1 to StaticText14, greyed while no game runs.
constexpr TFelirat cFeliratok[] = {
    {"Label1", {192, 0, 86, 16}, "Események:", "", 13, true},
    {"StaticText1", {16, 299, 52, 20}, "Vinkor", "", 13, true},
    {"StaticText2", {190, 299, 39, 20}, "Üzlet", "", 13, true},
    {"StaticText3", {16, 320, 33, 17}, "Neve:", "Vinkor elnevezése", 11, false},
    {"StaticText4", {192, 320, 33, 17}, "Neve:", "Üzlet elnevezése", 11, false},
    {"StaticText5", {16, 344, 44, 17}, "Hol van:", "Vinkor tartózkodási helye", 11, false},
    {"StaticText6", {192, 344, 45, 17}, "Állapota:", "Üzlet nyitvatartása", 11, false},
    {"StaticText7", {16, 368, 37, 17}, "Pénze:", "Vinkor vagyona", 11, false},
    {"StaticText8",
     {16, 392, 58, 17},
     "Amit művel:",
     "Amivel a vinkor éppen foglalkozik",
     11,
     false},
    {"StaticText9", {192, 392, 47, 17}, "Férôhely:", "Üzlet ferőhelyeinek száma", 11, false},
    {"StaticText10",
     {336, 320, 56, 17},
     "Vendégek:",
     "Üzletben tartózkodó vendégek listája",
     11,
     false},
    {"StaticText11",
     {192, 424, 35, 17},
     "Borok:",
     "Üzletben található borok mennyisége",
     11,
     false},
    {"StaticText12",
     {336, 424, 48, 17},
     "Kellékek:",
     "Üzletben található kellékek mennyisége",
     11,
     false},
    {"StaticText13", {16, 416, 60, 17}, "Tennivalók:", "Vinkor tennivalóinak listája", 11, false},
    {"StaticText14", {192, 368, 42, 17}, "Ellenőr: ", "Van-e ellenőr az üzletben", 11, false},
};

// The value labels PanelekValtoztak fills, in the order of their members.
constexpr TFelirat cErtekek[] = {
    {"stBNev", {64, 320, 105, 17}, "", "Vinkor elnevezése", 11, false},
    {"stBHolvan", {84, 344, 85, 17}, "", "Vinkor tartózkodási helye", 11, false},
    {"stBPenz", {80, 368, 89, 17}, "", "Vinkor vagyona", 11, true},
    {"stBCsinal", {80, 392, 89, 17}, "", "Amivel a vinkor éppen foglalkozik", 11, true},
    {"stBLepes", {104, 408, 65, 17}, "", "A tennivaló még ennyi ideig tart", 11, false},
    {"stUNev", {232, 320, 81, 17}, "", "Üzlet elnevezése", 11, false},
    {"stUNyitva", {256, 344, 57, 17}, "", "Üzlet nyitvatartása", 11, true},
    {"stEllenor", {248, 368, 65, 17}, "", "Van-e ellenőr az üzletben", 11, false},
    {"stUvszam", {256, 392, 57, 17}, "", "Üzlet ferőhelyeinek száma", 11, false},
};

// One button's row, like a label's; szin becomes the button's text colour through the ButtonText
// palette role.
struct TGomb {
  const char* nev;
  QRect hely;
  const char* felirat;
  const char* tipp;
  QColor szin;
};

const QColor cZold{0x00, 0x80, 0x00};
const QColor cSotetkek{0x00, 0x00, 0x80};
const QColor cPiros{0xFF, 0x00, 0x00};

// The text format is plain, so characters that look like markup show literally. autoFill paints
// the label's own background, which hides the frame behind it.
QLabel* Felirat(QWidget& szulo, const TFelirat& leiras) {
  auto* felirat = new QLabel(Utf8Bol(leiras.szoveg), &szulo);
  felirat->setObjectName(leiras.nev);
  felirat->setTextFormat(Qt::PlainText);
  felirat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  felirat->setGeometry(leiras.hely);
  felirat->setFont(Betu(leiras.magassag, leiras.felkover));
  felirat->setToolTip(Utf8Bol(leiras.tipp));
  felirat->setAutoFillBackground(true);
  return felirat;
}

// Every button gets the same 13-pixel bold font; only the text colour differs from row to row.
QPushButton* Gomb(QWidget& szulo, const TGomb& leiras) {
  auto* gomb = new QPushButton(Utf8Bol(leiras.felirat), &szulo);
  gomb->setObjectName(leiras.nev);
  gomb->setGeometry(leiras.hely);
  gomb->setToolTip(Utf8Bol(leiras.tipp));
  gomb->setFont(Betu(13, true));
  QPalette paletta = gomb->palette();
  paletta.setColor(QPalette::ButtonText, leiras.szin);
  gomb->setPalette(paletta);
  gomb->setAutoDefault(true); // Enter presses the focused button
  return gomb;
}

// Nothing is returned: the frame is kept only by its parent widget.
void Keret(QWidget& szulo, const char* nev, QRect hely) {
  auto* keret = new QFrame(&szulo);
  keret->setObjectName(nev);
  keret->setFrameStyle(QFrame::Box | QFrame::Raised);
  keret->setGeometry(hely);
}

} // namespace

TFoAblakElemek::TFoAblakElemek(QWidget& kliens) {
  // Frames first: every other control stands in front of them.
  Keret(kliens, "Bevel1", {8, 304, 169, 225});
  Keret(kliens, "Bevel2", {184, 304, 297, 225});
  Feliratok(kliens);
  Listak(kliens);
  Gombok(kliens);
  Allapotsor(kliens);
}

void TFoAblakElemek::Feliratok(QWidget& kliens) {
  // feliratok has 15 slots and cFeliratok has 15 rows, paired by index, so both must change
  // together.
  for (std::size_t i = 0; i < feliratok.size(); ++i) {
    feliratok[i] = Felirat(kliens, cFeliratok[i]);
    QPalette paletta = feliratok[i]->palette();
    // Only the Disabled group's WindowText changes, so greyed captions draw in cSzurkeSzoveg and
    // enabled ones keep the default colour.
    paletta.setColor(QPalette::Disabled, QPalette::WindowText, cSzurkeSzoveg);
    feliratok[i]->setPalette(paletta);
    feliratok[i]->setEnabled(false);
  }
  // Felirat turned on background filling, so Label1 must switch it off again here.
  feliratok[0]->setAutoFillBackground(false); // Label1 is transparent
  // The pointers are listed in cErtekek's row order. If the two arrays differ in length or order,
  // a label gets another label's rectangle and tooltip.
  QLabel** ertekek[] = {&stBNev, &stBHolvan, &stBPenz,   &stBCsinal, &stBLepes,
                        &stUNev, &stUNyitva, &stEllenor, &stUvszam};
  for (std::size_t i = 0; i < std::size(ertekek); ++i)
    *ertekek[i] = Felirat(kliens, cErtekek[i]);
  // "még 6 lépésig" is 3 pixels wider than its box in this font.
  QFont szuk = stBLepes->font();
  // Stretch 94 draws the text at 94 percent of normal width, and only in stBLepes.
  szuk.setStretch(94);
  stBLepes->setFont(szuk);
}

void TFoAblakElemek::Listak(QWidget& kliens) {
  lbEvents = new TNaploLista(&kliens);
  lbEvents->setGeometry(8, 16, 473, 249);
  lbEvents->setToolTip(Utf8Bol("A történések rövid szöveges leírása"));
  const auto lista = [&](const char* nev, QRect hely, const char* tipp) {
    // TListaDoboz takes its object name in its constructor, so the lambda only sets the place and
    // the tooltip.
    auto* doboz = new TListaDoboz(nev, &kliens);
    doboz->setGeometry(hely);
    doboz->setToolTip(Utf8Bol(tipp));
    return doboz;
  };
  lbTennivalok = lista("lbTennivalok", {16, 432, 153, 89}, "Vinkor tennivalóinak listája");
  lbVendegek = lista("lbVendegek", {320, 336, 153, 81}, "Üzletben tartózkodó vendégek listája");
  lbBorok = lista("lbBorok", {192, 440, 137, 81}, "Üzletben található borok mennyisége");
  lbKellekek = lista("lbKellekek", {336, 440, 137, 81}, "Üzletben található kellékek mennyisége");
}

void TFoAblakElemek::Gombok(QWidget& kliens) {
  BtnStart = Gomb(kliens, {"BtnStart",
                           {8, 270, 153, 25},
                           "Elindít",
                           "Szimuláció indítása az aktuális tulajdonságokkal",
                           cZold});
  BtnSetup = Gomb(kliens, {"BtnSetup",
                           {168, 270, 153, 25},
                           "Beállítások",
                           "Szimuláció tulajdonságainak beállítása",
                           cSotetkek});
  // BtnStep spans 8 to 321, the same stretch that BtnStart and BtnSetup cover together. BtnStop
  // has exactly BtnExit's rectangle.
  BtnStep = Gomb(kliens, {"BtnStep", {8, 270, 313, 25}, "Léptet", "Szimuláció léptetése", cZold});
  BtnExit = Gomb(kliens, {"BtnExit", {328, 270, 153, 25}, "Kilép", "Kilépés a programból", cPiros});
  BtnStop =
      Gomb(kliens, {"BtnStop", {328, 270, 153, 25}, "Leállít", "Szimuláció leállítása", cPiros});
  // Step and Stop start hidden and disabled, so at first only Start, Setup and Exit show in those
  // places.
  for (QPushButton* rejtett : {BtnStep, BtnStop}) {
    rejtett->setVisible(false);
    rejtett->setEnabled(false);
  }
}

void TFoAblakElemek::Allapotsor(QWidget& kliens) {
  // The status bar is placed by setGeometry at client y 535 rather than by a layout, and its size
  // grip is off.
  auto* sbMain = new QStatusBar(&kliens);
  sbMain->setObjectName("sbMain");
  sbMain->setSizeGripEnabled(false);
  sbMain->setGeometry(0, 535, 489, 19);
  sbMain->setFont(Betu(11, true));
  // Panels have fixed widths, 100 and then 350, and are added left to right in call order.
  const auto panel = [&](const char* szoveg, int szelesseg) {
    auto* p = new QLabel(Utf8Bol(szoveg), sbMain);
    p->setTextFormat(Qt::PlainText);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setFixedWidth(szelesseg);
    sbMain->addWidget(p);
    return p;
  };
  panel0 = panel("Aktuális állapot", 100);
  panel1 = panel("Megjegyzések", 350);
}
