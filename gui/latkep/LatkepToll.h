#pragma once

// What both layers of the picture paint with: the ink, the colours of good
// and bad and the guests' coats, and its one-line texts, those of every
// frame laid out once into the painter's store.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QStaticText>
#include <QString>

#include "gui/latkep/LatkepTipusok.h"

class QPainter;

// Calm colours on warm paper.
inline const QColor cTinta{0x2f, 0x2a, 0x24};
inline const QColor cJo{0x4e, 0x8f, 0x4a};
inline const QColor cRossz{0xc0, 0x39, 0x2b};

// The guests' coats, by roster position.
inline const QColor cVendegSzinek[6] = {QColor(0x4f, 0x7c, 0xac), QColor(0xc0, 0x84, 0x3d),
                                        QColor(0x5a, 0x9e, 0x6f), QColor(0x9a, 0x6f, 0xb0),
                                        QColor(0xc4, 0x6a, 0x6a), QColor(0x4f, 0xa3, 0xa0)};

using TTar = TLatkepTar;

// The text on one line in its box, cut with "…" where it is too long.
void Szoveg(QPainter& p, TTar& tar, const QRectF& hely, const QString& szoveg, const QFont& betu,
            const QColor& szin, Qt::Alignment igazitas = Qt::AlignCenter);

// Notes a painted text's box in the picture's units.
void Feljegyez(TTar& tar, const QRectF& doboz, const QString& szoveg);

// A one-line text cut to `szeles`, laid out once, then kept (until the
// store grows past a bound: a long game writes new numbers every step).
const QStaticText& Kesz(QPainter& p, TTar& tar, const QString& szoveg, const QFont& betu,
                        double szeles);

// As Szoveg, for the texts of every frame: a frame's texts are mostly the
// last frame's, and laying text out costs more than drawing it. Returns the
// text's box.
QRectF Ir(QPainter& p, TTar& tar, const QRectF& hely, const QString& szoveg, const QFont& betu,
          const QColor& szin, Qt::Alignment igazitas = Qt::AlignCenter);
