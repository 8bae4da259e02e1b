#include "core/settings/Beallitasok.h"

#include "core/settings/SetupSzabalyok.h"

std::optional<TBeallitasKulcs> BeallitasKulcs(std::string_view nev) {
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i)
    if (cBeallitasok[i].nev == nev)
      return static_cast<TBeallitasKulcs>(i);
  return std::nullopt;
}

std::string KilepesUtan(TMezoFajta fajta, std::string_view szoveg) {
  switch (fajta) {
  case TMezoFajta::Penz:
    return SzamKorlatoz(szoveg);
  case TMezoFajta::Jegy:
    return JegyKorlatoz(szoveg);
  default:
    return std::string(szoveg);
  }
}

TBeallitasTar::TBeallitasTar() {
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i)
    FSzovegek[i] = cBeallitasok[i].alap;
}

void TBeallitasTar::SetSzoveg(TBeallitasKulcs kulcs, const std::string& szoveg) {
  FSzovegek[Index(kulcs)] = szoveg;
}

bool TBeallitasTar::Beallit(std::string_view nev, std::string_view ertek) {
  constexpr std::array<std::pair<std::string_view, TNaploMod>, 3> cRadiok{
      {{"rbOldal", nmOldal}, {"rbSzaz", nmSzaz}, {"rbOsszes", nmOsszes}}};
  for (const auto& [radio, mod] : cRadiok) {
    if (nev == radio) {
      if (ertek != "1")
        return false;
      FMod = mod;
      return true;
    }
  }
  const std::optional<TBeallitasKulcs> kulcs = BeallitasKulcs(nev);
  if (!kulcs)
    return false;
  FSzovegek[Index(*kulcs)] = KilepesUtan(Beallitas(*kulcs).fajta, ertek);
  return true;
}
