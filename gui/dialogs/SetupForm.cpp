/*
 * Builds the settings dialog from constant tables of frames, labelled fields and buttons. Every
 * key press and focus loss in its fields is routed through one event filter to the core's rule for
 * that field's kind. FMezok holds one line edit per entry of cBeallitasok, including the mood
 * box's editor, so settings are read and written by looping over that table by index. A typed
 * character goes from eventFilter to Billentyu, then to the kind's filter, then to Alkalmaz, which
 * may rewrite the text, beep and discard the character; leaving a money or figure field clamps its
 * text. The constructor ends by loading the defaults.
 */
#include "gui/dialogs/SetupForm.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/model/VinkorClasses.h"
#include "core/settings/SetupSzabalyok.h"
#include "core/text/Szoveg.h"
#include "gui/look/Megjelenes.h"

namespace {

// A frame's rectangle and its title's top-left corner, both in dialog client coordinates.
struct TKeret {
  QRect hely;
  const char* cim;
  QPoint cimHely;
};

// nev must be a name BeallitasKulcs accepts, because Mezok dereferences its result without a
// check.
struct TMezo {
  const char* nev;
  QRect hely;
  const char* cimke;
  QPoint cimkeHely;
  const char* tipp;
};

struct TGomb {
  const char* nev;
  QRect hely;
  const char* felirat;
  const char* tipp;
};

// Each title is placed 8 pixels above its frame's top, so it straddles the edge. For example, the
// first frame starts at y 16 and its title at y 8.
constexpr TKeret cKeretek[] = {
    {{8, 16, 177, 105}, "Vinkor:", {16, 8}},
    {{200, 16, 177, 105}, "Vendégek:", {208, 8}},
    {{392, 16, 177, 105}, "Ellenőr:", {400, 8}},
    {{8, 136, 177, 105}, "Épületek nevei:", {16, 128}},
    {{200, 144, 177, 137}, "Tennivalók idôtartama:", {208, 136}},
    {{392, 136, 177, 105}, "Események listája:", {400, 128}},
};

// In tab order.
constexpr TMezo cMezok[] = {
    {"ebBNev", {64, 43, 105, 21}, "Neve :", {24, 48}, "Vinkor elnevezése"},
    {"ebBPenz", {64, 75, 105, 21}, "Pénze:", {24, 80}, "Vinkor kiinduló tőkéje"},
    {"ebVSzam", {264, 43, 25, 21}, "Száma:", {216, 48}, "Vendégek maximális száma"},
    {"ebVPenz", {264, 75, 97, 21}, "Pénzük:", {216, 80}, "Vendégek kiinduló pénze"},
    {"ebENev", {448, 34, 105, 21}, "Neve:", {408, 38}, "Ellenőr elnevezése"},
    {"cbEHangulat",
     {408, 79, 145, 21},
     "Kezdeti Hangulata:",
     {408, 63},
     "Ellenőr kiinduló hangulata"},
    {"ebUNev", {72, 155, 97, 21}, "Üzlet:", {24, 160}, "Üzlet elnevezése"},
    {"ebPNev", {72, 179, 97, 21}, "Pince:", {24, 184}, "Pince elnevezése"},
    {"ebSzNev", {72, 203, 97, 21}, "Szakbolt:", {24, 208}, "Szakbolt elnevezése"},
    {"ebIleltar", {304, 158, 25, 21}, "Leltárazás:", {240, 162}, "Leltárazás időtartama"},
    {"ebIkiszolg", {304, 188, 25, 21}, "Kiszolgálás:", {240, 192}, "Kiszolgálás időtartama"},
    {"ebIborthoz", {304, 218, 25, 21}, "Borhozás:", {240, 222}, "Borhozás időtartama"},
    {"ebIvasarol", {304, 248, 25, 21}, "Vásárlás:", {240, 252}, "Vásárlás időtartama"},
};

// Gombok relies on this order: index 0 is the page mode, 1 the hundred-line mode and 2 the
// unlimited mode.
constexpr TGomb cRadiok[] = {
    {"rbOldal", {424, 155, 113, 17}, "1 Oldal (19 sor)", "Eseményablak egy oldalnyi "},
    {"rbSzaz", {424, 179, 113, 17}, "100 Sor", "Eseményablak véges"},
    {"rbOsszes", {424, 203, 113, 17}, "Összes", "Eseményablak végtelen"},
};

// Its click reloads the defaults and leaves the dialog open; it does not close the dialog.
constexpr TGomb cBtnCancel{
    "BtnCancel", {8, 248, 177, 33}, "Alapbeállítások", "Alapértelmezett értékek visszaállítása"};
constexpr TGomb cBtnOk{"BtnOk", {392, 248, 177, 33}, "Rendben", "Beállítások érvényesítése"};

// The mood box's items, in this order; BtnCancelClick selects cHetkoznapi among them.
const char* const cHangulatok[] = {cJokedvu, cHetkoznapi, cRosszkedvu};

// Plain text format keeps a caption from being read as rich text. adjustSize fits the label to its
// text, since only its corner is given.
QLabel* Cimke(QWidget& szulo, const char* szoveg, QPoint hely, const QFont& betu) {
  auto* cimke = new QLabel(Utf8Bol(szoveg), &szulo);
  cimke->setTextFormat(Qt::PlainText);
  cimke->setFont(betu);
  cimke->move(hely);
  cimke->adjustSize();
  return cimke;
}

// Serves any widget built from a text and a parent; here those are the radio buttons and the push
// buttons.
template <class TVezerlo> TVezerlo* Vezerlo(QWidget& szulo, const TGomb& leiras) {
  auto* vezerlo = new TVezerlo(Utf8Bol(leiras.felirat), &szulo);
  vezerlo->setObjectName(leiras.nev);
  vezerlo->setGeometry(leiras.hely);
  vezerlo->setToolTip(Utf8Bol(leiras.tipp));
  return vezerlo;
}

// The character a key press types, Backspace as 8; 0 for a key that types
// none (arrows, Delete, Enter, shortcuts), which the filters leave alone.
char32_t Karakter(const QKeyEvent& billentyu) {
  if (billentyu.key() == Qt::Key_Backspace)
    return cBackspace;
  // Only the first code point counts. A key with no text, or one typing a control character below
  // space or DEL, yields 0; for example, a shortcut whose text is a control code.
  const QList<uint> kodok = billentyu.text().toUcs4();
  if (kodok.isEmpty() || kodok.front() < 0x20 || kodok.front() == 0x7F)
    return 0;
  return kodok.front();
}

// Keys that change a field's text without typing a character.
bool Szerkeszto(const QKeyEvent& billentyu) {
  // matches uses the platform's own bindings, so each editing shortcut is recognised however the
  // system maps it.
  for (const QKeySequence::StandardKey kulcs :
       {QKeySequence::Delete, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine, QKeySequence::Undo,
        QKeySequence::Redo})
    if (billentyu.matches(kulcs))
      return true;
  return false;
}

} // namespace

