// The settings dialog: its key filters and leave rules on the real fields,
// the reset to defaults, the tab order, and the dialog as the settings store.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/settings/Beallitasok.h"
#include "gui/dialogs/SetupForm.h"
#include "gui/look/Megjelenes.h"

namespace {

// "\b" stands for Backspace.
void Gepel(QWidget* mezo, const QString& kar) {
  // Backspace goes as a real key so the field's own delete handling runs. Any other character is
  // sent with Qt::Key_unknown and the character as its text, so a filter can only judge the text;
  // an accented letter such as "é" travels the same way.
  if (kar == "\b")
    QTest::keyClick(mezo, Qt::Key_Backspace);
  else
    QTest::sendKeyEvent(QTest::Click, mezo, Qt::Key_unknown, kar, Qt::NoModifier);
}

// A standard key as X11 reports it: Ctrl with a letter types its control
// character, Delete types DEL.
void Nyom(QWidget* mezo, QKeySequence::StandardKey kulcs) {
  // Only the first key combination of the standard key's binding is sent, with its key and
  // modifiers read from it.
  const QKeyCombination k = QKeySequence(kulcs)[0];
  QString szoveg;
  // Qt::Key_A to Qt::Key_Z are consecutive, so Ctrl+V gives 'V' - 'A' + 1 = 22 (0x16) and Ctrl+X
  // gives 24 (0x18), the control characters a terminal-style keyboard reports.
  if (k.keyboardModifiers() == Qt::ControlModifier && k.key() >= Qt::Key_A && k.key() <= Qt::Key_Z)
    szoveg = QChar(k.key() - Qt::Key_A + 1);
  else if (k.key() == Qt::Key_Delete)
    szoveg = QChar(0x7F);
  // The event carries the key, its modifiers and the derived text together, so a filter may look
  // at any of them.
  QTest::sendKeyEvent(QTest::Click, mezo, k.key(), szoveg, k.keyboardModifiers());
}

} // namespace

// Each test gets a fresh dialog from init and loses it in cleanup, so no text, focus, selection or
// clipboard-driven change leaks from one data row into the next.
class SetupAblakTest : public QObject {
  Q_OBJECT

private:
  // Owned here, so the reset in cleanup deletes the dialog and all its child fields after every
  // test.
  std::unique_ptr<TSetupAblak> ablak;

  QLineEdit* Mezo(const QString& nev) const {
    // The mood field is a combo box, so it is looked up first; its line edit holds the text the
    // tests set and compare.
    if (auto* combo = ablak->findChild<QComboBox*>(nev))
      return combo->lineEdit();
    return ablak->findChild<QLineEdit*>(nev);
  }
  // Where the keys of a field arrive: the mood box takes them itself.
  QWidget* Fogado(const QString& nev) const {
    // For the mood box the keys go to the combo itself rather than its line edit, so its own
    // handling decides what happens to them.
    if (auto* combo = ablak->findChild<QComboBox*>(nev))
      return combo;
    return Mezo(nev);
  }

private slots:
  void init();
  void cleanup();
  void IsTheDesignedFixedSizeWithItsOwnIcon();
  void StartsAtTheDefaults();
  void KeyFilters_data();
  void KeyFilters();
  void KeyboardPasteAndCutObeyTheFilters_data();
  void KeyboardPasteAndCutObeyTheFilters();
  void FocusedDefaultsButtonTakesEnter();
  void LeavingAFieldBoundsIt_data();
  void LeavingAFieldBoundsIt();
  void ClosingWithEnterKeepsAnUnboundedText();
  void DefaultsButtonRestoresEverythingAndStaysOpen();
  void TabOrderFollowsTheFields();
  void LogModeIsTheSelectedRadioButton();
  void ALoadedGameFillsTheFieldsAsSaved();
};

// The window must be exposed and active before any key click, otherwise focus changes and key
// events would not reach the fields as a user's would.
void SetupAblakTest::init() {
  ablak = std::make_unique<TSetupAblak>();
  ablak->show();
  QVERIFY(QTest::qWaitForWindowExposed(ablak.get()));
  ablak->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(ablak.get()));
}

