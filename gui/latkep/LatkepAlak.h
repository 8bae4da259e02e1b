#pragma once

// The persons of the picture, painted at every frame over the places: each
// figure with its marks (the keyboard's focus, the winemaker's note, a
// guest's gauge, orders and leaving, the names), the speech bubbles over
// them, and a new inspection's outcome.

#include <QRectF>

#include "core/control/Statisztika.h"
#include "core/scene/Jelenet.h"
#include "gui/latkep/LatkepFesto.h"

class QPainter;

// Every person where the frame puts him, in the order of Sorrend, then the
// bubbles over them, kept on `vaszon`; the open one last.
void Alakok(QPainter& p, TLatkepFesto::TTar& tar, const TJelenet& jelenet, const QRectF& vaszon,
            const TLatkepFesto::TKeret& keret);

// The inspection's outcome as a pill in the header, at `atlatszo` opacity.
void Kimenet(QPainter& p, TLatkepFesto::TTar& tar, const QRectF& fejlec,
             const TEllenorzesKimenet& k, double atlatszo);