// Fixed at 575×286, placed at (386, 289). The order of calls is needed: Mezok creates cbEHangulat
// and FMezok, and Gombok creates the radio buttons, and BtnCancelClick uses all of them.
TSetupAblak::TSetupAblak(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("SetupAblak");
  setWindowTitle(Utf8Bol("Beállítások"));
  setWindowIcon(QIcon(":/ikonok/setup.png"));
  setFont(Betu(11));
  setFixedSize(575, 286);
  move(386, 289);
  Keretek();
  Mezok();
  Gombok();
  BtnCancelClick();
}

void TSetupAblak::Keretek() {
  // All frames are created before any title, so every title stacks above every frame, a
  // neighbouring frame included.
  for (const TKeret& keret : cKeretek) {
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    frame->setGeometry(keret.hely);
  }
  // Each title sits on its frame's upper edge and hides the line behind it.
  for (const TKeret& keret : cKeretek)
    Cimke(*this, keret.cim, keret.cimHely, Betu(13, true))->setAutoFillBackground(true);
}

void TSetupAblak::Mezok() {
  for (const TMezo& leiras : cMezok) {
    // FMezok is filled by the setting's index in cBeallitasok, not by the position in this table,
    // so the table order only sets the tab order.
    const std::size_t index = Index(*BeallitasKulcs(leiras.nev));
    Cimke(*this, leiras.cimke, leiras.cimkeHely, font())->setToolTip(Utf8Bol(leiras.tipp));
    QWidget* vezerlo = nullptr;
    // The mood kind gets an editable combo box, so its line edit can stand in FMezok like the
    // other fields. NoInsert keeps typed text from ever becoming a new item.
    if (cBeallitasok[index].fajta == TMezoFajta::Hangulat) {
      cbEHangulat = new QComboBox(this);
      cbEHangulat->setEditable(true);
      cbEHangulat->setInsertPolicy(QComboBox::NoInsert);
      FMezok[index] = cbEHangulat->lineEdit();
      vezerlo = cbEHangulat;
    } else {
      FMezok[index] = new QLineEdit(this);
      vezerlo = FMezok[index];
    }
    vezerlo->setObjectName(leiras.nev);
    vezerlo->setGeometry(leiras.hely);
    vezerlo->setToolTip(Utf8Bol(leiras.tipp));
    // The filter sits on the combo box itself, not on its editor; MezoIndex maps the combo back to
    // EHangulat's index.
    vezerlo->installEventFilter(this);
    Kitolt(*vezerlo, cGorgetoSzin);
  }
}