void SetupAblakTest::cleanup() { ablak.reset(); }

void SetupAblakTest::IsTheDesignedFixedSizeWithItsOwnIcon() {
  // The size, the geometries and the equal minimum and maximum pin the dialog to fixed pixel
  // values; any layout change must update them.
  QCOMPARE(ablak->windowTitle(), Utf8Bol("Beállítások"));
  QCOMPARE(ablak->size(), QSize(575, 286));
  QCOMPARE(ablak->minimumSize(), ablak->maximumSize());
  QVERIFY(!ablak->windowIcon().isNull());
  QCOMPARE(ablak->windowIcon().availableSizes().value(0), QSize(32, 32));
  QCOMPARE(ablak->findChild<QWidget*>("cbEHangulat")->geometry(), QRect(408, 79, 145, 21));
  QCOMPARE(ablak->findChild<QWidget*>("BtnOk")->geometry(), QRect(392, 248, 177, 33));
}

void SetupAblakTest::StartsAtTheDefaults() {
  const TBeallitasTar beallitasok = ablak->Beallitasok();
  // Casting the index to TBeallitasKulcs assumes cBeallitasok lists its entries in the key enum's
  // order.
  QVERIFY(beallitasok == TBeallitasTar());
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i)
    QCOMPARE(beallitasok.Szoveg(static_cast<TBeallitasKulcs>(i)),
             std::string(cBeallitasok[i].alap));
  QCOMPARE(beallitasok.NaploMod(), nmOldal);
}

void SetupAblakTest::KeyFilters_data() {
  QTest::addColumn<QString>("mezo");
  QTest::addColumn<QString>("elotte");
  QTest::addColumn<QString>("kar");
  QTest::addColumn<QString>("utana");
  // Twenty 'a's: the name limit. Nineteen of them plus "b" reaches it exactly, and a full name
  // refuses any further character.
  const QString husz(20, 'a');
  QTest::newRow("name takes an accented letter") << "ebBNev"
                                                 << "" << Utf8Bol("é") << Utf8Bol("é");
  QTest::newRow("name takes the 20th character")
      << "ebENev" << husz.left(19) << "b" << husz.left(19) + "b";
  QTest::newRow("full name refuses a character") << "ebUNev" << husz << "b" << husz;
  QTest::newRow("full name still deletes") << "ebSzNev" << husz << "\b" << husz.left(19);
  QTest::newRow("money takes a digit") << "ebBPenz"
                                       << "1234"
                                       << "5"
                                       << "12345";
  QTest::newRow("money takes a sixth digit") << "ebVPenz"
                                             << "12345"
                                             << "6"
                                             << "123456";
  QTest::newRow("money refuses a letter") << "ebBPenz"
                                          << "12"
                                          << "a"
                                          << "12";
  QTest::newRow("money refuses a blank") << "ebVPenz"
                                         << "12"
                                         << " "
                                         << "12";
  // A seven-digit money text can only come from setText; any key on it, a digit or Backspace,
  // replaces it with 999999.
  QTest::newRow("money of 7 turns a digit into 999999") << "ebBPenz"
                                                        << "1234567"
                                                        << "8"
                                                        << "999999";
  QTest::newRow("money of 7 turns Backspace into 999999") << "ebVPenz"
                                                          << "1234567"
                                                          << "\b"
                                                          << "999999";
  QTest::newRow("digit takes 6") << "ebVSzam"
                                 << ""
                                 << "6"
                                 << "6";
  QTest::newRow("digit refuses 7") << "ebVSzam"
                                   << "4"
                                   << "7"
                                   << "4";
  QTest::newRow("digit refuses a letter") << "ebIleltar"
                                          << "5"
                                          << "x"
                                          << "5";
  QTest::newRow("digit takes a second digit") << "ebIkiszolg"
                                              << "1"
                                              << "2"
                                              << "12";
  // A two-digit text in a one-digit field first becomes 6. The key is then judged on its own: 3 is
  // appended to give "63", while 9 is refused and leaves "6".
  QTest::newRow("two digits become 6, then the key") << "ebIborthoz"
                                                     << "12"
                                                     << "3"
                                                     << "63";
  QTest::newRow("two digits become 6 on a refused key") << "ebIvasarol"
                                                        << "12"
                                                        << "9"
                                                        << "6";
  QTest::newRow("digit deletes") << "ebVSzam"
                                 << "4"
                                 << "\b"
                                 << "";
  // The mood box refuses both letters and Backspace, so its text stays the selected list entry.
  QTest::newRow("mood refuses a letter")
      << "cbEHangulat" << Utf8Bol("Hétköznapi") << "x" << Utf8Bol("Hétköznapi");
  QTest::newRow("mood refuses Backspace")
      << "cbEHangulat" << Utf8Bol("Hétköznapi") << "\b" << Utf8Bol("Hétköznapi");
}

