#pragma once

// A game with scripted rolls, for the simulation control's tests. Every line
// the log receives and every message box shown are recorded, so whole steps
// can be compared line by line.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Vilag.h"
#include "core/reader/Olvaso.h"
#include "core/session/Munkamenet.h"
#include "core/settings/Beallitasok.h"
#include "tests/TesztFeliratok.h"

using TSorok = std::vector<std::string>;

// Settings set by control name as the fields hold them, without the dialog's
// leave rules, as text pasted into a field reaches Start.
class TNyersBeallitasok : public TBeallitasTar {
public:
  void Set(const std::string& nev, const std::string& szoveg) {
    SetSzoveg(*BeallitasKulcs(nev), szoveg);
  }
};

// Start's 20 shuffle rolls, all 0: every exchange swaps position 1 with
// itself, so the roster keeps its created order. Then the given rolls.
inline std::vector<std::uint64_t> Inditas(std::initializer_list<std::uint64_t> utana = {}) {
  std::vector<std::uint64_t> dobasok(20, 0);
  dobasok.insert(dobasok.end(), utana);
  return dobasok;
}

inline const char* const cUdvozles = "-B- >> Üdvözlöm! Borivó Zelmár vagyok, az Ön vinkorja...";
inline const char* const cMunkahoz = "-B- >> Lássunk hát munkához!";
inline const char* const cViszlat = "-B- >> Borban az igazság! Viszlát!";
inline const char* const cBorert = "-B- >> Elmegyek borért, aki itt van elküldöm...";
inline const char* const cVasarolni = "-B- >> Elmegyek vásárolni, aki itt van elküldöm...";
inline const char* const cLeltar = "-B- >> Körülnézek mibôl vagyok fogytán. Úgysincs itt senki...";
inline const char* const cKiszolgalok = "-B- >> Kiszolgálok...";
inline const char* const cHoztam =
    "-B- >> Hoztam egy nagy adag bort a pincémből! Ez elég lesz egy ideig.";
inline const char* const cJonapot = "-E- >> Jónapot! Ugye maga a tulajdonos? Áentéesz Miska "
                                    "vagyok. A borozót jöttem ellenôrizni...";
inline const char* const cVizsgalat =
    "-E- >> Végeztem a vizsgálattal. Az eredményét négyszemközt közölném önnel...";
inline const char* const cVege =
    "JÓÓÓMI?! Addig nyomtad az entert amíg a vinkor meg nem gazdagodott. Próbáld ki a programot "
    "más beállításokkal is... Ennek a játéknak most vége!";

// The event line of the k-th item of an order.
inline std::string TetelSor(int k, const std::string& bor, int liter) {
  return "            " + std::to_string(k) + ". " + Cimke(bor) + std::to_string(liter) +
         " litert.";
}

// The tests' own door into a session: the running game's world to change,
// which the session hands out to nobody else.
struct TMunkamenetAjto {
  static TVilag& Vilag(TMunkamenet& menet) { return *menet.FSzimulacio.Vilag(); }
};

// A game session with scripted rolls that records every line the log receives
// and every message box, answering each at once.
struct TJatek {
  explicit TJatek(std::vector<std::uint64_t> dobasok) : menet(std::move(dobasok)) {
    menet.SetKimenet(true);
  }

  // The lines the log received since the last call.
  std::vector<std::string> UjSorok() {
    Gyujt();
    std::vector<std::string> uj(sorok.begin() + static_cast<std::ptrdiff_t>(FLatott), sorok.end());
    FLatott = sorok.size();
    return uj;
  }
  // Presses Start with the settings.
  void Elindit() {
    menet.SetBeallitasok(beallitasok);
    menet.Elindit();
    Valaszol();
  }
  // Starts the game and forgets its greeting lines.
  void Indit() {
    Elindit();
    UjSorok();
  }
  std::vector<std::string> Lep() {
    menet.Leptet();
    Valaszol();
    return UjSorok();
  }
  // Answers the message boxes raised so far, and gathers what it printed.
  void Valaszol() {
    while (olvaso.VanUzenet())
      menet.UzenetNyugtaz();
    Gyujt();
  }
  // The running game's world; its objects can be changed to set up a case.
  TVilag& Vilag() { return TMunkamenetAjto::Vilag(menet); }
  TVendeg& Vendeg(std::size_t i) { return *Vilag().gVendegek.at(i); }

  TNyersBeallitasok beallitasok;
  TMunkamenet menet;
  TOlvaso olvaso{menet};
  std::vector<std::string> sorok;
  std::vector<std::string> uzenetek;

private:
  // The transcript's lines into `sorok`, a message box's text into `uzenetek`.
  void Gyujt() {
    const std::string& kimenet = olvaso.Kimenet();
    for (std::size_t eleje = 0, vege; (vege = kimenet.find('\n', eleje)) != std::string::npos;
         eleje = vege + 1) {
      const std::string_view sor(kimenet.data() + eleje, vege - eleje);
      if (sor.starts_with("MSG: "))
        uzenetek.emplace_back(sor.substr(5));
      else
        sorok.emplace_back(sor);
    }
    menet.KimenetUrit();
  }

  std::size_t FLatott = 0;
};

// An inspection's case in a game of one guest, started: the guest in the
// bar, drunk or not, the bar's stock short (as Start leaves it) or full, and
// the winemaker with 10000.
template <class TJatekFajta>
TVilag& EllenorzesEset(TJatekFajta& j, const char* hangulat, bool reszeg, bool hiany) {
  j.beallitasok.Set("ebVSzam", "1");
  j.beallitasok.Set("cbEHangulat", hangulat);
  j.Indit();
  TVilag& v = j.Vilag();
  j.Vendeg(0).Megy(*v.gUzlet);
  j.Vendeg(0).SetAlkohol(reszeg ? 8 : 7);
  if (!hiany) {
    for (int i = 0; i < v.gUzlet->BorSzam(); ++i)
      v.gUzlet->GetBor(i).SetMenny(3);
    for (int i = 0; i < v.gUzlet->KellekSzam(); ++i)
      v.gUzlet->GetKellek(i).SetMenny(3);
  }
  v.gVinkor->SetPenz(10000);
  return v;
}