void TSetupAblak::Gombok() {
  rbOldal = Vezerlo<QRadioButton>(*this, cRadiok[0]);
  rbSzaz = Vezerlo<QRadioButton>(*this, cRadiok[1]);
  rbOsszes = Vezerlo<QRadioButton>(*this, cRadiok[2]);
  auto* btnCancel = Vezerlo<QPushButton>(*this, cBtnCancel);
  auto* btnOk = Vezerlo<QPushButton>(*this, cBtnOk);
  // A focused "Alapbeállítások" takes Enter; otherwise Enter presses "Rendben".
  btnCancel->setAutoDefault(true);
  btnOk->setDefault(true);
  connect(btnCancel, &QPushButton::clicked, this, &TSetupAblak::BtnCancelClick);
  connect(btnOk, &QPushButton::clicked, this, &TSetupAblak::BtnOkClick);
}

// Every key's text is read from its field as UTF-8, exactly as typed and without any clamp,
// followed by the mode from the radio buttons.
TBeallitasTar TSetupAblak::Beallitasok() const {
  TBeallitasTar beallitasok;
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i)
    beallitasok.SetSzoveg(static_cast<TBeallitasKulcs>(i), Szoveg(static_cast<TBeallitasKulcs>(i)));
  beallitasok.SetNaploMod(NaploMod());
  return beallitasok;
}

// setText does not pass through the event filter, so the given texts land without any key rule or
// clamp applied.
void TSetupAblak::SetBeallitasok(const TBeallitasTar& beallitasok) {
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i)
    SetSzoveg(static_cast<TBeallitasKulcs>(i), beallitasok.Szoveg(static_cast<TBeallitasKulcs>(i)));
  SetNaploMod(beallitasok.NaploMod());
}

std::string TSetupAblak::Szoveg(TBeallitasKulcs kulcs) const {
  return FMezok[Index(kulcs)]->text().toStdString();
}

// If neither the hundred-line nor the unlimited button is checked, the result is nmOldal.
TNaploMod TSetupAblak::NaploMod() const {
  if (rbSzaz->isChecked())
    return nmSzaz;
  return rbOsszes->isChecked() ? nmOsszes : nmOldal;
}

