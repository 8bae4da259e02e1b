#pragma once

// The persons of the picture, painted at every frame over the places: each
// figure with its marks (the keyboard's focus, the winemaker's note, a
// guest's gauge, orders and leaving, the names), the speech bubbles over
// them, and a new inspection's outcome; and the key to the marks.

#include <QRectF>

#include "core/scene/Jelenet.h"
#include "gui/latkep/LatkepTerkep.h"
#include "gui/latkep/LatkepTipusok.h"

class QPainter;

// Every person where the frame puts him, in the scene's order, then the
// bubbles over them, each inside its speaker's place and clear of the
// others' texts; the open one last, over everything.
void Alakok(QPainter& p, TLatkepTar& tar, const TJelenet& jelenet, const TLatkepTerkep& terkep,
            const TLatkepKeret& keret);

// The last inspection's outcome as a pill in the header, at `atlatszo` opacity.
void Kimenet(QPainter& p, TLatkepTar& tar, const QRectF& fejlec, const TJelenet& jelenet,
             double atlatszo);

// The key under the places: each mark as the figures wear it, and its text.
void Jelmagyarazat(QPainter& p, TLatkepTar& tar, const TLatkepTerkep& terkep);

// Where a guest's orders badge and his alcohol gauge stand, from his feet.
QRectF RendelesJel(QPointF lab);
QRectF AlkoholJel(QPointF lab);
