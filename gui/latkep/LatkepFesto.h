#pragma once

// Paints the picture of a scene. What does not move (the places, the
// tables, the counter, the bottles' glass, the barrels) is painted once
// into a cache, made again only when the widget's size or the places
// change; the stock's levels, the persons, their words and a new
// inspection's outcome are painted over it at every frame (the persons and
// the outcome by LatkepAlak).

#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

#include "core/scene/Jelenet.h"
#include "gui/latkep/LatkepTerkep.h"
#include "gui/latkep/LatkepTipusok.h"

class QPainter;

class TLatkepFesto {
public:
  void Fest(QPainter& p, QSize meret, const TJelenet& jelenet, const TLatkepTerkep& terkep,
            const TLatkepKeret& keret);

  // Every text a painting notes goes to `feliratok` (null: none), with the
  // background's texts painted again.
  void SetFeliratok(std::vector<TLatkepFelirat>* feliratok);

private:
  void Hatter(QSize meret, const TJelenet& jelenet, const TLatkepTerkep& terkep,
              const QTransform& atvitel);

  QPixmap FHatter;
  QString FHatterKulcs;               // what the cache was painted for
  std::vector<QRectF> FHatterFoglalt; // the boxes of its texts
  TLatkepTar FTar;
};
