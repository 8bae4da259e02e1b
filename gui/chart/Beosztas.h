#pragma once

// An axis's ticks and their labels: round steps from 0, as many as the axis
// has room for, and short Hungarian numbers ("950", "12 e", "2,5 M").

#include <QList>
#include <QString>
#include <functional>

struct TBeosztas {
  double also = 0, felso = 1; // the axis's range
  QList<double> jelek;        // the ticks, ascending
  QList<QString> feliratok;   // one a tick
  bool operator==(const TBeosztas&) const = default;
};

// The ticks are the multiples of a step of 1, 2 or 5 times a power of ten:
// the finest with at most 10 intervals where each label has the room
// `hely(label)` says it needs along the axis's `hossz` pixels; where none
// is, the coarsest, down to the ends. The range runs from tick to tick and
// holds 0 and [min, max], with max below the top `felul` pixels.
TBeosztas Beosztas(double min, double max, double hossz, double felul,
                   const std::function<double(const QString&)>& hely);
