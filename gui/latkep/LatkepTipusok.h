#pragma once

// What the picture's painters share: the paper and the muted colour, a
// figure's measures, what a frame shows besides the scene, and the store of
// texts and figures laid out once.

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QTransform>
#include <vector>

// The paper the picture is drawn on, and the colour of what is muted.
inline const QColor cLatkepPapir{0xf4, 0xf1, 0xea};
inline const QColor cLatkepHalvany{0x8a, 0x82, 0x78};

// A person's figure, from his feet up: the body, then the head.
inline constexpr double cAlakTest = 26;
inline constexpr double cAlakFej = 8;
inline constexpr double cAlakMagas = cAlakTest + 2 * cAlakFej + 2;

// What a frame shows besides the scene.
struct TLatkepKeret {
  QTransform atvitel;          // from the picture's units to the widget's
  std::vector<QPointF> helyek; // each person's feet, in the picture's units
  bool jegyzet = true;         // the winemaker's note: hidden while he walks
  int nyitott = -1;            // the person whose words show whole
  int fokusz = -1;             // the person with the keyboard's focus
  double kimenet = 0;          // the outcome's opacity; 0 hides it
};

// A text as painted, in the picture's units, for checking the layout.
struct TLatkepFelirat {
  QRectF doboz;
  QString szoveg;
};

// Texts laid out once and figures painted once, by what they show: a
// frame's are mostly the last frame's. The boxes of the texts painted so far
// keep the speech bubbles off them; where `feliratok` is set, every text
// painted is noted there too.
struct TLatkepTar {
  QHash<QString, QStaticText> szovegek;
  QHash<QString, QPixmap> alakok;
  std::vector<QRectF> foglalt;
  std::vector<TLatkepFelirat>* feliratok = nullptr;
};
