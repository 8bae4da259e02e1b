/*
 * Picks commands by whether a game runs; queues messages, which stop continuous stepping.
 */
#include "core/control/Kepernyo.h"

TParancsok Parancsok(bool fut) { return {!fut, !fut, !fut, !fut, fut, fut, fut, fut}; }

void TKepernyo::Uzenet(const std::string& szoveg) {
  uzenetek.push_back(szoveg);
  if (naplo.gyujt)
    naplo.Hozzafuz("MSG: " + szoveg);
  folyamatos = false;
}
