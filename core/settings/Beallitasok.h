#pragma once

// The settings of a game, named after the settings dialog's controls: a
// value that a game copies when it starts or resumes, so during a game they
// do not change.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/SetupSzabalyok.h"

// How many event lines the log keeps.
enum TNaploMod { nmOldal, nmSzaz, nmOsszes };

// The log modes by the settings dialog's radio buttons, as settings and
// saved games name them.
struct TNaploModNev {
  std::string_view nev;
  TNaploMod mod;
};
inline constexpr std::array<TNaploModNev, 3> cNaploModok{
    {{"rbOldal", nmOldal}, {"rbSzaz", nmSzaz}, {"rbOsszes", nmOsszes}}};

std::optional<TNaploMod> NaploModNevrol(std::string_view nev);
std::string_view NaploModNev(TNaploMod mod);

enum class TMezoFajta { Nev, Penz, Jegy, Hangulat };

// The text settings, one key each, in the order of cBeallitasok.
enum class TBeallitasKulcs {
  BNev,
  BPenz,
  VSzam,
  VPenz,
  ENev,
  EHangulat,
  UNev,
  PNev,
  SzNev,
  Ileltar,
  Ikiszolg,
  Iborthoz,
  Ivasarol
};

struct TBeallitas {
  std::string_view nev;
  std::string_view alap; // default text
  TMezoFajta fajta;
};

// The text settings with their defaults; the log mode (radio buttons rbOldal,
// rbSzaz, rbOsszes) defaults to nmOldal.
inline constexpr std::array<TBeallitas, 13> cBeallitasok{{
    {"ebBNev", "Borivó Zelmár", TMezoFajta::Nev},
    {"ebBPenz", "40000", TMezoFajta::Penz},
    {"ebVSzam", "4", TMezoFajta::Jegy},
    {"ebVPenz", "20000", TMezoFajta::Penz},
    {"ebENev", "Áentéesz Miska", TMezoFajta::Nev},
    {"cbEHangulat", "Hétköznapi", TMezoFajta::Hangulat},
    {"ebUNev", "Zelmár Borozója", TMezoFajta::Nev},
    {"ebPNev", "Zelmár Pincéje", TMezoFajta::Nev},
    {"ebSzNev", "Vinkorbolt", TMezoFajta::Nev},
    {"ebIleltar", "5", TMezoFajta::Jegy},
    {"ebIkiszolg", "1", TMezoFajta::Jegy},
    {"ebIborthoz", "3", TMezoFajta::Jegy},
    {"ebIvasarol", "4", TMezoFajta::Jegy},
}};

constexpr std::size_t Index(TBeallitasKulcs kulcs) { return static_cast<std::size_t>(kulcs); }
constexpr const TBeallitas& Beallitas(TBeallitasKulcs kulcs) { return cBeallitasok[Index(kulcs)]; }
static_assert(Beallitas(TBeallitasKulcs::Ivasarol).nev == "ebIvasarol");

// The key of a text setting by its control name, as the runner's --set and
// the settings dialog name it.
std::optional<TBeallitasKulcs> BeallitasKulcs(std::string_view nev);

// The text a field keeps once it is left, by the field's kind.
std::string KilepesUtan(TMezoFajta fajta, std::string_view szoveg);
// What a character typed into a field of that kind does (`hossz`: the
// field's length in characters before the key).
TBillentyuDontes MezoBillentyu(TMezoFajta fajta, std::size_t hossz, char32_t kar);

// The settings, starting at the defaults.
class TBeallitasTar {
public:
  TBeallitasTar();

  const std::string& Szoveg(TBeallitasKulcs kulcs) const { return FSzovegek[Index(kulcs)]; }
  TNaploMod NaploMod() const { return FMod; }

  // Sets one setting by control name, kept as the dialog keeps a field after
  // it is left; a radio button name takes only "1", which selects it. False
  // for an unknown name or a radio button value other than "1".
  bool Beallit(std::string_view nev, std::string_view ertek);
  // Sets a text exactly as given, as a saved game's or a pasted one.
  void SetSzoveg(TBeallitasKulcs kulcs, const std::string& szoveg);
  void SetNaploMod(TNaploMod mod) { FMod = mod; }

  friend bool operator==(const TBeallitasTar&, const TBeallitasTar&) = default;

private:
  std::array<std::string, cBeallitasok.size()> FSzovegek;
  TNaploMod FMod = nmOldal;
};
