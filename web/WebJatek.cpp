/*
 * Turns the web page's commands into calls on one simulation that runs with headless windows, a
 * log view and a series recorder, and gives back refusals and message texts as strings. The
 * constructor routes message boxes into FUzenetek, hands the log view and windows to the
 * simulation, and makes the recorder its observer. The page's settings wait in FBeallitasok until
 * Start and are refreshed from the simulation after a load. Start, step, stop and load bump
 * FPanelValtozat, while the log view counts its own changes.
 */
#include "web/WebJatek.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/invariants/Invariansok.h"
#include "core/save/MentesFormatum.h"

namespace {

// Maps a radio button's name to a log mode; Beallitas answers "1" only for the button matching the
// current mode.
struct TRadio {
  std::string_view nev;
  TNaploMod mod;
};
constexpr std::array<TRadio, 3> cRadiok{
    {{"rbOldal", nmOldal}, {"rbSzaz", nmSzaz}, {"rbOsszes", nmOsszes}}};

// Yields no kind for names that are not settings keys, such as the radio buttons.
std::optional<TMezoFajta> Fajta(std::string_view nev) {
  if (const auto kulcs = BeallitasKulcs(nev))
    return Beallitas(*kulcs).fajta;
  return std::nullopt;
}

// An info window's stand-in by its name; null for another name.
template <class TAblakok> auto* Ablak(TAblakok& ablakok, std::string_view melyik) {
  using TAblak = std::conditional_t<std::is_const_v<TAblakok>, const IInfoAblak, IInfoAblak>;
  TAblak* ablak = nullptr;
  // The const form of the windows gives a const pointer, which lets the const InfoLatszik use the
  // same lookup.
  if (melyik == "tennivalo")
    ablak = &ablakok.tennivalo;
  else if (melyik == "dolog")
    ablak = &ablakok.dolog;
  else if (melyik == "vendeg")
    ablak = &ablakok.vendeg;
  else if (melyik == "ellenor")
    ablak = &ablakok.ellenor;
  return ablak;
}

} // namespace

// Every line counts as a change. It is gathered only while gathering is on and no load is
// replaying the lines.
void TWebNaplo::SorHozzaad(const std::string& sor) {
  ++valtozat;
  if (gyujt && !betoltes)
    FKimenet.push_back(sor);
}

// Clearing also moves the top line back to 0.
void TWebNaplo::Torol() {
  ++valtozat;
  felsoSor = 0;
}

// Members are built in declaration order, so FKimenet and FUzenetek exist before the log view and
// the message callback refer to them. When gathering is on, a message also reaches the output with
// a "MSG: " prefix.
TWebJatek::TWebJatek()
    : FNaplo(FKimenet), FAblakok({},
                                 [this](const std::string& szoveg) {
                                   FUzenetek.push_back(szoveg);
                                   if (FNaplo.gyujt)
                                     FKimenet.push_back("MSG: " + szoveg);
                                 }),
      FSzimulacio(FRandom, {FAblakok.fo, FNaplo, FAblakok.tennivalo, FAblakok.dolog,
                            FAblakok.vendeg, FAblakok.ellenor}),
      FFelvevo([this](const TMinta& minta) { FSorozat.Hozzaad(minta); },
               [this] { FSorozat.Torol(); }),
      FMentes(FSzimulacio, FRandom), FOlvaso(FSzimulacio, FSorozat) {
  // The panes are computed when the page asks for them.
  FAblakok.fo.panelekLatszanak = false;
  FSzimulacio.SetFigyelo(&FFelvevo);
}

// An empty text reseeds from the default generator. Otherwise all of it must be digits fitting 64
// bits: "42x" stops early and "99999999999999999999" overflows, so both return false and keep the
// old seed.
bool TWebJatek::MagBeallit(const std::string& mag) {
  if (mag.empty()) {
    FRandom = TGeneratorRandom();
    return true;
  }
  std::uint64_t ertek = 0;
  const char* vege = mag.data() + mag.size();
  const auto [hol, hiba] = std::from_chars(mag.data(), vege, ertek);
  if (mag.front() < '0' || mag.front() > '9' || hiba != std::errc() || hol != vege)
    return false;
  FRandom = TGeneratorRandom(ertek);
  return true;
}

std::string TWebJatek::Elindit() {
  if (Fut())
    return {};
  // If the game does not run and a message arrived during the start, that last message is the
  // refusal, and it is taken out of the queue.
  const std::size_t uzenetDb = FUzenetek.size();
  // The page's settings are handed over at Start, as the dialog's on closing.
  FSzimulacio.SetBeallitasok(FBeallitasok);
  FSzimulacio.Elindit();
  ++FPanelValtozat;
  if (Fut() || FUzenetek.size() == uzenetDb)
    return {};
  // The refusal comes back here, not as a message box as well.
  std::string uzenet = std::move(FUzenetek.back());
  FUzenetek.pop_back();
  return uzenet;
}

void TWebJatek::Leptet() {
  FSzimulacio.Leptet();
  ++FPanelValtozat;
}

