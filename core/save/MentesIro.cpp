// Writes the saved game's document (see MentesFormatum.h).

#include <cinttypes>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/control/Szimulacio.h"
#include "core/save/JsonReszek.h"
#include "core/save/MentesFormatum.h"
#include "core/save/MentesNevek.h"

using nlohmann::ordered_json;

namespace {

// 64-bit words as hexadecimal text: JSON readers other than ours round
// numbers above 2^53.
std::string Hexa(std::uint64_t szo) {
  // The buffer holds 16 digits and the terminator; %016 pads with zeros so every word has the same
  // width, e.g. 255 becomes 00000000000000ff.
  char puffer[17];
  std::snprintf(puffer, sizeof puffer, "%016" PRIx64, szo);
  return puffer;
}

// The name tells the class; only a serving task names a guest.
ordered_json Tennivalo(const TTennivalo& t) {
  // The class is chosen by name alone: a task named neither as serving nor as wine fetching is
  // written as a purchase. A serving task whose order names no guest writes null for vendeg.
  ordered_json json{{"nev", t.GetNev()}, {"ido", t.GetIdo()}};
  if (t.GetNev() == cKiszolgalasNev) {
    const auto& rendeles = static_cast<const TKiszolgal&>(t);
    json["vendeg"] = rendeles.GetVendeg() ? ordered_json(rendeles.GetVendeg()->GetNev()) : nullptr;
    json["tetelek"] = TetelekJson(rendeles.GetRendelesTetelek());
  } else if (t.GetNev() == cBorhozasNev) {
    const auto& borhozas = static_cast<const TBorthoz&>(t);
    json["tetelek"] = TetelekJson(borhozas.GetBorok());
  } else {
    const auto& vasarlas = static_cast<const TVasarol&>(t);
    json["tetelek"] = TetelekJson(vasarlas.GetKellekek());
  }
  return json;
}

ordered_json Vinkor(const TVilag& v) {
  ordered_json tennivalok = ordered_json::array();
  for (int i = 0; i < v.gVinkor->TennivaloSzam(); ++i)
    tennivalok.push_back(Tennivalo(v.gVinkor->GetTennivalo(i)));
  // hely is the role key of the place he stands in; a place that is none of the four roles is
  // written as seholsem.
  return {{"nev", v.gVinkor->GetNev()},     {"hely", HelyKulcs(v, v.gVinkor->GetHely())},
          {"penz", v.gVinkor->GetPenz()},   {"tevekenyseg", v.gVinkor->GetTevekenyseg()},
          {"hatra", v.gVinkor->GetHatra()}, {"tennivalok", std::move(tennivalok)}};
}

ordered_json Uzlet(const TUzlet& u) {
  // The bar's guests go as names in the bar's order; the reader moves them in this order to
  // rebuild the bar's list.
  return {{"nev", u.GetNev()},
          {"kellekek", TetelekJson(u.GetKellekek())},
          {"borok", TetelekJson(u.GetBorok())},
          {"vendegek", UzletVendegekJson(u)}};
}

ordered_json Vilag(const TVilag& v) {
  ordered_json vendegek = ordered_json::array();
  // Guests are written in the world's order. The reader creates them in that order and pairs each
  // entry with its guest by index.
  for (const auto& vendeg : v.gVendegek)
    vendegek.push_back({{"nev", vendeg->GetNev()},
                        {"hely", HelyKulcs(v, vendeg->GetHely())},
                        {"penz", vendeg->GetPenz()},
                        {"alkohol", vendeg->GetAlkohol()},
                        {"allapot", vendeg->GetAllapot()}});
  const TEllenor& e = *v.gEllenor;
  return {{"vinkor", Vinkor(v)},
          {"uzlet", Uzlet(*v.gUzlet)},
          {"pince", {{"nev", v.gPince->GetNev()}, {"borok", TetelekJson(v.gPince->GetBorok())}}},
          {"szakbolt",
           {{"nev", v.gSzakbolt->GetNev()}, {"kellekek", TetelekJson(v.gSzakbolt->GetKellekek())}}},
          {"ellenor",
           {{"nev", e.GetNev()},
            {"hely", HelyKulcs(v, e.GetHely())},
            {"hangulat", e.GetHangulat()},
            {"vegzett", e.GetVegzett()}}},
          {"vendegek", std::move(vendegek)}};
}

ordered_json Beallitasok(const TBeallitasTar& beallitasok) {
  // One key per setting, named as cBeallitasok names it and holding the text as the dialog holds
  // it, plus the log mode's name under cNaploModKulcs.
  ordered_json json = ordered_json::object();
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i)
    json[std::string(cBeallitasok[i].nev)] = beallitasok.Szoveg(static_cast<TBeallitasKulcs>(i));
  json[std::string(cNaploModKulcs)] = std::string(NaploModNev(beallitasok.NaploMod()));
  return json;
}

ordered_json Veletlen(const TGeneratorRandom::TAllapot& a) {
  ordered_json szavak = ordered_json::array();
  // Each word of the random state is written as fixed-width hexadecimal text, and the fixed flag
  // as a boolean.
  for (std::uint64_t szo : a.szavak)
    szavak.push_back(Hexa(szo));
  return {{"rogzitett", a.fix},
          {"alap", Hexa(a.alap)},
          {"szamlalo", Hexa(a.szamlalo)},
          {"allapot", std::move(szavak)}};
}

ordered_json Statisztika(const TStatisztika& s) {
  // Goes through the pointer-to-member table, so each counter is written under the name that
  // cStatisztikaMezok pairs with it, and the reader walks the same table.
  ordered_json json = ordered_json::object();
  for (const auto& [nev, mezo] : cStatisztikaMezok)
    json[nev] = s.*mezo;
  return json;
}

} // namespace

std::string MentesSzoveg(const TSzimulacio& szimulacio, const TGeneratorRandom::TAllapot& veletlen,
                         bool naploval) {
  // Without the log, naplo is still written, as an empty array, so the document keeps every key.
  ordered_json naplo = ordered_json::array();
  if (naploval)
    for (const std::string& sor : szimulacio.Naplo().Sorok())
      naplo.push_back(sor);
  // ordered_json keeps keys in insertion order, so the format name and the version come first in
  // the text.
  const ordered_json json{{"formatum", std::string(cMentesFormatum)},
                          {"verzio", cMentesVerzio},
                          {"beallitasok", Beallitasok(szimulacio.GetBeallitasok())},
                          {"veletlen", Veletlen(veletlen)},
                          {"statusz", std::string(szimulacio.Statusz())},
                          {"lepes", szimulacio.LepesSzam()},
                          {"statisztika", Statisztika(szimulacio.Statisztika())},
                          {"naplo", std::move(naplo)},
                          {"vilag", Vilag(*szimulacio.Vilag())}};
  // dump throws type_error on a string that is not valid UTF-8. The indent of 2 keeps the file
  // readable, and the newline ends its last line.
  try {
    return json.dump(2) + "\n";
  } catch (const ordered_json::type_error&) {
    throw TMentesHiba(TMentesHibaFajta::Serult, "a játék egy szövege nem érvényes UTF-8");
  }
}
