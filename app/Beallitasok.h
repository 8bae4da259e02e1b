#pragma once

// The settings of a game, named after the settings dialog's controls and read
// as text at the moment they are needed. During a game they do not change.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How many event lines the log keeps.
enum TNaploMod { nmOldal, nmSzaz, nmOsszes };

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

// Where the game reads its settings from: the dialog's controls, or a store.
class IBeallitasok {
public:
  virtual ~IBeallitasok() = default;
  virtual std::string Szoveg(TBeallitasKulcs kulcs) const = 0;
  virtual TNaploMod NaploMod() const = 0;
};

// A store a saved game's settings can be put back into, every text exactly
// as given.
class IIrhatoBeallitasok : public IBeallitasok {
public:
  virtual void SetSzoveg(TBeallitasKulcs kulcs, const std::string& szoveg) = 0;
  virtual void SetNaploMod(TNaploMod mod) = 0;
};

// The settings without a dialog, starting at the defaults.
class TBeallitasTar final : public IIrhatoBeallitasok {
public:
  TBeallitasTar();

  std::string Szoveg(TBeallitasKulcs kulcs) const override;
  TNaploMod NaploMod() const override { return FMod; }

  // Sets one setting by control name, kept as the dialog keeps a field after
  // it is left; a radio button name takes only "1", which selects it. False
  // for an unknown name or a radio button value other than "1".
  bool Beallit(std::string_view nev, std::string_view ertek);
  void SetSzoveg(TBeallitasKulcs kulcs, const std::string& szoveg) override;
  void SetNaploMod(TNaploMod mod) override { FMod = mod; }

private:
  std::array<std::string, cBeallitasok.size()> FSzovegek;
  TNaploMod FMod = nmOldal;
};
