/*
 * Wraps TSzimulacio so that every front-end command is ignored while a message box waits. It
 * routes each sample the simulation reports through one TFelvevo, to the chart series and to an
 * optional CSV writer. The random source is the seeded generator or, when draws are given, a
 * scripted replay; a replay also blocks saving and loading. Settings, the log bound and the load
 * paths pass through to the simulation or the save object, and log gathering is switched off for
 * the length of a load.
 */
#include "core/session/Munkamenet.h"

#include <charconv>
#include <utility>

#include "core/series/CsvIro.h"

TMunkamenet::TMunkamenet() : TMunkamenet(TGeneratorRandom(), nullptr) {}

TMunkamenet::TMunkamenet(std::uint64_t mag) : TMunkamenet(TGeneratorRandom(mag), nullptr) {}

// The generator is still built, with seed 0, because FMentes is always handed FGenerator; the
// simulation uses the scripted draws instead.
TMunkamenet::TMunkamenet(std::vector<std::uint64_t> dobasok)
    : TMunkamenet(TGeneratorRandom(0), std::make_unique<TScriptedRandom>(std::move(dobasok))) {}

TMunkamenet::TMunkamenet(TGeneratorRandom generator, std::unique_ptr<TScriptedRandom> dobasok)
    : FGenerator(generator), FDobasok(std::move(dobasok)),
      FSzimulacio(FDobasok ? static_cast<TRandom&>(*FDobasok) : FGenerator, FKepernyo),
      FFelvevo(
          [this](const TMinta& minta) {
            if (FSorozatBe)
              FSorozat.Hozzaad(minta);
            if (FCsv)
              FCsv->Hozzaad(minta);
          },
          [this] { FSorozat.Torol(); }),
      FMentes(FSzimulacio, FGenerator) {
  // Registers the recorder only if something records.
  Figyelo();
}

TMunkamenet::~TMunkamenet() = default;

bool TMunkamenet::MagBeallit(std::string_view mag) {
  if (FDobasok)
    return false;
  if (mag.empty()) {
    FGenerator = TGeneratorRandom();
    return true;
  }
  std::uint64_t ertek = 0;
  const char* vege = mag.data() + mag.size();
  const auto [hol, hiba] = std::from_chars(mag.data(), vege, ertek);
  // The text must be digits only. Trailing characters (hol != vege) or a value above 2^64-1 (an
  // out-of-range error) refuse it, and FGenerator stays as it was.
  if (mag.front() < '0' || mag.front() > '9' || hiba != std::errc() || hol != vege)
    return false;
  FGenerator = TGeneratorRandom(ertek);
  return true;
}

bool TMunkamenet::SetBeallitasok(const TBeallitasTar& beallitasok) {
  return FSzimulacio.SetBeallitasok(beallitasok);
}

bool TMunkamenet::Beallit(std::string_view nev, std::string_view ertek) {
  // Works on a copy, so a refused name or value leaves the session's settings untouched; while a
  // game runs, nothing is parsed.
  TBeallitasTar beallitasok = Beallitasok();
  return !Fut() && beallitasok.Beallit(nev, ertek) && SetBeallitasok(beallitasok);
}

void TMunkamenet::Megjelent() { FSzimulacio.SetStatusz("Leállítva..."); }

void TMunkamenet::Elindit() {
  if (!VanUzenet())
    FSzimulacio.Elindit();
}

void TMunkamenet::Leptet() {
  if (VanUzenet())
    return;
  FSzimulacio.Leptet();
  // Outside continuous stepping the log bound is never checked.
  if (FKepernyo.folyamatos)
    NaploKorlat();
}

std::uint64_t TMunkamenet::LeptetTobb(std::uint64_t n) {
  std::uint64_t kesz = 0;
  // The message check runs again after each step, so a step that raised a box or ended the game
  // stops the loop and is still counted in `kesz`.
  while (kesz < n && FSzimulacio.Fut() && !VanUzenet()) {
    FSzimulacio.Leptet();
    ++kesz;
    if (FKepernyo.folyamatos)
      NaploKorlat();
  }
  return kesz;
}

// A little before the bound, as the next lines might pass it.
void TMunkamenet::NaploKorlat() {
  // Only the keep-every-line log mode is checked, and only in a running game.
  if (FNaploKorlat == 0 || Beallitasok().NaploMod() != nmOsszes || !FSzimulacio.Fut())
    return;
  const std::uint64_t bajt = FSzimulacio.Naplo().Bajtok();
  // Triggers at 95% of the bound, rounded down: a bound of 1000 bytes gives 1000 / 20 * 19 = 950.
  if (bajt < FNaploKorlat / 20 * 19)
    return;
  // The box this raises makes VanUzenet true, which ends LeptetTobb's loop; `bajt >> 20` shows
  // whole mebibytes, rounded down.
  FKepernyo.Uzenet("A folyamatos léptetés megállt: az eseménylista minden sort megőriz, és "
                   "ezek már " +
                   std::to_string(bajt >> 20) +
                   " MB memóriát foglalnak, közel a gép memóriájának negyedét. Kézzel tovább "
                   "léptethet; hosszú folyamatos futáshoz válasszon a beállításokban kevesebb "
                   "sort megőrző eseménylistát.");
}

void TMunkamenet::Leallit() {
  if (VanUzenet())
    return;
  FSzimulacio.Leallit();
  // Also switches continuous stepping off.
  FKepernyo.folyamatos = false;
}

void TMunkamenet::Kilep() {
  if (!VanUzenet())
    FSzimulacio.Kilep();
}

void TMunkamenet::BeallitasokNyit() {
  if (!VanUzenet())
    FSzimulacio.BeallitasokNyit();
}