void SetupAblakTest::KeyFilters() {
  QFETCH(QString, mezo);
  QFETCH(QString, elotte);
  QFETCH(QString, kar);
  QFETCH(QString, utana);
  // The starting text is set directly, bypassing the filters, so rows can start from texts that
  // typing could not produce.
  Mezo(mezo)->setText(elotte);
  Fogado(mezo)->setFocus();
  Gepel(Fogado(mezo), kar);
  // The result is read from the line edit even when the key went to the combo box.
  QCOMPARE(Mezo(mezo)->text(), utana);
}

// Ctrl+V types the clipboard's characters one by one; Ctrl+X of the whole
// text counts as Backspace; the mood box takes no editing key at all.
void SetupAblakTest::KeyboardPasteAndCutObeyTheFilters_data() {
  QTest::addColumn<QString>("mezo");
  QTest::addColumn<QString>("elotte");
  // The standard key is stored as an int and cast back in the test.
  QTest::addColumn<int>("kulcs");
  QTest::addColumn<QString>("vagolap");
  QTest::addColumn<QString>("utana");
  const int paste = QKeySequence::Paste;
  const int cut = QKeySequence::Cut;
  const int del = QKeySequence::Delete;
  const QString hetkoznapi = Utf8Bol("Hétköznapi");
  QTest::newRow("money paste drops the letters") << "ebBPenz"
                                                 << "" << paste << "12ab34"
                                                 << "1234";
  // Eight digits typed one by one end at 999999, the same result a key gives on a seven-digit
  // money text.
  QTest::newRow("money paste of 8 digits") << "ebVPenz"
                                           << "" << paste << "12345678"
                                           << "999999";
  // A pasted 9 is refused just as a typed 7 is.
  QTest::newRow("digit paste refuses 9") << "ebVSzam"
                                         << "" << paste << "9"
                                         << "";
  QTest::newRow("digit paste of 3") << "ebIleltar"
                                    << "" << paste << "3"
                                    << "3";
  // Only "b" fits under the 20-character limit; the "c" is dropped.
  QTest::newRow("name paste stops at 20")
      << "ebBNev" << QString(19, 'a') << paste << "bc" << QString(19, 'a') + "b";
  QTest::newRow("mood paste") << "cbEHangulat" << hetkoznapi << paste << "x" << hetkoznapi;
  QTest::newRow("mood cut") << "cbEHangulat" << hetkoznapi << cut << "" << hetkoznapi;
  QTest::newRow("mood delete") << "cbEHangulat" << hetkoznapi << del << "" << hetkoznapi;
  // Cutting the whole text counts as Backspace, and Backspace on seven digits gives 999999.
  QTest::newRow("money cut of 7") << "ebBPenz"
                                  << "1234567" << cut << ""
                                  << "999999";
  QTest::newRow("money cut") << "ebBPenz"
                             << "123" << cut << ""
                             << "";
  QTest::newRow("name cut") << "ebENev"
                            << "Miska" << cut << ""
                            << "";
}

