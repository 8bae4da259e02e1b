#include "core/control/Statisztika.h"

// Rows of four per mood: fines first, then "nothing found", which rewards;
// a drunk guest alone, found by the two sterner moods, only empties the bar.
TEllenorzesFajta EllenorzesFajta(TEllenorzesEredmeny eredmeny) {
  if (Kod(eredmeny) % 4 == 0)
    return TEllenorzesFajta::Jutalom;
  if (eredmeny == TEllenorzesEredmeny::HetkoznapiReszeg ||
      eredmeny == TEllenorzesEredmeny::RosszkedvuReszeg)
    return TEllenorzesFajta::Semmi;
  return TEllenorzesFajta::Buntetes;
}
