#pragma once

// The settings of a game, named after the settings dialog's controls and read
// as text at the moment they are needed. During a game they do not change.

#include <array>
#include <string>
#include <string_view>

// How many event lines the log keeps.
enum TNaploMod { nmOldal, nmSzaz, nmOsszes };

enum class TMezoFajta { Nev, Penz, Jegy, Hangulat };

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

// The index of a text setting in cBeallitasok, or -1.
int BeallitasIndex(std::string_view nev);

// The text a field keeps once it is left, by the field's kind.
std::string KilepesUtan(TMezoFajta fajta, std::string_view szoveg);

// Where the game reads its settings from: the dialog's controls, or a store.
class IBeallitasok {
public:
  virtual ~IBeallitasok() = default;
  virtual std::string Szoveg(std::string_view nev) const = 0; // "" for an unknown name
  virtual TNaploMod NaploMod() const = 0;
};

// A store a saved game's settings can be put back into, every text exactly
// as given; an unknown name is ignored.
class IIrhatoBeallitasok : public IBeallitasok {
public:
  virtual void SetSzoveg(std::string_view nev, const std::string& szoveg) = 0;
  virtual void SetNaploMod(TNaploMod mod) = 0;
};

// The settings without a dialog, starting at the defaults.
class TBeallitasTar final : public IIrhatoBeallitasok {
public:
  TBeallitasTar();

  std::string Szoveg(std::string_view nev) const override;
  TNaploMod NaploMod() const override { return FMod; }

  // Sets one setting by control name, kept as the dialog keeps a field after
  // it is left; a radio button name takes only "1", which selects it. False
  // for an unknown name or a radio button value other than "1".
  bool Beallit(std::string_view nev, std::string_view ertek);
  void SetSzoveg(std::string_view nev, const std::string& szoveg) override;
  void SetNaploMod(TNaploMod mod) override { FMod = mod; }

private:
  std::array<std::string, cBeallitasok.size()> FSzovegek;
  TNaploMod FMod = nmOldal;
};