// For the mood field, a text matching an item selects that item. Any other text is put into the
// editor as it is, so an unknown mood still shows.
void TSetupAblak::SetSzoveg(TBeallitasKulcs kulcs, const std::string& szoveg) {
  const QString uj = QString::fromStdString(szoveg);
  if (FMezok[Index(kulcs)] != cbEHangulat->lineEdit()) {
    FMezok[Index(kulcs)]->setText(uj);
  } else if (const int sor = cbEHangulat->findText(uj); sor >= 0) {
    cbEHangulat->setCurrentIndex(sor);
  } else {
    cbEHangulat->setEditText(uj);
  }
}

// Any mode other than nmSzaz or nmOsszes checks rbOldal.
void TSetupAblak::SetNaploMod(TNaploMod mod) {
  (mod == nmSzaz ? rbSzaz : mod == nmOsszes ? rbOsszes : rbOldal)->setChecked(true);
}

// Applies the core's decision in this order: replace the whole text, beep, then set the character
// to 0 if it was refused, so that eventFilter swallows the key.
void TSetupAblak::Alkalmaz(QLineEdit& mezo, const TBillentyuDontes& dontes, char32_t& kar) {
  if (dontes.ujSzoveg)
    mezo.setText(QString::fromStdString(*dontes.ujSzoveg));
  if (dontes.sipol)
    QApplication::beep();
  if (!dontes.elfogad)
    kar = 0;
}

// The core decides from the text's KarakterHossz and the character alone; the cursor position and
// the selection play no part.
void TSetupAblak::ebBNevKeyPress(QLineEdit& mezo, char32_t& kar) {
  Alkalmaz(mezo, NevBillentyu(KarakterHossz(mezo.text().toStdString()), kar), kar);
}

void TSetupAblak::SzamBevitel(QLineEdit& mezo, char32_t& kar) {
  Alkalmaz(mezo, SzamBillentyu(KarakterHossz(mezo.text().toStdString()), kar), kar);
}

void TSetupAblak::JegyBevitel(QLineEdit& mezo, char32_t& kar) {
  Alkalmaz(mezo, JegyBillentyu(KarakterHossz(mezo.text().toStdString()), kar), kar);
}

// The mood rule is asked without the text or the character, so every key gets the same decision.
void TSetupAblak::cbEHangulatKeyPress(char32_t& kar) {
  Alkalmaz(*cbEHangulat->lineEdit(), HangulatBillentyu(), kar);
}

// setText runs only when the clamp changed the text, because setText also resets the field's
// cursor and undo history.
void TSetupAblak::SzamKilepes(QLineEdit& mezo) {
  const QString uj = QString::fromStdString(SzamKorlatoz(mezo.text().toStdString()));
  if (uj != mezo.text())
    mezo.setText(uj);
}

void TSetupAblak::JegyKilepes(QLineEdit& mezo) {
  const QString uj = QString::fromStdString(JegyKorlatoz(mezo.text().toStdString()));
  if (uj != mezo.text())
    mezo.setText(uj);
}

// accept only closes the dialog with the Accepted result; nothing is copied here.
void TSetupAblak::BtnOkClick() { accept(); }

// Every field except the mood is reset to its table default, decoded as UTF-8 using the default's
// own length. The mood list is then rebuilt and the page mode checked.
void TSetupAblak::BtnCancelClick() {
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i)
    if (cBeallitasok[i].fajta != TMezoFajta::Hangulat)
      FMezok[i]->setText(QString::fromUtf8(cBeallitasok[i].alap.data(),
                                           static_cast<qsizetype>(cBeallitasok[i].alap.size())));
  // Clearing first keeps repeated calls from adding the items twice.
  cbEHangulat->clear();
  for (const char* hangulat : cHangulatok)
    cbEHangulat->addItem(Utf8Bol(hangulat));
  cbEHangulat->setCurrentIndex(cbEHangulat->findText(Utf8Bol(cHetkoznapi)));
  rbOldal->setChecked(true);
}

