#include "app/Statisztika.h"

// Rows of four per mood: fines first, then "nothing found", which rewards;
// outcomes 6 and 10 only empty the bar.
TEllenorzesFajta EllenorzesFajta(int eredmeny) {
  if (eredmeny % 4 == 0)
    return TEllenorzesFajta::Jutalom;
  if (eredmeny == 6 || eredmeny == 10)
    return TEllenorzesFajta::Semmi;
  return TEllenorzesFajta::Buntetes;
}
