#pragma once

// Paints the picture of a scene. What does not move (the places, the
// tables, the counter, the bottles' glass, the barrels) is painted once
// into a cache, made again only when the widget's size or the places
// change; the stock's levels, the persons, their words and a new
// inspection's outcome are painted over it at every frame (the persons and
// the outcome by LatkepAlak).

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QPointF>
#include <QStaticText>
#include <QTransform>
#include <vector>

#include "core/scene/Jelenet.h"
#include "gui/latkep/LatkepTerkep.h"

class QPainter;

// The paper the picture is drawn on, and the colour of what is muted.
inline const QColor cLatkepPapir{0xf4, 0xf1, 0xea};
inline const QColor cLatkepHalvany{0x8a, 0x82, 0x78};

// A person's figure, from his feet up: the body, then the head.
inline constexpr double cAlakTest = 26;
inline constexpr double cAlakFej = 8;
inline constexpr double cAlakMagas = cAlakTest + 2 * cAlakFej + 2;

class TLatkepFesto {
public:
  // What a frame shows besides the scene.
  struct TKeret {
    QTransform atvitel;          // from the picture's units to the widget's
    std::vector<QPointF> helyek; // each person's feet, in the picture's units
    int nyitott = -1;            // the person whose words show whole
    int fokusz = -1;             // the person with the keyboard's focus
    double kimenet = 0;          // the outcome's opacity; 0 hides it
  };

  void Fest(QPainter& p, QSize meret, const TJelenet& jelenet, const TLatkepTerkep& terkep,
            const TKeret& keret);

  // The order the persons are drawn in: guests first, then the winemaker
  // and the inspector, whom the step moves over those who sit.
  static std::vector<std::size_t> Sorrend(const TJelenet& jelenet);

  // Texts laid out once and figures painted once, by what they show: a
  // frame's are mostly the last frame's.
  struct TTar {
    QHash<QString, QStaticText> szovegek;
    QHash<QString, QPixmap> alakok;
  };

private:
  void Hatter(QSize meret, const TJelenet& jelenet, const TLatkepTerkep& terkep,
              const QTransform& atvitel);

  QPixmap FHatter;
  QString FHatterKulcs; // what the cache was painted for
  TTar FTar;
};
