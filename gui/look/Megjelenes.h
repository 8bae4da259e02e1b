#pragma once

// The designed look on the fonts and colours Debian has: the fonts were given
// as "MS Sans Serif" and "Tahoma" by pixel height, which Liberation Sans at
// the same pixel size matches closely enough for every text to fit its box.

#include <QColor>
#include <QFont>
#include <QString>
#include <string_view>

class QAbstractScrollArea;
class QLabel;
class QWidget;

// The windows' texts are UTF-8 in the code, as in the core.
inline QString Utf8Bol(std::string_view szoveg) {
  return QString::fromUtf8(szoveg.data(), static_cast<qsizetype>(szoveg.size()));
}

// `magassag` is the designed height in pixels (11 or 13).
QFont Betu(int magassag, bool felkover = false);

// The lists' lines, the log's 95 characters among them, fit their boxes in
// full only somewhat narrowed: per cent of the font's width.
inline constexpr int cListaSzukites = 93;
QFont ListaBetu();

// Rows of every list box.
inline constexpr int cSorMagassag = 13;

// The system colour of greyed texts.
inline const QColor cSzurkeSzoveg{0x80, 0x80, 0x80};

// The system scroll-bar colour that fills the list and edit boxes.
inline const QColor cGorgetoSzin{0xC8, 0xC8, 0xC8};

void Kitolt(QWidget& mezo, const QColor& szin);

// The list boxes' look: flat, scroll-bar coloured, the lists' font, no
// horizontal scrolling, reached by the mouse only.
void ListaKinezet(QAbstractScrollArea& lista);

// Shows `szoveg` narrowed until it fits the label, rather than cut.
void KeskenyitveIr(QLabel& felirat, const QString& szoveg);