// Counting the queue lets a step that raised a message end the loop. For n=5 with a message during
// the third step, the result is 3. If n is 0 or less, no steps run, but the pane counter still
// grows.
int TWebJatek::LeptetTobb(int n) {
  const std::size_t uzenetDb = FUzenetek.size();
  int kesz = 0;
  while (kesz < n && Fut() && FUzenetek.size() == uzenetDb) {
    FSzimulacio.Leptet();
    ++kesz;
  }
  ++FPanelValtozat;
  return kesz;
}

void TWebJatek::Leallit() {
  FSzimulacio.Leallit();
  ++FPanelValtozat;
}

std::vector<std::string> TWebJatek::Uzenetek() { return std::exchange(FUzenetek, {}); }

// Turning gathering off drops any lines not yet read.
void TWebJatek::KimenetGyujt(bool gyujt) {
  FNaplo.gyujt = gyujt;
  if (!gyujt)
    FKimenet.clear();
}

std::vector<std::string> TWebJatek::Kimenet() { return std::exchange(FKimenet, {}); }

std::string TWebJatek::Beallitas(std::string_view nev) const {
  if (const auto kulcs = BeallitasKulcs(nev))
    return FBeallitasok.Szoveg(*kulcs);
  for (const TRadio& radio : cRadiok)
    if (radio.nev == nev)
      return FBeallitasok.NaploMod() == radio.mod ? "1" : "0";
  return {};
}

bool TWebJatek::Beallit(std::string_view nev, std::string_view ertek) {
  // While a game runs, the settings are left unchanged.
  return !Fut() && FBeallitasok.Beallit(nev, ertek);
}

bool TWebJatek::InfoLatszik(std::string_view melyik) const {
  const IInfoAblak* ablak = Ablak(FAblakok, melyik);
  return ablak && ablak->Latszik();
}

bool TWebJatek::InfoBezar(std::string_view melyik) {
  IInfoAblak* ablak = Ablak(FAblakok, melyik);
  if (ablak)
    ablak->Bezar();
  return ablak != nullptr;
}

bool TWebJatek::Ment(const std::string& fajl, std::string& szoveg, std::string& hiba,
                     bool naploval) const {
  return FMentes.Szoveg(fajl, szoveg, hiba, naploval);
}

std::string TWebJatek::Betolt(std::string_view szoveg, const std::string& fajl) {
  std::string hiba;
  // The flag keeps the loaded game's replayed lines out of the output. The settings are replaced
  // only on success.
  FNaplo.betoltes = true;
  const bool betoltve = FMentes.BetoltSzoveg(szoveg, fajl, hiba);
  FNaplo.betoltes = false;
  if (betoltve)
    FBeallitasok = FSzimulacio.JatekBeallitasok(); // the page shows the loaded settings
  ++FPanelValtozat;
  return betoltve ? std::string() : hiba;
}

std::string TWebJatek::BetoltNaploval(std::string_view szoveg, std::string_view sorok,
                                      const std::string& fajl) {
  TMentettJatek jatek;
  try {
    if (!Fut())
      jatek = MentesOlvas(szoveg);
  } catch (const TMentesHiba&) {
  }
  // A running game or a bad document: the loader says why in its own words.
  if (!jatek.vilag)
    return Betolt(szoveg, fajl);
  // Splits the lines at each '\n'. "a\nb\n" gives "a" and "b", a last line without '\n' is still
  // kept, and an empty middle line stays empty.
  for (std::size_t tol = 0; tol < sorok.size();) {
    const std::size_t vege = std::min(sorok.find('\n', tol), sorok.size());
    jatek.naplo.emplace_back(sorok.substr(tol, vege - tol));
    tol = vege + 1;
  }
  // The lines are checked against the saved log mode before the game goes on.
  if (const std::string hiba = NaploHiba(jatek.naplo, jatek.naploMod); !hiba.empty())
    return "A mentés sérült: " + fajl + " (" + hiba + ")"; // as the loader words it
  FNaplo.betoltes = true;
  FMentes.Folytat(std::move(jatek));
  FNaplo.betoltes = false;
  FBeallitasok = FSzimulacio.JatekBeallitasok();
  ++FPanelValtozat;
  return {};
}

void TWebJatek::Csendes(bool csendes) {
  FSzimulacio.SetNaploCsendes(csendes);
  FSzimulacio.SetNezetlen(csendes);
  // Detaching the recorder also stops the chart's series from recording while silent.
  FSzimulacio.SetFigyelo(csendes ? nullptr : &FFelvevo);
}

TBillentyuDontes MezoBillentyu(std::string_view nev, std::size_t hossz, char32_t kod) {
  // A name that is not a settings key takes the Hangulat path.
  switch (Fajta(nev).value_or(TMezoFajta::Hangulat)) {
  case TMezoFajta::Nev:
    return NevBillentyu(hossz, kod);
  case TMezoFajta::Penz:
    return SzamBillentyu(hossz, kod);
  case TMezoFajta::Jegy:
    return JegyBillentyu(hossz, kod);
  case TMezoFajta::Hangulat:
    break;
  }
  return HangulatBillentyu();
}

std::string MezoKilepesUtan(std::string_view nev, std::string_view szoveg) {
  if (const auto fajta = Fajta(nev))
    return KilepesUtan(*fajta, szoveg);
  return std::string(szoveg);
}