void SetupAblakTest::KeyboardPasteAndCutObeyTheFilters() {
  QFETCH(QString, mezo);
  QFETCH(QString, elotte);
  QFETCH(int, kulcs);
  QFETCH(QString, vagolap);
  QFETCH(QString, utana);
  QApplication::clipboard()->setText(vagolap);
  Mezo(mezo)->setText(elotte);
  Fogado(mezo)->setFocus();
  // Paste puts the cursor at the end so the characters are appended. Cut and Delete need the whole
  // text selected, since the filter counts a cut of the whole text as Backspace.
  if (kulcs == QKeySequence::Paste)
    Mezo(mezo)->end(false);
  else
    Mezo(mezo)->selectAll();
  Nyom(Fogado(mezo), static_cast<QKeySequence::StandardKey>(kulcs));
  QCOMPARE(Mezo(mezo)->text(), utana);
}

void SetupAblakTest::FocusedDefaultsButtonTakesEnter() {
  Mezo("ebBNev")->setText("x");
  // BtnCancel is the defaults button. Enter on it resets the fields and keeps the dialog open,
  // unlike Enter in a field.
  auto* alap = ablak->findChild<QPushButton*>("BtnCancel");
  alap->setFocus();
  QTest::keyClick(alap, Qt::Key_Return);
  QVERIFY(ablak->isVisible());
  // This assumes the first table entry is the BNev setting.
  QCOMPARE(ablak->Szoveg(TBeallitasKulcs::BNev), std::string(cBeallitasok[0].alap));
}

void SetupAblakTest::LeavingAFieldBoundsIt_data() {
  QTest::addColumn<QString>("mezo");
  QTest::addColumn<QString>("elotte");
  QTest::addColumn<QString>("utana");
  QTest::newRow("six-digit money") << "ebBPenz"
                                   << "123456"
                                   << "99999";
  QTest::newRow("five-digit money") << "ebVPenz"
                                    << "12345"
                                    << "12345";
  QTest::newRow("empty money") << "ebBPenz"
                               << ""
                               << "";
  QTest::newRow("pasted long money") << "ebVPenz"
                                     << "abcdefg"
                                     << "99999";
  QTest::newRow("two digits") << "ebVSzam"
                              << "12"
                              << "6";
  QTest::newRow("pasted word in a digit field") << "ebIvasarol"
                                                << "-3"
                                                << "6";
  QTest::newRow("one digit") << "ebIleltar"
                             << "0"
                             << "0";
  // Names are not shortened on leave, even past the 20-character typing limit.
  QTest::newRow("long name is kept") << "ebBNev" << QString(25, 'n') << QString(25, 'n');
}

void SetupAblakTest::LeavingAFieldBoundsIt() {
  QFETCH(QString, mezo);
  QFETCH(QString, elotte);
  QFETCH(QString, utana);
  // Focus comes first so that the Tab really leaves the field and its leave rule runs on the text
  // set next.
  Mezo(mezo)->setFocus();
  Mezo(mezo)->setText(elotte);
  QTest::keyClick(Mezo(mezo), Qt::Key_Tab);
  // Without this check a Tab that failed to move focus would let the comparison pass without any
  // leave rule having run.
  QVERIFY(!Mezo(mezo)->hasFocus());
  QCOMPARE(Mezo(mezo)->text(), utana);
}

// Enter closes the dialog without leaving the field: the two digits reach
// the game, which refuses a count above 6 itself.
void SetupAblakTest::ClosingWithEnterKeepsAnUnboundedText() {
  QLineEdit* vendegek = Mezo("ebVSzam");
  vendegek->setFocus();
  vendegek->setText("12");
  QTest::keyClick(vendegek, Qt::Key_Return);
  QVERIFY(!ablak->isVisible());
  // "12" is not bounded to 6, because the field was never left.
  QCOMPARE(ablak->Szoveg(TBeallitasKulcs::VSzam), std::string("12"));
}