// Returns -1 for any object that is not a field, and eventFilter passes such objects on untouched.
// The combo box is checked first, since FMezok holds its editor, not the combo itself.
int TSetupAblak::MezoIndex(const QObject* cel) const {
  if (cel == cbEHangulat)
    return static_cast<int>(Index(TBeallitasKulcs::EHangulat));
  for (std::size_t i = 0; i < FMezok.size(); ++i)
    if (FMezok[i] == cel)
      return static_cast<int>(i);
  return -1;
}

// Returns true when the character was refused, meaning the key must be swallowed.
bool TSetupAblak::Billentyu(int index, char32_t& kar) {
  QLineEdit& mezo = *FMezok[static_cast<std::size_t>(index)];
  switch (cBeallitasok[static_cast<std::size_t>(index)].fajta) {
  case TMezoFajta::Nev:
    ebBNevKeyPress(mezo, kar);
    break;
  case TMezoFajta::Penz:
    SzamBevitel(mezo, kar);
    break;
  case TMezoFajta::Jegy:
    JegyBevitel(mezo, kar);
    break;
  case TMezoFajta::Hangulat:
    cbEHangulatKeyPress(kar);
    break;
  }
  return kar == 0;
}

// Only money and figure fields are clamped when focus leaves them; names and the mood keep what
// was typed.
void TSetupAblak::Kilepes(int index) {
  QLineEdit& mezo = *FMezok[static_cast<std::size_t>(index)];
  switch (cBeallitasok[static_cast<std::size_t>(index)].fajta) {
  case TMezoFajta::Penz:
    SzamKilepes(mezo);
    break;
  case TMezoFajta::Jegy:
    JegyKilepes(mezo);
    break;
  default:
    break;
  }
}

// Pasting from the keyboard types the clipboard's characters one by one, so
// each goes through the field's key filter.
void TSetupAblak::Beilleszt(int index) {
  QLineEdit& mezo = *FMezok[static_cast<std::size_t>(index)];
  const QString vagolap = QApplication::clipboard()->text();
  // Control characters are skipped. Each decision sees the text as the previous insert left it, so
  // a length limit holds across the whole paste.
  for (char32_t kar : vagolap.toUcs4())
    if (kar >= 0x20 && kar != 0x7F && !Billentyu(index, kar))
      mezo.insert(QString::fromUcs4(&kar, 1));
}

// Typed characters go through the fields' key filters, and so do the
// keyboard's paste and cut, the latter as Backspace; the mood box takes no
// editing key at all. Focus moving on to another control, not a window
// switch or a context menu, leaves a field.
bool TSetupAblak::eventFilter(QObject* cel, QEvent* esemeny) {
  const int index = MezoIndex(cel);
  if (index < 0)
    return false;
  if (esemeny->type() == QEvent::KeyPress) {
    const auto& billentyu = *static_cast<QKeyEvent*>(esemeny);
    // The paste is handled here in full and the event swallowed, so the field's own paste never
    // runs.
    if (billentyu.matches(QKeySequence::Paste)) {
      Beilleszt(index);
      return true;
    }
    // Cut is judged as a single Backspace. If the filter accepts it, the event goes on and the
    // field cuts as usual.
    char32_t kar = billentyu.matches(QKeySequence::Cut) ? cBackspace : Karakter(billentyu);
    // For the mood box, keys that edit without typing (Delete, Undo and the like) are swallowed,
    // while arrows and Enter still pass.
    if (kar == 0 && cBeallitasok[static_cast<std::size_t>(index)].fajta == TMezoFajta::Hangulat)
      return Szerkeszto(billentyu);
    // A key that types nothing passes through; a typing key is swallowed only when its character
    // was refused.
    return kar != 0 && Billentyu(index, kar);
  }
  if (esemeny->type() == QEvent::FocusOut) {
    // A window switch or a popup leaves the text unclamped until focus really moves to another
    // control.
    const Qt::FocusReason ok = static_cast<QFocusEvent*>(esemeny)->reason();
    if (ok != Qt::ActiveWindowFocusReason && ok != Qt::PopupFocusReason)
      Kilepes(index);
  }
  return false;
}

// The meta-object code joins this file, so Qt is parsed once per library.
#include "moc_SetupForm.cpp"