void TMunkamenet::BeallitasokBezart(const TBeallitasTar& beallitasok) {
  FSzimulacio.BeallitasokBezart(beallitasok);
}

void TMunkamenet::TennivaloValaszt(int sor) {
  if (!VanUzenet())
    FSzimulacio.TennivaloValaszt(sor);
}

void TMunkamenet::BorValaszt(int sor) {
  if (!VanUzenet())
    FSzimulacio.BorValaszt(sor);
}

void TMunkamenet::KellekValaszt(int sor) {
  if (!VanUzenet())
    FSzimulacio.KellekValaszt(sor);
}

void TMunkamenet::VendegValaszt(int sor) {
  if (!VanUzenet())
    FSzimulacio.VendegValaszt(sor);
}

void TMunkamenet::JelenetValaszt(const TJelenetCel& cel) {
  if (!VanUzenet())
    Valaszt(FSzimulacio, cel);
}

bool TMunkamenet::InfoBezar(std::string_view melyik) {
  TKepernyo& k = FKepernyo;
  // Any other name leaves every info window as it was.
  if (melyik == "tennivalo")
    k.tennivalo.Bezar();
  else if (melyik == "dolog")
    k.dolog.Bezar();
  else if (melyik == "vendeg")
    k.vendeg.Bezar();
  else if (melyik == "ellenor")
    k.ellenor.Bezar();
  else
    return false;
  return true;
}

// The game's end waits for its message: Stop follows the answer.
void TMunkamenet::UzenetNyugtaz() {
  if (!VanUzenet())
    return;
  // Removes only the front box; the game resumes through UzenetUtan only once the last queued box
  // is answered.
  FKepernyo.uzenetek.pop_front();
  if (!VanUzenet())
    FSzimulacio.UzenetUtan();
}

namespace {

constexpr const char* cDobasokkal =
    "Előre megadott dobásokkal játszott játék nem menthető és nem tölthető be.";

} // namespace

bool TMunkamenet::Ment(const std::filesystem::path& fajl, std::string& hiba) const {
  // Refused before FMentes runs, since a game with replayed draws has no generator state to save.
  if (FDobasok) {
    hiba = cDobasokkal;
    return false;
  }
  return FMentes.Ment(fajl, hiba);
}

bool TMunkamenet::MentSzoveg(const std::string& fajl, std::string& szoveg, std::string& hiba,
                             bool naploval) const {
  if (FDobasok) {
    hiba = cDobasokkal;
    return false;
  }
  return FMentes.Szoveg(fajl, szoveg, hiba, naploval);
}

// A loaded game's lines are not gathered: the run that saved it printed them.
template <class TBetoltes> bool TMunkamenet::Gyujtes(TBetoltes betoltes, std::string& hiba) {
  if (FDobasok) {
    hiba = cDobasokkal;
    return false;
  }
  // Gathering is suspended for the load and then restored to its earlier value, whether the load
  // succeeded or not; with replayed draws it is never touched.
  const bool gyujt = FKepernyo.naplo.gyujt;
  FKepernyo.naplo.gyujt = false;
  const bool betoltve = betoltes();
  FKepernyo.naplo.gyujt = gyujt;
  return betoltve;
}

bool TMunkamenet::Betolt(const std::filesystem::path& fajl, std::string& hiba) {
  return Gyujtes([&] { return FMentes.Betolt(fajl, hiba); }, hiba);
}

bool TMunkamenet::BetoltSzoveg(std::string_view szoveg, const std::string& fajl,
                               std::string& hiba) {
  return Gyujtes([&] { return FMentes.BetoltSzoveg(szoveg, fajl, hiba); }, hiba);
}

bool TMunkamenet::BetoltNaploval(std::string_view szoveg, std::string_view sorok,
                                 const std::string& fajl, std::string& hiba) {
  return Gyujtes([&] { return FMentes.BetoltNaploval(szoveg, sorok, fajl, hiba); }, hiba);
}

bool TMunkamenet::BetoltSorokkal(std::string_view szoveg, TNaploSorok sorok,
                                 const std::string& fajl, std::string& hiba) {
  return Gyujtes([&] { return FMentes.BetoltSorokkal(szoveg, std::move(sorok), fajl, hiba); },
                 hiba);
}

void TMunkamenet::SetKimenet(bool gyujt) {
  FKepernyo.naplo.gyujt = gyujt;
  // Switching gathering off also discards lines that were gathered and not yet taken.
  if (!gyujt)
    KimenetUrit();
}

void TMunkamenet::SetSorozat(bool felvesz) {
  FSorozatBe = felvesz;
  Figyelo();
}

void TMunkamenet::SetSorozatCsv(TCsvIro* csv) {
  FCsv = csv;
  Figyelo();
}

void TMunkamenet::SetNezetlen(bool nezetlen) { FSzimulacio.SetNezetlen(nezetlen); }

void TMunkamenet::SetCsendes(bool csendes) {
  FCsendes = csendes;
  // Quiet implies a silent log and headless stepping. Leaving quiet mode also switches headless
  // off, even if SetNezetlen had switched it on.
  FSzimulacio.SetNaploCsendes(csendes);
  FSzimulacio.SetNezetlen(csendes);
  Figyelo();
}

// A step with no one recording its sample costs nothing for it.
void TMunkamenet::Figyelo() {
  // Quiet overrides both switches; otherwise either the chart series or a CSV writer is enough to
  // attach the recorder.
  const bool felvesz = !FCsendes && (FSorozatBe || FCsv);
  FSzimulacio.SetFigyelo(felvesz ? &FFelvevo : nullptr);
}
