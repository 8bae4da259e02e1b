#pragma once

// The game as the web page drives it: one game control with windowless
// views, the chart's series, and save and load as text. The page reads the
// game through Olvaso() after its commands; nothing here knows of
// JavaScript, so it is tested natively too.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/control/HeadlessAblakok.h"
#include "core/control/Nezetek.h"
#include "core/control/Szimulacio.h"
#include "core/model/Random.h"
#include "core/reader/Olvaso.h"
#include "core/save/Mentes.h"
#include "core/series/Felvevo.h"
#include "core/series/VodrosSorozat.h"
#include "core/settings/Beallitasok.h"
#include "core/settings/SetupSzabalyok.h"

// The log's view: counts every change, so the page repaints only then, and
// gathers the lines as the runner prints them when asked to.
class TWebNaplo final : public INaploNezet {
public:
  explicit TWebNaplo(std::vector<std::string>& kimenet) : FKimenet(kimenet) {}

  void SorHozzaad(const std::string& sor) override;
  void ElsoTorol() override { ++valtozat; }
  void Torol() override;
  void SetFelsoSor(int sor) override { felsoSor = sor; }

  std::uint64_t valtozat = 0;
  int felsoSor = 0;
  bool gyujt = false;    // the lines go to the output too
  bool betoltes = false; // a loaded game's lines, which its own run printed

private:
  std::vector<std::string>& FKimenet;
};

class TWebJatek {
public:
  TWebJatek();

  // An unsigned 64-bit decimal seed, or "" for the clock; false for another text.
  bool MagBeallit(const std::string& mag);

  // "" once the game runs, else the refusal's message.
  std::string Elindit();
  void Leptet();
  // Up to `n` steps; stops after one that raised a message or ended the game.
  int LeptetTobb(int n);
  void Leallit();
  bool Fut() const { return FSzimulacio.Fut(); }
  const TOlvaso& Olvaso() const { return FOlvaso; }

  // The message boxes' texts since the last call.
  std::vector<std::string> Uzenetek();
  void KimenetGyujt(bool gyujt);
  // The lines as the runner prints them since the last call.
  std::vector<std::string> Kimenet();

  std::uint64_t NaploValtozat() const { return FNaplo.valtozat; }
  int NaploFelso() const { return FNaplo.felsoSor; }
  // The kept lines themselves, for copying many at once.
  const TNaploSorok& NaploSorok() const { return FSzimulacio.Naplo().Sorok(); }

  // A text field's text or a radio button's "1"/"0"; "" for an unknown name.
  std::string Beallitas(std::string_view nev) const;
  // As the runner's --set; refused while a game runs.
  bool Beallit(std::string_view nev, std::string_view ertek);

  // Grows at every command: the panes may have changed.
  std::uint64_t PanelValtozat() const { return FPanelValtozat; }

  void TennivaloValaszt(int index) { FSzimulacio.TennivaloValaszt(index); }
  void BorValaszt(int index) { FSzimulacio.BorValaszt(index); }
  void KellekValaszt(int index) { FSzimulacio.KellekValaszt(index); }
  void VendegValaszt(int index) { FSzimulacio.VendegValaszt(index); }
  // Whether an info window is open, and closing it, by its name:
  // "tennivalo", "dolog", "vendeg" or "ellenor"; false for another name.
  bool InfoLatszik(std::string_view melyik) const;
  bool InfoBezar(std::string_view melyik);
  // The chart's series, for its CSV form; the page reads it through Olvaso().
  const TVodrosSorozat& Sorozat() const { return FSorozat; }
  // The inspector window's findings, which only his visits write.
  const THeadlessEllenor& Ellenor() const { return FAblakok.ellenor; }

  // The running game's document under the name `fajl` (without the log's
  // lines unless `naploval`); false with the reason.
  bool Ment(const std::string& fajl, std::string& szoveg, std::string& hiba,
            bool naploval = true) const;
  // "" once the game in `szoveg` runs, else the refusal's message.
  std::string Betolt(std::string_view szoveg, const std::string& fajl);
  // As Betolt, from a document saved without its log's lines and the lines
  // apart, each ended by '\n', so that a long log costs no JSON.
  std::string BetoltNaploval(std::string_view szoveg, std::string_view sorok,
                             const std::string& fajl);

  // No log lines and no views refreshed: the game as an experiment plays it.
  void Csendes(bool csendes);

private:
  std::vector<std::string> FKimenet;
  std::vector<std::string> FUzenetek;
  TBeallitasTar FBeallitasok;
  TGeneratorRandom FRandom;
  TWebNaplo FNaplo;
  THeadlessAblakok FAblakok;
  TSzimulacio FSzimulacio;
  TVodrosSorozat FSorozat;
  TFelvevo FFelvevo;
  TMentes FMentes;
  TOlvaso FOlvaso;
  std::uint64_t FPanelValtozat = 0;
};

// The key filter of the field `nev` for one typed character; every key is
// refused for an unknown name.
TBillentyuDontes MezoBillentyu(std::string_view nev, std::size_t hossz, char32_t kod);
// The text the field `nev` keeps once it is left; unchanged for an unknown name.
std::string MezoKilepesUtan(std::string_view nev, std::string_view szoveg);
