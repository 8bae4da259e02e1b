#include "core/control/HeadlessAblakok.h"

#include "core/control/Panelek.h"

void THeadlessFo::Uzenet(const std::string& szoveg) {
  utolsoUzenet = szoveg;
  if (FUzenetKezelo)
    FUzenetKezelo(szoveg);
}

// The version grows even while the panels are hidden, so a viewer still learns that they changed.
void THeadlessFo::PanelekValtoztak(const TPanelForras& forras) {
  if (panelekLatszanak)
    panelek = forras.Panelek();
  ++panelValtozat;
}

void THeadlessFo::PanelekUrit() {
  panelek = {};
  ++panelValtozat;
}

// A message box joins the gathered output only while lines are being gathered, so it lands among
// the log lines in the order it came.
void THeadlessNaplo::Uzenet(const std::string& szoveg) {
  if (gyujt)
    Hozzafuz("MSG: " + szoveg);
}

void THeadlessTennivalo::MezokUrit() {
  kep.nev.clear();
  kep.ido.clear();
  kep.vendeg.clear();
  kep.lista.clear();
  ++valtozat;
}

// The findings are emptied only when the window was hidden, so one already on screen keeps them.
void THeadlessEllenor::Megjelenit() {
  if (!latszik) {
    talalt.clear();
    csinal.clear();
  }
  THeadlessInfo::Megjelenit();
}

void THeadlessEllenor::SetEllenor(const std::string& ujNev, const std::string& ujHolvan,
                                  const std::string& ujHangulat) {
  nev = ujNev;
  holvan = ujHolvan;
  hangulat = ujHangulat;
  ++valtozat;
}

void THeadlessEllenor::SetEredmeny(const std::string& ujTalalt, const std::string& ujCsinal) {
  talalt = ujTalalt;
  csinal = ujCsinal;
  ++valtozat;
}