void SetupAblakTest::DefaultsButtonRestoresEverythingAndStaysOpen() {
  for (const TBeallitas& b : cBeallitasok)
    Mezo(QString::fromUtf8(b.nev.data(), static_cast<qsizetype>(b.nev.size())))->setText("9");
  auto* hangulat = ablak->findChild<QComboBox*>("cbEHangulat");
  hangulat->setCurrentIndex(2);
  ablak->findChild<QRadioButton*>("rbOsszes")->setChecked(true);
  ablak->findChild<QPushButton*>("BtnCancel")->click();
  QVERIFY(ablak->isVisible());
  for (const TBeallitas& b : cBeallitasok)
    QCOMPARE(ablak->Szoveg(*BeallitasKulcs(b.nev)), std::string(b.alap));
  // There are exactly three moods in this order, and the default is the middle one.
  QCOMPARE(hangulat->count(), 3);
  QCOMPARE(hangulat->itemText(0), Utf8Bol("Jókedvű"));
  QCOMPARE(hangulat->itemText(1), Utf8Bol("Hétköznapi"));
  QCOMPARE(hangulat->itemText(2), Utf8Bol("Rosszkedvű"));
  QCOMPARE(hangulat->currentText(), Utf8Bol("Hétköznapi"));
  QVERIFY(ablak->findChild<QRadioButton*>("rbOldal")->isChecked());
  QCOMPARE(ablak->NaploMod(), nmOldal);
}

void SetupAblakTest::TabOrderFollowsTheFields() {
  const QStringList vart{"ebBNev",      "ebBPenz",    "ebVSzam",    "ebVPenz", "ebENev",
                         "cbEHangulat", "ebUNev",     "ebPNev",     "ebSzNev", "ebIleltar",
                         "ebIkiszolg",  "ebIborthoz", "ebIvasarol", "rbOldal", "rbSzaz",
                         "rbOsszes",    "BtnCancel",  "BtnOk"};
  QStringList sorrend;
  QWidget* w = ablak->findChild<QWidget*>("ebBNev");
  // The loop walks the focus chain once round from ebBNev, keeping the first visit of each listed
  // widget. Unlisted widgets are skipped, such as the combo box's inner edit, whose object name
  // differs.
  do {
    if (vart.contains(w->objectName()) && !sorrend.contains(w->objectName()))
      sorrend << w->objectName();
    w = w->nextInFocusChain();
  } while (w != ablak->findChild<QWidget*>("ebBNev"));
  QCOMPARE(sorrend, vart);
}

void SetupAblakTest::LogModeIsTheSelectedRadioButton() {
  // The radio buttons are exclusive, so checking one unchecks rbOldal, and NaploMod reads back the
  // checked one.
  ablak->findChild<QRadioButton*>("rbSzaz")->setChecked(true);
  QCOMPARE(ablak->NaploMod(), nmSzaz);
  QVERIFY(!ablak->findChild<QRadioButton*>("rbOldal")->isChecked());
  ablak->findChild<QRadioButton*>("rbOsszes")->setChecked(true);
  QCOMPARE(ablak->NaploMod(), nmOsszes);
}

// A saved game's texts go in unchanged, also where typing could not put
// them; a mood from the list selects its line.
void SetupAblakTest::ALoadedGameFillsTheFieldsAsSaved() {
  // SetSzoveg bypasses the key filters and the leave rules, putting the saved text in unchanged.
  ablak->SetSzoveg(TBeallitasKulcs::VPenz, "123456");
  ablak->SetSzoveg(TBeallitasKulcs::EHangulat, "Rosszkedvű");
  QCOMPARE(Mezo("ebVPenz")->text(), Utf8Bol("123456"));
  QCOMPARE(ablak->findChild<QComboBox*>("cbEHangulat")->currentIndex(), 2);
  // A mood not in the list is still kept and returned by Szoveg as it was set.
  ablak->SetSzoveg(TBeallitasKulcs::EHangulat, "morcos");
  QCOMPARE(ablak->Szoveg(TBeallitasKulcs::EHangulat), std::string("morcos"));
  ablak->SetNaploMod(nmOsszes);
  QCOMPARE(ablak->NaploMod(), nmOsszes);
  ablak->SetNaploMod(nmOldal);
  QVERIFY(ablak->findChild<QRadioButton*>("rbOldal")->isChecked());
}

// QTEST_MAIN creates the QApplication that the widgets need. The moc include provides the
// meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(SetupAblakTest)
#include "SetupAblakTest.moc"
