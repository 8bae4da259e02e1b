/*
 * Looks up settings by control name and applies the SetupSzabalyok field rules, so a value given
 * through Beallit is kept as the dialog would keep it. SetSzoveg skips those rules. Radio-button
 * names are tried first and change only the log mode.
 */
#include "core/settings/Beallitasok.h"

#include "core/settings/SetupSzabalyok.h"

std::optional<TBeallitasKulcs> BeallitasKulcs(std::string_view nev) {
  // A linear search; a name's index in cBeallitasok is its key, since the enum follows the table's
  // order.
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
  // Name and mood texts are kept as given.
  default:
    return std::string(szoveg);
  }
}

TBillentyuDontes MezoBillentyu(TMezoFajta fajta, std::size_t hossz, char32_t kar) {
  switch (fajta) {
  case TMezoFajta::Nev:
    return NevBillentyu(hossz, kar);
  case TMezoFajta::Penz:
    return SzamBillentyu(hossz, kar);
  case TMezoFajta::Jegy:
    return JegyBillentyu(hossz, kar);
  case TMezoFajta::Hangulat:
    break;
  }
  // Reached for the mood box and for any value outside the enum; every key is refused.
  return HangulatBillentyu();
}

TBeallitasTar::TBeallitasTar() {
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i)
    FSzovegek[i] = cBeallitasok[i].alap;
}

void TBeallitasTar::SetSzoveg(TBeallitasKulcs kulcs, const std::string& szoveg) {
  FSzovegek[Index(kulcs)] = szoveg;
}

std::optional<TNaploMod> NaploModNevrol(std::string_view nev) {
  for (const TNaploModNev& m : cNaploModok)
    if (m.nev == nev)
      return m.mod;
  return std::nullopt;
}

std::string_view NaploModNev(TNaploMod mod) {
  for (const TNaploModNev& m : cNaploModok)
    if (m.mod == mod)
      return m.nev;
  return {};
}

bool TBeallitasTar::Beallit(std::string_view nev, std::string_view ertek) {
  if (const std::optional<TNaploMod> mod = NaploModNevrol(nev)) {
    // A radio button can only be selected. "0" or any other value is refused and the log mode
    // stays as it was.
    if (ertek != "1")
      return false;
    FMod = *mod;
    return true;
  }
  const std::optional<TBeallitasKulcs> kulcs = BeallitasKulcs(nev);
  if (!kulcs)
    return false;
  // An unknown name has already returned false, so only a known text setting is overwritten here.
  FSzovegek[Index(*kulcs)] = KilepesUtan(Beallitas(*kulcs).fajta, ertek);
  return true;
}
