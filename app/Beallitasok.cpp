/*
 * Keeps one text per row of cBeallitasok, starting at each row's default, and the log mode, which
 * starts at nmOldal. Texts are found by control name through a linear search; Beallit runs a value
 * through KilepesUtan before storing it, while SetSzoveg stores it unchanged.
 */
#include "app/Beallitasok.h"

#include "dialogs/SetupSzabalyok.h"

int BeallitasIndex(std::string_view nev) {
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i)
    if (cBeallitasok[i].nev == nev)
      return static_cast<int>(i);
  // -1 marks a name not in the table; Szoveg then answers an empty string and SetSzoveg does
  // nothing.
  return -1;
}

std::string KilepesUtan(TMezoFajta fajta, std::string_view szoveg) {
  switch (fajta) {
  case TMezoFajta::Penz:
    return SzamKilepes(szoveg);
  case TMezoFajta::Jegy:
    return JegyKilepes(szoveg);
  default:
    return std::string(szoveg);
  }
}

TBeallitasTar::TBeallitasTar() {
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i)
    FSzovegek[i] = cBeallitasok[i].alap;
}

std::string TBeallitasTar::Szoveg(std::string_view nev) const {
  const int index = BeallitasIndex(nev);
  return index < 0 ? std::string() : FSzovegek[static_cast<std::size_t>(index)];
}

void TBeallitasTar::SetSzoveg(std::string_view nev, const std::string& szoveg) {
  if (const int index = BeallitasIndex(nev); index >= 0)
    FSzovegek[static_cast<std::size_t>(index)] = szoveg;
}

bool TBeallitasTar::Beallit(std::string_view nev, std::string_view ertek) {
  constexpr std::array<std::pair<std::string_view, TNaploMod>, 3> cRadiok{{
      {"rbOldal", nmOldal}, {"rbSzaz", nmSzaz}, {"rbOsszes", nmOsszes}}};
  for (const auto& [radio, mod] : cRadiok) {
    if (nev == radio) {
      // Any other value, "0" included, returns false and leaves the mode as it was.
      if (ertek != "1")
        return false;
      FMod = mod;
      return true;
    }
  }
  const int index = BeallitasIndex(nev);
  if (index < 0)
    return false;
  const auto i = static_cast<std::size_t>(index);
  FSzovegek[i] = KilepesUtan(cBeallitasok[i].fajta, ertek);
  return true;
}
